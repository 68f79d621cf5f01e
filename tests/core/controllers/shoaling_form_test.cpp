/*
 * Tests the shoaling form controller, whose calls update both a display state (visibility, enabled
 * choices, labels, statistic list) and the editable inputs. The calls are switching the
 * transformation model, turning friction and velocity on, picking a velocity method or display,
 * and taking the profile from a file. Each test builds a fresh ShoalingForm, edits inputs()
 * directly or through the set calls, then reads state() and inputs() back. runInputs() turns the
 * window choices into run inputs and throws CalcError, naming the field, when a required value is
 * blank.
 */
#include "controllers/shoaling_form.h"

#include <gtest/gtest.h>

#include <string>

#include "common/calc_error.h"

namespace nagiro {
namespace {

using M = GodaVelocityMethod;

// Returns the label of the item that the inputs' statistic index selects, so tests can compare by
// text after a model switch rebuilds the list.
std::string shownStatistic(const ShoalingForm& f) {
    return f.state().statistics[static_cast<size_t>(f.inputs().statistic)].text;
}

TEST(ShoalingForm, ModelSwitchingKeepsTheStatisticWhileItsTextIsOffered) {
    struct Case {
        TransformationKind from;
        int statistic;
        TransformationKind to;
        const char* shown;
    };
    // Each case selects an index under one model, switches model and expects a label. As the first
    // case shows (index 3 under goda, then battjesJanssen), the label expected after the switch
    // need not be the one that was selected before it.
    const Case cases[] = {
        {TransformationKind::goda, 3, TransformationKind::battjesJanssen, "Hrms"},  // H[1/10]
        {TransformationKind::battjesJanssen, 1, TransformationKind::goda, "Hs"},
        {TransformationKind::goda, 6, TransformationKind::battjesJanssen, "η"},
        {TransformationKind::battjesJanssen, 3, TransformationKind::thorntonGuza, "Hrms"},
        {TransformationKind::battjesJanssen, 2, TransformationKind::thorntonGuza, "Hs/H0"},
        {TransformationKind::thorntonGuza, 2, TransformationKind::goda, "Hrms"},
    };
    for (const Case& c : cases) {
        ShoalingForm f;
        f.setModel(c.from);
        f.inputs().statistic = c.statistic;
        f.setModel(c.to);
        // Streaming the source model and index identifies which case failed.
        EXPECT_EQ(shownStatistic(f), c.shown) << static_cast<int>(c.from) << " " << c.statistic;
    }
}

TEST(ShoalingForm, TheModelSetsTheObservationPointTheFrictionAndClearsTheVelocity) {
    ShoalingForm f;
    // The default list has seven entries, and the last carries a metre unit.
    EXPECT_EQ(f.state().statistics.size(), 7u);
    EXPECT_EQ(std::string(f.state().statistics[6].unit), " (m)");
    // battjesJanssen fixes the observation index at 1 and shows that field with its choice
    // disabled. Friction is offered, but its method stays hidden until friction is turned on.
    f.setModel(TransformationKind::battjesJanssen);
    EXPECT_EQ(f.inputs().observationIndex, 1);
    EXPECT_TRUE(f.state().observationFieldVisible);
    EXPECT_FALSE(f.state().observationChoiceEnabled);
    EXPECT_TRUE(f.state().frictionVisible);
    EXPECT_FALSE(f.state().frictionMethodVisible);
    f.setFriction(true);
    EXPECT_TRUE(f.state().frictionMethodVisible);
    f.setVelocity(true);
    EXPECT_TRUE(f.state().velocityDisplayVisible);
    // With velocity on under this model, entry 2 shows no unit and the first velocity display is
    // named Urms.
    EXPECT_EQ(std::string(f.state().statistics[2].unit), "");
    EXPECT_EQ(std::string(f.state().velocityDisplays[0]), "Urms");

    // Returning to goda resets the observation index to 0, clears both the friction and velocity
    // flags, hides their controls and restores the goda display name.
    f.setModel(TransformationKind::goda);
    EXPECT_EQ(f.inputs().observationIndex, 0);
    EXPECT_FALSE(f.state().observationFieldVisible);
    EXPECT_FALSE(f.inputs().run.friction);
    EXPECT_FALSE(f.state().frictionVisible);
    EXPECT_FALSE(f.inputs().run.velocity);
    EXPECT_FALSE(f.state().velocitySettingsVisible);
    EXPECT_FALSE(f.state().velocityDisplayVisible);
    EXPECT_EQ(std::string(f.state().velocityDisplays[0]), "Uc_Hrms");
}

TEST(ShoalingForm, VelocityMethodRules) {
    struct Case {
        M method;
        VelocityPage page;
        bool ratioOption;
        bool zReadOnly;
        std::array<bool, 4> displays;
        int display;  // after the change, from "Ua*" selected
    };
    // Every case starts with velocity on, display index 3 and z typed as "1.5". The method decides
    // the page shown, the ratio option, whether z becomes read-only, and which displays are
    // enabled. A selection left on a disabled display moves to 0; in the rovodaKobayashi case only
    // display 3 is enabled, so it stays.
    const Case cases[] = {
        {M::finiteAmplitude, VelocityPage::breaker, true, false, {true, true, true, false}, 0},
        {M::fourier, VelocityPage::breaker, false, false, {true, true, true, false}, 0},
        {M::isobeHorikawa, VelocityPage::none, false, true, {true, true, true, false}, 0},
        {M::elfrink, VelocityPage::elfrink, false, true, {true, true, true, false}, 0},
        // Goda's model with Rovoda-Kobayashi: the waveform only, no page of its own.
        {M::rovodaKobayashi, VelocityPage::none, false, false, {false, false, false, true}, 3},
    };
    for (const Case& c : cases) {
        ShoalingForm f;
        f.inputs().run.velocityZ = "1.5";
        f.setVelocity(true);
        EXPECT_EQ(f.inputs().run.velocityDisplay, 3);  // the velocity option selects item 4
        f.setVelocityMethod(c.method);
        const ShoalingFormState& s = f.state();
        SCOPED_TRACE(static_cast<int>(c.method));
        EXPECT_TRUE(s.velocityMethodEnabled);
        EXPECT_EQ(s.velocityPage, c.page);
        EXPECT_EQ(s.ratioOptionVisible, c.ratioOption);
        EXPECT_EQ(s.zReadOnly, c.zReadOnly);
        // A read-only z is overwritten with "0"; an editable one keeps the typed text.
        EXPECT_EQ(f.inputs().run.velocityZ, c.zReadOnly ? "0" : "1.5");
        EXPECT_EQ(s.velocityDisplayEnabled, c.displays);
        EXPECT_EQ(f.inputs().run.velocityDisplay, c.display);
    }
}

// Under thorntonGuza a request for isobeHorikawa still leaves rovodaKobayashi selected and the
// method choice disabled, while all four displays are enabled, so selecting display 1 is kept.
TEST(ShoalingForm, TheEnergyFluxModelsKeepTheirOneVelocityModelWithEveryDisplay) {
    ShoalingForm f;
    f.setModel(TransformationKind::thorntonGuza);
    f.setVelocity(true);
    f.setVelocityMethod(M::isobeHorikawa);
    EXPECT_EQ(f.inputs().run.velocityMethod, M::rovodaKobayashi);
    EXPECT_FALSE(f.state().velocityMethodEnabled);
    EXPECT_EQ(f.state().velocityPage, VelocityPage::rovoda);
    EXPECT_EQ(f.state().velocityDisplayEnabled, (std::array<bool, 4>{true, true, true, true}));
    f.setVelocityDisplay(1);
    EXPECT_EQ(f.inputs().run.velocityDisplay, 1);
}

TEST(ShoalingForm, AProfileFileForcesDistanceAbscissae) {
    ShoalingForm f;
    // Default labels describe depth positions, and the depth/L0 option is visible.
    EXPECT_EQ(std::string(f.state().pointsLabel), "推定位置の水深(m)：");
    EXPECT_EQ(std::string(f.state().observationLabel), "観測水深(m)：");
    EXPECT_TRUE(f.state().depthOverL0Visible);
    // With no profile loaded, turning on file mode returns the prompt to specify a profile data
    // file, disables Calculate until setProfileLoaded(true), and locks the abscissa to distance
    // with distance labels.
    EXPECT_EQ(f.setProfileFromFile(true), "断面データファイルを指定して下さい。");
    EXPECT_FALSE(f.state().calculateEnabled);
    EXPECT_FALSE(f.state().abscissaEnabled);
    EXPECT_TRUE(f.state().fileGroupVisible);
    EXPECT_FALSE(f.state().slopeGroupVisible);
    EXPECT_TRUE(f.inputs().run.distanceAxis);
    EXPECT_EQ(std::string(f.state().pointsLabel), "推定位置の離岸距離 (m)：");
    EXPECT_EQ(std::string(f.state().observationLabel), "観測点の離岸距離(m)");
    EXPECT_FALSE(f.state().depthOverL0Visible);
    // While a profile file is used, asking for a depth axis is ignored.
    f.setDistanceAxis(false);
    EXPECT_TRUE(f.inputs().run.distanceAxis);
    f.setProfileLoaded(true);
    EXPECT_TRUE(f.state().calculateEnabled);

    // After leaving file mode and choosing depths, re-entering file mode returns the notice that
    // the X axis changes to distance. A second call returns "" because the axis already shows
    // distances.
    f.setProfileFromFile(false);
    f.setDistanceAxis(false);
    EXPECT_TRUE(f.state().abscissaEnabled);
    EXPECT_EQ(f.setProfileFromFile(true), "グラフのX軸を離岸距離に変更します。");
    EXPECT_EQ(f.setProfileFromFile(true), "");  // distances already
}

TEST(ShoalingForm, RunInputsFromTheWindowsChoices) {
    ShoalingForm f;
    f.inputs().run.profileFile = "beach.csv";
    f.inputs().run.observation = "20";
    // Outside file mode the profile file is not passed on. With goda's observation index 0 the
    // observation is dropped too, since the run starts from deep water.
    EXPECT_EQ(f.runInputs().profileFile, "");
    EXPECT_EQ(f.runInputs().observation, "");  // deep water
    f.setProfileLoaded(true);
    f.setProfileFromFile(true);
    // Column indices are passed to the run as decimal text.
    f.inputs().distanceIndex = 2;
    f.inputs().depthIndex = 0;
    f.setModel(TransformationKind::battjesJanssen);
    const ShoalingInputs in = f.runInputs();
    EXPECT_EQ(in.profileFile, "beach.csv");
    EXPECT_EQ(in.distanceColumn, "2");
    EXPECT_EQ(in.depthColumn, "0");
    EXPECT_EQ(in.observation, "20");
    // A blank-only observation counts as empty: runInputs throws CalcError with the request for an
    // observation depth and the input name "observation".
    f.inputs().run.observation = " ";
    try {
        f.runInputs();
        FAIL() << "an empty observation field was taken";
    } catch (const CalcError& e) {
        EXPECT_EQ(std::string(e.what()), "観測水深を指定して下さい。");
        EXPECT_EQ(e.input(), "observation");
    }
}

}  // namespace
}  // namespace nagiro

// The quarry-rock dialog: the texts written into its fields and table on both pages, the
// unit choice of the outputs, the coupled fields, the mass unit that keeps a mass's meaning,
// and the "Quarry rock" section.
#include "controllers/quarry_rock_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/number_format.h"
#include "gui/recording_prompts.h"

namespace nagiro {
namespace {

QuarryRockResult run(const QuarryRockInputs& in) {
    std::vector<std::string> log;
    testing::RecordingPrompts prompts(&log);
    QuarryRockResult r = runQuarryRock(in, CoefficientSet{}, prompts);
    EXPECT_TRUE(log.empty());
    return r;
}

TEST(StableMass, DefaultsWithAGivenFriction) {
    const QuarryRockResult r = run(QuarryRockInputs{});
    ASSERT_EQ(r.failure, "");
    EXPECT_EQ(r.psiCr, "2.80");
    EXPECT_EQ(r.umin, "-1.5");
    EXPECT_EQ(r.dcr, "0.985 m");
    EXPECT_TRUE(r.dcrVisible);
    EXPECT_EQ(r.massUnit, 0);
    EXPECT_EQ(r.grid.rows, (std::vector<std::vector<std::string>>{{"設置形式", "Mcr (t)"},
                                                                  {"単体設置", "2.484 "},
                                                                  {"群体設置", "0.497 "},
                                                                  {"囲い内群体設置", "0.099 "}}));
    EXPECT_EQ(r.lines,
              (std::vector<std::string>{"Φcr = 2.80", "Up-* (m/s) = -1.5", "Dcr = 0.985 m"}));
}

TEST(StableMass, FrictionFromB50FillsFourColumns) {
    QuarryRockInputs in;
    in.muFromB50 = true;
    in.mu = "x";  // hidden, not read
    const QuarryRockResult r = run(in);
    ASSERT_EQ(r.failure, "");
    EXPECT_FALSE(r.dcrVisible);
    EXPECT_FALSE(r.dcr);
    EXPECT_EQ(r.grid.rows, (std::vector<std::vector<std::string>>{
                               {"設置形式", "μ", "Dcr (m)", "Mcr (t)"},
                               {"単体設置", "0.824", "0.950 ", "2.230 "},
                               {"群体設置", "0.869", "0.889 ", "0.365 "},
                               {"囲い内群体設置", "0.899", "0.853 ", "0.065 "}}));
}

TEST(StableMass, SmallRockInCentimetresAndKilograms) {
    // Slow flow: a size below 0.1 m, shown in cm with one decimal and kg with two.
    QuarryRockInputs in;
    in.ua = "0.5";
    in.umax = "0.7";
    const QuarryRockResult r = run(in);
    ASSERT_EQ(r.failure, "");
    ASSERT_TRUE(r.dcr);
    EXPECT_EQ(r.dcr->substr(r.dcr->size() - 2), "cm");
    EXPECT_EQ(r.dcr->find(' '), std::string::npos);
    EXPECT_EQ(r.massUnit, 1);
    EXPECT_EQ(r.grid.rows[0][1], "Mcr (kg)");
}

struct UnitCase {
    double D, rhoS;
    const char* length;
    const char* lengthFormat;
    const char* mass;
    const char* massFormat;
};

class QuarryUnitChoice : public ::testing::TestWithParam<UnitCase> {};

TEST_P(QuarryUnitChoice, FromTheFirstSize) {
    const QuarryUnits u = chooseQuarryUnits(GetParam().D, GetParam().rhoS);
    EXPECT_STREQ(u.lengthUnit, GetParam().length);
    EXPECT_STREQ(u.lengthFormat, GetParam().lengthFormat);
    EXPECT_STREQ(u.massUnit, GetParam().mass);
    EXPECT_STREQ(u.massFormat, GetParam().massFormat);
    EXPECT_EQ(u.massUnitIndex, std::string(GetParam().mass) == "kg" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, QuarryUnitChoice,
                         ::testing::Values(UnitCase{0.099, 2.6, "cm", "0.0", "kg", "0.00"},
                                           UnitCase{0.1, 2.6, "m", "0.000 ", "kg", "0.00"},
                                           UnitCase{1.0, 0.5, "m", "0.000 ", "kg", "0 "},
                                           UnitCase{1.0, 0.1, "m", "0.000 ", "kg", "0.00"},
                                           UnitCase{1.0, 0.5000001, "m", "0.000 ", "t", "0.000 "}));

TEST(DamageRate, TheCriticalMassGivesBackTheDamageRate) {
    const QuarryRockResult stable = run(QuarryRockInputs{});
    for (int placement = 0; placement < 3; ++placement) {
        QuarryRockInputs in;
        in.page = 1;
        in.placement = placement;
        // The mass at full precision (the table rounds 0.0993 t to "0.099 ").
        const ResultValue& mass = stable.values.at(static_cast<size_t>(placement) + 3);
        ASSERT_EQ(mass.unit, "kg");
        in.massUnit = 1;
        in.m50 = formatShortest(mass.value);
        const QuarryRockResult r = run(in);
        ASSERT_EQ(r.failure, "");
        EXPECT_EQ(r.umin, "-1.500");
        EXPECT_EQ(r.damageRatio, "10.0") << placement;
        EXPECT_EQ(r.d50, "0.985") << placement;
    }
}

TEST(DamageRate, DefaultMassAndDerivedFriction) {
    QuarryRockInputs in;
    in.page = 1;
    QuarryRockResult r = run(in);
    EXPECT_EQ(r.d50, "0.727");
    EXPECT_EQ(r.phi, "3.576");
    EXPECT_EQ(r.damageRatio, "23.8");
    EXPECT_FALSE(r.mu);
    in.muFromB50 = true;
    r = run(in);
    ASSERT_TRUE(r.mu);
    EXPECT_EQ(r.lines.at(1), "μ = " + *r.mu);
    // The same mass in kilograms.
    in.muFromB50 = false;
    in.massUnit = 1;
    in.m50 = "1000";
    EXPECT_EQ(run(in).damageRatio, "23.8");
}

struct RefusalCase {
    QuarryRockInputs inputs;
    std::string failure;
};

class QuarryRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(QuarryRefusals, StopWithTheirMessage) {
    EXPECT_EQ(run(GetParam().inputs).failure, GetParam().failure);
}

QuarryRockInputs with(void (*change)(QuarryRockInputs&)) {
    QuarryRockInputs in;
    change(in);
    return in;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, QuarryRefusals,
    ::testing::Values(
        RefusalCase{with([](auto& in) { in.damageRate = "100"; }),
                    "rd (%) には 0 より大きく 100 より小さい値を入力して下さい。"},
        RefusalCase{with([](auto& in) { in.damageRate = "0"; }),
                    "rd (%) には 0 より大きく 100 より小さい値を入力して下さい。"},
        RefusalCase{with([](auto& in) { in.mu = "0"; }), "μ には正の値を入力して下さい。"},
        RefusalCase{with([](auto& in) { in.sigma = "1.025"; }),
                    "ρs には ρ より大きな値を入力して下さい。"},
        RefusalCase{with([](auto& in) { in.ua = "0"; }),
                    "Ua* (m/s) には 0 以外の値を入力して下さい。"},
        RefusalCase{with([](auto& in) { in.tzp = "2000"; }),
                    "この条件では安定数 Φcr を満たす割石の大きさが存在しません。"},
        RefusalCase{with([](auto& in) { in.umax = "q"; }), "'q' は浮動小数点数ではありません"},
        RefusalCase{with([](auto& in) {
                        in.page = 1;
                        in.m50 = "0";
                    }),
                    "M50 には正の値を入力して下さい。"}));

TEST(QuarryRockForm, CoupledFieldsUpdateTheOtherOnlyOnNumbers) {
    QuarryRockForm form;
    form.setUa("3");
    EXPECT_EQ(form.inputs().umin, "-2.5");
    form.setUa("-");  // half-typed: nothing else changes, nothing is said
    EXPECT_EQ(form.inputs().umin, "-2.5");
    form.setUa("");
    EXPECT_EQ(form.inputs().umin, "-2.5");
    form.setUa("2.5");
    form.setUmax("4");
    EXPECT_EQ(form.inputs().umin, "-1");
    form.setUmin("-2");
    EXPECT_EQ(form.inputs().ua, "3");
    EXPECT_EQ(form.inputs().umin, "-2");
}

TEST(QuarryRockForm, MassUnitConvertsTheField) {
    QuarryRockForm form;
    EXPECT_EQ(form.m50Label(), "M50 (t) =");
    form.setMassUnit(1);
    EXPECT_EQ(form.inputs().m50, "1000");
    EXPECT_EQ(form.m50Label(), "M50 (kg) =");
    form.inputs().m50 = "250";
    form.setMassUnit(0);
    EXPECT_EQ(form.inputs().m50, "0.25");
    form.inputs().m50 = "abc";
    form.setMassUnit(1);
    EXPECT_EQ(form.inputs().m50, "abc");
    EXPECT_EQ(form.inputs().massUnit, 1);
}

TEST(QuarryRockForm, StableMassResultSetsTheSelectorWithoutChangingTheMass) {
    QuarryRockForm form;
    form.inputs().ua = "0.5";
    form.inputs().umax = "0.7";
    form.inputs().m50 = "2";
    const QuarryRockResult r = run(form.inputs());
    form.apply(r);
    EXPECT_EQ(form.inputs().massUnit, 1);
    EXPECT_EQ(form.inputs().m50, "2000");
    EXPECT_EQ(form.inputs().psiCr, "2.80");
    EXPECT_EQ(form.inputs().umin, "-0.3");
}

TEST(QuarryRockSection, RoundTripWithTheMassUnit) {
    QuarryRockInputs in;
    in.umax = "4";
    in.umin = "-1";
    in.psiCr = "3.10";
    in.muFromB50 = true;
    in.b50 = "0.3";
    in.massUnit = 1;
    in.m50 = "1";
    in.placement = 2;
    in.ua = "9";          // not kept
    in.damageRate = "5";  // not kept
    IniFile ini;
    writeQuarryRockSettings(ini, in);
    EXPECT_EQ(ini.text(),
              "[Quarry rock]\nUmax=4\nTzp=2.0\nRou=1.025\nSigma=2.60\nMu=0.8\nB50=0.3\nM50=1\n"
              "Psi_cr=3.10\nUmin=-1\nmu is calculated=1\nDisplacement Type ID=2\nM50 unit=kg\n");
    QuarryRockInputs back;
    readQuarryRockSettings(ini, back);
    EXPECT_EQ(back.m50, "1");
    EXPECT_EQ(back.massUnit, 1);  // one kilogram stays one kilogram
    EXPECT_EQ(back.umin, "-1");
    EXPECT_EQ(back.psiCr, "3.10");
    EXPECT_TRUE(back.muFromB50);
    EXPECT_EQ(back.placement, 2);
    EXPECT_EQ(back.ua, "2.5");
    EXPECT_EQ(back.damageRate, "10");

    // A section without the unit holds tonnes.
    IniFile old;
    old.writeString("Quarry rock", "M50", "3");
    QuarryRockInputs kg;
    kg.massUnit = 1;
    readQuarryRockSettings(old, kg);
    EXPECT_EQ(kg.m50, "3");
    EXPECT_EQ(kg.massUnit, 0);
}

}  // namespace
}  // namespace nagiro

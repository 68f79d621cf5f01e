/*
 * Keeps the shoaling window's inputs consistent with one another and derives the window's view
 * state from them. Each setter changes in_ and applies the rules that tie together the model,
 * friction, velocity method, velocity display and abscissa. Every setter ends in refresh(), which
 * rebuilds state_ from in_ and profileLoaded_ alone. Setters that touch the velocity method go
 * through applyVelocityMethod() before that refresh. applyAll() is meant for inputs replaced
 * wholesale, such as those read from settings. runInputs() turns the held inputs into the
 * ShoalingInputs the calculation takes.
 */
#include "controllers/shoaling_form.h"

#include <algorithm>
#include <cstring>

#include "common/calc_error.h"

namespace nagiro {

namespace {

constexpr const char* kMetres = " (m)";

// The order of items is the stored statistic index, so reordering them changes what a saved "YAxis
// Index" selects.
const StatisticItem kGodaStatistics[] = {
    {"Hrms", kMetres},     {"Hm", kMetres},       {"Hs", kMetres}, {"H[1/10]", kMetres},
    {"H[1/100]", kMetres}, {"H[1/250]", kMetres}, {"η", kMetres}};
// Both energy-flux lists share their first texts, so setModel, which matches by text, keeps "Hs"
// selected at index 1 when switching between them.
const StatisticItem kBattjesJanssenStatistics[] = {
    {"Hrms", kMetres}, {"Hs", kMetres}, {"Hs/H0", ""}, {"η", kMetres}};
const StatisticItem kThorntonGuzaStatistics[] = {{"Hrms", kMetres}, {"Hs", kMetres}, {"Hs/H0", ""}};

constexpr int kRovodaKobayashi = static_cast<int>(GodaVelocityMethod::rovodaKobayashi);

}  // namespace

// Any model other than the two energy-flux ones, Goda's included, gets the Goda list.
std::vector<StatisticItem> statisticItems(TransformationKind model) {
    switch (model) {
        case TransformationKind::battjesJanssen:
            return {std::begin(kBattjesJanssenStatistics), std::end(kBattjesJanssenStatistics)};
        case TransformationKind::thorntonGuza:
            return {std::begin(kThorntonGuzaStatistics), std::end(kThorntonGuzaStatistics)};
        default:
            return {std::begin(kGodaStatistics), std::end(kGodaStatistics)};
    }
}

std::array<const char*, 4> velocityDisplayItems(TransformationKind model) {
    return model == TransformationKind::goda ? kVelocityDisplayCaptions
                                             : kEnergyFluxVelocityDisplayCaptions;
}

// Runs every rule once, so state_ is already valid for the default inputs before the window reads
// it.
ShoalingForm::ShoalingForm() {
    applyAll();
}

void ShoalingForm::setModel(TransformationKind model) {
    // The shown text is captured before the model changes; an index past the old list gives a text
    // that matches no item, so the statistic falls to item 0.
    const std::vector<StatisticItem> before = statisticItems(in_.run.model);
    const size_t shown = static_cast<size_t>(in_.statistic);
    const std::string text = shown < before.size() ? before[shown].text : "";
    in_.run.model = model;
    const std::vector<StatisticItem> after = statisticItems(model);
    in_.statistic = 0;
    // Example: Goda with "Hs" (index 2) switched to Battjes–Janssen finds "Hs" at index 1; Goda
    // with "H[1/10]" finds no match and gets 0.
    for (size_t i = 0; i < after.size(); ++i) {
        if (text == after[i].text)
            in_.statistic = static_cast<int>(i);
    }
    // Goda's model observes in deep water (0) and the energy-flux models at a chosen point (1);
    // refresh keeps this choice disabled.
    in_.observationIndex = model == TransformationKind::goda ? 0 : 1;
    if (model == TransformationKind::goda)
        in_.run.friction = false;
    // Clearing the velocity option also resets the method to Rovoda–Kobayashi and reruns the
    // method rules for the new model.
    setVelocity(false);
}

void ShoalingForm::setVelocity(bool on) {
    in_.run.velocity = on;
    // Switching the option either way resets the method, so the selector starts again from
    // Rovoda–Kobayashi.
    in_.run.velocityMethod = GodaVelocityMethod::rovodaKobayashi;
    applyVelocityMethod();
}

void ShoalingForm::setVelocityMethod(GodaVelocityMethod method) {
    // The energy-flux models have one velocity model: the selector stays at its last item.
    in_.run.velocityMethod =
        in_.run.model == TransformationKind::goda ? method : GodaVelocityMethod::rovodaKobayashi;
    applyVelocityMethod();
}

void ShoalingForm::setVelocityDisplay(int index) {
    // An index is taken only if the current state_ enables it; otherwise the previous display
    // stays. This is why applyAll refreshes before calling this method.
    if (index >= 0 && index < 4 && state_.velocityDisplayEnabled[static_cast<size_t>(index)])
        in_.run.velocityDisplay = index;
    refresh();
}

void ShoalingForm::setFriction(bool on) {
    // Friction exists only for the energy-flux models; under Goda's model it stays off whatever is
    // asked.
    in_.run.friction = on && in_.run.model != TransformationKind::goda;
    refresh();
}

std::string ShoalingForm::setProfileFromFile(bool fromFile) {
    in_.profileFromFile = fromFile;
    std::string message;
    // Choosing the file profile forces distance abscissae even before a file is read. The axis
    // message is returned only when a profile is loaded and depth was chosen; with no profile
    // loaded, the request for a file is returned instead.
    if (fromFile) {
        if (!profileLoaded_)
            message = "断面データファイルを指定して下さい。";
        else if (!in_.run.distanceAxis)
            message = "グラフのX軸を離岸距離に変更します。";
        in_.run.distanceAxis = true;
    }
    refresh();
    return message;
}

void ShoalingForm::setProfileLoaded(bool loaded) {
    profileLoaded_ = loaded;
    // Loading a profile in file mode forces distance abscissae; unloading one leaves the axis
    // alone, and refresh then disables the calculation.
    if (loaded && in_.profileFromFile)
        in_.run.distanceAxis = true;
    refresh();
}

void ShoalingForm::setDistanceAxis(bool distance) {
    // The depth abscissa cannot be chosen while the file profile is selected.
    in_.run.distanceAxis = distance || in_.profileFromFile;
    refresh();
}

void ShoalingForm::applyAll() {
    const int statistic = in_.statistic;
    // The display is saved before applyVelocityMethod, which may replace it with the waveform item
    // or item 0.
    const int display = in_.run.velocityDisplay;
    const std::vector<StatisticItem> items = statisticItems(in_.run.model);
    // A saved statistic index beyond the current model's list, such as 5 for Thornton–Guza, resets
    // to 0.
    in_.statistic = statistic >= 0 && static_cast<size_t>(statistic) < items.size() ? statistic : 0;
    in_.observationIndex = in_.run.model == TransformationKind::goda ? 0 : 1;
    // The energy-flux models offer only Rovoda–Kobayashi, so the method is forced to it; Goda's
    // model instead drops friction.
    if (in_.run.model == TransformationKind::goda)
        in_.run.friction = false;
    else
        in_.run.velocityMethod = GodaVelocityMethod::rovodaKobayashi;
    if (in_.profileFromFile)
        in_.run.distanceAxis = true;
    applyVelocityMethod();
    // The stored display stands when the method allows it.
    setVelocityDisplay(display);
}

void ShoalingForm::applyVelocityMethod() {
    const GodaVelocityMethod m = in_.run.velocityMethod;
    // Isobe–Horikawa and Elfrink fix z at "0", and refresh makes the field read-only for the same
    // two methods.
    if (m == GodaVelocityMethod::isobeHorikawa || m == GodaVelocityMethod::elfrink)
        in_.run.velocityZ = "0";
    if (m == GodaVelocityMethod::fourier && in_.run.breakerRule == 2)
        in_.run.breakerRule = 0;  // its option is not offered for this method
    const bool goda = in_.run.model == TransformationKind::goda;
    // Goda's model with Rovoda and Kobayashi gives the waveform only; the other methods give
    // the crest velocity of a height. The energy-flux models offer all four displays.
    if (goda && static_cast<int>(m) == kRovodaKobayashi)
        in_.run.velocityDisplay = kWaveformDisplay;
    else if (goda && in_.run.velocityDisplay == kWaveformDisplay)
        in_.run.velocityDisplay = 0;
    refresh();
}

// state_ depends only on in_ and profileLoaded_, so repeated calls give the same state.
void ShoalingForm::refresh() {
    ShoalingFormState& s = state_;
    const bool goda = in_.run.model == TransformationKind::goda;
    const bool depthAxis = !in_.run.distanceAxis;
    s.statistics = statisticItems(in_.run.model);
    s.velocityDisplays = velocityDisplayItems(in_.run.model);
    const bool waveformOnly = goda && in_.run.velocityMethod == GodaVelocityMethod::rovodaKobayashi;
    for (size_t i = 0; i < 4; ++i) {
        const bool waveform = static_cast<int>(i) == kWaveformDisplay;
        // Example: Goda with Rovoda–Kobayashi enables only the waveform item, Goda with any other
        // method enables the other three, and the energy-flux models enable all four.
        s.velocityDisplayEnabled[i] = !goda || (waveformOnly ? waveform : !waveform);
    }
    s.observationChoiceEnabled = false;
    s.observationFieldVisible = in_.observationIndex == 1;
    s.observationLabel = depthAxis ? "観測水深(m)：" : "観測点の離岸距離(m)";
    s.frictionVisible = !goda;
    s.frictionMethodVisible = !goda && in_.run.friction;
    s.velocitySettingsVisible = in_.run.velocity;
    s.velocityDisplayVisible = in_.run.velocity;
    s.velocityMethodEnabled = goda;
    switch (in_.run.velocityMethod) {
        case GodaVelocityMethod::finiteAmplitude:
        case GodaVelocityMethod::fourier:
            s.velocityPage = VelocityPage::breaker;
            break;
        case GodaVelocityMethod::elfrink:
            s.velocityPage = VelocityPage::elfrink;
            break;
        case GodaVelocityMethod::rovodaKobayashi:
            // Under Goda's model Rovoda–Kobayashi has no settings page; the energy-flux models
            // show the rovoda page.
            s.velocityPage = goda ? VelocityPage::none : VelocityPage::rovoda;
            break;
        default:
            s.velocityPage = VelocityPage::none;
    }
    s.ratioOptionVisible = in_.run.velocityMethod == GodaVelocityMethod::finiteAmplitude;
    s.zReadOnly = in_.run.velocityMethod == GodaVelocityMethod::isobeHorikawa ||
                  in_.run.velocityMethod == GodaVelocityMethod::elfrink;
    s.slopeGroupVisible = !in_.profileFromFile;
    s.fileGroupVisible = in_.profileFromFile;
    s.abscissaEnabled = !in_.profileFromFile;
    s.pointsLabel = depthAxis ? "推定位置の水深(m)：" : "推定位置の離岸距離 (m)：";
    s.depthOverL0Visible = depthAxis;
    // In file mode the calculation waits until a profile has been loaded.
    s.calculateEnabled = !in_.profileFromFile || profileLoaded_;
}

ShoalingInputs ShoalingForm::runInputs() const {
    // Works on a copy, so the held inputs keep the file name and the observation text for the next
    // run.
    ShoalingInputs run = in_.run;
    if (!in_.profileFromFile) {
        run.profileFile.clear();
    } else {
        // The column selectors' indexes become decimal text; for example, distance index 0 gives
        // "0".
        run.distanceColumn = std::to_string(in_.distanceIndex);
        run.depthColumn = std::to_string(in_.depthIndex);
        run.distanceAxis = true;
    }
    if (in_.observationIndex == 0) {
        run.observation.clear();
    } else if (run.observation.find_first_not_of(" \t") == std::string::npos) {
        CalcError e("観測水深を指定して下さい。");
        e.setInput("observation");
        throw e;
    }
    // The visibility follows in_.run.velocity, so this drops the velocity only when the option is
    // off.
    if (!state_.velocityDisplayVisible)
        run.velocity = false;
    return run;
}

}  // namespace nagiro

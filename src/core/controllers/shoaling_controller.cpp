/*
 * Runs the shoaling calculation from the window's or CLI's inputs and turns the run into result
 * tables. prepareShoaling reads the setup (a uniform slope or a profile file) and builds the
 * chosen transformation model inside a ShoalingModel. It then sets the estimation points and calls
 * SetUp, which can stop through the prompts, and finally builds the per-step velocity function
 * from the set-up T0. runShoaling marches with CalShoaling, then writes the per-point grid, values
 * and warnings with addPointRows, and the march table with addMarchRows when it was kept.
 * Per-model column tables fix the order, keys and formats of both outputs.
 */
#include "controllers/shoaling_controller.h"

#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string_view>

#include "common/field_parse.h"
#include "format/number_format.h"
#include "numerics/stream_function_wave.h"
#include "shoaling/energy_flux_model.h"
#include "shoaling/profile_file.h"
#include "velocity/energy_flux_step_velocity.h"
#include "velocity/friction_dissipation.h"
#include "velocity/goda_step_velocity.h"

namespace nagiro {

namespace {

// The key forms the result id "p<n>_<key>". The value reads a step and gets H0 for ratio columns.
// The text formats the value for both the grid cell and the ResultValue.
struct Column {
    const char* key;
    const char* title;
    const char* unit;
    double (*value)(const MarchStep&, double H0);
    std::string (*text)(double);
};

std::string threeDecimals(double v) {
    return formatPattern(v, "0.000");
}

std::string fixed5(double v) {
    return formatFixed(v, 5, 3);
}

std::string fixed7(double v) {
    return formatFixed(v, 7, 3);
}

// Goda's extras of a step of his model.
const GodaStepExtras& goda(const MarchStep& s) {
    // value() throws std::bad_optional_access when the step has no Goda extras, so columns using
    // it only work on steps of Goda's model.
    return s.goda.value();
}

// The window's result table of each model, in its column order.
const Column kGodaColumns[] = {
    {"hrms", "Hrms (m)", "m", [](const MarchStep& s, double) { return s.Hrms; }, threeDecimals},
    {"hmean", "平均波高Hm (m)", "m", [](const MarchStep& s, double) { return goda(s).Hmean; },
     threeDecimals},
    {"hs", "有義波高Hs (m)", "m", [](const MarchStep& s, double) { return s.Hs; }, threeDecimals},
    {"h1_10", "H1/10 (m)", "m", [](const MarchStep& s, double) { return s.H1_10.value(); },
     threeDecimals},
    {"h1_100", "H1/100 (m)", "m", [](const MarchStep& s, double) { return goda(s).H1_100; },
     threeDecimals},
    {"h1_250", "H1/250 (m)", "m", [](const MarchStep& s, double) { return s.H1_250.value(); },
     threeDecimals},
    {"breaking_decay", "有義波高の砕波減衰 (%)", "%",
     [](const MarchStep& s, double) { return goda(s).decayPercent; },
     [](double v) { return formatFixed(v, 5, 1); }},
    {"setup", "水位上昇量η(m)", "m", [](const MarchStep& s, double) { return s.eta; }, fixed7},
    {"surf_beat_rms", "サーフビートによる水位変動ζrms (m)", "m",
     [](const MarchStep& s, double) { return goda(s).zetaRms; }, threeDecimals},
};

// The Ks column is Hrms/H0; for example, Hrms 0.8 with H0 1.0 shows 0.80000.
const Column kBattjesJanssenColumns[] = {
    {"hrms", "Hrms (m)", "m", [](const MarchStep& s, double) { return s.Hrms; }, fixed5},
    {"hs", "Hs (m)", "m", [](const MarchStep& s, double) { return s.Hs; }, fixed5},
    {"ks", "浅水係数Ks", "", [](const MarchStep& s, double H0) { return s.Hrms / H0; }, fixed5},
    {"setup", "水位上昇量η(m)", "m", [](const MarchStep& s, double) { return s.eta; }, fixed5},
};

const Column kThorntonGuzaColumns[] = {
    {"hrms", "Hrms (m)", "m", [](const MarchStep& s, double) { return s.Hrms; }, fixed7},
    {"hs", "Hs (m)", "m", [](const MarchStep& s, double) { return s.Hs; }, fixed7},
};

// Goda's columns serve every kind other than the two energy-flux models.
std::span<const Column> pointColumns(TransformationKind model) {
    switch (model) {
        case TransformationKind::battjesJanssen:
            return kBattjesJanssenColumns;
        case TransformationKind::thorntonGuza:
            return kThorntonGuzaColumns;
        default:
            return kGodaColumns;
    }
}

ShoalingSetup readSetup(const ShoalingInputs& in) {
    // Every number is read with the text-input table, using readFloatInput or readIntInput.
    const std::span<const TextInput<ShoalingInputs>> texts = kShoalingTextInputs;
    auto number = [&](std::string ShoalingInputs::*member) {
        return readFloatInput(in, member, texts);
    };
    ShoalingSetup s;
    s.height = number(&ShoalingInputs::height);
    s.period = number(&ShoalingInputs::period);
    s.tide = number(&ShoalingInputs::tide);
    s.heightDefinition = in.heightDefinition;
    s.periodDefinition = in.periodDefinition;
    s.offshoreEnd = number(&ShoalingInputs::offshoreEnd);
    s.onshoreEnd = number(&ShoalingInputs::onshoreEnd);
    s.slopeWindow = number(&ShoalingInputs::slopeWindow);
    s.axis = in.distanceAxis ? TXItem::xiDistance : TXItem::xiDepth;
    // An empty observation field means the wave is observed in deep water, and the field is then
    // not parsed at all.
    s.observationInDeepWater = in.observation.empty();
    if (!s.observationInDeepWater)
        s.observation = number(&ShoalingInputs::observation);
    s.uniformSlope = in.profileFile.empty();
    // An empty profile path selects the uniform slope and returns before any file is opened.
    if (s.uniformSlope) {
        s.slope = number(&ShoalingInputs::slope);
        return s;
    }
    // An empty column field takes the column detected from the file's title line when there is one
    // (index ≥ 0). Otherwise it falls back to 0 for distance and 1 for depth; a filled field is
    // parsed as an integer.
    auto column = [&](std::string ShoalingInputs::*member, int byTitle, int fallback) {
        if ((in.*member).empty())
            return byTitle >= 0 ? byTitle : fallback;
        return readIntInput(in, member, texts);
    };
    std::string titleLine;
    {
        // Only the first line is read. Binary mode keeps a CRLF file's '\r', which is trimmed
        // below. A file that cannot be opened leaves the title empty.
        std::ifstream file(in.profileFile, std::ios::binary);
        std::getline(file, titleLine);
        if (!titleLine.empty() && titleLine.back() == '\r')
            titleLine.pop_back();
    }
    const ProfileColumns found = detectProfileColumns(titleLine);
    const int distance = column(&ShoalingInputs::distanceColumn, found.distance, 0);
    const int depth = column(&ShoalingInputs::depthColumn, found.depth, 1);
    try {
        ProfilePoints points = loadProfileFile(in.profileFile, distance, depth);
        s.profileDistances = std::move(points.distances);
        s.profileDepths = std::move(points.depths);
    } catch (CalcError& e) {
        // Load errors are rethrown tagged with the "profile" input.
        e.setInput("profile");
        throw;
    }
    return s;
}

GodaVelocitySettings readGodaVelocity(const ShoalingInputs& in) {
    const std::span<const TextInput<ShoalingInputs>> texts = kShoalingTextInputs;
    GodaVelocitySettings v;
    v.method = in.velocityMethod;
    // Rovoda and Kobayashi give the waveform only; the other methods give Uc of a height.
    v.display = v.method == GodaVelocityMethod::rovodaKobayashi
                    ? GodaVelocityDisplay::waveform
                    : static_cast<GodaVelocityDisplay>(
                          in.velocityDisplay == kWaveformDisplay ? 0 : in.velocityDisplay);
    v.breakerVelocity = static_cast<BreakerVelocityChoice>(in.breakerVelocity);
    v.rule = static_cast<BreakerRule>(in.breakerRule);
    // Isobe-Horikawa and Elfrink are evaluated at the bed: z is forced to 0 and the velocityZ
    // field is never parsed for them.
    const bool atBed =
        v.method == GodaVelocityMethod::isobeHorikawa || v.method == GodaVelocityMethod::elfrink;
    v.z = atBed ? 0 : readFloatInput(in, &ShoalingInputs::velocityZ, texts);
    // The height-ratio limit is parsed only for the height-ratio breaker rule.
    if (v.rule == BreakerRule::heightRatio)
        v.ratioLimit = readFloatInput(in, &ShoalingInputs::ratioLimit, texts);
    v.fourierOrder = readIntInput(in, &ShoalingInputs::fourierOrder, texts);
    v.startsAtUpCrossing = !in.downCrossing;
    CheckGodaVelocitySettings(v);
    return v;
}

EnergyFluxVelocitySettings readEnergyFluxVelocity(const ShoalingInputs& in) {
    const std::span<const TextInput<ShoalingInputs>> texts = kShoalingTextInputs;
    EnergyFluxVelocitySettings v;
    v.display = static_cast<EnergyFluxVelocityDisplay>(in.velocityDisplay);
    v.z = readFloatInput(in, &ShoalingInputs::velocityZ, texts);
    // The upper probability q is parsed only for the waveform display.
    if (v.display == EnergyFluxVelocityDisplay::waveform)
        v.q = readFloatInput(in, &ShoalingInputs::upperProbability, texts);
    return v;
}

struct VelocityColumn {
    std::string key, title, unit;
    double (*value)(const StepVelocity&);
    std::string (*text)(double);
};

std::string twoDecimals(double v) {
    return formatPattern(v, "0.00");
}

std::vector<VelocityColumn> waveformColumns() {
    return {{"uairy", "UAiry (m/s)", "m/s", [](const StepVelocity& s) { return s.UAiry; },
             threeDecimals},
            {"ua", "Ua* (m/s)", "m/s", [](const StepVelocity& s) { return s.Ua; }, threeDecimals},
            {"tpp", "Tpp* (s)", "s", [](const StepVelocity& s) { return s.Tpp; }, twoDecimals},
            {"tzp", "Tzp* (s)", "s", [](const StepVelocity& s) { return s.Tzp; }, twoDecimals}};
}

// The velocity columns of Goda's result table for the method and display in force.
std::vector<VelocityColumn> godaVelocityColumns(const GodaVelocitySettings& v) {
    if (v.display == GodaVelocityDisplay::waveform)
        return waveformColumns();
    // Display indices 0, 1 and 2 name the height in the column titles, e.g. index 1 gives
    // "Uc_Hs(m/s)".
    const std::string n = std::array{"Hrms", "Hs", "H1/250"}[static_cast<size_t>(v.display)];
    std::vector<VelocityColumn> columns = {{"uc", "Uc_" + n + "(m/s)", "m/s",
                                            [](const StepVelocity& s) { return s.Uc; },
                                            threeDecimals}};
    if (v.method == GodaVelocityMethod::isobeHorikawa)
        columns.push_back({"ut", "Ut_" + n + "(m/s)", "m/s",
                           [](const StepVelocity& s) { return s.Ut; }, threeDecimals});
    // Elfrink's Ut is shown with its sign flipped, and tc is given in seconds to two decimals. The
    // key "ut" is shared with Isobe-Horikawa, but only one of the two branches applies.
    if (v.method == GodaVelocityMethod::elfrink) {
        columns.push_back({"ut", "Ut_" + n + "(m/s)", "m/s",
                           [](const StepVelocity& s) { return -s.Ut; }, threeDecimals});
        columns.push_back({"tc", "tc_" + n + "(s)", "s", [](const StepVelocity& s) { return s.tc; },
                           twoDecimals});
    }
    return columns;
}

// The energy-flux models' one velocity column, titled with the display's item.
std::vector<VelocityColumn> energyFluxVelocityColumns(const EnergyFluxVelocitySettings& v) {
    // The display index picks both the key and the caption; the value is whatever shown() gives
    // for that display.
    static constexpr std::array<const char*, 4> keys = {"urms", "um", "us", "ua"};
    const auto i = static_cast<size_t>(v.display);
    return {{keys[i], kEnergyFluxVelocityDisplayCaptions[i], "m/s",
             [](const StepVelocity& s) { return s.shown(); }, fixed5}};
}

// The text of the march table's "rule" column. Every source not listed reads "model".
const char* sourceName(VelocitySource source) {
    switch (source) {
        case VelocitySource::breakingRule:
            return "breaking";
        case VelocitySource::theory:
            return "theory";
        case VelocitySource::fallback:
            return "fallback";
        default:
            return "model";
    }
}

void addPointRows(ShoalingResult& r, const ShoalingModel& model,
                  const std::vector<VelocityColumn>& velocity) {
    const std::span<const Column> columns = pointColumns(model.model().kind());
    // The first column is the estimation position: depth or distance, following the model's axis.
    std::vector<std::string> header = {model.axis() == TXItem::xiDepth ? "h (m)" : "X (m)"};
    for (const Column& c : columns)
        header.emplace_back(c.title);
    for (const VelocityColumn& c : velocity)
        header.push_back(c.title);
    r.grid.reset(std::move(header));
    const char* where = model.axis() == TXItem::xiDepth ? "h = " : "X = ";
    for (size_t i = 0; i < r.run.points.size(); ++i) {
        const ShoalingPointResult& p = r.run.points[i];
        const std::string position = formatShortest(p.position, 7);
        std::vector<std::string> row = {position};
        // An unreached point gets a row padded with empty cells to the header width. A warning is
        // added only when the run was not cancelled.
        if (!p.reached) {
            row.resize(r.grid.rows[0].size(), "");
            r.grid.addRow(std::move(row));
            if (!r.run.cancelled)
                r.warnings.push_back("推定位置 " + std::string(where) + position +
                                     " m まで波が到達しませんでした。");
            continue;
        }
        for (const Column& c : columns) {
            const double v = finite(c.value(p.step, model.H0()));
            // Ids and titles carry the 1-based point number and position. For example, the second
            // point at h = 5 gives id "p2_hs" and title "… [h = 5 m]".
            ResultValue value{"p" + std::to_string(i + 1) + "_" + c.key,
                              std::string(c.title) + " [" + where + position + " m]", v, c.unit,
                              c.text(v)};
            row.push_back(value.text);
            r.values.push_back(std::move(value));
        }
        // Without a velocity the row ends after the model's columns, so it is shorter than the
        // header.
        if (p.velocity) {
            for (const VelocityColumn& c : velocity) {
                const double v = finite(c.value(*p.velocity));
                ResultValue value{"p" + std::to_string(i + 1) + "_" + c.key,
                                  c.title + " [" + where + position + " m]", v, c.unit, c.text(v)};
                row.push_back(value.text);
                r.values.push_back(std::move(value));
            }
            // The warning is raised only when the fallback actually used the breaking-point
            // velocity.
            if (p.velocity->source == VelocitySource::fallback && p.velocity->breakingPointVelocity)
                r.warnings.push_back(
                    "推定位置 " + std::string(where) + position +
                    " m の流速は、理論解が得られないため砕波点の流速で代用しました。");
        }
        r.grid.addRow(std::move(row));
    }
}

struct MarchColumn {
    const char* title;
    double (*value)(const MarchStep&);
};

// The march table (`--march`) of each model.
const MarchColumn kGodaMarch[] = {
    {"x (m)", [](const MarchStep& s) { return s.x; }},
    {"h (m)", [](const MarchStep& s) { return s.h; }},
    {"Hrms (m)", [](const MarchStep& s) { return s.Hrms; }},
    {"Hm (m)", [](const MarchStep& s) { return goda(s).Hmean; }},
    {"Hs (m)", [](const MarchStep& s) { return s.Hs; }},
    {"H1/10 (m)", [](const MarchStep& s) { return s.H1_10.value(); }},
    {"H1/100 (m)", [](const MarchStep& s) { return goda(s).H1_100; }},
    {"H1/250 (m)", [](const MarchStep& s) { return s.H1_250.value(); }},
    {"eta (m)", [](const MarchStep& s) { return s.eta; }},
    {"zeta_rms (m)", [](const MarchStep& s) { return goda(s).zetaRms; }},
};

const MarchColumn kBattjesJanssenMarch[] = {
    {"x (m)", [](const MarchStep& s) { return s.x; }},
    {"h (m)", [](const MarchStep& s) { return s.h; }},
    {"Hrms (m)", [](const MarchStep& s) { return s.Hrms; }},
    {"Hs (m)", [](const MarchStep& s) { return s.Hs; }},
    {"Hmax (m)", [](const MarchStep& s) { return s.Hmax.value(); }},
    {"Qb", [](const MarchStep& s) { return s.breakingFraction.value(); }},
    {"eta (m)", [](const MarchStep& s) { return s.eta; }},
};

const MarchColumn kThorntonGuzaMarch[] = {
    {"x (m)", [](const MarchStep& s) { return s.x; }},
    {"h (m)", [](const MarchStep& s) { return s.h; }},
    {"Hrms (m)", [](const MarchStep& s) { return s.Hrms; }},
    {"Hs (m)", [](const MarchStep& s) { return s.Hs; }},
};

std::span<const MarchColumn> marchColumns(TransformationKind model) {
    switch (model) {
        case TransformationKind::battjesJanssen:
            return kBattjesJanssenMarch;
        case TransformationKind::thorntonGuza:
            return kThorntonGuzaMarch;
        default:
            return kGodaMarch;
    }
}

// Values use the shortest format. When march velocities exist, each march step is read at the same
// index, so that vector must be at least as long as the march.
void addMarchRows(ShoalingResult& r, TransformationKind model) {
    const std::span<const MarchColumn> columns = marchColumns(model);
    std::vector<std::string> header;
    for (const MarchColumn& c : columns)
        header.emplace_back(c.title);
    const bool withVelocity = !r.run.marchVelocity.empty();
    if (withVelocity) {
        header.emplace_back("U (m/s)");
        header.emplace_back("rule");
    }
    r.march.reset(std::move(header));
    for (size_t i = 0; i < r.run.march.size(); ++i) {
        std::vector<std::string> row;
        for (const MarchColumn& c : columns)
            row.push_back(formatShortest(c.value(r.run.march[i])));
        if (withVelocity) {
            row.push_back(formatShortest(r.run.marchVelocity[i].shown()));
            row.push_back(sourceName(r.run.marchVelocity[i].source));
        }
        r.march.addRow(std::move(row));
    }
}

// The model the inputs chose.
struct ChosenModel {
    std::unique_ptr<TransformationModel> model;
};

// Goda's model ignores the friction settings and the dialog. The energy-flux models get a
// dissipation function only when friction is on; otherwise they get a default-constructed
// FrictionFunction.
ChosenModel chooseModel(const ShoalingInputs& in, const CoefficientSet& c,
                        const ShoalingDialogSettings& dialog) {
    ChosenModel chosen;
    if (in.model == TransformationKind::goda) {
        chosen.model = std::make_unique<GodaTransformation>(c);
        return chosen;
    }
    FrictionFunction friction;
    if (in.friction) {
        FrictionSettings f;
        f.method = static_cast<FrictionVelocityMethod>(in.frictionVelocity);
        f.factorModel = static_cast<FrictionFactorModel>(dialog.frictionFactorModel);
        friction = FrictionDissipationFunction(f, c);
    }
    chosen.model = std::make_unique<EnergyFluxModel>(in.model, c, std::move(friction));
    return chosen;
}

}  // namespace

std::optional<PreparedShoaling> prepareShoaling(const ShoalingInputs& inputs,
                                                const CoefficientSet& coefficients,
                                                const ShoalingDialogSettings& dialog,
                                                Prompts& prompts) {
    // The setup is read first, so input and profile errors throw before any model is built.
    ShoalingSetup setup = readSetup(inputs);
    setup.surfBeatSections = dialog.surfBeatSections;
    PreparedShoaling p;
    // PreparedShoaling keeps the model it owns next to the ShoalingModel that is handed a
    // reference to it.
    p.model = chooseModel(inputs, coefficients, dialog).model;
    p.shoaling = std::make_unique<ShoalingModel>(coefficients);
    p.shoaling->setModel(*p.model);
    try {
        p.shoaling->SetCalPoints(inputs.points);
    } catch (CalcError& e) {
        // Errors in the estimation points are rethrown tagged with the "points" input.
        e.setInput("points");
        throw;
    }
    // A false return from SetUp, which may come through the prompts, yields no preparation;
    // runShoaling reports this as stopped by the user.
    if (!p.shoaling->SetUp(setup, prompts))
        return std::nullopt;
    p.tide = setup.tide;
    // The velocity function needs T0 from the set-up model, so it can only be built after SetUp
    // succeeds.
    if (inputs.velocity && inputs.model == TransformationKind::goda) {
        const GodaVelocitySettings v = readGodaVelocity(inputs);
        p.velocity = GodaStepVelocityFunction(v, p.shoaling->T0(), coefficients);
    } else if (inputs.velocity) {
        const EnergyFluxVelocitySettings v = readEnergyFluxVelocity(inputs);
        p.velocity = EnergyFluxStepVelocityFunction(v, p.shoaling->T0(), coefficients);
    }
    return p;
}

ShoalingResult runShoaling(const ShoalingInputs& inputs, const CoefficientSet& coefficients,
                           const ShoalingDialogSettings& dialog, Prompts& prompts, bool keepMarch,
                           const ProgressCallback& progress) {
    ShoalingResult r;
    recordFailure(r, [&] {
        FpGuard guard;
        std::optional<PreparedShoaling> p = prepareShoaling(inputs, coefficients, dialog, prompts);
        if (!p) {
            r.stoppedByUser = true;
            return;
        }
        std::vector<VelocityColumn> columns;
        // The same inputs are read again to build the table columns, so they match the velocity
        // function built in prepareShoaling.
        if (inputs.velocity && inputs.model == TransformationKind::goda) {
            columns = godaVelocityColumns(readGodaVelocity(inputs));
        } else if (inputs.velocity) {
            const EnergyFluxVelocitySettings v = readEnergyFluxVelocity(inputs);
            columns = v.display == EnergyFluxVelocityDisplay::waveform
                          ? waveformColumns()
                          : energyFluxVelocityColumns(v);
        }
        // keepMarch decides whether the per-step march, and with it the march table, is kept.
        r.run = p->shoaling->CalShoaling(p->tide, keepMarch, progress, p->velocity);
        guard.check();
        // A cancelled run keeps the points and steps it had reached.
        r.stoppedByUser = r.run.cancelled;
        // Tables are written for cancelled runs too, with the points that were not reached left
        // blank and no warning raised for them.
        addPointRows(r, *p->shoaling, columns);
        if (keepMarch)
            addMarchRows(r, inputs.model);
    });
    return r;
}

}  // namespace nagiro

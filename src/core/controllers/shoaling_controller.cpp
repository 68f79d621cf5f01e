#include "controllers/shoaling_controller.h"

#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "common/field_parse.h"
#include "format/number_format.h"
#include "numerics/stream_function_wave.h"
#include "shoaling/profile_file.h"
#include "velocity/goda_step_velocity.h"

namespace nagiro {

namespace {

struct Column {
    const char* key;
    const char* title;
    const char* unit;
    double (*value)(const GodaStep&);
    std::string (*text)(double);
};

std::string threeDecimals(double v) {
    return formatPattern(v, "0.000");
}

// The window's result table for Goda's model, in its column order.
const Column kColumns[] = {
    {"hrms", "Hrms (m)", "m", [](const GodaStep& s) { return s.Hrms; }, threeDecimals},
    {"hmean", "平均波高Hm (m)", "m", [](const GodaStep& s) { return s.Hmean; }, threeDecimals},
    {"hs", "有義波高Hs (m)", "m", [](const GodaStep& s) { return s.Hhighest[0]; }, threeDecimals},
    {"h1_10", "H1/10 (m)", "m", [](const GodaStep& s) { return s.Hhighest[1]; }, threeDecimals},
    {"h1_100", "H1/100 (m)", "m", [](const GodaStep& s) { return s.Hhighest[2]; }, threeDecimals},
    {"h1_250", "H1/250 (m)", "m", [](const GodaStep& s) { return s.Hhighest[3]; }, threeDecimals},
    {"breaking_decay", "有義波高の砕波減衰 (%)", "%",
     [](const GodaStep& s) { return s.decayPercent; },
     [](double v) { return formatFixed(v, 5, 1); }},
    {"setup", "水位上昇量η(m)", "m", [](const GodaStep& s) { return s.eta; },
     [](double v) { return formatFixed(v, 7, 3); }},
    {"surf_beat_rms", "サーフビートによる水位変動ζrms (m)", "m",
     [](const GodaStep& s) { return s.zetaRms; }, threeDecimals},
};

ShoalingSetup readSetup(const ShoalingInputs& in) {
    const std::span<const TextInput<ShoalingInputs>> texts = kShoalingTextInputs;
    auto number = [&](std::string ShoalingInputs::*member) {
        return readInput(in, member, texts, [](const std::string& t) { return readFloat(t); });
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
    s.observationInDeepWater = in.observation.empty();
    if (!s.observationInDeepWater)
        s.observation = number(&ShoalingInputs::observation);
    s.uniformSlope = in.profileFile.empty();
    if (s.uniformSlope) {
        s.slope = number(&ShoalingInputs::slope);
        return s;
    }
    auto column = [&](std::string ShoalingInputs::*member, int byTitle, int fallback) {
        if ((in.*member).empty())
            return byTitle >= 0 ? byTitle : fallback;
        return readInput(in, member, texts,
                         [](const std::string& t) { return readIntInRange(t, 0, 100); });
    };
    std::string titleLine;
    {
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
        e.setInput("profile");
        throw;
    }
    return s;
}

GodaVelocitySettings readVelocitySettings(const ShoalingInputs& in) {
    const std::span<const TextInput<ShoalingInputs>> texts = kShoalingTextInputs;
    GodaVelocitySettings v;
    v.method = static_cast<GodaVelocityMethod>(in.velocityMethod);
    // Rovoda and Kobayashi give the waveform only; the other methods give Uc of a height.
    v.display =
        v.method == GodaVelocityMethod::rovodaKobayashi
            ? GodaVelocityDisplay::waveform
            : static_cast<GodaVelocityDisplay>(in.velocityDisplay == 3 ? 0 : in.velocityDisplay);
    v.breakerVelocity = static_cast<BreakerVelocityChoice>(in.breakerVelocity);
    v.rule = static_cast<BreakerRule>(in.breakerRule);
    const bool atBed =
        v.method == GodaVelocityMethod::isobeHorikawa || v.method == GodaVelocityMethod::elfrink;
    v.z = atBed ? 0 : readInput(in, &ShoalingInputs::velocityZ, texts, [](const std::string& t) {
        return readFloat(t);
    });
    if (v.rule == BreakerRule::heightRatio)
        v.ratioLimit = readInput(in, &ShoalingInputs::ratioLimit, texts,
                                 [](const std::string& t) { return readFloat(t); });
    v.fourierOrder = readInput(in, &ShoalingInputs::fourierOrder, texts, [](const std::string& t) {
        return readIntInRange(t, 1, kMaxStreamFunctionOrder);
    });
    v.startsAtUpCrossing = !in.downCrossing;
    try {
        CheckGodaVelocitySettings(v);
    } catch (CalcError& e) {
        e.setInput(std::string_view(e.what()).starts_with("z ") ? "z" : "ratio-limit");
        throw;
    }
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

// The velocity columns of the result table for the method and display in force.
std::vector<VelocityColumn> velocityColumns(const GodaVelocitySettings& v) {
    if (v.display == GodaVelocityDisplay::waveform) {
        return {
            {"uairy", "UAiry (m/s)", "m/s", [](const StepVelocity& s) { return s.UAiry; },
             threeDecimals},
            {"ua", "Ua* (m/s)", "m/s", [](const StepVelocity& s) { return s.Ua; }, threeDecimals},
            {"tpp", "Tpp* (s)", "s", [](const StepVelocity& s) { return s.Tpp; }, twoDecimals},
            {"tzp", "Tzp* (s)", "s", [](const StepVelocity& s) { return s.Tzp; }, twoDecimals}};
    }
    const std::string n = std::array{"Hrms", "Hs", "H1/250"}[static_cast<size_t>(v.display)];
    std::vector<VelocityColumn> columns = {{"uc", "Uc_" + n + "(m/s)", "m/s",
                                            [](const StepVelocity& s) { return s.Uc; },
                                            threeDecimals}};
    if (v.method == GodaVelocityMethod::isobeHorikawa)
        columns.push_back({"ut", "Ut_" + n + "(m/s)", "m/s",
                           [](const StepVelocity& s) { return s.Ut; }, threeDecimals});
    if (v.method == GodaVelocityMethod::elfrink) {
        columns.push_back({"ut", "Ut_" + n + "(m/s)", "m/s",
                           [](const StepVelocity& s) { return -s.Ut; }, threeDecimals});
        columns.push_back({"tc", "tc_" + n + "(s)", "s", [](const StepVelocity& s) { return s.tc; },
                           twoDecimals});
    }
    return columns;
}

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
    std::vector<std::string> header = {model.axis() == TXItem::xiDepth ? "h (m)" : "X (m)"};
    for (const Column& c : kColumns)
        header.emplace_back(c.title);
    for (const VelocityColumn& c : velocity)
        header.push_back(c.title);
    r.grid.reset(std::move(header));
    const char* where = model.axis() == TXItem::xiDepth ? "h = " : "X = ";
    for (size_t i = 0; i < r.run.points.size(); ++i) {
        const ShoalingPointResult& p = r.run.points[i];
        const std::string position = formatShortest(p.position, 7);
        std::vector<std::string> row = {position};
        if (!p.reached) {
            row.resize(r.grid.rows[0].size(), "");
            r.grid.addRow(std::move(row));
            if (!r.run.cancelled)
                r.warnings.push_back("推定位置 " + std::string(where) + position +
                                     " m まで波が到達しませんでした。");
            continue;
        }
        for (const Column& c : kColumns) {
            const double v = c.value(p.step);
            ResultValue value{"p" + std::to_string(i + 1) + "_" + c.key,
                              std::string(c.title) + " [" + where + position + " m]", v, c.unit,
                              c.text(v)};
            finite(v);
            row.push_back(value.text);
            r.values.push_back(std::move(value));
        }
        if (p.velocity) {
            for (const VelocityColumn& c : velocity) {
                const double v = finite(c.value(*p.velocity));
                ResultValue value{"p" + std::to_string(i + 1) + "_" + c.key,
                                  c.title + " [" + where + position + " m]", v, c.unit, c.text(v)};
                row.push_back(value.text);
                r.values.push_back(std::move(value));
            }
            if (p.velocity->source == VelocitySource::fallback && p.velocity->breakingPointVelocity)
                r.warnings.push_back(
                    "推定位置 " + std::string(where) + position +
                    " m の流速は、理論解が得られないため砕波点の流速で代用しました。");
        }
        r.grid.addRow(std::move(row));
    }
}

void addMarchRows(ShoalingResult& r) {
    r.march.reset({"x (m)", "h (m)", "Hrms (m)", "Hm (m)", "Hs (m)", "H1/10 (m)", "H1/100 (m)",
                   "H1/250 (m)", "eta (m)", "zeta_rms (m)"});
    const bool withVelocity = !r.run.marchVelocity.empty();
    if (withVelocity) {
        r.march.rows[0].push_back("U (m/s)");
        r.march.rows[0].push_back("rule");
    }
    for (size_t i = 0; i < r.run.march.size(); ++i) {
        const GodaStep& s = r.run.march[i];
        std::vector<std::string> row;
        for (double v : {s.xm, s.hm, s.Hrms, s.Hmean, s.Hhighest[0], s.Hhighest[1], s.Hhighest[2],
                         s.Hhighest[3], s.eta, s.zetaRms})
            row.push_back(formatShortest(v));
        if (withVelocity) {
            row.push_back(formatShortest(r.run.marchVelocity[i].shown()));
            row.push_back(sourceName(r.run.marchVelocity[i].source));
        }
        r.march.addRow(std::move(row));
    }
}

}  // namespace

ShoalingResult runShoaling(const ShoalingInputs& inputs, const CoefficientSet& coefficients,
                           int surfBeatSections, Prompts& prompts, bool keepMarch,
                           const ProgressCallback& progress) {
    ShoalingResult r;
    recordFailure(r, [&] {
        FpGuard guard;
        ShoalingSetup setup = readSetup(inputs);
        setup.surfBeatSections = surfBeatSections;
        ShoalingModel model(coefficients);
        try {
            model.SetCalPoints(inputs.points);
        } catch (CalcError& e) {
            e.setInput("points");
            throw;
        }
        bool agreed = false;
        try {
            agreed = model.SetUp(setup, prompts);
        } catch (CalcError& e) {
            // The checks of the estimation points are about the point list.
            if (std::string_view(e.what()).starts_with("推定場所"))
                e.setInput("points");
            throw;
        }
        if (!agreed) {
            r.stoppedByUser = true;
            return;
        }
        std::optional<GodaVelocitySettings> velocity;
        if (inputs.velocity)
            velocity = readVelocitySettings(inputs);
        const StepVelocityFunction stepVelocity =
            velocity ? GodaStepVelocityFunction(*velocity, model.T0(), coefficients)
                     : StepVelocityFunction{};
        r.run = model.CalShoaling(setup.tide, keepMarch, progress, stepVelocity);
        guard.check();
        // A cancelled run keeps the points and steps it had reached.
        r.stoppedByUser = r.run.cancelled;
        addPointRows(r, model,
                     velocity ? velocityColumns(*velocity) : std::vector<VelocityColumn>{});
        if (keepMarch)
            addMarchRows(r);
    });
    return r;
}

}  // namespace nagiro

#include "controllers/shoaling_controller.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include "common/field_parse.h"
#include "format/number_format.h"
#include "shoaling/profile_file.h"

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

void addPointRows(ShoalingResult& r, const ShoalingModel& model) {
    std::vector<std::string> header = {model.axis() == TXItem::xiDepth ? "h (m)" : "X (m)"};
    for (const Column& c : kColumns)
        header.emplace_back(c.title);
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
        r.grid.addRow(std::move(row));
    }
}

void addMarchRows(ShoalingResult& r) {
    r.march.reset({"x (m)", "h (m)", "Hrms (m)", "Hm (m)", "Hs (m)", "H1/10 (m)", "H1/100 (m)",
                   "H1/250 (m)", "eta (m)", "zeta_rms (m)"});
    for (const GodaStep& s : r.run.march) {
        std::vector<std::string> row;
        for (double v : {s.xm, s.hm, s.Hrms, s.Hmean, s.Hhighest[0], s.Hhighest[1], s.Hhighest[2],
                         s.Hhighest[3], s.eta, s.zetaRms})
            row.push_back(formatShortest(v));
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
        r.run = model.CalShoaling(setup.tide, keepMarch, progress);
        guard.check();
        // A cancelled run keeps the points and steps it had reached.
        r.stoppedByUser = r.run.cancelled;
        addPointRows(r, model);
        if (keepMarch)
            addMarchRows(r);
    });
    return r;
}

}  // namespace nagiro

#include "waves/steady_wave_run.h"

#include <cmath>
#include <numbers>

#include "common/field_parse.h"
#include "format/number_format.h"
#include "waves/breaking_limit.h"
#include "waves/cnoidal_wave.h"
#include "waves/linear_wave.h"
#include "waves/steady_wave_graph.h"
#include "waves/stokes_wave.h"
#include "waves/stream_function_wave.h"
#include "waves/wave_number.h"

namespace nagiro {

namespace {

// The run asks before a cnoidal calculation outside the theory's usual range; Yes stops it.
bool cnoidalRangeAccepted(double Ur, double h, double H, const CoefficientSet& coefficients,
                          Prompts& prompts) {
    const double limit = coefficients.UrsellLimitCnoidal;
    if (limit >= Ur) {
        const std::string text = "クノイド波理論の適用範囲外(Ur<" + formatGeneral(limit) +
                                 ")です。\n計算を中止しますか。";
        if (prompts.warningYesNo(text))
            return false;
    }
    if (H / h > 0.55) {
        if (prompts.warningYesNo(
                "クノイド波理論の適用範囲(H/d>0.55)外です。\n計算を中止しますか。")) {
            return false;
        }
    }
    return true;
}

}  // namespace

SteadyWaveStatus steadyWaveStatus(double h, double T, double H,
                                  const CoefficientSet& coefficients) {
    SteadyWaveStatus s;
    const double k = WaveNumber(T, h, coefficients.Gravity);
    const double L = 2.0 * std::numbers::pi / k;
    s.Ur = H * L * L / (h * h * h);
    const std::string limit = formatGeneral(coefficients.UrsellLimitCnoidal);
    s.ursell = "Ur = " + formatFixed(s.Ur, 15, 1) +
               (s.Ur > coefficients.UrsellLimitCnoidal ? "(>" + limit + "：クノイド波適用範囲)"
                                                       : "(<" + limit + "：ストークス波適用範囲)");
    s.limitHeight = h * WaveBreakingLimit(L / h);
    s.limit = formatPattern(s.limitHeight, "砕波限界波高 = 0.000 m");
    return s;
}

std::optional<SteadyWaveStatus> refreshSteadyWaveStatus(const SteadyWaveInputs& inputs,
                                                        const CoefficientSet& coefficients) {
    const double T = readFloat(inputs.period);
    const double H = readFloat(inputs.height);
    const double h = readFloat(inputs.depth);
    if (T <= 0 || H <= 0 || h <= 0)
        return std::nullopt;
    return steadyWaveStatus(h, T, H, coefficients);
}

bool depthTextRefreshesStatus(const std::string& depthText) {
    const std::optional<double> h = tryReadFloat(depthText);
    return h && *h > 0;
}

bool showsStokesApproximation(WaveTheory theory) {
    return theory == WaveTheory::Stokes || theory == WaveTheory::Cnoidal;
}

bool showsFourierOrder(WaveTheory theory) {
    return theory == WaveTheory::Fourier;
}

std::optional<SteadyWaveField> steadyWaveEnterTarget(SteadyWaveField field) {
    switch (field) {
        case SteadyWaveField::Depth:
            return SteadyWaveField::Period;
        case SteadyWaveField::Period:
            return SteadyWaveField::Height;
        default:
            return std::nullopt;
    }
}

void runSteadyWave(const SteadyWaveInputs& inputs, const CoefficientSet& coefficients,
                   Prompts& prompts, SteadyWaveResult& result) {
    result.stoppedByUser = false;
    result.solved = false;
    result.outputs = SteadyWaveOutputs{};
    result.graphShown = false;
    const double h = readFloat(inputs.depth);
    const double T = readFloat(inputs.period);
    const double H = readFloat(inputs.height);
    const double z = readFloat(inputs.calDepth);
    result.grid.reset({"項目", "値"});
    if (T <= 0 || h <= 0 || H <= 0)
        return;

    // The status bar holds the Ursell number of the same texts; it is recomputed here so that
    // the range question never depends on a stale value (after a change of g, for example).
    const SteadyWaveStatus status = steadyWaveStatus(h, T, H, coefficients);
    result.statusUrsell = status.ursell;
    result.statusLimit = status.limit;

    if (inputs.theory == WaveTheory::Cnoidal &&
        !cnoidalRangeAccepted(status.Ur, h, H, coefficients, prompts)) {
        result.stoppedByUser = true;
        return;
    }
    int order = 0;
    if (inputs.theory == WaveTheory::Fourier)
        order = readIntInRange(inputs.order, 0, 65535);

    result.graphShown = prepareSteadyWaveGraph(inputs.graph, inputs.theory, inputs.calDepth,
                                               inputs.order, result.chart);

    SteadyWaveContext context(coefficients, prompts);
    context.outputNumPoint = inputs.outputNumPoint;
    context.theta0 = inputs.theta0;
    context.stokesApproximation = inputs.stokesApproximation;
    context.graph = inputs.graph;
    context.grid = &result.grid;
    context.chart = &result.chart;

    switch (inputs.theory) {
        case WaveTheory::Linear: {
            // The operation reads the graph settings first, before any row is written.
            const WaveGraphSettings settings =
                readWaveGraphSettings(inputs.outputNumPoint, inputs.theta0);
            const LinearWaveValues v = CalLinearWave(h, T, H, z, coefficients, result.grid);
            drawLinearWaveGraph(v, h, H, T, settings, inputs.graph, result.chart);
            result.solved = true;
            break;
        }
        case WaveTheory::Fourier:
            result.solved = StreamFunctionWave(true, order, h, T, H, z, result.outputs, context);
            break;
        case WaveTheory::Stokes:
            result.solved = CalStokesWave(true, h, T, H, z, result.outputs, context);
            break;
        case WaveTheory::Cnoidal:
            result.solved = CalCnoidalWave(true, h, T, H, z, result.outputs, context);
            break;
    }
    fitSteadyWaveGraph(inputs.graph, result.chart);
}

}  // namespace nagiro

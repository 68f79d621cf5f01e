/*
 * Drives the steady-wave calculation for one set of window texts. It produces the status-bar
 * Ursell number and breaking-limit height, checks the inputs, and runs one of four theories
 * (linear, Stokes, cnoidal, Fourier stream function) into result rows, a chart and warnings.
 * runSteadyWave parses the texts, checks the site, recomputes the status, asks the range questions
 * through Prompts, reads the graph settings and then hands over to runTheory. Failures in either
 * stage are recorded into the result by recordFailure. A Yes to a range question sets
 * stoppedByUser and returns with only the status lines added.
 */
#include "controllers/steady_wave_controller.h"

#include <cmath>
#include <numbers>

#include "common/calc_error.h"
#include "common/field_parse.h"
#include "common/fp_guard.h"
#include "controllers/steady_wave_rows.h"
#include "controllers/theory_comparison.h"
#include "format/number_format.h"
#include "numerics/breaking_limit.h"
#include "numerics/cnoidal_wave.h"
#include "numerics/linear_wave.h"
#include "numerics/stokes_wave.h"
#include "numerics/stream_function_wave.h"
#include "numerics/wave_number.h"

namespace nagiro {

namespace {

// The run asks before a cnoidal calculation outside the theory's usual range; Yes stops it.
bool cnoidalRangeAccepted(double Ur, double h, double H, const CoefficientSet& coefficients,
                          Prompts& prompts) {
    // The first question is asked when Ur does not exceed the limit, so a Ur equal to the limit
    // also asks. The second is asked when H/h exceeds 0.55. A Yes to either stops the run, and
    // both can be asked in one run.
    const double limit = coefficients.UrsellLimitCnoidal;
    if (limit >= Ur) {
        const std::string text = "クノイド波理論の適用範囲外(Ur<" + formatShortest(limit) +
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

// The same question for a Stokes wave above the coefficient set's Ursell limit, where the
// series no longer describes the wave (its trough may come out deeper than its crest is high).
bool stokesRangeAccepted(double Ur, const CoefficientSet& coefficients, Prompts& prompts) {
    // This compares against the same UrsellLimitCnoidal as the cnoidal check. A Ur equal to the
    // limit passes; only a larger one asks.
    const double limit = coefficients.UrsellLimitCnoidal;
    if (Ur <= limit)
        return true;
    const std::string text = "ストークス波理論の適用範囲外(Ur>" + formatShortest(limit) +
                             ")です。\n計算を中止しますか。";
    // A Yes, meaning stop, makes this false.
    return !prompts.warningYesNo(text);
}

std::string cnoidalNoRootMessage(double Ur, double limit) {
    return "クノイド波理論ではこの波の解が求まりません(楕円パラメータ m の解がありません)。\n"
           "クノイド波理論の適用範囲は Ur>" +
           formatShortest(limit) + " です(この波は Ur = " + formatFixed(Ur, 15, 1) + ")。";
}

}  // namespace

SteadyWaveStatus steadyWaveStatus(double h, double T, double H,
                                  const CoefficientSet& coefficients) {
    SteadyWaveStatus s;
    // A huge height or gravity overflows here: the status never shows INF or NAN.
    FpGuard guard;
    // Takes k from WaveNumber, then L = 2π/k, Ur = H·L²/h³ and the limit height
    // h·WaveBreakingLimit(L/h). Example: h 10, L 100 and H 1 give Ur = 1·10000/1000 = 10.
    const double k = WaveNumber(T, h, coefficients.Gravity);
    const double L = 2.0 * std::numbers::pi / k;
    s.Ur = finite(H * L * L / (h * h * h));
    s.limitHeight = finite(h * WaveBreakingLimit(L / h));
    guard.check();
    const std::string limit = formatShortest(coefficients.UrsellLimitCnoidal);
    // A Ur above the limit is labelled as the cnoidal range and any other as the Stokes range, so
    // a value equal to the limit reads as Stokes.
    s.ursell = "Ur = " + formatFixed(s.Ur, 15, 1) +
               (s.Ur > coefficients.UrsellLimitCnoidal ? "(>" + limit + "：クノイド波適用範囲)"
                                                       : "(<" + limit + "：ストークス波適用範囲)");
    s.limit = formatPattern(s.limitHeight, "砕波限界波高 = 0.000 m");
    return s;
}

std::optional<SteadyWaveStatus> refreshSteadyWaveStatus(const SteadyWaveInputs& inputs,
                                                        const CoefficientSet& coefficients) {
    const double T = readFloat(inputs.period);
    const double H = readFloat(inputs.height);
    const double h = readFloat(inputs.depth);
    // Nothing is computed when any of the three values is zero or negative.
    if (T <= 0 || H <= 0 || h <= 0)
        return std::nullopt;
    return steadyWaveStatus(h, T, H, coefficients);
}

bool depthTextRefreshesStatus(const std::string& depthText) {
    // An empty optional from tryReadFloat, or a depth of zero or below, leaves the status as it
    // is.
    const std::optional<double> h = tryReadFloat(depthText);
    return h && *h > 0;
}

void checkSteadyWaveSite(double h, double T, double H, double z) {
    // Each value is checked against the range its descriptor in kSteadyWaveTextInputs gives, in
    // the order depth, period, height, z.
    const std::span<const TextInput<SteadyWaveInputs>> texts = kSteadyWaveTextInputs;
    checkInputRange(&SteadyWaveInputs::depth, texts, h);
    checkInputRange(&SteadyWaveInputs::period, texts, T);
    checkInputRange(&SteadyWaveInputs::height, texts, H);
    checkInputRange(&SteadyWaveInputs::calDepth, texts, z);
    // No crest rises H above the still water level: above h + H there is no water.
    if (z > h + H) {
        CalcError e("計算位置 z (m)は水深と波高の和 h + H = " + formatShortest(h + H) +
                        " m 以下にして下さい。",
                    "0 ≤ x ≤ h + H");
        e.setInput(descriptorOf(&SteadyWaveInputs::calDepth, texts)->option);
        throw e;
    }
}

int readFourierOrder(std::string_view text) {
    const int N = readInt(text);
    // N must lie in 1..kMaxStreamFunctionOrder; for example, 0 throws with the range and the value
    // given.
    checkFourierOrder(N);
    return N;
}

void checkFourierOrder(int N) {
    if (N < 1 || N > kMaxStreamFunctionOrder)
        throw CalcError(
            orderRangeMessage(kMaxStreamFunctionOrder),
            "1 to " + std::to_string(kMaxStreamFunctionOrder) + ", not " + std::to_string(N));
}

bool showsStokesApproximation(WaveTheory theory) {
    // The cnoidal theory shares the Stokes approximation selector, which cnoidalParameter also
    // reads.
    return theory == WaveTheory::Stokes || theory == WaveTheory::Cnoidal;
}

bool showsFourierOrder(WaveTheory theory) {
    return theory == WaveTheory::Fourier;
}

std::optional<SteadyWaveField> steadyWaveEnterTarget(SteadyWaveField field) {
    // Enter moves from depth to period and from period to height; any other field has no next
    // field.
    switch (field) {
        case SteadyWaveField::Depth:
            return SteadyWaveField::Period;
        case SteadyWaveField::Period:
            return SteadyWaveField::Height;
        default:
            return std::nullopt;
    }
}

namespace {

void runTheory(const SteadyWaveInputs& inputs, double h, double T, double H, double z, int order,
               const WaveGraphSettings& settings, const CoefficientSet& coefficients,
               Prompts& prompts, SteadyWaveResult& result) {
    const double g = coefficients.Gravity;
    // Shared ending for the three nonlinear theories: it stores the outputs, marks the run solved
    // and adds validity warnings judged against the linear celerity.
    const auto solved = [&](const SteadyWaveOutputs& outputs) {
        result.outputs = outputs;
        result.solved = true;
        // A wave outside the theory's validity keeps its numbers, with a word under them.
        const double Clinear = linearCelerity(T, h, g);
        for (std::string& w : singleTheoryWarnings(inputs.theory, outputs, Clinear, h))
            result.warnings.push_back(std::move(w));
    };
    switch (inputs.theory) {
        case WaveTheory::Linear: {
            const LinearWaveValues v = linearWaveValues(h, T, H, z, coefficients);
            addLinearWaveRows(v, h, result);
            // -H/2 is the linear wave's trough; a non-empty defect text means the trough leaves
            // the water column.
            if (std::string bed = waterColumnDefect(-H / 2.0, h); !bed.empty())
                result.warnings.push_back("この波は水柱の中に収まりません: " + bed + "。");
            drawLinearWaveGraph(v, h, H, T, settings, inputs.graph, result.chart);
            result.solved = true;
            break;
        }
        case WaveTheory::Stokes: {
            const StokesWave wave = CalStokesWave(inputs.stokesApproximation, h, T, H, z, g);
            solved(wave.outputs);
            drawStokesWaveGraph(wave, h, T, z, settings, inputs.graph, result.chart);
            addSteadyWaveRows(inputs.theory, wave.outputs, h, result);
            break;
        }
        case WaveTheory::Cnoidal: {
            FpGuard guard;
            const double m = cnoidalParameter(inputs.stokesApproximation, h, T, H, g);
            guard.check();
            // Without a root the series give a wave kilometres long: refuse it.
            if (cnoidalParameterHasNoRoot(m))
                throw CalcError(cnoidalNoRootMessage(steadyWaveStatus(h, T, H, coefficients).Ur,
                                                     coefficients.UrsellLimitCnoidal));
            // Below kCnoidalLowestAdvisedM the user may stop; No continues with that m.
            if (m < kCnoidalLowestAdvisedM &&
                prompts.warningYesNo(
                    "m<1/2になりました。\nクノイド波理論は適用しない方がよいでしょう。"
                    "\n終了しますか。")) {
                result.stoppedByUser = true;
                return;
            }
            const CnoidalWave wave = CalCnoidalWave(m, h, T, H, z, g);
            solved(wave.outputs);
            drawCnoidalWaveGraph(wave, T, H, z, settings, inputs.graph, result.chart);
            addSteadyWaveRows(inputs.theory, wave.outputs, h, result);
            break;
        }
        case WaveTheory::Fourier: {
            const StreamFunctionWaveResult wave = StreamFunctionWave(order, h, T, H, z, g);
            // When the solver used a higher order than requested, a warning reports both orders.
            if (wave.solution.N > order)
                result.warnings.push_back(raisedOrderMessage(order, wave.solution.N));
            solved(wave.outputs);
            drawStreamFunctionWaveGraph(wave, h, T, z, settings, inputs.graph, result.chart);
            addSteadyWaveRows(inputs.theory, wave.outputs, h, result);
            break;
        }
    }
}

}  // namespace

SteadyWaveResult runSteadyWave(const SteadyWaveInputs& inputs, const CoefficientSet& coefficients,
                               Prompts& prompts, const ChartModel& chartBefore) {
    SteadyWaveResult result;
    // The result starts from the previous chart, so a run that fails before drawing leaves the
    // window's chart as it was.
    result.chart = chartBefore;
    double h = 0, T = 0, H = 0, z = 0;
    int order = 0;
    // Failures here go into result. The inner recordFailure around runTheory closes a theory's
    // failure there, so fitSteadyWaveGraph still runs afterwards.
    recordFailure(result, [&] {
        const auto number = [&](std::string SteadyWaveInputs::*member) {
            return readInput<SteadyWaveInputs>(inputs, member, kSteadyWaveTextInputs,
                                               [](std::string_view t) { return readFloat(t); });
        };
        h = number(&SteadyWaveInputs::depth);
        T = number(&SteadyWaveInputs::period);
        H = number(&SteadyWaveInputs::height);
        z = number(&SteadyWaveInputs::calDepth);
        // The grid gets its two columns, item and value.
        result.grid.reset({"項目", "値"});
        // Checked after the grid is cleared, so that no earlier numbers stand under the message.
        checkSteadyWaveSite(h, T, H, z);

        // The status bar holds the Ursell number of the same texts; it is recomputed here so
        // that the range question never depends on a stale value (after a change of g).
        const SteadyWaveStatus status = steadyWaveStatus(h, T, H, coefficients);
        result.statusUrsell = status.ursell;
        result.statusLimit = status.limit;
        result.addLineValue({"ursell_number", "Ur", status.Ur, "", formatFixed(status.Ur, 15, 1)},
                            status.ursell);
        result.addLineValue({"breaking_limit_height", "砕波限界波高", status.limitHeight, "m",
                             formatPattern(status.limitHeight, "0.000")},
                            status.limit);

        // Only the Stokes and cnoidal theories ask a range question; the linear and Fourier
        // theories go on without one.
        if ((inputs.theory == WaveTheory::Cnoidal &&
             !cnoidalRangeAccepted(status.Ur, h, H, coefficients, prompts)) ||
            (inputs.theory == WaveTheory::Stokes &&
             !stokesRangeAccepted(status.Ur, coefficients, prompts))) {
            result.stoppedByUser = true;
            return;
        }
        if (inputs.theory == WaveTheory::Fourier)
            order =
                readInput<SteadyWaveInputs>(inputs, &SteadyWaveInputs::order, kSteadyWaveTextInputs,
                                            [](std::string_view t) { return readFourierOrder(t); });

        // A point count out of range stops the run before the graph is cleared: the window
        // keeps its chart instead of showing an empty one.
        const bool drawn = inputs.graph.any();
        if (drawn) {
            readInput<SteadyWaveInputs>(inputs, &SteadyWaveInputs::outputNumPoint,
                                        kSteadyWaveTextInputs, [](std::string_view t) {
                                            // Only a count that parses is range-checked here; a
                                            // text that does not parse passes, and the readInt
                                            // below then stops the run.
                                            if (const auto n = tryReadInt(t))
                                                checkSteadyWaveGraphIntervals(*n);
                                            return 0;
                                        });
        }
        result.graphShown = prepareSteadyWaveGraph(inputs.graph, inputs.theory, inputs.calDepth,
                                                   inputs.order, result.chart);
        // A text of the graph settings that is not a number stops the run before the theory.
        WaveGraphSettings settings;
        // Its range was checked above when something is drawn with it; a count the run does
        // not use never stops it.
        settings.numPoints = readInput<SteadyWaveInputs>(
            inputs, &SteadyWaveInputs::outputNumPoint, kSteadyWaveTextInputs,
            [](std::string_view t) { return readInt(t); });
        // theta0 is read as a float whatever the theory, so a non-numeric text stops every run.
        settings.theta0 =
            readInput<SteadyWaveInputs>(inputs, &SteadyWaveInputs::theta0, kSteadyWaveTextInputs,
                                        [](std::string_view t) { return readFloat(t); });
        recordFailure(result, [&] {
            runTheory(inputs, h, T, H, z, order, settings, coefficients, prompts, result);
        });
        // The chart is fitted after any theory failure as well, since that failure was recorded by
        // the inner recordFailure.
        fitSteadyWaveGraph(inputs.graph, result.chart);
    });
    return result;
}

}  // namespace nagiro

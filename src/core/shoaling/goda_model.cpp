#include "shoaling/goda_model.h"

#include <algorithm>
#include <cmath>

#include "breaking/breaker_formulas.h"
#include "common/calc_error.h"
#include "format/number_format.h"
#include "numerics/wave_number.h"
#include "shoaling/goda_density.h"
#include "shoaling/march_progress.h"
#include "shoaling/shoaling_coefficients.h"

namespace nagiro {

namespace {

// Far more than any beach needs (H0 = 0.1 m, T = 20 s takes about 12 500 steps).
constexpr long kMaxSteps = 10'000'000;
constexpr double kHsOverHrms = 1.4157;

void checkInputs(const GodaMarchInputs& in, const CoefficientSet& c) {
    if (!(in.H0 > 0) || !std::isfinite(in.H0))
        throw CalcError("沖波波高は0より大きくして下さい。");
    if (!(in.T0 > 0) || !std::isfinite(in.T0))
        throw CalcError("周期は0より大きくして下さい。");
    if (c.GodaPdfDivisions < 1)
        throw CalcError("波高分布の分割数は1以上にして下さい。");
    for (double p : in.P) {
        if (!(p > 0 && p <= 1))
            throw CalcError("上側確率は0より大きく1以下にして下さい。");
    }
}

}  // namespace

GodaMarchResult GodaModel(const BeachProfile& profile, const GodaMarchInputs& in,
                          const CoefficientSet& c,
                          const std::function<void(const GodaStep&)>& onStep,
                          const ProgressCallback& progress) {
    checkInputs(in, c);
    const double g = c.Gravity;
    const double H0 = in.H0, T0 = in.T0;
    const double L0 = g * T0 * T0 / (2 * M_PI);
    const int N = c.GodaPdfDivisions;
    const std::vector<SurfBeatSection> sections = SurfBeatSections(in.surfBeatSections);
    const ShutoShoaling shuto = ShutoShoaling::forWave(H0, T0, g);

    GodaMarchResult result;
    size_t ical = in.firstPoint;
    auto nextPoint = [&] { return ical < in.Xcal.size() ? in.Xcal[ical] : -10.0; };
    double xcal0 = nextPoint();

    // The water's edge: with a negative tide the shoreline moves seaward of x = 0.
    const double xEdge = profile.tide() < 0 ? std::max(0.0, profile.htox(0)) : 0.0;
    const double xEnd = std::max({in.Xon, 0.0, xEdge});

    const double startDepth = profile.htox(L0) < xcal0 ? profile.xtoh(1.1 * xcal0) : L0;
    double xa = profile.htox(startDepth), ha = startDepth;
    double xmA = xa, xmAA = xa, etaA = 0, etaAA = 0;
    double HrmsA = H0 * shuto.KsShuto(startDepth) / kHsOverHrms;

    std::vector<double> pdf(static_cast<size_t>(N) + 1);
    GodaStep step;
    step.Hhighest.resize(in.P.size());
    MarchProgress report(progress, in.progressFrom, in.progressTo);

    for (long n = 0;; ++n) {
        if (!(xa > xEnd)) {
            result.reachedX = xa;
            return result;
        }
        if (!report.at(xa)) {
            result.cancelled = true;
            result.reachedX = xa;
            return result;
        }
        const double dh = ha / H0 >= 2.5 ? 0.25 * H0 : 0.05 * H0;
        double xb = std::max(profile.xAfterDepthStep(xa, dh), xEnd);
        // An estimation point inside the step: put the step's midpoint on it, or shorten the
        // step so that the point lies ahead. A point on the step's shoreward end counts as
        // inside, so that it is not passed over.
        if (xa > xcal0 && xcal0 >= xb) {
            const double onPoint = 2 * xcal0 - xa;
            if ((xa + xb) / 2 <= xcal0 || xcal0 == xb) {
                if (onPoint >= xEnd)
                    xb = onPoint;
            } else {
                xb = 2 * xcal0 - xb;
            }
        }
        if (!(xb < xa))
            throw CalcError("浅水変形の計算が進みません（離岸距離 " + formatShortest(xa, 6) +
                            " m）。");
        const double xm = (xa + xb) / 2;
        const double hb = std::max(profile.xtoh(xb), 0.0);
        const double hm = (ha + hb) / 2;
        if (!(hm > 0))
            break;
        const double m = (ha - hb) / (xa - xb);
        const double zetaRms = 0.01 * H0 / std::sqrt((H0 / L0) * (hm / H0 + 1));
        const double etaE = xmA != xmAA ? etaA + (etaA - etaAA) * (xm - xmA) / (xmA - xmAA) : 0.0;
        const double K = GodaBreakerSlopeFactor(m, c);
        const double a = kHsOverHrms / shuto.KsShuto(hm);
        const double a2 = a * a;
        auto rayleigh = [a2](double x) { return 2 * a2 * x * std::exp(-a2 * x * x); };

        std::fill(pdf.begin(), pdf.end(), 0.0);
        double dx = 0, x1Out = 0;
        for (size_t j = 0; j < sections.size(); ++j) {
            const SurfBeatSection& s = sections[j];
            const double he = std::max((etaA + etaE) / 2 + hm + s.z * zetaRms, 0.0);
            const double x1 = 0.18 * (L0 / H0) * (1 - std::exp(K * M_PI * he / L0));
            const double x2 = x1 * 0.12 / 0.18;
            if (j == 0) {
                // The grid spans the highest section's breaker limit, but no more than six
                // Rayleigh scales (the density there is below 1e-15 of its peak): a gentle
                // wave in deep water has a limit far above its heights, and N intervals over
                // all of it would not resolve the density at all.
                x1Out = std::min(x1, 6 / a);
                dx = x1Out / N;
                if (!(dx > 0))
                    break;
            }
            if (s.weight == 0)
                continue;
            const double pAtX1 = rayleigh(x1);
            for (int i = 0; i <= N; ++i) {
                const double x = i * dx;
                double p = 0;
                if (x <= x2)
                    p = rayleigh(x);
                else if (x <= x1)
                    p = rayleigh(x) - (x - x2) / (x1 - x2) * pAtX1;
                pdf[static_cast<size_t>(i)] += s.weight * p;
            }
        }
        double mass = 0;
        for (double p : pdf)
            mass += p * dx;
        // The highest section's breaker limit vanishes only at the water's edge.
        if (!(dx > 0) || !(mass > 0))
            break;
        for (double& p : pdf)
            p /= mass;

        const DensityMoments moments = densityMoments(pdf, dx);
        step.xa = xa;
        step.xb = xb;
        step.xm = xm;
        step.hm = hm;
        step.slope = m;
        step.Hmean = moments.m1 * H0;
        step.Hrms = std::sqrt(moments.m2) * H0;
        const double khm = WaveNumber(T0, hm, g) * hm;
        const std::optional<double> setUp = SetUpStep(etaA, HrmsA, step.Hrms, hm, khm, etaE, 1e-4);
        if (!setUp)
            break;
        step.eta = *setUp;
        for (size_t j = 0; j < in.P.size(); ++j)
            step.Hhighest[j] = meanOfHighest(pdf, dx, in.P[j]) * H0;
        const double Hs = meanOfHighest(pdf, dx, 1.0 / 3) * H0;
        step.decayPercent = (1 - Hs / (H0 * shuto.KsShuto(hm))) * 100;
        step.zetaRms = zetaRms;
        step.x1 = x1Out;
        step.density = &pdf;
        if (!std::isfinite(step.Hrms) || !std::isfinite(step.eta))
            throw CalcError("浅水変形の計算で数値が発散しました。");
        if (onStep)
            onStep(step);

        if (xa > xcal0 && xcal0 >= xb) {
            GodaPoint point;
            point.index = ical;
            point.step = step;
            point.step.density = nullptr;
            point.density = pdf;
            result.points.push_back(std::move(point));
            ++ical;
            xcal0 = nextPoint();
            if (in.stopAtFirstPoint || (in.stopAfterLastPoint && ical >= in.Xcal.size())) {
                result.reachedX = xb;
                return result;
            }
        }

        xa = xb;
        ha = hb;
        etaAA = etaA;
        etaA = step.eta;
        xmAA = xmA;
        xmA = xm;
        HrmsA = step.Hrms;
        if (n + 1 == kMaxSteps)
            throw CalcError("浅水変形の計算の段数が上限を超えました。");
    }
    // The water's edge: the last step left no water column.
    result.reachedX = xa;
    return result;
}

}  // namespace nagiro

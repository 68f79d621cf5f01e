#include "shoaling/energy_flux_model.h"

#include <algorithm>
#include <cmath>

#include "common/calc_error.h"
#include "format/number_format.h"
#include "numerics/wave_number.h"
#include "shoaling/energy_dissipation.h"
#include "shoaling/march_progress.h"
#include "shoaling/shoaling_coefficients.h"

namespace nagiro {

namespace {

constexpr double kHsOverHrms = 1.4157;
// A profile of 1000 points with a wave of 1 cm still needs far fewer.
constexpr long kMaxSteps = 2'000'000;
// Halving the depth step this often leaves a step of 1e-18 of it: the flux cannot be kept.
constexpr int kMaxHalvings = 60;
constexpr int kMaxSetUpIterations = 200;
// A depth step never shorter than this share of the depth: a tiny wave in deep water would
// otherwise take 0.25·H0 steps through all of it.
constexpr double kMinStepOfDepth = 1e-4;

std::string at(double x) {
    return "x = " + FormatGeneral(x, 5, 0);
}

// The set-up at the step end by the radiation stress, k evaluated at the total depth of each
// iterate (tolerance 1e-5 m).
double setUp(double etaA, double Ha, double Hb, double hm, double T, double xb, double g) {
    const double dH2 = Hb * Hb - Ha * Ha;
    double eta = etaA;
    for (int n = 0; n < kMaxSetUpIterations; ++n) {
        const double depth = hm + (etaA + eta) / 2;
        if (!(depth > 0))
            throw CalcError(at(xb) + "でηの計算に失敗しました。");
        const double kh = WaveNumber(T, depth, g) * depth;
        const double next = etaA - RadiationStressFactor(kh) / depth * dH2;
        if (!std::isfinite(next))
            break;
        const bool done = std::abs(next - eta) < 1e-5;
        eta = next;
        if (done)
            return eta;
    }
    throw CalcError(at(xb) + "でηの計算に失敗しました。");
}

}  // namespace

EnergyFluxModel::EnergyFluxModel(TransformationKind kind, const CoefficientSet& coefficients,
                                 FrictionFunction friction)
    : kind_(kind), c_(coefficients), friction_(std::move(friction)) {
    if (kind != TransformationKind::battjesJanssen && kind != TransformationKind::thorntonGuza)
        throw CalcError("エネルギー流束モデルではありません。");
}

MarchResult EnergyFluxModel::march(const BeachProfile& profile, const MarchInputs& in,
                                   const MarchStepCallback& onStep,
                                   const ProgressCallback& progress) const {
    const bool bj = kind_ == TransformationKind::battjesJanssen;
    const double g = c_.Gravity, rho = c_.Rho;
    const double H0 = in.H0, T = in.T0;
    if (!(H0 > 0) || !std::isfinite(H0))
        throw CalcError("沖波波高は0より大きくして下さい。");
    if (!(T > 0) || !std::isfinite(T))
        throw CalcError("周期は0より大きくして下さい。");
    const double L0 = g * T * T / (2 * M_PI);
    const double gamma = 0.5 + 0.4 * std::tanh(33 * H0 / L0);
    const double T13 = T / c_.RTp;  // the local slope's wavelength

    MarchResult result;
    double xa = in.Xobs, ha = profile.xtoh(in.Xobs);
    result.reachedX = xa;
    if (!(ha > 0))
        throw CalcError("観測点の水深は0より大きくして下さい。");
    double Ha = H0;
    double F = rho * g * H0 * H0 / 8 * GroupVelocityAt(WaveNumber(T, ha, g), T, ha);
    double etaA = 0, etaAA = 0, dxPrevious = 0;

    size_t ical = in.firstPoint;
    auto nextPoint = [&] { return ical < in.Xcal.size() ? in.Xcal[ical] : -10.0; };
    double xcal0 = nextPoint();
    MarchProgress report(progress, in.Xon, in.Xobs);

    for (long n = 0; n < kMaxSteps; ++n) {
        if (!report.at(xa)) {
            result.cancelled = true;
            return result;
        }
        double dh = std::max(ha / H0 >= 2.5 ? 0.25 * H0 : 0.05 * H0, kMinStepOfDepth * ha);
        double xb = 0, hb = 0, dx = 0, hm = 0, etaE = 0, Fb = 0, Qb = 0;
        for (int halvings = 0;; ++halvings) {
            if (halvings > kMaxHalvings)
                throw CalcError(at(xa) + "でエネルギー流束の計算が進みません。");
            xb = profile.xAfterDepthStep(xa, dh);
            // The step ends on an estimation point inside it (Thornton-Guza: strictly inside).
            if (bj ? (xb <= xcal0 && xcal0 < xa) : (xb < xcal0 && xcal0 < xa))
                xb = xcal0;
            hb = profile.xtoh(xb);
            if (xb < in.Xon || !(hb > 0))
                return result;
            dx = xa - xb;
            if (!(dx > 0))
                throw CalcError(at(xa) + "でエネルギー流束の計算が進みません。");
            hm = (ha + hb) / 2;
            etaE = dxPrevious > 1e-7 ? etaA + dx / dxPrevious * (etaA - etaAA) : 0.0;
            double Db = 0, Df = 0;
            if (bj) {
                const double d = hm + (etaA + etaE) / 2;
                if (!(d > 0))
                    throw CalcError(at(xb) + "でηの計算に失敗しました。");
                if (friction_)
                    Df = friction_(Ha, T, d);
                const BattjesJanssenDissipation breaking = DissipationBJ(d, Ha, T, gamma, c_);
                Db = breaking.D;
                Qb = breaking.Qb;
            } else {
                if (friction_)
                    Df = friction_(Ha, T, ha);
                Db = DissipationTG(Ha, ha, T, c_);
            }
            Fb = F - dx * (Db + Df);
            if (!std::isfinite(Fb))
                throw CalcError(at(xb) + "でエネルギー流束が数ではなくなりました。");
            if (bj ? Fb >= 0 : Fb > 0)
                break;
            dh /= 2;
        }
        if (!(Fb > 0))
            return result;

        MarchStep step;
        step.T = T;
        step.xa = xa;
        step.x = xb;
        step.h = hb;
        if (bj) {
            const double total = hb + etaE;
            if (!(total > 0))
                throw CalcError(at(xb) + "でηの計算に失敗しました。");
            const double k = WaveNumber(T, total, g);
            const double HbFlux = std::sqrt(8 * Fb / (GroupVelocityAt(k, T, total) * rho * g));
            const double Hm = BattjesJanssenHeightAt(k, total, gamma);
            step.Hrms = std::min(Hm, HbFlux);
            step.Hmax = Hm;
            step.breakingFraction = Qb;
            step.eta = setUp(etaA, Ha, step.Hrms, hm, T, xb, g);
        } else {
            const double k = WaveNumber(T, hb, g);
            step.Hrms = std::sqrt(8 * Fb / (GroupVelocityAt(k, T, hb) * rho * g));
        }
        step.Hs = kHsOverHrms * step.Hrms;
        if (in.localSlope) {
            step.slope = profile.isPlaneSlope()
                             ? profile.slope()
                             : profile.LocalSlope(T13, hb, xb, in.slopeWindow, g);
        }
        if (!std::isfinite(step.Hrms) || !std::isfinite(step.eta))
            throw CalcError(at(xb) + "で波高の計算が発散しました。");
        if (onStep)
            onStep(step);

        if (std::abs(xb - xcal0) < 0.1 * dx) {
            result.points.push_back({ical, step, {}});
            ++ical;
            xcal0 = nextPoint();
            if (in.pointsOnly && (ical >= in.Xcal.size() || profile.xtoh(xcal0) < 0)) {
                result.reachedX = xb;
                return result;
            }
        }
        result.reachedX = xb;
        if (step.Hrms == 0)
            return result;
        dxPrevious = dx;
        ha = hb;
        Ha = step.Hrms;
        F = Fb;
        etaAA = etaA;
        etaA = step.eta;
        xa = xb;
        if (xb <= in.Xon)
            return result;
    }
    throw CalcError("浅水変形の計算の段数が上限を超えました。");
}

}  // namespace nagiro

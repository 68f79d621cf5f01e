#include "spectra/wind_waves.h"

#include <cmath>
#include <numbers>
#include <string>

#include "common/calc_error.h"
#include "common/fp_guard.h"
#include "common/messages.h"
#include "numerics/wave_number.h"

namespace nagiro {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStep = 5.0;  // length of one step of the travel-time loop (m)

// g·h/u², the dimensionless depth of the depth factors.
double dimensionlessDepth(double h, double u, double g) {
    return divide(g * h, u * u);
}

// Every method divides by a depth factor, and all of them are 0 at h = 0.
void refuseZeroDepth(double h) {
    if (h == 0.0)
        throw CalcError(std::string(msg::kFloatDivideByZero));
}

}  // namespace

double WindSpeedAt10m(double U, double zw) {
    return finite(U * std::pow(divide(10.0, zw), 1.0 / 7.0));
}

double StabilityFactor(double dT) {
    if (dT == 0.0)
        return 1.0;
    const double sign = dT / std::fabs(dT);
    return 1.0 + 0.243 * std::tanh(-0.222 * sign * std::pow(std::fabs(dT), 0.628));
}

double WindStressFactor(double U10, double RT) {
    if (U10 == 0.0)
        return 0.0;
    return finite(0.71 * std::pow(RT * U10, 1.23));
}

double GroupVelocity(double T, double h, double g) {
    if (h >= 0.0) {
        const double k = WaveNumber(T, h, g);
        const double kh = k * h;
        // k·h = π exactly still takes the finite-depth form.
        if (kh <= kPi)
            return (2.0 * kPi / (k * T)) * (1.0 + 2.0 * kh / std::sinh(2.0 * kh)) / 2.0;
    }
    return g * T / (4.0 * kPi);
}

double DepthFactorHeight(double h, double u, double g) {
    if (h < 0.0)
        return 1.0;
    return std::tanh(0.578 * std::pow(dimensionlessDepth(h, u, g), 0.75));
}

double DepthFactorPeriod(double h, double u, double g) {
    if (h < 0.0)
        return 1.0;
    return std::tanh(0.52 * std::pow(dimensionlessDepth(h, u, g), 0.375));
}

double DepthFactorHeight84(double h, double u, double g) {
    if (h < 0.0)
        return 1.0;
    return std::tanh(0.53 * std::pow(dimensionlessDepth(h, u, g), 0.75));
}

double DepthFactorPeriod84(double h, double u, double g) {
    if (h < 0.0)
        return 1.0;
    return std::tanh(0.833 * std::pow(dimensionlessDepth(h, u, g), 0.375));
}

double PeriodSMB(double x, double u, double h, double g) {
    const double X = divide(g * x, u * u);
    const double fT = DepthFactorPeriod(h, u, g);
    return (2.0 * kPi * u / g) * 1.2 * fT * std::tanh(divide(0.077 * std::pow(X, 0.25), fT));
}

double PeriodWilson(double x, double u, double g) {
    const double X = divide(g * x, u * u);
    return 8.6 * (u / g) * (1.0 - std::pow(1.0 + 0.008 * std::cbrt(X), -5.0));
}

double PeriodSPM(double x, double UA, double h, double g) {
    const double X = divide(g * x, UA * UA);
    if (h < 0.0)
        return 0.2857 * (UA / g) * std::cbrt(X);
    const double fT84 = DepthFactorPeriod84(h, UA, g);
    return 7.54 * (UA / g) * fT84 * std::tanh(divide(0.0379 * std::cbrt(X), fT84));
}

void CheckTravelLimits(double F, double t) {
    if (!(F > 0.0) && !(t > 0.0))
        throw CalcError(std::string(kFetchNotPositiveMessage));
    if (F > kMaxFetch)
        throw CalcError(std::string(kFetchTooLongMessage));
}

void CheckWindSpeed(double U) {
    if (U < 0.0)
        throw CalcError(std::string(kWindSpeedNegativeMessage));
}

TravelTime TravelTimeAlongFetch(WindWaveMethod method, double u, double F, double t, double h,
                                double g) {
    CheckTravelLimits(F, t);
    // With a fetch of at most kMaxFetch the fetch ends the loop within this many steps; only
    // a loop stopped by the duration alone can get past it.
    const long maxSteps = static_cast<long>(kMaxFetch / kStep) + 1;
    TravelTime travel;
    bool durationReached = false;
    double x = 0.0;
    double s = 0.0;
    for (long step = 0;; ++step) {
        if (step >= maxSteps)
            throw CalcError(std::string(kDurationTooLongMessage));
        const double xm = x + kStep / 2.0;
        double Tm = 0.0;
        switch (method) {
            case WindWaveMethod::SMB:
                Tm = PeriodSMB(xm, u, h, g);
                break;
            case WindWaveMethod::WilsonIV:
                Tm = PeriodWilson(xm, u, g);
                break;
            case WindWaveMethod::SPM1984:
                Tm = PeriodSPM(xm, u, h, g);
                break;
        }
        const double sBefore = s;
        x += kStep;
        s += divide(kStep, GroupVelocity(finite(Tm), h, g));
        if (s < 0.0)
            break;
        if (t > 0.0 && !durationReached && s >= t) {
            // The group has travelled for the whole duration inside this step: the distance
            // it reached, between the step's ends, is the fetch the waves grow over when it
            // falls short of the fetch's end.
            durationReached = true;
            const double reached = x - kStep + kStep * (t - sBefore) / (s - sBefore);
            if (!(F > 0.0) || reached < F) {
                travel.durationLimited = true;
                travel.fetchAtDuration = reached;
            }
            // Without a fetch there is nothing more to walk; with one the walk goes on to
            // the fetch's end for the minimum duration.
            if (!(F > 0.0))
                break;
        }
        if (F > 0.0 && x >= F)
            break;
    }
    travel.tmin = s;
    travel.fetchReached = x;
    return travel;
}

namespace {

// The fetch the heights and periods grow over: the whole fetch, or the distance the group
// travels in the duration when that is shorter.
double effectiveFetch(const TravelTime& travel, double F) {
    return travel.durationLimited ? travel.fetchAtDuration : F;
}

WindWaveEstimate estimateOf(const TravelTime& travel, double F) {
    WindWaveEstimate e;
    e.tmin = travel.tmin;
    e.fetchReached = effectiveFetch(travel, F);
    e.durationLimited = travel.durationLimited;
    return e;
}

}  // namespace

WindWaveEstimate WindWaves_SMB(double U10, double F, double t, double h, double g) {
    CheckWindSpeed(U10);
    CheckTravelLimits(F, t);
    refuseZeroDepth(h);
    const double u = U10;
    const TravelTime travel = TravelTimeAlongFetch(WindWaveMethod::SMB, u, F, t, h, g);
    WindWaveEstimate e = estimateOf(travel, F);
    const double Fe = e.fetchReached;
    const double XF = divide(g * Fe, u * u);
    const double fH = DepthFactorHeight(h, u, g);
    e.Hs = finite((u * u / g) * 0.283 * fH * std::tanh(divide(0.0125 * std::pow(XF, 0.42), fH)));
    e.T = finite(PeriodSMB(Fe, u, h, g));
    return e;
}

WindWaveEstimate WindWaves_Wilson(double U10, double F, double t, double h, double g) {
    CheckWindSpeed(U10);
    CheckTravelLimits(F, t);
    refuseZeroDepth(h);
    const double u = U10;
    const TravelTime travel = TravelTimeAlongFetch(WindWaveMethod::WilsonIV, u, F, t, h, g);
    WindWaveEstimate e = estimateOf(travel, F);
    const double Fe = e.fetchReached;
    const double XF = divide(g * Fe, u * u);
    const double fH = DepthFactorHeight(h, u, g);
    e.Hs = finite((u * u / g) * 0.3 * fH *
                  (1.0 - std::pow(1.0 + divide(0.004 * std::sqrt(XF), fH), -2.0)));
    e.T = finite(PeriodWilson(Fe, u, g));
    return e;
}

WindWaveEstimate WindWaves_SPM1984(double UA, double F, double t, double h, double g) {
    CheckWindSpeed(UA);
    CheckTravelLimits(F, t);
    refuseZeroDepth(h);
    const double u = UA;
    const TravelTime travel = TravelTimeAlongFetch(WindWaveMethod::SPM1984, u, F, t, h, g);
    WindWaveEstimate e = estimateOf(travel, F);
    const double Fe = e.fetchReached;
    const double XF = divide(g * Fe, u * u);
    if (h < 0.0) {
        e.Hs = 0.0016 * (u * u / g) * std::sqrt(XF);
    } else {
        const double fH84 = DepthFactorHeight84(h, u, g);
        e.Hs = (u * u / g) * 0.283 * fH84 * std::tanh(divide(0.00565 * std::sqrt(XF), fH84));
    }
    e.Hs = finite(e.Hs);
    e.T = finite(PeriodSPM(Fe, u, h, g));
    return e;
}

}  // namespace nagiro

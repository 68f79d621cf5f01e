#include "numerics/stream_function_continuation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "numerics/breaking_limit.h"
#include "numerics/stream_function_checks.h"
#include "numerics/stream_function_scaled_system.h"
#include "numerics/stream_function_surface.h"
#include "numerics/wave_number.h"

namespace nagiro {

namespace {

constexpr double kPi = std::numbers::pi;

// The start: low enough that linear theory is close (Ursell number H·L² at most 1/2, at most
// 5 % of the limiting height).
constexpr double kStartUrsell = 0.5;
constexpr double kStartFraction = 0.05;
// The continuation works at this order at most and raises it only where the series asks for
// more; a larger order asked for is applied to the last height alone.
constexpr int kWorkingOrder = 32;
// Newton's method per height: a step cap and the largest residual (units of d, √(gd) and gd)
// below which it has converged. At high orders the system is ill-conditioned (the i-th
// harmonic decays like e^(−i·k·(ηcrest − η)) away from the crest), and near breaking the
// residual can stop shrinking at a rounding floor of 1e-8 to 1e-5 (N = 50, kd = 5.5, 75 % of
// the limit); a residual below kResidualFloor that no longer falls by a factor of four counts
// as converged there (elevations in error by at most a hundred-thousandth of the depth).
constexpr int kMaxNewtonSteps = 16;
constexpr double kResidualTolerance = 1e-11;
constexpr double kResidualFloor = 1e-5;
// Caps over the whole continuation.
constexpr int kMaxStages = 400;
constexpr int kMaxIterations = 3000;
// The smallest height step, relative to the height reached, before the continuation gives up.
constexpr double kSmallestStep = 1e-4;
// Near the limit the wavelength hardly changes any more (the celerity has its maximum just
// below the highest wave), so the limit at the wavelength reached is the limit of the wave.
// A height this far above it is refused as soon as the continuation has come this close to it,
// without climbing through the last, hardest per cent.
constexpr double kClearlyAboveLimit = 1.01;
constexpr double kCloseToLimit = 0.97;
constexpr double kClimbGoal = 0.975;  // the height climbed to, just past kCloseToLimit
// Near the limit the solution changes ever faster with the height and other solutions of the
// equations come close (a start extrapolated too far converges to one of them): each step
// covers at most this part of the distance to the limit.
constexpr double kApproach = 0.5;

struct NewtonResult {
    bool converged = false;
    int steps = 0;
};

// Newton's method on the scaled system at height H from x (updated in place). Fails on a
// singular system, a non-finite value, a residual that grows, a correction of an elevation by
// half the depth or of the wave number by half itself, the step cap or the exhausted budget.
NewtonResult newton(ScaledStreamFunctionSystem& system, std::vector<double>& x, double H,
                    int& budget) {
    const ScaledLayout col = system.layout();
    const int n = col.size();
    TMatrix J(n, n + 1);
    std::vector<double> r(n);
    NewtonResult result;
    double previous = 0;  // residual of the step before
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        if (budget <= 0)
            return result;
        --budget;
        ++result.steps;
        system.assemble(x, H, r, &J);
        double residual = 0;
        for (int m = 0; m < n; ++m)
            residual = std::max(residual, std::fabs(r[m]));
        if (!std::isfinite(residual))
            return result;
        if (step >= 1) {
            const bool floor = residual < kResidualFloor && residual > 0.25 * previous;
            if (residual < kResidualTolerance || floor) {
                result.converged = true;
                return result;
            }
            if (residual > previous)
                return result;  // from a close start, a residual that grows does not converge
        }
        previous = residual;
        if (!solveScaledNewtonSystem(col, J))
            return result;
        double etaStep = 0;
        for (int m = 0; m <= col.N; ++m)
            etaStep = std::max(etaStep, std::fabs(J[m][n]));
        const double k = x[col.k()];
        const double dk = J[col.k()][n];
        if (!(etaStep < 0.5) || !(std::fabs(dk) < 0.5 * k))
            return result;  // diverging (or not finite): the next linearisation is meaningless
        for (int m = 0; m < n; ++m)
            x[m] += J[m][n];
    }
    return result;
}

double wavelength(const std::vector<double>& x, int N) {
    return 2.0 * kPi / x[ScaledLayout{N}.k()];
}

std::vector<double> surfaceOf(const std::vector<double>& x, int N) {
    return std::vector<double>(x.begin(), x.begin() + N + 1);
}

// Height minus its limit at the own wavelength: negative below breaking.
double overLimit(const std::vector<double>& x, int N, double H) {
    return H - WaveBreakingLimit(wavelength(x, N));
}

int nextOrder(int N, int maxOrder) {
    return std::min(maxOrder, N + std::max(4, N / 2));
}

struct Stage {
    double height = 0;
    std::vector<double> x;
};

class Continuation {
  public:
    Continuation(double T, double H, int N, int maxOrder)
        : T_(T), H_(H), requested_(N), maxOrder_(maxOrder), kLinear_(WaveNumber(T, 1.0, 1.0)) {
        N_ = std::min(N, kWorkingOrder);
        system_ = std::make_unique<ScaledStreamFunctionSystem>(N_, T_);
    }

    ContinuationResult run() {
        const double Llinear = 2.0 * kPi / kLinear_;
        const double h0 = std::min(
            {H_, kStartFraction * WaveBreakingLimit(Llinear), kStartUrsell / (Llinear * Llinear)});
        Stage start{h0, scaledLinearWave(N_, T_, h0)};
        if (!solveAt(start, nullptr))
            return finish(ContinuationOutcome::Stalled);
        accept(std::move(start));
        double step = h0;
        while (current_.height < H_) {
            if (result_.stages >= kMaxStages || budget_ <= 0)
                return finish(ContinuationOutcome::Stalled);
            const double limit = WaveBreakingLimit(wavelength(current_.x, N_));
            const bool clearlyAbove = H_ > kClearlyAboveLimit * limit;
            if (clearlyAbove && current_.height >= kCloseToLimit * limit)
                return finish(ContinuationOutcome::AboveLimit);
            // Heights clearly above the limit are climbed only to close to it.
            const double goal = clearlyAbove ? kClimbGoal * limit : H_;
            step = std::min(step, kApproach * (limit - current_.height));
            double next = std::min(goal, current_.height + step);
            if (goal - next < 0.25 * step)
                next = goal;  // no sliver of a last step
            if (!(next > current_.height))
                return finish(ContinuationOutcome::Stalled);
            Stage trial{next, predict(next)};
            const Snapshot before = snapshot();
            if (!solveAt(trial, &current_)) {
                restore(before);  // an order raised for a failed height is not needed below it
                step *= 0.5;
                if (step < kSmallestStep * current_.height)
                    return finish(ContinuationOutcome::Stalled);
                continue;
            }
            const int steps = lastSteps_;
            accept(std::move(trial));
            if (overLimit(current_.x, N_, current_.height) > 0)
                return finish(ContinuationOutcome::AboveLimit);
            step = (next - previous_.height) * (steps <= 4 ? 2.0 : steps <= 6 ? 1.2 : 0.7);
            if (current_.height >= H_)
                break;
        }
        if (N_ < requested_) {
            // In steps, as where the series asks for more: a jump to a much higher order
            // starts Newton's method too far from the solution for its ill-conditioned
            // highest harmonics.
            while (N_ < requested_) {
                const Snapshot reached = snapshot();
                Stage raised = current_;
                raiseOrder(raised, std::min(requested_, nextOrder(N_, maxOrder_)), nullptr);
                if (!solveAt(raised, nullptr)) {
                    restore(reached);  // the wave at the largest order that converged
                    result_.largestOrder = N_;
                    return finish(ContinuationOutcome::OrderTooHigh);
                }
                current_ = std::move(raised);
            }
        }
        return finish(ContinuationOutcome::Reached);
    }

  private:
    double T_, H_;
    int requested_, maxOrder_;
    double kLinear_;
    int N_;
    std::unique_ptr<ScaledStreamFunctionSystem> system_;
    int budget_ = kMaxIterations;
    Stage previous_, current_;
    bool havePrevious_ = false;
    int lastSteps_ = 0;  // Newton steps of the last solution
    ContinuationResult result_;

    // Newton's method at the stage's height; where the surface series has not converged, the
    // order is raised (the stages kept for the extrapolation follow) and the stage solved
    // again. Then the checks of a steady wave, on the converged series. False when Newton's
    // method fails, the largest order does not suffice, or the solution is no wave.
    bool solveAt(Stage& stage, Stage* kept) {
        if (!converge(stage))
            return false;
        while (surfaceTail(SurfaceSeries(surfaceOf(stage.x, N_)), stage.height) > kTailTolerance) {
            if (N_ >= maxOrder_)
                return false;
            raiseOrder(stage, nextOrder(N_, maxOrder_), kept);
            if (!converge(stage))
                return false;
        }
        const ScaledLayout col{N_};
        return steadyWaveDefect(surfaceOf(stage.x, N_), stage.height, stage.x[col.k()], kLinear_) ==
               WaveDefect::None;
    }

    bool converge(Stage& stage) {
        const int before = budget_;
        const NewtonResult newtonResult = newton(*system_, stage.x, stage.height, budget_);
        result_.iterations += before - budget_;
        lastSteps_ = newtonResult.steps;
        return newtonResult.converged;
    }

    void raiseOrder(Stage& stage, int newN, Stage* kept) {
        stage.x = resampleScaledState(stage.x, N_, newN);
        if (kept) {
            kept->x = resampleScaledState(kept->x, N_, newN);
            if (havePrevious_)
                previous_.x = resampleScaledState(previous_.x, N_, newN);
        }
        N_ = newN;
        system_ = std::make_unique<ScaledStreamFunctionSystem>(N_, T_);
    }

    struct Snapshot {
        int N;
        Stage previous, current;
    };
    Snapshot snapshot() const { return Snapshot{N_, previous_, current_}; }
    void restore(const Snapshot& s) {
        if (s.N != N_) {
            N_ = s.N;
            previous_ = s.previous;
            current_ = s.current;
            system_ = std::make_unique<ScaledStreamFunctionSystem>(N_, T_);
        }
    }

    // The straight line through the last two solutions, or the last one alone.
    std::vector<double> predict(double height) const {
        if (!havePrevious_)
            return current_.x;
        const double t = (height - current_.height) / (current_.height - previous_.height);
        std::vector<double> x(current_.x.size());
        for (std::size_t m = 0; m < x.size(); ++m)
            x[m] = current_.x[m] + t * (current_.x[m] - previous_.x[m]);
        return x;
    }

    void accept(Stage&& stage) {
        if (result_.stages > 0) {
            previous_ = std::move(current_);
            havePrevious_ = true;
        }
        current_ = std::move(stage);
        ++result_.stages;
    }

    ContinuationResult finish(ContinuationOutcome outcome) {
        result_.outcome = outcome;
        result_.N = N_;
        result_.x = current_.x;
        result_.height = current_.height;
        if (result_.stages == 0)
            return result_;
        const double Lc = wavelength(current_.x, N_);
        result_.limitingWavelength = Lc;
        result_.limitingHeight = WaveBreakingLimit(Lc);
        const double above = overLimit(current_.x, N_, current_.height);
        if (outcome == ContinuationOutcome::AboveLimit && havePrevious_ && above > 0) {
            // Where the height meets the limit at the own wavelength, by linear interpolation.
            const double below = overLimit(previous_.x, N_, previous_.height);
            const double f = below < 0 ? -below / (above - below) : 0.0;
            const double Lp = wavelength(previous_.x, N_);
            result_.limitingWavelength = Lp + f * (Lc - Lp);
            result_.limitingHeight = WaveBreakingLimit(result_.limitingWavelength);
        }
        return result_;
    }
};

}  // namespace

ContinuationResult continueToHeight(double T, double H, int N, int maxOrder) {
    return Continuation(T, H, N, maxOrder).run();
}

}  // namespace nagiro

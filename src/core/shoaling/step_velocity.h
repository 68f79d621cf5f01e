#pragma once
// The near-bed velocity of one step of a transformation march. The march itself knows no
// velocity model: a caller above this library (the velocity library) evaluates one per step
// from the step's depth, set-up and heights, and the shoaling model keeps it with the step and
// its estimation point. The same record serves every transformation model.
//   velocities in m/s, positive onshore; times in s

#include <functional>

#include "shoaling/march_step.h"

namespace nagiro {

// Which rule gave the crest velocity; the window colours the velocity chart by it.
enum class VelocitySource {
    model = 0,         // the chosen single-wave model (series colour)
    breakingRule = 1,  // the breaking-point velocity, the wave being beyond its limit (red)
    theory = 2,        // the wave theory of the chosen method (blue)
    fallback = 3,      // the breaking-point velocity or the other theory in its place (green)
};

struct StepVelocity {
    double Uc = 0;  // crest velocity
    double Ut = 0;  // trough velocity, negative offshore
    double tc = 0;  // time of the crest velocity (Elfrink et al.), else 0
    VelocitySource source = VelocitySource::model;
    bool breakingPointVelocity = false;  // Uc is the breaking-point velocity
    bool waveform = false;               // the highest wave's waveform below instead of Uc/Ut
    double UAiry = 0, Ua = 0, Tpp = 0, Tzp = 0;
    // The velocity shown for the step: Uc, or Ua* for the waveform.
    double shown() const { return waveform ? Ua : Uc; }
};

using StepVelocityFunction = std::function<StepVelocity(const MarchStep&)>;

}  // namespace nagiro

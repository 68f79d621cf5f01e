#pragma once
// Velocity waveform of the highest wave of an irregular sea (Rovoda & Kobayashi 2023).
//   h   depth (m), > 0;  T  significant period (s), > 0;  Hs  significant height (m)
//   Hmax  height of the highest wave (m);  z  elevation above the bed (m), 0 <= z <= h
//   k = WaveNumber(T, h), L = 2π/k;  Ur = Hmax·L²/h³ (Ursell number)

#include "settings/coefficient_set.h"

namespace nagiro {

struct MaxVelocityWaveformInputs {
    double h = 10;
    double T = 14;
    double Hs = 9;
    double Hmax = 9;
    double z = 0;
};

struct MaxVelocityWaveform {
    double UAiry = 0;  // (2π/T)·(Hmax/2)·cosh(kz)/sinh(kh) (m/s)
    double Ua = 0;     // nonlinear velocity amplitude Ua* (m/s)
    double Tpp = 0;    // trough-to-crest time Tpp* (s), at most T/2
    double Tzp = 0;    // zero up-crossing to crest Tzp* (s), at most T/4
    double Ur = 0;     // Ursell number (–)
};

MaxVelocityWaveform MaxVelocityWaveformParameters(const MaxVelocityWaveformInputs& in,
                                                  const CoefficientSet& coefficients);

}  // namespace nagiro

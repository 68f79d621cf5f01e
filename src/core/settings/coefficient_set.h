#pragma once
// The one record of physical constants and model coefficients that every calculation reads.
// Values are SI unless the name says otherwise. Only the coefficient editor writes it, except
// PeakPeriod, which each spectrum user sets just before it evaluates the spectrum.

#include <cstdint>

namespace nagiro {

struct CoefficientSet {
    double Gravity = 9.80665;  // g (m/s²)
    double SGfluid = 1.025;    // specific density of sea water (g/cm³)
    double Rho = 1025.0;       // sea-water density SGfluid·1000 (kg/m³)
    // 0 Bretschneider-Mitsuyasu, 1 modified B-M, 2 JONSWAP, 3 Wallops
    uint8_t SpectrumForm = 2;
    double RTp = 1.05;  // Tp / T1/3
    bool TpAutoSet = false;
    double GammaJONSWAP = 3.3;   // peak enhancement γ
    double BetaJONSWAP = 0.0;    // normalising constant βJ (from γ)
    double mWallops = 5.0;       // Wallops exponent m (> 1.5)
    double BetaWallops = 0.0;    // normalising constant βW (from m)
    double PeakPeriod = 0.0;     // Tp (s) at which the spectrum is evaluated
    double gamma_TG = 0.42;      // Thornton-Guza γ
    double B_TG = 1.54;          // Thornton-Guza B
    double GodaBreakerA = 0.17;  // coefficient A of Goda's breaker formula (0.12 to 0.18)
    // 0 Goda (1970; 1975), 1 Rattanapitikon & Shibayama (2000), 2 Goda (2010)
    uint8_t GodaBreakerFormula = 0;
    double UrsellLimitCnoidal = 40.0;  // Ursell number above which cnoidal theory applies
    uint16_t GodaPdfDivisions = 50;    // intervals of the wave-height density in Goda's model
    double roughness_cm = 2.0;         // Nikuradse roughness ks (cm)
    double RoughnessKs = 0.02;         // ks (m)
    double FwMax = 0.3;                // upper limit of the wave friction factor fw
    double K_gHw = 0.4;                // Um = K·√(gH) (Hedges and Kirkgöz, 1981)
    double K_gHw_d = 0.3;              // Um = K·√(g(H+h)) (Denny, 1995)
    double K_gd = 0.4;                 // Um = K·√(gh)
};

// βJ of the JONSWAP spectrum for peak enhancement γ.
double jonswapBeta(double gamma);
// βW of the Wallops spectrum for exponent m (m > 1.5).
double wallopsBeta(double m);
// Tp/T1/3 derived from the spectrum shape.
double jonswapPeakRatio(double gamma);
double wallopsPeakRatio(double m);

}  // namespace nagiro

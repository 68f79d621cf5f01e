/*
 * Turns a theory's numbers into table rows. Each row carries a key, a label, the value, a unit and
 * the text shown in the grid. Numbers are shown with three decimals in a 15-character field, or a
 * 10-character field for the linear amplitudes and the pressure response. The L/h row is written
 * separately so that the grid text can carry a depth class while the stored value stays the plain
 * number.
 */
#include "controllers/steady_wave_rows.h"

#include <string>

#include "format/number_format.h"

namespace nagiro {

// Both boundaries fall in the middle class: h/L = 0.04 or 0.5 gives " (intermediate depth)". For h
// = 10 and L = 100, h/L = 0.1 is also intermediate.
const char* depthClass(double hOverL) {
    if (hOverL < 0.04)
        return " (shallow water)";
    if (hOverL > 0.5)
        return " (deepwater)";
    return " (intermediate depth)";
}

namespace {

ResultValue row(const char* key, const char* label, double value, const char* unit,
                int width = 15) {
    return {key, label, value, unit, formatFixed(value, width, 3)};
}

// L/h: the grid row carries the depth class after the number; the typed text is the number.
void addRelativeWavelength(CalculationResult& r, double LOverH, const std::string& depthText) {
    ResultValue v = row("relative_wavelength", "L/h", LOverH, "");
    finite(v.value);
    // The depth class is appended only to the grid text, for example "   10.000 (intermediate
    // depth)"; values keeps the number alone.
    r.grid.addRow({v.label, v.text + depthText});
    r.values.push_back(std::move(v));
}

}  // namespace

void addLinearWaveRows(const LinearWaveValues& v, double h, CalculationResult& r) {
    r.addGridValue(row("wavelength", "波長 L (m)", v.L, "m"));
    // The row takes L/h, but the class is chosen from the inverse ratio h/L.
    addRelativeWavelength(r, v.L / h, depthClass(h / v.L));
    r.addGridValue(row("celerity", "波速 C (m/s)", v.C, "m/s"));
    r.addGridValue(row("group_velocity", "群速度 Cg (m/s)", v.Cg, "m/s"));
    r.addGridValue(row("shoaling_coefficient", "浅水係数 Ks", v.Ks, ""));
    r.addGridValue(row("energy_flux", "エネルギーフラックス E (Jm/s/m^2)", v.E, "W/m"));
    r.addGridValue(row("horizontal_velocity_amplitude", "水平軌道流速 Um (m/s)", v.Um, "m/s", 10));
    r.addGridValue(row("vertical_velocity_amplitude", "鉛直軌道流速 Vm (m/s)", v.Vm, "m/s", 10));
    r.addGridValue(row("pressure_response", "圧力応答関数", v.Kp, "", 10));
}

void addSteadyWaveRows(WaveTheory theory, const SteadyWaveOutputs& out, double d,
                       CalculationResult& r) {
    // The Stokes table has always written its symbols without a space before them, and only
    // the Fourier table classes the depth.
    const bool stokes = theory == WaveTheory::Stokes;
    // For the Stokes and cnoidal theories this text is empty, so their L/h row shows the number
    // only.
    const std::string depthText = theory == WaveTheory::Fourier ? depthClass(d / out.L) : "";
    r.addGridValue(row("wavelength", stokes ? "波長L (m)" : "波長 L (m)", out.L, "m"));
    addRelativeWavelength(r, out.L / d, depthText);
    r.addGridValue(row("celerity", stokes ? "波速C (m/s)" : "波速 C (m/s)", out.C, "m/s"));
    r.addGridValue(row("crest_elevation", "最高水面変位ηmax (m)", out.eta_max, "m"));
    r.addGridValue(row("trough_elevation", "最低水面変位ηmin (m)", out.eta_min, "m"));
    r.addGridValue(row("max_horizontal_velocity",
                       stokes ? "最大水平軌道流速Umax (m/s)" : "最大水平軌道流速 Umax (m/s)",
                       out.Umax, "m/s"));
    r.addGridValue(row("min_horizontal_velocity",
                       stokes ? "最小水平軌道流速Umin (m/s)" : "最小水平軌道流速 Umin (m/s)",
                       out.Umin, "m/s"));
}

}  // namespace nagiro

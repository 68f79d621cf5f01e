/*
 * Runs the maximum-velocity waveform calculation from the tool's five text fields and keeps its
 * settings section. The texts are read through the shared descriptor table. The parameters are
 * computed under a floating-point guard. The four displayed rows and the Ursell number are then
 * added to the result. Loading and saving settings go through the same table.
 */
#include "controllers/max_velocity_waveform_controller.h"

#include "common/field_parse.h"
#include "format/number_format.h"

namespace nagiro {

MaxVelocityWaveformResult runMaxVelocityWaveform(const MaxVelocityWaveformFields& f,
                                                 const CoefficientSet& coefficients, Prompts&) {
    MaxVelocityWaveformResult r;
    // All five texts are read before the guard is set up, so the guard covers only the
    // calculation, and no row is added until every input has been read.
    recordFailure(r, [&] {
        const auto number = [&](std::string MaxVelocityWaveformFields::*member) {
            return readFloatInput<MaxVelocityWaveformFields>(f, member, kMaxVelocityWaveformInputs);
        };
        MaxVelocityWaveformInputs in;
        in.Hs = number(&MaxVelocityWaveformFields::hs);
        in.T = number(&MaxVelocityWaveformFields::ts);
        in.Hmax = number(&MaxVelocityWaveformFields::hmax);
        in.h = number(&MaxVelocityWaveformFields::depth);
        in.z = number(&MaxVelocityWaveformFields::z);
        FpGuard guard;
        r.waveform = MaxVelocityWaveformParameters(in, coefficients);
        guard.check();
        const MaxVelocityWaveform& w = r.waveform;
        r.addGridValue(
            {"u_airy", "UAiry (m/s) = ", w.UAiry, "m/s", formatPattern(w.UAiry, "0.000")});
        r.addGridValue({"ua", "Ua (m/s) = ", w.Ua, "m/s", formatPattern(w.Ua, "0.000")});
        r.addGridValue({"tpp", "Tpp (s) = ", w.Tpp, "s", formatPattern(w.Tpp, "0.00")});
        r.addGridValue({"tzp", "Tzp (s) = ", w.Tzp, "s", formatPattern(w.Tzp, "0.00")});
        // Ur is pushed straight into values rather than through addGridValue like the four rows
        // above.
        r.values.push_back({"ursell_number", "Ur", w.Ur, "", formatPattern(w.Ur, "0.00")});
    });
    return r;
}

void readMaxVelocityWaveformSettings(const IniFile& ini, MaxVelocityWaveformFields& fields) {
    readTextInputs<MaxVelocityWaveformFields>(ini, kMaxVelocityWaveformSection, fields,
                                              kMaxVelocityWaveformInputs);
}

void writeMaxVelocityWaveformSettings(IniFile& ini, const MaxVelocityWaveformFields& fields) {
    writeTextInputs<MaxVelocityWaveformFields>(ini, kMaxVelocityWaveformSection, fields,
                                               kMaxVelocityWaveformInputs);
}

}  // namespace nagiro

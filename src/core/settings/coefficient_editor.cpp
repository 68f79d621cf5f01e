#include "settings/coefficient_editor.h"

#include <cmath>
#include <string>

#include "common/calc_error.h"
#include "common/field_parse.h"
#include "common/messages.h"
#include "format/number_format.h"
#include "settings/ini_file.h"

namespace nagiro {

CoefficientEditor::CoefficientEditor() {
    pressStandardValues(0);
    pressStandardValues(1);
    applyCoefficients();
}

namespace {

// A coefficient every calculation divides by or takes the logarithm of: a value that is not
// above zero is refused with the field's name before it reaches any calculation.
double readPositive(const std::string& text, const char* field) {
    const double value = readFloat(text);
    if (!(value > 0.0) || !std::isfinite(value))
        throw CalcError(std::string(field) + "には正の値を入力して下さい。");
    return value;
}

// The same for a count, with its upper bound.
int readPositiveInt(const std::string& text, const char* field, int largest) {
    const int value = readInt(text);
    if (value < 1 || value > largest)
        throw CalcError(std::string(field) + "は1～" + std::to_string(largest) +
                        "で指定して下さい。");
    return value;
}

}  // namespace

void CoefficientEditor::applyCoefficients() {
    set_.Gravity = readPositive(fields_.gravity, "重力加速度(m/s^2)");
    set_.SGfluid = readPositive(fields_.sgFluid, "海水の密度(g/cm^3)");
    set_.Rho = set_.SGfluid * 1000.0;
    set_.SpectrumForm = static_cast<uint8_t>(fields_.spectrumForm);
    set_.RTp = tryReadFloat(fields_.rtp).value_or(1.05);
    set_.TpAutoSet = fields_.tpAutoSet;
    gammaUpdate();
    mUpdate();
    set_.gamma_TG = readFloat(fields_.gammaTG);
    set_.B_TG = readFloat(fields_.bTG);
    set_.GodaBreakerA = readFloat(fields_.godaBreakerA);
    set_.GodaPdfDivisions = static_cast<uint16_t>(readPositiveInt(
        fields_.godaPdfDivisions, "波高の確率密度を計算するための区間数", kMaxGodaPdfDivisions));
    set_.GodaBreakerFormula = static_cast<uint8_t>(fields_.godaBreakerFormula);
    set_.UrsellLimitCnoidal =
        readPositive(fields_.ursellCnoidal, "クノイド波とストークス波の適用限界アーセル数");
    set_.roughness_cm = readPositive(fields_.roughness, "Nikuradse の粗度高さ ks(cm)");
    set_.RoughnessKs = set_.roughness_cm / 100.0;
    set_.FwMax = readFloat(fields_.fwMax);
    set_.K_gHw = readFloat(fields_.kgHw);
    set_.K_gHw_d = readFloat(fields_.kgHwD);
    set_.K_gd = readFloat(fields_.kgd);
}

void CoefficientEditor::setGammaText(const std::string& text) {
    fields_.gammaJonswap = text;
    gammaUpdate();
}

void CoefficientEditor::setMText(const std::string& text) {
    fields_.mWallops = text;
    mUpdate();
}

void CoefficientEditor::gammaUpdate() {
    double gamma = tryReadFloat(fields_.gammaJonswap).value_or(3.3);
    // ln γ and (γ + 0.2)^−0.559 have no value for γ <= 0: such a γ (also met on the way while
    // typing "0.5") is ignored like m <= 1.5, so no NaN reaches βJ or the ratio field.
    if (!(gamma > 0.0))
        return;
    set_.GammaJONSWAP = gamma;
    set_.BetaJONSWAP = jonswapBeta(gamma);
    refreshRTp();
}

namespace {
// Above m ≈ 450 the Wallops constant overflows; the bound keeps the gamma recursion short
// (a huge m would count down for ever once m − 1 == m).
constexpr double kLargestWallopsM = 1.0e4;
}  // namespace

void CoefficientEditor::mUpdate() {
    double m = tryReadFloat(fields_.mWallops).value_or(5.0);
    if (m <= 1.5)
        return;  // ignored: m, βW and RTp keep their previous values
    // An m whose βW is not a finite number is ignored in the same way.
    if (!(m <= kLargestWallopsM))
        return;
    const double beta = wallopsBeta(m);
    if (!std::isfinite(beta))
        return;
    set_.mWallops = m;
    set_.BetaWallops = beta;
    refreshRTp();
}

void CoefficientEditor::selectSpectrum(int entry) {
    fields_.spectrumForm = entry;
    switch (entry) {
        case 0:
        case 1:
            spectrumState_ = {false, false, false, true};
            fields_.rtp = entry == 0 ? "1.05" : "1.1365";
            break;
        case 2:
            spectrumState_ = {true, false, true, false};
            break;
        default:
            spectrumState_ = {false, true, true, false};
            break;
    }
    refreshRTp();
}

void CoefficientEditor::setTpAutoSet(bool checked) {
    fields_.tpAutoSet = checked;
    refreshRTp();
}

void CoefficientEditor::refreshRTp() {
    if (!spectrumState_.autoSetVisible)
        return;
    spectrumState_.rtpReadOnly = fields_.tpAutoSet;
    if (!fields_.tpAutoSet)
        return;
    double ratio = fields_.spectrumForm == 2 ? jonswapPeakRatio(set_.GammaJONSWAP)
                                             : wallopsPeakRatio(set_.mWallops);
    fields_.rtp = formatPattern(ratio, "0.000");
}

void CoefficientEditor::pressStandardValues(int page) {
    switch (page) {
        case 0:
            fields_.gravity = "9.80665";
            fields_.sgFluid = "1.025";
            setGammaText("3.3");
            setMText("5");
            selectSpectrum(2);
            break;
        case 1:
            fields_.gammaTG = "0.42";
            fields_.bTG = "1.54";
            fields_.godaBreakerA = "0.17";
            fields_.ursellCnoidal = "40";
            fields_.surfBeatSections = "8";
            fields_.godaPdfDivisions = "50";
            fields_.godaBreakerFormula = 0;
            break;
        case 3:
            fields_.kgHw = "0.36";
            fields_.kgHwD = "0.3";
            fields_.kgd = "0.4";
            break;
        default:
            break;
    }
}

void CoefficientEditor::onShow() {
    fields_.gravity = formatShortest(set_.Gravity);
    fields_.sgFluid = formatShortest(set_.SGfluid);
    fields_.rtp = formatShortest(set_.RTp);
    fields_.gammaTG = formatShortest(set_.gamma_TG);
    fields_.bTG = formatShortest(set_.B_TG);
    fields_.fwMax = formatShortest(set_.FwMax);
    fields_.roughness = formatShortest(set_.roughness_cm);
}

int CoefficientEditor::surfBeatSections() const {
    return readInt(fields_.surfBeatSections);
}

void CoefficientEditor::attachSection(CarriedSection which, ParameterSection* owner) {
    carried_[static_cast<size_t>(which)] = owner;
}

namespace {
void readCarried(ParameterSection* owner, const IniFile& ini) {
    if (owner != nullptr)
        owner->readSettings(ini);
}
void writeCarried(const ParameterSection* owner, IniFile& ini) {
    if (owner != nullptr)
        owner->writeSettings(ini);
}
}  // namespace

void CoefficientEditor::readParameters(const std::string& path) {
    readParameters(IniFile::load(path));
}

void CoefficientEditor::readParameters(const IniFile& ini) {
    using enum CarriedSection;
    readCarried(carried_[static_cast<size_t>(WaveHeightEstimation)], ini);
    readCarried(carried_[static_cast<size_t>(WaveVelocitySeries)], ini);
    readCarried(carried_[static_cast<size_t>(SandDrift)], ini);
    readParametersSection(ini);
    readCarried(carried_[static_cast<size_t>(BottomVelocityFromElevation)], ini);
    applyCoefficients();
}

void CoefficientEditor::saveParameters(const std::string& path) const {
    updateIniFile(path, [this](IniFile& ini) { saveParameters(ini); });
}

void CoefficientEditor::saveParameters(IniFile& ini) const {
    using enum CarriedSection;
    writeCarried(carried_[static_cast<size_t>(WaveHeightEstimation)], ini);
    writeCarried(carried_[static_cast<size_t>(WaveVelocitySeries)], ini);
    writeCarried(carried_[static_cast<size_t>(SandDrift)], ini);
    writeParametersSection(ini);
    writeCarried(carried_[static_cast<size_t>(BottomVelocityFromElevation)], ini);
}

// Reading a key sets the field as typing would, so the dialog's reactions run in key order:
// the spectrum entry first (it may set EditRTp), then the stored ratio, then γ, m and the
// auto-set box (each may recompute EditRTp).
void CoefficientEditor::readParametersSection(const IniFile& ini) {
    const char* s = kParametersSection;
    CoefficientFields& f = fields_;
    geometry_.left = ini.readInteger(s, "Left", geometry_.left);
    geometry_.top = ini.readInteger(s, "Top", geometry_.top);
    f.gravity = ini.readString(s, "Gravitational Acceleration", f.gravity);
    f.sgFluid = ini.readString(s, "Specific Density of Seawater", f.sgFluid);
    int spectrum = ini.readInteger(s, "Wave spectrum ID", f.spectrumForm);
    if (spectrum >= 0 && spectrum <= 3)
        selectSpectrum(spectrum);
    f.rtp = ini.readString(s, "Ratio of Ts to Tp", f.rtp);
    setGammaText(ini.readString(s, "gamma of JONSWAP", f.gammaJonswap));
    setMText(ini.readString(s, "m of Wallops", f.mWallops));
    setTpAutoSet(ini.readBool(s, "Is Tp Auto set", f.tpAutoSet));
    f.gammaTG = ini.readString(s, "gamma TG", f.gammaTG);
    f.bTG = ini.readString(s, "B TG", f.bTG);
    f.godaBreakerA = ini.readString(s, "Goda breaker A", f.godaBreakerA);
    f.godaPdfDivisions = ini.readString(
        s, "Number of divisions to calculate wave height probability density in Goda model",
        f.godaPdfDivisions);
    int formula = ini.readInteger(s, "Goda model", f.godaBreakerFormula);
    if (formula >= 0 && formula <= 2)
        f.godaBreakerFormula = formula;
    f.ursellCnoidal =
        ini.readString(s, "lower limit of Ursell number for Cnoidal theory", f.ursellCnoidal);
    f.surfBeatSections = ini.readString(
        s,
        "Number of sections of surf beat fluctuation in Goda model for transformation of "
        "breaking waves",
        f.surfBeatSections);
    f.roughness = ini.readString(s, "Roughness", f.roughness);
    f.fwMax = ini.readString(s, "Upper Limit for fe", f.fwMax);
    int friction = ini.readInteger(s, "Model index of friction factor", f.frictionFactorModel);
    if (friction == 0 || friction == 1)
        f.frictionFactorModel = friction;
    f.kgHw = ini.readString(s, "K_gHw", f.kgHw);
    f.kgHwD = ini.readString(s, "K_gHw_d", f.kgHwD);
    f.kgd = ini.readString(s, "K_gd", f.kgd);
}

void CoefficientEditor::writeParametersSection(IniFile& ini) const {
    const char* s = kParametersSection;
    const CoefficientFields& f = fields_;
    ini.writeInteger(s, "Width", geometry_.width);
    ini.writeInteger(s, "Height", geometry_.height);
    ini.writeInteger(s, "Left", geometry_.left);
    ini.writeInteger(s, "Top", geometry_.top);
    ini.writeString(s, "Gravitational Acceleration", f.gravity);
    ini.writeString(s, "Specific Density of Seawater", f.sgFluid);
    ini.writeString(s, "Ratio of Ts to Tp", f.rtp);
    ini.writeInteger(s, "Wave spectrum ID", f.spectrumForm);
    ini.writeString(s, "gamma of JONSWAP", f.gammaJonswap);
    ini.writeString(s, "m of Wallops", f.mWallops);
    ini.writeBool(s, "Is Tp Auto set", f.tpAutoSet);
    ini.writeString(s, "gamma TG", f.gammaTG);
    ini.writeString(s, "B TG", f.bTG);
    ini.writeString(s, "Goda breaker A", f.godaBreakerA);
    ini.writeString(
        s, "Number of divisions to calculate wave height probability density in Goda model",
        f.godaPdfDivisions);
    ini.writeInteger(s, "Goda model", f.godaBreakerFormula);
    ini.writeString(s, "lower limit of Ursell number for Cnoidal theory", f.ursellCnoidal);
    ini.writeString(s,
                    "Number of sections of surf beat fluctuation in Goda model for "
                    "transformation of breaking waves",
                    f.surfBeatSections);
    ini.writeString(s, "Roughness", f.roughness);
    ini.writeString(s, "Upper Limit for fe", f.fwMax);
    ini.writeInteger(s, "Model index of friction factor", f.frictionFactorModel);
    ini.writeString(s, "K_gHw", f.kgHw);
    ini.writeString(s, "K_gHw_d", f.kgHwD);
    ini.writeString(s, "K_gd", f.kgd);
}

const char* godaBreakerIndexCaption(int formula) {
    switch (formula) {
        case 1:
            return "合田の砕波限界式修正版(Rattanapitikon & Shibayama 2000)";
        case 2:
            return "Goda(2010)の砕波限界式";
        default:
            return "合田(1970;1975)の砕波限界式";
    }
}

}  // namespace nagiro

#pragma once
// The coefficient dialog held headless: the texts of its fields, its selectors, which fields
// are shown or read-only, and the operations that turn them into the CoefficientSet.
// The desktop dialog mirrors these fields; tests and the command line use them directly.

#include <array>
#include <string>

#include "settings/coefficient_set.h"

namespace nagiro {

class IniFile;

// The texts of the dialog's fields, as typed, and its selector entries.
// The most divisions of the wave-height density the fields accept (the set keeps 16 bits).
inline constexpr int kMaxGodaPdfDivisions = 65535;

struct CoefficientFields {
    // page 0 "基本係数"
    std::string gravity;       // Editgra
    std::string sgFluid;       // EditSGFluid
    int spectrumForm = 2;      // RadioGroupSpectrumForm
    std::string rtp;           // EditRTp
    bool tpAutoSet = false;    // CheckBoxTpAutoSet
    std::string gammaJonswap;  // Editgam_JONSWAP
    std::string mWallops;      // Editm_Wallops
    // page 1 "浅水変形"
    std::string gammaTG;           // LabeledEditgamma_TG
    std::string bTG;               // LabeledEditB_TG
    std::string godaBreakerA;      // EditGodaBreakerA
    int godaBreakerFormula = 0;    // ComboBoxGodaBreaker
    std::string ursellCnoidal;     // EditUr_cnoidal
    std::string surfBeatSections;  // EditJmax
    std::string godaPdfDivisions;  // Editm_GodaModel
    // page 2 "底面摩擦"
    std::string roughness = "2";  // EditRoughness (cm)
    std::string fwMax = "0.3";    // Editfe_max
    int frictionFactorModel = 0;  // RadioGroupFrictionFactor
    // page 3 "砕波流速"
    std::string kgHw = "0.4";   // EditK_gHw
    std::string kgHwD = "0.3";  // EditK_gHw_d
    std::string kgd = "0.4";    // EditK_gd
};

// What page 0 shows for the current spectrum entry.
struct SpectrumFieldState {
    bool gammaVisible = true;
    bool mVisible = false;
    bool autoSetVisible = true;
    bool rtpReadOnly = false;
};

struct DialogGeometry {
    int left = 200;
    int top = 120;
    int width = 520;
    int height = 440;
};

// The settings of a tool window that the coefficient dialog reads and writes with its own
// section (the sediment tool, the time-series tools); each owner registers itself.
class ParameterSection {
  public:
    virtual ~ParameterSection() = default;
    virtual void readSettings(const IniFile& ini) = 0;
    virtual void writeSettings(IniFile& ini) const = 0;
};

// The sections carried by ReadParameters/SaveParameters, in file order around "Parameters".
enum class CarriedSection {
    WaveHeightEstimation,         // "Wave Height Estimation"
    WaveVelocitySeries,           // "Wave Velocity Series Estimation"
    SandDrift,                    // "Sand Drift"
    BottomVelocityFromElevation,  // "Estimation of bottom velocity from surface elevation"
};

inline constexpr const char* kParametersSection = "Parameters";

class CoefficientEditor {
  public:
    // Creation: the standard values of pages 0 and 1, then ApplyCoefficients.
    CoefficientEditor();

    const CoefficientSet& coefficients() const { return set_; }
    // Field texts; edit them through the setters below so the dialog's reactions run.
    const CoefficientFields& fields() const { return fields_; }
    CoefficientFields& editableFields() { return fields_; }
    const SpectrumFieldState& spectrumFields() const { return spectrumState_; }
    DialogGeometry& geometry() { return geometry_; }

    // Copies the fields into the set, step by step; throws CalcError with the conversion or
    // range message at the failing step (earlier steps keep their new values). Gravity, the
    // density, the Ursell limit and the roughness must be above zero, the density divisions
    // 1 … kMaxGodaPdfDivisions: each message names its field.
    void applyCoefficients();

    // Typing into γ or m takes effect at once (the γ and m updates).
    void setGammaText(const std::string& text);
    void setMText(const std::string& text);
    // Selecting a spectrum entry (also run whenever page 0 is shown).
    void selectSpectrum(int entry);
    void setTpAutoSet(bool checked);
    // The "標準値" button of page 0, 1 or 3 (page 2 has none).
    void pressStandardValues(int page);
    // Showing the dialog: the applied values of g, density, RTp, γTG, BTG, fw limit and
    // roughness are written back into their fields.
    void onShow();

    // Read at the moment of use, not copied at apply time.
    int surfBeatSections() const;
    int frictionFactorModel() const { return fields_.frictionFactorModel; }

    // Reads the five sections of a settings or parameter file, then applies the set.
    void readParameters(const std::string& path);
    void readParameters(const IniFile& ini);
    // Writes the five sections; throws CalcError "<path> に書き込めません" on failure.
    void saveParameters(const std::string& path) const;
    void saveParameters(IniFile& ini) const;

    void attachSection(CarriedSection which, ParameterSection* owner);

  private:
    void gammaUpdate();
    void mUpdate();
    void refreshRTp();
    void readParametersSection(const IniFile& ini);
    void writeParametersSection(IniFile& ini) const;

    CoefficientSet set_;
    CoefficientFields fields_;
    SpectrumFieldState spectrumState_;
    DialogGeometry geometry_;
    std::array<ParameterSection*, 4> carried_{};
};

// Text of entry 0 of the main window's breaker-index selector for a Goda formula variant.
const char* godaBreakerIndexCaption(int formula);

}  // namespace nagiro

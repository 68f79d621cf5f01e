#include "settings/coefficient_editor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/calc_error.h"
#include "settings/ini_file.h"

namespace nagiro {
namespace {

TEST(CoefficientEditor, DesignDefaultsWithoutSettingsFile) {
    CoefficientEditor editor;
    const CoefficientSet& c = editor.coefficients();
    EXPECT_DOUBLE_EQ(c.Gravity, 9.80665);
    EXPECT_DOUBLE_EQ(c.Rho, 1025.0);
    EXPECT_EQ(c.SpectrumForm, 2);
    EXPECT_DOUBLE_EQ(c.GammaJONSWAP, 3.3);
    EXPECT_DOUBLE_EQ(c.mWallops, 5.0);
    EXPECT_DOUBLE_EQ(c.gamma_TG, 0.42);
    EXPECT_DOUBLE_EQ(c.B_TG, 1.54);
    EXPECT_DOUBLE_EQ(c.GodaBreakerA, 0.17);
    EXPECT_DOUBLE_EQ(c.UrsellLimitCnoidal, 40.0);
    EXPECT_EQ(editor.surfBeatSections(), 8);
    EXPECT_EQ(c.GodaPdfDivisions, 50);
    EXPECT_DOUBLE_EQ(c.RoughnessKs, 0.02);
    EXPECT_DOUBLE_EQ(c.FwMax, 0.3);
    EXPECT_EQ(editor.frictionFactorModel(), 0);
    EXPECT_DOUBLE_EQ(c.K_gHw, 0.4);
    EXPECT_DOUBLE_EQ(c.K_gHw_d, 0.3);
    EXPECT_DOUBLE_EQ(c.K_gd, 0.4);
    EXPECT_EQ(editor.fields().rtp, "");  // empty until the spectrum selection sets it
    EXPECT_DOUBLE_EQ(c.RTp, 1.05);
}

TEST(CoefficientEditor, NormalisingConstants) {
    CoefficientEditor editor;
    EXPECT_NEAR(editor.coefficients().BetaJONSWAP, 0.2189, 5e-5);
    EXPECT_NEAR(editor.coefficients().BetaWallops, 0.3418, 5e-5);
    editor.setGammaText("1");
    EXPECT_NEAR(editor.coefficients().BetaJONSWAP, 0.3417, 5e-5);
    editor.setGammaText("abc");  // not a number: 3.3
    EXPECT_DOUBLE_EQ(editor.coefficients().GammaJONSWAP, 3.3);
}

TEST(CoefficientEditor, AutoSetPeakRatio) {
    CoefficientEditor editor;
    editor.setTpAutoSet(true);
    EXPECT_EQ(editor.fields().rtp, "1.070");
    EXPECT_TRUE(editor.spectrumFields().rtpReadOnly);
    editor.selectSpectrum(3);
    EXPECT_EQ(editor.fields().rtp, "1.137");
    EXPECT_TRUE(editor.spectrumFields().mVisible);
    EXPECT_FALSE(editor.spectrumFields().gammaVisible);
    editor.setTpAutoSet(false);
    EXPECT_FALSE(editor.spectrumFields().rtpReadOnly);
    EXPECT_EQ(editor.fields().rtp, "1.137");  // keeps its text
}

TEST(CoefficientEditor, SpectrumSelectionRules) {
    CoefficientEditor editor;
    editor.selectSpectrum(1);
    EXPECT_EQ(editor.fields().rtp, "1.1365");
    EXPECT_TRUE(editor.spectrumFields().rtpReadOnly);
    EXPECT_FALSE(editor.spectrumFields().autoSetVisible);
    editor.applyCoefficients();
    EXPECT_DOUBLE_EQ(editor.coefficients().RTp, 1.1365);
    editor.selectSpectrum(0);
    EXPECT_EQ(editor.fields().rtp, "1.05");
    editor.setTpAutoSet(true);  // the box is hidden: no refresh
    EXPECT_EQ(editor.fields().rtp, "1.05");
}

TEST(CoefficientEditor, MAtOrBelowOneAndAHalfIsIgnored) {
    CoefficientEditor editor;
    const double beta = editor.coefficients().BetaWallops;
    editor.setMText("1.5");
    EXPECT_DOUBLE_EQ(editor.coefficients().mWallops, 5.0);
    EXPECT_DOUBLE_EQ(editor.coefficients().BetaWallops, beta);
    editor.setMText("4");
    EXPECT_DOUBLE_EQ(editor.coefficients().mWallops, 4.0);
}

// Values of γ and m for which βJ, βW or the peak ratio have no finite value are ignored as
// m <= 1.5 is: the previous values stay, and a huge m does not hang in the gamma recursion.
TEST(CoefficientEditor, GammaOrMWithoutAFiniteConstantIsIgnored) {
    const struct {
        const char* gamma;
        const char* m;
    } cases[] = {{"0", "500"}, {"-1", "1e300"}, {"-0.2", "1e17"}, {"-1.9", "10001"}};
    for (const auto& c : cases) {
        CoefficientEditor editor;
        editor.setTpAutoSet(true);
        const CoefficientSet before = editor.coefficients();
        editor.setGammaText(c.gamma);
        EXPECT_DOUBLE_EQ(editor.coefficients().GammaJONSWAP, before.GammaJONSWAP) << c.gamma;
        EXPECT_DOUBLE_EQ(editor.coefficients().BetaJONSWAP, before.BetaJONSWAP) << c.gamma;
        EXPECT_EQ(editor.fields().rtp, "1.070") << c.gamma;
        editor.selectSpectrum(3);
        editor.setMText(c.m);
        EXPECT_DOUBLE_EQ(editor.coefficients().mWallops, before.mWallops) << c.m;
        EXPECT_DOUBLE_EQ(editor.coefficients().BetaWallops, before.BetaWallops) << c.m;
        EXPECT_EQ(editor.fields().rtp, "1.137") << c.m;
    }
    // Small positive γ and a large but finite m still take effect.
    CoefficientEditor editor;
    editor.setGammaText("0.5");
    EXPECT_DOUBLE_EQ(editor.coefficients().GammaJONSWAP, 0.5);
    editor.setMText("400");
    EXPECT_DOUBLE_EQ(editor.coefficients().mWallops, 400.0);
}

TEST(CoefficientEditor, ApplyStopsAtTheFailingStep) {
    CoefficientEditor editor;
    editor.editableFields().gravity = "9.8";
    editor.editableFields().godaBreakerA = "x";
    editor.editableFields().ursellCnoidal = "50";
    try {
        editor.applyCoefficients();
        FAIL();
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "'x' は浮動小数点数ではありません");
    }
    EXPECT_DOUBLE_EQ(editor.coefficients().Gravity, 9.8);              // before: applied
    EXPECT_DOUBLE_EQ(editor.coefficients().UrsellLimitCnoidal, 40.0);  // after: old value
    editor.editableFields().godaBreakerA = "0.17";
    editor.editableFields().godaPdfDivisions = "70000";
    EXPECT_THROW(
        {
            try {
                editor.applyCoefficients();
            } catch (const CalcError& e) {
                EXPECT_STREQ(e.what(),
                             "波高の確率密度を計算するための区間数は1～65535で指定して下さい。");
                throw;
            }
        },
        CalcError);
}

TEST(CoefficientEditor, RefusesValuesEveryCalculationWouldFailOn) {
    struct Case {
        std::string CoefficientFields::*field;
        const char* text;
        const char* message;
    } cases[] = {
        {&CoefficientFields::gravity, "0", "重力加速度(m/s^2)には正の値を入力して下さい。"},
        {&CoefficientFields::gravity, "-9.8", "重力加速度(m/s^2)には正の値を入力して下さい。"},
        {&CoefficientFields::sgFluid, "0", "海水の密度(g/cm^3)には正の値を入力して下さい。"},
        {&CoefficientFields::ursellCnoidal, "0",
         "クノイド波とストークス波の適用限界アーセル数には正の値を入力して下さい。"},
        {&CoefficientFields::roughness, "-1",
         "Nikuradse の粗度高さ ks(cm)には正の値を入力して下さい。"},
        {&CoefficientFields::godaPdfDivisions, "0",
         "波高の確率密度を計算するための区間数は1～65535で指定して下さい。"},
    };
    for (const Case& c : cases) {
        CoefficientEditor editor;
        editor.editableFields().*c.field = c.text;
        try {
            editor.applyCoefficients();
            ADD_FAILURE() << c.text;
        } catch (const CalcError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // The refused value never reaches the set.
        EXPECT_GT(editor.coefficients().Gravity, 0.0);
    }
}

TEST(CoefficientEditor, StandardValuesAndShowWriteBack) {
    CoefficientEditor editor;
    editor.pressStandardValues(3);
    EXPECT_EQ(editor.fields().kgHw, "0.36");
    EXPECT_DOUBLE_EQ(editor.coefficients().K_gHw, 0.4);  // until applied
    editor.editableFields().gravity = "9.7";             // not applied
    editor.onShow();
    EXPECT_EQ(editor.fields().gravity, "9.80665");
    EXPECT_EQ(editor.fields().rtp, "1.05");
    EXPECT_EQ(editor.fields().roughness, "2");
}

class ParametersFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = (std::filesystem::temp_directory_path() /
                 ("nagiro_params_" + std::to_string(::getpid()) + ".ini"))
                    .string();
    }
    void TearDown() override { std::filesystem::remove(path_); }
    std::string path_;
};

TEST_F(ParametersFileTest, SaveWritesTheKeysInOrderAndReadRestores) {
    CoefficientEditor editor;
    editor.setGammaText("2");
    editor.editableFields().gravity = "9.81";
    editor.selectSpectrum(3);
    editor.setTpAutoSet(true);
    editor.saveParameters(path_);
    std::string text = IniFile::load(path_).text();
    const char* order[] = {"Width=",
                           "Height=",
                           "Left=",
                           "Top=",
                           "Gravitational Acceleration=9.81",
                           "Specific Density of Seawater=1.025",
                           "Ratio of Ts to Tp=1.137",
                           "Wave spectrum ID=3",
                           "gamma of JONSWAP=2",
                           "m of Wallops=5",
                           "Is Tp Auto set=1",
                           "gamma TG=0.42",
                           "B TG=1.54",
                           "Goda breaker A=0.17",
                           "Number of divisions to calculate wave height probability density "
                           "in Goda model=50",
                           "Goda model=0",
                           "lower limit of Ursell number for Cnoidal theory=40",
                           "Number of sections of surf beat fluctuation in Goda model for "
                           "transformation of breaking waves=8",
                           "Roughness=2",
                           "Upper Limit for fe=0.3",
                           "Model index of friction factor=0",
                           "K_gHw=0.4",
                           "K_gHw_d=0.3",
                           "K_gd=0.4"};
    size_t at = text.find("[Parameters]");
    ASSERT_NE(at, std::string::npos);
    for (const char* key : order) {
        size_t next = text.find(key, at);
        ASSERT_NE(next, std::string::npos) << key;
        at = next;
    }

    CoefficientEditor loaded;
    loaded.readParameters(path_);
    EXPECT_DOUBLE_EQ(loaded.coefficients().Gravity, 9.81);
    EXPECT_EQ(loaded.coefficients().SpectrumForm, 3);
    EXPECT_DOUBLE_EQ(loaded.coefficients().GammaJONSWAP, 2.0);
    EXPECT_DOUBLE_EQ(loaded.coefficients().RTp, 1.137);
    EXPECT_TRUE(loaded.fields().tpAutoSet);
}

TEST_F(ParametersFileTest, CancelRestoresGammaFromTheFile) {
    CoefficientEditor editor;
    editor.saveParameters(path_);
    editor.setGammaText("1");
    EXPECT_NEAR(editor.coefficients().BetaJONSWAP, 0.3417, 5e-5);
    editor.readParameters(path_);  // what Cancel does
    EXPECT_DOUBLE_EQ(editor.coefficients().GammaJONSWAP, 3.3);
    EXPECT_NEAR(editor.coefficients().BetaJONSWAP, 0.2189, 5e-5);
}

TEST_F(ParametersFileTest, MissingKeysKeepCurrentValuesAndCarriedSectionsRunInOrder) {
    std::ofstream(path_) << "[parameters]\nk_gd=0.5\n";
    struct Recorder : ParameterSection {
        std::string name;
        std::vector<std::string>* log;
        void readSettings(const IniFile&) override { log->push_back("read " + name); }
        void writeSettings(IniFile& ini) const override {
            log->push_back("write " + name);
            ini.writeString(name, "x", "1");
        }
    };
    std::vector<std::string> log;
    Recorder sand, height;
    sand.name = "Sand Drift";
    sand.log = &log;
    height.name = "Wave Height Estimation";
    height.log = &log;
    CoefficientEditor editor;
    editor.attachSection(CarriedSection::SandDrift, &sand);
    editor.attachSection(CarriedSection::WaveHeightEstimation, &height);
    editor.readParameters(path_);
    EXPECT_DOUBLE_EQ(editor.coefficients().K_gd, 0.5);
    EXPECT_DOUBLE_EQ(editor.coefficients().Gravity, 9.80665);
    editor.saveParameters(path_);
    EXPECT_EQ(log, (std::vector<std::string>{"read Wave Height Estimation", "read Sand Drift",
                                             "write Wave Height Estimation", "write Sand Drift"}));
}

TEST(GodaBreakerIndexCaption, ThreeVariants) {
    EXPECT_STREQ(godaBreakerIndexCaption(0), "合田(1970;1975)の砕波限界式");
    EXPECT_STREQ(godaBreakerIndexCaption(1),
                 "合田の砕波限界式修正版(Rattanapitikon & Shibayama 2000)");
    EXPECT_STREQ(godaBreakerIndexCaption(2), "Goda(2010)の砕波限界式");
}

}  // namespace
}  // namespace nagiro

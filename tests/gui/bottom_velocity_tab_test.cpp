// The bottom-velocity tab made from its descriptors: fields, labels under each method, the
// selectors, the marked field of a failure, and the settings section written and read back
// through the tab with the keys and values the file has always had.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "bottom_velocity_tab.h"
#include "recording_prompts.h"
#include "settings/ini_file.h"
#include "temp_settings.h"

namespace nagiro::gui {
namespace {

using nagiro::testing::RecordingPrompts;
using nagiro::testing::TempSettings;

// The label whose buddy is the field named field ("" without one).
QString labelIn(const QWidget& tab, const char* field) {
    const auto* edit = tab.findChild<QLineEdit*>(field);
    for (const QLabel* label : tab.findChildren<QLabel*>()) {
        if (edit != nullptr && label->buddy() == edit)
            return label->text();
    }
    return QString();
}

class BottomVelocityTabTest : public ::testing::Test {
  protected:
    BottomVelocityTabTest() : recording(&log) {
        context.prompts = &recording;
        context.coefficients = &editor;
    }
    template <typename T>
    T* find(const char* name) {
        T* widget = tab.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString labelOf(const char* field) { return labelIn(tab, field); }

    std::vector<std::string> log;
    RecordingPrompts recording;
    CoefficientEditor editor;
    TabContext context;
    BottomVelocityTab tab{&context, nullptr};
};

TEST_F(BottomVelocityTabTest, FieldsAndSelectorsStartAtTheirDesignDefaults) {
    struct Field {
        const char* name;
        const char* label;
        const char* text;
    };
    // Before a method is applied the form's first captions stand, with their trailing blank.
    const Field fields[] = {{"EditDepth3", "水深(m)： ", "10"},
                            {"EditSL", "海底勾配： ", "0"},
                            {"EditH", "波高(m)： ", "2"},
                            {"EditT", "周期(s)： ", "8"}};
    for (const Field& f : fields) {
        EXPECT_EQ(find<QLineEdit>(f.name)->text(), QString::fromUtf8(f.text)) << f.name;
        EXPECT_EQ(labelOf(f.name), QString::fromUtf8(f.label)) << f.name;
    }
    struct Selector {
        const char* name;
        const char* title;
        int entries, index;
    };
    const Selector selectors[] = {{"RadioGroup1", "計算手法の選択", 5, 0},
                                  {"RadioGroupWaveFormModel", "波形パラメータモデル", 2, 0},
                                  {"RadioGroupVelocityFormModel", "流速波形モデル", 2, 1},
                                  {"RadioGroupFittingData_Abreu", "モデルへの当てはめ対象", 3, 1},
                                  {"RadioGroupStartingPoint", "波形の始点", 2, 0}};
    for (const Selector& s : selectors) {
        auto* group = find<RadioGroup>(s.name);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), QString::fromUtf8(s.title)) << s.name;
        EXPECT_EQ(group->count(), s.entries) << s.name;
        EXPECT_EQ(group->itemIndex(), s.index) << s.name;
    }
    EXPECT_EQ(find<RadioGroup>("RadioGroup1")->button(4)->text(), "砕波波高からの推定");
    EXPECT_EQ(find<RadioGroup>("RadioGroupFittingData_Abreu")->button(0)->text(),
              "Elfrink et al.のu");
    // The command line's model selector is not the tab's.
    EXPECT_EQ(tab.findChild<RadioGroup*>("model"), nullptr);
}

TEST_F(BottomVelocityTabTest, LabelsAndShownFieldsFollowTheMethod) {
    struct Case {
        int method;
        const char* height;  // nullptr: hidden
        const char* period;
        bool slopeShown;
    };
    // The tab starts at the single wave with the first captions; a change of method applies
    // its labels.
    const Case cases[] = {
        {1, "有義波高(m)：", "有義波周期(s)：", false},
        {2, "rms波高(m)：", "ゼロクロス平均周期(s)：", true},
        {3, "換算沖波波高Hs0(m)：", "有義波周期(s)：", true},
        {4, nullptr, "周期(s)：", true},
        {0, "波高(m)：", "周期(s)：", true},  // the single wave reads the slope
    };
    auto* method = find<RadioGroup>("RadioGroup1");
    for (const Case& c : cases) {
        method->setItemIndex(c.method);
        EXPECT_EQ(find<QLineEdit>("EditH")->isHidden(), c.height == nullptr) << c.method;
        if (c.height != nullptr) {
            EXPECT_EQ(labelOf("EditH"), QString::fromUtf8(c.height)) << c.method;
        }
        EXPECT_EQ(labelOf("EditT"), QString::fromUtf8(c.period)) << c.method;
        EXPECT_EQ(find<QLineEdit>("EditSL")->isHidden(), !c.slopeShown) << c.method;
        EXPECT_EQ(labelOf("EditSL"), "海底勾配： ") << c.method;
        EXPECT_EQ(labelOf("EditDepth3"), "水深(m)： ") << c.method;
    }
    // Showing the tab applies the method's labels: the first captions' blank goes.
    BottomVelocityTab fresh(&context, nullptr);
    EXPECT_EQ(labelIn(fresh, "EditH"), "波高(m)： ");
    fresh.tabShown();
    EXPECT_EQ(labelIn(fresh, "EditH"), "波高(m)：");
    EXPECT_EQ(labelIn(fresh, "EditT"), "周期(s)：");
}

TEST_F(BottomVelocityTabTest, AFailureMarksItsFieldUntilTheNextRun) {
    auto* depth = find<QLineEdit>("EditDepth3");
    auto* memo = find<QPlainTextEdit>("MemoBttmVel");
    depth->setText("-1");
    tab.calculate();
    EXPECT_EQ(log, std::vector<std::string>{"error: 水深(m)は0より大きくして下さい。"});
    EXPECT_TRUE(depth->property("inputError").toBool());
    EXPECT_EQ(depth->toolTip(), "0 < x ≤ 10000");
    EXPECT_FALSE(find<QLineEdit>("EditT")->property("inputError").toBool());
    depth->setText("10");
    tab.calculate();
    EXPECT_FALSE(depth->property("inputError").toBool());
    EXPECT_TRUE(memo->toPlainText().startsWith("⚫単一波による底面軌道流速\n"));
    // The waveform start is read: at the down-crossing the crest comes after the trough.
    const QString up = memo->toPlainText();
    find<RadioGroup>("RadioGroupStartingPoint")->setItemIndex(1);
    tab.calculate();
    EXPECT_NE(memo->toPlainText(), up);
}

TEST_F(BottomVelocityTabTest, SettingsSectionRoundTripsThroughTheTab) {
    find<QLineEdit>("EditH")->setText("2.50");
    find<QLineEdit>("EditSL")->setText("1/30");  // kept as typed, refused only by a run
    find<RadioGroup>("RadioGroupWaveFormModel")->setItemIndex(1);
    find<RadioGroup>("RadioGroupVelocityFormModel")->setItemIndex(0);
    find<RadioGroup>("RadioGroupFittingData_Abreu")->setItemIndex(2);
    find<RadioGroup>("RadioGroup1")->setItemIndex(2);              // not kept
    find<RadioGroup>("RadioGroupStartingPoint")->setItemIndex(1);  // not kept
    MainWindowSettings stored;
    tab.storeSettings(stored);
    IniFile ini;
    writeMainWindowSettings(ini, stored);
    EXPECT_NE(ini.text().find("[Bottom Velocity]\ndepth=10\nwave height=2.50\nslope=1/30\n"
                              "wave period=8\nWaveForm Model=1\nVelocityForm Model=0\n"
                              "Fitting Item for Abreu Model=2\n\n[Wind Wave]"),
              std::string::npos);
    EXPECT_EQ(ini.text().find("method"), std::string::npos);

    // A file of the program's own writing, keys in another case, read into a fresh tab.
    TempSettings file;
    file.write(
        "[bottom velocity]\nDEPTH=4.5\nwave height=1\nslope=0.05\nwave period=12\n"
        "WaveForm Model=1\nVelocityForm Model=0\nFitting Item for Abreu Model=0\n");
    MainWindowSettings read;
    loadMainWindowSettings(file.path(), read);
    BottomVelocityTab loaded(&context, nullptr);
    loaded.loadSettings(read);
    const auto text = [&](const char* name) {
        return loaded.findChild<QLineEdit*>(name)->text().toStdString();
    };
    EXPECT_EQ(text("EditDepth3"), "4.5");
    EXPECT_EQ(text("EditH"), "1");
    EXPECT_EQ(text("EditSL"), "0.05");
    EXPECT_EQ(text("EditT"), "12");
    const auto entry = [&](const char* name) {
        return loaded.findChild<RadioGroup*>(name)->itemIndex();
    };
    EXPECT_EQ(entry("RadioGroupWaveFormModel"), 1);
    EXPECT_EQ(entry("RadioGroupVelocityFormModel"), 0);
    EXPECT_EQ(entry("RadioGroupFittingData_Abreu"), 0);
    EXPECT_EQ(entry("RadioGroup1"), 0);
    EXPECT_EQ(entry("RadioGroupStartingPoint"), 0);
}

}  // namespace
}  // namespace nagiro::gui

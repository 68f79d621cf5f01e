// Every field of the six tabs: its label and its design default, and the windows that the
// main window creates once at start.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

#include "about_box.h"
#include "coefficient_dialog.h"
#include "graph_window.h"
#include "main_window.h"
#include "table_window.h"

namespace nagiro::gui {
namespace {

struct FieldCase {
    const char* name;
    const char* label;
    const char* text;
};

// The label a form row shows for field, or the text of a label beside it.
QString labelFor(const QWidget* window, const QLineEdit* field) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == field)
            return label->text();
    }
    return QString();
}

bool hasLabel(const QWidget* window, const QString& text) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

TEST(TabFields, LabelsAndDesignDefaultsOfTheSixTabs) {
    MainWindow window;
    // Labels keep their trailing spaces: they are the program's own texts.
    const FieldCase cases[] = {
        // tab 0
        {"EditDepth", "水深 h (m)：", "10"},
        {"EditPeriod", "波周期 T (s)：", "8"},
        {"EditHeight", "波高 H (m)：", "3"},
        {"EditCalDepth", "計算位置 z (m)：", "0"},
        {"EditN_SFW", "次数N：", "20"},
        {"Edittheta0", "初期位相角：2π×", "0.5"},
        {"EditOutputNumPoint", "出力点数：", "500"},
        // tab 1
        {"EditDepth3", "水深(m)： ", "10"},
        {"EditSL", "海底勾配： ", "0"},
        {"EditH", "波高(m)： ", "2"},
        {"EditT", "周期(s)： ", "8"},
        // tab 2
        {"EditDepth4", "水深(m)： ", "5"},
        {"EditSL4", "海底勾配： ", "0.01"},
        {"EditGamma2", "γ： ", "0.8"},
        {"EditH0_4", "沖波波高(m)： ", "1"},
        {"EditT0_4", "有義波周期(s)： ", "8"},
        // tab 3
        {"EditProb", "上側確率Pr：", "0.1"},
        {"EditStandard", "", "1"},
        {"EditHrms", "Hrms(m):", "1"},
        {"EditCRayleigh", "補正係数：", "0.925"},
        {"EditShapeParameter", "β=", "3"},
        {"EditDepth2", "水深(m)：", "5"},
        {"EditT0", "有義波周期(s)：", "8"},
        {"EditDepth5", "水深(m)：", "5"},
        {"EditSL5", "海底勾配：", "0.02"},
        {"EditTmean", "平均周期(s)：", "8"},
        // tab 4
        {"EditDepthWW", "水深(m)： ", "50"},
        {"EditUW", "海上風速(m/s)： ", "20"},
        {"EditFetch", "吹送距離(km)： ", "100"},
        {"EditWindObsLevel", "高さ(m)：", "10"},
        {"EditDuration", "", "10"},
        {"EditTempDiff", "大気と海水の温度差（℃）：", "0"},
        // tab 5
        {"EditTs", "有義波周期(s)：", "8"},
        {"EditU10", "海上高さ10mの風速(m)：", "10"},
        {"EditSmax", "smax：", "10"},
        {"EditThetamin", "", "-90"},
        {"EditThetamax", "", "90"},
        {"EditThetaCalmin", "", "-15"},
        {"EditThetaCalmax", "", "15"},
        {"Editfp", "fp(Hz)：", ""},
        {"EditRerg", "指定方向のエネルギー分布率：", ""},
    };
    for (const FieldCase& c : cases) {
        auto* field = window.findChild<QLineEdit*>(c.name);
        ASSERT_NE(field, nullptr) << c.name;
        EXPECT_EQ(field->text(), QString::fromUtf8(c.text)) << c.name;
        if (*c.label != '\0') {
            EXPECT_EQ(labelFor(&window, field), QString::fromUtf8(c.label)) << c.name;
        }
    }
    // Labels placed beside their fields rather than in front of them.
    // The reference field's label follows the reference choice (Hrms at the start).
    auto* standardLabel = window.findChild<QLabel*>("LabelStandard");
    ASSERT_NE(standardLabel, nullptr);
    EXPECT_EQ(standardLabel->text(), "Hrms(m):");
    for (const char* text : {" h", "～", "主波向に対する襲来方向範囲（度）：",
                             "計算する方向範囲（度）：", "砕波指標：", "Hrmsへの変換式："})
        EXPECT_TRUE(hasLabel(&window, QString::fromUtf8(text))) << text;
}

TEST(TabFields, WindowsAreCreatedOnceAtStartAndStayHidden) {
    MainWindow window;
    ASSERT_NE(window.aboutBox(), nullptr);
    ASSERT_NE(window.coefficientDialog(), nullptr);
    ASSERT_NE(window.graphWindow(), nullptr);
    ASSERT_NE(window.tableWindow(), nullptr);
    EXPECT_EQ(window.aboutBox()->windowTitle(), "Nagiroバージョン情報");
    EXPECT_EQ(window.coefficientDialog()->windowTitle(), "係数の定義");
    EXPECT_EQ(window.graphWindow()->windowTitle(), "Graph");
    // The table window is a window of its own that lives as long as the main window.
    EXPECT_TRUE(window.tableWindow()->isWindow());
    EXPECT_EQ(window.tableWindow()->parent(), &window);
    window.show();
    EXPECT_FALSE(window.tableWindow()->isVisible());
    EXPECT_FALSE(window.aboutBox()->isVisible());
    EXPECT_EQ(window.findChild<QToolBar*>("ToolBar1")->iconSize(), QSize(32, 32));
    // The one time-series data set starts empty.
    EXPECT_EQ(window.dataSet().Nch, 0);
    EXPECT_TRUE(window.dataSet().SDFfile.empty());
    window.close();
}

}  // namespace
}  // namespace nagiro::gui

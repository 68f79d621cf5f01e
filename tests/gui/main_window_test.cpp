#include "main_window.h"

#include <gtest/gtest.h>

#include "recording_prompts.h"

namespace nagiro::gui {
namespace {

TEST(MainWindow, StartsWithTheLinearTable) {
    MainWindow window;
    auto* grid = window.steadyWaveGrid();
    ASSERT_EQ(grid->rowCount(), 10);
    EXPECT_EQ(grid->item(1, 1)->text(), "70.883");
    EXPECT_EQ(grid->item(0, 0)->text(), "項目");
}

TEST(MainWindow, NonNumericFieldKeepsThePreviousResults) {
    MainWindow window;
    std::vector<std::string> log;
    window.setPrompts(std::make_unique<nagiro::testing::RecordingPrompts>(&log));
    window.depthEdit()->setText("abc");
    window.calculate();
    EXPECT_EQ(log, std::vector<std::string>{"error: 'abc' は浮動小数点数ではありません"});
    EXPECT_EQ(window.steadyWaveGrid()->item(1, 1)->text(), "70.883");
}

}  // namespace
}  // namespace nagiro::gui

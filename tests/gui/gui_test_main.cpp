// Widget tests need one QApplication; they run offscreen, on a screen the size of a common
// desktop (1600 × 1000), since the main window keeps its geometry on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || std::string(platform) == "offscreen") {
        const std::string desktop = std::string("offscreen:configfile=") + NAGIRO_OFFSCREEN_SCREEN;
        setenv("QT_QPA_PLATFORM", desktop.c_str(), 1);
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#pragma once
// A main window on a temporary settings file whose prompts are recorded, for the widget tests
// of the main window.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "main_window.h"
#include "recording_prompts.h"
#include "temp_settings.h"

namespace nagiro::testing {

class MainWindowFixture : public ::testing::Test {
  protected:
    std::unique_ptr<gui::MainWindow> open() {
        auto window = std::make_unique<gui::MainWindow>(gui::MainWindowOptions{settings.path()});
        window->setPrompts(std::make_unique<RecordingPrompts>(&log));
        window->show();
        return window;
    }
    template <typename T>
    static T* find(gui::MainWindow& w, const char* name) {
        T* widget = w.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    TempSettings settings;
    std::vector<std::string> log;
};

}  // namespace nagiro::testing

#pragma once
// Answers the file dialogs in widget tests: each request is recorded and gets the next scripted
// name (nothing: the user cancelled).

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "file_dialogs.h"

namespace nagiro::testing {

class ScriptedFileDialogs : public gui::FileDialogs {
  public:
    std::deque<std::optional<std::string>> names;
    std::vector<gui::FileDialogRequest> requests;
    std::optional<std::string> openFileName(const gui::FileDialogRequest& r) override {
        return next(r);
    }
    std::optional<std::string> saveFileName(const gui::FileDialogRequest& r) override {
        return next(r);
    }

  private:
    std::optional<std::string> next(const gui::FileDialogRequest& r) {
        requests.push_back(r);
        if (names.empty())
            return std::nullopt;
        auto n = names.front();
        names.pop_front();
        return n;
    }
};

}  // namespace nagiro::testing

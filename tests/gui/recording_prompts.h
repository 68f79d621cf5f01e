#pragma once
// Answers the program's questions in widget tests and records what was asked.

#include <string>
#include <vector>

#include "common/prompts.h"

namespace nagiro::testing {

class RecordingPrompts : public Prompts {
  public:
    std::vector<std::string>* log;
    bool answerYes = false;
    explicit RecordingPrompts(std::vector<std::string>* l) : log(l) {}
    void error(const std::string& t) override { log->push_back("error: " + t); }
    bool warningYesNo(const std::string& t) override {
        log->push_back("warning: " + t);
        return answerYes;
    }
    void question(const std::string& t) override { log->push_back("question: " + t); }
    void information(const std::string& t) override { log->push_back("information: " + t); }
};

}  // namespace nagiro::testing

#pragma once
// Prompts for core tests: every Yes/No question gets the same answer, nothing is shown.
#include <string>

#include "common/prompts.h"

namespace nagiro {

class AnswerPrompts : public Prompts {
  public:
    explicit AnswerPrompts(bool answer = true) : answer_(answer) {}
    void error(const std::string&) override {}
    bool warningYesNo(const std::string&) override { return answer_; }
    void question(const std::string&) override {}
    void information(const std::string&) override {}

  private:
    bool answer_;
};

}  // namespace nagiro

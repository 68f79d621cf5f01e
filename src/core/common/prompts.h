#pragma once
// The questions and messages a calculation puts to the user. The desktop program answers
// them with modal boxes; tests and the command line answer them with scripted replies.

#include <string>

namespace nagiro {

class Prompts {
  public:
    virtual ~Prompts() = default;
    // Error box with OK; the calculation stops after it.
    virtual void error(const std::string& text) = 0;
    // Warning with Yes and No; returns true for Yes.
    virtual bool warningYesNo(const std::string& text) = 0;
    // Question with OK only; the calculation goes on.
    virtual void question(const std::string& text) = 0;
    // Information box.
    virtual void information(const std::string& text) = 0;
};

// Answers every Yes/No warning with one fixed reply and drops the messages: for runs nobody
// watches (benchmarks, tests).
class FixedAnswerPrompts : public Prompts {
  public:
    explicit FixedAnswerPrompts(bool yes) : yes_(yes) {}
    void error(const std::string&) override {}
    bool warningYesNo(const std::string&) override { return yes_; }
    void question(const std::string&) override {}
    void information(const std::string&) override {}

  private:
    bool yes_;
};

}  // namespace nagiro

#pragma once
// The one exception type of the core and the one failure record: a calculation that must stop
// throws CalcError with the user's message (UTF-8, exactly as shown in the error box); the
// controller keeps what it carries as the result's Failure. The desktop program shows the
// message with an OK button and marks the field of the input; the command line prints it on
// stderr naming the option and what it allows, and exits non-zero.

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nagiro {

enum class FailureKind {
    None,         // no failure
    Input,        // an input cannot be read or lies outside what it allows: change that input
    Calculation,  // the calculation itself stopped (no solution, a floating-point fault, a file)
};

// Why a run stopped, in one value. input is the option name of the input at fault (the
// descriptor's option, also the field the desktop program marks); allowed what it takes
// ("0 < x ≤ 1", "a decimal number").
struct Failure {
    FailureKind kind = FailureKind::None;
    std::string message;
    std::string input;
    std::string allowed;

    bool empty() const { return message.empty(); }
    // Read as its message where a text is expected (the error box).
    operator const std::string&() const { return message; }
    friend bool operator==(const Failure& f, std::string_view message) {
        return f.message == message;
    }
    friend std::ostream& operator<<(std::ostream& out, const Failure& f) {
        return out << f.message;
    }
};

class CalcError : public std::runtime_error {
  public:
    // A message that names allowed values is about an input (its name is set where the
    // controller reads the field); one without is a stop of the calculation.
    explicit CalcError(const std::string& message, std::string allowed = {})
        : std::runtime_error(message),
          failure_{allowed.empty() ? FailureKind::Calculation : FailureKind::Input,
                   message,
                   {},
                   std::move(allowed)} {}
    explicit CalcError(Failure failure)
        : std::runtime_error(failure.message), failure_(std::move(failure)) {}

    const Failure& failure() const { return failure_; }
    const std::string& input() const { return failure_.input; }
    const std::string& allowed() const { return failure_.allowed; }
    // Names the input the message is about (which makes it an input's failure).
    void setInput(std::string input) {
        if (!input.empty())
            failure_.kind = FailureKind::Input;
        failure_.input = std::move(input);
    }

  private:
    Failure failure_;
};

}  // namespace nagiro

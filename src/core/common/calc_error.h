#pragma once
// The one exception type of the core: a calculation that must stop throws it with the
// user's message (UTF-8, exactly as shown in the error box). The desktop program shows it
// with an OK button; the command line prints it on stderr and exits non-zero.
//
// Two optional parts serve the command line, which names what is wrong where the desktop
// program's box shows only its message: the input the message is about (an option name, set
// where a controller reads its fields) and what that input allows ("0 to 65535").

#include <stdexcept>
#include <string>

namespace nagiro {

class CalcError : public std::runtime_error {
  public:
    explicit CalcError(const std::string& message, std::string allowed = {})
        : std::runtime_error(message), allowed_(std::move(allowed)) {}

    const std::string& input() const { return input_; }
    const std::string& allowed() const { return allowed_; }
    void setInput(std::string input) { input_ = std::move(input); }

  private:
    std::string input_;
    std::string allowed_;
};

}  // namespace nagiro

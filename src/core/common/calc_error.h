#pragma once
// The one exception type of the core: a calculation that must stop throws it with the
// user's message (UTF-8, exactly as shown in the error box). The desktop program shows it
// with an OK button; the command line prints it on stderr and exits non-zero.

#include <stdexcept>
#include <string>

namespace nagiro {

class CalcError : public std::runtime_error {
  public:
    explicit CalcError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace nagiro

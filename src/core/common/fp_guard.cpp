#include "common/fp_guard.h"

#include <cfenv>
#include <cmath>
#include <string>

#include "common/calc_error.h"
#include "common/messages.h"

namespace nagiro {

namespace {
constexpr int kWatched = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
}

FpGuard::FpGuard() {
    reset();
}

void FpGuard::reset() {
    std::feclearexcept(kWatched);
}

void FpGuard::check() const {
    int raised = std::fetestexcept(kWatched);
    if (raised == 0)
        return;
    std::feclearexcept(kWatched);
    if (raised & FE_DIVBYZERO)
        throw CalcError(std::string(msg::kFloatDivideByZero));
    if (raised & FE_INVALID)
        throw CalcError(std::string(msg::kFloatInvalid));
    throw CalcError(std::string(msg::kFloatOverflow));
}

FpTrial::FpTrial() : before_(std::fetestexcept(kWatched)) {
    std::feclearexcept(kWatched);
}

FpTrial::~FpTrial() {
    std::feclearexcept(kWatched);
    if (before_ != 0)
        std::feraiseexcept(before_);
}

bool FpTrial::faulted() const {
    return std::fetestexcept(kWatched) != 0;
}

double finite(double x) {
    if (std::isnan(x))
        throw CalcError(std::string(msg::kFloatInvalid));
    if (std::isinf(x))
        throw CalcError(std::string(msg::kFloatOverflow));
    return x;
}

double divide(double a, double b) {
    if (b == 0.0) {
        if (a == 0.0 || std::isnan(a))
            throw CalcError(std::string(msg::kFloatInvalid));
        throw CalcError(std::string(msg::kFloatDivideByZero));
    }
    return finite(a / b);
}

}  // namespace nagiro

#include "common/field_parse.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "common/calc_error.h"
#include "common/messages.h"

namespace nagiro {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

bool isDecimalSyntax(std::string_view s) {
    for (char c : s) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' ||
              c == '+' || c == '-')) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<double> tryReadFloat(std::string_view text) {
    std::string_view s = trim(text);
    if (s.empty() || !isDecimalSyntax(s))
        return std::nullopt;
    bool negative = false;
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
        if (s.empty() || s.front() == '+' || s.front() == '-')
            return std::nullopt;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<int> tryReadInt(std::string_view text) {
    std::string_view s = trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (!s.empty() && s.front() == '$') {
        base = 16;
        s.remove_prefix(1);
    } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty())
        return std::nullopt;
    long long value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

double readFloat(std::string_view text) {
    if (auto v = tryReadFloat(text))
        return *v;
    throw CalcError(msg::fill(msg::kNotAFloat, text), "a decimal number");
}

int readInt(std::string_view text) {
    if (auto v = tryReadInt(text))
        return *v;
    throw CalcError(msg::fill(msg::kNotAnInteger, text),
                    "a whole number from -2147483648 to 2147483647");
}

int readIntInRange(std::string_view text, int lo, int hi) {
    int v = readInt(text);
    if (v < lo || v > hi)
        throw CalcError(
            std::string(msg::kRangeError),
            std::to_string(lo) + " to " + std::to_string(hi) + ", not " + std::to_string(v));
    return v;
}

}  // namespace nagiro

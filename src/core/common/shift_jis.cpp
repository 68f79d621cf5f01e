#include "common/shift_jis.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace nagiro {
namespace {

class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts text; on an invalid or unconvertible sequence, appends replacement and skips
    // one input unit (one byte, or one whole UTF-8 character when fromUtf8).
    std::string run(std::string_view text, std::string_view replacement, bool fromUtf8) {
        std::string out;
        out.reserve(text.size() * 3 / 2 + 8);
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        char buffer[4096];
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            if (rc != static_cast<size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (a truncated sequence at the end): replace and skip.
            size_t skip = 1;
            if (fromUtf8) {
                auto lead = static_cast<unsigned char>(*in);
                skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
                if (skip > inLeft)
                    skip = inLeft;
            }
            out.append(replacement);
            in += skip;
            inLeft -= skip;
        }
        return out;
    }

  private:
    iconv_t cd_;
};

// ASCII (0x00 to 0x7F) is the same in code page 932 and UTF-8: most names, keys and numbers
// need no converter.
bool isAscii(std::string_view s) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

}  // namespace

// One converter per direction and thread: opening a converter costs far more than a short
// string's conversion, and run() resets its state before every use.
std::string shiftJisToUtf8(std::string_view sjis) {
    if (isAscii(sjis))
        return std::string(sjis);
    thread_local Converter c("UTF-8", "CP932");
    return c.run(sjis, "\xEF\xBF\xBD", false);
}

std::string utf8ToShiftJis(std::string_view utf8) {
    if (isAscii(utf8))
        return std::string(utf8);
    thread_local Converter c("CP932", "UTF-8");
    return c.run(utf8, "?", true);
}

}  // namespace nagiro

#include "common/shift_jis.h"

#include <gtest/gtest.h>

namespace nagiro {
namespace {

TEST(ShiftJis, RoundTripsJapaneseAndAscii) {
    const std::string utf8 = "有義波高 Hs = 1.00 m ～①";
    const std::string sjis = utf8ToShiftJis(utf8);
    EXPECT_EQ(sjis.substr(0, 4), "\x97\x4C\x8B\x60");  // 有義
    EXPECT_EQ(shiftJisToUtf8(sjis), utf8);
}

TEST(ShiftJis, MarksWhatCannotBeConverted) {
    EXPECT_EQ(utf8ToShiftJis("a\xF0\x9F\x98\x80"
                             "b"),
              "a?b");                                     // an emoji has no Shift_JIS form
    EXPECT_EQ(shiftJisToUtf8("a\x81"), "a\xEF\xBF\xBD");  // truncated double-byte character
    EXPECT_EQ(shiftJisToUtf8(""), "");
}

// ASCII passes unchanged both ways (code page 932 keeps 0x5C and 0x7E as '\' and '~'), the
// control characters and NUL included.
TEST(ShiftJis, AsciiIsTheSameInBoth) {
    std::string ascii;
    for (int c = 0; c < 0x80; ++c)
        ascii += static_cast<char>(c);
    EXPECT_EQ(shiftJisToUtf8(ascii), ascii);
    EXPECT_EQ(utf8ToShiftJis(ascii), ascii);
    EXPECT_EQ(shiftJisToUtf8("C:\\~\x92\x6C"), "C:\\~値");  // a text that is not all ASCII
}

}  // namespace
}  // namespace nagiro

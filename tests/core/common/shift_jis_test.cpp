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

}  // namespace
}  // namespace nagiro

#include "common/field_parse.h"

#include <gtest/gtest.h>

#include "common/calc_error.h"

namespace nagiro {
namespace {

struct FloatCase {
    const char* text;
    double value;
};

TEST(ReadFloat, AcceptsDecimalForms) {
    const FloatCase cases[] = {{"10", 10},     {"-0.5", -0.5}, {" 3.25 ", 3.25}, {"+2", 2},
                               {"1e-3", 1e-3}, {"1.5E2", 150}, {".5", 0.5},      {"7.", 7}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(readFloat(c.text), c.value) << c.text;
    }
}

TEST(ReadFloat, RefusesWithTheConversionMessage) {
    const char* bad[] = {"", "abc", "1,5", "inf", "nan", "1e999", "--1", "0x10", "1 2"};
    for (const char* text : bad) {
        try {
            readFloat(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const CalcError& e) {
            EXPECT_EQ(e.what(), std::string("'") + text + "' は浮動小数点数ではありません");
        }
    }
}

TEST(ReadInt, AcceptsDecimalAndHex) {
    EXPECT_EQ(readInt("500"), 500);
    EXPECT_EQ(readInt(" -3 "), -3);
    EXPECT_EQ(readInt("$10"), 16);
    EXPECT_EQ(readInt("0x1F"), 31);
    EXPECT_EQ(readInt("2147483647"), 2147483647);
}

TEST(ReadInt, RefusesWithTheIntegerMessage) {
    for (const char* text : {"1.5", "", "x", "2147483648", "1e3"}) {
        try {
            readInt(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const CalcError& e) {
            EXPECT_EQ(e.what(), std::string("'") + text + "' は整数ではありません");
        }
    }
}

TEST(ReadIntInRange, OutsideIsTheRangeError) {
    EXPECT_EQ(readIntInRange("65535", 0, 65535), 65535);
    EXPECT_EQ(readIntInRange("0", 0, 65535), 0);
    for (const char* text : {"70000", "-1"}) {
        try {
            readIntInRange(text, 0, 65535);
            ADD_FAILURE() << text;
        } catch (const CalcError& e) {
            EXPECT_STREQ(e.what(), "範囲チェックエラー");
        }
    }
}

}  // namespace
}  // namespace nagiro

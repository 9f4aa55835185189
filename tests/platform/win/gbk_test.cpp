/*
 * Checks the UTF-8 and GBK converters against each other's fixed byte strings, in short and long
 * text, and checks that malformed or unmappable input yields no value.
 */
#include "platform/win/gbk.h"

#include <gtest/gtest.h>

#include <string>

namespace gbk_test {

TEST(Gbk, ConvertsKnownBytesBothWays) {
    struct Case {
        const char* utf8;
        std::string gbk;
    };
    const Case cases[] = {
        {"信息", "\xD0\xC5\xCF\xA2"},
        {"编译通过", "\xB1\xE0\xD2\xEB\xCD\xA8\xB9\xFD"},
        {"Row 12: 信息.", "Row 12: \xD0\xC5\xCF\xA2."},
        {"plain ASCII\r\n", "plain ASCII\r\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(zt::Utf8ToGbk(c.utf8), c.gbk);
        EXPECT_EQ(zt::GbkToUtf8(c.gbk), std::string(c.utf8));
    }
}

TEST(Gbk, ConvertsLongText) {
    std::string utf8;
    std::string gbk;
    // Four characters a round make 20000 in all: 60000 bytes of UTF-8 against 40000 of GBK, so the
    // output length differs from the input's.
    for (int i = 0; i < 5000; ++i) {
        utf8 += "编译通过";
        gbk += "\xB1\xE0\xD2\xEB\xCD\xA8\xB9\xFD";
    }
    EXPECT_EQ(zt::Utf8ToGbk(utf8), gbk);
    EXPECT_EQ(zt::GbkToUtf8(gbk), utf8);
}

TEST(Gbk, InvalidInputGivesNothing) {
    struct Case {
        const char* label;
        std::string text;
    };
    // The literal is split after \xFF because a hex escape would take the following b as another
    // digit.
    const Case gbk[] = {
        {"lead byte cut off", "ok\xD0"},
        {"byte 0xFF", "a\xFF" "b"},
        {"bad trail byte", "\xD0\x20"},
    };
    for (const Case& c : gbk) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(zt::GbkToUtf8(c.text), std::nullopt);
    }
    // The emoji is well-formed UTF-8 but has no GBK form; the valid "ok " before it is not
    // returned either.
    const Case utf8[] = {
        {"sequence cut off", "ok\xE4\xBF"},
        {"byte 0xFF", "a\xFF" "b"},
        {"lone continuation", "\x80"},
        {"no GBK form (emoji)", "ok \xF0\x9F\x98\x80"},
    };
    for (const Case& c : utf8) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(zt::Utf8ToGbk(c.text), std::nullopt);
    }
}

}  // namespace gbk_test

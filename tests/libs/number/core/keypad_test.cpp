/*
 * Exercises the keypad arithmetic on a plain integer. PressKeypad edits the value in place and
 * returns whether the key was accepted; FormatKeypad turns the value into the displayed text. The
 * keys form a sequence in which each press works on what the last one left, so the order of
 * presses decides the result.
 */
#include "libs/number/core/keypad.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace keypad_test {

using number::KeypadDigitId;
using number::kKeypadBackspace;
using number::kKeypadClear;
using number::kKeypadNegate;
using number::PressKeypad;

// Presses the digits of `digits` in order; all must be accepted.
int32_t Typed(const char* digits) {
    int32_t value = 0;
    for (const char* c = digits; *c; ++c) EXPECT_TRUE(PressKeypad(value, KeypadDigitId(*c - '0'))) << c;
    return value;
}

TEST(KeypadTest, SignThenDigitsThenBackspace) {
    int32_t value = 0;
    // The digit after the sign key extends the number away from zero: 12 becomes -12, then -12 *
    // 10 - 3 = -123.
    for (int id : {KeypadDigitId(1), KeypadDigitId(2), kKeypadNegate, KeypadDigitId(3)}) {
        EXPECT_TRUE(PressKeypad(value, id));
    }
    EXPECT_EQ(number::FormatKeypad(value), "-123");
    EXPECT_TRUE(PressKeypad(value, kKeypadBackspace));
    EXPECT_EQ(number::FormatKeypad(value), "-12");
    EXPECT_TRUE(PressKeypad(value, kKeypadClear));
    EXPECT_EQ(number::FormatKeypad(value), "0");
}

TEST(KeypadTest, BackspaceTruncatesTowardZero) {
    // Dividing -7 by 10 gives 0 when truncated; rounding down would leave -1.
    int32_t value = -7;
    EXPECT_TRUE(PressKeypad(value, kKeypadBackspace));
    EXPECT_EQ(value, 0);
    value = 0;
    EXPECT_TRUE(PressKeypad(value, kKeypadNegate));  // -0 stays 0: the next digit is positive
    EXPECT_TRUE(PressKeypad(value, KeypadDigitId(5)));
    EXPECT_EQ(value, 5);
}

TEST(KeypadTest, DigitsStopAtTheLimitOnBothSides) {
    struct Case {
        const char* typed;
        bool negative;
        int digit;
        bool accepted;
        int32_t after;
    };
    // The cap is 2147483647 on both sides. From 214748364 a 7 lands exactly on it, while 8 would
    // make 2147483648. From 214748365 even a 0 is too much, as 2147483650 exceeds the cap. A
    // refused digit leaves the value as it was.
    const Case cases[] = {
        {"214748364", false, 7, true, 2147483647},
        {"214748364", false, 8, false, 214748364},
        {"214748364", false, 9, false, 214748364},
        {"214748365", false, 0, false, 214748365},
        {"214748364", true, 7, true, -2147483647},
        {"214748364", true, 8, false, -214748364},  // |-2147483640| + 8 exceeds the cap
        {"2147483647", false, 0, false, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.negative ? "-" : "") + c.typed + " then " + std::to_string(c.digit));
        int32_t value = Typed(c.typed);
        if (c.negative) {
            // The sign comes after the typing because Typed takes digits only.
            ASSERT_TRUE(PressKeypad(value, kKeypadNegate));
        }
        EXPECT_EQ(PressKeypad(value, KeypadDigitId(c.digit)), c.accepted);
        EXPECT_EQ(value, c.after);
    }

    // At the limit every further digit is refused, and the value negates cleanly.
    int32_t value = Typed("2147483647");
    for (int d = 0; d <= 9; ++d) EXPECT_FALSE(PressKeypad(value, KeypadDigitId(d)));
    // The cap excludes -2147483648, the one int32_t value whose negation would overflow.
    EXPECT_TRUE(PressKeypad(value, kKeypadNegate));
    EXPECT_EQ(number::FormatKeypad(value), "-2147483647");
}

TEST(KeypadTest, OtherIdsChangeNothing) {
    int32_t value = 42;
    // An id that is no key is refused with false, the same answer as a digit beyond the cap.
    for (int id : {0, 99, 102, 116, 1000}) EXPECT_FALSE(PressKeypad(value, id)) << id;
    EXPECT_EQ(value, 42);
}

}  // namespace keypad_test

// The pattern view's blink on timer 4096 and tool 41's shoe-code mark.

#include "korvane/view/core/code_blink.h"

#include <gtest/gtest.h>

#include "korvane/view/core/pattern_view_state.h"

namespace korvane {
namespace code_blink_test {

// Packs a blink word with the count in the low bits and the phase from kBlinkPhaseShift up.
// Nothing is masked, so a count must stay below the phase bits.
uint32_t Word(uint32_t count, uint32_t phase) { return count | (phase << kBlinkPhaseShift); }

// A running count takes precedence: Word(5, 2) becomes Word(6, 2), and the phase moves only while
// the count is 0, from 2 to 1 and from 1 or 3 to 2. Only the tick that wraps the count from 20 to
// 0 asks for the timer to stop.
TEST(CodeBlinkTest, ATickAdvancesTheLocatedCellOrAlternatesThePhase) {
    struct Case {
        uint32_t before;
        uint32_t after;
        bool stop;
        bool repaint;
    };
    const Case cases[] = {
        {Word(1, 0), Word(2, 0), false, true},
        {Word(19, 0), Word(20, 0), false, true},
        {Word(20, 0), Word(0, 0), true, true},   // past 20 the located cell stops blinking
        {Word(5, 2), Word(6, 2), false, true},   // the count runs first, the phase waits
        {Word(0, 2), Word(0, 1), false, true},
        {Word(0, 1), Word(0, 2), false, true},
        {Word(0, 3), Word(0, 2), false, true},
        {Word(0, 0), Word(0, 0), false, false},  // nothing blinks
        {Word(0, 2) | 0x80, Word(0, 1) | 0x80, false, true},  // other bits stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        const BlinkTick tick = TickBlink(c.before);
        EXPECT_EQ(tick.blinkWord, c.after);
        EXPECT_EQ(tick.stopTimer, c.stop);
        EXPECT_EQ(tick.repaint, c.repaint);
    }
    // Marked codes alternate on every tick.
    uint32_t word = Word(0, 2);
    for (uint32_t expected : {1u, 2u, 1u, 2u}) {
        word = TickBlink(word).blinkWord;
        EXPECT_EQ(CodeBlinkPhase(word), expected);
    }
}

TEST(CodeBlinkTest, OnlyCodes100To253AreMarked) {
    std::array<uint8_t, 256> table{};
    for (int code : {0, 99, 254, 255}) EXPECT_FALSE(MarkShoeCode(table, static_cast<uint8_t>(code))) << code;
    // The refused codes must leave the table untouched, which is checked before the accepted calls
    // write to it.
    EXPECT_EQ(table, (std::array<uint8_t, 256>{}));
    EXPECT_TRUE(MarkShoeCode(table, 100));
    EXPECT_TRUE(MarkShoeCode(table, 253));
    std::array<uint8_t, 256> expected{};
    expected[100] = 255;
    expected[253] = 255;
    EXPECT_EQ(table, expected);
}

// StartCodeBlink changes the word in place, setting phase 2 and keeping unrelated bits such as
// 0x100. Either a set phase or a running count makes it return false, and the located word stays
// as it was.
TEST(CodeBlinkTest, TheCodeBlinkStartsOnlyWhenNothingBlinks) {
    uint32_t word = 0x100;
    EXPECT_TRUE(StartCodeBlink(word));
    EXPECT_EQ(word, 0x100u | Word(0, 2));
    EXPECT_FALSE(StartCodeBlink(word));
    uint32_t located = Word(3, 0);
    EXPECT_FALSE(StartCodeBlink(located));
    EXPECT_EQ(located, Word(3, 0));
}

// The result is a separate vector, one entry per plane cell. A cell that already holds 10 passes
// through, so it looks the same as a marked one.
TEST(CodeBlinkTest, MarkedCodesShowAsCode10) {
    std::array<uint8_t, 256> table{};
    table[120] = 255;
    table[130] = 1;  // only 255 marks
    const uint8_t plane[] = {120, 130, 0, 120, 10};
    EXPECT_EQ(ShowMarkedCodes(plane, 5, table), (std::vector<uint8_t>{10, 130, 0, 10, 10}));
}

}  // namespace code_blink_test
}  // namespace korvane

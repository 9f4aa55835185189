/*
 * Checks the text and fill colour a panel cell gets for its kind and value. The racking text comes
 * from a function passed in by the caller, so a recognisable substitute is used for it here. An
 * action code is drawn by two kinds of cell, one for each half of the action, and each half has
 * its own text and colour.
 */
#include "libs/simpanel/core/value_texts.h"

#include <gtest/gtest.h>

namespace value_texts_test {

using namespace simpanel;
using zt::RGB;

// A racking form of neither program: the faces take whatever text it gives.
std::string Racked(int value) { return "r" + std::to_string(value); }

// Passes Racked for each kind, so an "r" at the front of a text shows that the function was used.
ValueFace Face(int kind, int value) { return FaceOf(kind, value, Racked); }

struct FaceCase {
    int kind;
    int value;
    const char* text;
    // An absent colour means the cell has no fill of its own, which is different from black.
    std::optional<zt::COLORREF> interior;
};

TEST(ValueTextsTest, EachKindDrawsItsTextAndColour) {
    // A carrier set lists its bits as digits from 1: 0b1011 has bits 0, 1 and 3, hence "124". The
    // set 0x30 has no digit to show but is not zero, so it is still coloured. For racking, 0xC203
    // is 49667 in decimal.
    const FaceCase cases[] = {
        {kNumber, 0, "0", std::nullopt},
        {kNumberWithLookup, 17, "17", RGB(0, 255, 255)},
        {kDisplayNumber, 1, "1", RGB(0, 255, 255)},
        {kBracketedNumber, 250, "(250)", RGB(100, 100, 255)},
        {kBracketedNumber, 0, "(0)", std::nullopt},
        {kCarrierSet, 0b0100, "3", RGB(0, 100, 255)},
        {kCarrierSet, 0b1011, "124", RGB(0, 100, 255)},
        {kCarrierSet, 0x30, "", RGB(0, 100, 255)},  // only four carriers have a digit
        {kCarrierSet, 0, "", std::nullopt},
        {kRacking, 0xC203, "r49667", RGB(0, 100, 255)},
        {kRacking, 0, "r0", std::nullopt},
    };
    for (const FaceCase& c : cases) {
        const ValueFace f = Face(c.kind, c.value);
        EXPECT_EQ(f.text, c.text) << c.kind << " " << c.value;
        EXPECT_EQ(f.interior, c.interior) << c.kind << " " << c.value;
    }
}

TEST(ValueTextsTest, ActionCodesShowTheirStitchAndTuckHalves) {
    // Either half may be empty: code 6 has only a tuck text, code 3 only a stitch text. Code 40
    // shows the same pair as 16.
    const struct {
        int code;
        const char* stitch;
        const char* tuck;
    } cases[] = {
        {0, "", ""},
        {1, "编织", ""},
        {2, "编织", "吊目"},
        {3, "翻针", ""},
        {4, "翻针", "接针"},
        {5, "编织", "接针"},
        {6, "", "吊目"},
        {7, "编织", "粗目"},
        {8, "", "接针"},
        {9, "挑半目", ""},
        {10, "", "集"},
        {11, "", "粗目"},
        {12, "", "吊目二度"},
        {13, "编织", "吊目二度"},
        {14, "", "接针二度"},
        {15, "翻针", "接针二度"},
        {16, "挑半目", "粗目"},
        {40, "挑半目", "粗目"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Face(kStitchAction, c.code).text, c.stitch) << c.code;
        EXPECT_EQ(Face(kTuckAction, c.code).text, c.tuck) << c.code;
        // A half without text must have no colour either, or an empty cell would look filled.
        if (*c.stitch == '\0') {
            EXPECT_FALSE(Face(kStitchAction, c.code).interior) << c.code;
        }
        if (*c.tuck == '\0') {
            EXPECT_FALSE(Face(kTuckAction, c.code).interior) << c.code;
        }
    }
    // Code 4 fills both halves, each with a colour of its own.
    EXPECT_EQ(Face(kStitchAction, 4).interior, RGB(255, 100, 0));  // orange
    EXPECT_EQ(Face(kTuckAction, 4).interior, RGB(100, 255, 0));    // yellow-green
    EXPECT_EQ(Face(kTuckAction, 12).interior, RGB(255, 0, 100));
    EXPECT_EQ(Face(kTuckAction, 14).interior, RGB(0, 100, 255));
    EXPECT_EQ(Face(kStitchAction, 9).interior, RGB(100, 255, 100));
}

}  // namespace value_texts_test

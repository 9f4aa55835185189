/*
 * Runs both forms of CCompile::GetBackLine over short rows and compares the needles that receive a
 * back stitch, 0x22. The section form takes one backing type for a range of needles; the plane
 * form reads a type per needle from a second row. Besides its arguments, the result can depend on
 * engine state: the counters m_nRowMark1 and m_nRowMark2, the width mode m_n1x1Mode, the user
 * table and the work row m_pTflwBack. The caller's mark row carries what earlier passes of the
 * same row have already backed. Tests therefore set the state they depend on before each call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "ulmo/engine/ccompile.h"

namespace ccompile_tflw_back_test {

constexpr int kWidth = 16;

// The colour line of most cases: three colours, needle 6 empty.
const std::vector<uint8_t> kLine = {1, 2, 3, 1, 2, 3, 0, 1, 1, 2, 2, 3, 1, 3, 3, 1};

// A row of kWidth bytes holding value at the listed needles, 0 elsewhere.
std::vector<uint8_t> At(std::initializer_list<int> needles, uint8_t value) {
    std::vector<uint8_t> row(kWidth, 0);
    for (int n : needles) row[n] = value;
    return row;
}

std::vector<uint8_t> Stitches(std::initializer_list<int> needles) { return At(needles, 0x22); }

// Carriers are numbered from 1 in the order of the keys. With keys 1, 2, 3 the entry of colour k
// has index k - 1, which is the index most calls pass along with the colour.
std::vector<tagYARNINFO> Yarns(std::initializer_list<uint8_t> keys) {
    std::vector<tagYARNINFO> yarns;
    uint8_t carrier = 1;
    for (uint8_t k : keys) yarns.push_back({k, carrier++, 0});
    return yarns;
}

// First and last are one-based and inclusive, so Section(3, 10) covers needles 2 to 9 of the
// zero-based rows.
tagTRANSFER Section(int first, int last) {
    return {static_cast<int16_t>(first), static_cast<int16_t>(last), -1};
}

class CCompileTflwBack : public ::testing::Test {
protected:
    // The width has to be set before TflwBackRow prepares the work row; Work() and the tests that
    // preset marks need at least kWidth bytes in it.
    CCompileTflwBack() {
        engine.m_nWidth = kWidth;
        engine.TflwBackRow();
    }
    std::vector<uint8_t> Work() const {
        return std::vector<uint8_t>(engine.m_pTflwBack.begin(),
                                    engine.m_pTflwBack.begin() + kWidth);
    }

    CCompile engine;
};

TEST_F(CCompileTflwBack, TypeTwoBacksEveryColouredNeedleAndMarksTheWorkRow) {
    const std::vector<uint8_t> line = {1, 1, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Needle 9 lies outside the section of needles 0 to 4, so its clearing shows that the work row
    // is reset beyond the section.
    engine.m_pTflwBack[9] = 7;  // cleared by the backing
    std::vector<uint8_t> back(kWidth, 0);
    engine.GetBackLine(line.data(), back.data(), 1, Section(1, 5), 2, 2, 0, Yarns({1, 2}),
                       nullptr);
    EXPECT_EQ(back, Stitches({0, 1, 3, 4}));
    EXPECT_EQ(Work(), At({0, 1, 3, 4}, 0x80));
}

// Section form, one pass over kLine from an empty back row (yarn keys 1, 2, 3).
TEST_F(CCompileTflwBack, SectionFormByBackingType) {
    struct Case {
        const char* what;
        uint8_t type;
        uint8_t colour;
        uint8_t count;
        uint8_t index;
        int16_t counter;
        int wide;
        int first;
        int last;
        std::vector<uint8_t> back;
        std::vector<uint8_t> work;  // empty: not checked
    };
    const std::vector<uint8_t> all = Stitches({0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    const std::vector<uint8_t> none(kWidth, 0);
    // Needles are picked by a start and a step, then filtered. Needle 6 is empty and is never
    // backed; types 8 to 15 also pass over the pass's own colour. Type 10 steps 0, 4, 8, 12 and
    // loses 4, which is colour 2, leaving {0, 8, 12}. Type 19 steps 2, 6, 10, 14 and loses only
    // the empty 6, as it keeps its own colour on 10. Double width doubles start and step: type 5
    // goes from 1 by 3 to 2 by 6, giving {2, 8, 14}.
    const Case cases[] = {
        {"2 every needle", 2, 2, 3, 1, 0, 0, 1, 16,
         all, At({0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0x80)},
        {"2 inside the section", 2, 2, 3, 1, 0, 0, 3, 10, Stitches({2, 3, 4, 5, 7, 8, 9}), {}},
        {"3 rank 2 counter 0: even", 3, 2, 3, 1, 0, 0, 1, 16,
         Stitches({0, 2, 4, 8, 10, 12, 14}), At({0, 2, 4, 8, 10, 12, 14}, 0x80)},
        {"3 rank 2 counter 1: odd", 3, 2, 3, 1, 1, 0, 1, 16,
         Stitches({1, 3, 5, 7, 9, 11, 13, 15}), {}},
        {"3 rank 1 counter 0: from the second needle", 3, 1, 3, 0, 0, 0, 3, 16,
         Stitches({3, 5, 7, 9, 11, 13, 15}), {}},
        {"3 double width: every fourth, no marks", 3, 2, 3, 1, 0, 1, 1, 16,
         Stitches({0, 4, 8, 12}), none},
        {"4 rank 2 counter 0: odd", 4, 2, 3, 1, 0, 0, 1, 16,
         Stitches({1, 3, 5, 7, 9, 11, 13, 15}), {}},
        {"5 k 2: from needle 1 by 3", 5, 2, 3, 1, 0, 0, 1, 16,
         Stitches({1, 4, 7, 10, 13}), At({1, 4, 7, 10, 13}, 0x80)},
        {"5 k 0 taken as 3", 5, 2, 3, 1, 1, 0, 1, 16, Stitches({2, 5, 8, 11, 14}), {}},
        {"5 double width", 5, 2, 3, 1, 0, 1, 1, 16, Stitches({2, 8, 14}), {}},
        {"6 not last: other colours by 2", 6, 2, 3, 1, 0, 0, 1, 16,
         Stitches({3, 5, 7, 11, 13, 15}), {}},
        {"6 not last, double width", 6, 2, 3, 1, 0, 1, 1, 16, Stitches({2, 14}), {}},
        {"7 four colours: from (1+1-1+1) mod 3", 7, 2, 4, 1, 1, 0, 1, 16,
         Stitches({2, 5, 8, 11, 14}), {}},
        {"8 three colours, parities equal", 8, 2, 3, 1, 1, 0, 1, 16, Stitches({0, 8, 12}), {}},
        {"8 three colours, parities differ", 8, 2, 3, 1, 0, 0, 1, 16, Stitches({2, 14}), {}},
        {"8 two colours: every second", 8, 2, 2, 1, 0, 0, 1, 16, Stitches({0, 2, 8, 12, 14}), {}},
        {"9 by 3, colour 2 skipped", 9, 2, 3, 1, 0, 0, 1, 16, Stitches({0, 3, 12, 15}), {}},
        {"10 by 4", 10, 2, 3, 1, 0, 0, 1, 16, Stitches({0, 8, 12}), {}},
        {"11 by 5", 11, 2, 3, 1, 0, 0, 1, 16, Stitches({0, 5, 15}), {}},
        {"12 by 6", 12, 2, 3, 1, 0, 0, 1, 16, Stitches({0, 12}), {}},
        {"13 odd index", 13, 2, 3, 1, 0, 0, 1, 16, Stitches({2, 14}), {}},
        {"13 even index", 13, 2, 3, 0, 0, 0, 1, 16, Stitches({0, 8, 12}), {}},
        {"14 k 1", 14, 2, 3, 1, 0, 0, 1, 16, Stitches({12}), {}},
        {"14 k 0", 14, 2, 3, 1, 1, 0, 1, 16, Stitches({0, 8}), {}},
        {"15 odd index: every 12 from 6", 15, 2, 3, 1, 0, 0, 1, 16, none, {}},
        {"15 even index: every 12", 15, 2, 3, 0, 0, 0, 1, 16, Stitches({0, 12}), {}},
        {"16 all-zero user table", 16, 2, 3, 1, 0, 0, 1, 16, none, {}},
        {"18 by 3 from rank", 18, 2, 3, 1, 0, 0, 1, 16, Stitches({2, 5, 8, 11, 14}), {}},
        {"19 by 4, own colour too", 19, 2, 3, 1, 0, 0, 1, 16, Stitches({2, 10, 14}), {}},
        {"20 by 5", 20, 2, 3, 1, 0, 0, 1, 16, Stitches({2, 7, 12}), {}},
        {"21 by 6", 21, 2, 3, 1, 0, 0, 1, 16, Stitches({2, 8, 14}), {}},
        {"22 by 8", 22, 2, 3, 1, 0, 0, 1, 16, Stitches({0, 8}), {}},
        {"17 nothing", 17, 2, 3, 1, 0, 0, 1, 16, none, {}},
        {"1 nothing", 1, 2, 3, 1, 0, 0, 1, 16, none, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One engine serves all the cases, so the counter, the width mode and the work row are set
        // afresh each time; otherwise marks left by one case could reach the next.
        engine.m_nRowMark1 = c.counter;
        engine.m_n1x1Mode = c.wide;
        std::fill(engine.m_pTflwBack.begin(), engine.m_pTflwBack.end(), uint8_t{0});
        std::vector<uint8_t> back(kWidth, 0);
        std::vector<uint8_t> mark(kWidth, 0);
        engine.GetBackLine(kLine.data(), back.data(), c.colour, Section(c.first, c.last), c.count,
                           c.type, c.index, Yarns({1, 2, 3}), mark.data());
        EXPECT_EQ(back, c.back);
        if (!c.work.empty()) {
            EXPECT_EQ(Work(), c.work);
        }
    }
}

TEST_F(CCompileTflwBack, SectionFormKeepsBackBytesAlreadySet) {
    std::vector<uint8_t> back(kWidth, 0);
    // Needles 0 and 3 are coloured and inside the section, so type 2 would back them if their
    // bytes were empty. Their old values must survive, while 1 and 2 are filled.
    back[0] = 0x11;
    back[3] = 5;
    engine.GetBackLine(kLine.data(), back.data(), 2, Section(1, 4), 3, 2, 1, Yarns({1, 2, 3}),
                       nullptr);
    std::vector<uint8_t> expected(kWidth, 0);
    expected[0] = 0x11;
    expected[1] = expected[2] = 0x22;
    expected[3] = 5;
    EXPECT_EQ(back, expected);
}

// Type 6 shares the mark row between the passes of a row: every needle is backed by
// exactly one colour, the last colour taking what the others left.
TEST_F(CCompileTflwBack, TypeSixPassesBackEachNeedleOnce) {
    const auto yarns = Yarns({1, 2, 3});
    std::vector<uint8_t> mark(kWidth, 0);
    std::vector<uint8_t> back1(kWidth, 0), back2(kWidth, 0), back3(kWidth, 0);
    back3[0] = 0x11;  // the last colour backs whatever the row holds
    // With three colours the first two passes step by 2. Colour 1 takes the even needles of other
    // colours, {2, 4, 10, 14}, and colour 2 the odd ones. The passes must run in this order with
    // the same mark row, since the third takes each coloured needle not yet marked.
    engine.GetBackLine(kLine.data(), back1.data(), 1, Section(1, 16), 3, 6, 0, yarns, mark.data());
    engine.GetBackLine(kLine.data(), back2.data(), 2, Section(1, 16), 3, 6, 1, yarns, mark.data());
    engine.GetBackLine(kLine.data(), back3.data(), 3, Section(1, 16), 3, 6, 2, yarns, mark.data());
    EXPECT_EQ(back1, Stitches({2, 4, 10, 14}));
    EXPECT_EQ(back2, Stitches({3, 5, 7, 11, 13, 15}));
    EXPECT_EQ(back3, Stitches({0, 1, 8, 9, 12}));
    // Only the first two passes leave marks: the needles of back3 are missing here.
    EXPECT_EQ(mark, At({2, 3, 4, 5, 7, 10, 11, 13, 14, 15}, 1));
}

TEST_F(CCompileTflwBack, TypeSevenWithThreeColoursFollowsTheWorkRow) {
    // With three colours type 7 reads the work row instead of stepping, so the marks must be in
    // place before the call. Needle 9 is colour 2 itself and is still backed.
    for (int n : {0, 3, 6, 9, 12}) engine.m_pTflwBack[n] = 2;
    std::vector<uint8_t> back(kWidth, 0);
    std::vector<uint8_t> mark(kWidth, 0);
    engine.GetBackLine(kLine.data(), back.data(), 2, Section(1, 16), 3, 7, 1, Yarns({1, 2, 3}),
                       mark.data());
    EXPECT_EQ(back, Stitches({0, 3, 9, 12}));  // needle 6 knits no colour
    EXPECT_EQ(mark, std::vector<uint8_t>(kWidth, 0));
}

TEST_F(CCompileTflwBack, TypeSixteenReadsTheUserTableRow) {
    engine.m_nTflwUserW = 4;
    engine.m_nTflwUserH = 2;
    // The column is the count of coloured needles so far, modulo the table width of 4. Row 1 has
    // stitches in columns 0 and 3, so counts 0, 3, 4, 7, 8, 11 and 12 are backed. Past the empty
    // needle 6 the count is one behind the needle number: count 7 is needle 8.
    engine.m_TflwUser = {0, 1, 1, 0,   // row 0
                         1, 0, 0, 1};  // row 1
    engine.m_nRowMark2 = 1;
    std::vector<uint8_t> back(kWidth, 0);
    engine.GetBackLine(kLine.data(), back.data(), 2, Section(1, 16), 3, 16, 1, Yarns({1, 2, 3}),
                       nullptr);
    // The table column counts coloured needles only: needle 7 is the seventh (count 6).
    EXPECT_EQ(back, Stitches({0, 3, 4, 8, 9, 12, 13}));

    engine.m_nRowMark2 = 2;  // past the table: no stitch, no read outside it
    std::fill(back.begin(), back.end(), uint8_t{0});
    engine.GetBackLine(kLine.data(), back.data(), 2, Section(1, 16), 3, 16, 1, Yarns({1, 2, 3}),
                       nullptr);
    EXPECT_EQ(back, std::vector<uint8_t>(kWidth, 0));
}

// Plane form: the backing type of each needle comes from plane 2.
TEST_F(CCompileTflwBack, PlaneFormByBackingType) {
    struct Case {
        const char* what;
        uint8_t type;
        uint8_t index;
        int16_t counter;
        std::vector<uint8_t> back;
    };
    // A type number need not mean the same in both forms. With index 1 and counter 0, the needles
    // {3, 5, 7, 11, 13, 15} belong to type 6 in the section form but to type 7 here.
    const Case cases[] = {
        {"2", 2, 1, 0, Stitches({0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
        {"3 even", 3, 1, 0, Stitches({0, 2, 4, 8, 10, 12, 14})},
        {"4 odd", 4, 1, 0, Stitches({1, 3, 5, 7, 9, 11, 13, 15})},
        {"5 k 2: from 1 by 3", 5, 1, 0, Stitches({1, 4, 7, 10, 13})},
        {"5 k 0: from n-1", 5, 1, 1, Stitches({2, 5, 8, 11, 14})},
        {"6 skips after own colour, rank shift", 6, 1, 0, Stitches({0, 8, 11, 12, 13})},
        {"7 odd, other colours", 7, 1, 0, Stitches({3, 5, 7, 11, 13, 15})},
        {"8 every second, other colours", 8, 1, 0, Stitches({0, 2, 8, 12, 14})},
        {"9 every third", 9, 1, 0, Stitches({0, 3, 12, 15})},
        {"12 every sixth", 12, 1, 0, Stitches({0, 12})},
        {"13 odd index from 2", 13, 1, 0, Stitches({2, 14})},
        {"14 odd index from 4", 14, 1, 0, Stitches({12})},
        {"15 odd index from 6", 15, 1, 0, std::vector<uint8_t>(kWidth, 0)},
        {"15 even index", 15, 0, 0, Stitches({0, 12})},
        {"16 not a plane type", 16, 1, 0, std::vector<uint8_t>(kWidth, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.m_nRowMark1 = c.counter;
        const std::vector<uint8_t> types(kWidth, c.type);
        // Plane 1 is the colour line and plane 2 the backing types. Plane 0 is null, so this form
        // has to work without reading it.
        const uint8_t* rows[3] = {nullptr, kLine.data(), types.data()};
        std::vector<uint8_t> back(kWidth, 0);
        engine.GetBackLine(rows, back.data(), 2, kWidth, 3, c.index, Yarns({1, 2, 3}), nullptr);
        EXPECT_EQ(back, c.back);
    }
}

TEST_F(CCompileTflwBack, PlaneFormTypePerNeedleAndWidth) {
    std::vector<uint8_t> types(kWidth, 0);
    // Needles 8 and 9 are inside the width of 10 but have type 0, so they stay empty although they
    // are coloured.
    for (int i = 0; i < 8; ++i) types[i] = 2;
    types[12] = 2;
    const uint8_t* rows[3] = {nullptr, kLine.data(), types.data()};
    std::vector<uint8_t> back(kWidth, 0);
    engine.GetBackLine(rows, back.data(), 2, 10, 3, 1, Yarns({1, 2, 3}), nullptr);
    EXPECT_EQ(back, Stitches({0, 1, 2, 3, 4, 5, 7}));  // needle 12 lies beyond the width
}

// With fewer than two colours the steps of n - 1 stay 1: the pass backs as the only
// colour instead of stepping by 0.
TEST_F(CCompileTflwBack, FewerThanTwoColoursBackAsOneColour) {
    const auto yarns = Yarns({2});
    const std::vector<uint8_t> everyColoured =
        Stitches({0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    const std::vector<uint8_t> otherColours = Stitches({0, 2, 3, 5, 7, 8, 11, 12, 13, 14, 15});
    for (uint8_t count : {0, 1}) {
        SCOPED_TRACE(count);
        struct Case {
            // The expected row is held by reference, so it has to be a named vector that outlives
            // the loop.
            uint8_t type;
            const std::vector<uint8_t>& back;
        };
        // Type 6 treats the pass as the last colour and, with an empty mark row, takes every
        // coloured needle, its own included. Type 7 still leaves out its own colour: needles 1, 4,
        // 9 and 10.
        for (const Case& c : {Case{5, everyColoured}, Case{6, everyColoured},
                              Case{7, otherColours}}) {
            SCOPED_TRACE(c.type);
            std::vector<uint8_t> back(kWidth, 0);
            std::vector<uint8_t> mark(kWidth, 0);
            engine.GetBackLine(kLine.data(), back.data(), 2, Section(1, 16), count, c.type, 0,
                               yarns, mark.data());
            EXPECT_EQ(back, c.back);
        }
        std::vector<uint8_t> types(kWidth, 6);
        const uint8_t* rows[3] = {nullptr, kLine.data(), types.data()};
        std::vector<uint8_t> back(kWidth, 0);
        engine.GetBackLine(rows, back.data(), 2, kWidth, count, 0, yarns, nullptr);
        EXPECT_EQ(back, Stitches({0, 3, 8, 11, 12, 13, 14, 15}));
        // Refilled in place because rows[2] points into this vector's buffer. The back row is
        // emptied too, so that no stitch of the type 6 call is taken for one of type 7.
        std::fill(types.begin(), types.end(), uint8_t{7});
        std::fill(back.begin(), back.end(), uint8_t{0});
        engine.GetBackLine(rows, back.data(), 2, kWidth, count, 0, yarns, nullptr);
        EXPECT_EQ(back, otherColours);
    }
}

}  // namespace ccompile_tflw_back_test

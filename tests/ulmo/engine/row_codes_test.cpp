// The codes of a row are found once per row content: a row changed in place, or a row
// asked about among more others than are kept, is answered from its bytes as they are.

#include "ulmo/engine/row_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/act_step_tables.h"
#include "ulmo/engine/ccompile.h"

namespace zt_test {
namespace row_codes_test {

std::vector<int> Codes(const CRowCodes::Set& set) {
    std::vector<int> out;
    for (int c = 0; c < 256; ++c) {
        if (set[c]) out.push_back(c);
    }
    return out;
}

TEST(RowCodes, TheSetFollowsTheBytesNotTheAddress) {
    CRowCodes codes;
    std::vector<uint8_t> row = {1, 1, 4, 1, 255};
    EXPECT_EQ(Codes(codes.Of(row.data(), 5)), (std::vector<int>{1, 4, 255}));
    row[2] = 1;  // changed in place
    EXPECT_EQ(Codes(codes.Of(row.data(), 5)), (std::vector<int>{1, 255}));
    EXPECT_EQ(Codes(codes.Of(row.data(), 4)), (std::vector<int>{1}));  // the first 4 only
    // The same bytes elsewhere.
    const std::vector<uint8_t> copy = row;
    EXPECT_EQ(Codes(codes.Of(copy.data(), 5)), (std::vector<int>{1, 255}));
    EXPECT_TRUE(codes.Of(row.data(), 0).none());
    EXPECT_TRUE(codes.Of(nullptr, 5).none());
}

TEST(RowCodes, MoreRowsInTurnThanAreKeptEachGiveTheirOwn) {
    CRowCodes codes;
    std::vector<std::vector<uint8_t>> rows;
    for (uint8_t c = 0; c < 12; ++c) rows.push_back({c, static_cast<uint8_t>(c + 100), c});
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(Codes(codes.Of(rows[i].data(), 3)),
                      (std::vector<int>{static_cast<int>(i), static_cast<int>(i) + 100}))
                << "row " << i << " round " << round;
        }
    }
}

// The set is found eight needles at a time, a word equal to the one before passed over:
// one code out of the row's pattern at any needle, the last whole word's and the ones
// after it included, is seen at every width.
TEST(RowCodes, AnOddCodeAnywhereInARepeatingRowIsSeen) {
    CRowCodes codes;
    for (int width : {1, 7, 8, 9, 15, 16, 17, 24, 31, 63, 64, 65, 200, 1001}) {
        for (const std::vector<uint8_t>& pattern :
             {std::vector<uint8_t>{1}, std::vector<uint8_t>{1, 2}, std::vector<uint8_t>{4, 4, 5, 5, 6, 6, 7, 7}}) {
            for (int odd = 0; odd < width; ++odd) {
                std::vector<uint8_t> row(static_cast<size_t>(width));
                for (int n = 0; n < width; ++n) row[n] = pattern[n % pattern.size()];
                row[odd] = 200;
                std::vector<int> expected;
                for (int c = 0; c < 256; ++c) {
                    if (std::find(row.begin(), row.end(), c) != row.end()) expected.push_back(c);
                }
                ASSERT_EQ(Codes(codes.Of(row.data(), width)), expected)
                    << "width " << width << ", pattern of " << pattern.size() << ", odd needle " << odd;
                std::vector<int> listed;
                codes.ForEach(row.data(), width, [&](uint8_t c) { listed.push_back(c); });
                ASSERT_EQ(listed, expected);
                ASSERT_EQ(codes.Count(row.data(), width), static_cast<int>(expected.size()));
            }
        }
    }
}

// The row questions of the walk on one work row whose bytes change between questions,
// as the walk's rows do from one design row to the next.
class RowQuestions : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    RowQuestions() {
        engine.m_nWidth = kWidth;
        engine.m_pLoopCount.assign(kWidth, tagKNITINFO{});
        engine.m_pLoopOrigin.assign(kWidth, tagKNITINFO{});
    }
    ~RowQuestions() override { CCPL::m_bRDF = 0; }
    ScopedActStep table{StandardActStep()};
    CCompile engine;
    std::vector<uint8_t> row = std::vector<uint8_t>(kWidth, 1);  // front knits
    std::vector<uint8_t> steps = std::vector<uint8_t>(kWidth, 1);
};

TEST_F(RowQuestions, TransferSectionsOfARowChangedInPlace) {
    std::vector<tagTRANSFER> sections;
    engine.ReadTransferSection(sections, row.data(), kWidth);
    EXPECT_TRUE(sections.empty());
    row[150] = 100;  // a transfer
    engine.ReadTransferSection(sections, row.data(), kWidth);
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].nFirst, 150);
    EXPECT_EQ(sections[0].nLast, 150);
    row[150] = 1;
    engine.ReadTransferSection(sections, row.data(), kWidth);
    EXPECT_TRUE(sections.empty());
}

TEST_F(RowQuestions, FinishedFollowsStepsChangedInPlace) {
    EXPECT_EQ(engine.IsFinished(row.data(), steps.data(), nullptr), 0);  // all at step 1
    steps.assign(kWidth, 4);
    EXPECT_EQ(engine.IsFinished(row.data(), steps.data(), nullptr), 1);  // all done
    steps[120] = 1;
    EXPECT_EQ(engine.IsFinished(row.data(), steps.data(), nullptr), 0);
    steps[120] = 2;  // a front knit has no action at step 2
    EXPECT_EQ(engine.IsFinished(row.data(), steps.data(), nullptr), 1);
    steps.assign(kWidth, 2);
    EXPECT_EQ(engine.IsFinished(row.data(), steps.data(), nullptr), 1);
    int code = 0;
    while (code < 256 && CCPL::m_bActStep[code][2] == 0) ++code;
    ASSERT_LT(code, 256) << "the table has an action at step 2";
    row[199] = static_cast<uint8_t>(code);
    EXPECT_EQ(engine.IsFinished(row.data(), steps.data(), nullptr), 0);
}

TEST_F(RowQuestions, StartCodeAndTrianglesOfARowChangedInPlace) {
    EXPECT_EQ(engine.GetStartCode(row.data()), 4);
    row[90] = 4;
    EXPECT_EQ(engine.GetStartCode(row.data()), 5);
    CCPL::m_bRDF = 1;  // a front knit and a front tuck need two passes
    EXPECT_EQ(engine.CheckTriangle(row.data(), 0), 91);
    row[90] = 1;
    EXPECT_EQ(engine.CheckTriangle(row.data(), 0), 0);
    EXPECT_EQ(engine.GetStartCode(row.data()), 4);
}

TEST_F(RowQuestions, LinkTransfersFollowBedsChangedInPlace) {
    std::vector<uint8_t> beds(kWidth, 1);  // loops on the front, as the next row knits
    std::vector<uint8_t> out(kWidth, 0);
    EXPECT_EQ(engine.GetTransfer4Link(out.data(), row.data(), row.data(), beds.data(), kWidth, 0),
              0);
    EXPECT_EQ(out, std::vector<uint8_t>(kWidth, 0));
    beds[30] = 2;  // a loop on the back under a front knit
    EXPECT_EQ(engine.GetTransfer4Link(out.data(), row.data(), row.data(), beds.data(), kWidth, 0),
              1);
    EXPECT_EQ(out[30], 5);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0), kWidth - 1);
}

TEST_F(RowQuestions, FirstStepOneTransferOfARowChangedInPlace) {
    int code = 0;
    while (code < 256 && CCPL::m_bActStep[code][1] != 16) ++code;
    ASSERT_LT(code, 256) << "the table has a transfer at step 1";
    EXPECT_EQ(engine.GetFanzhenFirst(row.data(), steps.data()), -1);
    row[77] = static_cast<uint8_t>(code);
    EXPECT_EQ(engine.GetFanzhenFirst(row.data(), steps.data()), 77);
    steps[77] = 2;  // past its step 1
    EXPECT_EQ(engine.GetFanzhenFirst(row.data(), steps.data()), -1);
}

}  // namespace row_codes_test
}  // namespace zt_test

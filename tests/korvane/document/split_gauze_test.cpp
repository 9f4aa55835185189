// Carrier separation: the listed carriers, the typed wide carriers and the strip edit.

#include "korvane/document/split_gauze.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "tests/korvane/document/doc_contents.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace split_gauze_test {

// A 8 x 7 design whose strip rows hold these system-1 / system-2 carriers (17 is how
// the strip shows carrier 15) and an old wide carrier 9 in columns 67 and 68.
class SplitGauzeTest : public ::testing::Test {
protected:
    static constexpr uint8_t kGauze1[] = {1, 3, 0, 3, 12, 0, 17};
    static constexpr uint8_t kGauze2[] = {0, 0, 3, 5, 0, 16, 0};

    SplitGauzeTest() {
        doc_.CreateCanvas(8, 7);
        for (int r = 0; r < 7; ++r) {
            Row(r)[ZT_OPT::kGauze1] = kGauze1[r];
            Row(r)[ZT_OPT::kGauze2] = kGauze2[r];
            Row(r)[ZT_OPT::kWideGauze1] = 9;
            Row(r)[ZT_OPT::kWideGauze2] = 9;
        }
    }
    // Row indexes start at 0 here, and the pointer goes straight into the strip data of the
    // document.
    uint8_t* Row(int index) { return doc_.GetOptData() + index * kStripStride; }

    CKorvaneDoc doc_;
};

// The result is sorted and merges both columns: 3 occurs in each but is listed once. The values 0
// and 17 are left out, as the normal carriers run from 1 to 16.
TEST_F(SplitGauzeTest, ListsTheNormalCarriersOnceInOrder) {
    EXPECT_EQ(ListSplitCarriers(doc_), (std::vector<uint8_t>{1, 3, 5, 12, 16}));
    EXPECT_TRUE(ListSplitCarriers(CKorvaneDoc()).empty());
}

// The two lists are paired by position: 1 to 0, 3 to 7, 5 to 0, 12 to 4 and 16 to 11. Each
// system's carrier sets its own wide column, so row index 3, with 3 and 5, gets 7 and 0. Rows
// whose carrier is 0 or 17 keep the old 9.
TEST_F(SplitGauzeTest, SetsTheWideCarrierOfEveryRowOfTheCarrierInOneStripStep) {
    const auto before = korvane_test::Contents(doc_);
    const std::vector<uint8_t> carriers = ListSplitCarriers(doc_);
    const std::vector<uint8_t> wide = {0, 7, 0, 4, 11};  // 1 and 5 cleared

    ASSERT_TRUE(SplitGauze(doc_, carriers, wide));
    const uint8_t want67[] = {0, 7, 9, 7, 4, 9, 9};
    const uint8_t want68[] = {9, 9, 7, 0, 9, 11, 9};
    auto want = before;
    for (int r = 0; r < 7; ++r) {
        want[3][r * kStripStride + ZT_OPT::kWideGauze1] = want67[r];
        want[3][r * kStripStride + ZT_OPT::kWideGauze2] = want68[r];
    }
    EXPECT_EQ(korvane_test::Contents(doc_), want);
    EXPECT_TRUE(doc_.IsModified());
    // The step is recorded as a strip change alone, and one undo must bring back all the rows
    // together.
    EXPECT_EQ(doc_.UndoRing().GetSlotFlags(doc_.UndoRing().GetCurIndex()), kUndoFlagStrip);
    ASSERT_TRUE(OnUndo(doc_));
    EXPECT_EQ(korvane_test::Contents(doc_), before);
}

// In order: lists of different length, a wide carrier above 16, and carriers 0 and 17, which are
// not normal ones. A refusal must come before any write, so the contents and the modified flag
// stay as they were.
TEST_F(SplitGauzeTest, RefusesListsThatDoNotFit) {
    const auto before = korvane_test::Contents(doc_);
    const std::vector<uint8_t> one = {3};
    const std::vector<uint8_t> none = {0};
    const std::vector<uint8_t> two = {0, 0};
    const std::vector<uint8_t> seventeen = {17};
    EXPECT_FALSE(SplitGauze(doc_, one, two));
    EXPECT_FALSE(SplitGauze(doc_, one, seventeen));
    EXPECT_FALSE(SplitGauze(doc_, none, one)) << "would reach every row without a carrier";
    EXPECT_FALSE(SplitGauze(doc_, seventeen, one));
    EXPECT_EQ(korvane_test::Contents(doc_), before);
    EXPECT_FALSE(doc_.IsModified());
    CKorvaneDoc empty;
    EXPECT_FALSE(SplitGauze(empty, one, one));
}

// Reads the leading number and ignores what follows; text without a number gives 0, and values
// outside 0 to 16 give no result. The range must be tested before narrowing to a byte: 272 is 256
// + 16 and would otherwise pass as 16.
TEST(SplitGauze, ReadsTheTypedWideCarrier) {
    struct Case {
        const char* text;
        std::optional<uint8_t> value;
    };
    const Case cases[] = {
        {"", 0},       {"0", 0},
        {"7", 7},      {"16", 16},
        {"016", 16},   {" 5", 5},
        {"12abc", 12}, {"abc", 0},
        {"17", {}},    {"300", {}},
        {"272", {}},   {"-3", {}},
        {"-0", 0},     {"99999999999999999999", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadWideCarrier(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace split_gauze_test
}  // namespace korvane

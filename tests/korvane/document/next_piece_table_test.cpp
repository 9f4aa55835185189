// The continuation-piece block as its dialog's edits show it: which edit holds which
// bytes, the largest number of each field, and a new design's carriers.

#include "korvane/document/next_piece_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"

namespace korvane {
namespace next_piece_table_test {

using Bytes = std::vector<uint8_t>;

Bytes BytesOf(const tagNEXTPIECE& block) {
    const auto* p = reinterpret_cast<const uint8_t*>(&block);
    return Bytes(p, p + sizeof block);
}

// The edit of column c (0-10) and piece k (1-7).
int Edit(int c, int k) { return kNextPieceFirstEdit + 7 * c + (k - 1); }

TEST(NextPieceTable, EditsHoldTheBlockInItsOrder) {
    const struct {
        int id;
        uint32_t value;
        size_t offset;  // first byte changed
        size_t size;
    } cases[] = {
        {Edit(0, 1), 0x1234, 0, 2},   // start needle of piece 1
        {Edit(1, 7), 0xBEEF, 26, 2},  // end needle of piece 7
        {Edit(2, 1), 11, 28, 1},      // carrier column 1 of piece 1
        {Edit(6, 1), 18, 56, 1},      // carrier column 5 of piece 1
        {Edit(9, 7), 3, 83, 1},       // carrier column 8 of piece 7
        {Edit(10, 1), 1, 84, 1},      // enable flag of piece 1
        {Edit(10, 7), 1, 90, 1},      // enable flag of piece 7
    };
    for (const auto& c : cases) {
        tagNEXTPIECE block{};
        ASSERT_TRUE(SetNextPieceField(block, c.id, c.value)) << c.id;
        EXPECT_EQ(GetNextPieceField(block, c.id), c.value) << c.id;
        Bytes expected(sizeof block, 0);
        expected[c.offset] = static_cast<uint8_t>(c.value);
        if (c.size == 2) expected[c.offset + 1] = static_cast<uint8_t>(c.value >> 8);
        EXPECT_EQ(BytesOf(block), expected) << c.id;
    }
    // Edit 1117 + i is 16-bit value i, edit 1131 + m byte 28 + m.
    EXPECT_EQ(Edit(2, 1), 1131);
    EXPECT_EQ(Edit(10, 7), kNextPieceLastEdit);
}

TEST(NextPieceTable, ANumberBeyondItsFieldIsRefusedAndNotCut) {
    const struct {
        int id;
        uint32_t largest;
    } fields[] = {{Edit(0, 3), 65535}, {Edit(1, 4), 65535}, {Edit(3, 2), 18}, {Edit(9, 6), 18},
                  {Edit(10, 5), 1}};
    CKorvaneDoc doc;
    for (const auto& f : fields) {
        tagNEXTPIECE block = doc.NextPiece();
        EXPECT_EQ(NextPieceFieldMax(f.id), f.largest) << f.id;
        EXPECT_TRUE(SetNextPieceField(block, f.id, f.largest)) << f.id;
        const Bytes taken = BytesOf(block);
        EXPECT_FALSE(SetNextPieceField(block, f.id, f.largest + 1)) << f.id;
        EXPECT_EQ(BytesOf(block), taken) << f.id;
    }
    tagNEXTPIECE block = doc.NextPiece();
    EXPECT_FALSE(SetNextPieceField(block, Edit(0, 1), 65536));
    EXPECT_FALSE(SetNextPieceField(block, Edit(2, 1), 300));
    EXPECT_EQ(BytesOf(block), BytesOf(doc.NextPiece()));
}

TEST(NextPieceTable, ANewDesignShowsCarriersTwoFourSixForPieceOne) {
    CKorvaneDoc doc;
    std::vector<uint32_t> shown;
    for (int c = 2; c <= 9; ++c) shown.push_back(GetNextPieceField(doc.NextPiece(), Edit(c, 1)));
    EXPECT_EQ(shown, (std::vector<uint32_t>{2, 0, 4, 0, 6, 0, 0, 0}));
}

TEST(NextPieceTable, StoringMarksTheDesignWithoutAnUndoStep) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(4, 4));
    tagNEXTPIECE block{};
    block.bEnable[6] = 1;
    StoreNextPiece(doc, block);
    EXPECT_EQ(BytesOf(doc.NextPiece()), BytesOf(block));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.UndoRing().CanUndo());
}

}  // namespace next_piece_table_test
}  // namespace korvane

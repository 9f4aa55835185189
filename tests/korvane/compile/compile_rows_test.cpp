// The compile rows are the strip as the compiler reads it: chosen columns, carriers 9-16
// instead of their shown numbers, and system-2-only rows moved to system 1.

#include "korvane/document/compile_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace compile_rows_test {

// Each test fills strip bytes of a fresh document, has the compile rows built and compares them
// byte by byte. StripRow and OptAt hide that strip rows are kStripStride bytes apart and compile
// rows 132. The tests go from the choice of columns through carrier renumbering and the move
// between systems to rebuilding over old rows, the carrier mask and building into a caller's
// memory.
constexpr int kRow = 132;

// Rows count from 1. The pointer leads into the document's own strip, so writing through it edits
// the design.
uint8_t* StripRow(CKorvaneDoc& doc, int r) { return doc.GetOptData() + (r - 1) * kStripStride; }
// Reads what the last build left, so MakeOptRows has to run first. Row 2, byte 59 is at 132 + 59 =
// 191.
uint8_t OptAt(CKorvaneDoc& doc, int r, int byte) {
    return doc.CompileRows()[(r - 1) * kRow + byte];
}

// EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns a
// value.
CKorvaneDoc MakeDoc(int height) {
    CKorvaneDoc doc;
    EXPECT_TRUE(doc.CreateCanvas(8, height));
    return doc;
}

TEST(CompileRows, TakesOnlyTheColumnsTheCompilerReads) {
    CKorvaneDoc doc = MakeDoc(3);
    for (int r = 1; r <= 3; ++r) {
        // Values run from 101 to 234: none is 0, none wraps, and neighbours in a row or column
        // differ, so a dropped or shifted byte shows. Carrier columns get 160 or more, which keeps
        // renumbering and the system move out of this test.
        for (int b = 0; b < kRow; ++b) StripRow(doc, r)[b] = static_cast<uint8_t>(100 + b + r);
    }
    const std::set<int> taken = {
        1,  2,  3,  4,  5,  9,  12, 13, 15, 18, 19, 21, 22, 24,  25,  26,  28,  29,  30,  31,  32,
        35, 36, 37, 39, 40, 43, 44, 45, 47, 48, 51, 54, 55, 56,  57,  63,  64,  65,  70,  71,  72,
        73, 75, 76, 77, 88, 89, 91, 95, 98, 101, 104, 105, 106, 108, 112, 115, 116, 128, 129,
        59, 60, 61, 62, 67, 68, 69};  // carriers, here values above 18 kept as they are

    // The returned reference is the document's own buffer, not a copy.
    std::vector<uint8_t>& rows = MakeOptRows(doc);
    EXPECT_EQ(&rows, &doc.CompileRows());
    ASSERT_EQ(rows.size(), 3u * kRow);
    for (int r = 1; r <= 3; ++r) {
        for (int b = 0; b < kRow; ++b) {
            const uint8_t want = taken.count(b) ? static_cast<uint8_t>(100 + b + r) : 0;
            EXPECT_EQ(OptAt(doc, r, b), want) << "row " << r << " byte " << b;
        }
    }
}

TEST(CompileRows, CarrierColumnsGiveCarriersNineToSixteenForElevenToEighteen) {
    // 11 to 18 lose 2, while 9 and 10 pass as they are, so 9 and 11 both give carrier 9. From 19
    // up nothing changes.
    const std::vector<std::pair<uint8_t, uint8_t>> cases = {
        {0, 0},   {1, 1},   {8, 8},   {9, 9},   {10, 10}, {11, 9},   {12, 10},
        {17, 15}, {18, 16}, {19, 19}, {20, 20}, {33, 33}, {255, 255}};
    CKorvaneDoc doc = MakeDoc(static_cast<int>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        uint8_t* row = StripRow(doc, static_cast<int>(i) + 1);
        // With the same value in 59 and 60, either both systems have a carrier or neither has, so
        // no row is moved from system 2 to system 1.
        for (int b : {59, 60, 61, 62, 67, 68, 69}) row[b] = cases[i].first;
    }
    MakeOptRows(doc);
    for (size_t i = 0; i < cases.size(); ++i) {
        for (int b : {59, 60, 61, 62, 67, 68, 69}) {
            EXPECT_EQ(OptAt(doc, static_cast<int>(i) + 1, b), cases[i].second)
                << "shown " << int(cases[i].first) << " byte " << b;
        }
    }
}

// One strip row and the compile row expected from it. Bytes 59 and 67 are the carrier and wide
// carrier of system 1, 60 and 68 those of system 2.
struct MoveCase {
    const char* name;
    uint32_t flags;                          // option word
    uint8_t s59, s60, s67, s68;              // strip
    uint8_t o59, o60, o67, o68;              // compile row
};

TEST(CompileRows, SystemTwoAloneMovesToSystemOneUnlessCarrierLockHoldsIt) {
    constexpr uint32_t kKind1 = 1u << kMachineKindShift;
    constexpr uint32_t kKind2 = 2u << kMachineKindShift;
    // The move needs a carrier in 60 and none in 59; a 20 in 59 counts as none and is overwritten.
    // The wide carrier follows only if 67 has no carrier: with 4 there, the 3 moves but the 5
    // stays in 68. A 5 in 68 alone never starts a move. Only kind 2 together with kOptGauzeLock
    // keeps system 2 in place.
    const MoveCase cases[] = {
        {"moved with its wide carrier", 0, 0, 3, 0, 5, 3, 0, 5, 0},
        {"shown numbers moved as carriers", 0, 0, 13, 0, 14, 11, 0, 12, 0},
        {"wide carrier of system 1 stays", 0, 0, 3, 4, 5, 3, 0, 4, 5},
        {"system 1 without a carrier", 0, 20, 3, 0, 5, 3, 0, 5, 0},
        {"wide column 67 without a carrier", 0, 0, 3, 19, 5, 3, 0, 5, 0},
        {"system 2 empty", 0, 0, 0, 0, 5, 0, 0, 0, 5},
        {"system 2 not a carrier", 0, 0, 19, 0, 5, 0, 19, 0, 5},
        {"both systems used", 0, 2, 3, 0, 5, 2, 3, 0, 5},
        {"kind 2 with carrier lock", kKind2 | kOptGauzeLock, 0, 3, 0, 5, 0, 3, 0, 5},
        {"kind 1 with carrier lock", kKind1 | kOptGauzeLock, 0, 3, 0, 5, 3, 0, 5, 0},
        {"kind 2 without carrier lock", kKind2 | kOptSingleLock0, 0, 3, 0, 5, 3, 0, 5, 0},
    };
    for (const MoveCase& c : cases) {
        CKorvaneDoc doc = MakeDoc(2);
        // The option word decides whether the row moves, so it has to be set before MakeOptRows.
        doc.SetMachineFlags(c.flags);
        uint8_t* row = StripRow(doc, 2);
        row[59] = c.s59;
        row[60] = c.s60;
        row[67] = c.s67;
        row[68] = c.s68;
        MakeOptRows(doc);
        EXPECT_EQ(OptAt(doc, 2, 59), c.o59) << c.name;
        EXPECT_EQ(OptAt(doc, 2, 60), c.o60) << c.name;
        EXPECT_EQ(OptAt(doc, 2, 67), c.o67) << c.name;
        EXPECT_EQ(OptAt(doc, 2, 68), c.o68) << c.name;
        // The strip keeps what the user set.
        EXPECT_EQ(row[59], c.s59) << c.name;
        EXPECT_EQ(row[60], c.s60) << c.name;
    }
}

TEST(CompileRows, EveryCallRebuildsTheRowsFromTheStrip) {
    CKorvaneDoc doc = MakeDoc(4);
    // Ten stale rows against a design of four: the buffer must shrink, and byte 96, which the
    // compiler does not read, must come back as 0 instead of 0xEE.
    doc.CompileRows().assign(10 * kRow, 0xEE);  // rows of an earlier, larger design
    StripRow(doc, 4)[95] = 1;
    MakeOptRows(doc);
    ASSERT_EQ(doc.CompileRows().size(), 4u * kRow);
    EXPECT_EQ(OptAt(doc, 4, 95), 1);
    EXPECT_EQ(OptAt(doc, 4, 96), 0);

    // Byte 95 of row 4. The strip byte is cleared next, so a rebuild that kept or merged old rows
    // would still show 77.
    doc.CompileRows()[3 * kRow + 95] = 77;  // a pre-pass wrote into the rows
    StripRow(doc, 4)[95] = 0;
    StripRow(doc, 1)[24] = 9;
    MakeOptRows(doc);
    EXPECT_EQ(OptAt(doc, 4, 95), 0);
    EXPECT_EQ(OptAt(doc, 1, 24), 9);

    // A document without a canvas gives no rows at all.
    CKorvaneDoc empty;
    EXPECT_TRUE(MakeOptRows(empty).empty());
}

TEST(CompileRows, CarrierMaskOfTheRowsUpToTheEndRowLeavesTheDocumentsRows) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(8, 4));
    // No row has byte 95 set yet, so there is no end row and the mask is empty.
    EXPECT_EQ(GetGauzeUsed(doc), 0) << "no end row";
    StripRow(doc, 1)[59] = 3;
    StripRow(doc, 2)[60] = 11;  // shown 11: carrier 9
    StripRow(doc, 3)[54] = 21;  // jacquard: the carriers of yarn group 1
    StripRow(doc, 3)[95] = 1;   // end row
    StripRow(doc, 4)[59] = 5;   // beyond the end
    doc.YarnTable()[0] = 1;     // group 1, record 0: colour 1, carrier 2 ...
    doc.YarnTable()[1] = 2;
    doc.YarnTable()[2] = 16;    // ... and 16
    // Seven marker bytes, not even one whole row: had the mask been worked out in the document's
    // own buffer, they would be gone.
    doc.CompileRows().assign(7, 0xAB);

    // Carrier n sets bit n - 1, so 2, 3, 9 and 16 give bits 1, 2, 8 and 15. Carrier 5 of row 4
    // would add bit 4 and must be missing.
    EXPECT_EQ(GetGauzeUsed(doc), 1u << 1 | 1u << 2 | 1u << 8 | 1u << 15);
    EXPECT_EQ(doc.CompileRows(), std::vector<uint8_t>(7, 0xAB));
    EXPECT_EQ(GetGauzeUsed(CKorvaneDoc()), 0) << "no canvas";
}

// Rows built into a caller's zeroed memory are the rows built aside, byte for byte; a
// room of fewer rows takes as many whole rows as fit and nothing past its end.
TEST(CompileRows, BuiltIntoMemoryAsAside) {
    CKorvaneDoc doc = MakeDoc(3);
    for (int r = 1; r <= 3; ++r) {
        for (int b = 0; b < kRow; ++b) StripRow(doc, r)[b] = static_cast<uint8_t>(7 * b + r);
    }
    const std::vector<uint8_t> aside = BuildCompileRows(doc);
    ASSERT_EQ(CompileRowsSize(doc), aside.size());
    ASSERT_EQ(CompileRowsSize(CKorvaneDoc()), 0u);
    // Room for all three rows, for two and five bytes more, for one byte less than a row, and for
    // nothing.
    for (const size_t room : {size_t{3 * kRow}, size_t{2 * kRow + 5}, size_t{kRow - 1}, size_t{0}}) {
        // The 16 extra bytes lie outside the span and show any write past its end.
        std::vector<uint8_t> memory(room + 16, 0);
        BuildCompileRows(doc, std::span<uint8_t>(memory.data(), room));
        // Rounds down to whole rows: 269 bytes hold two, so 264 are compared and the other five
        // must stay 0 like the 16 behind them.
        const size_t whole = room / kRow * kRow;
        EXPECT_TRUE(std::equal(aside.begin(), aside.begin() + static_cast<ptrdiff_t>(whole), memory.begin()))
            << room;
        EXPECT_TRUE(std::all_of(memory.begin() + static_cast<ptrdiff_t>(whole), memory.end(),
                                [](uint8_t b) { return b == 0; }))
            << room;
    }
}

}  // namespace compile_rows_test
}  // namespace korvane

// The paged grids of the density, speed and parking dialogs: where each cell lands in
// its block, the range checks while typing and afterwards, paging, and the store.

#include "korvane/document/param_grids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/side_files.h"

namespace korvane {
namespace param_grids_test {

using Bytes = std::vector<uint8_t>;

// Copies a block's memory into a vector, so that tests can compare whole blocks and address a cell
// by its byte offset. The block must be plain data for the memcpy to be valid.
template <typename Block>
Bytes BlockBytes(const Block& block) {
    Bytes bytes(sizeof block);
    std::memcpy(bytes.data(), &block, sizeof block);
    return bytes;
}

Bytes DumuBytes(const CKorvaneDoc& doc) { return BlockBytes(doc.DumuParam()); }
Bytes SpeedBytes(const CKorvaneDoc& doc) { return BlockBytes(doc.SpeedParam()); }
Bytes YarnStopTableBytes(const CKorvaneDoc& doc) {
    // Only the part the grid shows; the area goes on beyond it with bytes that the document merely
    // carries.
    return Bytes(doc.YarnStop().begin(), doc.YarnStop().begin() + kYarnStopTableSize);
}

// Types `text` into `edit` of `page` and leaves the cell; no refusal expected.
void Enter(PagedGrid& grid, int page, int edit, const std::string& text) {
    // TurnPage takes a number of pages to move, not a page number, so the difference to the
    // current page is passed. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    ASSERT_FALSE(grid.TurnPage(page - grid.Page()));
    ASSERT_EQ(grid.Page(), page);
    ASSERT_FALSE(grid.Type(edit, text));
    ASSERT_FALSE(grid.Leave(edit));
}

TEST(ParamGrids, EachCellLandsOnItsByteOfTheBlock) {
    struct Case {
        const char* what;
        const ParamGridBlock& block;
        Bytes (*bytes)(const CKorvaneDoc&);
        int page;
        int edit;
        const char* typed;
        size_t byte;   // the value's low byte; a 16-bit value's high byte follows
        Bytes values;  // from `byte` on
    };
    // For density and speed a page shows 8 of 32 segments per row of cells, so the index is row *
    // 32 + (page - 1) * 8 + column. Page 4, edit 8 * 8 + 7 gives 8 * 32 + 24 + 7 = 287, at byte
    // 574 because density values take two bytes. A parking page is one set of 32 bytes with two
    // per carrier, left first: set 2, edit 16 gives 32 + 16 = 48.
    const Case cases[] = {
        {"segment 1 of 全口", kDumuGridBlock, DumuBytes, 1, 4 * 8, "300", 256, {0x2C, 0x01}},
        {"segment 32 of 后1", kDumuGridBlock, DumuBytes, 4, 8 * 8 + 7, "1000", 574, {0xE8, 0x03}},
        {"segment 9 of 前2", kDumuGridBlock, DumuBytes, 2, 0, "5", 16, {5, 0}},
        {"segment 32 of 主速度", kSpeedGridBlock, SpeedBytes, 4, 8 + 7, "120", 63, {120}},
        {"segment 1 of 起底拉力", kSpeedGridBlock, SpeedBytes, 1, 5 * 8, "60", 160, {60}},
        {"set 9, carrier 16 右行", kYarnStopGridBlock, YarnStopTableBytes, 9, 31, "90", 287, {90}},
        {"set 2, carrier 9 左行", kYarnStopGridBlock, YarnStopTableBytes, 2, 16, "7", 48, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKorvaneDoc doc;
        PagedGrid grid = c.block.load(doc);
        Enter(grid, c.page, c.edit, c.typed);
        // The grid works on its own table, so the document differs from it until the store and
        // matches it afterwards.
        EXPECT_TRUE(GridDiffers(doc, grid, c.block));
        c.block.store(grid, doc);
        // A new document's blocks are all zero, so everything outside the typed cell must still be
        // zero; a value that also landed elsewhere would fail the comparison.
        Bytes expected(c.bytes(doc).size(), 0);
        std::copy(c.values.begin(), c.values.end(), expected.begin() + static_cast<std::ptrdiff_t>(c.byte));
        EXPECT_EQ(c.bytes(doc), expected);
        EXPECT_FALSE(GridDiffers(doc, grid, c.block));
    }
}

TEST(ParamGrids, TheParkingCellOfSetNineCarrierSixteenIsByte291OfTheFile) {
    CKorvaneDoc doc;
    doc.SetYarnHead(0x01020304);
    // Lies past the last parking cell, so the store must leave it as it is.
    doc.YarnStop()[kYarnStopAreaSize - 1] = 0xAB;  // carried, never shown
    PagedGrid grid = kYarnStopGridBlock.load(doc);
    Enter(grid, 9, 31, "90");
    kYarnStopGridBlock.store(grid, doc);
    // The file is the 4-byte head, low byte first, followed by the 576 bytes of the area. Set 9,
    // edit 31 is table byte 8 * 32 + 31 = 287 and so file byte 291.
    const Bytes file = YrnBytes(doc);
    ASSERT_EQ(file.size(), 580u);
    EXPECT_EQ(file[291], 90);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{4, 3, 2, 1}));
    EXPECT_EQ(file[579], 0xAB);
    // Just two bytes after the head are not zero: the 90 that was typed and the 0xAB at the end.
    EXPECT_EQ(std::count(file.begin() + 4, file.end(), 0), 576 - 2);
}

// One cell typed character by character (`typed`), or left (nullptr); each step refused
// with `refusal` or passed (nullptr).
struct Step {
    const char* typed;
    const char* refusal;
};

TEST(ParamGrids, RangeChecksWhileTypingAndOnLeaving) {
    struct Case {
        const char* what;
        const ParamGridBlock& block;
        int edit;
        std::vector<Step> steps;
        const char* shown;  // the cell's text afterwards
    };
    // Every cell starts as 7 (density, parking) or 30 (speed), so a restored value shows.
    const char* const k1000 = "请输入0-1000之间的数";
    const char* const k60 = "请输入0-60之间的数";
    const char* const k120 = "请输入20-120之间的数";
    const char* const k2060 = "请输入20-60之间的数";
    const char* const k90 = "请输入0-90之间的数";
    // Too large a value is refused while typing, since more digits cannot mend it. Too small a one
    // is refused only on leaving, as it may be the start of a valid number: 15 in a 20-120 cell
    // could become 150, which is then refused, but 12 must pass on the way to 120. Negative and
    // empty texts also wait until the cell is left.
    const Case cases[] = {
        {"1001 at its fourth digit", kDumuGridBlock, 3,
         {{"1", nullptr}, {"10", nullptr}, {"100", nullptr}, {"1001", k1000}, {nullptr, nullptr}}, "7"},
        {"-99 on leaving", kDumuGridBlock, 3, {{"-", nullptr}, {"-9", nullptr}, {"-99", nullptr}, {nullptr, k1000}}, "7"},
        {"1000 passes", kDumuGridBlock, 3, {{"1000", nullptr}, {nullptr, nullptr}}, "1000"},
        {"70 in 低罗拉 at the second digit", kSpeedGridBlock, 3 * 8, {{"7", nullptr}, {"70", k60}}, "30"},
        {"60 in 低罗拉", kSpeedGridBlock, 3 * 8, {{"6", nullptr}, {"60", nullptr}, {nullptr, nullptr}}, "60"},
        {"150 in 主速度 while typing", kSpeedGridBlock, 8, {{"15", nullptr}, {"150", k120}}, "30"},
        {"15 in 主速度 on leaving", kSpeedGridBlock, 8, {{"1", nullptr}, {"15", nullptr}, {nullptr, k120}}, "30"},
        {"5 in 二段度目 on leaving", kSpeedGridBlock, 0, {{"5", nullptr}, {nullptr, k2060}}, "30"},
        {"120 in 主速度", kSpeedGridBlock, 8, {{"120", nullptr}, {nullptr, nullptr}}, "120"},
        {"91 in a parking cell", kYarnStopGridBlock, 5, {{"9", nullptr}, {"91", k90}}, "7"},
        {"90 in a parking cell", kYarnStopGridBlock, 5, {{"9", nullptr}, {"90", nullptr}, {nullptr, nullptr}}, "90"},
        {"a text that is no number", kYarnStopGridBlock, 5, {{"", nullptr}, {nullptr, k90}}, "7"},
        {"its own value again", kDumuGridBlock, 3, {{"", nullptr}, {"7", nullptr}, {nullptr, nullptr}}, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKorvaneDoc doc;
        // Clears the whole block first, so any bytes outside the value arrays are defined as well.
        std::memset(&doc.DumuParam(), 0, sizeof(tagDUMUPARAM));
        for (auto& array : doc.DumuParam().nDumu) std::fill(std::begin(array), std::end(array), int16_t{7});
        // Speed values are single bytes, so memset can set them all. 30 lies within each of the
        // speed ranges tested here, whereas 7 would be below the ones that start at 20.
        std::memset(&doc.SpeedParam(), 30, sizeof(tagSPEEDPARAM));
        std::fill(doc.YarnStop().begin(), doc.YarnStop().end(), uint8_t{7});
        PagedGrid grid = c.block.load(doc);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.typed ? step.typed : "leave");
            const std::optional<CellRefusal> refusal = step.typed ? grid.Type(c.edit, step.typed) : grid.Leave(c.edit);
            // After a refusal the cell holds its old value again, so in the first case the leave
            // that follows 1001 passes.
            ASSERT_EQ(refusal.has_value(), step.refusal != nullptr);
            if (!refusal) continue;
            EXPECT_EQ(refusal->edit, c.edit);
            EXPECT_EQ(refusal->message, step.refusal);
            EXPECT_EQ(refusal->restored, c.shown);
        }
        // Some cases end on a refusal without leaving the cell. Settling must then find the
        // restored value and have nothing to object to.
        EXPECT_FALSE(grid.Settle());
        EXPECT_EQ(grid.Text(c.edit), c.shown);
    }
}

TEST(ParamGrids, UnchangedCellsAreNotCheckedSoZeroTablesPass) {
    CKorvaneDoc doc;
    PagedGrid grid = kSpeedGridBlock.load(doc);
    // A zero from an empty table is out of range, yet typing the same value, leaving and paging
    // all pass, because a cell is checked only when its text differs from its value.
    ASSERT_EQ(grid.Text(0), "0");  // outside 20-60
    EXPECT_FALSE(grid.Type(0, "0"));
    EXPECT_FALSE(grid.Leave(0));
    EXPECT_FALSE(grid.TurnPage(1));
    EXPECT_FALSE(GridDiffers(doc, grid, kSpeedGridBlock));
}

TEST(ParamGrids, PagesStayWithinTheirCountAndShowTheirSegments) {
    CKorvaneDoc doc;
    PagedGrid dumu = kDumuGridBlock.load(doc);
    EXPECT_EQ(dumu.PageLabel(), "1/4");
    // Turning below the first page is no refusal; the grid just stays where it is.
    EXPECT_FALSE(dumu.TurnPage(-1));
    EXPECT_EQ(dumu.PageLabel(), "1/4");
    EXPECT_EQ(dumu.FirstRowLabel(), 1);
    EXPECT_FALSE(dumu.TurnPage(1));
    EXPECT_EQ(dumu.PageLabel(), "2/4");
    EXPECT_EQ(dumu.FirstRowLabel(), 9);
    // From page 2 the third turn has nowhere to go and stays on 4. The first segment there is (4 -
    // 1) * 8 + 1 = 25.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(dumu.TurnPage(1));
    EXPECT_EQ(dumu.PageLabel(), "4/4");
    EXPECT_EQ(dumu.FirstRowLabel(), 25);

    PagedGrid parking = kYarnStopGridBlock.load(doc);
    EXPECT_EQ(parking.PageLabel(), "1/9");
    // Ten turns from page 1 would lead to 11; the grid stops at 9, one page for each set.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(parking.TurnPage(1));
    EXPECT_EQ(parking.PageLabel(), "9/9");
}

TEST(ParamGrids, ARefusedCellKeepsThePage) {
    CKorvaneDoc doc;
    PagedGrid grid = kDumuGridBlock.load(doc);
    ASSERT_FALSE(grid.Type(10, "-99"));
    // Turning the page leaves the cell first, and that is when -99 is refused. The old value is
    // put back, so the same turn succeeds on the second try.
    const std::optional<CellRefusal> refusal = grid.TurnPage(1);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->edit, 10);
    EXPECT_EQ(refusal->restored, "0");
    EXPECT_EQ(grid.Page(), 1);
    EXPECT_FALSE(grid.TurnPage(1));
    EXPECT_EQ(grid.Page(), 2);
}

TEST(ParamGrids, AValueTypedOnAPageIsTakenWhenTheGridSettles) {
    CKorvaneDoc doc;
    PagedGrid grid = kDumuGridBlock.load(doc);
    ASSERT_FALSE(grid.TurnPage(1));
    ASSERT_FALSE(grid.Type(0, "12"));
    // The text reaches the table only when the cell is left or the grid settles, so a comparison
    // made before that misses it.
    EXPECT_FALSE(GridDiffers(doc, grid, kDumuGridBlock));  // still being typed
    EXPECT_FALSE(grid.Settle());
    EXPECT_TRUE(GridDiffers(doc, grid, kDumuGridBlock));
    // The table counts values, not bytes: the first cell of page 2 is entry 8, although it starts
    // at byte 16 of the density block.
    EXPECT_EQ(grid.Table()[8], 12);
}

TEST(ParamGrids, AStoreMarksTheDocumentOnceAndPushesNoUndoStep) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(5, 4));
    // Creating the canvas may have marked the document, so the flag is cleared to make the check
    // below depend on the store alone.
    doc.SetModifiedFlag(false);
    PagedGrid grid = kSpeedGridBlock.load(doc);
    Enter(grid, 1, 8, "100");
    // Unlike the block's own store function used above, this goes through the document-level call,
    // and the test expects the modified mark from it.
    StoreGrid(doc, grid, kSpeedGridBlock);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.UndoRing().CanUndo());
    EXPECT_EQ(doc.SpeedParam().bSpeed[0], 100);
}

}  // namespace param_grids_test
}  // namespace korvane

/*
 * Exercises both directions of module transfer: a box of a design written to a file, and a chosen
 * module turned into a path and size that the document keeps for placing. The fixture fills the
 * design with computed codes, so the expected file bytes can be worked out by hand. Message boxes
 * are recorded instead of shown, which lets the tests read their text. Import runs in two steps:
 * ResolveModuleImport gives the placement, and AcceptModuleImport stores it unless its height is
 * 0.
 */
#include "korvane/document/module_transfer.h"

#include <gtest/gtest.h>

#include "korvane/document/custom_rib.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/module_library.h"
#include "platform/win/message_box.h"
#include "tests/korvane/document/box_cells.h"
#include "tests/support/program_folder.h"

namespace module_transfer_test {

using korvane::CKorvaneDoc;

// A 20 × 12 design whose plane 1 cell (x, y) holds 10 * y + x and whose strip row y
// holds 100 + y in every column.
class ModuleTransfer : public ::testing::Test {
protected:
    ModuleTransfer() : program_{"Module/Other", "Rib/Custom", "Rib/Standard"} {
        EXPECT_TRUE(doc_.CreateCanvas(20, 12));
        uint8_t* plane = doc_.GetPlane(1);
        for (int y = 1; y <= 12; ++y) {
            for (int x = 1; x <= 20; ++x) plane[(y - 1) * doc_.GetRowStride() + (x - 1)] = Code(x, y);
            // Strip rows are kStripStride apart but only kStripWidth bytes of each are filled, so
            // the step and the fill length must not be swapped.
            std::fill_n(doc_.GetOptData() + (y - 1) * korvane::kStripStride, korvane::kStripWidth,
                        static_cast<uint8_t>(100 + y));
        }
    }
    static uint8_t Code(int x, int y) { return static_cast<uint8_t>(10 * y + x); }
    std::vector<uint8_t> Export(int x1, int y1, int x2, int y2) {
        const korvane::DocRect box = korvane_test::BoxCells(x1, y1, x2, y2);
        const std::string path = program_ / "Module/Other/m.mdl";
        EXPECT_TRUE(korvane::ExportBoxModule(doc_, box, 1, path));
        const std::string text = zt_test::ReadTextFile(path);
        return {text.begin(), text.end()};
    }

    zt_test::ScopedProgramFolder program_;
    zt::ScriptedMessageBoxes boxes_;
    CKorvaneDoc doc_;
};

// Two blocks follow each other, each with a 16-bit width and height, low byte first: 4 + 1 bytes
// for the cell, then 4 + 130 for its strip row, 139 in all. Row 2 of the strip holds 100 + 2 =
// 102.
TEST_F(ModuleTransfer, OneCellExportIs139Bytes) {
    const std::vector<uint8_t> bytes = Export(3, 2, 3, 2);
    ASSERT_EQ(bytes.size(), 139u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 9),
              (std::vector<uint8_t>{0x01, 0x00, 0x01, 0x00, Code(3, 2), 0x82, 0x00, 0x01, 0x00}));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 9, bytes.end()), std::vector<uint8_t>(130, 102));
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "导出模块成功");
    EXPECT_EQ(boxes_.shown[0].caption, "信息");
}

TEST_F(ModuleTransfer, BoxOverRowsSevenToNineTakesThoseStripRowsInOrder) {
    // Corners in either order give the same module.
    const std::vector<uint8_t> bytes = Export(8, 9, 4, 7);
    // The box is 5 columns by 3 rows: two 4-byte heads, 15 codes and 3 × 130 = 390 strip bytes.
    // Row 7 comes first in both blocks.
    ASSERT_EQ(bytes.size(), 8u + 15 + 390);
    std::vector<uint8_t> want = {5, 0, 3, 0};
    for (int y = 7; y <= 9; ++y)
        for (int x = 4; x <= 8; ++x) want.push_back(Code(x, y));
    want.insert(want.end(), {0x82, 0, 3, 0});
    for (int y = 7; y <= 9; ++y) want.insert(want.end(), 130, static_cast<uint8_t>(100 + y));
    EXPECT_EQ(bytes, want);
}

TEST_F(ModuleTransfer, FailedWriteSaysSo) {
    const korvane::DocRect box = korvane_test::BoxCells(1, 1, 2, 2);
    // The fixture names no Module/Missing folder, so the file has nowhere to go.
    EXPECT_FALSE(korvane::ExportBoxModule(doc_, box, 0, program_ / "Module/Missing/m.mdl"));
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "导出模块失败");
    EXPECT_EQ(boxes_.shown[0].caption, "信息");
}

TEST_F(ModuleTransfer, ImportHandsOnPathWidthAndHeight) {
    const auto other = korvane::ResolveModuleImport(12, "m", 40, 30);
    EXPECT_EQ(other.path, program_ / "Module/Other/m.mdl");
    EXPECT_EQ(other.width, 40);
    EXPECT_EQ(other.height, 30);

    // The rib library: the stretched UserRib.mdl at its stretched height.
    korvane::ModuleFile rib;
    rib.pattern = {2, 2, {1, 2, 3, 4}};  // no marks: the height stays 2
    rib.options = {130, 2, std::vector<uint8_t>(260, 0)};
    ASSERT_TRUE(korvane::WriteModuleFile(program_ / "Rib/Custom/r.mdl", rib));
    const auto stretched = korvane::ResolveModuleImport(korvane::kRibCategory, "r", 6, 25);
    EXPECT_EQ(stretched.path, korvane::UserRibPath());
    EXPECT_EQ(stretched.width, 6);
    // The height comes from the stretched rib, not from the 25 asked for. The width is the 6 asked
    // for.
    EXPECT_EQ(stretched.height, 2);
    // A height of 0 is how a failed stretch is reported; AcceptModuleImport relies on it to keep
    // the previous module.
    EXPECT_EQ(korvane::ResolveModuleImport(korvane::kRibCategory, "missing", 6, 25).height, 0);
}

TEST_F(ModuleTransfer, AcceptedImportSelectsTheModuleToolAndKeepsThePlacement) {
    doc_.SetCurTool(5);
    korvane::AcceptModuleImport(doc_, {"/lib/a.mdl", 20, 10});
    EXPECT_EQ(doc_.GetCurTool(), korvane::kModuleTool);
    EXPECT_EQ(doc_.GetPrevTool(), 5);
    EXPECT_EQ(doc_.GetModulePlacement().path, "/lib/a.mdl");
    EXPECT_EQ(doc_.GetModulePlacement().width, 20);
    EXPECT_EQ(doc_.GetModulePlacement().height, 10);
    // A failed rib stretch (height 0) hands nothing on: the last module stays.
    korvane::AcceptModuleImport(doc_, {"/lib/UserRib.mdl", 8, 0});
    EXPECT_EQ(doc_.GetModulePlacement().path, "/lib/a.mdl");
}

}  // namespace module_transfer_test

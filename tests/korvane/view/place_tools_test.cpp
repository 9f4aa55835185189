// The placement tools in the pattern view under Xvfb, driven by clicks: a module placed
// with its strip rows, an inserted picture at its own size, and a shaped piece through a
// stand-in for the shaping side (refused when it does not fit, placed and moved when it
// does), each drop one undo step that Ctrl+Z takes back.

#include <gtest/gtest.h>
#include <wx/image.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/gauze_fill_dlg.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/module_file.h"
#include "korvane/document/module_transfer.h"
#include "korvane/document/tool_modifiers.h"
#include "korvane/edit/draw_tool.h"
#include "korvane/frame/core/file_preview.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/frame/main_frame.h"
#include "korvane/shaping/rib_block.h"
#include "korvane/shaping/shape_outline.h"
#include "korvane/view/core/piece_placement.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/dialog_runner.h"
#include "tests/korvane/view/pattern_tool_window.h"

namespace korvane {
namespace place_tools_test {

// A design of 20 columns by 30 rows, modules placed with their strip rows, and the
// picture size the picture dialog keeps (taller than any picture here).
constexpr const char* kIni = "[Module]\nWriteOpt=1\n[BMP]\nDESWIDTH=300\nDESHEIGHT=300\n";

class PlaceToolsTest : public korvane_test::PatternToolWindow {
protected:
    PlaceToolsTest() : PatternToolWindow({.rows = 30, .ini = kIni, .cols = 20}) {}

    void SetUp() override {
        PatternToolWindow::SetUp();
        Doc().SetCellSize(10);
        document_->UpdateAllViews(nullptr);
        ASSERT_TRUE(zt_test::PumpUntil([&] { return view_->LastFrame().width() == view_->GetClientSize().x; }));
        ASSERT_GT(Centre(1, 30).y, 0) << "the whole design is in sight";
    }
    void TearDown() override {
        view_->SetPieceShaping(nullptr);
        PatternToolWindow::TearDown();
    }

    uint8_t* StripRow(int row) { return Doc().GetOptData() + static_cast<size_t>(row - 1) * kStripStride; }
    std::vector<uint8_t> Strip() { return {Doc().GetOptData(), Doc().GetOptData() + Doc().GetOptSize()}; }
    std::string InProgram(const std::string& name) const { return program_.Path() + "/" + name; }
};

TEST_F(PlaceToolsTest, AModuleGoesDownWithItsStripRowsAndOneUndoTakesBothBack) {
    // A 2 x 3 module; strip row i holds 40 + i in each of its 130 columns.
    ModuleFile module{{2, 3, {1, 2, 3, 4, 5, 6}}, {kModuleStripWidth, 3, {}}};
    for (int i = 0; i < 3; ++i) module.options.bytes.insert(module.options.bytes.end(), 130, 40 + i);
    ASSERT_TRUE(WriteModuleFile(InProgram("blk.mdl"), module));
    const std::vector<uint8_t> plane = Plane(), strip = Strip();

    Doc().SetCurTool(3);
    const ModulePlacement placement{InProgram("blk.mdl"), 4, 3};  // repeated to 4 columns
    AcceptModuleImport(Doc(), placement);
    view_->InsertModule(placement);
    ASSERT_EQ(Doc().GetCurTool(), kModuleTool);

    Click(5, 20);
    EXPECT_EQ(Plane(), plane) << "the first click only shows the module";
    MoveTo(9, 12);
    Click(5, 20);
    for (int row = 19; row <= 23; ++row) {
        const bool inside = row >= 20 && row <= 22;
        for (int column = 4; column <= 9; ++column) {
            const int want = inside && column >= 5 && column <= 8 ? 1 + (row - 20) * 2 + (column - 5) % 2 : 0;
            EXPECT_EQ(Cell(column, row), want) << column << ", " << row;
        }
        EXPECT_EQ(Cell(9, 12), 0);
        EXPECT_EQ(StripRow(row)[0], inside ? 40 + row - 20 : strip[(row - 1) * kStripStride]) << row;
        EXPECT_EQ(StripRow(row)[129], inside ? 40 + row - 20 : strip[(row - 1) * kStripStride + 129]) << row;
    }
    EXPECT_EQ(Doc().GetCurTool(), 3) << "the module tool returns to the tool before it";
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(view_->GetBlockBuffer().empty());

    ASSERT_TRUE(Undo());
    EXPECT_EQ(Plane(), plane);
    EXPECT_EQ(Strip(), strip);
    EXPECT_EQ(Steps(), 0);
}

TEST_F(PlaceToolsTest, AScaledSelectionBringsNoStripRowsOfAnEarlierModule) {
    ModuleFile module{{1, 1, {7}}, {kModuleStripWidth, 1, std::vector<uint8_t>(130, 44)}};
    ASSERT_TRUE(WriteModuleFile(InProgram("one.mdl"), module));
    view_->InsertModule({InProgram("one.mdl"), 1, 1});
    Cell(2, 2) = 5;
    view_->GetSelectBox().SetStartPoint(2, 2);
    view_->GetSelectBox().SetEndPoint(3, 3);
    view_->ScaleSelection(2, 2);
    ASSERT_EQ(Doc().GetCurTool(), kModuleTool);
    const std::vector<uint8_t> strip = Strip();
    Click(10, 10);
    Click(10, 10);
    EXPECT_EQ(Cell(10, 10), 5);
    EXPECT_EQ(Strip(), strip);
}

TEST_F(PlaceToolsTest, AnInsertedPicturePastesAtItsOwnSize) {
    const FileDlgSettings saved = TheFileDlgSettings();
    zt_test::TempFolder pictures;
    // 5 x 3 pixels in the colour of code 2: a block of 8 columns (padded) by 3 rows.
    wxImage image(5, 3);
    const zt::COLORREF c = GetColorTable()[2];
    image.SetRGB(wxRect(0, 0, 5, 3), c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    const std::string path = pictures / "five.bmp";
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_BMP));
    zt::ui::ScriptedDialogs dialogs;
    dialogs.AnswerFile({wxID_OK, {path}, 0});
    view_->OnInsertBitmap();
    TheFileDlgSettings() = saved;
    ASSERT_EQ(Doc().GetCurTool(), 40);
    ASSERT_EQ(view_->GetBlockBufferSize().cy, 3);

    Click(3, 4);
    Click(3, 4);
    for (int row = 1; row <= 30; ++row) {
        for (int column = 1; column <= 20; ++column) {
            const bool block = row >= 4 && row <= 6 && column >= 3 && column <= 7;
            EXPECT_EQ(Cell(column, row), block ? 2 : 0) << column << ", " << row;
        }
    }
    EXPECT_EQ(Doc().GetCurTool(), 0);
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(view_->GetBlockBuffer().empty());
}

// The outline the shaping side gives the design's front piece: a 6 × 4 box with its
// corners and one rib point, and its mask at an origin: 1 inside the box but 2 on its
// fourth column.
CShapeOutline BoxOutline() {
    CShapeOutline outline;
    outline.m_vBody = {{0, 0}, {5, 0}, {0, 3}, {5, 3}, {6, 4}};
    outline.m_vRib = {{0, 0}, {6, 0}};
    return outline;
}
std::vector<uint8_t> BoxMask(zt::POINT origin, int32_t width, int32_t rows) {
    std::vector<uint8_t> mask(static_cast<size_t>(width) * rows, 0);
    for (int32_t r = origin.y; r < origin.y + 4; ++r)
        for (int32_t c = origin.x; c < origin.x + 6; ++c) mask[(r - 1) * width + c - 1] = c == origin.x + 3 ? 2 : 1;
    return mask;
}

// The shaping side of the design's front piece, whose outline is the box: the rib block
// of the module file in the program folder, the box mask at an origin, and the drops it
// was asked to write.
class FakeShaping : public PieceShaping {
public:
    int CurrentPiece() const override { return 0; }
    CodeBlock Rib(int) const override {
        const std::optional<MdlData> module = ReadMdlData(ribPath);
        return module ? RibBlock(*module, shape, RibKindOf("2X1")) : CodeBlock{};
    }
    PieceShape Shape(int) const override { return shape; }
    std::vector<uint8_t> Mask(int, zt::POINT origin) const override {
        masks.push_back(origin);
        return BoxMask(origin, designWidth, designRows);
    }
    // The rib block at its place, and the origin marked with code 9.
    void WritePiece(int, zt::POINT origin, PieceGrids grids) override {
        ribs.push_back(Rib(0));
        const int32_t stride = (grids.width + 3) / 4 * 4;
        grids.layer0[(origin.y - 1) * stride + origin.x - 1] = 9;
        grids.strip[static_cast<size_t>(origin.y - 1) * kStripStride] = 77;
    }
    void EraseOutsideShape(uint8_t*, int32_t, int32_t) override {}
    korvane::ExpandOutcome ExpandPieces(int) override { return {"超出画布范围", {}}; }

    std::string ribPath;
    PieceShape shape;
    mutable std::vector<zt::POINT> masks;
    std::vector<CodeBlock> ribs;
    int32_t designWidth = 0, designRows = 0;
};

class PieceToolsTest : public PlaceToolsTest {
protected:
    void SetUp() override {
        PlaceToolsTest::SetUp();
        // A 6 x 2 rib; its edge kinds give it a mark row, which on so narrow a rib is 180
        // throughout.
        ModuleFile rib{{6, 2, std::vector<uint8_t>(12, 3)}, {kModuleStripWidth, 2, std::vector<uint8_t>(260, 0)}};
        ASSERT_TRUE(WriteModuleFile(InProgram("UserRib.mdl"), rib));
        shaping_.ribPath = InProgram("UserRib.mdl");
        shaping_.shape = {.width = 20, .height = 10, .firstEdgeKind = 3, .firstEdgeCount = 1,
                          .secondEdgeKind = 0, .secondEdgeCount = 1};
        shaping_.designWidth = Doc().GetWidth();
        shaping_.designRows = Doc().GetHeight();
        Doc().Pieces()[0].outline = std::make_shared<const CShapeOutline>(BoxOutline());
        view_->SetPieceShaping(&shaping_);
        Doc().SetCurTool(26);
    }
    void TearDown() override {
        Doc().Pieces() = {};
        PlaceToolsTest::TearDown();
    }
    FakeShaping shaping_;
};

TEST_F(PieceToolsTest, APieceOneCellTooWideIsRefusedAndTheToolStays) {
    shaping_.shape.width = 21;
    Click(1, 3);
    Click(1, 3);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "超出画布范围");
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    EXPECT_EQ(messages_.shown[0].type, zt::MB_OK | zt::MB_ICONINFORMATION | zt::MB_TOPMOST);
    EXPECT_EQ(Doc().GetCurTool(), 26);
    EXPECT_FALSE(Doc().Pieces()[0].Placed());
    EXPECT_TRUE(shaping_.ribs.empty());
    EXPECT_EQ(Steps(), 0);

    // Exactly as wide as the design: placed, with the rib's mark row on top.
    shaping_.shape.width = 20;
    Click(1, 3);
    Click(1, 3);
    EXPECT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(Doc().GetCurTool(), 0);
    ASSERT_EQ(shaping_.ribs.size(), 1u);
    const CodeBlock& rib = shaping_.ribs[0];
    EXPECT_EQ(rib.width, 6);
    ASSERT_EQ(rib.height, 3);
    EXPECT_EQ(std::vector<uint8_t>(rib.codes.begin(), rib.codes.begin() + 12), std::vector<uint8_t>(12, 3));
    EXPECT_EQ(std::vector<uint8_t>(rib.codes.begin() + 12, rib.codes.end()), std::vector<uint8_t>(6, 180));
    ASSERT_EQ(shaping_.masks.size(), 1u);
    EXPECT_EQ(shaping_.masks[0].x, 1);
    EXPECT_EQ(shaping_.masks[0].y, 3);
    EXPECT_EQ(Cell(1, 3), 9);
    EXPECT_EQ(StripRow(3)[0], 77);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(PieceToolsTest, AShiftClickMovesThePieceOnlyWhileNothingIsWrittenOverIt) {
    shaping_.shape.width = 10;  // room to move sideways
    Click(2, 3);
    Click(2, 3);
    ASSERT_EQ(Cell(2, 3), 9);
    ASSERT_EQ(Steps(), 1);

    // With SHIFT, tool 0 picks the piece up and it follows the pointer; the design keeps it
    // until the drop.
    keys_.shift = true;
    Click(4, 5);
    keys_.shift = false;
    EXPECT_EQ(Doc().GetCurTool(), 39);
    EXPECT_EQ(Cell(2, 3), 9);
    MoveTo(5, 7);  // two rows and one column on
    Click(5, 7);
    EXPECT_EQ(Doc().GetCurTool(), 0);
    EXPECT_EQ(Cell(2, 3), 0);
    EXPECT_EQ(Cell(3, 5), 9);
    EXPECT_EQ(Steps(), 2) << "the move is a step of its own";

    // Another step wrote over the design: a SHIFT click leaves both alone.
    {
        DocEdit edit(Doc(), kUndoFlagPlane0);
        Cell(20, 30) = 5;
        edit.Commit();
    }
    keys_.shift = true;
    Click(4, 5);
    EXPECT_EQ(Doc().GetCurTool(), 0);
    EXPECT_EQ(Cell(3, 5), 9);
    EXPECT_EQ(Cell(20, 30), 5);
    EXPECT_EQ(Steps(), 3);
}

TEST_F(PieceToolsTest, EscapeDuringAMovePutsThePieceBack) {
    shaping_.shape.width = 10;
    Click(2, 3);
    Click(2, 3);
    keys_.shift = true;
    Click(2, 3);
    keys_.shift = false;
    ASSERT_EQ(Doc().GetCurTool(), 39);
    MoveTo(6, 6);
    view_->CancelToolAction();
    EXPECT_EQ(Doc().GetCurTool(), 0);
    EXPECT_EQ(Cell(2, 3), 9);
    ASSERT_TRUE(Doc().Pieces()[0].origin.has_value());
    EXPECT_EQ(Doc().Pieces()[0].origin->x, 2);
    EXPECT_EQ(Doc().Pieces()[0].origin->y, 3);
    EXPECT_EQ(Steps(), 1);
}

// A piece whose outline the design keeps, as the shaping side leaves it: a 6 × 4 box
// placed at (2, 3) covers columns 2-7 and rows 3-6.
class PlacedPieceTest : public PieceToolsTest {
protected:
    void SetUp() override {
        PieceToolsTest::SetUp();
        shaping_.shape.width = 6;
        shaping_.shape.height = 4;
        Doc().GetShapePiece(0).info.startWidth = 5;
    }
    // Tool 26's two clicks; the pointer leaves then, and its cross-hair with it.
    void Place(int column, int row) {
        Doc().SetCurTool(26);
        Click(column, row);
        Click(column, row);
        MoveTo(20, 30);
    }
    // The middle of a cell's top edge, where the outline's rounded cell runs.
    bool WhiteAtTopOf(int column, int row) {
        const wxPoint p = TopLeft(column, row) + wxPoint(view_->GetCellSize() / 2, 0);
        return zt_test::PumpUntil([&] { return view_->LastFrame().At(p.x, p.y) == draw::kWhite; }, 1000);
    }
    bool NotWhiteAtTopOf(int column, int row) {
        const wxPoint p = TopLeft(column, row) + wxPoint(view_->GetCellSize() / 2, 0);
        return zt_test::PumpUntil([&] { return view_->LastFrame().At(p.x, p.y) != draw::kWhite; }, 1000);
    }
    // Whether each piece command of menu 146 is enabled when the menu is shown.
    std::vector<bool> PieceItemsEnabled() {
        std::vector<bool> enabled;
        view_->SetDriveLister([](std::string*, int) { return 0; });
        view_->SetMenuTracker([&](wxMenu& menu, const wxPoint&) {
            for (int id : {36019, 36021, 36022, 36023}) enabled.push_back(menu.IsEnabled(id));
        });
        view_->OnContextMenu(view_->ClientToScreen(Centre(15, 20)));
        view_->SetMenuTracker(nullptr);
        return enabled;
    }
};

TEST_F(PlacedPieceTest, ThePlacedPieceShowsAWhiteOutlineThatCtrlZTakesAwayAndCtrlYBringsBack) {
    // Piece cell (5, 0), the top-right corner, lies in column 7 of row 6.
    ASSERT_TRUE(NotWhiteAtTopOf(7, 6));
    Place(2, 3);
    ASSERT_EQ(Steps(), 1);
    EXPECT_EQ(Cell(2, 3), 9);
    EXPECT_TRUE(WhiteAtTopOf(7, 6));
    EXPECT_TRUE(WhiteAtTopOf(2, 3)) << "the bottom-left corner";
    EXPECT_TRUE(WhiteAtTopOf(4, 5)) << "the centre line of an odd start width";
    EXPECT_EQ(view_->GetOutlineTop(), 3 + 4 - 2);

    ASSERT_TRUE(Undo());
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(Cell(2, 3), 0);
    EXPECT_FALSE(view_->PieceOutlined());
    EXPECT_EQ(Doc().Pieces()[0].mask, nullptr);
    EXPECT_TRUE(NotWhiteAtTopOf(7, 6));
    EXPECT_EQ(view_->GetOutlineTop(), -1);

    // The redone placement has its outline again.
    ASSERT_TRUE(zt_test::SendKey(view_, 'Y', wxMOD_CONTROL));
    EXPECT_EQ(Cell(2, 3), 9);
    EXPECT_TRUE(view_->PieceOutlined());
    EXPECT_TRUE(WhiteAtTopOf(7, 6));
}

TEST_F(PlacedPieceTest, ShiftArrowsMoveThePieceAStepAtATimeAndStopAtTheCanvasEdge) {
    Place(2, 3);
    ASSERT_TRUE(zt_test::SendKey(view_, WXK_RIGHT, wxMOD_SHIFT));
    EXPECT_EQ(Cell(2, 3), 0);
    EXPECT_EQ(Cell(3, 3), 9);
    EXPECT_EQ(Steps(), 2) << "each move is a step of its own";
    EXPECT_TRUE(WhiteAtTopOf(8, 6));
    ASSERT_TRUE(zt_test::SendKey(view_, WXK_UP, wxMOD_SHIFT));
    EXPECT_EQ(Cell(3, 4), 9);
    EXPECT_EQ(Steps(), 3);
    // Undo takes the last move back, the outline with it.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Cell(3, 4), 0);
    EXPECT_EQ(Cell(3, 3), 9);
    EXPECT_EQ(Steps(), 2);
    EXPECT_TRUE(WhiteAtTopOf(8, 6));
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Cell(2, 3), 0);
    EXPECT_EQ(Steps(), 0);

    // A 6-column piece at column 15 of 20 touches the right edge: it stays.
    Place(15, 3);
    ASSERT_TRUE(zt_test::SendKey(view_, WXK_RIGHT, wxMOD_SHIFT));
    ASSERT_TRUE(Doc().Pieces()[0].origin.has_value());
    EXPECT_EQ(Doc().Pieces()[0].origin->x, 15);
    EXPECT_EQ(Cell(15, 3), 9);
    EXPECT_EQ(Steps(), 1);
    // After a later step wrote over the design the piece stays where it is.
    {
        DocEdit edit(Doc(), kUndoFlagPlane0);
        Cell(1, 30) = 5;
        edit.Commit();
    }
    ASSERT_TRUE(zt_test::SendKey(view_, WXK_LEFT, wxMOD_SHIFT));
    EXPECT_EQ(Cell(15, 3), 9);
    EXPECT_EQ(Cell(1, 30), 5);
    EXPECT_EQ(Steps(), 2);
}

TEST_F(PlacedPieceTest, ThePieceCommandsOfTheMenuAreEnabledOnlyWithAnOutline) {
    EXPECT_EQ(PieceItemsEnabled(), std::vector<bool>(4, false));
    Place(2, 3);
    EXPECT_EQ(PieceItemsEnabled(), std::vector<bool>(4, true));
    ASSERT_TRUE(Undo());
    EXPECT_EQ(PieceItemsEnabled(), std::vector<bool>(4, false));
}

TEST_F(PlacedPieceTest, AFillClickInsideThePieceStaysInsideItsMask) {
    Place(2, 3);
    frame_->GetColorToolBar()->SetCurCode(5);
    Doc().SetCurTool(11);
    Click(3, 4);
    EXPECT_EQ(Steps(), 2);
    for (int row = 1; row <= 30; ++row) {
        for (int column = 1; column <= 20; ++column) {
            // Columns 2-4 of the box; column 5 is its marked edge; the piece's own cell keeps 9.
            const bool filled = row >= 3 && row <= 6 && column >= 2 && column <= 4 && !(column == 2 && row == 3);
            const int want = column == 2 && row == 3 ? 9 : filled ? 5 : 0;
            EXPECT_EQ(Cell(column, row), want) << column << ", " << row;
        }
    }
}

TEST_F(PlacedPieceTest, TheBlockToolsStartANewBoxInsideTheOldOneWhileAnOutlineIsShown) {
    Doc().SetCurTool(2);
    DrawBox(10, 15, 13, 18);
    ASSERT_TRUE(view_->GetSelectBox().IsValid());
    Click(11, 16);  // inside the box: grabbed
    EXPECT_TRUE(view_->State().grabbed);
    view_->CancelToolAction();

    Place(2, 3);
    Doc().SetCurTool(2);
    Click(11, 16);
    EXPECT_FALSE(view_->State().grabbed);
    const zt::RECT box = view_->GetSelectBox().GetRect();
    EXPECT_EQ(box.left, 11);
    EXPECT_EQ(box.right, 11);
}

TEST_F(PlacedPieceTest, TheCarrierFillOfAPlacedPieceStartsAboveItsRib) {
    Doc().GetShapePiece(0).info.ribRows = 5;
    Place(2, 3);
    ASSERT_TRUE(Choose(36043));
    CGauzeFillDlg* dialog = document_->GetGauzeFillDlg();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetStartRow(0), 5 + 3);
    EXPECT_EQ(dialog->GetStartRow(1), 1) << "the back piece is not placed";
    dialog->Hide();
}

}  // namespace place_tools_test
}  // namespace korvane

// The pattern view under Xvfb, in a main frame with one design open: the presented
// picture (LastFrame) sampled at cell centres, the grid, symbols and centre line, the
// wheel and Alt+F10 zoom around the pointer, page scrolling, the layer switch and the
// whole paint of a large design.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/statusbr.h>

#include "korvane/app/korvane_document.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/settings/zt_settings.h"
#include "korvane/view/core/centre_line.h"
#include "korvane/view/document_view.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "platform/win/message_box.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace korvane_view_test {

using zt_test::PumpUntil;

// A code for every cell, different for neighbouring cells; never 0 (black).
uint8_t CodeAt(int column, int row, int plane) {
    return static_cast<uint8_t>(1 + ((column - 1) + (row - 1) * 20 + plane * 60) % 200);
}

uint32_t ColourOf(uint8_t code) { return draw::XrgbFromColorRef(GetColorTable()[code]); }

class PatternViewTest : public testing::Test {
protected:
    void SetUp() override {
        frame = new CMainFrame();
        frame->ShowMaximised();
        ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    }
    void TearDown() override {
        messages.Answer(zt::IDNO);
        frame->Close(true);
        PumpUntil([] { return GetMainFrame() == nullptr; });
    }

    // Opens a design of width x height cells, planes 0 and 1 filled by `fill`, drawn
    // with cells of cellSize pixels; waits for its first paint.
    void Open(int width, int height, int cellSize,
              const std::function<uint8_t(int, int, int)>& fill = CodeAt) {
        CKorvaneDoc design;
        ASSERT_TRUE(design.CreateCanvas(width, height));
        const int stride = design.GetRowStride();
        for (int plane = 0; plane < 2; ++plane)
            for (int r = 1; r <= height; ++r)
                for (int c = 1; c <= width; ++c)
                    design.GetPlane(plane)[(r - 1) * stride + c - 1] = fill(c, r, plane);
        ASSERT_EQ(WriteSchFile(design, designs / "piece"), 1);
        document = frame->OpenDocumentFile(designs / "piece.sch");
        ASSERT_NE(document, nullptr);
        view = dynamic_cast<CKorvaneView*>(DocumentView(*document, 4));
        ASSERT_NE(view, nullptr);
        // The window's own paint fills the picture.
        ASSERT_TRUE(PumpUntil([&] { return view->LastFrame().width() == view->GetClientSize().x; }));
        SetCellSize(cellSize);
    }

    void SetCellSize(int size) {
        document->Doc().SetCellSize(static_cast<uint8_t>(size));
        document->UpdateAllViews(nullptr);
    }
    // Paints the view now (into a memory DC); LastFrame then holds the picture.
    void Draw() {
        wxBitmap bitmap(view->GetClientSize(), 24);
        wxMemoryDC dc(bitmap);
        view->OnDraw(dc);
    }
    void SetGrid(bool on) {
        if (((frame->GetDisplayFlags() & kShowGrid) != 0) == on) return;
        wxCommandEvent command(wxEVT_MENU, kIdShowGrid);
        command.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(command);
        ASSERT_EQ((frame->GetDisplayFlags() & kShowGrid) != 0, on);
    }
    int CellSize() const { return document->Doc().GetCellSize(); }
    int Height() const { return document->Doc().GetHeight(); }
    // Client position of the top-left pixel of a cell.
    wxPoint Corner(int column, int row) const {
        const int s = CellSize();
        const wxPoint scroll = view->GetScrollTarget();
        return wxPoint((column - 1) * s - scroll.x, (Height() - row) * s - scroll.y);
    }
    wxPoint Centre(int column, int row) const {
        return Corner(column, row) + wxPoint(CellSize() / 2, CellSize() / 2);
    }
    uint32_t PixelAt(const wxPoint& p) const { return view->LastFrame().At(p.x, p.y); }
    // Whether any pixel of the cell differs from its plain colour.
    bool CellHasMarks(int column, int row, uint8_t code) const {
        const wxPoint corner = Corner(column, row);
        for (int y = 1; y < CellSize(); ++y)
            for (int x = 1; x < CellSize(); ++x)
                if (PixelAt(corner + wxPoint(x, y)) != ColourOf(code)) return true;
        return false;
    }
    wxPoint Pointer() const { return view->ScreenToClient(wxGetMousePosition()); }

    zt_test::TempFolder config;
    zt_test::ScopedEnv configHome{"XDG_CONFIG_HOME", config.Path()};
    zt_test::ScopedProgramFolder program{"Src"};
    zt_test::TempFolder designs;
    zt::ScriptedMessageBoxes messages;
    CMainFrame* frame = nullptr;
    CKorvaneDocument* document = nullptr;
    CKorvaneView* view = nullptr;
};

TEST_F(PatternViewTest, EveryCellShowsItsPaletteColour) {
    Open(20, 10, 5);
    document->Doc().SetShowStitch(0);
    for (int size : {5, 20}) {
        SetCellSize(size);
        Draw();
        ASSERT_EQ(view->LastFrame().width(), view->GetClientSize().x);
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 20; ++c)
                ASSERT_EQ(PixelAt(Centre(c, r)), ColourOf(CodeAt(c, r, 0)))
                    << "cell " << c << ", " << r << " at size " << size;
    }
}

// The grid shows at a cell size of 5 or more, and only with the grid switch on. The
// grid pens default to black; no cell of the design is black.
TEST_F(PatternViewTest, GridLinesFromSizeFiveWithTheGridSwitch) {
    Open(20, 10, 5);
    struct Case {
        int size;
        bool grid;
        bool lines;
    };
    for (const Case& c : {Case{4, true, false}, Case{5, false, false}, Case{5, true, true}, Case{12, true, true}}) {
        SetGrid(c.grid);
        SetCellSize(c.size);
        Draw();
        // The cell's top-left pixel lies on its grid lines; its centre never does.
        for (const wxPoint& cell : {wxPoint(3, 4), wxPoint(11, 7), wxPoint(20, 1)}) {
            EXPECT_EQ(PixelAt(Corner(cell.x, cell.y)) == draw::kBlack, c.lines)
                << "size " << c.size << " grid " << c.grid << " cell " << cell.x << ", " << cell.y;
            EXPECT_EQ(PixelAt(Centre(cell.x, cell.y)), ColourOf(CodeAt(cell.x, cell.y, 0)));
        }
    }
}

// The open views take new grid colours as soon as the settings change.
TEST_F(PatternViewTest, OpenViewsTakeNewGridColoursFromTheSettings) {
    Open(20, 10, 12);
    SetGrid(true);
    const uint32_t inner = draw::XrgbFromColorRef(0x123456);
    const uint32_t outer = draw::XrgbFromColorRef(0x654321);
    auto* strip = dynamic_cast<COptView*>(DocumentView(*document, 8));
    ASSERT_NE(strip, nullptr);
    const auto stripShows = [&](uint32_t colour) {
        wxBitmap bitmap(strip->GetClientSize(), 24);
        wxMemoryDC dc(bitmap);
        strip->OnDraw(dc);
        const draw::Raster& frame = strip->LastFrame();
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (frame.At(x, y) == colour) return true;
        return false;
    };
    ASSERT_FALSE(stripShows(inner));

    ASSERT_TRUE(TheSettings().SetInt(setting::kGridColorInGrid, 0x123456));
    ASSERT_TRUE(TheSettings().SetInt(setting::kGridColorOutGrid, 0x654321));
    Draw();
    // Halfway down a cell's left edge only the column line is drawn: every tenth one
    // with the outer pen.
    const wxPoint down(0, CellSize() / 2);
    EXPECT_EQ(PixelAt(Corner(3, 4) + down), inner);
    EXPECT_EQ(PixelAt(Corner(11, 4) + down), outer);
    EXPECT_TRUE(stripShows(inner));
    ASSERT_TRUE(SaveSettings());
}

TEST_F(PatternViewTest, SymbolsOnlyAtSizeTwentyWithTheSwitchOn) {
    Open(20, 10, 20);
    struct Case {
        int size;
        uint8_t symbols;
        bool marks;
    };
    for (const Case& c : {Case{20, 1, true}, Case{20, 0, false}, Case{19, 1, false}}) {
        document->Doc().SetShowStitch(c.symbols);
        SetCellSize(c.size);
        Draw();
        int marked = 0;
        for (int r = 1; r <= 10; ++r)
            for (int col = 1; col <= 20; ++col) marked += CellHasMarks(col, r, CodeAt(col, r, 0)) ? 1 : 0;
        if (c.marks) {
            EXPECT_GT(marked, 150) << "size " << c.size;
        } else {
            EXPECT_EQ(marked, 0) << "size " << c.size << " switch " << int(c.symbols);
        }
    }
}

// Every row is full, so the centre lies between columns 10 and 11: at 10.5, drawn
// from the middle of column 10 over s + 1 pixels.
TEST_F(PatternViewTest, CentreLineInItsColourWithItsSwitch) {
    Open(20, 10, 20);
    document->Doc().SetShowStitch(0);
    for (bool on : {false, true}) {
        if (on) frame->ViewFlags() |= kViewCenterLine;
        Draw();
        const int y = Centre(1, 5).y;
        for (int x : {190, 200, 210}) EXPECT_EQ(PixelAt(wxPoint(x, y)) == kCentreLineColor, on) << "x " << x;
        for (int x : {189, 211}) EXPECT_NE(PixelAt(wxPoint(x, y)), kCentreLineColor) << "x " << x;
    }
}

TEST_F(PatternViewTest, SwitchLayerShowsTheOtherPlane) {
    Open(20, 10, 20);
    document->Doc().SetShowStitch(0);
    view->SwitchLayer(32818);
    EXPECT_EQ(view->GetCurLayer(), 1);
    Draw();
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 20; ++c) ASSERT_EQ(PixelAt(Centre(c, r)), ColourOf(CodeAt(c, r, 1)));
    view->SwitchLayer(32817);
    Draw();
    EXPECT_EQ(PixelAt(Centre(4, 4)), ColourOf(CodeAt(4, 4, 0)));

    // The layer tabs' commands reach the view through its document.
    wxCommandEvent command(wxEVT_MENU, 32819);
    document->ProcessEvent(command);
    EXPECT_EQ(view->GetCurLayer(), 2);
}

// One step per notch between 1 and 20, none beyond; the cell under the pointer before
// a step is under the pointer (which the view moves) after it.
TEST_F(PatternViewTest, TheWheelZoomsAroundThePointerWithinOneToTwenty) {
    Open(300, 400, 19);
    const wxSize client = view->GetClientSize();
    int checked = 0;
    for (int i = 0; i < 12; ++i) {
        const wxPoint at(60 + (i * 97) % (client.x - 120), 40 + (i * 61) % (client.y - 80));
        ASSERT_TRUE(zt_test::MovePointerTo(view, at));
        const zt::POINT before = view->PixelToCell(Pointer().x, Pointer().y);
        const int oldSize = CellSize();
        // Up to 20 and back down, alternately.
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
        wheel.m_wheelRotation = i % 2 == 0 ? 120 : -120;
        view->ProcessWindowEvent(wheel);
        ASSERT_EQ(CellSize(), oldSize + (i % 2 == 0 ? 1 : -1));
        ASSERT_TRUE(PumpUntil([&] {
            const zt::POINT after = view->PixelToCell(Pointer().x, Pointer().y);
            return after.x == before.x && after.y == before.y;
        })) << "step " << i << " from cell " << before.x << ", " << before.y;
        ++checked;
    }
    EXPECT_EQ(checked, 12);

    SetCellSize(20);
    const wxPoint scroll = view->GetScrollTarget();
    EXPECT_EQ(view->OnMouseWheel(120), 0);
    EXPECT_EQ(CellSize(), 20);
    EXPECT_EQ(view->GetScrollTarget(), scroll);
    SetCellSize(1);
    EXPECT_EQ(view->OnMouseWheel(-120), 0);
    EXPECT_EQ(CellSize(), 1);
    EXPECT_EQ(view->OnMouseWheel(120), 1);
    EXPECT_EQ(CellSize(), 2);
}

TEST_F(PatternViewTest, AltF10TogglesBetweenOneAndTwenty) {
    Open(300, 400, 5);
    auto* strip = dynamic_cast<COptView*>(DocumentView(*document, 8));
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->ScrollToSect(14));
    const int stripX = strip->GetScrollTargetX();
    ASSERT_TRUE(zt_test::MovePointerTo(view, wxPoint(200, 150)));
    const zt::POINT before = view->PixelToCell(Pointer().x, Pointer().y);
    EXPECT_TRUE(zt_test::SendKey(view, WXK_F10, wxMOD_ALT));
    EXPECT_EQ(CellSize(), 1);
    EXPECT_EQ(strip->GetScrollTargetX(), stripX / 5);  // the strip's columns scale too
    EXPECT_TRUE(PumpUntil([&] {
        const zt::POINT after = view->PixelToCell(Pointer().x, Pointer().y);
        return after.x == before.x && after.y == before.y;
    }));
    EXPECT_TRUE(zt_test::SendKey(view, WXK_F10, wxMOD_ALT));
    EXPECT_EQ(CellSize(), 20);
    // F11 and F12 step like the wheel.
    zt_test::SendKey(view, WXK_F11);
    EXPECT_EQ(CellSize(), 19);
    zt_test::SendKey(view, WXK_F12);
    EXPECT_EQ(CellSize(), 20);
}

// A page of the vertical bar is four cells: the picture moves up by four rows, so the
// cell shown at a point is four rows lower than before.
TEST_F(PatternViewTest, APageStepMovesFourCells) {
    Open(20, 200, 20);
    document->Doc().SetShowStitch(0);
    const wxPoint start(0, 2000);
    view->SetScrollTarget(start.x, start.y);
    ASSERT_EQ(view->GetScrollTarget(), start);
    Draw();
    const wxPoint at = Centre(5, 80);
    const uint32_t before = PixelAt(at);
    ASSERT_EQ(before, ColourOf(CodeAt(5, 80, 0)));

    wxScrollWinEvent page(wxEVT_SCROLLWIN_PAGEDOWN, 0, wxVERTICAL);
    view->ProcessWindowEvent(page);
    EXPECT_EQ(view->GetScrollTarget(), wxPoint(0, 2000 + 4 * 20));
    EXPECT_EQ(view->GetScrollPosition(), view->GetScrollTarget());
    Draw();
    EXPECT_EQ(PixelAt(at), ColourOf(CodeAt(5, 76, 0)));
    EXPECT_EQ(view->PixelToCell(at.x, at.y).y, 76);
    // The strip view beside it follows vertically.
    auto* strip = dynamic_cast<COptView*>(DocumentView(*document, 8));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetScrollTargetY(), 2080);

    wxScrollWinEvent back(wxEVT_SCROLLWIN_PAGEUP, 0, wxVERTICAL);
    view->ProcessWindowEvent(back);
    EXPECT_EQ(view->GetScrollTarget(), start);
}

TEST_F(PatternViewTest, ACoursesRowsAndTheLocatedCellShowWhiteOnOddBlinks) {
    Open(20, 10, 5);
    document->Doc().SetShowStitch(0);
    const auto whiteRows = [&] {
        std::vector<int> white;
        for (int r = 1; r <= 10; ++r)
            if (PixelAt(Centre(7, r)) == draw::kWhite) white.push_back(r);
        return white;
    };
    view->SetRowHighlight(3, 4, 1);
    Draw();
    EXPECT_EQ(whiteRows(), (std::vector<int>{3, 4}));
    view->SetRowHighlight(3, 4, 2);
    Draw();
    EXPECT_EQ(whiteRows(), std::vector<int>{});

    view->SetLocatedCell(5, 7, 3);
    Draw();
    EXPECT_EQ(PixelAt(Centre(5, 7)), draw::kWhite);
    EXPECT_EQ(PixelAt(Centre(6, 7)), ColourOf(CodeAt(6, 7, 0)));
    EXPECT_EQ(PixelAt(Centre(5, 6)), ColourOf(CodeAt(5, 6, 0)));
    view->SetLocatedCell(5, 7, 4);
    Draw();
    EXPECT_EQ(PixelAt(Centre(5, 7)), ColourOf(CodeAt(5, 7, 0)));
}

TEST_F(PatternViewTest, ARowOneAtTheBottomStaysThereWhenThePaneChangesHeight) {
    Open(20, 200, 20);
    const auto bottomRow = [&] {
        const int s = CellSize();
        return Height() - (view->GetScrollTarget().y + view->GetClientSize().y - 1) / s;
    };
    ASSERT_EQ(bottomRow(), 1);
    const wxSize before = frame->GetSize();
    const int height = view->GetClientSize().y;
    frame->SetSize(wxSize(before.x, before.y - 200));
    ASSERT_TRUE(PumpUntil([&] { return view->GetClientSize().y < height; }));
    EXPECT_EQ(bottomRow(), 1);
    frame->SetSize(before);
    ASSERT_TRUE(PumpUntil([&] { return view->GetClientSize().y == height; }));
    EXPECT_EQ(bottomRow(), 1);
}

TEST_F(PatternViewTest, ArrowKeysAndF2Scroll) {
    Open(300, 400, 10);
    view->SetScrollTarget(500, 500);
    zt_test::SendKey(view, WXK_RIGHT);
    EXPECT_EQ(view->GetScrollTarget(), wxPoint(510, 500));
    zt_test::SendKey(view, WXK_UP);
    EXPECT_EQ(view->GetScrollTarget(), wxPoint(510, 490));
    // F2: column 1 at the left, row 1 at the bottom.
    zt_test::SendKey(view, WXK_F2);
    EXPECT_EQ(view->GetScrollTarget(), wxPoint(0, 400 * 10 - view->GetClientSize().y));

    // F8 switches the stitch symbols, F9 the frame's grid.
    const uint8_t symbols = document->Doc().GetShowStitch();
    zt_test::SendKey(view, WXK_F8);
    EXPECT_NE(document->Doc().GetShowStitch(), symbols);
    const uint32_t grid = frame->GetDisplayFlags() & kShowGrid;
    zt_test::SendKey(view, WXK_F9);
    EXPECT_NE(frame->GetDisplayFlags() & kShowGrid, grid);
}

// A move writes the cell under the pointer and the box's size into the status bar; a
// row ruler's selection boxes the rows across the width and shows the white frame.
TEST_F(PatternViewTest, StatusPanesAndTheRulersSelection) {
    Open(20, 10, 20);
    document->Doc().SetShowStitch(0);
    const wxPoint at = Centre(7, 3);
    zt_test::SendMouse(view, wxEVT_MOTION, at);
    wxStatusBar* status = frame->GetStatusBar();
    EXPECT_EQ(status->GetStatusText(2).utf8_string(), "行: 3 列: 7");
    EXPECT_EQ(status->GetStatusText(4).utf8_string(), "圈选区大小: 0, 0");

    view->SelectRows(2, 4);
    EXPECT_TRUE(view->GetSelectBox().IsValid());
    zt_test::SendMouse(view, wxEVT_MOTION, at + wxPoint(1, 0));
    EXPECT_EQ(status->GetStatusText(4).utf8_string(), "圈选区大小: 20, 3");
    // Away from the cross-hair: the box's border cells carry the frame, inner cells not.
    zt_test::SendMouse(view, wxEVT_MOTION, wxPoint(-50, -50));
    Draw();
    EXPECT_TRUE(CellHasMarks(1, 2, CodeAt(1, 2, 0)));
    EXPECT_TRUE(CellHasMarks(10, 4, CodeAt(10, 4, 0)));
    EXPECT_FALSE(CellHasMarks(10, 3, CodeAt(10, 3, 0)));
    EXPECT_FALSE(CellHasMarks(10, 6, CodeAt(10, 6, 0)));
    view->SelectColumns(5, 5);
    EXPECT_EQ(view->GetSelectBox().GetRect().left, 5);
    EXPECT_EQ(view->GetSelectBox().GetRect().top, 10);
}

// A design of 1,000 x 2,000 cells in the full-screen view, painted at sizes 1, 5 with
// grid and 20 with symbols: every cell in sight shows its colour, up to the client's
// edges. (How fast is benchmarks/pattern_view_benchmark.cpp's.)
TEST_F(PatternViewTest, PaintsALargeDesignWholly) {
    Open(1000, 2000, 1, [](int c, int r, int plane) { return plane == 0 ? CodeAt(c, r, 0) : 0; });
    SetGrid(true);
    for (int size : {1, 5, 20}) {
        SetCellSize(size);
        Draw();
        const wxSize client = view->GetClientSize();
        ASSERT_EQ(view->LastFrame().width(), client.x);
        ASSERT_EQ(view->LastFrame().height(), client.y);
        // The cross-hair's lines through the pointer are not the cells'.
        const zt::POINT mouse = view->State().mouse;
        // Inside each cell, clear of the grid's lines and the symbols' margin.
        const int inset = size == 1 ? 0 : 1;
        int checked = 0;
        for (int r = 1; r <= Height(); ++r) {
            const int y = Corner(1, r).y + inset;
            if (y < 0 || y >= client.y || y == mouse.y) continue;
            for (int c = 1; c <= 1000; ++c) {
                const int x = Corner(c, r).x + inset;
                if (x < 0 || x == mouse.x) continue;
                if (x >= client.x) break;
                ASSERT_EQ(PixelAt({x, y}), ColourOf(CodeAt(c, r, 0)))
                    << "cell " << c << ", " << r << " at size " << size;
                ++checked;
            }
        }
        // Every cell in sight was checked: all but a partly shown last row and column
        // (and those on the pointer's lines).
        const int columns = std::min(client.x / size, 1000) - 2,
                  rows = std::min(client.y / size, 2000) - 2;
        EXPECT_GE(checked, columns * rows) << "cell size " << size;
    }
}

}  // namespace korvane_view_test
}  // namespace korvane

// The pattern view's kept frame under Xvfb: after edits, pencil strokes, scrolls, zooms,
// marks and pointer moves painted with partial renders, the presented picture equals a
// picture rendered whole; a stroke renders only the cells it crossed, Ctrl+Z restores
// the picture exactly, and a pointer move renders no cell.

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "platform/ui/mfc/zt_router.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/frame/core/display_flags.h"
#include "tests/korvane/view/pattern_tool_window.h"

namespace korvane {
namespace kept_frame_view_test {

using korvane_test::ColourOf;
using zt_test::PumpUntil;

constexpr int kPointTool = 3;
constexpr int kNoTool = 0;
constexpr uint8_t kCode = 5;

class KeptFrameInView : public korvane_test::PatternToolWindow {
protected:
    KeptFrameInView() : PatternToolWindow({.rows = 120, .cols = 90}) {}

    void SetUp() override {
        PatternToolWindow::SetUp();
        ASSERT_NE(frame_->GetColorToolBar(), nullptr);
        frame_->GetColorToolBar()->SetCurCode(kCode);
        view_->SetCellRenderHook([this](int64_t cells) { rendered_ += cells; });
    }
    void TearDown() override {
        view_->SetCellRenderHook({});
        PatternToolWindow::TearDown();
    }

    // Paints the view now (into a memory DC); LastFrame then holds the picture.
    void Draw() {
        wxBitmap bitmap(view_->GetClientSize(), 24);
        wxMemoryDC dc(bitmap);
        view_->OnDraw(dc);
    }
    void SetCellSize(int size) {
        Doc().SetCellSize(static_cast<uint8_t>(size));
        document_->UpdateAllViews(nullptr);
        Draw();
    }
    // The picture as presented now against one rendered whole for the same state.
    ::testing::AssertionResult MatchesWholeRender() {
        Draw();
        const draw::Raster partial = view_->LastFrame();
        document_->UpdateAllViews(nullptr);
        Draw();
        const draw::Raster& whole = view_->LastFrame();
        if (partial.width() != whole.width() || partial.height() != whole.height())
            return ::testing::AssertionFailure() << "sizes differ";
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                if (partial.At(x, y) != whole.At(x, y))
                    return ::testing::AssertionFailure() << "first difference at (" << x << ", " << y << ")";
        return ::testing::AssertionSuccess();
    }
    // A move with the left button held.
    void Drag(const wxPoint& to) {
        wxMouseEvent event(wxEVT_MOTION);
        event.SetEventObject(view_);
        event.SetPosition(to);
        event.SetLeftDown(true);
        view_->HandleWindowEvent(event);
    }
    wxPoint AnyPoint(std::mt19937& random) const {
        const wxSize client = view_->GetClientSize();
        return wxPoint(static_cast<int>(random() % client.x), static_cast<int>(random() % client.y));
    }
    void SendGrid() {
        wxCommandEvent command(wxEVT_MENU, kIdShowGrid);
        command.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(command);
    }

    int64_t rendered_ = 0;
};

TEST_F(KeptFrameInView, PartialRendersPresentWhatAWholeRenderPresents) {
    std::mt19937 random(20240611);
    for (int c = 1; c <= Doc().GetWidth(); ++c)
        for (int r = 1; r <= Doc().GetHeight(); ++r) Cell(c, r) = static_cast<uint8_t>(random() % 40);
    document_->UpdateAllViews(nullptr);
    SetCellSize(8);
    const int w = Doc().GetWidth(), h = Doc().GetHeight();
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 160; ++step) {
        const int op = below(12);
        const int s = view_->GetCellSize();
        const wxPoint scroll = view_->GetScrollTarget();
        switch (op) {
        case 0: {  // an edit of a block of cells
            const DocRect cells{below(w), below(h), 1 + below(6), 1 + below(6)};
            DocEdit edit(Doc(), kUndoFlagPlane0);
            for (int r = cells.row; r < std::min(h, cells.row + cells.rows); ++r)
                for (int c = cells.col; c < std::min(w, cells.col + cells.cols); ++c)
                    Doc().GetPlane(0)[r * Doc().GetRowStride() + c] = static_cast<uint8_t>(below(60));
            edit.Commit(cells);
            break;
        }
        case 1: {  // a pencil stroke, painted while it is pending
            SetTool(kPointTool);
            const wxPoint from = AnyPoint(random);
            zt_test::SendMouse(view_, wxEVT_LEFT_DOWN, from);
            Draw();
            Drag(from + wxPoint(3 * s, s));
            Draw();
            zt_test::SendMouse(view_, wxEVT_LEFT_UP, from + wxPoint(3 * s, s));
            SetTool(kNoTool);
            break;
        }
        case 2:  // a jump anywhere
            view_->SetScrollTarget(below(w * s + 1), below(h * s + 1));
            break;
        case 3:  // a few cells and pixels
            view_->SetScrollTarget(scroll.x + (below(7) - 3) * s + below(s), scroll.y + (below(7) - 3) * s - below(s));
            break;
        case 4:
            view_->OnMouseWheel(below(2) == 0 ? 1 : -1);
            break;
        case 5:
            zt_test::SendMouse(view_, wxEVT_MOTION, AnyPoint(random));
            break;
        case 6:
            Undo();
            break;
        case 7:
            if (below(2) == 0)
                view_->SelectColumns(1 + below(w), 1 + below(w));
            else
                view_->SelectRows(1 + below(h), 1 + below(h));
            break;
        case 8:
            view_->SetRowHighlight(1 + below(h / 2), h / 2 + below(h / 2), below(3));
            break;
        case 9:
            view_->SetLocatedCell(1 + below(w), 1 + below(h), below(3));
            break;
        case 10:
            SendGrid();
            break;
        default:  // the centre line on or off
            zt::ui::SendCommand(kIdCenterLine, view_);
            break;
        }
        Draw();
        if (step % 3 == 2) {
            ASSERT_TRUE(MatchesWholeRender()) << "step " << step << ", operation " << op;
        }
    }
    ASSERT_TRUE(MatchesWholeRender());
}

// Right of the design and below it the picture shows the face colour (inverted under
// the cross-hair), also where the frame showed cells before.
TEST_F(KeptFrameInView, TheFaceColourShowsBesideAndBelowTheDesign) {
    for (int c = 1; c <= Doc().GetWidth(); ++c)
        for (int r = 1; r <= Doc().GetHeight(); ++r) Cell(c, r) = static_cast<uint8_t>(1 + (c + r) % 30);
    const wxColour faceColour = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const uint32_t face = draw::Xrgb(faceColour.Red(), faceColour.Green(), faceColour.Blue());
    const wxSize client = view_->GetClientSize();
    for (int s : {1, 2, 3, 4}) {
        SCOPED_TRACE(s);
        // The cells fill the frame first: a frame of this size at the top left.
        SetCellSize(s);
        const int w = Doc().GetWidth() * s, h = Doc().GetHeight() * s;
        const int x0 = std::max(w - client.x, 0), y0 = std::max(h - client.y, 0);
        view_->SetScrollTarget(x0 / 2, y0 / 2);
        Draw();
        view_->SetScrollTarget(w, h);
        Draw();
        const wxPoint scroll = view_->GetScrollTarget();
        const draw::Raster& picture = view_->LastFrame();
        int faces = 0, wrong = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (x + scroll.x < w && y + scroll.y < h) continue;
                ++faces;
                // The cross-hair inverts what it crosses.
                wrong += picture.At(x, y) != face && picture.At(x, y) != (face ^ 0xFFFFFFu);
            }
        EXPECT_GT(faces, 0);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(KeptFrameInView, AStrokeRendersTheCellsItCrossedAndCtrlZRestoresThePicture) {
    SetCellSize(20);
    const wxPoint rest = Centre(2, 2);
    zt_test::SendMouse(view_, wxEVT_MOTION, rest);
    ASSERT_TRUE(PumpUntil([&] { return view_->LastFrame().At(rest.x, rest.y - 3) != ColourOf(0); }));
    const draw::Raster before = view_->LastFrame();

    rendered_ = 0;
    SetTool(kPointTool);
    zt_test::SendMouse(view_, wxEVT_LEFT_DOWN, Centre(3, 5));
    for (int column = 4; column <= 10; ++column)
        Drag(Centre(column, 5));
    zt_test::SendMouse(view_, wxEVT_LEFT_UP, Centre(10, 5));
    ASSERT_TRUE(Shows(3, 5, kCode) && Shows(10, 5, kCode));
    for (int column = 3; column <= 10; ++column) EXPECT_EQ(Cell(column, 5), kCode) << column;
    EXPECT_EQ(rendered_, 8);

    ASSERT_TRUE(Undo());
    zt_test::SendMouse(view_, wxEVT_MOTION, rest);
    ASSERT_TRUE(PumpUntil([&] { return view_->LastFrame() == before; }));
}

// While the button is held the paint compares only the cells the stroke wrote since it
// last compared them all: what the stroke wrote and what anything else wrote in the
// meantime (an undo, an edit of the layer, a scroll) both show.
TEST_F(KeptFrameInView, AHeldStrokeShowsWhatItAndAnythingElseWrote) {
    std::mt19937 random(20261217);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (const int size : {1, 8}) {
        SetCellSize(size);
        SetTool(kPointTool);
        wxPoint at = AnyPoint(random);
        zt_test::SendMouse(view_, wxEVT_LEFT_DOWN, at);
        for (int step = 0; step < 60; ++step) {
            const int op = below(8);
            if (op == 0) {
                Undo();
            } else if (op == 1) {
                const int c = 1 + below(Doc().GetWidth()), r = 1 + below(Doc().GetHeight());
                DocEdit edit(Doc(), kUndoFlagPlane0);
                Cell(c, r) = static_cast<uint8_t>(1 + below(60));
                edit.Commit({c - 1, r - 1, 1, 1});
            } else if (op == 2) {
                const wxPoint scroll = view_->GetScrollTarget();
                view_->SetScrollTarget(scroll.x + (below(5) - 2) * size, scroll.y + (below(5) - 2) * size);
            } else {
                frame_->GetColorToolBar()->SetCurCode(static_cast<uint8_t>(1 + below(60)));
                at += wxPoint((below(7) - 3) * size, (below(7) - 3) * size);
                Drag(at);
            }
            ASSERT_TRUE(MatchesWholeRender()) << "cell size " << size << ", step " << step << ", operation " << op;
        }
        zt_test::SendMouse(view_, wxEVT_LEFT_UP, at);
        SetTool(kNoTool);
        ASSERT_TRUE(MatchesWholeRender()) << size;
    }
}

TEST_F(KeptFrameInView, APointerMoveRendersNoCell) {
    for (int size : {1, 5, 20}) {
        SetCellSize(size);
        rendered_ = 0;
        // The middle of the fourth visible cell across and down, wherever the view stands.
        const wxPoint to(3 * size + size / 2, 3 * size + size / 2);
        zt_test::SendMouse(view_, wxEVT_MOTION, to);
        // The cross-hair's line reaches the middle of the empty cell two columns left.
        const int x = size + size / 2;
        ASSERT_TRUE(PumpUntil([&] { return view_->LastFrame().At(x, to.y) != ColourOf(0); })) << size;
        EXPECT_EQ(rendered_, 0) << size;
    }
}

// The paint that follows a pointer move need not compare the shown codes again; a
// repaint asked for from anywhere else still finds a cell written behind the view's back.
TEST_F(KeptFrameInView, ARepaintAskedForFromOutsideShowsACellWrittenDirectly) {
    SetCellSize(20);
    zt_test::SendMouse(view_, wxEVT_MOTION, Centre(2, 2));
    ASSERT_TRUE(PumpUntil([&] { return Shows(6, 4, 0); }));
    // The move asks for its paint, which has not run when the cell is written.
    wxMouseEvent move(wxEVT_MOTION);
    move.SetEventObject(view_);
    move.SetPosition(Centre(3, 2));
    view_->HandleWindowEvent(move);
    Cell(6, 4) = kCode;
    view_->Refresh(false);
    EXPECT_TRUE(PumpUntil([&] { return Shows(6, 4, kCode); }));
}

// The window shows the presented picture after each pointer move, whose paint presents
// the cross-hair's old and new places together.
TEST_F(KeptFrameInView, TheWindowShowsThePresentedPictureAfterPointerMoves) {
    std::mt19937 random(7);
    for (int c = 1; c <= Doc().GetWidth(); ++c)
        for (int r = 1; r <= Doc().GetHeight(); ++r) Cell(c, r) = static_cast<uint8_t>(random() % 40);
    SetCellSize(5);
    for (int step = 0; step < 6; ++step) {
        zt_test::SendMouse(view_, wxEVT_MOTION, AnyPoint(random));
        view_->Update();
        std::string difference;
        const bool same = PumpUntil([&] {
            const draw::Raster& picture = view_->LastFrame();
            const wxImage screen = zt_test::ScreenImage();
            const wxPoint at = zt_test::ScreenPoint(view_, wxPoint(0, 0));
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const uint32_t shown = (static_cast<uint32_t>(screen.GetRed(at.x + x, at.y + y)) << 16) |
                                           (static_cast<uint32_t>(screen.GetGreen(at.x + x, at.y + y)) << 8) |
                                           screen.GetBlue(at.x + x, at.y + y);
                    if (shown != picture.At(x, y)) {
                        difference = "at " + std::to_string(x) + ", " + std::to_string(y);
                        return false;
                    }
                }
            return true;
        });
        ASSERT_TRUE(same) << "step " << step << ": " << difference;
    }
}

// A pointer move and its paint compare the shown codes only when something may have
// written them: every way into the planes and the strip counts, so a cell written by any
// of them, with no news and no repaint asked for, shows at the next pointer move.
TEST_F(KeptFrameInView, ACellWrittenAnyWayShowsAtTheNextPointerMove) {
    constexpr uint8_t kOld = 7, kNew = 9;
    const int w = Doc().GetWidth(), h = Doc().GetHeight();
    const auto stripRow = [&](int row) { return Doc().GetOptData() + static_cast<size_t>(row - 1) * kStripStride; };
    struct Way {
        const char* name;
        std::function<void()> write;  // writes kNew where cell (6, 4) shows kOld
        std::function<void()> setUp = [] {};
    };
    const Way ways[] = {
        {"the plane's pointer", [&] { Cell(6, 4) = kNew; }},
        {"the undo steps' grids",
         [&] { Doc().GetUndoGrids()[0].data[3 * Doc().GetRowStride() + 5] = kNew; }},
        {"a new canvas", [&] { Doc().CreateCanvas(w, h, kNew); }},
        {"a design moved in",
         [&] {
             CKorvaneDoc read;
             read.CreateCanvas(w, h);
             std::copy_n(Doc().GetPlane(0), Doc().GetPlaneSize(), read.GetPlane(0));
             read.GetPlane(0)[3 * read.GetRowStride() + 5] = kNew;
             Doc() = std::move(read);
         }},
        // Row 3 hidden shows row 5 as the fourth; the strip then hides row 5 instead.
        {"the strip's hidden rows",
         [&] {
             stripRow(3)[kHiddenRowByte] = 0;
             stripRow(5)[kHiddenRowByte] = 1;
         },
         [&] {
             Doc().SetHideFlag(1);
             stripRow(3)[kHiddenRowByte] = 1;
             Cell(6, 4) = kNew;
             Cell(6, 5) = kOld;
         }},
        {"an edit", [&] {
             DocEdit edit(Doc(), kUndoFlagPlane0);
             Cell(6, 4) = kNew;
             edit.Commit(DocRect{5, 3, 1, 1});
         }},
        {"an undo", [&] { OnUndo(Doc()); },
         [&] {
             Cell(6, 4) = kNew;
             DocEdit edit(Doc(), kUndoFlagPlane0);
             Cell(6, 4) = kOld;
             edit.Commit(DocRect{5, 3, 1, 1});
         }},
        {"a redo", [&] { OnRedo(Doc()); },
         [&] {
             DocEdit edit(Doc(), kUndoFlagPlane0);
             Cell(6, 4) = kNew;
             edit.Commit(DocRect{5, 3, 1, 1});
             OnUndo(Doc());
         }},
        {"the point tool's press", [&] {
             frame_->GetColorToolBar()->SetCurCode(kNew);
             SetTool(kPointTool);
             zt_test::SendMouse(view_, wxEVT_LEFT_DOWN, Centre(6, 4));
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        SetTool(kNoTool);
        Doc().SetHideFlag(0);
        for (int r = 1; r <= h; ++r) stripRow(r)[kHiddenRowByte] = 0;
        for (int r = 1; r <= h; ++r)
            for (int c = 1; c <= w; ++c) Cell(c, r) = 0;
        Cell(6, 4) = kOld;
        way.setUp();
        document_->UpdateAllViews(nullptr);
        SetCellSize(20);
        zt_test::SendMouse(view_, wxEVT_MOTION, Centre(2, 2));
        Draw();
        ASSERT_TRUE(Shows(6, 4, kOld));
        way.write();
        zt_test::SendMouse(view_, wxEVT_MOTION, Centre(3, 2));
        Draw();
        const int quarter = view_->GetCellSize() / 4;
        const wxPoint p = Centre(6, 4) - wxPoint(quarter, quarter);
        EXPECT_EQ(view_->LastFrame().At(p.x, p.y), ColourOf(kNew));
        zt_test::SendMouse(view_, wxEVT_LEFT_UP, Centre(6, 4));
    }
    frame_->GetColorToolBar()->SetCurCode(kCode);
}

}  // namespace kept_frame_view_test
}  // namespace korvane

#pragma once
// The main frame with one design (20 x 10 unless the test asks for another) whose pattern
// view a test drives by synthesized clicks and moves on cells, reading the design and the
// presented picture.

#include <gtest/gtest.h>
#include <wx/event.h>

#include <cstdint>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/tool_modifiers.h"
#include "korvane/edit/draw_tool.h"
#include "korvane/view/korvane_view.h"
#include "libs/draw/raster.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/view/frame_with_design.h"

namespace korvane_test {

inline uint32_t ColourOf(uint8_t code) {
    return draw::XrgbFromColorRef(korvane::GetColorTable()[code]);
}

class PatternToolWindow : public FrameWithDesign {
protected:
    explicit PatternToolWindow(FrameOptions options = {.rows = 10, .cols = 20}) : FrameWithDesign(options) {}

    void SetUp() override {
        FrameWithDesign::SetUp();
        view_ = dynamic_cast<korvane::CKorvaneView*>(page_->GetView(4));
        ASSERT_NE(view_, nullptr);
        document_ = dynamic_cast<korvane::CKorvaneDocument*>(view_->GetDocument());
        ASSERT_NE(document_, nullptr);
        ASSERT_EQ(Doc().GetWidth(), options_.cols);
        ASSERT_EQ(Doc().GetHeight(), options_.rows);
        view_->GetDrawTool().SetModifierQuery([this] { return keys_; });
        // Plain cell colours, no stitch symbols over them.
        Doc().SetShowStitch(0);
        ASSERT_TRUE(zt_test::PumpUntil(
            [&] { return view_->LastFrame().width() == view_->GetClientSize().x; }));
        document_->UpdateAllViews(nullptr);
    }

    korvane::CKorvaneDoc& Doc() { return document_->Doc(); }
    uint8_t& Cell(int column, int row) {
        return Doc().GetPlane(0)[(row - 1) * Doc().GetRowStride() + column - 1];
    }
    std::vector<uint8_t> Plane() {
        return {Doc().GetPlane(0), Doc().GetPlane(0) + Doc().GetPlaneSize()};
    }
    // The client pixel at the middle of a cell, and its cell's top-left pixel.
    wxPoint Centre(int column, int row) const {
        const int s = view_->GetCellSize();
        return TopLeft(column, row) + wxPoint(s / 2, s / 2);
    }
    wxPoint TopLeft(int column, int row) const {
        const int s = view_->GetCellSize();
        const wxPoint scroll = view_->GetScrollTarget();
        return wxPoint((column - 1) * s - scroll.x,
                       (view_->Doc().GetHeight() - row) * s - scroll.y);
    }
    // The view presents the colour of the code in the cell (waiting for the paint that
    // is on its way). Read off the middle, where the cross-hair of the last click runs.
    bool Shows(int column, int row, uint8_t code) const {
        const int quarter = view_->GetCellSize() / 4;
        const wxPoint p = Centre(column, row) - wxPoint(quarter, quarter);
        return zt_test::PumpUntil([&] { return view_->LastFrame().At(p.x, p.y) == ColourOf(code); },
                                  1000);
    }
    // A tool command through the command route, as the menu sends it.
    bool Choose(int command) { return zt::ui::SendCommand(command, view_); }
    // A tool set directly, as the tool commands leave it.
    void SetTool(int tool) { Doc().SetCurTool(static_cast<uint8_t>(tool)); }
    void Click(int column, int row) { zt_test::SendClick(view_, Centre(column, row)); }
    void MoveTo(int column, int row) {
        zt_test::SendMouse(view_, wxEVT_MOTION, Centre(column, row));
    }
    // The selection box set from one cell to another, as a finished box leaves it.
    void Box(int x1, int y1, int x2, int y2) {
        view_->GetSelectBox().SetStartPoint(x1, y1);
        view_->GetSelectBox().SetEndPoint(x2, y2);
    }
    // A press, a move with the left button held (as a stroke of the pencil sends it) and
    // a release on cells.
    void Press(int column, int row) { zt_test::SendMouse(view_, wxEVT_LEFT_DOWN, Centre(column, row)); }
    void DragTo(int column, int row) {
        wxMouseEvent event(wxEVT_MOTION);
        event.SetEventObject(view_);
        event.SetPosition(Centre(column, row));
        event.SetLeftDown(true);
        view_->HandleWindowEvent(event);
    }
    void Release(int column, int row) { zt_test::SendMouse(view_, wxEVT_LEFT_UP, Centre(column, row)); }
    // Box from one cell to another with the current box tool: click, move, click.
    void DrawBox(int x1, int y1, int x2, int y2) {
        Click(x1, y1);
        MoveTo(x2, y2);
        Click(x2, y2);
    }
    int Steps() { return Doc().UndoRing().GetUndoCount(); }
    bool Undo() { return zt_test::SendKey(view_, 'Z', wxMOD_CONTROL); }

    korvane::CKorvaneView* view_ = nullptr;
    korvane::CKorvaneDocument* document_ = nullptr;
    korvane::Modifiers keys_;
};

}  // namespace korvane_test

// The function-strip view's tools while the document changes under a pending action:
// the change ends the action, whatever it held is never written over what the change
// wrote, and a compile first takes in what the strip shows.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/compile_host_dlg.h"
#include "korvane/dialogs/replace_color_dlg.h"
#include "korvane/document/cell_clipboard.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/core/strip_layout.h"
#include "korvane/view/opt_view.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/temp_folder.h"
#include "ulmo/model/zt_opt.h"

namespace strip_pending_changes_test {

using korvane::COptView;

constexpr int kStride = 132;
constexpr uint8_t kCode = 7;
constexpr uint8_t kMarked = 9;    // the cells the changes write: column 30, rows 10-12
constexpr uint8_t kReplaced = 4;  // what the dialog makes of them
constexpr uint8_t kBoxed = 5;     // the boxed block of the box tools: columns 29-31, rows 10-12
constexpr int kSectFrom24 = 6;
constexpr int kCompile = 32780;
constexpr int kStripCut = 32812;
constexpr uint32_t kKind1 = 1u << korvane::kMachineKindShift;

class StripPendingChanges : public korvane_test::FrameWithDesign {
public:
    void SetUp() override {
        FrameWithDesign::SetUp();
        if (HasFatalFailure()) return;
        view_ = dynamic_cast<COptView*>(page_->GetView(8));
        ASSERT_NE(view_, nullptr);
        Doc().SetShowStitch(0);
        frame_->GetColorToolBar()->SetCurCode(kCode);
        ASSERT_TRUE(view_->ScrollToSect(kSectFrom24));
        // A design that compiles: four rows of front knitting with carrier 1 up to the
        // end mark on row 4; the cells the tools draw lie above it.
        Doc().SetMachineFlags(kKind1);
        for (int r = 0; r < 4; ++r) {
            std::fill_n(Doc().GetPlane(0) + r * Doc().GetRowStride(), 20, uint8_t{1});
            Row(r)[ZT_OPT::kGauze1] = 1;
        }
        Row(3)[ZT_OPT::kEndMark] = 1;
        for (int row = 10; row <= 12; ++row) {
            Cell(29, row) = kBoxed;
            Cell(30, row) = kMarked;
            Cell(31, row) = kBoxed;
        }
        Document().SetPathName(work_ / "table.sch", false);
        base_ = Strip();
    }

    korvane::CMainFrame* Frame() { return frame_; }
    korvane::CKorvaneDocument& Document() { return *frame_->GetActiveDocument(); }
    korvane::CKorvaneDoc& Doc() { return Document().Doc(); }
    uint8_t* Row(int r) { return Doc().GetOptData() + r * kStride; }
    uint8_t& Cell(int column, int row) { return Row(row - 1)[column - 1]; }
    std::vector<uint8_t> Strip() { return {Doc().GetOptData(), Doc().GetOptData() + Doc().GetOptSize()}; }

    wxPoint At(int column, int row) {
        const int s = Doc().GetCellSize();
        return {(column - 1) * s + s / 2 - view_->GetScrollTargetX(),
                (Doc().GetHeight() - row) * s + s / 2 - view_->GetScrollTargetY()};
    }
    void Click(int column, int row) { zt_test::SendClick(view_, At(column, row)); }
    void MoveTo(int column, int row) { zt_test::SendMouse(view_, wxEVT_MOTION, At(column, row)); }
    void Press(int column, int row) { zt_test::SendMouse(view_, wxEVT_LEFT_DOWN, At(column, row)); }
    void Release(int column, int row) { zt_test::SendMouse(view_, wxEVT_LEFT_UP, At(column, row)); }
    void Box(int left, int bottom, int right, int top) {
        view_->GetSelectBox()->SetStartPoint(left, top);
        view_->GetSelectBox()->SetEndPoint(right, bottom);
    }
    static uint32_t Colour(uint8_t code) { return draw::XrgbFromColorRef(korvane::GetColorTable()[code]); }
    bool Shows(int column, int row, uint8_t code) {
        view_->Refresh(false);
        const wxPoint p = At(column, row);
        return zt_test::PumpUntil([&] {
            const draw::Raster& frame = view_->LastFrame();
            return frame.width() > p.x && frame.height() > p.y && frame.At(p.x, p.y) == Colour(code);
        });
    }
    // Whether the view shows the strip rows' own codes in columns 26-37, rows 8-15.
    bool ShowsTheStrip() {
        view_->Refresh(false);
        return zt_test::PumpUntil([&] {
            const draw::Raster& frame = view_->LastFrame();
            for (int row = 8; row <= 15; ++row) {
                for (int column = 26; column <= 37; ++column) {
                    const wxPoint p = At(column, row);
                    // The marker columns show their sections.
                    const uint8_t marker = korvane::GetOptMarkerCode(column - 1);
                    const uint8_t code = marker != 0 ? marker : Cell(column, row);
                    if (frame.width() <= p.x || frame.height() <= p.y || frame.At(p.x, p.y) != Colour(code)) return false;
                }
            }
            return true;
        });
    }

    COptView* view_ = nullptr;
    zt_test::TempFolder work_;
    zt_test::NoWarningPause noPause_;
    std::vector<uint8_t> base_;
};

// A tool's action over column 30, left pending at `at` (the tool's cell there shows the
// tool's code), and the event that would end it.
struct ToolCase {
    const char* name;
    int tool;
    std::function<void(StripPendingChanges&)> begin;
    std::function<void(StripPendingChanges&)> end;
    int atColumn, atRow;  // a cell the pending action writes
    uint8_t shows;        // and what it writes there (kMarked: what cell (30, 11) holds)
};

// A change of the document while the action is pending: `prepare` runs before the
// action begins.
struct ChangeCase {
    const char* name;
    std::function<void(StripPendingChanges&)> prepare;
    std::function<void(StripPendingChanges&)> change;
    bool commitsFirst;  // the change takes the pending action in before it writes
};

TEST_F(StripPendingChanges, AChangeUnderAPendingActionIsNeverWrittenOver) {
    const auto clickEnd = [](int column, int row) {
        return [=](StripPendingChanges& t) { t.Click(column, row); };
    };
    // Box tools grab the block of columns 29-31, rows 10-12 at its middle.
    const auto grab = [](int toColumn, int toRow) {
        return [=](StripPendingChanges& t) {
            t.Box(29, 10, 31, 12);
            t.Click(30, 11);
            t.MoveTo(toColumn, toRow);
        };
    };
    const std::vector<ToolCase> tools = {
        {"paste", 1, [](auto& t) { t.Click(30, 11); t.MoveTo(30, 10); }, clickEnd(30, 10), 30, 11, kCode},
        {"point", 3, [](auto& t) { t.Press(30, 9); }, [](auto& t) { t.Release(30, 9); }, 30, 9, kCode},
        {"line", 4, [](auto& t) { t.Click(30, 9); t.MoveTo(30, 13); }, clickEnd(30, 13), 30, 11, kCode},
        {"filled rectangle", 6, [](auto& t) { t.Click(29, 9); t.MoveTo(31, 13); }, clickEnd(31, 13), 30, 11, kCode},
        {"filled ellipse", 8, [](auto& t) { t.Click(27, 8); t.MoveTo(33, 14); }, clickEnd(33, 14), 30, 11, kCode},
        {"filled diamond", 10, [](auto& t) { t.Click(27, 8); t.MoveTo(33, 14); }, clickEnd(33, 14), 30, 11, kCode},
        {"box drag", 2, grab(30, 13), clickEnd(30, 13), 29, 13, kBoxed},
        {"linear repeat", 12, grab(36, 11), clickEnd(36, 11), 33, 11, kMarked},
        {"rectangle repeat", 13, grab(36, 14), clickEnd(36, 14), 33, 13, kMarked},
        {"move", 22, grab(30, 14), clickEnd(30, 14), 30, 11, 0},
        {"multi copy", 23, grab(30, 14), clickEnd(30, 14), 29, 14, kBoxed},
    };
    const std::vector<ChangeCase> changes = {
        {"strip cut", [](auto&) {},
         [](auto& t) {
             if (!t.view_->GetSelectBox()->IsValid()) t.Box(30, 10, 30, 12);
             ASSERT_TRUE(zt::ui::SendCommand(kStripCut, t.view_));
         },
         false},
        {"undo", [](auto& t) {
             korvane::DocEdit edit(t.Doc(), korvane::kUndoFlagStrip);
             for (int row = 10; row <= 12; ++row) t.Cell(30, row) = 1;
             edit.Commit();
         },
         [](auto& t) { EXPECT_TRUE(zt_test::SendKey(t.view_, 'Z', wxMOD_CONTROL)); }, false},
        {"replace-colour dialog", [](auto&) {},
         [](auto& t) {
             uint8_t from[] = {kMarked}, to[] = {kReplaced};
             korvane::CReplaceColorDlg::CodePair lists{from, to};
             t.view_->Send(korvane::CReplaceColorDlg::kResultMessage, 1, reinterpret_cast<zt::LPARAM>(&lists));
         },
         false},
        {"compile", [](auto&) {},
         [](auto& t) {
             ASSERT_TRUE(zt::ui::SendCommand(kCompile, t.Frame()));
             number_test::Press(t.Document().GetCompileHost(), korvane::CCompileHostDlg::IDC_START);
             for (int r = 0; r < 4; ++r) EXPECT_EQ(t.Row(r)[ZT_OPT::kGauzeDrt], r % 2 == 0 ? 1 : 2) << r;
             t.view_->ScrollToSect(kSectFrom24);  // back from the carrier section
         },
         true},
    };
    for (const ChangeCase& change : changes) {
        for (const ToolCase& tool : tools) {
            SCOPED_TRACE(std::string(tool.name) + " × " + change.name);
            std::copy(base_.begin(), base_.end(), Doc().GetOptData());
            view_->GetSelectBox()->Reset();
            korvane::CellClipboard() = {2, 2, {kCode, kCode, kCode, kCode}};  // a cut fills it
            Doc().SetCurTool(tool.tool);
            view_->OnToolChanged();
            change.prepare(*this);
            const std::vector<uint8_t> before = Strip();
            // A copy of the boxed block shows what its middle column holds now.
            const uint8_t shows = tool.shows == kMarked ? Cell(30, 11) : tool.shows;
            tool.begin(*this);
            ASSERT_EQ(Strip(), before) << "pending: the strip rows are as they were";
            ASSERT_TRUE(Shows(tool.atColumn, tool.atRow, shows));

            change.change(*this);
            const std::vector<uint8_t> changed = Strip();
            if (change.commitsFirst) {
                // What the strip showed went in before the compile saved the design.
                EXPECT_EQ(Cell(tool.atColumn, tool.atRow), shows);
            } else {
                EXPECT_TRUE(Shows(tool.atColumn, tool.atRow, Cell(tool.atColumn, tool.atRow)))
                    << "the action ended with the change";
            }
            // The next click starts anew (the compile's has ended the action already).
            if (!change.commitsFirst) tool.end(*this);
            zt_test::SendKey(view_, WXK_ESCAPE);
            EXPECT_EQ(Strip(), changed) << "nothing written over the change";
            EXPECT_TRUE(ShowsTheStrip());
        }
    }
}

}  // namespace strip_pending_changes_test

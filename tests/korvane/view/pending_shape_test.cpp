// A change of the design while a shape or a block drag is pending in the pattern view:
// whatever the change wrote is still there after the shape's last click, and the tool
// draws its own cells, and only them, when it is used again.

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "korvane/dialogs/compile_host_dlg.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/placed_pieces.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/layer_edits.h"
#include "korvane/view/core/text_font_file.h"
#include "tests/korvane/view/pattern_tool_window.h"
#include "tests/korvane/view/straight_piece_window.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/temp_folder.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace view_pending_shape_test {

using zt_test::PumpUntil;

constexpr uint8_t kCode = 5;
constexpr uint8_t kFrontKnit = 1;

// The gestures' mouse and keys on the pattern view of a window fixture.
template <class Window>
class ShapeDriver : public Window {
public:
    void SetUp() override {
        // Letters small enough to fit the ten rows.
        zt::LOGFONT font = SystemTextFont();
        font.lfHeight = -8;
        ASSERT_TRUE(WriteTextFont(this->program_ / "Src/zt.fnt", font));
        Window::SetUp();
        if (this->HasFatalFailure()) return;
        this->frame_->GetColorToolBar()->SetCurCode(kCode);
    }

    // Every cell of 20 x 10 a code of its own that neither the tool nor a change writes.
    void FillPattern() {
        DocEdit edit(Doc(), LayerUndoFlag(0));
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 20; ++c) this->Cell(c, r) = static_cast<uint8_t>(20 + (c * 3 + r) % 11);
        edit.Commit();
    }
    void Escape() { zt_test::SendKey(view_, WXK_ESCAPE); }

    // The tables' gestures and changes drive the fixture.
    using Window::Box;
    using Window::Centre;
    using Window::Click;
    using Window::DragTo;
    using Window::Press;
    using Window::Release;
    using Window::Doc;
    using Window::MoveTo;
    using Window::view_;
};

class PendingShapeTest : public ShapeDriver<korvane_test::PatternToolWindow> {};

template <class T>
struct GestureOf {
    const char* name;
    int tool;
    bool draws;  // the tool writes its code (not a block of the design)
    std::function<void(T&)> begin;
    std::function<void(T&)> end;
};
using Gesture = GestureOf<PendingShapeTest>;

struct Change {
    const char* name;
    std::function<void(PendingShapeTest&)> make;
};

template <class T = PendingShapeTest>
std::vector<GestureOf<T>> Gestures() {
    const auto twoClicks = [](int tool) {
        return std::pair{[](T& t) {
                             t.Click(2, 2);
                             t.MoveTo(9, 6);
                         },
                         [](T& t) { t.Click(9, 6); }};
    };
    std::vector<GestureOf<T>> gestures;
    gestures.push_back({"pencil", 3, true,
                        [](T& t) {
                            t.Press(2, 2);
                            t.DragTo(6, 3);
                        },
                        [](T& t) { t.Release(6, 3); }});
    for (const auto& [name, tool] : std::vector<std::pair<const char*, int>>{
             {"line", 4}, {"rectangle", 5}, {"filled rectangle", 6}, {"ellipse", 7}, {"filled diamond", 10}}) {
        const auto [begin, end] = twoClicks(tool);
        gestures.push_back({name, tool, true, begin, end});
    }
    gestures.push_back({"polyline", 33, true,
                        [](T& t) {
                            t.Click(2, 2);
                            t.MoveTo(6, 2);
                            t.Click(6, 2);
                            t.MoveTo(6, 7);
                        },
                        [](T& t) {
                            zt_test::SendDoubleClick(t.view_, t.Centre(6, 7));
                        }});
    gestures.push_back({"fill", 11, true, [](T&) {},
                        [](T& t) { t.Click(15, 9); }});
    gestures.push_back({"text", 14, true,
                        [](T& t) {
                            t.Click(2, 8);
                            t.MoveTo(12, 8);
                            t.Click(12, 8);
                            ASSERT_NE(t.view_->GetTextEdit(), nullptr);
                            t.view_->GetTextEdit()->ChangeValue("II");
                        },
                        [](T& t) {
                            if (t.view_->GetTextEdit() != nullptr) t.view_->CommitText();
                        }});
    // The block tools carry the box of 3..12 x 2..7.
    for (const auto& [name, tool] :
         std::vector<std::pair<const char*, int>>{{"block copy", 2}, {"block move", 22}}) {
        gestures.push_back({name, tool, false,
                            [](T& t) {
                                t.Click(5, 4);
                                t.MoveTo(7, 6);
                            },
                            [](T& t) { t.Click(7, 6); }});
    }
    gestures.push_back({"paste", 1, false,
                        [](T& t) {
                            t.Click(4, 4);
                            t.MoveTo(6, 5);
                        },
                        [](T& t) { t.Click(6, 5); }});
    return gestures;
}

std::vector<Change> Changes() {
    return {
        {"cut", [](PendingShapeTest& t) { zt_test::SendKey(t.view_, 'X', wxMOD_CONTROL); }},
        {"erase inside", [](PendingShapeTest& t) { t.view_->EraseLayer(kEraseInside); }},
        {"erase outside", [](PendingShapeTest& t) { t.view_->EraseLayer(kEraseOutside); }},
        {"flip", [](PendingShapeTest& t) { t.view_->FlipBlock(32809); }},
        // What a compile taking carriers back, a peer's message, a piece move or Enter does:
        // one edit of the design from outside the view.
        {"edit from outside",
         [](PendingShapeTest& t) {
             CKorvaneDoc& doc = t.Doc();
             const DocRect cells{0, 0, 20, 10};
             DocEdit edit(doc, LayerUndoFlag(0), cells);
             for (int r = 0; r < 10; r += 2)
                 for (int c = 0; c < 20; ++c) doc.GetPlane(0)[r * doc.GetRowStride() + c] = 9;
             edit.Commit(cells);
         }},
        {"undo", [](PendingShapeTest& t) { zt_test::SendKey(t.view_, 'Z', wxMOD_CONTROL); }},
    };
}

TEST_F(PendingShapeTest, AChangeWhileAShapeIsPendingIsNeverWrittenOver) {
    int failedCases = 0;
    for (const Gesture& gesture : Gestures()) {
        // The cells the tool writes on the design undisturbed.
        FillPattern();
        Box(3, 2, 12, 7);
        zt_test::SendKey(view_, 'C', wxMOD_CONTROL);
        SetTool(gesture.tool);
        const std::vector<uint8_t> before = Plane();
        gesture.begin(*this);
        gesture.end(*this);
        Escape();
        const std::vector<uint8_t> reference = Plane();
        ASSERT_NE(reference, before) << gesture.name;

        for (const Change& change : Changes()) {
            SCOPED_TRACE(std::string(gesture.name) + " / " + change.name);
            SetTool(0);
            FillPattern();
            Box(3, 2, 12, 7);
            SetTool(gesture.tool);
            const std::vector<uint8_t> start = Plane();
            gesture.begin(*this);
            change.make(*this);
            const std::vector<uint8_t> changed = Plane();
            gesture.end(*this);
            Escape();
            const std::vector<uint8_t> ended = Plane();
            bool kept = true;
            for (size_t i = 0; i < ended.size(); ++i) {
                if (changed[i] == start[i]) continue;
                // A cell the change wrote: what it wrote, or the tool's code over it.
                if (ended[i] != changed[i] && !(gesture.draws && ended[i] == kCode)) kept = false;
            }
            EXPECT_TRUE(kept) << "a cell the change wrote was written over";
            if (!kept) ++failedCases;
            if (!gesture.draws) continue;
            // Used again, the tool writes its own cells and nothing else.
            gesture.begin(*this);
            gesture.end(*this);
            Escape();
            const std::vector<uint8_t> again = Plane();
            for (size_t i = 0; i < again.size(); ++i) {
                const bool toolCell = reference[i] != before[i];
                if (toolCell) {
                    EXPECT_EQ(again[i], kCode) << i;
                } else {
                    EXPECT_EQ(again[i], ended[i]) << i;
                }
            }
        }
    }
    std::printf("cases written over: %d\n", failedCases);
}

// A pencil stroke down the design and up again: each move reaches its own rows only, and
// on release every cell of the stroke holds its code, the first rows' too, and no other
// cell changed.
TEST_F(PendingShapeTest, APencilStrokeAcrossManyRowsKeepsEveryCellItDrew) {
    FillPattern();
    SetTool(3);
    const std::vector<uint8_t> before = Plane();
    Press(2, 8);
    DragTo(10, 8);
    DragTo(10, 1);
    DragTo(3, 1);
    DragTo(3, 5);
    Release(3, 5);
    std::vector<uint8_t> want = before;
    const int stride = Doc().GetRowStride();
    const auto draw = [&](int column, int row) { want[static_cast<size_t>((row - 1) * stride + column - 1)] = kCode; };
    for (int c = 2; c <= 10; ++c) draw(c, 8);
    for (int r = 1; r <= 8; ++r) draw(10, r);
    for (int c = 3; c <= 10; ++c) draw(c, 1);
    for (int r = 1; r <= 5; ++r) draw(3, r);
    EXPECT_EQ(Plane(), want);
}

// Draw a line; Ctrl+A; the line tool; its first click; Ctrl+X; a second click elsewhere:
// the cut cells stay empty.
TEST_F(PendingShapeTest, ACutBetweenTheTwoClicksOfALineStaysCut) {
    SetTool(4);
    Click(3, 4);
    MoveTo(8, 4);
    Click(8, 4);
    ASSERT_EQ(Cell(5, 4), kCode);
    zt_test::SendKey(view_, 'A', wxMOD_CONTROL);
    ASSERT_TRUE(view_->GetSelectBox().IsValid());
    Choose(32787);  // "画线"
    ASSERT_EQ(Doc().GetCurTool(), 4);
    Click(2, 8);
    MoveTo(10, 8);
    zt_test::SendKey(view_, 'X', wxMOD_CONTROL);
    EXPECT_EQ(Cell(5, 4), 0);
    Click(10, 8);
    EXPECT_EQ(Cell(5, 4), 0);
    EXPECT_TRUE(Shows(5, 4, 0));
}

// The changes as a person or the program makes them while a shape is pending, on a 60 x
// 200 design: a compile that passes and hands carrier directions back into the strip
// (carrier 1 knitting rows 1-4 across), and, with the straight piece placed at
// column 21, a Shift+arrow move of the piece (made while the fill or the text's box
// waits; the drawing shapes hold it back) and Enter, which expands the piece over the
// gestures' cells. A course sent through the mailbox only scrolls and a project sent
// through it opens another design: neither edits this one.
class RealChangeTest : public ShapeDriver<korvane_test::StraightPieceWindow> {
public:
    std::vector<uint8_t> Design() {
        std::vector<uint8_t> cells = Plane();
        cells.insert(cells.end(), Doc().GetOptData(), Doc().GetOptData() + Doc().GetOptSize());
        return cells;
    }
    void UndoTo(int steps) {
        while (Steps() > steps)
            if (!Undo()) break;
    }
    void PrepareCompile() {
        FillPattern();
        Doc().SetMachineFlags(1u << kMachineKindShift);
        for (int r = 0; r < 4; ++r) {
            std::fill_n(Doc().GetPlane(0) + r * Doc().GetRowStride(), Doc().GetWidth(), kFrontKnit);
            Doc().GetOptData()[r * kStripStride + ZT_OPT::kGauze1] = 1;
        }
        Doc().GetOptData()[3 * kStripStride + ZT_OPT::kEndMark] = 1;
        document_->SetPathName(work_ / "design.sch", false);
    }
    void PreparePiece() {
        ASSERT_NO_FATAL_FAILURE(Execute());
        FillPattern();
        Click(21, 1);
        Click(21, 1);
        ASSERT_TRUE(Doc().Pieces()[0].Placed());
    }
    // 解译, then 开始 in its dialog: the compile passes when the directions come back.
    void Compile() {
        ASSERT_TRUE(zt::ui::SendCommand(32780, frame_));
        ASSERT_NE(document_->GetCompileHost(), nullptr);
        number_test::Press(document_->GetCompileHost(), CCompileHostDlg::IDC_START);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(Doc().GetOptData()[r * kStripStride + ZT_OPT::kGauzeDrt], r % 2 == 0 ? 1 : 2) << r;
    }

    zt_test::NoWarningPause noPause_;
    zt_test::TempFolder work_;
};

struct RealChange {
    const char* name;
    void (RealChangeTest::*prepare)();
    std::function<void(RealChangeTest&)> make;
};

class RealChangeRows : public RealChangeTest, public testing::WithParamInterface<RealChange> {};

TEST_P(RealChangeRows, AChangeWhileAShapeIsPendingIsNeverWrittenOver) {
    const RealChange& change = GetParam();
    ASSERT_NO_FATAL_FAILURE((this->*change.prepare)());
    const int base = Steps();
    for (const GestureOf<RealChangeTest>& gesture : Gestures<RealChangeTest>()) {
        SCOPED_TRACE(std::string(gesture.name) + " / " + change.name);
        // The cells the tool writes on the design undisturbed.
        Box(3, 2, 12, 7);
        zt_test::SendKey(view_, 'C', wxMOD_CONTROL);
        SetTool(gesture.tool);
        const std::vector<uint8_t> start = Design();
        gesture.begin(*this);
        gesture.end(*this);
        Escape();
        const std::vector<uint8_t> reference = Design();
        // Over a placed piece the block tools' press boxes anew instead of grabbing.
        ASSERT_TRUE(reference != start || (!gesture.draws && AnyPlaced(Doc().Pieces())));
        UndoTo(base);
        ASSERT_EQ(Design(), start);

        SetTool(0);
        Box(3, 2, 12, 7);
        SetTool(gesture.tool);
        gesture.begin(*this);
        change.make(*this);
        const std::vector<uint8_t> changed = Design();
        gesture.end(*this);
        Escape();
        const std::vector<uint8_t> ended = Design();
        int writtenOver = 0;
        for (size_t i = 0; i < ended.size(); ++i) {
            if (changed[i] == start[i]) continue;
            if (ended[i] != changed[i] && !(gesture.draws && ended[i] == kCode)) ++writtenOver;
        }
        EXPECT_EQ(writtenOver, 0) << "cells the change wrote were written over";
        if (gesture.draws) {
            // Used again, the tool writes its own cells and nothing else.
            gesture.begin(*this);
            gesture.end(*this);
            Escape();
            const std::vector<uint8_t> again = Design();
            int wrong = 0;
            for (size_t i = 0; i < again.size(); ++i)
                if (again[i] != (reference[i] != start[i] ? kCode : ended[i])) ++wrong;
            EXPECT_EQ(wrong, 0) << "cells the tool wrote when used again";
        }
        SetTool(0);
        UndoTo(base);
        ASSERT_EQ(Design(), start);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RealChangeRows,
    testing::Values(RealChange{"compile", &RealChangeTest::PrepareCompile, [](RealChangeTest& t) { t.Compile(); }},
                    RealChange{"piece move", &RealChangeTest::PreparePiece,
                               [](RealChangeTest& t) { zt_test::SendKey(t.view_, WXK_LEFT, wxMOD_SHIFT); }},
                    RealChange{"Enter", &RealChangeTest::PreparePiece,
                               [](RealChangeTest& t) {
                                   // Enter in the text tool's box ends the text instead.
                                   const bool typing = t.view_->GetTextEdit() != nullptr;
                                   zt_test::SendKey(t.view_, WXK_RETURN);
                                   EXPECT_EQ(AnyPlaced(t.Doc().Pieces()), typing);
                               }}),
    [](const testing::TestParamInfo<RealChange>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace view_pending_shape_test
}  // namespace korvane

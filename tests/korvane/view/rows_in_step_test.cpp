// The pattern view, the function strip and the row ruler beside them, in the real main
// frame: at every pixel row the three name the same design row, and the cells painted
// there are that row's, from the first paint after New or Open, after a zoom and after
// a scroll.

#include <string>

#include <gtest/gtest.h>
#include <wx/event.h>

#include "korvane/app/korvane_document.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/strip_layout.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "korvane/view/v_ruler_view.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/support/gui_harness.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace rows_in_step_test {

using zt_test::PumpUntil;

constexpr int kColumns = 60;
constexpr int kStride = 132;
// The strip columns that hold the rows' codes: those about section 215, in sight
// while the strip shows that section at any zoom.
constexpr int kFirstStripColumn = 50;
constexpr int kLastStripColumn = 80;

// Neighbouring rows differ in colour; so do rows three apart.
uint8_t RowCode(int row) { return static_cast<uint8_t>(1 + row % 4); }
uint32_t CodeColour(uint8_t code) { return draw::XrgbFromColorRef(GetColorTable()[code]); }

void FillRows(CKorvaneDoc& doc) {
    const int stride = doc.GetRowStride();
    for (int row = 1; row <= doc.GetHeight(); ++row) {
        for (int column = 1; column <= doc.GetWidth(); ++column)
            doc.GetPlane(0)[(row - 1) * stride + column - 1] = RowCode(row);
        for (int column = kFirstStripColumn; column <= kLastStripColumn; ++column)
            doc.GetOptData()[(row - 1) * kStride + column - 1] = RowCode(row);
    }
}

struct StepCase {
    const char* name;
    bool fromFile;  // opened from a saved project, else made by New
    int rows;
    int cellSize;  // reached by wheel steps from the opening 20
    int pagesUp;   // vertical page steps of the pattern view's scroll bar
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

// The frame over a design of the case's height, made by New; a case from file opens a
// saved design of the same size as a second page, which becomes the active one.
class RowsInStep : public korvane_test::FrameWithDesign,
                   public ::testing::WithParamInterface<StepCase> {
protected:
    RowsInStep() : FrameWithDesign({.rows = GetParam().rows, .cols = kColumns}) {}

    void SetUp() override {
        FrameWithDesign::SetUp();
        if (HasFatalFailure()) return;
        const StepCase& c = GetParam();
        if (c.fromFile) {
            CKorvaneDoc saved;
            ASSERT_TRUE(saved.CreateCanvas(kColumns, c.rows));
            FillRows(saved);
            const std::string base = designs_ / "rows";
            ASSERT_EQ(WriteSchFile(saved, base), 1);
            document_ = frame_->OpenDocumentFile(base + ".sch");
        } else {
            document_ = frame_->GetActiveDocument();
        }
        ASSERT_NE(document_, nullptr);
        pattern_ = PatternViewOf(*document_);
        strip_ = StripViewOf(*document_);
        ruler_ = dynamic_cast<CVRulerView*>(DocumentView(*document_, 3));
        ASSERT_TRUE(pattern_ != nullptr && strip_ != nullptr && ruler_ != nullptr);
        if (!c.fromFile) {
            FillRows(document_->Doc());
            document_->UpdateAllViews(nullptr);
        }
    }

    // Both views have presented a frame of their client's size.
    bool Presented() const {
        return pattern_->LastFrame().width() == pattern_->GetClientSize().x &&
               pattern_->LastFrame().height() == pattern_->GetClientSize().y &&
               strip_->LastFrame().width() == strip_->GetClientSize().x &&
               strip_->LastFrame().height() == strip_->GetClientSize().y;
    }

    // Every screen row the two views share: the pattern's row under it, the strip's and
    // the ruler's are one row, and the middle of each whole row shows its colour in both.
    void ExpectRowsInStep() {
        // The pointer rests right of the design, where it draws no cross-hair.
        const int s0 = document_->Doc().GetCellSize();
        const wxPoint off(std::min(kColumns * s0 + 30, pattern_->GetClientSize().x - 5), 40);
        ASSERT_TRUE(zt_test::MovePointerTo(pattern_, off));
        ASSERT_TRUE(PumpUntil([&] {
            return pattern_->State().mouse.x == off.x && pattern_->State().mouse.y == off.y;
        }));
        ASSERT_TRUE(PumpUntil([&] { return Presented(); }));
        const int s = document_->Doc().GetCellSize();
        const int top = pattern_->ClientToScreen(wxPoint(0, 0)).y;
        ASSERT_EQ(strip_->ClientToScreen(wxPoint(0, 0)).y, top);
        ASSERT_EQ(ruler_->ClientToScreen(wxPoint(0, 0)).y, top);
        const int height = std::min(pattern_->GetClientSize().y, strip_->GetClientSize().y);
        // The first whole column in sight that shows its value (not a section marker).
        int column = (strip_->GetScrollTargetX() + s - 1) / s + 1;
        if (GetOptMarkerCode(column - 1) != 0) ++column;
        ASSERT_GE(column, kFirstStripColumn);
        ASSERT_LE(column, kLastStripColumn);
        const int stripX = (column - 1) * s - strip_->GetScrollTargetX();
        ASSERT_LT(stripX + s, strip_->GetClientSize().x);
        const int designHeight = document_->Doc().GetHeight() * s;
        const int scrollY = pattern_->GetScrollTarget().y;
        int mismatches = 0, checkedRows = 0;
        for (int y = 0; y < height && y + scrollY < designHeight; ++y) {
            const int patternRow = pattern_->PixelToCell(1, y).y;
            wxPoint stripCell(stripX + 1, y);
            int w = 0, h = 0;
            strip_->GetTipInfo(stripCell, w, h);
            if (stripCell.y != patternRow || ruler_->RowAtY(y) != patternRow) {
                if (++mismatches < 4)
                    ADD_FAILURE() << "pixel row " << y << ": pattern " << patternRow << ", strip "
                                  << stripCell.y << ", ruler " << ruler_->RowAtY(y);
            }
            // The middle pixel row of a cell row: what both views painted there.
            if ((y + scrollY) % s != s / 2) continue;
            const int row = document_->Doc().GetHeight() - (y + scrollY) / s;
            const uint32_t expected = CodeColour(RowCode(row));
            EXPECT_EQ(pattern_->LastFrame().At(1, y), expected)
                << "pattern, row " << row << " at y " << y;
            EXPECT_EQ(strip_->LastFrame().At(stripX + 1, y), expected)
                << "strip, row " << row << " at y " << y;
            ++checkedRows;
        }
        EXPECT_EQ(mismatches, 0);
        EXPECT_GT(checkedRows, 3);
    }

    zt_test::TempFolder designs_;
    CKorvaneDocument* document_ = nullptr;
    CKorvaneView* pattern_ = nullptr;
    COptView* strip_ = nullptr;
    CVRulerView* ruler_ = nullptr;
};

TEST_P(RowsInStep, PatternStripAndRulerNameTheSameRowAtEveryPixelRow) {
    const StepCase& c = GetParam();
    // The first paint: row 1 lies wholly in sight at the bottom of the pattern view.
    ASSERT_TRUE(PumpUntil([&] { return Presented(); }));
    const int opening = document_->Doc().GetCellSize();
    const int clientHeight = pattern_->GetClientSize().y;
    EXPECT_EQ(pattern_->PixelToCell(1, clientHeight - 1).y, 1);
    EXPECT_EQ(pattern_->LastFrame().At(1, clientHeight - 1 - opening / 2), CodeColour(RowCode(1)));
    EXPECT_EQ(pattern_->GetScrollTarget().y, document_->Doc().GetHeight() * opening - clientHeight);
    ExpectRowsInStep();

    while (document_->Doc().GetCellSize() > c.cellSize) ASSERT_EQ(pattern_->OnMouseWheel(-1), 1);
    ASSERT_EQ(document_->Doc().GetCellSize(), c.cellSize);
    for (int i = 0; i < c.pagesUp; ++i) {
        wxScrollWinEvent page(wxEVT_SCROLLWIN_PAGEUP, 0, wxVERTICAL);
        page.SetEventObject(pattern_);
        pattern_->HandleWindowEvent(page);
    }
    if (c.cellSize != opening || c.pagesUp > 0) ExpectRowsInStep();
}

INSTANTIATE_TEST_SUITE_P(Views, RowsInStep,
                         ::testing::Values(StepCase{"NewAt20", false, 80, 20, 0},
                                           StepCase{"OpenedAt20", true, 80, 20, 0},
                                           StepCase{"OpenedAt20Scrolled", true, 80, 20, 3},
                                           StepCase{"NewZoomedTo5Scrolled", false, 400, 5, 5},
                                           StepCase{"OpenedZoomedTo5", true, 400, 5, 0},
                                           StepCase{"NewZoomedTo1", false, 1200, 1, 0},
                                           StepCase{"OpenedZoomedTo1Scrolled", true, 1200, 1, 40}),
                         [](const ::testing::TestParamInfo<StepCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace rows_in_step_test
}  // namespace korvane

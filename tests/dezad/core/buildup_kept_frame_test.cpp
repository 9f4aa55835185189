/*
 * Checks that a BuildupKeptFrame, which lives on from one Present call to the next, shows the same
 * pixels as RenderBuildup drawing the same scene into a new raster. One test drives a kept frame
 * through long random runs of scrolling, clicking, blinking, recolouring and resizing and compares
 * after every step. The other applies a single change and limits how many display rows it may
 * redraw, read from the growth of RenderedRows. Both use the passes built by Picture() and put the
 * scene together anew before each Present, because view, marks and selection change in between.
 */
#include "dezad/core/buildup_kept_frame.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "buildup_fixtures.h"
#include "dezad/core/view_queries.h"
#include "tests/support/raster_picture.h"

namespace buildup_kept_frame_test {

using dezad::ArrowKey;
using dezad::BuildupGeometry;
using dezad::BuildupKeptFrame;
using dezad::BuildupPens;
using dezad::BuildupPicture;
using dezad::ScrollCode;
using dezad::TraceMark;
using dezad_test::MakePass;

// At 20 pixels a needle and 30 a pass, the passes cover 800 by 2700 pixels, more than the largest
// window tried (400 by 300), so there is room to scroll both ways.
constexpr int kNeedles = 40;
constexpr int kPasses = 90;

// Passes of every kind the picture draws, over needles holding 1 … 3: knitting with
// and without a carrier, tucks, transfers racked both ways and arrows.
BuildupPicture Picture() {
    std::vector<std::vector<uint8_t>> rows;
    for (int r = 0; r < 4; ++r) {
        std::vector<uint8_t> row;
        // Row r is row 0 shifted by r needles: row 0 starts 0, 1, 2, 3 and row 1 starts 1, 2, 3,
        // 0. A pass drawn from the wrong row therefore looks different.
        for (int n = 0; n < kNeedles; ++n) row.push_back(static_cast<uint8_t>((n + r) % 4));
        rows.push_back(row);
    }
    BuildupPicture picture;
    picture.grid = dezad_test::Grid(kNeedles, rows);
    for (int p = 0; p < kPasses; ++p) {
        const uint16_t row = static_cast<uint16_t>(p % 4 + 1);
        // Carrier 0, at passes 0, 7, 14 and so on, means no carrier. The cycles of 5 kinds, 4 rows
        // and 7 carriers share no factor, so a combination would recur only after 140 passes, more
        // than the 90 made here.
        const uint8_t carrier = static_cast<uint8_t>(p % 7);
        switch (p % 5) {
            case 0:
                picture.passes.push_back(MakePass(
                    {.backRow = row, .frontRow = row, .frontAct = 1, .frontMain = {1, 2}, .carrier = carrier}));
                break;
            case 1:
                picture.passes.push_back(MakePass({.backRow = row, .backAct = 1, .backMain = {3}, .frontRow = row,
                                                   .frontAct = 1, .frontMain = {1}, .carrier = carrier}));
                break;
            case 2:
                // Group and amount both follow p: pass 7 is racked in group 0xC0 by 3, while pass
                // 2 has group 0 with amount 2.
                picture.passes.push_back(MakePass({.backRow = row, .backAct = 2, .backMain = {1, 2}, .frontRow = row,
                                                   .rock = static_cast<uint8_t>(p % 2 ? 0xC0 : 0x00),
                                                   .amount = static_cast<uint8_t>(p % 4)}));
                break;
            case 3: {
                dezad::tagPASSDATA pass = MakePass({.backRow = row, .backAct = 4, .backMain = {1}, .frontRow = row});
                // PassFields has no secondary tables, so these values are set on the finished
                // record.
                pass.bFrontSecond[0] = 1;
                pass.bFrontSecond[1] = 2;
                picture.passes.push_back(pass);
                break;
            }
            default:
                picture.passes.push_back(MakePass({.backRow = row, .frontRow = row, .frontAct = 1,
                                                   .frontMain = {2}}));
        }
    }
    return picture;
}

TEST(BuildupKeptFrameTest, RandomScrollsBlinksAndClicksPresentTheCacheDrawnFromScratch) {
    const BuildupPicture picture = Picture();
    for (const unsigned seed : {1u, 2u, 3u}) {
        // A fixed seed makes a failing run repeatable with the same standard library. Both bounds
        // of `pick` are included.
        std::mt19937 random(seed);
        const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
        BuildupPens pens;
        BuildupGeometry view{.clientWidth = 333, .clientHeight = 251, .width = kNeedles, .passCount = kPasses};
        view.ShowBottom();
        std::vector<TraceMark> marks;
        bool blink = false;
        int selectedRow = -1;
        uint32_t blinkColour = 0x0000FF;
        // Declared outside the step loop on purpose: what it kept from earlier steps is what the
        // test puts at risk. `expected` below is new at each step.
        BuildupKeptFrame kept;
        std::string done;
        for (int step = 0; step < 250; ++step) {
            const int what = pick(0, 9);
            // The operations so far go into the failure message, since a wrong frame may stem from
            // a step well before the one that shows it.
            done += std::to_string(what) + " ";
            switch (what) {
                case 0: dezad::OnVScroll(view, marks, pick(0, 1) ? ScrollCode::LineBack : ScrollCode::LineForward); break;
                case 1: dezad::OnVScroll(view, marks, pick(0, 1) ? ScrollCode::PageBack : ScrollCode::PageForward); break;
                case 2: dezad::OnVScroll(view, marks, ScrollCode::ThumbTrack, pick(0, view.MaxScrollY())); break;
                case 3: dezad::OnArrowKey(view, marks, static_cast<ArrowKey>(pick(0, 3))); break;
                case 4: dezad::OnMouseWheel(view, marks, pick(0, 1) ? 120 : -120); break;
                case 5:
                    blink = pick(0, 1) != 0;
                    selectedRow = pick(-1, 9);
                    blinkColour = pick(0, 1) ? 0x0000FF : draw::kBlack;
                    break;
                // The upper bounds are included, so a click can also land one pixel past the right
                // or bottom edge of the window.
                case 6: marks = dezad::ClickMarks(view, picture, pick(0, view.clientWidth), pick(0, view.clientHeight)); break;
                case 7: pens.SetColour(pick(0, dezad::kPenCount - 1), static_cast<uint32_t>(pick(0, 0xFFFFFF))); break;
                case 8:
                    view.clientWidth = pick(1, 400);
                    view.clientHeight = pick(1, 300);
                    // A larger window leaves less to scroll, so the old position may lie beyond
                    // the new range until it is clamped.
                    view.ClampScroll();
                    break;
                // Small shifts leave most of the window in common with the last frame. Near either
                // end the position asked for can be out of range, for example -5 at scrollY 0.
                case 9: dezad::OnVScroll(view, marks, ScrollCode::ThumbTrack, view.scrollY + pick(-5, 5)); break;
            }
            const dezad::BuildupScene scene{.view = view,
                                            .picture = picture,
                                            .pens = pens,
                                            .marks = marks,
                                            .blink = blink,
                                            .blinkColour = blinkColour,
                                            .selectedRow = selectedRow};
            draw::Raster expected;
            dezad::RenderBuildup(expected, scene);
            const draw::Raster& presented = kept.Present(scene);
            // The fatal form ends the test at the first wrong frame, so the step list stops
            // exactly there.
            ASSERT_TRUE(presented == expected)
                << "seed " << seed << " after steps " << done << "(scroll " << view.scrollX << ", " << view.scrollY
                << "): " << zt_test::FirstDifference(presented, expected);
        }
    }
}

// What a change costs in display rows drawn.
TEST(BuildupKeptFrameTest, AChangeDrawsOnlyTheRowsItTouches) {
    // `apply` is a plain function pointer, so the lambdas cannot capture; that is why the click
    // case builds its own Picture(). `most` is an upper limit, not an exact count.
    struct Case {
        const char* change;
        void (*apply)(BuildupGeometry&, std::vector<TraceMark>&, int& selectedRow);
        int64_t most;
    };
    const std::vector<Case> cases = {
        {"click", [](BuildupGeometry& v, std::vector<TraceMark>& m, int&) { m = dezad::ClickMarks(v, Picture(), 50, 50); }, 0},
        {"line up", [](BuildupGeometry& v, std::vector<TraceMark>& m, int&) { dezad::OnVScroll(v, m, ScrollCode::LineBack); }, 4},
        {"blink", [](BuildupGeometry&, std::vector<TraceMark>&, int& row) { row = 3; }, 1},
    };
    const BuildupPicture picture = Picture();
    const BuildupPens pens;
    for (const Case& c : cases) {
        BuildupGeometry view{.clientWidth = 333, .clientHeight = 251, .width = kNeedles, .passCount = kPasses};
        view.ShowBottom();
        // Moving 300 pixels off the bottom puts the window inside the picture, with rows above and
        // below it.
        view.scrollY -= 300;
        std::vector<TraceMark> marks;
        int selectedRow = -1;
        // Captures by reference, so the second call sees what `apply` changed in view, marks and
        // selectedRow.
        const auto scene = [&] {
            return dezad::BuildupScene{.view = view, .picture = picture, .pens = pens, .marks = marks,
                                       .blink = true, .blinkColour = 0x0000FF, .selectedRow = selectedRow};
        };
        BuildupKeptFrame kept;
        kept.Present(scene());
        // The first Present has to draw the whole frame; taking the count after it leaves just the
        // cost of the change.
        const int64_t before = kept.RenderedRows();
        c.apply(view, marks, selectedRow);
        const draw::Raster& presented = kept.Present(scene());
        EXPECT_LE(kept.RenderedRows() - before, c.most) << c.change;
        draw::Raster expected;
        // The pixel check belongs with the limit: a frame that redrew nothing would meet the limit
        // and still be out of date.
        dezad::RenderBuildup(expected, scene());
        EXPECT_TRUE(presented == expected) << c.change;
    }
}

}  // namespace buildup_kept_frame_test

// The colour-code bar's pages, current code, digit entry and hit areas.

#include "korvane/frame/core/color_bar_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace korvane {
namespace color_bar_model_test {

TEST(ColorBarModelTest, CodesPerRowFromScreenWidth) {
    struct Case { int width, n; };
    // The results are multiples of 5 from 5 to 40: a wide screen stops at 40, and even a width of
    // 100 still gets 5.
    for (const Case& c : std::vector<Case>{
             {1920, 40}, {1366, 40}, {1280, 35}, {1024, 25}, {800, 20}, {449, 5}, {300, 5},
             {100, 5}}) {
        EXPECT_EQ(ColorBarModel::CodesPerRowForScreen(c.width), c.n) << c.width;
    }
}

TEST(ColorBarModelTest, PagesOfFortyPerRow) {
    ColorBarModel bar([] { return int64_t(0); });
    bar.SetCodesPerRow(ColorBarModel::CodesPerRowForScreen(1920));
    std::vector<int> starts{bar.FirstCode()};
    // A page is two rows, here 80 codes. From 160 a full step would reach 240, but paging stops at
    // the last full page, 256 - 80 = 176, and only the next step wraps to 0.
    for (int i = 0; i < 4; ++i) {
        bar.PageDown();
        starts.push_back(bar.FirstCode());
    }
    EXPECT_EQ(starts, (std::vector<int>{0, 80, 160, 176, 0}));
    bar.PageUp();  // from 0 round to the last page
    EXPECT_EQ(bar.FirstCode(), 176);
    // Going up subtracts whole pages from wherever the bar stands, so from 176 it passes 96 and
    // 16, not the starts 160 and 80 seen on the way down.
    bar.PageUp();
    EXPECT_EQ(bar.FirstCode(), 96);
    bar.PageUp();
    EXPECT_EQ(bar.FirstCode(), 16);
    bar.PageUp();  // below one page: to 0
    EXPECT_EQ(bar.FirstCode(), 0);

    bar.SetCurCode(250);  // a page of its own at 240 shows only what is left
    EXPECT_EQ(bar.FirstCode(), 240);
    // 256 - 240 leaves 16 codes, so cells 0 to 15 exist and the place of cell 16 in the same row
    // is no hit.
    EXPECT_EQ(bar.ShownCount(), 16);
    EXPECT_EQ(bar.HitTest(110 + 15 * 30 + 1, 4).cell, 15);
    EXPECT_EQ(bar.HitTest(110 + 16 * 30 + 1, 4).kind, ColorBarModel::Hit::kNone);
}

TEST(ColorBarModelTest, PageShowingACode) {
    struct Case { int n, code, first; };
    // The page usually starts at the code rounded down to a multiple of 2n: 37 with n 5 gives 30,
    // and 200 with n 40 gives 160. Codes 121, 130 and 176 open the page at 120 instead: 130 with n
    // 40 would otherwise give 80, and 176 with n 5 gives 120 while 177 gives 170. The page at 120
    // need not contain the code, as 130 with n 5 shows.
    for (const Case& c : std::vector<Case>{
             {5, 37, 30}, {5, 130, 120}, {40, 130, 120}, {20, 130, 120}, {5, 121, 120},
             {5, 137, 130}, {5, 176, 120}, {5, 177, 170}, {40, 37, 0}, {40, 200, 160},
             {5, 255, 250}}) {
        // Each case gets a new bar, so the page left by the previous code cannot influence the
        // result.
        ColorBarModel bar([] { return int64_t(0); });
        bar.SetCodesPerRow(c.n);
        bar.SetCurCode(uint8_t(c.code));
        EXPECT_EQ(bar.CurCode(), c.code);
        EXPECT_EQ(bar.FirstCode(), c.first) << "n " << c.n << " code " << c.code;
    }
}

TEST(ColorBarModelTest, TypedDigits) {
    struct Key { int digit; int64_t at; int code; };
    struct Case { const char* name; std::vector<Key> keys; };
    // A digit is appended as code x 10 + digit while the last one is less than two seconds old and
    // the result stays within 255; otherwise it starts a new code. So 25 then 5 gives 255, but 25
    // then 6 would be 256 and gives 6. Values outside 0 to 9 are ignored without ending the entry:
    // after 1, 10 and -1, a 3 still makes 13.
    for (const Case& c : std::vector<Case>{
             {"9 9 9", {{9, 10, 9}, {9, 10, 99}, {9, 11, 9}}},
             {"2 5 5 then more", {{2, 10, 2}, {5, 10, 25}, {5, 11, 255}, {1, 11, 1}}},
             {"2 6 3", {{2, 10, 2}, {6, 11, 26}, {3, 11, 3}}},
             {"25 then 6 is over 255", {{2, 10, 2}, {5, 10, 25}, {6, 10, 6}}},
             {"three seconds apart", {{2, 10, 2}, {5, 13, 5}}},
             {"two seconds start over", {{2, 10, 2}, {5, 12, 5}}},
             {"one second still appends", {{2, 10, 2}, {5, 11, 25}}},
             {"not a digit", {{1, 10, 1}, {10, 10, 1}, {-1, 10, 1}, {3, 10, 13}}},
         }) {
        int64_t now = 0;
        // The clock is captured by reference, so setting now before each key moves the bar's time
        // without waiting.
        ColorBarModel bar([&now] { return now; });
        for (const Key& k : c.keys) {
            now = k.at;
            bar.TypeCodeDigit(k.digit);
            EXPECT_EQ(bar.CurCode(), k.code) << c.name << ", digit " << k.digit;
        }
    }
    // A typed code shows its page.
    int64_t now = 0;
    ColorBarModel bar([&now] { return now; });
    // The clock stands still at 0, so the three digits join as 1, 13, 130.
    bar.TypeCodeDigit(1);
    bar.TypeCodeDigit(3);
    bar.TypeCodeDigit(0);
    EXPECT_EQ(bar.CurCode(), 130);
    EXPECT_EQ(bar.FirstCode(), 120);
}

TEST(ColorBarModelTest, HitAreasAndCellPicks) {
    using Hit = ColorBarModel::Hit;
    ColorBarModel bar([] { return int64_t(0); });
    bar.SetCodesPerRow(5);
    bar.SetCurCode(120);  // page 120-129; cells 1-9 are 121-129
    struct Case { int x, y; Hit::Kind kind; int cell; };
    // Each area includes its first pixel and excludes its end. Cells are 30 wide from x 110 and 32
    // high from y 3, in two rows, so (259, 66) is column 4 of row 1, which is cell 5 + 4 = 9. With
    // five columns the cells end at 260 and the right-hand buttons begin 10 further on, at 270.
    for (const Case& c : std::vector<Case>{
             {15, 10, Hit::kSwatch, -1}, {64, 59, Hit::kSwatch, -1}, {65, 59, Hit::kNone, -1},
             {85, 3, Hit::kPageUp, -1}, {99, 32, Hit::kPageUp, -1}, {85, 35, Hit::kPageDown, -1},
             {270, 3, Hit::kPageUp, -1}, {284, 64, Hit::kPageDown, -1}, {285, 64, Hit::kNone, -1},
             {110, 3, Hit::kCell, 0}, {110, 34, Hit::kCell, 0},  // the symbol half counts
             {139, 3, Hit::kCell, 0}, {140, 3, Hit::kCell, 1}, {259, 66, Hit::kCell, 9},
             {259, 67, Hit::kNone, -1}, {110, 2, Hit::kNone, -1}, {262, 20, Hit::kNone, -1}}) {
        const Hit hit = bar.HitTest(c.x, c.y);
        EXPECT_EQ(hit.kind, c.kind) << c.x << "," << c.y;
        EXPECT_EQ(hit.cell, c.cell) << c.x << "," << c.y;
    }

    bar.PageDown();  // page 130-139
    // x 140 is column 1 and y 40 is row 1, so the cell is 5 + 1 = 6 and the code 130 + 6 = 136.
    // The pick then moves the page, so the same cell number means another code on the next call.
    EXPECT_EQ(bar.PickCell(bar.HitTest(140, 40).cell), 136);
    EXPECT_EQ(bar.FirstCode(), 120);  // 121-136 stay on the page at 120
    // Cell 9 now counts from 120, not from the page 130 that was open before the last pick.
    EXPECT_EQ(bar.PickCell(9), 129);
    EXPECT_EQ(bar.FirstCode(), 120);
    bar.PageDown();
    bar.PageDown();  // page 140-149
    EXPECT_EQ(bar.PickCell(0), 140);
    EXPECT_EQ(bar.FirstCode(), 140);  // a pick elsewhere keeps the page
    // Ten codes are shown, so 9 is the last valid cell; for 10 the call returns the current code
    // unchanged.
    EXPECT_EQ(bar.PickCell(10), 140);  // past the shown cells: nothing changes
}

TEST(ColorBarModelTest, PageButtonSides) {
    ColorBarModel bar([] { return int64_t(0); });
    bar.SetCodesPerRow(40);  // the right buttons stand at 110 + 1200 + 10
    struct Case { int x, y; ColorBarModel::Hit::Kind kind; int side; };
    // Both sides report the same kind, and side tells which button was hit: 0 left of the cells, 1
    // right of them.
    for (const Case& c : std::vector<Case>{{85, 3, ColorBarModel::Hit::kPageUp, 0},
                                           {99, 64, ColorBarModel::Hit::kPageDown, 0},
                                           {1320, 3, ColorBarModel::Hit::kPageUp, 1},
                                           {1334, 64, ColorBarModel::Hit::kPageDown, 1}}) {
        const ColorBarModel::Hit hit = bar.HitTest(c.x, c.y);
        EXPECT_EQ(hit.kind, c.kind) << c.x << "," << c.y;
        EXPECT_EQ(hit.side, c.side) << c.x << "," << c.y;
    }
    // One pixel left of the right-hand buttons lies in the gap after the cells, which end at 1310.
    EXPECT_EQ(bar.HitTest(1319, 3).kind, ColorBarModel::Hit::kNone);
}

TEST(ColorBarModelTest, NumberColourByDistanceToBlackAndWhite) {
    // r² + g² + b² against half of 3 x 255² = 97537.5.
    struct Case { uint8_t r, g, b; bool white; };
    // What is measured is the squared distance from black: below the limit the number is white,
    // above it is not. The samples lie one channel step on either side, 180 against 181, once in
    // green alone and once in all three channels.
    for (const Case& c : std::vector<Case>{{0, 0, 0, true},
                                           {255, 255, 255, false},
                                           {255, 0, 0, true},        // 65025
                                           {255, 180, 0, true},      // 97425
                                           {255, 181, 0, false},     // 97786
                                           {180, 180, 180, true},    // 97200
                                           {181, 181, 181, false}}) {  // 98283
        // The casts to int below make a failure print numbers, since a uint8_t would be streamed
        // as a character.
        EXPECT_EQ(ColorBarModel::NumberInWhite(c.r, c.g, c.b), c.white)
            << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

}  // namespace color_bar_model_test
}  // namespace korvane

// The fill tool and the small-picture fill on small planes drawn as text.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "korvane/document/cell_clipboard.h"
#include "korvane/document/fill_tools.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/core/small_picture_fill.h"

namespace korvane {
namespace fill_tools_test {

// A plane written as text rows, the top row first: '.' is code 0, a digit its code. The
// padding holds 0xEE so that a write past a row shows.
struct Plane {
    explicit Plane(std::vector<std::string> rows)
        : width(static_cast<int32_t>(rows.front().size())), height(static_cast<int32_t>(rows.size())) {
        stride = (width + 3) / 4 * 4;
        bytes.assign(static_cast<size_t>(stride * height), 0xEE);
        for (int32_t y = 1; y <= height; ++y) {
            const std::string& text = rows[static_cast<size_t>(height - y)];
            for (int32_t x = 1; x <= width; ++x) {
                const char ch = text[static_cast<size_t>(x - 1)];
                At(x, y) = ch == '.' ? 0 : static_cast<uint8_t>(ch - '0');
            }
        }
    }
    uint8_t& At(int32_t x, int32_t y) { return bytes[static_cast<size_t>((y - 1) * stride + x - 1)]; }
    FillGrid Grid() { return {bytes.data(), width, height, hiddenRows}; }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int32_t y = height; y >= 1; --y) {
            std::string text;
            for (int32_t x = 1; x <= width; ++x) text += At(x, y) == 0 ? '.' : static_cast<char>('0' + At(x, y));
            rows.push_back(text);
        }
        for (int32_t y = 1; y <= height; ++y) {
            for (int32_t x = width + 1; x <= stride; ++x) EXPECT_EQ(At(x, y), 0xEE) << "padding of row " << y;
        }
        return rows;
    }
    int32_t width, height, stride;
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> hiddenRows;  // strip rows, set by a test
};

CSelectBox Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    CSelectBox box;
    box.SetStartPoint(x1, y1);
    box.SetEndPoint(x2, y2);
    return box;
}

ToolSettings FillStyle(int16_t style, int16_t border = 16) {
    ToolSettings settings;
    settings.g_nFillStyle = style;
    settings.g_nFillCode = border;
    return settings;
}

constexpr Modifiers kNoKeys{};
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kCtrl{false, true, false};
constexpr Modifiers kAlt{false, false, true};

struct FillCase {
    const char* name;
    std::vector<std::string> before;
    bool withBox;  // box from (2, 2) to (4, 3)
    int16_t style;
    Modifiers keys;
    int32_t x, y;
    bool step;
    std::vector<std::string> after;
    DocRect cells;
};

class FillPressTable : public testing::TestWithParam<FillCase> {};

TEST_P(FillPressTable, PaintsCode7) {
    const FillCase& c = GetParam();
    Plane plane(c.before);
    const CSelectBox box = Box(4, 3, 2, 2);
    const FillResult result = FillPress(plane.Grid(), c.withBox ? box.GetCells() : DocRect{}, c.x,
                                        c.y, 7, FillStyle(c.style), c.keys);
    EXPECT_EQ(result.step, c.step);
    EXPECT_EQ(plane.Rows(), c.after);
    EXPECT_EQ(result.cells, c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Fill, FillPressTable,
    testing::Values(
        FillCase{"ShiftOnEmptyCellDoesNothing", {"......", "..1...", "......"}, false, 0, kShift, 1, 2, false,
                 {"......", "..1...", "......"}, {}},
        FillCase{"PlainClickOnEmptyCellFloods", {"..1...", "111...", "..1..."}, false, 0, kNoKeys, 1, 1, true,
                 {"..1...", "111...", "771..."}, {0, 0, 2, 1}},
        FillCase{"ShiftFillsTheRowRunOnly", {".......", "2111211", "......."}, false, 0, kShift, 3, 2, true,
                 {".......", "2777211", "......."}, {1, 1, 3, 1}},
        FillCase{"CtrlFillsTheColumnRunOnly", {".1.", ".1.", ".2.", ".1."}, false, 0, kCtrl, 2, 3, true,
                 {".7.", ".7.", ".2.", ".1."}, {1, 2, 1, 2}},
        FillCase{"ShiftInsideTheBoxFillsTheBox", {"......", ".102..", ".3.4..", "......"}, true, 0, kShift, 3, 3,
                 true, {"......", ".777..", ".777..", "......"}, {1, 1, 3, 2}},
        FillCase{"CtrlInsideTheBoxFillsTheArea", {"......", ".1....", ".1....", ".1...."}, true, 0, kCtrl, 2, 2,
                 true, {"......", ".7....", ".7....", ".1...."}, {1, 1, 1, 2}},
        FillCase{"Style0OutsideTheBoxLeavesTheBox", {"......", "......", "......", "......"}, true, 0, kNoKeys, 6, 4,
                 true, {"777777", "7...77", "7...77", "777777"}, {0, 0, 6, 4}},
        FillCase{"Style0WithAltFillsTheBoxToo", {"......", "......", "......", "......"}, true, 0, kAlt, 6, 4, true,
                 {"777777", "777777", "777777", "777777"}, {0, 0, 6, 4}},
        // The flood passes through the box to the cells beyond it; only the box stays.
        FillCase{"Style0PassesThroughTheBox", {"11.111", "1...11", "1.....", "111111"}, true, 0, kNoKeys, 3, 4,
                 true, {"117111", "1...11", "1...77", "111111"}, {2, 1, 4, 3}},
        FillCase{"Style0InsideTheBoxStaysInTheBox", {"......", "......", "......", "......"}, true, 0, kNoKeys, 3,
                 2, true, {"......", ".777..", ".777..", "......"}, {1, 1, 3, 2}},
        FillCase{"Style1SparesTheBox", {"1....1", ".1.1..", "..1...", "1....1"}, true, 1, kNoKeys, 1, 1, true,
                 {"7....7", ".1.1..", "..1...", "7....7"}, {0, 0, 6, 4}},
        FillCase{"Style1InsideTheBoxFillsEveryCell", {"1....1", ".1.1..", "..1...", "1....1"}, true, 1, kNoKeys, 3,
                 2, true, {"7....7", ".7.7..", "..7...", "7....7"}, {0, 0, 6, 4}},
        // Border code 16 is none of these; 1 bounds the region of style 2 below.
        FillCase{"Style0StopsAtOtherCodes", {"2.2...", "2.2...", "222..."}, false, 0, kNoKeys, 2, 3, true,
                 {"272...", "272...", "222..."}, {1, 1, 1, 2}},
        FillCase{"UnknownStyleKeepsAnEmptyStep", {"......"}, false, 3, kNoKeys, 1, 1, true, {"......"}, {}},
        FillCase{"SameCodeDoesNothing", {"7....."}, false, 0, kNoKeys, 1, 1, false, {"7....."}, {}}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST(FillPress, Style2GrowsUpToTheBorderCodeAndRecoloursTheClickedCode) {
    // Region inside the border code 1: every cell there that holds 3 becomes 7; the 3
    // outside the border stays.
    Plane plane({"111113", "13.313", "1.3.13", "111113"});
    const FillResult result = FillPress(plane.Grid(), {}, 3, 2, 7, FillStyle(2, 1), kNoKeys);
    EXPECT_TRUE(result.step);
    EXPECT_EQ(plane.Rows(), (std::vector<std::string>{"111113", "17.713", "1.7.13", "111113"}));
    EXPECT_EQ(result.cells, (DocRect{1, 1, 3, 2}));
}

TEST(FillPress, Style2WithTheClickedCodeAsBorderStillChangesTheClickedCell) {
    Plane plane({"....", ".11.", "...."});
    const FillResult result = FillPress(plane.Grid(), {}, 2, 2, 7, FillStyle(2, 1), kNoKeys);
    EXPECT_EQ(plane.Rows(), (std::vector<std::string>{"....", ".71.", "...."}));
    EXPECT_EQ(result.cells, (DocRect{1, 1, 1, 1}));
}

// The cell clipboard is program-wide; each test sets it and puts the old one back.
class SmallPictureFill : public testing::Test {
protected:
    void SetUp() override { saved_ = std::exchange(CellClipboard(), CodeBlock{}); }
    void TearDown() override { CellClipboard() = std::move(saved_); }

    // A 3 × 2 picture: bottom row 1 2 3, top row 4 5 6.
    static void SetPicture() { CellClipboard() = CodeBlock{3, 2, {1, 2, 3, 4, 5, 6}}; }

    static ToolSettings Mode(int16_t mode, int16_t corner = 1) {
        ToolSettings settings;
        settings.g_nFillPicStyle = mode;
        settings.g_nFillPicBase = corner;
        return settings;
    }

    bool idle_ = true;
    bool grabbed_ = false;
    std::vector<uint8_t> working_;
    SmallPictureState State() { return {idle_, grabbed_, working_}; }

private:
    CodeBlock saved_;
};

TEST_F(SmallPictureFill, Mode1Corner0MirrorsTheTilingLeftOfTheAnchor) {
    SetPicture();
    // The region of 0 has its top row (row 3) starting in column 4; row 1 reaches column 1.
    Plane plane({"888......", "88.......", "........."});
    CSelectBox box;
    const FillResult result = SmallPicturePress(plane.Grid(), &box, State(), 5, 2, Mode(1, 0));
    EXPECT_TRUE(result.step);
    // Anchor (4, 3) takes the picture's top left cell; column 4 - d takes picture column
    // d mod 3 as column 4 + d does, so columns 1-3 read 4 6 5 where row 1 reads 4 5 6.
    EXPECT_EQ(plane.Rows(), (std::vector<std::string>{"888456456", "882123123", "465456456"}));
    EXPECT_EQ(result.cells, (DocRect{0, 0, 9, 3}));
    EXPECT_TRUE(idle_);
    EXPECT_FALSE(box.IsValid());
}

TEST_F(SmallPictureFill, Mode1LaysThePictureFromEachCorner) {
    SetPicture();
    const std::vector<std::vector<std::string>> byCorner = {
        {"4564", "1231", "4564"},  // 0 top left
        {"1231", "4564", "1231"},  // 1 bottom left
        {"6456", "3123", "6456"},  // 2 top right
        {"3123", "6456", "3123"},  // 3 bottom right
    };
    for (int16_t corner = 0; corner < 4; ++corner) {
        Plane plane({"....", "....", "...."});
        CSelectBox box;
        SmallPicturePress(plane.Grid(), &box, State(), 2, 2, Mode(1, corner));
        EXPECT_EQ(plane.Rows(), byCorner[static_cast<size_t>(corner)]) << "corner " << corner;
    }
}

TEST_F(SmallPictureFill, Mode0DrawsTheBoxThenFillsItsCellsOfTheClickedCode) {
    SetPicture();
    Plane plane({"......", "..9...", "......"});
    CSelectBox box;
    // First press: the box starts at the cell and the working copy shows the plane.
    EXPECT_FALSE(SmallPicturePress(plane.Grid(), &box, State(), 5, 3, Mode(0)).step);
    EXPECT_FALSE(idle_);
    EXPECT_EQ(working_, plane.bytes);
    SmallPictureMove(plane.Grid(), &box, State(), 2, 1);
    // Second press: the box stays where the move left it.
    EXPECT_FALSE(SmallPicturePress(plane.Grid(), &box, State(), 3, 1, Mode(0)).step);
    EXPECT_TRUE(idle_);
    EXPECT_EQ(box.GetRect().left, 2);
    EXPECT_EQ(box.GetRect().right, 5);
    EXPECT_EQ(plane.Rows(), (std::vector<std::string>{"......", "..9...", "......"}));
    // A press inside it fills its 0 cells, tiled from its bottom left corner.
    const FillResult result = SmallPicturePress(plane.Grid(), &box, State(), 3, 1, Mode(0));
    EXPECT_TRUE(grabbed_);
    EXPECT_TRUE(result.step);
    EXPECT_EQ(plane.Rows(), (std::vector<std::string>{".1231.", ".4964.", ".1231."}));
    EXPECT_EQ(result.cells, (DocRect{1, 0, 4, 3}));
}

TEST_F(SmallPictureFill, Mode1InsideTheBoxWithoutAPictureKeepsAnEmptyStep) {
    Plane plane({"......", "......"});
    CSelectBox box = Box(2, 1, 4, 2);
    const FillResult result = SmallPicturePress(plane.Grid(), &box, State(), 3, 1, Mode(1));
    EXPECT_TRUE(result.step);
    EXPECT_EQ(result.cells, DocRect{});
    // Outside it the press starts a new box instead.
    EXPECT_FALSE(SmallPicturePress(plane.Grid(), &box, State(), 6, 2, Mode(1)).step);
    EXPECT_FALSE(idle_);
    EXPECT_EQ(box.GetRect().left, 6);
}

TEST_F(SmallPictureFill, WithoutABoxObjectNothingHappens) {
    SetPicture();
    Plane plane({"...."});
    EXPECT_FALSE(SmallPicturePress(plane.Grid(), nullptr, State(), 1, 1, Mode(1)).step);
    EXPECT_EQ(plane.Rows(), (std::vector<std::string>{"...."}));
}

// Presses the view could not make (outside the canvas) and presses on rows the view
// hides write nothing and start nothing, whatever the tool and keys.
TEST_F(SmallPictureFill, PressesOutsideTheCanvasOrOnHiddenRowsWriteNothing) {
    SetPicture();
    const std::vector<std::string> rows = {"1.1.1.", ".1.1.1", "1.1.1."};
    const std::vector<std::pair<int32_t, int32_t>> cells = {{0, 1}, {7, 1}, {1, 0}, {1, 4}, {-5, 2}, {2, 2}};
    for (const auto& [x, y] : cells) {
        Plane plane(rows);
        plane.hiddenRows.assign(3 * 132, 0);
        plane.hiddenRows[132 + 13] = 1;  // row 2
        CSelectBox box = Box(1, 1, 6, 3);
        for (const Modifiers keys : {kNoKeys, kShift, kCtrl, kAlt}) {
            for (int16_t style = 0; style < 3; ++style) {
                EXPECT_FALSE(
                    FillPress(plane.Grid(), box.GetCells(), x, y, 7, FillStyle(style), keys).step)
                    << x << "," << y;
            }
        }
        for (int16_t mode = 0; mode < 2; ++mode) {
            EXPECT_FALSE(SmallPicturePress(plane.Grid(), &box, State(), x, y, Mode(mode)).step) << x << "," << y;
        }
        EXPECT_EQ(plane.Rows(), rows) << x << "," << y;
        EXPECT_TRUE(idle_);
        EXPECT_EQ(box.GetRect().right, 6);
    }
}

}  // namespace fill_tools_test
}  // namespace korvane

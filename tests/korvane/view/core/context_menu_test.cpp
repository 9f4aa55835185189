// The pattern view's context menu without a window: when a right release asks for it,
// its enabled and checked items, the "上机" drives, and the grid work of its commands.

#include "korvane/view/core/context_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace core_context_menu_test {

// The distance is taken on each axis separately and without sign. A move to (105, 95) is 5 pixels
// on both axes and still counts as a click, though the two add up to 10; (100, 94) is 6 pixels on
// one axis and counts as a pan. With panning off, even 50 pixels leave the menu request standing.
TEST(ContextMenu, OnlyADragOfMoreThanFivePixelsWithPanningIsNoRequest) {
    const zt::POINT press{100, 100};
    struct Case {
        bool panning;
        zt::POINT pan;
        bool panned;
    };
    for (const Case& c : {Case{true, {105, 95}, false}, Case{true, {106, 100}, true}, Case{true, {100, 94}, true},
                          Case{false, {150, 150}, false}}) {
        EXPECT_EQ(RightDragPanned(c.panning, press, c.pan), c.panned) << c.pan.x << "," << c.pan.y;
    }
}

// Without a valid box all five items are disabled. With one, the item of the shown layer stays
// disabled: currentLayer 1 blocks 32886, while its neighbours 32885 and 32887 open up.
TEST(ContextMenu, BoxItemsFollowTheBoxAndTheShownLayerIsNeverATarget) {
    ContextMenuInput in;
    in.currentLayer = 1;
    ContextMenuState state = GetContextMenuState(in);
    for (int id : {kIdTile, kIdCopyToFile, 32885, 32886, 32887}) EXPECT_FALSE(state.StateOf(id).enabled) << id;

    in.boxValid = true;
    state = GetContextMenuState(in);
    for (int id : {kIdTile, kIdCopyToFile, 32885, 32887}) EXPECT_TRUE(state.StateOf(id).enabled) << id;
    EXPECT_FALSE(state.StateOf(32886).enabled);
    // Items the view does not decide stay enabled.
    EXPECT_TRUE(state.StateOf(32899).enabled);
}

TEST(ContextMenu, ShapeItemsNeedAnOutlinedPiece) {
    ContextMenuInput in;
    // The box is valid in both passes, so the outline alone decides these four items.
    in.boxValid = true;
    for (bool outlined : {false, true}) {
        in.pieceOutlined = outlined;
        const ContextMenuState state = GetContextMenuState(in);
        for (int id : {36022, 36023, 36019, 36021}) EXPECT_EQ(state.StateOf(id).enabled, outlined) << id;
    }
}

// Both items are enabled only when the line is shown and mirror drawing is off. The check mark
// follows centreLocked alone, so a disabled lock item can still appear checked, as in the first
// and last cases.
TEST(ContextMenu, CentreLineItemsWhileTheLineShowsWithoutMirrorDrawing) {
    struct Case {
        bool shown, mirror, locked;
        bool enabled, checked;
    };
    for (const Case& c : {Case{false, false, true, false, true}, Case{true, false, false, true, false},
                          Case{true, false, true, true, true}, Case{true, true, true, false, true}}) {
        ContextMenuInput in;
        in.centreLineShown = c.shown;
        in.mirrorDrawing = c.mirror;
        in.centreLocked = c.locked;
        const ContextMenuState state = GetContextMenuState(in);
        EXPECT_EQ(state.StateOf(kIdSetCenterLine).enabled, c.enabled);
        EXPECT_EQ(state.StateOf(kIdLockCenterLine).enabled, c.enabled);
        EXPECT_EQ(state.StateOf(kIdLockCenterLine).checked, c.checked);
    }
}

// Drive ids count up from 37001 but jump over 37002, which belongs to the custom folder, so the
// second drive gets 37003. The list therefore isn't in id order, and an id can't be turned into an
// index by subtracting 37001.
TEST(ContextMenu, DrivesSkipTheCustomFolderIdWhichEndsTheMenuAndNoneIsOneDisabledEmptyItem) {
    ContextMenuInput in;
    ContextMenuState state = GetContextMenuState(in);
    ASSERT_EQ(state.drives.size(), 2u);
    EXPECT_EQ(state.drives[0].id, 37001);
    EXPECT_EQ(state.drives[0].text, "空");
    EXPECT_FALSE(state.drives[0].enabled);
    EXPECT_EQ(state.drives[1].id, 37002);
    EXPECT_EQ(state.drives[1].text, "自定义");
    EXPECT_TRUE(state.drives[1].enabled);

    // Six drives go in but five are listed: /media/e takes 37006 and /media/f is dropped. The
    // custom folder item still follows them.
    in.drives = {"/media/a", "/media/b", "/media/c", "/media/d", "/media/e", "/media/f"};
    state = GetContextMenuState(in);
    std::vector<int> ids;
    for (const DriveItem& drive : state.drives) ids.push_back(drive.id);
    EXPECT_EQ(ids, (std::vector<int>{37001, 37003, 37004, 37005, 37006, 37002}));
    EXPECT_EQ(state.drives[1].text, "/media/b");
    EXPECT_EQ(state.drives[4].text, "/media/e");
    EXPECT_TRUE(state.drives[0].enabled);
}

TEST(ContextMenu, CopyBoxCellsTakesTheBoxInsideTheGrid) {
    // 5 x 3 grid, stride 8; the box reaches past the right and the top edge.
    std::vector<uint8_t> source(8 * 3), target(8 * 3, 0);
    // Each cell holds its index plus one, so a copied value tells where it came from: row 2,
    // column 4 is index 11 and holds 12.
    for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint8_t>(i + 1);
    // The corners may come in either order: columns 9 and 4 are cut to 4-5, rows 2 and 7 to 2-3.
    // The padding in columns 6-8 must stay 0 in the target.
    CopyBoxCells(source.data(), target.data(), 5, 3, 9, 2, 4, 7);
    const std::vector<uint8_t> expected = {0, 0, 0, 0, 0, 0, 0, 0,    //
                                           0, 0, 0, 12, 13, 0, 0, 0,  //
                                           0, 0, 0, 20, 21, 0, 0, 0};
    EXPECT_EQ(target, expected);
}

TEST(ContextMenu, FillRowSpansFillsFromFirstToLastSetCellInTheColumns) {
    // 6 x 4 grid, stride 8; rows 2-4 filled between columns 2 and 5 with code 9.
    std::vector<uint8_t> grid = {1, 0, 0, 0, 0, 0, 0, 0,  //
                                 1, 0, 3, 0, 4, 0, 0, 0,  //
                                 0, 0, 0, 0, 0, 7, 0, 0,  //
                                 0, 5, 0, 0, 0, 0, 0, 0};
    // Row 5 is past the grid and is cut to 4. Row 2 is filled from column 3 to 5, overwriting the
    // set cells and the gap, while its cell in column 1 is outside the range and doesn't widen the
    // span. Row 3 has nothing set in columns 2-5 and stays as it is; row 4 has one set cell, so
    // only that cell changes.
    FillRowSpans(grid.data(), 6, 4, 2, 5, 5, 2, 9);
    const std::vector<uint8_t> expected = {1, 0, 0, 0, 0, 0, 0, 0,  //
                                           1, 0, 9, 9, 9, 0, 0, 0,  //
                                           0, 0, 0, 0, 0, 7, 0, 0,  //
                                           0, 9, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(grid, expected);
}

}  // namespace core_context_menu_test
}  // namespace korvane

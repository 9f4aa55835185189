// The user-macro window's model: paging through the 64 macros, the shown rows, the codes
// a pattern click stores, the vertical setting line, "重置该页", the function keys, and
// template.unn read and written.

#include "korvane/document/user_macro_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace user_macro_grid_test {

using Bytes = std::vector<uint8_t>;

// Gives each test an empty library, a grid over it, a program folder of its own with a template
// subfolder, and message boxes that are recorded in boxes_.
class UserMacroGridTest : public ::testing::Test {
protected:
    uint8_t* Bytes0() { return lib_->Bytes(); }
    // The library with every byte set to its offset's low byte, plus one.
    void FillLibrary() {
        // Byte 0 becomes 1 and byte 255 becomes 0. Neighbouring bytes differ, so a shifted or
        // missed byte shows up in a comparison.
        for (size_t i = 0; i < kUserMacroLibSize; ++i) Bytes0()[i] = static_cast<uint8_t>(i + 1);
    }
    Bytes LibraryBytes() const { return Bytes(lib_->Bytes(), lib_->Bytes() + kUserMacroLibSize); }
    std::string TemplateFile() const { return program_ / "template/template.unn"; }

    // The grid works on this object by reference, so the library has to be declared first: it is
    // then built before the grid and destroyed after it.
    std::unique_ptr<tagUSERMACROLIB> lib_ = std::make_unique<tagUSERMACROLIB>();
    UserMacroGrid grid_{*lib_};
    zt_test::ScopedProgramFolder program_{"template"};
    zt::ScriptedMessageBoxes boxes_;
};

// Macro() counts from 0 and the label from 1, so stepping back from macro 0 gives 63, labelled
// 64/64.
TEST_F(UserMacroGridTest, PlusAndMinusPageThroughTheSixtyFourMacrosAndWrap) {
    EXPECT_EQ(grid_.Macro(), 0);
    EXPECT_EQ(grid_.MacroLabel(), "1/64");
    grid_.PrevMacro();  // "-" on macro 1
    EXPECT_EQ(grid_.MacroLabel(), "64/64");
    grid_.NextMacro();  // "+" on macro 64
    EXPECT_EQ(grid_.MacroLabel(), "1/64");
    grid_.NextMacro();
    EXPECT_EQ(grid_.Macro(), 1);
    EXPECT_EQ(grid_.MacroLabel(), "2/64");
}

// The row shown on a line is 42 - position + line. With 22 of 64 rows visible the position ends at
// 42, and with 10 of 64 columns visible the first column ends at 54; values beyond are clamped.
TEST_F(UserMacroGridTest, ThePositionChoosesTheShownRowsAndIsKeptInRange) {
    EXPECT_EQ(grid_.RowPos(), 42);
    EXPECT_EQ(grid_.ShownRow(0), 0);
    EXPECT_EQ(grid_.ShownRow(21), 21);
    grid_.SetRowPos(0);
    EXPECT_EQ(grid_.ShownRow(0), 42);
    EXPECT_EQ(grid_.ShownRow(21), 63);
    struct Case {
        int asked, rowPos, firstColumn;
    };
    for (const Case c : {Case{-5, 0, 0}, Case{50, 42, 50}, Case{60, 42, 54}, Case{7, 7, 7}}) {
        grid_.SetRowPos(c.asked);
        grid_.SetFirstColumn(c.asked);
        EXPECT_EQ(grid_.RowPos(), c.rowPos) << c.asked;
        EXPECT_EQ(grid_.FirstColumn(), c.firstColumn) << c.asked;
    }
}

TEST_F(UserMacroGridTest, APatternClickStoresTheCodeAMacroMayHold) {
    struct Case {
        uint8_t current, stored;
    };
    // The cases sit on both sides of the limits: 119 and 184 to 186 are kept, while 120, 183 and
    // 187 turn into 0.
    const Case cases[] = {{0, 0},     {1, 1},     {119, 119}, {120, 0},   {150, 0},  {183, 0},
                          {184, 184}, {185, 185}, {186, 186}, {187, 0},   {255, 0}};
    for (const Case c : cases) {
        // A value that no case stores, so that a stored 0 can be told from a click that wrote
        // nothing.
        Bytes0()[0] = 77;
        ASSERT_TRUE(grid_.ClickPattern(0, 0, c.current));
        EXPECT_EQ(Bytes0()[0], c.stored) << int(c.current);
    }
}

TEST_F(UserMacroGridTest, APatternClickLandsInTheShownColumnAndRowOfTheCurrentMacro) {
    grid_.NextMacro();
    grid_.NextMacro();  // macro 2
    grid_.SetFirstColumn(3);
    grid_.SetRowPos(40);  // line 2 shows row 4
    ASSERT_TRUE(grid_.ClickPattern(1, 2, 5));
    EXPECT_EQ(Bytes0()[2 * 4096 + 4 * 64 + 4], 5);
    EXPECT_EQ(std::count(Bytes0(), Bytes0() + kUserMacroLibSize, 0), kUserMacroLibSize - 1);
    // Outside the ten columns and 22 lines nothing is stored.
    const std::pair<int, int> outside[] = {{-1, 0}, {10, 0}, {0, -1}, {0, 22}};
    for (const auto& [j, line] : outside)
        EXPECT_FALSE(grid_.ClickPattern(j, line, 5)) << j << "," << line;
    EXPECT_EQ(std::count(Bytes0(), Bytes0() + kUserMacroLibSize, 0), kUserMacroLibSize - 1);
}

TEST_F(UserMacroGridTest, ASettingClickAMoveThreeRowsUpAndAClickFillFourCells) {
    grid_.NextMacro();  // macro 1
    grid_.SetRowPos(30);
    const int first = grid_.ShownRow(5);  // 17
    ASSERT_TRUE(grid_.ClickSetting(3, 5, 9));
    EXPECT_TRUE(grid_.IsLineOpen());
    grid_.MoveOverSetting(8, 9);
    // Shown, but not yet in the macro.
    for (int r = first; r <= first + 3; ++r) EXPECT_EQ(grid_.ShownSetting(3, r), 9) << r;
    EXPECT_EQ(grid_.ShownSetting(3, first + 4), 0);
    EXPECT_EQ(std::count(Bytes0(), Bytes0() + kUserMacroLibSize, 0), kUserMacroLibSize);
    // The second click writes rows 17 to 20 into column 3, the column of the first click, not into
    // column 40.
    ASSERT_TRUE(grid_.ClickSetting(40, 0, 9));  // where the second click lands does not matter
    EXPECT_FALSE(grid_.IsLineOpen());
    for (int r = 0; r < 64; ++r) {
        const bool inLine = r >= first && r <= first + 3;
        EXPECT_EQ(lib_->Option(1, 3, r), inLine ? 9 : 0) << r;
    }
    EXPECT_EQ(std::count(Bytes0(), Bytes0() + kUserMacroLibSize, 0), kUserMacroLibSize - 4);
}

// The position is still 42, so lines equal rows. The line starts at row 10, reaches up to 12 and
// then down to 8; only rows 8 to 10 are written, so the first stretch leaves nothing behind in
// rows 11 and 12.
TEST_F(UserMacroGridTest, ALineRunsDownwardsToo) {
    ASSERT_TRUE(grid_.ClickSetting(0, 10, 4));
    grid_.MoveOverSetting(12, 4);
    grid_.MoveOverSetting(8, 6);  // the code current at the last move counts
    ASSERT_TRUE(grid_.ClickSetting(0, 0, 4));
    for (int r = 0; r < 64; ++r) EXPECT_EQ(lib_->Option(0, 0, r), r >= 8 && r <= 10 ? 6 : 0) << r;
}

TEST_F(UserMacroGridTest, ARightClickInsteadOfTheSecondClickLeavesTheGrid) {
    ASSERT_TRUE(grid_.ClickSetting(2, 0, 9));
    grid_.MoveOverSetting(3, 9);
    grid_.DropLine();
    EXPECT_FALSE(grid_.IsLineOpen());
    EXPECT_EQ(grid_.ShownSetting(2, 0), 0);
    EXPECT_EQ(std::count(Bytes0(), Bytes0() + kUserMacroLibSize, 0), kUserMacroLibSize);
    // The next click starts a new line.
    ASSERT_TRUE(grid_.ClickSetting(2, 0, 9));
    EXPECT_TRUE(grid_.IsLineOpen());
}

TEST_F(UserMacroGridTest, ALineEndsAtTheLastRowAndNeverReachesTheNextMacro) {
    grid_.SetRowPos(0);
    ASSERT_TRUE(grid_.ClickSetting(47, 20, 9));  // row 62
    grid_.MoveOverSetting(30, 9);                // beyond the panel's top line
    ASSERT_TRUE(grid_.ClickSetting(47, 21, 9));
    EXPECT_EQ(lib_->Option(0, 47, 62), 9);
    EXPECT_EQ(lib_->Option(0, 47, 63), 9);
    EXPECT_EQ(lib_->Option(1, 0, 0), 0);
    EXPECT_EQ(std::count(Bytes0(), Bytes0() + kUserMacroLibSize, 0), kUserMacroLibSize - 2);
}

TEST_F(UserMacroGridTest, PagingDropsAnOpenLineSoThatItCannotOverwriteAnotherMacro) {
    lib_->Option(1, 5, 0) = 33;
    ASSERT_TRUE(grid_.ClickSetting(3, 0, 9));
    grid_.NextMacro();
    EXPECT_FALSE(grid_.IsLineOpen());
    // Had the line survived the paging, this click would have closed it and written it into macro
    // 1. Instead it opens a new one, and the next click closes that as a single cell.
    ASSERT_TRUE(grid_.ClickSetting(3, 0, 9));  // starts a line in macro 1
    ASSERT_TRUE(grid_.ClickSetting(3, 0, 9));
    EXPECT_EQ(lib_->Option(1, 3, 0), 9);
    EXPECT_EQ(lib_->Option(1, 5, 0), 33);
    EXPECT_EQ(lib_->Option(0, 3, 0), 0);
}

TEST_F(UserMacroGridTest, ResetPageClearsThePatternOfTheCurrentMacroOnly) {
    FillLibrary();
    Bytes expected = LibraryBytes();
    grid_.NextMacro();
    grid_.ResetPage();
    // Bytes 4096 to 8191 are the pattern of macro 1. The other patterns and all settings, those of
    // macro 1 included, must keep their bytes.
    std::fill_n(expected.begin() + 4096, 4096, 0);
    EXPECT_EQ(LibraryBytes(), expected);
}

// Key 5 steps down and key 6 steps up within one byte, so 0 and 255 are neighbours. Other keys
// yield no code at all, which differs from yielding code 0.
TEST_F(UserMacroGridTest, FunctionKeysStepTheCurrentCodeAndWrap) {
    EXPECT_EQ(MacroFunctionKeyCode(5, 0), 255);
    EXPECT_EQ(MacroFunctionKeyCode(5, 10), 9);
    EXPECT_EQ(MacroFunctionKeyCode(6, 255), 0);
    EXPECT_EQ(MacroFunctionKeyCode(6, 10), 11);
    EXPECT_EQ(MacroFunctionKeyCode(4, 10), std::nullopt);
    EXPECT_EQ(MacroFunctionKeyCode(7, 10), std::nullopt);
}

TEST_F(UserMacroGridTest, TheSettingColumnsAreLabelled) {
    EXPECT_EQ(kMacroSettingLabels[0], "203.取消编织");
    EXPECT_EQ(kMacroSettingLabels[1], "204.禁止连结");
    EXPECT_EQ(kMacroSettingLabels[5], "度目2");
    EXPECT_EQ(kMacroSettingLabels[18], "翻针时开合");
    EXPECT_EQ(kMacroSettingLabels[21], "提花背面");
    // Four groups of six columns fill 22 to 45 and repeat the same labels; for group 3 the checked
    // columns are 40 and 45. Columns 46 and 47 follow as the last two.
    for (int group = 0; group < 4; ++group) {
        EXPECT_EQ(kMacroSettingLabels[22 + 6 * group], "纱嘴1(1)");
        EXPECT_EQ(kMacroSettingLabels[27 + 6 * group], "纱嘴1(6)");
    }
    EXPECT_EQ(kMacroSettingLabels[46], "220.结束");
    EXPECT_EQ(kMacroSettingLabels[47], "221.启动两侧");
}

TEST_F(UserMacroGridTest, SaveWritesTheWholeLibraryColumnByColumn) {
    lib_->Pattern(2, 3, 4) = 185;
    lib_->Option(2, 3, 4) = 7;
    ASSERT_TRUE(grid_.SaveTemplate());
    const Bytes file = zt_test::ReadAll(TemplateFile()).value_or(Bytes{});
    // The size is 64 patterns of 4096 bytes, 0x40000 in all, followed by 64 setting blocks of 48 x
    // 64 = 3072 bytes. Both are laid out by macro, then column, then row.
    ASSERT_EQ(file.size(), 458752u);
    EXPECT_EQ(file[2 * 4096 + 3 * 64 + 4], 185);
    EXPECT_EQ(file[0x40000 + 2 * 3072 + 3 * 64 + 4], 7);
    EXPECT_EQ(std::count(file.begin(), file.end(), 0), 458752 - 2);
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(UserMacroGridTest, SaveReplacesALongerFileWhole) {
    // The old file is 100 bytes longer than the library, so a save that only overwrote its start
    // would leave a tail of 0xEE.
    ASSERT_TRUE(zt_test::WriteBinaryFile(TemplateFile(), Bytes(kUserMacroLibSize + 100, 0xEE)));
    ASSERT_TRUE(grid_.SaveTemplate());
    EXPECT_EQ(zt_test::ReadAll(TemplateFile()).value_or(Bytes{}), Bytes(kUserMacroLibSize, 0));
}

TEST_F(UserMacroGridTest, EditsWithoutSaveLeaveTheFile) {
    const Bytes before(kUserMacroLibSize, 0x11);
    ASSERT_TRUE(zt_test::WriteBinaryFile(TemplateFile(), before));
    grid_.LoadTemplate();
    ASSERT_TRUE(grid_.ClickPattern(0, 0, 5));
    grid_.ResetPage();
    EXPECT_EQ(zt_test::ReadAll(TemplateFile()).value_or(Bytes{}), before);
}

TEST_F(UserMacroGridTest, AFailedSaveIsTold) {
    // With the folder gone the file cannot be created. The save must report this in one box and
    // must not make the folder itself.
    std::filesystem::remove_all(program_ / "template");
    EXPECT_FALSE(grid_.SaveTemplate());
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "写使用者巨集数据失败");
    EXPECT_EQ(boxes_.shown[0].caption, "信息");
    EXPECT_FALSE(std::filesystem::exists(program_ / "template"));
}

TEST_F(UserMacroGridTest, LoadReadsZerosPastAShortFilesEnd) {
    FillLibrary();
    // The file holds all patterns but only the first ten setting bytes. The library is filled
    // beforehand, so zeros past that point can only come from the load.
    Bytes file(0x40000 + 10);
    for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<uint8_t>(i * 7 + 3);
    ASSERT_TRUE(zt_test::WriteBinaryFile(TemplateFile(), file));
    grid_.LoadTemplate();
    Bytes expected = file;
    expected.resize(kUserMacroLibSize, 0);
    EXPECT_EQ(LibraryBytes(), expected);
}

// A missing file counts as an empty one: the filled library must end up all zero rather than keep
// its old macros.
TEST_F(UserMacroGridTest, LoadOfAMissingFileEmptiesTheLibrary) {
    FillLibrary();
    grid_.LoadTemplate();
    EXPECT_EQ(LibraryBytes(), Bytes(kUserMacroLibSize, 0));
}

TEST_F(UserMacroGridTest, SaveThenLoadGivesTheLibraryBack) {
    FillLibrary();
    const Bytes saved = LibraryBytes();
    ASSERT_TRUE(grid_.SaveTemplate());
    // Cleared in between, so that the bytes compared below must have come from the file.
    std::memset(Bytes0(), 0, kUserMacroLibSize);
    grid_.LoadTemplate();
    EXPECT_EQ(LibraryBytes(), saved);
}

}  // namespace user_macro_grid_test
}  // namespace korvane

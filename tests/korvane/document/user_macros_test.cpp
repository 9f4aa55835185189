/*
 * Checks through the addresses of the cells that the macro library keeps the byte layout of its
 * file, and that every call for the program's library gives the same one.
 */
#include "korvane/document/user_macros.h"

#include <gtest/gtest.h>

#include <memory>

namespace user_macros_test {

using korvane::tagUSERMACROLIB;

// Offsets of cells in the library bytes as the .unn file holds them.
TEST(UserMacrosTest, CellsLieWhereTheFileHoldsThem) {
    struct Case {
        bool option;
        int macro, column, row;
        size_t offset;
    };
    // Patterns take 64 * 64 = 4096 bytes a macro and options 48 * 64 = 3072, starting after all 64
    // patterns at 0x40000. Rows vary fastest.
    const Case cases[] = {
        {false, 0, 0, 0, 0},
        {false, 0, 0, 1, 1},
        {false, 0, 1, 0, 64},
        {false, 1, 0, 0, 4096},
        {false, 63, 63, 63, 0x3FFFF},
        {true, 0, 0, 0, 0x40000},
        {true, 0, 1, 2, 0x40000 + 66},
        {true, 1, 0, 0, 0x40000 + 3072},
        {true, 63, 47, 63, 0x6FFFF},
    };
    auto lib = std::make_unique<tagUSERMACROLIB>();
    for (const Case& c : cases) {
        uint8_t& cell = c.option ? lib->Option(c.macro, c.column, c.row)
                                 : lib->Pattern(c.macro, c.column, c.row);
        EXPECT_EQ(&cell - lib->Bytes(), static_cast<std::ptrdiff_t>(c.offset))
            << (c.option ? "option " : "pattern ") << c.macro << "/" << c.column << "/" << c.row;
    }
}

TEST(UserMacrosTest, TheProgramHasOneLibrary) {
    tagUSERMACROLIB& a = korvane::GetUserMacroLib();
    a.Option(2, 3, 4) = 77;
    EXPECT_EQ(korvane::GetUserMacroLib().Bytes()[0x40000 + 2 * 3072 + 3 * 64 + 4], 77);
    // The library outlives this test, so the cell is cleared for whichever runs next.
    a.Option(2, 3, 4) = 0;
}

}  // namespace user_macros_test

#pragma once

#include <cstddef>
#include <cstdint>

// The program's user-macro library: 64 macros, each a pattern grid and an option grid of
// 64 rows (the steps of the macro), stored column by column. The layout is that of the
// .unn side file, byte for byte; the .UWD file holds the same cells row by row.
namespace korvane {

inline constexpr int kUserMacroCount = 64;
inline constexpr int kUserMacroRows = 64;
inline constexpr int kUserMacroPatternColumns = 64;  // one per macro colour 120-183
inline constexpr int kUserMacroOptionColumns = 48;
inline constexpr size_t kUserMacroPatternGrid = kUserMacroPatternColumns * kUserMacroRows;
inline constexpr size_t kUserMacroOptionGrid = kUserMacroOptionColumns * kUserMacroRows;

struct tagUSERMACROLIB {
    uint8_t bPattern[kUserMacroCount][kUserMacroPatternGrid];  // then 0x40000:
    uint8_t bOption[kUserMacroCount][kUserMacroOptionGrid];

    // Cell of macro m (0-63), column and row (0-based); no range check.
    uint8_t& Pattern(int m, int column, int row) {
        return bPattern[m][column * kUserMacroRows + row];
    }
    uint8_t& Option(int m, int column, int row) {
        return bOption[m][column * kUserMacroRows + row];
    }
    uint8_t Pattern(int m, int column, int row) const {
        return bPattern[m][column * kUserMacroRows + row];
    }
    uint8_t Option(int m, int column, int row) const {
        return bOption[m][column * kUserMacroRows + row];
    }
    uint8_t* Bytes() { return &bPattern[0][0]; }
    const uint8_t* Bytes() const { return &bPattern[0][0]; }
};
inline constexpr size_t kUserMacroLibSize = 0x70000;
inline constexpr size_t kUserMacroOptionOffset = 0x40000;
static_assert(sizeof(tagUSERMACROLIB) == kUserMacroLibSize);
static_assert(offsetof(tagUSERMACROLIB, bOption) == kUserMacroOptionOffset);

// The one library of the program. Every document reads its .unn or .UWD into it and
// saves it from it, so opening a project changes it for all open documents; the
// user-macro window edits it. Zero at start.
tagUSERMACROLIB& GetUserMacroLib();

}  // namespace korvane

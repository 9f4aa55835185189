#pragma once

#include <cstdint>
#include <string>

#include "korvane/document/small_pics.h"

// Reading a definition block from the copies of a small-figure expansion.
namespace korvane {

// A fault of the definitions or the expansion: an information box with the caption "信息".
void ShowSmallPicFault(const std::string& text);

// The body rows of a block lie between its code row + 3 and its count row - 3.
inline int FirstBodyRow(const tagSMALLPIC& def) {
    return def.nFirstRow + 3;
}
inline int LastBodyRow(const tagSMALLPIC& def) {
    return def.nLastRow - 3;
}

// The body rows that draw one segment: the first contiguous group of body rows of that
// segment; offset is the last offset code 1-19 among them, 0 when none.
struct SmallPicSegment {
    int first = 0;
    int last = -1;
    uint8_t offset = 0;
    int Count() const { return last - first + 1; }
    bool Found() const { return last >= first; }
};
SmallPicSegment FindSmallPicSegment(const SmallPicWork& work, const tagSMALLPIC& def,
                                    uint8_t segment);

// The columns of a code in a block's code row; false when it is not there.
bool FindSmallPicCode(const SmallPicWork& work, const tagSMALLPIC& def, uint8_t code, int& first,
                      int& last);

// The repeated part of a code: code columns [first, end), 0-based from the code's first
// column, bounded by the cells of the repeat-marker row that hold 1 (anyMarker: that are
// non-zero); the whole code when there are none.
struct SmallPicRepeat {
    int first = 0;
    int end = 0;
    int Width() const { return end - first; }
};
SmallPicRepeat FindSmallPicRepeat(const SmallPicWork& work, const tagSMALLPIC& def, int codeFirst,
                                  int codeLast, bool anyMarker = false);

// The rows a figure climbs each time canvas column col of the block is repeated.
inline int SmallPicExtraRows(const SmallPicWork& work, const tagSMALLPIC& def, int col) {
    return work.SourceCell(0, def.nLastRow + 2, col);
}

// Offset codes 1-9 run left to right, 10-19 right to left.
inline bool IsOffsetCode(int c) {
    return c >= 1 && c <= 19;
}
inline bool IsRightToLeft(int c) {
    return c >= 10 && c <= 19;
}

// The columns a stepped figure moves per copy: the offset code modulo 10. Code 10 would
// never move and make endless copies; it moves one column.
inline int SmallPicStep(int c) {
    return c % 10 == 0 ? 1 : c % 10;
}

}  // namespace korvane

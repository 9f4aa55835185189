#pragma once

#include <cstdint>

#include "korvane/document/doc_change.h"

namespace korvane {

class CKorvaneDoc;

// Commands 36032 "框内插行", 36033 "框内删行", 36034 "框内插列" and 36035 "框内删列".
inline constexpr int kBoxInsertRows = 36032;
inline constexpr int kBoxDeleteRows = 36033;
inline constexpr int kBoxInsertCols = 36034;
inline constexpr int kBoxDeleteCols = 36035;

// Interval and count of one box command.
struct InsertDelSettings {
    int32_t interval = 1;
    int32_t count = 1;
};

// The command's settings from zt.ini [InsertDelSet] in the program folder, read anew at
// every run (default 1 each); for the deletions "DelRowAll" / "DelColAll" (default 1)
// make the count the box's height / width. Defaults for another command.
InsertDelSettings ReadInsertDelSettings(int command, const DocRect& box);

// Inserts or deletes rows or columns inside the pattern box on all three planes, as one
// edit (DocEdit) of the planes and the function strip. The row commands move the strip
// rows of the box's rows too, in the strip cells they set stripBox to (columns 1-130 of
// those rows, for the strip view's box; null: the strip stays); deleting rows leaves
// strip columns 91-130 in place when plane 0's end row (the strip's end mark) still
// holds a code afterwards. The column commands leave stripBox as it is. False, nothing
// changed and no step, for another command or a box without cells.
bool InsertDeleteInBox(CKorvaneDoc& doc, int command, const DocRect& box, DocRect* stripBox,
                       const InsertDelSettings& settings);

}  // namespace korvane

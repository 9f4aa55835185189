#pragma once

#include <optional>
#include <string>

#include "korvane/document/module_file.h"

// The custom rib: a module of the rib library that marks which of its rows and columns
// repeat, stretched to the size a piece needs and written as the scratch rib module.
//
// Marks (rows and columns 0-based, row 0 the lowest):
// - 0xFF in the last column of a row: the rows from the first to the last such row
//   repeat, and the last column is a mark column, not part of the rib;
// - 0xFE in the last column: the rows from the first to the last such row are the span
//   whose height the wanted height replaces (without them, the repeated rows);
// - 0xFF in the top row left of the mark column (anywhere without a mark column): the
//   top row is a mark row, not part of the rib, and the columns from its first to its
//   last 0xFF repeat (without them, all columns).
// Without a mark column no rows repeat and the rib keeps its height.
namespace korvane {

struct RibMarks {
    bool repeatRows = false;  // the last column is a mark column
    int ribWidth = 0;         // columns of the rib, the mark column left out
    int ribHeight = 0;        // rows of the rib, the mark row left out
    int firstRepeatRow = 0, lastRepeatRow = -1;  // only with repeatRows
    int firstSpanRow = 0, lastSpanRow = -1;      // only with repeatRows
    int firstRepeatCol = 0, lastRepeatCol = -1;
};

RibMarks FindRibMarks(const MdlData& rib);

// program folder/Rib/Standard/UserRib.mdl, folder and file found ignoring case.
std::string UserRibPath();

// Stretches the rib module `name` of the rib library to `width` needles and, when it
// repeats rows, to the wanted `height` of its span, and writes it with each row's
// function-strip row as UserRib.mdl. Returns the rows written, or 0 with UserRib.mdl
// left as it was when the module cannot be read, the request cannot be met (the kept
// rows do not fit the height, nothing to repeat, a size outside 1..32767) or the file
// cannot be written.
int MakeCustomRib(const std::string& name, int width, int height);
// The two halves of MakeCustomRib: the rib module `name` of the rib library (nullopt
// when it cannot be read), and a module stretched as MakeCustomRib writes it (nullopt
// when the request cannot be met).
std::optional<ModuleFile> ReadCustomRib(const std::string& name);
std::optional<ModuleFile> StretchCustomRib(const ModuleFile& source, int width, int height);

}  // namespace korvane

#pragma once
// The row walk of back end 2 and what ends each file's walk, for the two walks and for
// the one walk that builds both files.

#include <cstdint>
#include <string>

#include "ulmo/backend2/ccompile2.h"

namespace walk2 {

inline constexpr uint8_t kPleatRow = 3;  // cancel-knitting value of a row of pleats

// Walks every row for side, then closes the pass still open. Progress goes out at
// each new whole percent. `lastTurn`, when given, gets the last row after which the
// carriage stood on the other side than before it; m_nGauzeTurnRow the same for each
// carrier. 0 after a failure status.
int WalkAllRows(CCompile2& e, CCompile2::Side side, uint8_t** planes, uint8_t* opt, int width,
                int optWidth, int rows, int* lastTurn = nullptr);
// The needle file after its walk, written only when the walk made machine rows.
int WriteNeedleFile(CCompile2& e, const std::string& path);
// The end of the control walk: refused with the carriage on the right, else the last
// record marked and the control lines reported. lastTurn as WalkAllRows gives it.
int EndControlFile(CCompile2& e, uint8_t** planes, uint8_t* opt, int width, int optWidth,
                   int lastTurn);

}  // namespace walk2

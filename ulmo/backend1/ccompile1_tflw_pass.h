#pragma once
// How back end 1 ends a pass of its jacquard rows: every pass is one carriage pass on
// cam system 1. The rest of the jacquard bookkeeping is the engine's (tflw_rows.h).

#include <cstdint>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/engine/tflw_rows.h"

namespace tflw {

// Ends the pass: on the needle side the carriage turns and one control line is
// counted; on the control side the pass becomes a record. 0 when the record failed.
int ClosePass(CCompile1& e, bool con, int16_t row);
// A carriage pass without knitting, so that a carrier standing at the other side
// can be reached.
int EmptyTraverse(CCompile1& e, bool con, int16_t row);

}  // namespace tflw

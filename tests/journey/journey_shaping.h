#pragma once
// The shaped garment piece's part of the journey: a front piece made with the shaping
// form ("简易成型") of the design program, as a person makes it, then compiled and
// simulated.

#include "tests/journey/journey_korvane.h"
#include "tests/journey/journey_session.h"

namespace journey {

// A new 300 × 500 design; key M opens the shaping form, "加载" reads the front piece's
// parameter file, "保存" writes it as front.art beside the design to be, "执行" makes
// the piece, two clicks place it and Enter expands it; saved as front.sch, it reads
// back equal to the same piece taken the same way by the headless garment pipeline.
JourneyDesign ShapeAFrontPiece(JourneySession& session);

// The shaped front compiled for "ZT" on "2 口" (machine kind 2): "编译通过", and the
// machine rows and files of a headless compile of the saved project.
void CompileShapedPiece(JourneySession& session, JourneyDesign& design);

// The same design compiled for "tarvel1.0", which knits no two-carrier neck rows: the
// compile stops at the first of them and leaves the project's folder as it was.
void StopShapedPieceForTarvel(JourneySession& session, const JourneyDesign& design);

// "退出": the compile took its carrier directions back into the design, which asks to
// be saved; "否(N)" closes it, and no program is left running.
void CloseShapedPiece(JourneySession& session);

// front.sch opened again: key M shows the form read from front.art beside it.
void ReopenShapedPiece(JourneySession& session, const JourneyDesign& design);

}  // namespace journey

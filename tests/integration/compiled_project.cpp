/*
 * Builds a small design in memory, runs the compile driver on it and hands the outcome back
 * through the caller's CompiledProject. Planes, option strip and machine flags are filled in
 * before RunCompile, and the save path points into the project's own folder. The line counts come
 * from the messages the recording host collected.
 */
#include "tests/integration/compiled_project.h"

#include <algorithm>

#include "korvane/compile/run_compile.h"
#include "korvane/document/korvane_doc.h"
#include "platform/win/message_box.h"
#include "tests/korvane/compile/recording_host.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/program_folder.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {

void CompileProject(CompiledProject& project, int controller, bool camLock, uint8_t loopCount,
                    int machineKind, bool startSection) {
    using namespace korvane;
    constexpr int kWidth = 24;
    constexpr int kRows = 6;
    ScopedProgramFolder program;
    NoWarningPause noPause;
    zt::ScriptedMessageBoxes boxes;

    CKorvaneDoc doc;
    doc.CreateCanvas(kWidth, kRows);
    uint32_t flags = static_cast<uint32_t>(controller) << kControllerShift;
    // With camLock set, machineKind is ignored: kind 2 is stored together with the lock bit.
    flags |= camLock ? (2u << kMachineKindShift) | kOptSingleLock3
                     : static_cast<uint32_t>(machineKind) << kMachineKindShift;
    doc.SetMachineFlags(flags);
    // Only rows 0 to 3 of the six are filled.
    for (int r = 0; r < 4; ++r) {
        std::fill_n(doc.GetPlane(0) + r * doc.GetRowStride(), kWidth, uint8_t{1});
        std::fill_n(doc.GetPlane(2) + r * doc.GetRowStride(), kWidth, uint8_t{1});
        doc.GetOptData()[r * kStripStride + ZT_OPT::kGauze1] = 1;
    }
    // Row 3 is the last knitted row, so the end mark goes there.
    doc.GetOptData()[3 * kStripStride + ZT_OPT::kEndMark] = 1;
    if (startSection) doc.GetOptData()[1 * kStripStride + ZT_OPT::kEndMark] = ZT_OPT::kMastEnd;
    for (int r = 0; r < 2; ++r) doc.GetOptData()[r * kStripStride + ZT_OPT::kEconomy1] = loopCount;
    doc.SetSavePath(project.folder / "piece.sch");

    RecordingHost host;
    // As in the program, whose main window is up for the carrier preview.
    project.compiled = RunCompile(
        doc, host, "piece", [](const std::string&, std::string&) { return false; }, true);
    // A count whose message never arrives keeps its initial -1; if one arrives repeatedly, the
    // last wins.
    for (const auto& m : host.output.sent) {
        if (m.msg == ZT_MSG_DAT_LINES) project.datLines = static_cast<int>(m.lParam);
        if (m.msg == ZT_MSG_CON_LINES) project.conLines = static_cast<int>(m.lParam);
    }
    // Set even when the compile fails, so callers check compiled first.
    project.base = project.folder / "piece";
    project.width = kWidth;
    project.rows = kRows;
}

}  // namespace zt_test

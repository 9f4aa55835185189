/*
 * Runs a chain of checks that stops at the first failure with that check's own result code, then
 * sets up a planner and lets it work on the caller's planes and rows. The checks and the planner
 * share one action-step table, whose records are written before either reads it. The machine kind
 * and the two locks are settled between the checks, because the last check and the planner's setup
 * depend on them.
 */
#include "korvane/compile/gauze_preview.h"

#include "korvane/document/act_step_tables.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/small_pics.h"
#include "korvane/document/user_macros.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/quor/compile_session.h"
#include "ulmo/quor/quor.h"

namespace korvane {
namespace {

// Column (1-based) of the system-2 carrier, strip byte 60.
constexpr int kSystem2CarrierColumn = 61;

}  // namespace

int MakeGauzeInfo(const CKorvaneDoc& doc, const LibrarySettings& settings, bool hasMainFrame,
                  uint8_t** planes, int width, uint8_t* rows, int rowLength, int n,
                  tagGAUZEINFO* plans) {
    if (!hasMainFrame) return kGauzePreviewNoMainFrame;
    // Its own run state and settings and no status window; a preview inside a compile
    // gives the compile's targets back when it ends.
    CCompileSession session(nullptr, settings);
    ActStepTable& actStep = StandardActStepTable();
    SetActStepRecords(actStep);
    if (n < 1) return kGauzePreviewNoRows;

    // The planner is set to this used width, while the full width still goes along with the
    // planes, since their rows are laid out by it.
    const int usedWidth = GetUsedWidth(planes[0], width, n);
    if (usedWidth < 1) return kGauzePreviewEmptyPattern;
    if (CCheck::CheckCtrl214(rows, rowLength, n) != 0) return kGauzePreviewCtrlFault;
    const int yinta = CCheck::CheckYinta(planes, width, n, rows, rowLength, actStep, 0);
    if (yinta < 0) return kGauzePreviewYintaFault;
    if (yinta > 0) return kGauzePreviewYintaRow;
    if (CCheck::CheckYarnGroup(rows, rowLength, n, doc.YarnTable().data()) != 0) {
        return kGauzePreviewYarnGroupFault;
    }
    const uint32_t flags = doc.GetMachineFlags();
    int kind = doc.GetMachineKind();
    // This tests the document's own kind, before a cam lock turns kind 2 into 1 below.
    if (kind == 1 && CCheck::IsNullCol(rows, rowLength, n, kSystem2CarrierColumn) != 0) {
        return kGauzePreviewSystem2Carrier;
    }
    // A cam-locked two-system machine knits, and so is planned, as a one-system one.
    const uint8_t camLock = kind == 2 && (flags & (kOptSingleLock0 | kOptSingleLock3)) ? 1 : 0;
    if (camLock) kind = 1;
    // Reads kind after the cam lock has changed it, so the two locks exclude each other: a kind-2
    // machine with both sorts of flag set gets camLock 1 and yarnLock 0.
    const uint8_t yarnLock = kind == 2 && (flags & kOptGauzeLock) ? 1 : 0;

    CQUOR quor;
    const tagUSERMACROLIB& macros = GetUserMacroLib();
    // Has to run before the planner, which then sees the rows with the carrier bytes already
    // cleared.
    if (CCheck::CheckNormalYarn(planes[0], width, rows, rowLength, n, yarnLock, actStep,
                                &macros.bPattern[0][0], &macros.bOption[0][0]) != 0) {
        return kGauzePreviewNormalYarnFault;
    }
    quor.Create(kind);
    quor.SetSysCams(static_cast<uint8_t>(kind));
    quor.SetHeight(n);
    quor.SetWidth(usedWidth);
    quor.SetGauzeDrt(doc.GauzeStartSides().data());
    quor.SetYarnData(doc.YarnTable().data());
    if (!doc.GetBackJqd().empty()) {
        quor.SetTFlwUserData(doc.GetBackJqd().data(), doc.GetBackJqdWidth(),
                             doc.GetBackJqdHeight());
    }
    quor.SetUnionData(&macros.bPattern[0][0], &macros.bOption[0][0]);
    CQUOR::SetActStepInfo(actStep, 0);
    quor.SetCamLock(camLock);
    quor.SetYarnLock(yarnLock);

    // Nonzero means success here, the reverse of the checks above, where nonzero is a failure.
    return quor.ShowGauzeDrt(planes, rows, width, rowLength, n, plans, 0) != 0
               ? kGauzePreviewDone
               : kGauzePreviewNotPlanned;
}

}  // namespace korvane

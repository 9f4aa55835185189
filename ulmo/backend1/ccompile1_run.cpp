/*
 * Runs one compile from input planes to finished files: output goes to a staging base first, in
 * one combined walk or in a .dat walk followed by a control walk, and FinishRun is reached only
 * when each step before it has succeeded.
 */
#include "ulmo/backend1/ccompile1.h"
#include "ulmo/engine/file_set.h"
#include "ulmo/model/status_codes.h"

tagUlmoRetMask CCompile1::Execute(uint8_t** planes, uint8_t* opt, int width, int optWidth,
                                  int rows, const std::string& basePath) {
    if (m_hOutputWnd == nullptr) return 0;
    if (!BeginRun(planes, opt, width, optWidth, rows)) return 0;

    CFileSet files = CFileSet::ForMacType(basePath, m_nMacType);
    const StagingIn staging(*this, files);
    SendStatus(ZT_ST_MAKING_DAT, 0);
    ResetWalkState(opt, optWidth, 0);
    // Three outcomes: -1 means the combined walk was not chosen and two walks follow, 0 means it
    // failed, and a positive value means both files are made.
    const int once = WalksOnce(planes, opt, width, optWidth)
                         ? MakeDatAndConFiles(planes, opt, width, optWidth, rows, files.Stage())
                         : -1;
    if (once == 0) return StopRun();
    if (once < 0) {
        if (!MakeDatFile(planes, opt, width, optWidth, rows, files.Stage() + ".dat")) return StopRun();
        BetweenWalks(planes, opt, width, optWidth);
        // The control walk needs its own reset, because the .dat walk has already moved the walk
        // state on.
        ResetWalkState(opt, optWidth, rows);
        if (!MakeConFile(planes, opt, width, optWidth, rows, files.Stage())) return StopRun();
    }
    if (StagePrmFile(files.Stage(), basePath) != 0) return StopRun();
    return FinishRun(files, planes, opt, width, optWidth);
}

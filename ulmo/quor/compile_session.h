#pragma once

#include <cstdint>

#include "platform/win/messages.h"
#include "ulmo/quor/library_settings.h"

// The compiler's process-wide targets for one compile, check run or preview: the status
// window (CCPL::m_hOutputWnd), the driver's source rows (CCPL::m_pSrcData, m_pSrcOpt),
// the library-wide settings (LibrarySettings) and a clean run state
// (CQUOR::ResetRunState). The library keeps raw pointers to the caller's window and
// rows; a session hands them over for its lifetime only, so that no later compile can
// reach a window or rows that are gone, and no later preview runs with an earlier
// compile's settings.
//
// Sessions nest: one opened inside another puts the outer session's targets and
// settings back when it ends, the outermost leaves none and the library's defaults.
// Construct it on the stack, after the window and the rows it names, so that it ends
// before they do.
class CCompileSession {
public:
    // Clears the run state, makes `output` (may be null) the status window and
    // `settings` the library's settings (their tables copied); no source rows.
    explicit CCompileSession(zt::MessageTarget* output, const LibrarySettings& settings = {});
    // Puts the targets and settings found at construction back and clears the run state.
    ~CCompileSession();
    CCompileSession(const CCompileSession&) = delete;
    CCompileSession& operator=(const CCompileSession&) = delete;

    // The unexpanded plane 0 and its option rows that the checks compare the expanded
    // design with (CQUOR::SetSourceData); the caller's, not copies, until the session
    // ends.
    void SetSourceData(const uint8_t* plane, const uint8_t* opt);

private:
    zt::MessageTarget* m_pOuterOutput;
    const uint8_t* m_pOuterSrcData;
    const uint8_t* m_pOuterSrcOpt;
    // The settings found at construction; their table pointers name m_outerTables.
    uint8_t m_outerTables[3][16];
    LibrarySettings m_outerSettings;
};

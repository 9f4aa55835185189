#pragma once

#include <cstdint>

#include "platform/win/messages.h"

// The compiler's process-wide targets for one compile, check run or preview: the status
// window (CCPL::m_hOutputWnd), the driver's source rows (CCPL::m_pSrcData, m_pSrcOpt) and
// a clean run state (CQUOR::ResetRunState). The library keeps raw pointers to the
// caller's window and rows; a session hands them over for its lifetime only, so that no
// later compile can reach a window or rows that are gone.
//
// Sessions nest: one opened inside another puts the outer session's targets back when
// it ends, the outermost leaves none. Construct it on the stack, after the window and
// the rows it names, so that it ends before they do.
class CCompileSession {
public:
    // Clears the run state and makes `output` (may be null) the status window; no
    // source rows.
    explicit CCompileSession(zt::MessageTarget* output);
    // Puts the targets found at construction back and clears the run state.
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
};

#include "ulmo/quor/compile_session.h"

#include "ulmo/model/ccpl.h"
#include "ulmo/quor/quor.h"

CCompileSession::CCompileSession(zt::MessageTarget* output)
    : m_pOuterOutput(CCPL::m_hOutputWnd),
      m_pOuterSrcData(CCPL::m_pSrcData),
      m_pOuterSrcOpt(CCPL::m_pSrcOpt) {
    CQUOR::ResetRunState();
    CCPL::m_hOutputWnd = output;
    CQUOR::SetSourceData(nullptr, nullptr);
}

CCompileSession::~CCompileSession() {
    CCPL::m_hOutputWnd = m_pOuterOutput;
    CQUOR::SetSourceData(m_pOuterSrcData, m_pOuterSrcOpt);
    CQUOR::ResetRunState();
}

void CCompileSession::SetSourceData(const uint8_t* plane, const uint8_t* opt) {
    CQUOR::SetSourceData(plane, opt);
}

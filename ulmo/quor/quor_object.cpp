#include <memory>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/quor/quor.h"

CQUOR::CQUOR() = default;

CQUOR::~CQUOR() = default;

// The one place that makes a compile object: back end 1 (CCompile1) for type 1,
// back end 2 (CCompile2) for any other type. Neither back end is part of the library
// yet, so no compile object is made.
int CQUOR::Create(int type) {
    (void)type;
    m_pCompile.reset();
    return 0;
}

tagUlmoRetMask CQUOR::Execute(uint8_t** planes, uint8_t* opt, int width, int optWidth,
                              int rows, const std::string& basePath) {
    if (!m_pCompile) {
        CCPL::SendStatus(ZT_ST_STOPPED, 0);
        return 0;
    }
    ResetRunState();
    return m_pCompile->Execute(planes, opt, width, optWidth, rows, basePath);
}

/*
 * Owns one compile object and passes each run on to it. Create picks the back end, the setters
 * fill in the object it made, and a run then starts by clearing the static run state that CQUOR
 * objects share. A second Create replaces the object, and the settings stored in it go too.
 */
#include <memory>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/quor/quor.h"

CQUOR::CQUOR() = default;

CQUOR::~CQUOR() = default;

// The one place that makes a compile object: back end 1 for type 1, back end 2 for
// any other type.
int CQUOR::Create(int type) {
    m_bCreated = true;
    if (type == 1) {
        m_pCompile = std::make_unique<CCompile1>();
    } else {
        m_pCompile = std::make_unique<CCompile2>();
    }
    return 1;
}

std::span<const uint8_t> CQUOR::NeedleFile() const {
    return m_pCompile ? m_pCompile->DatFileBytes() : std::span<const uint8_t>();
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

int CQUOR::ShowGauzeDrt(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                        tagGAUZEINFO* plans, int check) {
    if (!m_pCompile) return 0;
    ResetRunState();
    // Unlike Execute, this entry prepares m_Smart and m_Gauze itself before handing over.
    m_pCompile->m_Smart.Clear();
    m_pCompile->m_Gauze.InitGauzeDrt();
    return m_pCompile->ShowGauzeDrt(planes, opt, width, optWidth, rows, plans, check);
}

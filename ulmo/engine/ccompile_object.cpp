#include <algorithm>

#include "ulmo/engine/ccompile.h"

CCompile::CCompile() {
    m_vSuoguCode = {{18, 29}, {28, 29}, {28, 39}, {29, 38}, {38, 39},
                    {19, 49}, {48, 49}, {48, 59}, {49, 58}, {58, 59}};
    InitCmd();
    InitVarnCmd();
    InitPellCmd();

    // The jacquard user block until the driver hands its own in.
    m_nTflwUserW = 16;
    m_nTflwUserH = 16;
    m_TflwUser.assign(16 * 16, 0);

    // Base settings that the driver may change before Execute.
    m_nSysCams = 2;
    m_nStitchNum = 12;
    m_nRTModeNeedles = 10;
    m_nGauzeLength = 3;
    m_nVMode = 1;
    m_nVLen = 20;
    m_nSinkNum = 1;
    m_nEngineByte = 3;
    m_Cam.Reset();

    std::fill(std::begin(m_bLastParam), std::end(m_bLastParam), uint8_t{1});
    std::fill(std::begin(m_nIdleCount), std::end(m_nIdleCount), uint16_t{6});
}

CCompile::~CCompile() = default;

int CCompile::IsNullRow() const {
    const int systems = std::clamp(static_cast<int>(m_nSysCams), 0, 4);
    for (int s = 0; s < systems; ++s) {
        if (!m_vActInfo[s].empty()) return 0;
    }
    return 1;
}

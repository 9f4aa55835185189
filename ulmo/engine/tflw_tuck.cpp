/*
 * Breaks up long gaps in a colour pass: Needle is called for one needle after another, counts the
 * empty ones and lays a tuck once the count passes the interval, then counts afresh. The kind
 * fixed at construction decides the bed and whether the extra row is marked.
 */
#include "ulmo/engine/tflw_tuck.h"

namespace {

// Tuck kinds of tuck modes 1-4, with byte 57 = 1 and without; any other mode tucks
// plainly on the front (kind 5).
constexpr uint8_t kFaceKinds[4] = {7, 6, 11, 10};
constexpr uint8_t kOtherKinds[4] = {5, 8, 9, 12};

bool TucksOnBack(uint8_t kind) { return kind == 7 || kind == 8 || kind == 11 || kind == 12; }
bool HasExtraPass(uint8_t kind) { return kind == 6 || kind == 8 || kind == 10 || kind == 12; }

}  // namespace

TflwTuck::TflwTuck(uint8_t tuckMode, uint8_t face) : m_nKind(5) {
    if (tuckMode >= 1 && tuckMode <= 4) {
        m_nKind = face == 1 ? kFaceKinds[tuckMode - 1] : kOtherKinds[tuckMode - 1];
    }
}

void TflwTuck::Enable(int left, int right) {
    m_bEnabled = true;
    m_nLeft = left;
    m_nRight = right;
}

tagACTINFO TflwTuck::Needle(CCompile& e, const uint8_t* codes, uint8_t* front, uint8_t* back,
                            uint8_t* extra, int n, uint8_t& nextCam) {
    if (!m_bEnabled || n < m_nLeft || n > m_nRight) return {0, 0};
    if (front[n] != 0 || back[n] != 0) {
        m_nRun = 0;
        return {0, 0};
    }
    ++m_nRun;
    // With an interval of 4 the fifth empty needle gets the tuck; an interval of 0 inserts none.
    if (CCPL::m_nTflwTuckSafe == 0 || m_nRun <= CCPL::m_nTflwTuckSafe) return {0, 0};

    tagCODEINFO info{n, 0, 0};
    CCompile::GetTuckMode(info, m_nKind);
    e.GetCorrespondCode(info, codes, 0);
    // A cam still 0 means no code was found, so the next free number is taken and listed.
    if (info.bCam == 0) {
        info.bCam = nextCam++;
        e.m_Cam.AddCodeInfo(info);
    }
    (TucksOnBack(m_nKind) ? back : front)[n] = info.bCam;
    if (HasExtraPass(m_nKind)) extra[n] = 4;
    m_nRun = 0;
    return {info.bCode, info.bCam};
}

uint8_t TflwTuck::ExtraAction() const { return m_nKind == 6 || m_nKind == 10 ? 11 : 12; }

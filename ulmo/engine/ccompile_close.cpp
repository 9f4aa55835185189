#include <cstdint>
#include <cstring>
#include <span>

#include "libs/density/active_dumu.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"

using ulmo::RowStride;

namespace {

constexpr int kCntSize = kCntLineSize;
constexpr int kConSize = kConLineSize;

// Bytes of the records that closing a pass writes itself.
constexpr size_t kConQidi = offsetof(tagCONLINE, bQidi);
constexpr size_t kConScissors = offsetof(tagCONLINE, bScissors);
constexpr size_t kConConMark = offsetof(tagCONLINE, bConMark);
constexpr size_t kCntConMark = cnt_at::kConMark;
constexpr size_t kCntScissors0 = cnt_at::kScissors;  // controller types 0 and 5
constexpr size_t kCntScissors3 = 121;  // 128-byte form, controller type 3


// The last action of an action list, 0 when it has none.
uint8_t LastAction(const std::vector<tagACTINFO>& acts) {
    return acts.empty() ? 0 : acts.back().bAct;
}

}  // namespace

uint8_t CCompile::NextCamSystem(uint8_t rule) const {
    if (m_nSysCams <= 1) return 1;
    if (rule == 11 || rule == 12) return rule == 11 ? 1 : 2;
    const uint8_t tied = m_bDirection == 0 ? 1 : 2;
    return rule == tied ? 2 : 1;
}

int CCompile::UsesConLine() const { return m_nMacType == 0 && m_nSysCams == 1 && m_nCamLock == 0; }

int CCompile::CloseRecord(const uint8_t* record, int conForm) {
    tagCNTLIST* node = m_pConList.NewNode();
    if (conForm) {
        std::memcpy(node->bRecord, record, kConSize);
    } else {
        std::memcpy(node->bRecord, record, kCntSize);
        const bool drops = (m_nDrop4Tran & kDrop4TranOn) != 0;
        if (m_bLateMarks) {
            // The doubled drops take the record's no-selection marks over, and the
            // sections are read: both once the machine rows are whole.
            const tagLATECNT late{node, {m_nSysOptRow[0], m_nSysOptRow[1], m_nSysOptRow[2]}, m_bDirection, drops};
            if (!AppendConNode(node)) return 0;
            m_vLateCnt.push_back(late);
            return 1;
        }
        if (drops) AutoDrop4Transfer(node->bRecord);
        AddDensitySections(node, m_nSysOptRow, m_bDirection);
    }
    return AppendConNode(node);
}

void CCompile::AddDensitySections(tagCNTLIST* node, const int16_t* optRows, uint8_t direction) const {
    // The density plane is plane 2; a pass without one gets no sections.
    std::span<const uint8_t> plane;
    if (m_pPlane[2] != nullptr && m_nRows > 0) {
        plane = {m_pPlane[2], static_cast<size_t>(RowStride(m_nWidth)) * m_nRows};
    }
    std::span<const uint8_t> rows;
    if (m_pDatImage.size() > kDatHead) {
        rows = std::span<const uint8_t>(m_pDatImage).subspan(kDatHead);
    }
    CActiveDumu::GetDumuSect(node, plane, m_nWidth, static_cast<uint16_t>(optRows[0]),
                             static_cast<uint16_t>(optRows[1]), static_cast<uint16_t>(optRows[2]),
                             static_cast<uint16_t>(m_nWidth), direction, rows);
}

int CCompile::BuildPassRecord(uint8_t* record, int conForm) {
    std::memset(record, 0, tagCNTLIST::kRecordSize);
    const int built = conForm ? GetConLine(record, m_pOptRows, m_nOptLen, m_nRows)
                              : GetCntLine(record, m_pOptRows, m_nOptLen, m_nRows);
    // A loop refused on its pass has named its row; the control file is not at fault.
    if (built == 0) SendStatus(ZT_ST_WRITE_CON_FAILED, 0);
    return built > 0 ? 1 : 0;
}

int CCompile::FillConline(uint8_t rule) {
    const int conForm = UsesConLine();
    const bool type05 = m_nMacType == 0 || m_nMacType == 5;
    // Only a one-system pass may be repeated for a drop, in every controller family.
    const bool repeatable = m_nSysCams == 1;

    uint8_t record[tagCNTLIST::kRecordSize];
    if (!BuildPassRecord(record, conForm)) return 0;
    if (type05 && m_nConMark > 0) {
        record[conForm ? kConConMark : kCntConMark] = static_cast<uint8_t>(m_nConMark);
        m_nConMark = 0;
    }
    const bool drop = m_bNoSecondRec == 0 && ulmo::IsDropAction(LastAction(m_vActInfo[0]));
    if (conForm && drop) record[kConQidi] = 0;
    if (!CloseRecord(record, conForm)) return 0;

    if (repeatable && drop) {
        if (!BuildPassRecord(record, conForm)) return 0;
        // The repeat must not cut the yarn a second time. Controller types 1, 2
        // and 4 have no scissors byte in their record, so nothing is cleared there.
        if (conForm) {
            record[kConScissors] = 0;
        } else if (type05) {
            record[kCntScissors0] = 0;
        } else if (m_nMacType == 3) {
            record[kCntScissors3] = 0;
        }
        if (!CloseRecord(record, conForm)) return 0;
    }

    m_nCurSys = NextCamSystem(rule);
    ClearPassState();
    return 1;
}

void CCompile::ClearPassState() {
    std::memset(m_bSysGauze, 0, sizeof(m_bSysGauze));
    for (std::vector<tagACTINFO>& acts : m_vActInfo) acts.clear();
    std::memset(m_bSysRock, 0, sizeof(m_bSysRock));
    std::memset(m_bSysVSide, 0, sizeof(m_bSysVSide));
    m_bNullPass = m_nSysDatLine[0][0] == 0 && m_nSysDatLine[1][0] == 0 ? 1 : 0;
    std::memset(m_nSysDatLine, 0, sizeof(m_nSysDatLine));
    m_nYintaWord = 0;
    m_nGauzeGroup = 0;
    m_bYintaPass = 0;
    m_nTflwSys = 0;
    m_nCompileFlags &= ~0x0Fu;
    m_Cam.ClearJiaFZ();
    m_nDrop4Tran &= ~kDropRockConflict;
}

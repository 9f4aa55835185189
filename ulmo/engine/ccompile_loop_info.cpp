#include <cstddef>

#include "platform/win/byte_order.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/model/status_codes.h"

namespace {

// Offsets of the loop triple (first line, last line, repeat count) in each form.
constexpr size_t kConLoopAt = offsetof(tagCONLINE, wLoopFirst);
constexpr size_t kCntLoopAt = cnt_at::kLoopFirst;  // controller types 0 and 5
// Controller types 1 and 4: first line - 1 at 117-118, low byte of the count at 119.
constexpr size_t kPellLoopAt = 117;

constexpr int kPrmEntryBytes = 8;

// The loops the records carry: level 2 only stands in when the design has no
// level-1 loop at all.
const std::vector<tagLOOPINFO>& RecordLoops(const std::vector<tagLOOPINFO> (&levels)[2]) {
    return levels[0].empty() ? levels[1] : levels[0];
}

}  // namespace

tagCNTLIST* CCompile::GetConData(int number) const {
    for (tagCNTLIST* node = m_pConList.Head(); node != nullptr; node = node->pNext) {
        if (node->nNumber == number) return node;
    }
    return nullptr;
}


void CCompile::GetLoopInfo() {
    const size_t at = UsesConLine() ? kConLoopAt : kCntLoopAt;
    for (const tagLOOPINFO& loop : RecordLoops(m_vLoop)) {
        tagCNTLIST* node = GetConData(loop.wLastLine);
        if (node == nullptr) continue;
        zt::PutU16LE(node->bRecord + at, loop.wFirstLine);
        zt::PutU16LE(node->bRecord + at + 2, loop.wLastLine);
        zt::PutU16LE(node->bRecord + at + 4, loop.wCount);
    }
}

void CCompile::GetCntLoopInfo() {
    for (const tagLOOPINFO& loop : RecordLoops(m_vLoop)) {
        tagCNTLIST* node = GetConData(loop.wLastLine);
        if (node == nullptr) continue;
        zt::PutU16LE(node->bRecord + kPellLoopAt, static_cast<uint16_t>(loop.wFirstLine - 1));
        node->bRecord[kPellLoopAt + 2] = static_cast<uint8_t>(loop.wCount & 0xFF);
    }
}

void CCompile::GetLuskLoopInfo() { GetCntLoopInfo(); }

int CCompile::GetPrmLoopInfo() {
    constexpr int kEntries = static_cast<int>(sizeof(m_bPrm)) / kPrmEntryBytes;
    for (const std::vector<tagLOOPINFO>& level : m_vLoop) {
        for (const tagLOOPINFO& loop : level) {
            if (m_nPrmCount >= kEntries) {
                // The controller reads no more than the table holds: a loop left out
                // would knit a different piece, so the compile must not pass.
                SendStatus(ZT_ST_WRITE_PRM_FAILED, 0);
                return 0;
            }
            uint8_t* entry = m_bPrm + static_cast<size_t>(m_nPrmCount) * kPrmEntryBytes;
            zt::PutU16LE(entry, loop.wFirstLine);
            zt::PutU16LE(entry + 2, loop.wLastLine);
            zt::PutU16LE(entry + 4, loop.wCount);
            ++m_nPrmCount;
        }
    }
    return 1;
}

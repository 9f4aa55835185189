#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/atomic_file.h"
#include "ulmo/backend1/ccompile1.h"
#include "ulmo/backend1/ccompile1_walk.h"
#include "ulmo/engine/walk_once.h"
#include "ulmo/engine/walk_rows.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsValidGauze;
using ulmo::StatusProgress;

namespace {

// 1 for the codes the one walk takes nowhere: union codes (their rows go their own way)
// and cable codes (a cable pass racks by a distance only the control walk notes).
const std::array<uint8_t, 256>& OwnWayCodes() {
    static const std::array<uint8_t, 256> codes = [] {
        std::array<uint8_t, 256> table{};
        for (int code = 0; code < 256; ++code) {
            const auto c = static_cast<uint8_t>(code);
            table[code] = CCompile::HasUnion(&c, 1) || CCompile::IsSuogu(c) ? 1 : 0;
        }
        return table;
    }();
    return codes;
}

}  // namespace

bool CCompile1::s_bWalkOnce = true;

bool CCompile1::WalksOnce(uint8_t* const* planes, const uint8_t* opt, int width, int optWidth) const {
    // A record reads no machine row but its own pass's, which the one walk finishes
    // after the record. A controller of type 5 parks the carriers on the needle-row side
    // only.
    if (!s_bWalkOnce || m_nMacType == 5 || m_nWidth <= 0) return false;
    const size_t stride = ulmo::RowStride(width);
    for (int i = 0; i < m_nHeight; ++i) {
        if (!OneWalkTakesRow(opt, optWidth, i, planes[0] + static_cast<size_t>(i) * stride)) return false;
    }
    return true;
}

bool CCompile1::OneWalkTakesRow(const uint8_t* opt, int optWidth, int i, const uint8_t* codes) const {
    // Plain rows only: no jacquard, intarsia or V-neck row, no yarn knot after the row,
    // no empty pass after it.
    const uint8_t type = OptByte(opt, optWidth, i, ZT_OPT::kKnitType);
    if (IsTflwKnitType(type) || type == 81 || type == 91) return false;
    if (IsValidGauze(OptByte(opt, optWidth, i, ZT_OPT::kKnotGauze))) return false;
    if (OptByte(opt, optWidth, i, ZT_OPT::kEmptyRow) == 1) return false;
    // Economiser loops can be refused on a pass, which only the control walk finds.
    if (OptByte(opt, optWidth, i, ZT_OPT::kEconomy1) != 0 || OptByte(opt, optWidth, i, ZT_OPT::kEconomy2) != 0) {
        return false;
    }
    // By the row's distinct codes: the walk asks the same row's codes again as it goes.
    const std::array<uint8_t, 256>& ownWay = OwnWayCodes();
    return !m_rowCodes.Any(codes, m_nWidth, [&ownWay](uint8_t code) { return ownWay[code] != 0; });
}

int CCompile1::MakeDatAndConFiles(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                                  const std::string& stage) {
    const std::string datPath = stage + ".dat";
    if (!zt::FolderTakesFiles(zt::FolderOf(datPath))) return -1;
    CWalkOnceUndo undo(*this);
    int lastTurn = -1;
    std::vector<int16_t> walked;
    {
        CHeldStatus held;
        const LineStream streamed(*this);
        walk1::StartNeedleRows(*this);
        m_nCurSys = 1;
        m_vLateMarks.clear();
        m_vLateCnt.clear();
        m_bLateMarks = true;
        const int through =
            walk1::WalkAllRows1(*this, WalkFiles::Both, planes, opt, width, optWidth, rows, &lastTurn, &walked);
        m_bLateMarks = false;
        // Anything but a plain walk of needle rows: the held messages are dropped, and
        // the two walks find again what this one found.
        if (!through || !held.OnlyProgress() || m_nDatCount <= 0) {
            undo.PutBack(opt, optWidth);
            return -1;
        }
        held.Release();
        if (!walk1::WriteNeedleFile(*this, datPath)) return 0;
    }
    SetLateMarks();
    BetweenWalks(planes, opt, width, optWidth);
    // The control walk reports every row it walks.
    for (const int16_t i : walked) SendStatus(ZT_ST_PROGRESS, StatusProgress(WalkPercent(i, m_nHeight), i != 0));
    // The control walk starts from cleared carrier directions.
    ClearDirections(opt, optWidth, rows);
    return walk1::WriteControlFiles(*this, planes, opt, width, optWidth, lastTurn, stage);
}


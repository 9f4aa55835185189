#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/atomic_file.h"
#include "ulmo/backend1/ccompile1.h"
#include "ulmo/backend1/ccompile1_walk.h"
#include "ulmo/engine/walk_once.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsValidGauze;
using ulmo::StatusProgress;

bool CCompile1::s_bWalkOnce = true;

bool CCompile1::WalksOnce(uint8_t* const* planes, const uint8_t* opt, int width, int optWidth) const {
    // A record reads no machine row but its own pass's, which the one walk finishes
    // after the record. A controller of type 5 parks the carriers on the needle-row side
    // only.
    if (!s_bWalkOnce || m_nMacType == 5 || m_nWidth <= 0) return false;
    const size_t stride = ulmo::RowStride(width);
    for (int i = 0; i < m_nHeight; ++i) {
        const uint8_t type = OptByte(opt, optWidth, i, ZT_OPT::kKnitType);
        if (IsTflwKnitType(type) || type == 81 || type == 91) return false;
        if (IsValidGauze(OptByte(opt, optWidth, i, ZT_OPT::kKnotGauze))) return false;
        if (OptByte(opt, optWidth, i, ZT_OPT::kEmptyRow) == 1) return false;
        // Economiser loops can be refused on a pass, which only the control walk finds.
        if (OptByte(opt, optWidth, i, ZT_OPT::kEconomy1) != 0 || OptByte(opt, optWidth, i, ZT_OPT::kEconomy2) != 0) {
            return false;
        }
        // Union rows go their own way; a cable pass racks by a distance only the control
        // walk notes.
        const uint8_t* codes = planes[0] + static_cast<size_t>(i) * stride;
        if (HasUnion(codes, m_nWidth)) return false;
        if (HasCableCode(codes, m_nWidth)) return false;
    }
    return true;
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
        PushLine();
        m_TflwPasses.Clear();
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
    for (const int16_t i : walked) {
        const int percent = static_cast<int>(static_cast<double>(i) / m_nHeight * 100.0);
        SendStatus(ZT_ST_PROGRESS, StatusProgress(percent, i != 0));
    }
    // The control walk starts from cleared carrier directions.
    ClearDirections(opt, optWidth, rows);
    return walk1::WriteControlFiles(*this, planes, opt, width, optWidth, lastTurn, stage);
}


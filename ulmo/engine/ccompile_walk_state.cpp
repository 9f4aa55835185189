/*
 * Holds the state of the control walk: it is reset before a walk, fed from each row's option
 * bytes, and advanced as lines and passes are closed. A finished line passes through FinishLine,
 * which keeps it in m_pLineList or streams it at once and then opens the next, so the newest list
 * entry is the row still being filled. Closing a pass reverses the carriage and picks the next
 * system.
 */
#include <algorithm>
#include <chrono>
#include <cstring>
#include <iterator>
#include <thread>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::RowStride;

namespace {

constexpr int kDirectionByte = 65;  // option byte: carrier direction of the row
// m_nDrop4Tran bits that are settings; the others are state of the walk.
constexpr uint32_t kDrop4TranSettings = 0x01 | 0x04;

void SleepFor(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace

// Warn waits through this pointer, so another function put here changes the wait without touching
// Warn.
CCompile::PauseFn CCompile::m_pfnPause = SleepFor;

void CCompile::ClearDirections(uint8_t* opt, int optWidth, int rows) {
    for (int r = 0; r < rows; ++r) opt[static_cast<size_t>(r) * RowStride(optWidth) + kDirectionByte] = 0;
}

bool CCompile::UsableSource(uint8_t* const* planes, const uint8_t* opt, int width, int optWidth,
                            int rows) const {
    if (planes == nullptr || opt == nullptr) return false;
    for (int p = 0; p < 3; ++p) {
        if (planes[p] == nullptr) return false;
    }
    // The source may be larger than the design but not smaller.
    return m_nWidth > 0 && m_nWidth <= width && m_nHeight > 0 && m_nHeight <= rows &&
           optWidth >= ZT_OPT::kSize;
}

void CCompile::ResetWalkState(uint8_t* opt, int optWidth, int rows) {
    m_Cam.ClearCodeInfo();
    m_Cam.ClearJiaFZ();
    m_Cam.Reset();
    CCam::ResetState();
    ClearPassState();
    m_Gauze.InitGauzeDrt();
    m_Gauze.InitGauzePos();
    std::fill(m_pLoopCount.begin(), m_pLoopCount.end(), tagKNITINFO{});
    std::fill(m_pLoopOrigin.begin(), m_pLoopOrigin.end(), tagKNITINFO{});
    std::fill(m_pTflwBack.begin(), m_pTflwBack.end(), uint8_t{0});
    std::fill(m_pTranMask.begin(), m_pTranMask.end(), uint8_t{0});
    m_nTflwSys = 0;
    m_bDirection = 0;
    std::fill(std::begin(m_nGauzeTurnRow), std::end(m_nGauzeTurnRow), int16_t{-1});
    m_nCurSys = 1;
    m_nConCount = 0;
    m_nDatCount = 0;
    m_nRowMark1 = 0;
    m_nRowMark2 = 0;
    m_nMacroNo = 64;
    m_nMacroLine = 64;
    std::memset(m_nTflwPrev, 0, sizeof(m_nTflwPrev));
    m_nTflwSide = 0;
    m_nConMark = 0;
    m_nPassRock = 0;
    // Only bits 0 and 2 survive: 0x17 becomes 0x05, so bit 4, which GetTransferStep tests, starts
    // clear.
    m_nDrop4Tran &= kDrop4TranSettings;
    m_nCompileFlags = 0;
    ClearDirections(opt, optWidth, rows);
}

// Hands the result back unchanged, so a caller can clean up and return in one statement. The
// entries of m_vActInfo stay, only emptied.
int CCompile::EndControlWalk(int result) {
    m_Cam.ClearCodeInfo();
    m_vSuoguPair.clear();
    for (auto& acts : m_vActInfo) acts.clear();
    return result;
}

void CCompile::ReadRowFlags(const uint8_t* opt, int optWidth, int row, const uint8_t* cur0) {
    m_nRowKnitOpt = OptByte(opt, optWidth, row, ZT_OPT::kCancelKnit);
    // On the last row this reads 0, because OptByte answers 0 outside the rows.
    m_nNextRowKnitOpt = OptByte(opt, optWidth, row + 1, ZT_OPT::kCancelKnit);
    const uint8_t tranMode = OptByte(opt, optWidth, row, ZT_OPT::kSeparateTran);
    if (tranMode > 10) {
        m_nDrop4Tran |= kDropAltTran;
    } else {
        m_nDrop4Tran &= ~kDropAltTran;
    }
    // The tens only drive the flag above, the units are the group size for GetTransferStep: 13
    // sets the flag with groups of 3, 10 gives 0 with the flag clear, 20 gives 0 with it set.
    m_nTranMode = tranMode % 10;
    if (m_nTranMode == 0) ReadTransferSection(m_vTransfer, cur0, m_nWidth);
}

// The walk is not stopped: after the pause control returns to the caller.
void CCompile::Warn(int32_t code, int32_t value) {
    SendStatus(code, value);
    m_bWarning = 1;
    m_pfnPause(kWarningPause);
}

bool CCompile::IsTflwKnitType(uint8_t type) {
    if (type == 21 || type == 31 || type == 41 || type == 51 || type == 61) return true;
    // Takes 72, 82 and so on up to 162; 12 to 62 do not count.
    return type >= 72 && type <= 162 && type % 10 == 2;
}

int CCompile::SrcRow(const uint8_t* opt, int optWidth, int row) {
    return CCheck::GetSrcLine(opt, optWidth, row + 1);
}

uint8_t CCompile::OptByte(const uint8_t* opt, int optWidth, int row, int byte) const {
    if (opt == nullptr || row < 0 || row >= m_nRows || byte < 0 || byte >= optWidth) return 0;
    return opt[static_cast<size_t>(row) * RowStride(optWidth) + byte];
}

void CCompile::PushLine() {
    // Must come before OpenLine, which moves the buffers out of this row.
    if (m_bStreamLines && !m_pLineList.empty()) StreamLine(m_pLineList.back());
    OpenLine();
}

void CCompile::FinishLine(const uint8_t* row1, const uint8_t* row2) {
    tagLINEDATA& head = HeadLine();
    if (!m_bStreamLines) {
        std::copy_n(row1, head.pRow1.size(), head.pRow1.begin());
        if (row2 != nullptr) head.pRow2.assign(row2, row2 + std::max<int>(m_nWidth, 0));
        PushLine();
        return;
    }
    // Without a second row from the caller, the one already in the head line is used; if that is
    // empty, StreamLines skips it.
    const std::span<const uint8_t> second =
        row2 != nullptr ? std::span<const uint8_t>(row2, static_cast<size_t>(std::max<int>(m_nWidth, 0)))
                        : std::span<const uint8_t>(head.pRow2);
    StreamLines({row1, head.pRow1.size()}, second);
    // PushLine would stream the row a second time.
    OpenLine();
}

void CCompile::OpenLine() {
    const size_t n = static_cast<size_t>(std::max<int>(m_nWidth, 0));
    tagLINEDATA line;
    if (m_bStreamLines && !m_pLineList.empty()) {
        // The finished row's buffers serve the next row.
        tagLINEDATA& done = m_pLineList.back();
        line.pRow1 = std::move(done.pRow1);
        line.pRow2 = std::move(done.pRow2);
        line.pRow3 = std::move(done.pRow3);
        line.pGauzeMask = std::move(done.pGauzeMask);
        // Emptied but with their capacity kept, so a row without these lines does not inherit old
        // ones.
        line.pRow2.clear();
        line.pRow3.clear();
    }
    line.pRow1.assign(n, 0);
    line.pGauzeMask.assign(n, 0);
    m_pLineList.push_back(std::move(line));
}

void CCompile::StoreLine(const uint8_t* front) {
    FinishLine(front, nullptr);
    // WriteDatFile cuts the image to this count, so a stored line must be counted.
    ++m_nDatCount;
}

void CCompile::ReverseCarriage() { m_bDirection = m_bDirection == 0 ? 1 : 0; }

void CCompile::ClearGauzeBlocks() { std::memset(m_bSysGauze, 0, sizeof(m_bSysGauze)); }

void CCompile::EmptyTraverseDat() {
    ReverseCarriage();
    ClearGauzeBlocks();
    ++m_nConCount;
}

void CCompile::CloseDatPass(uint8_t rule) {
    EmptyTraverseDat();
    ClearPassState();
    m_nCurSys = NextCamSystem(rule);
}

void CCompile::StoreCarrierLine(const uint8_t* row, uint8_t carrier) {
    tagLINEDATA& head = HeadLine();
    // The head line's fields have to be set before StoreLine, which opens a new line.
    FillGauzePoint(head.pGauzeMask.data(), row, 1, m_nWidth, carrier);
    head.bGauze = 1;
    head.bDirection = m_bDirection;
    StoreLine(row);
}

void CCompile::SetPassStart(uint16_t line) {
    m_nSysDatLine[0][0] = line;
    m_nSysDatLine[0][1] = line;
}

// The flags are overwritten, not added: action 2 on a loop held on both beds leaves it on the back
// only. Unlisted actions keep what was recorded.
void CCompile::RecordSkippedLoop(tagKNITINFO& loop, uint8_t action) {
    switch (action) {
        case 1:
        case 21:
            loop.bFront = 1;
            loop.bBack = 0;
            break;
        case 2:
        case 22:
            loop.bFront = 0;
            loop.bBack = 1;
            break;
        case 3:
        case 6:
        case 7:
        case 23:
        case 42:
        case 44:
            loop.bFront = 1;
            loop.bBack = 1;
            break;
        default:
            break;
    }
}

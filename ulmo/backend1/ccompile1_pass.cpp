#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/row_stride.h"

using ulmo::RowStride;

namespace {

void SleepFor(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace

CCompile1::PauseFn CCompile1::m_pfnPause = SleepFor;

CCompile1::CCompile1() = default;

CCompile1::~CCompile1() = default;

bool CCompile1::IsTflwKnitType(uint8_t type) {
    if (type == 21 || type == 31 || type == 41 || type == 51 || type == 61) return true;
    return type >= 72 && type <= 162 && type % 10 == 2;
}

int CCompile1::SrcRow(const uint8_t* opt, int optWidth, int row) {
    return CCheck::GetSrcLine(opt, optWidth, row + 1);
}

uint8_t CCompile1::OptByte(const uint8_t* opt, int optWidth, int row, int byte) const {
    if (opt == nullptr || row < 0 || row >= m_nRows || byte < 0 || byte >= optWidth) return 0;
    return opt[static_cast<size_t>(row) * RowStride(optWidth) + byte];
}

tagLINEDATA& CCompile1::HeadLine() {
    if (m_pLineList.empty()) PushLine();
    return m_pLineList.back();
}

void CCompile1::PushLine() {
    const size_t n = static_cast<size_t>(std::max<int>(m_nWidth, 0));
    tagLINEDATA line;
    line.pRow1.assign(n, 0);
    line.pGauzeMask.assign(n, 0);
    m_pLineList.push_back(std::move(line));
}

void CCompile1::StoreLine(const uint8_t* front) {
    tagLINEDATA& head = HeadLine();
    std::copy_n(front, head.pRow1.size(), head.pRow1.begin());
    PushLine();
    ++m_nDatCount;
}

void CCompile1::ReverseCarriage() { m_bDirection = m_bDirection == 0 ? 1 : 0; }

void CCompile1::ClearGauzeBlocks() { std::memset(m_bSysGauze, 0, sizeof(m_bSysGauze)); }

void CCompile1::EmptyTraverseDat() {
    ReverseCarriage();
    ClearGauzeBlocks();
    ++m_nConCount;
}

void CCompile1::CloseDatPass(uint8_t rule) {
    EmptyTraverseDat();
    ClearPassState();
    m_nCurSys = NextCamSystem(rule);
}

void CCompile1::StoreCarrierLine(const uint8_t* row, uint8_t carrier) {
    tagLINEDATA& head = HeadLine();
    FillGauzePoint(head.pGauzeMask.data(), row, 1, m_nWidth, carrier);
    head.bGauze = 1;
    head.bDirection = m_bDirection;
    StoreLine(row);
}

void CCompile1::SetPassStart(uint16_t line) {
    m_nSysDatLine[0][0] = line;
    m_nSysDatLine[0][1] = line;
}

int CCompile1::CloseConPass(int16_t row) {
    m_nSysOptRow[0] = row;
    m_nPassRock = 0;
    return FillConline(0);
}

void CCompile1::StepOn(const uint8_t* codes, uint8_t* steps, int n) {
    if (steps[n] < 4 && m_bActStep[codes[n]][steps[n]] != 0) ++steps[n];
}

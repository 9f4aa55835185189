/*
 * Builds one machine row at a time in a pooled work row and writes its system, carrier and line
 * data straight into the compiler object. The row's code fills the work row, adds actions, marks
 * carriers, stores the row, then raises the line and system counts itself before asking for a
 * turn. The control walk takes the same path but leaves the needle lines alone.
 */
#include "ulmo/backend2/row_pass.h"

#include <algorithm>

#include "ulmo/model/zt_opt.h"

// The option array is kept by pointer for Opt and SrcRow, so it must outlive the pass.
CRowPass::CRowPass(CCompile2& e, Side side, const uint8_t* opt, int optWidth, int16_t row)
    : m_e(e),
      m_side(side),
      m_row(row),
      m_rule(e.OptByte(opt, optWidth, row, ZT_OPT::kSystemSelect)),
      m_opt(opt),
      m_optWidth(optWidth),
      m_work(e.m_RowPool, static_cast<size_t>(std::max<int>(e.m_nWidth, 0))) {}

uint8_t CRowPass::Opt(int byte) const { return m_e.OptByte(m_opt, m_optWidth, m_row, byte); }

int CRowPass::SrcRow() const { return CCompile::SrcRow(m_opt, m_optWidth, m_row); }

int CRowPass::Turn() {
    if (Con()) m_e.m_nPassRock = 0;
    return m_e.TurnPass(m_side, m_rule);
}

int CRowPass::TurnKeepRock() { return m_e.TurnPass(m_side, m_rule); }

int CRowPass::TurnWrongSide() { return m_e.TurnTflwPass(m_side, m_rule, m_row); }

int CRowPass::TurnFull() {
    if (!Con()) return m_e.TurnPass(m_side, m_rule);
    m_e.m_nPassRock = 0;
    return m_e.FillConline(m_rule);
}

int CRowPass::TurnIfFull() { return m_e.IsNeedTurn(m_rule) ? TurnFull() : 1; }

// After four systems m_nCurSys is 5; the clamp gives 4, so the index System() - 1 stops at 3.
int CRowPass::System() const { return std::clamp<int>(m_e.m_nCurSys, 1, 4); }

uint8_t* CRowPass::Block() { return m_e.m_bSysGauze[System() - 1]; }

// Call it before raising m_nDatCount: with 7 lines counted, both entries become 8.
void CRowPass::NameLine(bool source) {
    const int s = System() - 1;
    const auto line = static_cast<uint16_t>(m_e.m_nDatCount + 1);
    m_e.m_nSysDatLine[s][0] = m_e.m_nSysDatLine[s][1] = line;
    if (source) m_e.m_nSysOptRow[s] = m_row;
}

bool CRowPass::WorkEmpty() const {
    return std::all_of(m_work.begin(), m_work.end(), [](uint8_t b) { return b == 0; });
}

void CRowPass::ClearWork() { std::fill(m_work.begin(), m_work.end(), uint8_t{0}); }

void CRowPass::Knitted(const uint8_t* codes, uint8_t* steps, int n, uint8_t action) {
    // A work byte of 0x35 gives cam code 5, so the byte must be in place before this call.
    AddAction(action, static_cast<uint8_t>(m_work[static_cast<size_t>(n)] & 0x0F));
    NameLine(false);
    CCompile::StepOn(codes, steps, n);
}

void CRowPass::AddAction(uint8_t action, uint8_t cam) {
    CCompile::AddActInfo(m_e.m_vActInfo[System() - 1], tagACTINFO{action, cam});
}

// Must precede StoreRow, since the bits go into the open line that PushLine closes.
void CRowPass::MarkCarrier(uint8_t carrier, int first, int last) {
    if (Con() || carrier < 1 || carrier > 16) return;
    const int end = std::min<int>(last, static_cast<int>(m_work.size()));
    CCompile::FillGauzePoint(m_e.HeadLine().pGauzeMask.data(), m_work.data(), first, end, carrier);
}

void CRowPass::StoreRow() {
    if (Con()) return;
    tagLINEDATA& head = m_e.HeadLine();
    std::copy(m_work.begin(), m_work.end(), head.pRow1.begin());
    head.bGauze = 1;
    head.bDirection = m_e.m_bDirection;
    m_e.PushLine();
}

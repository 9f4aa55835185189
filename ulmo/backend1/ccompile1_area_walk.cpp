/*
 * Holds the pass-by-pass work of one area row for both output sides. The caller fills the work row
 * and reports each needle through Knitted, which moves its step; ClosePass then stores a machine
 * row or writes a control record and empties the work row for the next area. Finish looks at
 * whether any step moved during the whole call.
 */
#include "ulmo/backend1/ccompile1_area_walk.h"

#include <algorithm>

#include "ulmo/model/status_codes.h"

CAreaWalk::CAreaWalk(CCompile1& engine, Side side, int16_t row)
    : m_engine(engine),
      m_side(side),
      m_row(row),
      m_work(static_cast<size_t>(std::max<int>(engine.m_nWidth, 0)), 0) {}

int CAreaWalk::Width(int16_t width0) const {
    return std::clamp<int>(width0, 0, static_cast<int>(m_work.size()));
}

uint8_t* CAreaWalk::Block() {
    // Systems count from 1, so the clamp keeps the index within 0-3 even when m_nCurSys is 0.
    const int sys = std::clamp<int>(m_engine.m_nCurSys, 1, 4);
    return m_engine.m_bSysGauze[sys - 1];
}

bool CAreaWalk::WorkEmpty() const {
    return std::all_of(m_work.begin(), m_work.end(), [](uint8_t b) { return b == 0; });
}

void CAreaWalk::ClearWork() { std::fill(m_work.begin(), m_work.end(), 0); }

void CAreaWalk::Knitted(const uint8_t* codes, uint8_t* steps, int n, uint8_t action) {
    if (m_side == kCon) {
        AddAction(action, static_cast<uint8_t>(m_work[static_cast<size_t>(n)] & 0x0F));
        // The row being built is not counted yet: with 7 rows counted, its record names row 8.
        m_engine.SetPassStart(static_cast<uint16_t>(m_engine.m_nDatCount + 1));
    }
    const uint8_t step = steps[n];
    CCompile1::StepOn(codes, steps, n);
    // StepOn may leave the step as it was, so the values are compared; one real move is enough for
    // the call.
    m_moved = m_moved || steps[n] != step;
}

void CAreaWalk::AddAction(uint8_t action, uint8_t cam) {
    if (m_side == kCon) CCompile::AddActInfo(m_engine.m_vActInfo[0], tagACTINFO{action, cam});
}

int CAreaWalk::EmptyTraverse() {
    if (m_side == kDat) {
        CountPassDat();
        return 1;
    }
    // No machine row belongs to this pass, so the record names 0 and m_nDatCount stays.
    m_engine.SetPassStart(0);
    m_engine.m_nPassRock = 0;
    return CloseRecord(false);
}

void CAreaWalk::MarkCarrier(uint8_t carrier, int first, int last) {
    if (m_side != kDat) return;
    tagLINEDATA& head = m_engine.HeadLine();
    // Cut to the work row's size: a last needle of 250 on a 200-needle bed ends at 200.
    const int end = std::min<int>(last, static_cast<int>(m_work.size()));
    CCompile::FillGauzePoint(head.pGauzeMask.data(), m_work.data(), first, end, carrier);
}

int CAreaWalk::ClosePass() {
    if (m_side == kDat) {
        tagLINEDATA& head = m_engine.HeadLine();
        head.bGauze = 1;
        // Taken before CountPassDat turns the carriage, so the row keeps the direction it was
        // knitted in.
        head.bDirection = m_engine.m_bDirection;
        m_engine.StoreLine(m_work.data());
        CountPassDat();
    } else {
        m_engine.SetPassStart(static_cast<uint16_t>(m_engine.m_nDatCount + 1));
        // A failed record returns before the row is counted and before the work row is cleared.
        if (!CloseRecord(true)) return 0;
        ++m_engine.m_nDatCount;
    }
    ClearWork();
    return 1;
}

void CAreaWalk::MoveCarrier(uint8_t carrier, int16_t needle) {
    m_engine.m_Gauze.ChangeGauzePos(carrier, needle);
    m_engine.m_Gauze.ShiftGauzeDrt(carrier);
}

int CAreaWalk::Finish(const uint8_t* opt, int optWidth) const {
    return m_moved ? 1 : KnitTypeError(opt, optWidth, m_row);
}

int CAreaWalk::KnitTypeError(const uint8_t* opt, int optWidth, int16_t row) {
    CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR, CCompile1::SrcRow(opt, optWidth, row));
    return 0;
}

void CAreaWalk::CountPassDat() {
    m_engine.EmptyTraverseDat();
    // FillConline leads the next pass with system 1; so does this side.
    m_engine.m_nCurSys = 1;
}

int CAreaWalk::CloseRecord(bool knitted) {
    // The flag belongs to the engine and is read by other row kinds too, so its old value is put
    // back even when the record fails.
    const uint8_t keep = m_engine.m_bNoSecondRec;
    m_engine.m_bNoSecondRec = 1;
    const int closed = knitted ? m_engine.CloseConPass(m_row) : m_engine.FillConline(0);
    m_engine.m_bNoSecondRec = keep;
    return closed;
}

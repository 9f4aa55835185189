/*
 * Builds generated rows in an insertion list and turns their carriers and densities into record
 * bytes. The push functions put the stitches, carrier and densities on the row; the fill functions
 * later write over a record that starts as a copy of the anchor's. They clear the first two
 * carrier bytes before anything else, so the new carrier has to be written after that step.
 */
#include "ulmo/smart/auto_neck_rows.h"

#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/ins_record.h"

using ulmo::IsValidGauze;

namespace {

// The anchor's carriers leave the record; the densities of the row go in.
void ClearCarriersSetDensities(uint8_t* record, const tagINSROW& row) {
    record[ZT_OPT::kGauze1] = record[ZT_OPT::kGauze2] = 0;
    // A density of 0 keeps the one copied from the anchor.
    if (row.bDumu != 0) SetRecordKnitDumu(record, row.bDumu);
    if (row.bTranDumu != 0) SetRecordTranDumu(record, row.bTranDumu);
}

}  // namespace

void PutCode(uint8_t* row, int width, int needle, uint8_t code) {
    if (needle >= 1 && needle <= width) row[needle - 1] = code;
}

uint8_t* PushNeckRow(tagINSROWS& s, int width, int listRow, uint8_t carrier, uint8_t density,
                     uint8_t tranDensity) {
    tagINSROW& row = s.m_pInsRows[static_cast<size_t>(listRow)].emplace_back(NewInsRow(width));
    row.bGauze = carrier;
    row.bDumu = density;
    row.bTranDumu = tranDensity;
    return row.row.data();
}

void PushTrocarStep(tagINSROWS& s, int width, int listRow, int k, int side, uint8_t h) {
    uint8_t* row = PushNeckRow(s, width, listRow, h, CCPL::m_stDumu.bPingShou, CCPL::m_stDumu.bTrocarTran);
    PutCode(row, width, k, side == 0 ? ZtStitch::kMoveOneRight : ZtStitch::kMoveOneLeft);
    // At the edge the landing stitch can fall off the row: needle 10 of 10 with side 0 aims at 12,
    // which PutCode skips.
    PutCode(row, width, side == 0 ? k + kStepReach : k - kStepReach, ZtStitch::kFrontKnitNoLink);
}

void PushTrocarParity(tagINSROWS& s, int width, int listRow, int k, uint8_t h) {
    PutCode(PushNeckRow(s, width, listRow, h, 0, 0), width, k, ZtStitch::kBackNoSelect);
}

void FillNeckRecord(uint8_t* record, const tagINSROW& row, uint8_t yarnLock) {
    ClearCarriersSetDensities(record, row);
    SetRecordLockGauze(record, row.bGauze, yarnLock);
}

void FillTrocarRecord(uint8_t* record, const tagINSROW& row, uint8_t yarnLock, int slot) {
    ClearCarriersSetDensities(record, row);
    if (!IsValidGauze(row.bGauze)) return;
    // Slot 0, used when the carrier came from the carrier line, goes into the first byte like slot
    // 1; with the lock off the slot makes no difference.
    const int byte = yarnLock != 0 && slot == 3   ? ZT_OPT::kGauze3
                     : yarnLock != 0 && slot == 2 ? ZT_OPT::kGauze2
                                                  : ZT_OPT::kGauze1;
    record[byte] = row.bGauze;
}

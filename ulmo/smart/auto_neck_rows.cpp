#include "ulmo/smart/auto_neck_rows.h"

#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsValidGauze;

namespace {

constexpr int kKnitDumuBytes[] = {ZT_OPT::kKnitDumu, ZT_OPT::kKnitSpeed, ZT_OPT::kKnitLabu,
                                  ZT_OPT::kKnitHighRoll, ZT_OPT::kKnitKaihe};
constexpr int kTranDumuBytes[] = {ZT_OPT::kTranDumu, ZT_OPT::kTranSpeed, ZT_OPT::kTranLabu,
                                  ZT_OPT::kTranHighRoll, ZT_OPT::kTranKaihe};
constexpr uint8_t kLockSecond = 2;   // CCPL::m_nGauzeLock: the carrier runs in system 2
constexpr uint8_t kRuleSecond = 12;  // direction rules that start the row on system 2
constexpr uint8_t kRuleFirst = 11;   // or on system 1

// The anchor's carriers leave the record; the densities of the row go in.
void ClearCarriersSetDensities(uint8_t* record, const tagINSROW& row) {
    record[ZT_OPT::kGauze1] = record[ZT_OPT::kGauze2] = 0;
    if (row.bDumu != 0) {
        for (const int b : kKnitDumuBytes) record[b] = row.bDumu;
    }
    if (row.bTranDumu != 0) {
        for (const int b : kTranDumuBytes) record[b] = row.bTranDumu;
    }
}

}  // namespace

uint8_t* PushNeckRow(tagINSROWS& s, int width, int listRow, uint8_t carrier, uint8_t density,
                     uint8_t tranDensity) {
    tagINSROW& row = s.m_pInsRows[static_cast<size_t>(listRow)].emplace_back(NewInsRow(width));
    row.bGauze = carrier;
    row.bDumu = density;
    row.bTranDumu = tranDensity;
    return row.row.data();
}

void FillNeckRecord(uint8_t* record, const tagINSROW& row, uint8_t yarnLock) {
    ClearCarriersSetDensities(record, row);
    const uint8_t c = row.bGauze;
    if (!IsValidGauze(c)) return;
    const uint8_t lock = CCPL::m_nGauzeLock[c - 1];
    if (yarnLock != 0) {
        record[lock == kLockSecond ? ZT_OPT::kGauze2 : ZT_OPT::kGauze1] = c;
        return;
    }
    record[ZT_OPT::kGauze1] = c;
    if (lock != 0) record[ZT_OPT::kSystemSelect] = lock == kLockSecond ? kRuleSecond : kRuleFirst;
}

void FillTrocarRecord(uint8_t* record, const tagINSROW& row, uint8_t yarnLock, int slot) {
    ClearCarriersSetDensities(record, row);
    if (!IsValidGauze(row.bGauze)) return;
    const int byte = yarnLock != 0 && slot == 3   ? ZT_OPT::kGauze3
                     : yarnLock != 0 && slot == 2 ? ZT_OPT::kGauze2
                                                  : ZT_OPT::kGauze1;
    record[byte] = row.bGauze;
}

/*
 * Overwrites density, carrier and system bytes of a record in place. The first and second density
 * share one byte table, so SetRecordSecondDumu has to run after SetRecordKnitDumu: in the other
 * order the second density is lost.
 */
#include "ulmo/smart/ins_record.h"

#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/zt_opt.h"

namespace {

constexpr int kKnitDumuBytes[] = {ZT_OPT::kKnitDumu, ZT_OPT::kKnitSpeed, ZT_OPT::kKnitLabu,
                                  ZT_OPT::kKnitHighRoll, ZT_OPT::kKnitKaihe};
constexpr int kTranDumuBytes[] = {ZT_OPT::kTranDumu, ZT_OPT::kTranSpeed, ZT_OPT::kTranLabu,
                                  ZT_OPT::kTranHighRoll, ZT_OPT::kTranKaihe};
constexpr uint8_t kRuleSecond = 12;  // direction rules that start the row on system 2
constexpr uint8_t kRuleFirst = 11;   // or on system 1

}  // namespace

void SetRecordKnitDumu(uint8_t* record, uint8_t dumu) {
    for (const int b : kKnitDumuBytes) record[b] = dumu;
}

void SetRecordSecondDumu(uint8_t* record, uint8_t dumu) {
    for (const int b : kKnitDumuBytes) {
        if (b != ZT_OPT::kKnitDumu) record[b] = dumu;
    }
}

void SetRecordTranDumu(uint8_t* record, uint8_t dumu) {
    for (const int b : kTranDumuBytes) record[b] = dumu;
}

void SetRecordLockGauze(uint8_t* record, uint8_t c, uint8_t yarnLock) {
    if (!ulmo::IsValidGauze(c)) return;
    const uint8_t lock = CCPL::m_nGauzeLock[c - 1];
    // Under the carrier lock the table entry picks the byte, and the other carrier byte keeps what
    // it held.
    if (yarnLock != 0) {
        record[lock == kLockSecond ? ZT_OPT::kGauze2 : ZT_OPT::kGauze1] = c;
        return;
    }
    record[ZT_OPT::kGauze1] = c;
    // An entry of 0 leaves the direction rule already in the record standing.
    if (lock != 0) record[ZT_OPT::kSystemSelect] = lock == kLockSecond ? kRuleSecond : kRuleFirst;
}

uint8_t GetYarnDumu(uint8_t c) {
    return CCPL::m_nEnableYarnDumu != 0 && ulmo::IsValidGauze(c) ? CCPL::m_nYarnDumu[c - 1] : 0;
}

#pragma once

#include <cstdint>

// Record bytes the rebuilds write for a generated row over its anchor's copy.

// The knitting density into bytes 24, 35, 39, 43 and 47.
void SetRecordKnitDumu(uint8_t* record, uint8_t dumu);
// The second density into bytes 35, 39, 43 and 47.
void SetRecordSecondDumu(uint8_t* record, uint8_t dumu);
// The transfer density into bytes 25, 36, 40, 44 and 48.
void SetRecordTranDumu(uint8_t* record, uint8_t dumu);
// An entry of the jacquard lock table (CCPL::m_nGauzeLock): the carrier runs in system 2.
inline constexpr uint8_t kLockSecond = 2;
// Carrier c (1-16) by the jacquard lock table (CCPL::m_nGauzeLock): under the carrier
// lock into byte 60 when its entry is 2, else byte 59; without the lock into byte 59,
// and a locked carrier fixes the row's direction rule (byte 73: 11, or 12 for entry 2).
void SetRecordLockGauze(uint8_t* record, uint8_t c, uint8_t yarnLock);
// Carrier c's own density (CCPL::m_nYarnDumu) when carrier densities are enabled and
// it has one; 0 otherwise, also for a carrier outside 1-16.
uint8_t GetYarnDumu(uint8_t c);

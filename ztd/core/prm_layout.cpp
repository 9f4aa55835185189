/*
 * Translates the parameter tables to and from a fixed-size .PRM image. Each table has a Store and
 * a Take function built on the same offsets, so a changed offset moves both directions together
 * and stops older files from reading correctly. EncodePrm runs the Store functions over a zeroed
 * buffer. DecodePrm copies the bytes it was given into a zeroed buffer of full size and runs the
 * Take functions on that, so they need no length checks. Mark and flag bytes are written but not
 * read back.
 */
#include "ztd/core/prm_layout.h"

#include <algorithm>

#include "platform/win/byte_order.h"

namespace ztd {
namespace {

constexpr size_t kLoopRecord = 8;

// Byte offsets of speed, take-down, auxiliary take-down and its off value.
constexpr size_t kSpeedFields[kSpeedValues] = {kPrmSpeedAt, kPrmTakeDownAt, 10, 12};
constexpr uint8_t kSpeedMark = 1;

// The turning distances begin at 1538, so at most 32 lead records fit from here: 898 + 32 * 20 =
// 1538.
constexpr size_t kLeadStart = 898;
constexpr size_t kLeadRecord = 20;

// Record byte of each density value; value 0 is the "all" value.
constexpr size_t kDumuBytes[kDumuValues] = {1, 2, 3, 4, 5, 10, 11, 12, 13};

constexpr size_t kGauzeStopStart = 3200;
constexpr size_t kGauzeStopPage = 2 * kGauzeStopValues;

// A non-zero "all" value is flagged in byte 0 of its record.
constexpr uint8_t kAllFlag = 0xFF;

// Record byte of each carrier-lead column: leftward systems 1-4, "all", rightward
// systems 4, 3, 2, 1.
constexpr size_t LeadOffset(int column) {
    // The rightward columns run backwards through the record: column 5 (system 4) lies at byte 17
    // and column 8 (system 1) at byte 11.
    constexpr size_t offsets[kLeadColumns] = {3, 5, 7, 9, 1, 17, 15, 13, 11};
    return offsets[column];
}

}  // namespace

// Three words take bytes 0-5 of a loop's 8; bytes 6-7 keep what the buffer held. The end value of
// the second loop, table[4], goes to byte 8 + 2 = 10.
void StoreEconomy(const EconomyTable& table, PrmBuffer prm) {
    for (int loop = 0; loop < kEconomyLoops; ++loop)
        for (int k = 0; k < 3; ++k)
            zt::PutU16LE(&prm[loop * kLoopRecord + 2 * k], table[3 * loop + k]);
}

// The four words are not contiguous: the take-down of page index 1 goes to byte 512 + 16 + 8 =
// 536, and bytes 1 and 4-7 of a record are left alone.
void StoreSpeed(const SpeedTable& table, PrmBuffer prm) {
    for (int page = 0; page < kSpeedPages; ++page) {
        uint8_t* rec = &prm[kPrmSpeedStart + page * kPrmSpeedRecord];
        rec[0] = kSpeedMark;
        for (int k = 0; k < kSpeedValues; ++k) zt::PutU16LE(rec + kSpeedFields[k], table[page][k]);
    }
}

void StoreTurn(const TurnTable& table, PrmBuffer prm) {
    for (int row = 0; row < kLeadRows; ++row) {
        uint8_t* rec = &prm[kLeadStart + row * kLeadRecord];
        rec[0] = table[LeadIndex(row, kLeadAllColumn)] != 0 ? kAllFlag : 0;
        for (int c = 0; c < kLeadColumns; ++c) zt::PutU16LE(rec + LeadOffset(c), table[LeadIndex(row, c)]);
    }
    // The distances are the first entries of the same flat table that holds the leads; s = 2 goes
    // to byte 1542.
    for (int s = 0; s < kTurnSystems; ++s) zt::PutU16LE(&prm[kPrmTurnDistanceStart + 2 * s], table[s]);
}

// Densities take one byte each, not a word. Value 5 of page index 1 lies at byte 1664 + 32 + 10 =
// 1706.
void StoreDumu(const DumuTable& table, PrmBuffer prm) {
    for (int page = 0; page < kDumuPages; ++page) {
        uint8_t* rec = &prm[kPrmDumuStart + page * kPrmDumuRecord];
        rec[0] = table[page][0] != 0 ? kAllFlag : 0;
        for (int k = 0; k < kDumuValues; ++k) rec[kDumuBytes[k]] = table[page][k];
    }
}

void StoreGauzeStop(const GauzeStopTable& table, PrmBuffer prm) {
    for (int page = 0; page < kGauzeStopPages; ++page)
        for (int i = 0; i < kGauzeStopValues; ++i)
            zt::PutU16LE(&prm[kGauzeStopStart + page * kGauzeStopPage + 2 * i], table[page][i]);
}

void TakeEconomy(EconomyTable& table, ConstPrmBuffer prm) {
    for (int loop = 0; loop < kEconomyLoops; ++loop)
        for (int k = 0; k < 3; ++k)
            table[3 * loop + k] = zt::GetU16LE(&prm[loop * kLoopRecord + 2 * k]);
}

void TakeSpeed(SpeedTable& table, ConstPrmBuffer prm) {
    for (int page = 0; page < kSpeedPages; ++page) {
        const uint8_t* rec = &prm[kPrmSpeedStart + page * kPrmSpeedRecord];
        for (int k = 0; k < kSpeedValues; ++k) table[page][k] = zt::GetU16LE(rec + kSpeedFields[k]);
    }
}

// The "all" values come from their value bytes whatever the flag byte holds.
void TakeTurn(TurnTable& table, ConstPrmBuffer prm) {
    for (int row = 0; row < kLeadRows; ++row) {
        const uint8_t* rec = &prm[kLeadStart + row * kLeadRecord];
        for (int c = 0; c < kLeadColumns; ++c) table[LeadIndex(row, c)] = zt::GetU16LE(rec + LeadOffset(c));
    }
    for (int s = 0; s < kTurnSystems; ++s) table[s] = zt::GetU16LE(&prm[kPrmTurnDistanceStart + 2 * s]);
}

// Value 0 is taken from byte 1 even when the flag in byte 0 is zero.
void TakeDumu(DumuTable& table, ConstPrmBuffer prm) {
    for (int page = 0; page < kDumuPages; ++page) {
        const uint8_t* rec = &prm[kPrmDumuStart + page * kPrmDumuRecord];
        for (int k = 0; k < kDumuValues; ++k) table[page][k] = rec[kDumuBytes[k]];
    }
}

void TakeGauzeStop(GauzeStopTable& table, ConstPrmBuffer prm) {
    for (int page = 0; page < kGauzeStopPages; ++page)
        for (int i = 0; i < kGauzeStopValues; ++i)
            table[page][i] = zt::GetU16LE(&prm[kGauzeStopStart + page * kGauzeStopPage + 2 * i]);
}

std::vector<uint8_t> EncodePrm(const ParamTables& tables) {
    // The Store functions skip the gaps between fields, so the zero fill is what makes unused
    // bytes zero in the file.
    std::vector<uint8_t> bytes(kPrmFileSize, 0);
    const PrmBuffer prm(bytes.data(), kPrmFileSize);
    StoreDumu(tables.dumu, prm);
    StoreSpeed(tables.speed, prm);
    StoreEconomy(tables.economy, prm);
    StoreTurn(tables.turn, prm);
    StoreGauzeStop(tables.gauzeStop, prm);
    return bytes;
}

void DecodePrm(std::span<const uint8_t> bytes, ParamTables& tables) {
    std::vector<uint8_t> buffer(kPrmFileSize, 0);
    const size_t n = std::min(bytes.size(), kPrmFileSize);
    std::copy_n(bytes.begin(), n, buffer.begin());
    const ConstPrmBuffer prm(buffer.data(), kPrmFileSize);
    TakeEconomy(tables.economy, prm);
    // With exactly 512 bytes the other four tables keep their present contents; with 513 they are
    // overwritten, mostly by the zeros of the padding.
    if (n <= kPrmLoopBlockSize) return;
    TakeDumu(tables.dumu, prm);
    TakeSpeed(tables.speed, prm);
    TakeTurn(tables.turn, prm);
    TakeGauzeStop(tables.gauzeStop, prm);
}

}  // namespace ztd

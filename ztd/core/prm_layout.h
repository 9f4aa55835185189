#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ztd/core/param_tables.h"

// The ".PRM" parameter file: 7,296 bytes, little-endian, unused bytes zero. Its first
// 512 bytes are the economiser loops in the compiler's layout (a compile writes only
// those and leaves the rest in place); the rest is the parameter editor's block.
namespace ztd {

inline constexpr size_t kPrmFileSize = 7296;
inline constexpr size_t kPrmLoopBlockSize = 512;
// Where the records lie, for the readers that look into a loaded file: 24 speed
// records (speed and take-down at bytes 2 and 8), the turning distances of systems
// 1-4, 24 density records.
inline constexpr size_t kPrmSpeedStart = 512;
inline constexpr size_t kPrmSpeedRecord = 16;
inline constexpr size_t kPrmSpeedAt = 2;
inline constexpr size_t kPrmTakeDownAt = 8;
inline constexpr size_t kPrmTurnDistanceStart = 1538;
inline constexpr size_t kPrmDumuStart = 1664;
inline constexpr size_t kPrmDumuRecord = 32;
using PrmBuffer = std::span<uint8_t, kPrmFileSize>;
using ConstPrmBuffer = std::span<const uint8_t, kPrmFileSize>;

// Each page's block: the writers store a whole table, the readers take one.
void StoreEconomy(const EconomyTable& table, PrmBuffer prm);
void StoreSpeed(const SpeedTable& table, PrmBuffer prm);
void StoreTurn(const TurnTable& table, PrmBuffer prm);
void StoreDumu(const DumuTable& table, PrmBuffer prm);
void StoreGauzeStop(const GauzeStopTable& table, PrmBuffer prm);

void TakeEconomy(EconomyTable& table, ConstPrmBuffer prm);
void TakeSpeed(SpeedTable& table, ConstPrmBuffer prm);
void TakeTurn(TurnTable& table, ConstPrmBuffer prm);
void TakeDumu(DumuTable& table, ConstPrmBuffer prm);
void TakeGauzeStop(GauzeStopTable& table, ConstPrmBuffer prm);

// The whole file as the editor writes it.
std::vector<uint8_t> EncodePrm(const ParamTables& tables);

// Takes the tables from the bytes read of a file (at most kPrmFileSize; missing bytes
// count as zero): the economiser loops always, the other four tables only when more
// than the compiler's 512 bytes were read.
void DecodePrm(std::span<const uint8_t> bytes, ParamTables& tables);

}  // namespace ztd

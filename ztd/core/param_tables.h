#pragma once

#include <array>
#include <cstdint>

// The machine parameters that the parameter pages edit, one table per page. A paged
// page keeps one slot per page number (slot 0 is page 1); the values of a slot are in
// the order of the page's controls.
namespace ztd {

// Expansion (row read-order) table, kept in the ".SET" file: 32 pages of 16 rows.
inline constexpr int kExpandPages = 32;
inline constexpr int kExpandRows = 16;
struct ExpandRow {
    uint8_t command = 0;  // 0 none, 19-22 (see the command codes below)
    uint16_t startPoint = 0;
    uint16_t endPoint = 0;
    uint16_t start = 0;
    uint16_t end = 0;
    bool operator==(const ExpandRow&) const = default;
};
using ExpandTable = std::array<std::array<ExpandRow, kExpandRows>, kExpandPages>;

// Stitch density: 24 pages of 9 values, "all" first, then leftward system 1 front,
// system 1 back, system 2 front, system 2 back, then rightward system 1 back, system 1
// front, system 2 back, system 2 front.
inline constexpr int kDumuPages = 24;
inline constexpr int kDumuValues = 9;
using DumuTable = std::array<std::array<uint8_t, kDumuValues>, kDumuPages>;

// Speed and take-down: 24 pages of speed, take-down, auxiliary take-down, auxiliary
// take-down off.
inline constexpr int kSpeedPages = 24;
inline constexpr int kSpeedValues = 4;
using SpeedTable = std::array<std::array<uint16_t, kSpeedValues>, kSpeedPages>;

// Economiser loops: one page of 64 loops of start, end and repeat count.
inline constexpr int kEconomyLoops = 64;
inline constexpr int kEconomyValues = 3 * kEconomyLoops;
using EconomyTable = std::array<uint16_t, kEconomyValues>;

// Turning distance of systems 1-4, then 8 carrier-lead rows of 9 columns: leftward
// systems 1-4, "all", rightward systems 4, 3, 2, 1.
inline constexpr int kTurnSystems = 4;
inline constexpr int kLeadRows = 8;
inline constexpr int kLeadColumns = 9;
inline constexpr int kLeadAllColumn = 4;
inline constexpr int kTurnValues = kTurnSystems + kLeadRows * kLeadColumns;
using TurnTable = std::array<uint16_t, kTurnValues>;

// Carrier parking points: 8 pages of 256 values.
inline constexpr int kGauzeStopPages = 8;
inline constexpr int kGauzeStopValues = 256;
using GauzeStopTable = std::array<std::array<uint16_t, kGauzeStopValues>, kGauzeStopPages>;

// Largest value of the typed fields; the parking points and the value bars stop at 99.
inline constexpr int kEditMax = 9999;
inline constexpr int kGauzeStopMax = 99;
inline constexpr int kBarMax = 99;

struct ParamTables {
    ExpandTable expand{};
    DumuTable dumu{};
    SpeedTable speed{};
    EconomyTable economy{};
    TurnTable turn{};
    GauzeStopTable gauzeStop{};
    bool operator==(const ParamTables&) const = default;
};

// Index of a carrier-lead value in the turn table; row 0-7, column 0-8.
constexpr int LeadIndex(int row, int column) {
    return kTurnSystems + row * kLeadColumns + column;
}

// The page number after "No +" (delta 1) or "No -" (delta -1): clamped to 1..pages,
// never wrapping round.
uint8_t StepPageNumber(uint8_t page, int delta, int pages);

// Expansion commands: combo index 1-4 ("顺读", "逆读", "停留", "重复") is stored as the
// code 19-22, the blank item 0 as 0; any other code shows as the blank item.
uint8_t ExpandCodeFromIndex(int index);
int ExpandIndexFromCode(uint8_t code);
// The code a row stores back when its box shows `index` and the row held `stored`: a
// code the box cannot show (shown blank) stays as read until another item is chosen.
uint8_t ExpandCodeToStore(int index, uint8_t stored);

}  // namespace ztd

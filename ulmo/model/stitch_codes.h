#pragma once

#include <cstdint>

// Stitch (colour) codes of a pattern cell that the compiler writes or looks for. A
// code "without link" knits like its linked one but is not joined to its neighbours'
// knitting.
namespace ZtStitch {
inline constexpr uint8_t kBackKnit = 2;
inline constexpr uint8_t kFrontTuck = 4;
inline constexpr uint8_t kBackTuck = 5;
inline constexpr uint8_t kFrontKnitNoLink = 8;
inline constexpr uint8_t kBackKnitNoLink = 9;
inline constexpr uint8_t kBothKnitNoLink = 10;
inline constexpr uint8_t kBothTuck = 14;
inline constexpr uint8_t kFrontDrop = 15;
inline constexpr uint8_t kFrontNoSelect = 16;  // "前床无选针"
inline constexpr uint8_t kBackDrop = 17;
inline constexpr uint8_t kMoveOneLeft = 61;   // the loop moves one needle left
inline constexpr uint8_t kMoveTwoLeft = 62;   // two needles left
inline constexpr uint8_t kMoveOneRight = 71;  // one needle right
inline constexpr uint8_t kMoveTwoRight = 72;  // two needles right
inline constexpr uint8_t kTransferToBack = 100;
inline constexpr uint8_t kTransferToFront = 110;
inline constexpr uint8_t kBindOff = 158;
inline constexpr uint8_t kNeckMarker = 159;  // round-neck opening
// "后床无选针": the carrier passes the needle without knitting, so a row of it
// moves a carrier.
inline constexpr uint8_t kBackNoSelect = 186;
}  // namespace ZtStitch

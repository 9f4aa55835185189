#pragma once

#include <cstdint>

// Stitch (colour) codes of a pattern cell that the compiler and the shape writers write
// or look for, with the names the code table gives them. A code "without link" knits
// like its linked one but is not joined to its neighbours' knitting.
namespace ZtStitch {
inline constexpr uint8_t kFrontKnit = 1;  // "前编织"
inline constexpr uint8_t kBackKnit = 2;   // "后编织"
inline constexpr uint8_t kBothKnit = 3;   // "前后编织"
inline constexpr uint8_t kFrontTuck = 4;  // "前吊目"
inline constexpr uint8_t kBackTuck = 5;
inline constexpr uint8_t kFrontKnitNoLink = 8;  // "前编织(无连接)"
inline constexpr uint8_t kBackKnitNoLink = 9;   // "后编织(无连接)"
inline constexpr uint8_t kBothKnitNoLink = 10;
inline constexpr uint8_t kBothTuck = 14;
inline constexpr uint8_t kFrontDrop = 15;      // "前床落布"
inline constexpr uint8_t kFrontNoSelect = 16;  // "前床无选针"
inline constexpr uint8_t kBackDrop = 17;       // "后床落布"
inline constexpr uint8_t kCableLower1 = 18;    // "下索股(1)"
inline constexpr uint8_t kFrontToBack = 20;    // "前编织,翻针至后"
inline constexpr uint8_t kFrontToBackLeft1 = 21;   // "前编织,翻针至后(左移1针)"
inline constexpr uint8_t kFrontCableUpper1 = 29;   // "前编织,上索股(1)"
inline constexpr uint8_t kFrontToBackRight1 = 31;  // "前编织,翻针至后(右移1针)"
inline constexpr uint8_t kFrontToBackRight2 = 32;  // "前编织,翻针至后(右移2针)"
inline constexpr uint8_t kBackToFront = 40;        // "后编织,翻针至前"
inline constexpr uint8_t kBackToFrontLeft2 = 42;   // "后编织,翻针至前(左移2针)"
inline constexpr uint8_t kBackToFrontRight1 = 51;  // "后编织,翻针至前(右移1针)"
// "前编织,翻针至后,再翻针至前(左移1针)": the loop moves one needle left.
inline constexpr uint8_t kMoveOneLeft = 61;
inline constexpr uint8_t kMoveTwoLeft = 62;  // two needles left
// "前编织,翻针至后,再翻针至前(右移1针)": one needle right.
inline constexpr uint8_t kMoveOneRight = 71;
inline constexpr uint8_t kMoveTwoRight = 72;     // two needles right
inline constexpr uint8_t kTransferToBack = 100;  // "翻针至后"
// "前编织,翻针至后(左移1针),再翻针至前": one needle left on the way to the back.
inline constexpr uint8_t kMoveOneLeftGoingBack = 101;
inline constexpr uint8_t kTransferToFront = 110;  // "翻针至前"
inline constexpr uint8_t kBindOff = 158;
inline constexpr uint8_t kNeckMarker = 159;  // round-neck opening
inline constexpr uint8_t kBothDrop = 184;    // "前后床落布"
// "后床无选针": the carrier passes the needle without knitting, so a row of it
// moves a carrier.
inline constexpr uint8_t kBackNoSelect = 186;
inline constexpr uint8_t kFrontFakeToBack = 197;  // "前编织,假翻针至后"
// "后编织前吊目二度,翻针至后(假翻针)"
inline constexpr uint8_t kBackKnitFrontTuck2FakeToBack = 255;
}  // namespace ZtStitch

#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/splice_rows.h"

// The sections of an air-layer bulge row and the queries that size their passes. A
// bulge section is {160 + carrier, first needle, last needle, kind} (1-based).

// Section kinds, in the second-carrier byte.
inline constexpr uint8_t kBulgeFront = 0;
inline constexpr uint8_t kBulgeBack = 2;
inline constexpr uint8_t kBulgeBoth = 3;
inline constexpr uint8_t kBulgeMixed = 4;
inline constexpr uint8_t kBulgeTuck = 5;

// The carrier of a section.
inline uint8_t BulgeCarrier(const tagSUOGU& section) { return static_cast<uint8_t>(section.bValue - 160); }

// One section per carrier met on needles left..right, in carrier order: from its first
// to its last needle, the first carrier met starting at left and the last ending at
// right. A back (141-156), both-bed (121-136) or air-layer (241-255) colour makes the
// carrier's kind back, both or mixed, the last one met deciding; front colours
// (161-176) leave it as it is (front unless set).
std::vector<tagSUOGU> ReadBulgeSections(const uint8_t* row, int left, int right);

// The next section to knit: of those not done, front first, then mixed, back and tuck;
// within a kind the latest in the list. -1 when none is left (both-bed sections are
// never chosen).
int SelectBulgeSection(const std::vector<tagSUOGU>& sections, const std::vector<bool>& done);

// The passes of a front section on the 0-based row of a design of height rows: the
// section's colour is shared by the block of consecutive bulge rows around the row that
// hold it on the section's needles, and the total passes of a row are spread over the
// block, the remainder going to its first row (one more when nothing remains and the
// share is above 1, taken again from its last row). 1 when the share is 0.
int GetBulgePassCount(const SmartDesign& d, int height, int row, int total, const tagSUOGU& section);

// The needle where carrier c is next needed: in the first bulge row from the 0-based
// row on that holds its front colour, its first needle (side 0) or its last (side 1).
// 0 when the run ends first.
int FindNextBulgeColor(const SmartDesign& d, int height, int row, uint8_t c, int side);

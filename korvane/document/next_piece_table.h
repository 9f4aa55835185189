#pragma once

#include <cstdint>

#include "korvane/document/document_params.h"

// The continuation-piece block as its dialog ("续片设定") edits it: eleven columns of seven
// edits, the edit of column c (0-10) and piece row k (0-6) at 1117 + 7 × c + k. Columns
// 0 and 1 are the start and end needles ("续片起点", "续片终点"), 2-9 the carrier fields
// 1-8 ("指定纱嘴号码"), 10 the enable flags ("启用"). Read in edit order, the block is
// the edits: edit 1117 + i holds 16-bit value i (i 0-13), edit 1131 + m byte 28 + m.
namespace korvane {

class CKorvaneDoc;

inline constexpr int kNextPieceFirstEdit = 1117;
inline constexpr int kNextPieceColumns = 11;
inline constexpr int kNextPieceRows = 7;
inline constexpr int kNextPieceLastEdit = kNextPieceFirstEdit + kNextPieceColumns * kNextPieceRows - 1;

// The largest number the field of edit `id` holds: needles 65535, carriers 18 (what the
// strip's carrier columns hold, carriers 9-16 as 11-18), the enable flag 1.
uint32_t NextPieceFieldMax(int id);
uint32_t GetNextPieceField(const tagNEXTPIECE& block, int id);
// False, and the block unchanged, for a value beyond the field's largest: a number is
// never cut to the field's low bits.
bool SetNextPieceField(tagNEXTPIECE& block, int id, uint32_t value);

// The block into the design, as one edit of no parts (marked modified, no undo step).
void StoreNextPiece(CKorvaneDoc& doc, const tagNEXTPIECE& block);

}  // namespace korvane

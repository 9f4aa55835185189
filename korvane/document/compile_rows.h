#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace korvane {

class CKorvaneDoc;

// Rebuilds the document's compile rows (CompileRows(): one 132-byte ZT_OPT record per
// pattern row) from its function strip and returns them. Only the strip columns the
// compiler reads are taken over, every other byte is 0. Carrier columns turn the shown
// numbers 11-18 into carriers 9-16, and a row whose system-1 carrier column is empty
// takes the system-2 carriers into it, except on a two-system machine with carrier lock.
// Empty without a canvas.
std::vector<uint8_t>& MakeOptRows(CKorvaneDoc& doc);
// The same rows built aside: the document's own stay as they are.
std::vector<uint8_t> BuildCompileRows(const CKorvaneDoc& doc);
// The size of the document's compile rows.
size_t CompileRowsSize(const CKorvaneDoc& doc);
// The same rows built into rows, which holds zeros (as many rows as it has room for).
void BuildCompileRows(const CKorvaneDoc& doc, std::span<uint8_t> rows);

// The carriers the design uses up to its end row (bit n-1 for carrier n), from compile
// rows built aside, so the document's own stay as they are; 0 without rows or end row.
uint16_t GetGauzeUsed(const CKorvaneDoc& doc);

}  // namespace korvane

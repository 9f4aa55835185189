#pragma once
// The carrier fill: a short table of turns, two carriers and two nested repeat counts per
// piece (front and back), written into two carrier columns of the function strip from a
// start row upwards; and the table's block in the carrier scheme file (.yms) after the
// yarn table. All arithmetic is single precision and truncates toward zero.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One table row, 20 bytes, as the .yms holds it (little-endian).
struct tagGAUZEFILL {
    float fTurns = 0;     // "转数": one turn is two strip rows
    uint8_t bGauze1 = 0;  // "纱嘴1": into strip byte 59
    uint8_t bGauze2 = 0;  // "纱嘴2": into strip byte 67
    uint8_t bPad[2] = {};
    float fRepeat1 = 1;  // inner repeat count
    float fRepeat2 = 1;  // outer repeat count
    float fHeight = 0;   // "高度": derived by CalcHeights, shown only

    bool operator==(const tagGAUZEFILL&) const = default;
};
static_assert(sizeof(tagGAUZEFILL) == 20);
static_assert(offsetof(tagGAUZEFILL, bGauze1) == 4 && offsetof(tagGAUZEFILL, fRepeat1) == 8 &&
              offsetof(tagGAUZEFILL, fRepeat2) == 12 && offsetof(tagGAUZEFILL, fHeight) == 16);

using GauzeFillRows = std::vector<tagGAUZEFILL>;

inline constexpr int kFillFront = 0;  // "前片"
inline constexpr int kFillBack = 1;   // "后片"
inline constexpr int kFillPieces = 2;
// Rows a table starts with, and the rows "+" appends.
inline constexpr size_t kFillBlankRows = 20;
// Where the fill block starts in a .yms: after the yarn table.
inline constexpr size_t kFillBlockOffset = 3072;
// The most rows a table holds: one per canvas row.
inline constexpr size_t kFillMostRows = 32767;
// The largest .yms (and fill file): the yarn table, then each piece's count and rows.
inline constexpr size_t kYmsLargestFile = kFillBlockOffset + kFillPieces * (4 + kFillMostRows * sizeof(tagGAUZEFILL));
// The largest typed carrier, and what a carrier cell says of any other text.
inline constexpr int kFillMaxGauze = 16;
inline constexpr std::string_view kFillGauzeRefused = "请输入0-16之间的数";

// The front and the back table of a design.
struct GauzeFillTables {
    std::array<GauzeFillRows, kFillPieces> pieces;

    bool operator==(const GauzeFillTables&) const = default;
};

// Both tables with kFillBlankRows blank rows each.
GauzeFillTables BlankGauzeFillTables();
// Appends n blank rows to both pieces.
void AddBlankRows(GauzeFillTables& tables, size_t n);
// Front row i onto back row i for every i below both counts.
void CopyFrontToBack(GauzeFillTables& tables);

// The row commands at row s (nothing when s is not a row): insert a blank row at s (the
// last row is lost), delete row s (a blank row comes in at the end), blank row s, blank
// every row. None recomputes the heights.
void InsertFillRow(GauzeFillRows& rows, long s);
void DeleteFillRow(GauzeFillRows& rows, long s);
void ResetFillRow(GauzeFillRows& rows, long s);
void ResetFillRows(GauzeFillRows& rows);

// A typed carrier: a whole number 0..kFillMaxGauze (blanks around it allowed); nothing
// for any other text.
std::optional<uint8_t> ParseFillGauze(std::string_view text);
inline bool IsFillGauzeColumn(int column) { return column == 2 || column == 3; }

// A typed cell of column 1-5 (turns, carrier 1, carrier 2, repeat 1, repeat 2): a
// carrier as ParseFillGauze reads it, the others the text's leading number (0 when there
// is none). Refused, the row unchanged, when turns or a repeat is negative or not finite,
// or the carrier is no carrier; other columns change nothing. False when refused.
bool SetFillCell(tagGAUZEFILL& row, int column, std::string_view text);

// The height column: the running total of turns × repeat 1 × repeat 2 at the end of
// each run of rows with equal repeats (0 elsewhere), the last fractional total rounded up.
void CalcHeights(GauzeFillRows& rows);

// An outer block: rows first..last, passed repeat2 times.
struct GauzeFillBlock {
    int first = 0;
    int last = 0;
    float repeat2 = 0;

    bool operator==(const GauzeFillBlock&) const = default;
};
std::vector<GauzeFillBlock> BuildBlocks(const GauzeFillRows& rows);

// Writes the carriers of `rows` into the strip (height rows of 132 bytes) from the
// 1-based start row upwards; a start row below 1 acts as 1, one above the height as the
// last row. The fill stops at the first row it would write at or above the height.
void FillStrip(uint8_t* strip, int32_t height, const GauzeFillRows& rows, int32_t startRow);

// The fill block: per piece, front first, a 32-bit count and that many rows.
void WriteFillData(const GauzeFillTables& tables, std::vector<uint8_t>& out);
// Reads the block of a whole .yms (from kFillBlockOffset; a file ending before a count
// gives a count of 0) into `tables`. A negative count, a count of rows the file does not
// hold, or a row with negative or non-finite turns or repeats refuses the whole block:
// 0, `tables` unchanged. 1 when read.
int ReadFillData(std::span<const uint8_t> file, GauzeFillTables& tables);
// The block of the .yms at `path`: 0 when the file cannot be read or its block is refused
// (`tables` unchanged), else 1.
int LoadFillFile(const std::string& path, GauzeFillTables& tables);

}  // namespace korvane

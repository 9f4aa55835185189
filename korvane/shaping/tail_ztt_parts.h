#pragma once
// What the ZTT head-yarn writers share: column tables, the waste-yarn carriers, clipped
// runs and the layouts the general writer and the earlier-sinker writer have in common.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "korvane/shaping/tail_frame.h"

namespace korvane {

struct tagSHAPEINFO;

namespace ztt {

// A column table: one code per tail row, entry 0 first. Tables are copied before they
// are adjusted, and no read or write goes past the table's length.
class Column {
public:
    static constexpr int kCapacity = 24;

    constexpr Column() = default;
    constexpr Column(std::initializer_list<uint8_t> codes) {
        for (uint8_t code : codes) {
            if (size_ == kCapacity) break;
            codes_[static_cast<size_t>(size_++)] = code;
        }
    }
    // The same code in every one of `size` entries.
    static constexpr Column Filled(int size, uint8_t code) {
        Column column{};
        for (int i = 0; i < size && i < kCapacity; ++i) column.codes_[static_cast<size_t>(i)] = code;
        column.size_ = size < kCapacity ? size : kCapacity;
        return column;
    }

    constexpr int Size() const { return size_; }
    constexpr bool Has(int i) const { return i >= 0 && i < size_; }
    // Entry i; 0 for an index outside the table (only the bounds tests read there).
    constexpr uint8_t At(int i) const { return Has(i) ? codes_[static_cast<size_t>(i)] : 0; }
    void Set(int i, uint8_t code) {
        if (Has(i)) codes_[static_cast<size_t>(i)] = code;
    }
    // Entries first..last move to dest..dest + last - first; the entries they leave keep
    // their codes.
    void Move(int first, int last, int dest);
    // Entries first..last take carrier a (even entries) or b (odd entries): 8 becomes
    // 160 + carrier, and 9 becomes 140 + carrier unless only the 8s are carried.
    void Carry(int first, int last, int a, int b, bool eightsOnly = false);

private:
    std::array<uint8_t, kCapacity> codes_{};
    int size_ = 0;
};

// The waste-yarn carriers of zt.ini, read at each call: FSYN2 from 1 to 8 is raised by 8
// on a piece stored with one system; M (carriers 3 and 4 missing) is set only on a piece
// stored with two systems when FSYN3 or FSYN4 is 0.
struct Carriers {
    int fsyn1 = 1;
    int fsyn2 = 8;
    int fsyn3 = 12;
    int fsyn4 = 15;
    bool missing34 = false;
};
Carriers ReadCarriers(const PieceBuilder& form, const TailFrame& frame);

// The summary the execution stored for the piece.
const tagSHAPEINFO& StoredInfo(const TailFrame& frame);
// The piece's neck window from the offset, base width and neck mode it was executed with.
struct NeckWindow {
    int first = 0;
    int last = -1;
};
NeckWindow StoredNeckWindow(const TailFrame& frame);
// The stored neck is one the head yarn knits over: a neck row under any neck mode but
// 1, 2, 10 and 11.
bool HasStoredNeck(const TailFrame& frame);

// Tail row t, columns lo..hi (none when lo > hi): code.
void Run(const TailFrame& frame, int t, int lo, int hi, uint8_t code);

// Writes down one column from a tail row on, one row a code.
class Pen {
public:
    Pen(const TailFrame& frame, int x, int t = 0) : frame_(frame), x_(x), t_(t) {}
    void Put(uint8_t code) { frame_.Put(x_, t_++, code); }
    void Repeat(uint8_t code, int rows);
    // Entries first..last of the table, one a row.
    void Entries(const Column& table, int first, int last);
    int Row() const { return t_; }

private:
    const TailFrame& frame_;
    int x_;
    int t_;
};

// A single centre mark at plane column `col` on tail row t, doubled on t + 1 for a tuck mark.
void SingleCentreMark(const PieceBuilder& form, const TailFrame& frame, int col, int t);
// Size marks after plane column `baseColumn` on tail row t (a tuck mark's second on t + 1).
void SizeMarksOnRow(const PieceBuilder& form, const TailFrame& frame, int baseColumn, int t);

// The group width k(w) of an overhang of w needles in the two-block layout.
int GroupWidth(int w);

// The tables of the narrow-top layout, which the neck layouts also use.
struct NarrowTables {
    Column ne, nb, na, nc, be, bo, re, rb, ra, rc;
};
const NarrowTables& NarrowTopTables();

// Tail row t of the overhang columns edge + dir * j for j from 1 to overhang - 1: by0 where
// j is 0 (mod 4), by2 where it is 2 (mod 4), lastOdd on the last column when it is odd (and,
// when lastOddOnlyRem1, 1 mod 4), 0 on every other odd column.
void WriteOverhangColumns(const TailFrame& frame, int t, int edge, int dir, int overhang, const Column& by0,
                          const Column& by2, const Column& lastOdd, bool lastOddOnlyRem1);

// The layouts the two ZTT writers share.
void WriteBothNegative(const PieceBuilder& form, const TailFrame& frame);
void WriteNarrowTop(const TailFrame& frame);
// The stair over 4, 8 or 12 rows, plus `extraRows`; marks on tail row `markRow`.
// sizeFirst: the size marks before the centre mark.
void WriteStair(const PieceBuilder& form, const TailFrame& frame, int extraRows, int markRow, bool sizeFirst);
// The two-block layout: the left block, the middle, the right block, what follows the
// right block, and the marks on the row above the middle's zeros. The blocks for overhangs
// under 6 and the five columns from BL (written by the left block for 6 and more) are the
// same for both writers; the wider blocks are each writer's own.
using BlockWriter = void (*)(const TailFrame& frame, const Carriers& carriers);
struct TwoBlockWriters {
    BlockWriter leftWide;
    BlockWriter rightWide;
    BlockWriter afterRight;  // may be null
};
void WriteTwoBlock(const PieceBuilder& form, const TailFrame& frame, const Carriers& carriers,
                   const TwoBlockWriters& writers);
void WriteFiveColumns(const TailFrame& frame);

}  // namespace ztt
}  // namespace korvane

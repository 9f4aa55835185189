/*
 * Splits compound codes of plane 0 into a knit code and two transfers placed in rows newly
 * inserted above. SeparateNarrowing walks the box from its top row down; for each row SeparateRow
 * finds which families occur, inserts two or three rows, and spreads each code over them by the
 * kSplits table. The walk ends early when the canvas has no room, and the rows separated until
 * then are kept. All of it forms one edit, cancelled if no row was separated.
 */
#include "korvane/view/core/narrowing_separation.h"

#include <algorithm>
#include <array>

#include "korvane/document/design_rows.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace {

// Strip byte "取消编织": the row knits nothing.
constexpr int kNoKnitByte = 12;

enum class Family : uint8_t { kNone, kS, kF };

// What a compound code becomes: the knit code kept in the cell, the first transfer in
// the same column and the second `shift` columns over, one row higher.
struct Split {
    Family family = Family::kNone;
    uint8_t cell = 0;
    uint8_t first = 0;
    int8_t shift = 0;
    uint8_t second = 0;
};

// Builds the table at compile time. Both codes of an entry share one split, a code without a
// partner is listed twice, and codes not listed keep kNone and are left alone.
constexpr std::array<Split, 256> MakeSplits() {
    std::array<Split, 256> splits{};
    struct Entry {
        uint8_t codes[2];
        Split split;
    };
    constexpr Family F = Family::kF, S = Family::kS;
    constexpr Entry entries[] = {
        {{62, 102}, {F, 1, 21, -1, 41}}, {{63, 103}, {F, 1, 22, -2, 41}}, {{64, 104}, {F, 1, 22, -2, 42}},
        {{65, 65}, {F, 1, 23, -3, 42}},  {{66, 66}, {F, 1, 23, -3, 43}},  {{67, 67}, {F, 1, 24, -4, 43}},
        {{92, 106}, {F, 2, 51, 1, 31}},  {{93, 107}, {F, 2, 52, 2, 31}},  {{94, 108}, {F, 2, 52, 2, 32}},
        {{95, 95}, {F, 2, 53, 2, 32}},   {{96, 96}, {F, 2, 53, 3, 33}},   {{97, 97}, {F, 2, 54, 4, 33}},
        {{72, 89}, {S, 1, 31, 1, 51}},   {{73, 98}, {S, 1, 31, 1, 52}},   {{74, 99}, {S, 1, 32, 2, 52}},
        {{75, 75}, {S, 1, 32, 2, 53}},   {{76, 76}, {S, 1, 33, 3, 53}},   {{77, 77}, {S, 1, 33, 3, 54}},
        {{82, 113}, {S, 2, 41, -1, 21}}, {{83, 114}, {S, 2, 41, -1, 22}}, {{84, 115}, {S, 2, 42, -2, 22}},
        {{85, 85}, {S, 2, 42, -2, 23}},  {{86, 86}, {S, 2, 43, -3, 23}},  {{87, 87}, {S, 2, 43, -3, 24}},
    };
    for (const Entry& e : entries) {
        splits[e.codes[0]] = e.split;
        splits[e.codes[1]] = e.split;
    }
    return splits;
}

constexpr std::array<Split, 256> kSplits = MakeSplits();

class Separator {
public:
    // Only the columns are cut to the canvas here; the caller cuts the rows. The stride is read
    // once, so it must not change while rows are inserted.
    Separator(CKorvaneDoc& doc, const zt::RECT& box, std::span<const uint8_t> filter)
        : doc_(doc), filter_(filter), stride_(doc.GetRowStride()) {
        left_ = std::max(box.left, 1);
        right_ = std::min(box.right, doc.GetWidth());
    }

    // The split of the code at (x, y) of plane 0, when the filter admits it.
    const Split& SplitAt(int32_t x, int32_t y) const {
        static constexpr Split kNone{};
        const uint8_t code = Cell(0, x, y);
        // The filter compares the code itself, not its split: listing 62 does not admit 102,
        // though both split alike. An empty filter admits every code.
        if (!filter_.empty() && std::find(filter_.begin(), filter_.end(), code) == filter_.end()) return kNone;
        return kSplits[code];
    }

    // Separates row y; false when it needs rows the canvas cannot give.
    bool SeparateRow(int32_t y, bool& changed) {
        int a = 0, c = 0;
        for (int32_t x = left_; x <= right_; ++x) {
            const Family family = SplitAt(x, y).family;
            a |= family == Family::kS ? 1 : 0;
            c |= family == Family::kF ? 1 : 0;
        }
        // b is 1 as soon as either family occurs, so one family needs two rows and both together
        // need three.
        const int b = a | c;
        const int n = a + b + c;
        if (n == 0) return true;
        if (!InsertRows(y, n)) return false;
        for (int32_t x = left_; x <= right_; ++x) {
            const Split split = SplitAt(x, y);
            if (split.family == Family::kNone) continue;
            // With both families, S uses y + 1 and y + 2 and F uses y + 2 and y + 3, sharing the
            // middle row; alone, either uses y + 1 and y + 2. Code 63 at column 10 of row 5,
            // without S in the row, leaves 1 there and puts 22 at column 10 of row 6 and 41 at
            // column 8 of row 7.
            const int32_t first = split.family == Family::kS ? y + 1 : y + a + 1;
            const int32_t second = split.family == Family::kS ? first + a : first + b;
            Cell(0, x, y) = split.cell;
            Put(x, first, split.first);
            // The shifted column may leave the box and is still written; off the canvas, Put drops
            // it.
            Put(x + split.shift, second, split.second);
        }
        changed = true;
        return true;
    }

private:
    uint8_t& Cell(int plane, int32_t x, int32_t y) const {
        // The plane is fetched on each access, so no pointer is held across an insertion.
        return doc_.GetPlane(plane)[static_cast<size_t>(y - 1) * stride_ + (x - 1)];
    }
    uint8_t* StripRow(int32_t y) const { return doc_.GetOptData() + static_cast<size_t>(y - 1) * kStripStride; }
    void Put(int32_t x, int32_t y, uint8_t code) const {
        if (x >= 1 && x <= doc_.GetWidth() && y >= 1 && y <= doc_.GetHeight()) Cell(0, x, y) = code;
    }

    // The new rows knit nothing; false, and nothing inserted, when the canvas has no room.
    bool InsertRows(int32_t y, int n) const {
        if (!InsertDesignRows(GridsOf(doc_), y + 1, n, NewStripRows::kCopyOfPushed)) return false;
        for (int32_t row = y + 1; row <= y + n; ++row) StripRow(row)[kNoKnitByte] = 1;
        return true;
    }

    CKorvaneDoc& doc_;
    std::span<const uint8_t> filter_;
    int32_t stride_;
    int32_t left_ = 0, right_ = 0;
};

}  // namespace

NarrowingSeparation SeparateNarrowing(CKorvaneDoc& doc, const zt::RECT& box, std::span<const uint8_t> filter) {
    NarrowingSeparation result;
    if (!doc.HasCanvas()) return result;
    const int32_t bottom = std::max(box.bottom, 1), top = std::min(box.top, doc.GetHeight());
    Separator separator(doc, box, filter);
    // Inserting rows and marking their strip bytes reaches beyond plane 0, hence the flag for
    // everything.
    DocEdit edit(doc, kUndoFlagAll);
    // Rows go in above y, so the rows still to come keep their numbers: after row 5 is separated,
    // row 3 is still row 3. Walking upward would run into the inserted rows.
    for (int32_t y = top; y >= bottom; --y) {
        bool changed = false;
        if (!separator.SeparateRow(y, changed)) {
            result.stopped = true;
            break;
        }
        if (changed) ++result.rowsSeparated;
    }
    if (result.rowsSeparated > 0)
        edit.Commit();
    else
        edit.Cancel();
    return result;
}

}  // namespace korvane

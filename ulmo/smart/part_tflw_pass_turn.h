#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"

// The working state of the partial-jacquard row worker, shared by the pass, its neck
// hook and its take-out hook. Needles are 1-based; codes are read and written only on
// needles 1..width.

// One call of the worker: the row being expanded and what it knows about it.
struct TflwRowWork {
    SmartContext& s;
    const uint8_t* const* planes;
    int width;
    int canvas;          // canvas rows
    const uint8_t* records;
    int stride;
    int row;             // 1-based source row
    int flag;            // 1x1 variant flag
    const uint8_t* cur;  // plane-0 row of the source row
    const uint8_t* nxt;  // plane-0 row after it, null past the canvas
    const std::vector<tagSUOGU>& prev;
    const std::vector<tagSUOGU>& sects;
    std::vector<tagSUOGU>& next;
    int left = 0;        // the row's first and last stitch needle
    int right = 0;
    uint8_t leftYarn = 0;   // the carriers at the row's edges
    uint8_t rightYarn = 0;
    bool ownRow = true;     // a partial-jacquard row, not a carried-over one
    bool triple = false;    // some needle lies in three sections
    std::vector<uint8_t> done;      // per section: its along pass is made
    std::vector<uint8_t> backSpan;  // per needle (index = needle): from back colours
    uint16_t moveMask[16] = {};
    bool keepActive = false;

    InsRowList& List() { return s.m_pInsRows[row - 1]; }
    uint8_t At(const uint8_t* codes, int n) const {
        return codes != nullptr && n >= 1 && n <= width ? codes[n - 1] : 0;
    }
};

// One turn: the pass of carrier k over section g.
struct TflwTurn {
    int g = 0;
    uint8_t colour = 0;  // 161-176
    int k = 0;           // carrier 1-16
    uint16_t bit = 0;
    int side = 0;        // the carrier's side when the turn starts
    bool along = false;  // side equals the row direction
    int first = 0;       // the section's needles
    int last = 0;
    int wFirst = 0;      // the pass's working needles
    int wLast = 0;
    size_t pass = 0;     // index of the current pass row P in the list
    bool takeOut = false;
    bool stitched = false;    // an 8 or 9 was written
    bool backStitch = false;  // a 2 was written and no split has followed
    int from = 0;        // the walk: first and last needle, landing
    int to = 0;
    int landing = 0;
    bool extended = false;  // the walk goes on to the next row's section
    bool cancelled = false; // the walk has no needles
    int e = 0;           // reach of the next row's section, -1 none
    int t = 0;           // anchoring tuck code (4, 5) at needle tuck, 0 none
    int tuck = 0;
    long tuckPass = -1;  // the pass that holds the anchoring tuck
    int passStart = 0;
    uint8_t phase = 0;
    bool used = false;   // the backing phase was used

    int Step() const { return side == 1 ? -1 : 1; }
    uint8_t SideByte() const { return static_cast<uint8_t>(side + 1); }
    uint8_t OppositeSideByte() const { return static_cast<uint8_t>(side == 1 ? 1 : 2); }
};

// Writes the code at needle n of the insertion row when n lies in 1..width.
inline void PutCode(tagINSROW& r, int n, uint8_t code) {
    if (n >= 1 && n <= static_cast<int>(r.row.size())) r.row[n - 1] = code;
}
inline uint8_t GetCode(const tagINSROW& r, int n) {
    return n >= 1 && n <= static_cast<int>(r.row.size()) ? r.row[n - 1] : 0;
}

// Pushes a new row of carrier gauze with side byte side onto the row's list; returns
// its index.
size_t PushTflwRow(TflwRowWork& w, uint8_t gauze, uint8_t side);
// Pushes a row with 186 at the needle, the carrier and its side byte; a carrier-move
// row when move is set.
size_t PushTflwTravelRow(TflwRowWork& w, int needle, uint8_t gauze, uint8_t side, bool move);
// 1 when the 0-based row has a kept-codes row.
inline bool HasTflwMarkRow(const TflwRowWork& w, int index) {
    return index >= 0 && index < w.canvas && w.s.m_pMarkRows[index].has_value();
}

// The code of a backing needle of a pass that knits no stitches there: 5 with backing
// type 1 on a needle two sections share or over a back or both-bed code of the row
// or the next row, else 0 (a back stitch 2 is free to go there).
uint8_t TflwBackTuckCode(const TflwRowWork& w, int n);

// Walks the pass's needles, writing each needle's code, moving
// carriers that block the way and splitting the pass at the section's edge; the neck
// hook runs at every needle.
void WalkTflwPass(TflwRowWork& w, TflwTurn& t);

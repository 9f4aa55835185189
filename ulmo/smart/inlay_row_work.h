#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/inlay_secure.h"

// The working state of the inlay row generator, shared by its section walk, its neck
// steps and its bookkeeping. Needles are 1-based; codes are read and written only on
// needles 1..width.

// One call of the generator: the row and what it knows about it.
struct InlayRowWork {
    SmartContext& s;
    const uint8_t* const* planes;
    int width;
    int canvas;
    const uint8_t* records;
    int stride;
    int a;                 // 1-based row
    int r;                 // 0-based row, a - 1
    const uint8_t* cur;    // plane-0 row r
    const uint8_t* nxt;    // row r + 1, null past the canvas
    const std::vector<tagSUOGU>& sects;
    const std::vector<tagSUOGU>& next;
    int left = 0;          // the row's first and last stitch
    int right = 0;
    int first = 0;         // the carriers at the row's edges
    int last = 0;
    uint16_t edgeMask = 0xFFFF;  // sections whose entry edge takes transfer marks
    std::vector<uint8_t> done;   // per section
    bool trocarDone = false;     // the bind-off steps of the row are made

    InsRowList& List() { return s.m_pInsRows[static_cast<size_t>(r)]; }
    uint8_t At(const uint8_t* codes, int n) const {
        return codes != nullptr && n >= 1 && n <= width ? codes[n - 1] : 0;
    }
    // The row's drop row and mark row, null when it has none.
    tagINSROW* DropRow() {
        InsRowList& drops = s.m_pDropRows[static_cast<size_t>(r)];
        return drops.empty() ? nullptr : &drops.front();
    }
    tagINSROW* MarkRow() {
        std::optional<tagINSROW>& mark = s.m_pMarkRows[static_cast<size_t>(r)];
        return mark ? &*mark : nullptr;
    }
    // Section k's entry edge takes transfer marks; sections past the sixteenth always do.
    bool EdgeOpen(int k) const { return k >= 16 || ((edgeMask >> k) & 1) != 0; }
};

// The section being generated and its carrier's pass.
struct InlayTurn {
    int t = 0;              // section index
    int c = 0;              // carrier 1-16
    uint16_t bit = 0;
    int first = 0;          // the section's needles S..E (a placeholder ends at S)
    int last = 0;
    bool placeholder = false;  // a pending carrier's one-needle stand-in (E < S)
    int d = 0;              // the carrier's side when the section is taken
    int p = 0;              // its position, 0 none
    bool startSide = false; // it travels with the pass
    bool highStart = false; // the section starts with 241-255 on the start side
    bool entering = false;  // new to the area
    bool crossing = false;  // a new carrier's approach that crosses the section
    bool leaving = false;
    int restart = 0;        // restart mark for the carrier's next section, 0 none
    int target = 0;         // exit target
    uint16_t deferred = 0;  // crossed carriers whose way back waits for the section's end
    std::optional<tagINSROW> drop;  // D: drops met in the section
    std::optional<tagINSROW> tran;  // T: transfer marks met in the section
    bool dropPending = false;
    bool tranPending = false;
    InlayRun run;

    uint8_t OwnSide() const { return static_cast<uint8_t>(d + 1); }
    uint8_t ReversedSide() const { return static_cast<uint8_t>(2 - d); }
};

// Writes the code at needle n of the row when n lies on it.
inline void PutInlayCode(tagINSROW& row, int n, uint8_t code) {
    if (n >= 1 && n <= static_cast<int>(row.row.size())) row.row[static_cast<size_t>(n - 1)] = code;
}
// The needle's cell of a row, null off the row.
inline uint8_t* InlayCell(tagINSROW& row, int n) {
    return n >= 1 && n <= static_cast<int>(row.row.size()) ? &row.row[static_cast<size_t>(n - 1)] : nullptr;
}

// Pushes a new row of carrier c with the side field onto the row's list; returns its
// index.
size_t PushInlayRow(InlayRowWork& w, int c, uint8_t side);

// Knits section t.t into M (dot tuck, drops, transfer marks, neck, crossings),
// then the high start rows, the pending drop and transfer rows and the deferred
// returns of crossed carriers.
void KnitInlaySection(InlayRowWork& w, InlayTurn& t);

// The neck steps at needle n of the neck carrier's section; returns the needle the
// walk goes on at after the neck run, 0 to go on as usual.
int InlayNeckSteps(InlayRowWork& w, InlayTurn& t, int n);

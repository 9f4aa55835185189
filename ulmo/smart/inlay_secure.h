#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"

// The yarn-securing runs of an inlay carrier: on its way from where it is parked to
// its section (approach) and from the section to where it is needed next (exit) the
// carrier tucks, or knits a stitch that is dropped two rows later, on a grid of
// needles set by its group's backing phase, and passes the others unselected (186).
// Needles are 1-based; only needles 1..width are walked and written.

// One carrier pass of an inlay row and the main row M that receives its stitches.
struct InlayRun {
    SmartContext& s;
    const uint8_t* const* planes;  // plane 0 is read at rows r, r + 1 and r + 2
    int width;
    int canvas;                    // canvas rows; rows at or beyond them read as empty
    int r;                         // 0-based row being generated
    int c;                         // the travelling carrier, 1-16
    int d;                         // 0: travels rightwards (stands at the left), 1: leftwards
    uint8_t phase;                 // its group's backing phase as the section started
    size_t m = 0;                  // index of M in the row's insertion list
    uint16_t movedOut = 0;         // carriers the generator moved out of a new carrier's way
    bool tuck = false;             // a front tuck waits for its partner stitch
    bool knit = false;             // the approach run wrote a 9 or 8
    bool phased = false;           // a run placed a stitch on the grid (the phase advances)

    InsRowList& List() { return s.m_pInsRows[static_cast<size_t>(r)]; }
    tagINSROW& M() { return List()[m]; }
    uint8_t OwnSide() const { return static_cast<uint8_t>(d + 1); }
    uint8_t ReversedSide() const { return static_cast<uint8_t>(2 - d); }
};

// A move row: 186 at needle n only (when on the row), carrier k, side field side.
tagINSROW InlayMoveRow(int width, int k, int n, uint8_t side);
// Puts the drop code at needle n of the drop row of 0-based row `row`, made with a
// zeroed row on first need; nothing at or beyond the canvas rows.
void MarkInlayDrop(SmartContext& s, int row, int n, uint8_t code, int width, int canvas);
// Pushes a move row onto the run's insertion list (knitted after every row there);
// returns its index.
size_t PushInlayMove(InlayRun& run, int k, int n, uint8_t side);

// Both runs do nothing unless the row's insertion list holds M.

// The approach run from position p towards the approach end `target` of section t of
// the list (S, or E + 1 for a crossing approach, when travelling rightwards; E, or S - 1,
// leftwards), written into M. entering: the carrier enters the area (phase grid; no
// way is cleared); startSide: it travels with the pass, so after a written 9 or 8 it
// turns before the section and M becomes the turn's second row.
void InlayApproachRun(InlayRun& run, const std::vector<tagSUOGU>& sections, int t, int p, int target,
                      bool entering, bool startSide);

// The exit run of a section first..last towards the exit target T >= 1 (the caller
// gives the carrier T as its position whether or not a run is made). leaving: the
// carrier leaves the area (phase grid). highStart: the section began with 241-255,
// and the run starts inside it; otherwise it starts past the section after the turn
// rows at its far end, unless noTurn is set.
void InlayExitRun(InlayRun& run, int first, int last, int target, bool leaving, bool highStart,
                  bool noTurn);

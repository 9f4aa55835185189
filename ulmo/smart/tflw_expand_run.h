#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/splice_rows.h"

// The state of one normal jacquard run while its rows are walked, and the steps of
// the walk. Needles 1-based, rows 0-based.

using TflwList = std::vector<tagSUOGU>;

enum TflwPart { kTflwLeft = 0, kTflwRight = 1 };

struct TflwRun {
    SmartContext& s;
    SmartDesign d;
    int rowCount;                      // the design's end
    std::vector<InsRowList> marks;     // kept-code and transfer rows per row, knitting order
    std::vector<uint8_t> work;         // the next row in carrier colours
    uint16_t mainSet = 0;              // global run: its main carriers
    uint16_t pairSet = 0;              // and their partners
    int leftEnd = -1;                  // split: last needle of the left part, < 1 none
    int rightStart = -1;               // and first needle of the right part
    uint16_t partGauzes[2] = {};       // the carriers of each part
    int order = 0;                     // 1: the left part knits first in the next split row
    int phase[2] = {};                 // backing phase of the left (and whole) and right part
    bool phaseMainLeft = true;         // the left phase belongs to the main set
    int laika[3] = {};                 // elastic-line phase of whole rows, left and right part
    TflwList wholeList;                // pass order of the last whole row
    TflwList partList[2];              // and of each part
    bool hasExtent[2] = {};            // a part's last recorded extent
    int extent[2][2] = {};
    int endRow;                        // the first row after the run
    uint8_t prevType = 0;

    TflwRun(SmartContext& ctx, const SmartDesign& design, int count);
};

// What the walk knows of row r while it expands it.
struct TflwRowView {
    int r = 0;
    uint8_t* row = nullptr;            // plane-0 row, turned into carrier colours in place
    const uint8_t* prev = nullptr;     // the row below, null for row 0
    const uint8_t* next = nullptr;     // the work row when the next row is a jacquard row
    uint8_t type = 0;
    uint8_t back = 0;                  // backing type
    uint8_t dumu = 0;                  // density byte
    uint8_t nextType = 0;
    int g = 0;                         // first and last stitch of the row
    int h = 0;
};

// True for the knit types of the run.
bool IsTflwRunType(uint8_t type);

// Carriers of the mask as a list, ascending.
TflwList TflwListOf(uint16_t mask);
uint16_t TflwMaskOf(const TflwList& list);

// Row r's knit type, backing type, density byte, neighbours and stitches, as the
// walk finds it (no next row loaded yet).
TflwRowView ReadTflwRow(const TflwRun& run, int r);
// Copies the next row into the work row in carrier colours when it is a jacquard row
// (the view's next then points at it), else clears the work row.
void LoadTflwNextRow(TflwRun& run, TflwRowView& v);

// Where the row is split, from the split carried over from the rows below: the run's
// carrier sets of a global row, a gap of at least four empty needles in an automatic
// one.
void DecideTflwSplit(TflwRun& run, const TflwRowView& v);

// A row knitted as a whole: its passes, backing, bind-off, neck and elastic rows. 0, or
// a negative status that stops the run (-122 with the row in the error record).
int ExpandTflwWholeRow(TflwRun& run, TflwRowView& v);
// A split row: each part its own passes, or both parts in two-carrier rows.
int ExpandTflwSplitRow(TflwRun& run, TflwRowView& v);

// The kept-code row made for row r in this walk, null when none.
tagINSROW* FindTflwKeptRow(TflwRun& run, int r);
// Makes the kept-code row of a row with transfer or racking codes: the row turns into
// carrier colours and the codes it lost go into a flagged mark row.
void MakeTflwKeptRow(TflwRun& run, const TflwRowView& v);
// Moves needles from..to of the kept-code row into a flagged row at the end of the
// row's insertion list and shifts each part end by the transfer code found at it. The
// kept-code row leaves the marks once it is empty.
void MoveTflwKeptCodes(TflwRun& run, int r, int from, int to, std::initializer_list<int*> ends);
// Elastic lines of carrier c (1-16, else none) over first..last with the phase:
// one, or two unless the elastic mode is 1. Each line flips the phase.
void AddTflwLaikaLines(TflwRun& run, const TflwRowView& v, uint8_t c, int first, int last,
                       int& phase);
// Backing masks over first..last; on -122 the 1-based row goes into the error record.
int MakeTflwBacking(TflwRun& run, const TflwRowView& v, int first, int last, uint16_t gauzes,
                    int& phase);

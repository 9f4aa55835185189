#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "ulmo/model/compile_settings.h"
#include "ulmo/model/zt_opt.h"

// Small figures (小图). Above the end row the designer draws definition blocks: a code
// row whose runs of codes 120-183 name the block's columns, two empty rows, the body
// (the picture, rows tagged with a segment in record column 4 and an offset code in
// column 5), two empty rows, a count row, then a repeat-marker row and an extra-rows row.
// Runs of those codes in the design proper are replaced by the pictures.
//
// Rows and columns are 1-based; row 1 is stored first. Planes are width × height bytes
// with rows padded to a multiple of 4; row records are ZT_OPT rows of rowWidth bytes
// (at least 132; rounded up to a multiple of 4 for the stride).
//
// A definition block is a tagSMALLPIC: nFirstRow is its code row, nLastRow its count row,
// bMark its mark (3 numbered repeats, 100 stepped offset, 101 sequential stacking),
// bVariant 0 and nCountCode the code of its count row.
namespace korvane {

// Record columns the expansion reads.
inline constexpr int kSmallPicMarkCol = 3;
inline constexpr int kSmallPicSegmentCol = 4;
inline constexpr int kSmallPicOffsetCol = 5;

inline constexpr uint8_t kSmallPicNumbered = 3;
inline constexpr uint8_t kSmallPicStepped = 100;
inline constexpr uint8_t kSmallPicSequential = 101;

// One run of a figure code in a design row.
struct tagSMALLPICRUN {
    uint8_t bCode = 0;
    int16_t nFirst = 0;  // columns of the run
    int16_t nLast = 0;
    uint16_t wNumber = 0;     // place among the runs sharing a mark-3 block, else 0
    uint16_t wDef = 0;        // index of its definition block
    int16_t nCodeFirst = -1;  // the code's columns in that block's code row, -1 unknown
    int16_t nCodeLast = -1;
    uint16_t wShare = 0;  // runs sharing the mark-3 block, else 0
};

// The buffers of one expansion. The design is expanded in place in planes and rows;
// source and sourceRows are copies of them taken before anything changed. The
// definition blocks are read only from the copies, since the expansion overwrites the
// rows above the end row.
struct SmallPicWork {
    std::array<uint8_t*, 3> planes{};
    std::array<const uint8_t*, 3> source{};
    uint8_t* rows = nullptr;
    const uint8_t* sourceRows = nullptr;
    int width = 0;
    int height = 0;
    int rowWidth = ZT_OPT::kSize;
    int usedWidth = 0;  // columns 1..usedWidth hold the design
    const std::vector<tagSMALLPIC>* defs = nullptr;

    size_t Stride() const { return static_cast<size_t>((width + 3) / 4 * 4); }
    size_t RecordStride() const { return static_cast<size_t>((rowWidth + 3) / 4 * 4); }
    bool HasRow(int row) const { return row >= 1 && row <= height; }
    uint8_t* PlaneRow(int plane, int row) const {
        return planes[plane] + static_cast<size_t>(row - 1) * Stride();
    }
    uint8_t* Record(int row) const { return rows + static_cast<size_t>(row - 1) * RecordStride(); }
    // A cell of a copied plane; 0 outside the canvas.
    uint8_t SourceCell(int plane, int row, int col) const;
    // A copied row record; null outside the canvas.
    const uint8_t* SourceRecord(int row) const;
};

// Steps a progress bar once per design row walked.
using SmallPicProgress = std::function<void()>;

// The highest column of rows 1..rows holding a non-zero code; -1 when they are empty.
int GetUsedWidth(const uint8_t* plane, int width, int rows);

// Finds and checks the definition blocks above endRow and fills defs (bottom to top) and
// codes (every figure code, once). 1 when there are blocks and all are sound; 0 when
// there are none; -1 after showing the first fault (defs and codes are then emptied).
int CheckSmallPicDef(const uint8_t* plane0, int width, int height, const uint8_t* rows,
                     int rowWidth, std::vector<tagSMALLPIC>& defs, std::vector<uint8_t>& codes,
                     int endRow);

// Expands every figure run of rows 1..endRow in place: the three planes and the row
// records. scratch are three plane buffers and rowsCopy height × rowWidth bytes, all of
// the caller, overwritten with copies of the design. defs are the blocks that
// CheckSmallPicDef returned 1 for on the same data. 1 when done; 0 after showing why,
// and then planes and rows are as they were given.
int ExpandSmallPics(const std::array<uint8_t*, 3>& planes, const std::array<uint8_t*, 3>& scratch,
                    int width, int height, uint8_t* rows, uint8_t* rowsCopy, int rowWidth,
                    const std::vector<tagSMALLPIC>& defs, int endRow, int usedWidth,
                    const SmallPicProgress& progress = {});

// A design row is left alone with a user macro (column 9), knit type 40, 50, 59, 60, 70
// or 91, or a merge-needle mark (column 12 modulo 100 in 4..14).
bool IsSmallPicExemptRow(const uint8_t* record);

// The runs of figure codes (120-183 except 157) in columns 1..usedWidth of a plane row,
// left to right; a change of code starts a new run.
std::vector<tagSMALLPICRUN> CollectMacroRuns(const uint8_t* row, int usedWidth);

// Gives each run the first mark-101 block whose code row holds its code; runs without
// one are dropped.
void MatchSeqSmallPics(const SmallPicWork& work, std::vector<tagSMALLPICRUN>& runs);

// Gives each run the first block whose code row holds its code and whose body has a row
// of the segment. False when a run has none (its fields are then left as they were).
bool MatchSmallPicCodes(const SmallPicWork& work, uint8_t segment,
                        std::vector<tagSMALLPICRUN>& runs);

// Numbers the runs that use mark-3 blocks, per block from left to right, or from right to
// left when the block's first body row has an offset code above 10, and tells each how
// many runs share its block.
void NumberSmallPicRuns(const SmallPicWork& work, std::vector<tagSMALLPICRUN>& runs);

// Gives the design rows 1..rows without a segment (column 4 zero, no user macro, knit type
// not 59, 60 or 70) the next segment of their first figure code, each code cycling
// through the segments of its block's body, bottom to top.
void AssignSmallPicSegments(const SmallPicWork& work, int rows);

// The rows that block `def` adds above a design row of the given segment for its runs
// among `runs`; -1 when no run uses the block or it has no body rows of the segment.
int GetSmallPicRows(const SmallPicWork& work, size_t def, const std::vector<tagSMALLPICRUN>& runs,
                    uint8_t segment);

// Sequential stacking of one run (matched to a mark-101 block) of design row `row`:
// inserts the rows the figure needs above the row in every plane and in the records and
// writes the figure. Returns the rows inserted; 0 and nothing changed when the block has
// no body rows of the row's segment; -1 and nothing changed when the rows would pass the
// top of the canvas, rowsInUse being the rows the design fills now.
int ExpandSeqSmallPic(const SmallPicWork& work, int row, const tagSMALLPICRUN& run, int rowsInUse);

// Writes one run of design row `row` into rows row..top: `added` rows were reserved above
// the row for earlier blocks, top is the highest row reserved so far. Nothing is written
// above top or outside the run's columns.
void WriteSmallPic(const SmallPicWork& work, int row, const tagSMALLPICRUN& run, int added,
                   int top);

// Copies every non-zero byte of a body row's record except column 3 into dest; the wide
// carrier (67) is copied even when zero if the body row names a normal carrier (59).
void MergeSmallPicOptRow(uint8_t* dest, const uint8_t* body, int rowWidth);

}  // namespace korvane

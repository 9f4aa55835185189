#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The records the shaping wizard leaves with a design: the steps of its edge tables,
// the summary of each garment piece and the check figures of the shaping dialog. The
// layouts are the stored ones (little-endian, no padding beyond what is listed).
namespace korvane {

static_assert(std::endian::native == std::endian::little,
              "the shaping records are stored byte for byte in little-endian order");

// One step of an edge table: knit `turns`, then do `op` to the edge, `repeat` times.
struct tagSHAPEROW {
    float turns = 0;              // plain knitting before the operation, may be fractional
    uint8_t op = '0';             // operation letter; '0' in an empty step
    uint8_t needlesLow = 0;       // bits 0-7 of the needle count (GetRowNeedles)
    uint8_t rowsPerTurn = 2;      // knitting rows in one turn
    uint8_t repeat = 1;
    uint8_t economiser = 0;       // group repeat count; 0 or 1 = no group
    uint8_t narrowing = 0;        // stitches moved by one narrowing
    uint8_t steal = 0;            // "偷吃"
    uint8_t colour = 0;
    uint8_t needlesHigh = 0;      // bits 5-6: bits 8-9 of the needle count
    uint8_t reserved1 = 0;
    uint8_t speed = 0;
    uint8_t reserved2 = 0;
    uint16_t flags = 0;           // kShapeRow* bits
    int16_t height = 0;           // cumulative height as last shown (display only)
};
static_assert(sizeof(tagSHAPEROW) == 20);
static_assert(offsetof(tagSHAPEROW, op) == 4 && offsetof(tagSHAPEROW, needlesHigh) == 12 &&
              offsetof(tagSHAPEROW, flags) == 16 && offsetof(tagSHAPEROW, height) == 18);

inline constexpr uint16_t kShapeRowHalfTurnMask = 0x0030;  // 1: first repetition +1 turn, 2: +0.5
inline constexpr uint16_t kShapeRowShoulderMark = 0x0040;  // closing step of a two-system shoulder
inline constexpr uint16_t kShapeRowMovedRepeat = 0x0080;   // a repetition went to the step below
inline constexpr uint16_t kShapeRowReturnStep = 0x1000;    // the '+' step after the shoulder

// The list form of a table that the execution derives and the document keeps: groups
// unrolled, one element per step.
using ShapeRowList = std::vector<tagSHAPEROW>;

// The shaping summary of one garment piece.
struct tagSHAPEINFO {
    int16_t width = 0;          // bounding box: start width + both extensions
    int16_t bodyRows = 0;
    int16_t baseWidth = 0;      // width of the neck's base
    int16_t neckRow = 0;        // 0: no neck
    int16_t offset = 0;         // of the centre
    int16_t neckMode = 0;
    int16_t startWidth = 0;
    int16_t ribRows = 0;
    int16_t tailMaxWidth = 0;
    int16_t tailRows = 0;
    int16_t leftExtension = 0;  // needles the piece reaches left of the start width
    int16_t splitRows = 0;
    uint8_t knitType = 0;
    uint8_t tailMode = 0;
    uint8_t leftStartKind = 0;
    uint8_t leftStartNeedles = 0;
    uint8_t rightStartKind = 0;
    uint8_t rightStartNeedles = 0;
    uint8_t reserved[2] = {0, 0};
    uint32_t flags = 0;         // kShapeInfo* bits; bits 2-4 the system count
};
static_assert(sizeof(tagSHAPEINFO) == 36);
static_assert(offsetof(tagSHAPEINFO, ribRows) == 14 && offsetof(tagSHAPEINFO, leftExtension) == 20 &&
              offsetof(tagSHAPEINFO, knitType) == 24 && offsetof(tagSHAPEINFO, flags) == 32);

// The V-neck tables hold a shoulder step besides other shaping; the clear edge reads it
// as its split flag.
inline constexpr uint32_t kShapeInfoSplit = 0x01;
inline constexpr uint32_t kShapeInfoCentreNeedle = 0x02;  // "抽中心针": the centre needle is taken out
inline constexpr uint32_t kShapeInfoSystems = 0x1C;       // the system count, 1 or 2
inline constexpr uint32_t kShapeInfoNeckShoulder = 0x20;  // the V-neck tables hold a shoulder step

// One bind-off of one side of a piece: the flat one ('P') or the final one ('L').
struct tagBINDOFF {
    int16_t column = -1;       // edge column at the bind-off row, from the bounding box's left
    int16_t row = -1;          // body rows up to and including the bind-off step
    uint8_t needles = 0;       // of the side's first bind-off step
    uint8_t systems = 0;       // 1 or 2
    uint16_t carriers = 0;     // carrier word: bits 0-7, 8-11 and 12-15 name carriers
    uint8_t carrierLock = 0;   // 1: two systems on a machine with the carrier lock
    uint8_t reserved = 0;
    int16_t needleTotal = 0;   // needles of the side's shoulder list and its correction
};
static_assert(sizeof(tagBINDOFF) == 12);
static_assert(offsetof(tagBINDOFF, row) == 2 && offsetof(tagBINDOFF, needles) == 4 &&
              offsetof(tagBINDOFF, systems) == 5 && offsetof(tagBINDOFF, carriers) == 6 &&
              offsetof(tagBINDOFF, carrierLock) == 8 && offsetof(tagBINDOFF, needleTotal) == 10);

// The check figures of the shaping dialog; all zero while a design has no such dialog.
struct tagSHAPECHECK {
    int32_t totalRows = 0;
    int32_t rowsBelowArmhole = 0;
    int32_t rowsAboveArmhole = 0;
    int32_t leftShoulder = 0;   // needles
    int32_t rightShoulder = 0;  // needles
    int32_t armholeWidth = 0;
    int32_t topWidth = 0;       // needles
    int32_t neckRows = 0;
    int32_t ribMatch = 0;
    int32_t leftOffset = 0;
    int32_t rightOffset = 0;
    int32_t rightRowsBelowArmhole = 0;
    int32_t rightRowsAboveArmhole = 0;
};
static_assert(sizeof(tagSHAPECHECK) == 52);
static_assert(offsetof(tagSHAPECHECK, leftShoulder) == 12 && offsetof(tagSHAPECHECK, topWidth) == 24);

// What the document keeps of one executed piece: its summary, its row lists, its
// bind-offs and the hang-line columns, side 0 left and 1 right throughout.
struct ShapePiece {
    tagSHAPEINFO info;
    std::array<ShapeRowList, 2> outline;  // left and right body edge
    std::array<ShapeRowList, 2> vneck;    // the V-neck pair, in the document's order
    std::array<tagBINDOFF, 2> flatBindOff;
    std::array<tagBINDOFF, 2> finalBindOff;
    std::array<int16_t, 2> hangLine{-1, -1};  // edge column at the first 'D' step, -1 without
};

// The step's needle count, 0-1023 (bits 5-7 of byte 12 give bits 8-10; the writer
// stores only 8-9); 0 for no step.
int GetRowNeedles(const tagSHAPEROW* row);
// Stores a needle count: the low byte and bits 8-9 (bits 5-6 of byte 12, whose bits 0-4
// stay and bit 7 is cleared), so counts beyond 1023 lose their higher bits. Returns row;
// nothing is done for no step.
tagSHAPEROW* SetRowNeedles(tagSHAPEROW* row, int count);

// Knitting rows of one repetition of the step: rows per turn × turns, truncated; the
// extra turns are the half-turn adjustment of a first repetition. A value that is not
// a number counts 0 rows; the result stays within 16 bits.
int StepRows(const tagSHAPEROW& row, float extraTurns = 0.0F);

// Whether the step's first repetition is lengthened (half-turn bits 1 or 2), and the
// rows of that repetition (StepRows when it is not).
bool HasHalfTurn(const tagSHAPEROW& row);
int FirstRepetitionRows(const tagSHAPEROW& row);

// Rows one step adds to a table's height: its first repetition as adjusted and the others,
// or the rows of one repetition for 'P' and 'L'.
int StepHeight(const tagSHAPEROW& row);

// Rows of steps 0..last of a row list or table (last cut to the last step; none below
// 0), the first 'W' step not counted, 'P' and 'L' counted once; a 16-bit sum that wraps.
int16_t GetTableRows(std::span<const tagSHAPEROW> list, int last);

// Whether the step before step n is a shoulder step ('G').
bool IsPrevShoulder(size_t n, const ShapeRowList& list);
// For a step n with turns: whether the nearest step below it that has turns or a letter
// other than '0' and 'B' widens ('+').
bool IsPrevWiden(size_t n, const ShapeRowList& list);
// For a step n with turns: whether the nearest step below it with turns narrows ('-' or
// 'F').
bool IsPrevNarrow(size_t n, const ShapeRowList& list);

}  // namespace korvane

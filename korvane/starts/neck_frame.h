#pragma once
// What every neck-opening generator shares: the piece's derived columns and rows, the
// neck settings the piece was made with, and the operations the generators are built
// from (carrier binding, strip carriers, split rows, opening rows, alternating shoulder
// blocks and the shoulder-step fill). Rows and columns are 0-based indexes from the bottom left; a
// needle n is column n − 1. Cell writes outside the canvas are skipped.

#include <cstdint>
#include <functional>
#include <vector>

#include "korvane/document/design_rows.h"
#include "korvane/document/shape_records.h"
#include "korvane/shaping/shaping_settings.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

class CKorvaneDoc;

// Strip columns the generators write.
inline constexpr int kStripKnitType = 54;   // "编织形式"; ZtKnit::kVNeck a split row
inline constexpr int kStripSubMode = 55;    // "式样"
inline constexpr int kStripCarrier1 = 59;   // "1系统普通纱嘴"
inline constexpr int kStripCarrier2 = 60;   // "2系统普通纱嘴"
inline constexpr int kStripCarrier3 = 61;   // "3系统普通纱嘴"

// A knitted stitch freed from its carrier: front, back and both-bed bindings back to
// their plain codes.
uint8_t UnboundStitch(uint8_t code);

// The neck settings of the piece's settings. Carriers as 1-16 (pairs as the strip shows
// them).
struct NeckSettings {
    explicit NeckSettings(const ShapingSettings& settings);
    int gauze1, gauze2, secondYarn;
    bool neckSprt;
    int rollers;
    int yarn1Pair, yarn2Pair;
    int hollowLength;
};

inline bool IsCarrier(int carrier) { return carrier >= 1 && carrier <= 16; }

// Tail modes whose tail starts free of the body: the top body row goes.
inline bool IsFreeTail(int tailMode) { return tailMode == 22 || tailMode == 24 || tailMode == 25 || tailMode == 26; }

class NeckFrame {
public:
    // `settings` are those the piece was made with.
    NeckFrame(CKorvaneDoc& doc, int piece, int x, int y, const ShapingSettings& settings);

    // The piece has a neck row (above 0); without one a generator writes nothing.
    bool HasNeck() const { return info.neckRow >= 1; }
    // The neck lies on the canvas: the neck row within the body, the body's rows and a
    // row below the neck on the canvas, a known system count.
    bool Fits() const;

    DesignGrids grids;
    CKorvaneDoc& doc;
    const tagSHAPEINFO info;
    const NeckSettings settings;
    // All of the piece's settings, for the rows' sections and the generators' other values.
    const ShapingSettings shaping;
    const int x, y;
    int M, N, U, Z, E, L0, k, S;

    // Plane 0 unless told; 0 outside the canvas.
    uint8_t Get(int column, int row, int plane = 0) const;
    void Put(int column, int row, uint8_t code, int plane = 0);
    // Needles first … last of plane 0's row set to code (cut to the canvas).
    void PutNeedles(int row, int first, int last, uint8_t code);
    // The base columns of plane 0's row, (base width + 1) / 2 on each side of the neck
    // centre (sharing the middle one for an odd width), set to code.
    void PutBase(int row, uint8_t code);
    // Plane 0's row; null outside the canvas.
    const uint8_t* RowCells(int row) const;
    // A strip byte; writes outside the strip are skipped.
    void SetStrip(int row, int column, uint8_t value);
    uint8_t GetStrip(int row, int column) const;
    // The carrier's strip number into a carrier column.
    void SetStripCarrier(int row, int column, int carrier);

    // First / last stitch needle of plane 0's row among needles from … to (cut to the
    // canvas): to + 1 / from − 1 when none. The "Any" forms count every non-zero code.
    int FirstStitch(int row, int from, int to) const { return Search(row, from, to, true, true); }
    int LastStitch(int row, int from, int to) const { return Search(row, from, to, false, true); }
    int FirstAny(int row, int from, int to) const { return Search(row, from, to, true, false); }
    int LastAny(int row, int from, int to) const { return Search(row, from, to, false, false); }
    // Whether the left part (needles 1 … M) or the right part (M + 1 … width) holds a stitch.
    bool LeftHasStitch(int row) const;
    bool RightHasStitch(int row) const;
    // The first shoulder row (N − 1 … U − 2 on the canvas) with a part that holds
    // stitches but no carrier colour; −1 when every part names its carrier in its codes.
    // The jacquard and intarsia necks knit their shoulders by these carriers alone.
    int RowWithoutCarrierColours() const;
    // The first of those rows holding stitches whose knit type does not take its
    // carriers from the colour codes (a plain row, say): there the carrier colours are
    // user-macro colours, and the neck leaves the row without a carrier. −1 when none.
    int RowOfPlainKnitType() const;
    // The jacquard neck knits the right shoulder with the pairs ("开领配对纱嘴", the
    // document's pair table) of the carriers its colours name: the first of those rows in
    // which a carrier knits the left shoulder and, having no pair, the right one too (one
    // carrier cannot knit both parts of a split row), −1 when none; `carrier` is it.
    int RowSharingACarrier(int& carrier) const;

    // Binds columns first … last of the row to the carrier: 1, 8 → 160 + c, 2, 9 →
    // 140 + c, 3, 10 → 120 + c.
    void BindColumns(int row, int first, int last, int carrier);
    // Binds the left or right part from its first to its last stitch.
    void BindLeft(int row, int carrier);
    void BindRight(int row, int carrier);

    // Two systems: the carrier in column 60 and column 59 cleared; one system the other way.
    void CarrierBySystems(int row, int carrier);
    // Column 59 := the carrier, column 60 := 0.
    void CarrierOnFirst(int row, int carrier);
    // A split row of the neck: knit type 91 with the sub-mode and no carriers; a row
    // whose right part holds no stitch gets the left carrier by systems, one whose left
    // part holds none the right carrier in column 59, both with knit type 0 and their
    // stitches freed from the carriers they were bound to (an ordinary row knits plain
    // codes with the strip's carrier).
    void SplitRow(int row, int subMode, int leftCarrier, int rightCarrier);

    // A split row whose parts are found by any non-zero code, with column 60 kept: knit
    // type 91 with the systems' sub-mode, column 59 cleared, the left part (first cell
    // from needle leftFrom to the last up to needle M) bound to `left`, the right part
    // (needles rightFrom … rightTo) to `right`.
    void KeptCarrierSplitRow(int row, int leftFrom, int rightFrom, int rightTo, int left, int right);
    // The second neck carrier: Gauze2 for two systems when it is a carrier, else SecondYarn.
    int SecondCarrier() const {
        return S == 2 && IsCarrier(settings.gauze2) ? settings.gauze2 : settings.secondYarn;
    }
    // Knit type 91 with the sub-mode, carriers 59 and 60 cleared.
    void VNeckRow(int row, int subMode);
    // Rows first … last of the piece's columns, before their carriers are bound: the two
    // shoulders' carriers turn round after each row they knit and must go one way in a
    // row both knit. Where the rows each shoulder knitted alone since the last such row
    // differ by an odd number, the shoulder with the odd count sat out a row between (a
    // shoulder that ran out of needles waits for its closing rows): its rows above the
    // last row it sat out move down one.
    void EvenShoulderTurns(int first, int last);
    // Sub-mode of split rows: 1 for two systems, 2 for one.
    int SystemsSubMode() const { return S == 2 ? ZtKnit::kVNeckSidesApart : ZtKnit::kVNeckSidesInOneRow; }
    // The gap of plane 0's row between the left part's last stitch and the right part's
    // first stitch takes the cells of row `from`.
    void CopyGap(int row, int from);
    // The bottom of a V-neck narrower than 3 needles in the row: 61 at column M − 1 for a
    // base of one needle, otherwise 29 there and 18 at column M.
    void MarkVPoint(int row);

    // Opens count empty rows at index in the planes; the strip gets copies of the row
    // below (or, when `stripHigher`, the strip row at index stays beside the first new
    // row and copies go above it). False, and nothing changed, when the canvas has no
    // room for them.
    bool OpenRows(int index, int count, bool stripHigher = false);
    // Removes the row at index from the planes and the strip; nothing outside the canvas.
    void DeleteRow(int index);
    // Moves columns first … last of row `from` into row `to` in all planes, clearing the
    // source.
    void MoveCells(int from, int to, int first, int last);
    // The V-neck section number into the strip rows first … first + count − 1.
    void VNeckSections(int first, int count);

    // Alternating shoulder blocks over the Z neck rows from index N − 1, one block for
    // each entry of `blocks` (its height): each gets as many new rows above its left
    // rows, into which the columns M … E − 1 move; `left(row)` and `right(row)` write the
    // strip carriers of a left and a right row. False when the canvas has no room.
    bool ShoulderBlocks(const std::vector<int>& blocks, const std::function<void(int)>& left,
                        const std::function<void(int)>& right);
    // The same from row `first`, moving columns firstColumn … lastColumn: `lower(row)`
    // writes the strip of a block's own rows, `upper(row)` that of its new rows.
    bool AlternateBlocks(int first, int firstColumn, int lastColumn, const std::vector<int>& blocks,
                         const std::function<void(int)>& lower, const std::function<void(int)>& upper);
    // Fills the step between row r and the row below: when the first stitch a of row r's
    // left part and b of the row below satisfy a + 1 < b, needles a … b of the row below
    // become 1.
    void FillShoulderStep(int row);

private:
    int Search(int row, int from, int to, bool first, bool stitchesOnly) const;
    int Stride() const { return (grids.width + 3) / 4 * 4; }
    bool Inside(int column, int row) const {
        return column >= 0 && column < grids.width && row >= 0 && row < grids.height;
    }
};

// Block heights of the shoulder blocks: `whole` blocks of k rows and, when not 0, one
// of `rest` rows.
std::vector<int> NeckBlocks(int whole, int k, int rest);

}  // namespace korvane

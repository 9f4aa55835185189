#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/suogu.h"

// Static row functions of the pattern checks: knitting extents, empty tests, first
// rows of a knit type, and the mapping between compiled rows and pattern rows.
// Needles and rows are 1-based, ranges inclusive; a plane row or row record r
// (0-based) lies at r * stride, the stride being the width rounded up to a multiple
// of 4 (132 for option rows). The "0_16" forms count only stitches: codes other than
// 0, 16 and 186 (no selection) and 235 and 236 (fake transfers).
class CCheck : public CCPL {
public:
    // First needle from..width holding a non-zero code; width + 1 when none.
    static int GetLeftStart(const uint8_t* row, int from, int width);
    // Last needle from..width holding a non-zero code; from - 1 when none.
    static int GetRghtEnd(const uint8_t* row, int from, int width);
    static int GetLeftStart0_16(const uint8_t* row, int from, int width);
    static int GetRghtEnd0_16(const uint8_t* row, int from, int width);

    // Smallest first stitch (0_16 sense) over the rows first..last; width + 1 when
    // every row is empty.
    static int GetMostLeftPos(const uint8_t* plane, int width, int first, int last);
    // Largest last stitch (0_16 sense) over the rows first..last; 0 when every row is
    // empty.
    static int GetMostRghtPos(const uint8_t* plane, int width, int first, int last);

    // 1 when every needle from..to holds 0 (also for an empty range), else 0.
    static int IsNull(const uint8_t* row, int from, int to);
    static int IsNull(const uint16_t* row, int from, int to);

    // First row whose byte at the 1-based column is non-zero; 0 when none.
    static int IsNullCol(const uint8_t* records, int recordWidth, int rows, int column);
    // First row of knit type 70 (partial jacquard), 71 (intarsia dots), 91 (V-neck);
    // 0 when none.
    static int HasTflwSpread(const uint8_t* records, int recordWidth, int rows);
    static int HasIntasiaDot(const uint8_t* records, int recordWidth, int rows);
    static int HasNeckMode(const uint8_t* records, int recordWidth, int rows);

    // Pattern row that the compiled row came from: bytes 88-89 of its record,
    // big-endian; 0 for a row below 1.
    static int GetSrcLine(const uint8_t* records, int recordWidth, int row);
    // Last compiled row, scanning rows p..rows, whose pattern row is p or an earlier
    // one; 1 when already row p maps beyond p.
    static int GetDesLine(const uint8_t* records, int recordWidth, int p, int rows);

    // One area {code, first needle, last needle} per code 1-255 present in the row,
    // in ascending code order; returns their number. Empties the vector first.
    static int GetColorArea(std::vector<tagSUOGU>& areas, const uint8_t* row, int width);

    // Pattern checks
    // Each walks the rows first to last and stops at the first failing row. Row records
    // are ZT_OPT rows; a record width whose stride is below 132 passes every check.
    // Where a result is a negative code (ulmo/model/check_codes.h) the row (1-based)
    // and, for some codes, a needle or column go into CQUOR::m_stError; the checks that
    // return a failing row leave it alone. A null action-step table reads
    // CCPL::m_bActStep.

    // Knit type, style and yarn group of every row; the wide carriers of type-60 rows.
    // 0, ZT_CHK_KNIT_TYPE or ZT_CHK_WIDE_GAUZE.
    static int CheckCtrl214(const uint8_t* records, int recordWidth, int rows);
    // 0, or ZT_CHK_END_KNIT when one of the last two rows has knit type 70, 60 or 50.
    static int CheckEndKnit(const uint8_t* records, int recordWidth, int rows);
    // 0, ZT_CHK_DOT_INTASIA (a row of knit type 71) or ZT_CHK_NECK_TWO_GAUZE (a V-neck row
    // of style 2), whichever comes first.
    static int CheckVarnMode(const uint8_t* records, int recordWidth, int rows);
    // Carrier lines of V-neck, intarsia and partial-jacquard rows and the carrier
    // colours of automatic-inlay rows (planes 0 and 1 are only read). 0 or a negative
    // code. The last argument is not read.
    static int CheckYinta(const uint8_t* const* planes, int width, int rows,
                          const uint8_t* records, int recordWidth,
                          const uint8_t (*actStep)[5], uint8_t);
    // 0, or the first jacquard row whose yarn group (byte 56) is invalid or names
    // another number of colours than the knit type (colour 17 not counted).
    static int CheckYarnGroup(const uint8_t* records, int recordWidth, int rows,
                              const uint8_t* yarnTable);
    // Runs of knit-type-59 rows (132-byte records): marks the row before a run whose
    // source row (CCPL::m_pSrcData) holds a carrier colour (bit 0 of byte 131), ORs
    // the carriers of the rows (and, for rows with carriers of one neck side only,
    // their partners) into `mask`. 0, or the first row whose left-side carriers reach
    // the right-side ones.
    static int CheckAutoTflw(const uint8_t* plane, int width, int rows, uint16_t& mask,
                             uint8_t* records);
    // Clears the carrier bytes 59, 60, 67 and 68 of rows that do not knit; 0, or the
    // first knitting plain row whose carriers are above 16 or missing (with `flag`
    // set one of bytes 59 and 60 suffices).
    static int CheckNormalYarn(const uint8_t* plane, int width, uint8_t* records,
                               int recordWidth, int rows, uint8_t flag,
                               const uint8_t (*actStep)[5], const uint8_t* macro1,
                               const uint8_t* macro2);
    // 0, or the first row whose byte 67 or 68 is above 16.
    static int CheckExtYarn(const uint8_t* records, int recordWidth, int rows);
    // 1 when the 0-based row ends at the same needle in planes 0 and 1 (both empty
    // counts as equal), else 0.
    static int CheckWidth(const uint8_t* const* planes, int width, int row);
    // 0, or row * 65536 + needle (both 1-based) of the first needle, in a row whose
    // byte 30 is 1, holding a code that cannot be racked there.
    static int CheckRockSpecial(const uint8_t* plane, int width, int rows,
                                const uint8_t* records, int recordWidth);
    // 1 when every run of one code from..to is at least minLength long (99 continues
    // any run; a run starting with 99 is never too short); else 0 with the first
    // needle of the first short run in `start`.
    static int CheckMinInter(const uint8_t* row, int from, int to, int minLength, int& start);

    // Surface repairs
    // Rewrite rows drawn with carrier colours into plain codes (plane 0), the carrier
    // of every needle (carrier line, plane 1) and the row's carrier (ZT_OPT byte 59).

    // Rewrites rows 1..end row (all rows without an end row) by their knit types and
    // fills each row's empty density cells (plane 2) over its stitches with byte 24
    // when the row has any. Does nothing unless the records are 132 bytes wide.
    static void ModifySurface(uint8_t* const* planes, int width, int rows, uint8_t* records,
                              int recordWidth);
    // V-neck row: carrier colours become 1 / 2 / 3 and the carrier line is filled over
    // each side's knitting; the neck marker 159 keeps no carrier.
    static void ModifyVcllrLine(uint8_t* codes, uint8_t* carriers, int width);
    // Intarsia row: carrier colours become 8 / 9 / 10, every needle gets the carrier in
    // force, then the gaps of each carrier's span are filled.
    static void ModifyYintaLine(uint8_t* codes, uint8_t* carriers, int width);
    // Plain codes 1 / 2 / 3 from needle `from` on become the carrier colour of the
    // carrier in force (carrier + 160 / 140 / 120). A row without carrier colours
    // there is left unchanged.
    static void ModifyYarnColor(uint8_t* row, int from, int width);
    // Carrier colours from..width become their plain knit codes 8 / 9 / 10.
    static void ModifyNormalKnitColor(uint8_t* row, int from, int width);
    // Rows first..last (1-based, 132-byte records) become plain rows of one carrier.
    static void SetSingleYarn(uint8_t* plane, int width, uint8_t* records, int first, int last,
                              uint8_t carrier);
};

#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/suogu.h"

// The compile engine. Only its static row services are here so far: the colour-code
// model, the carrier planning and the smart passes rely on them.
class CCompile : public CCPL {
public:
    // 1 when one of steps 1-3 of the code's 5-byte action-step record is a transfer
    // action (16-19) or a racking letter (A-Q including H, a-g, i-q, or a negation);
    // the code itself is not read.
    static int HasTransfer(uint8_t code, const uint8_t* record);

    // Cable distance of a 0-based needle: in the left section of a cable, the right
    // section's last needle minus the left's last; in the right section, the left's
    // first needle minus the right's first; 0 when no cable holds the needle.
    static int GetSuoguRockNum(const std::vector<SuoguPair>& pairs, int needle);

    // 1 when the row holds a code outside the non-knitting codes 0, 15, 17, 100,
    // 110, 120-185 and 238-243. With the cancel-knitting flag set, a code with a
    // transfer or racking step counts only when its step-1 action is no knitting
    // action.
    static int LineHasKnit(const uint8_t* row, int width, const uint8_t (*actStep)[5],
                           uint8_t flag);

    // Last 1-based needle of row[0 .. width-1] holding a non-zero code; -1 when none.
    static int GetWidth(const uint8_t* row, int width);

    // 1 when the needles first..last (1-based) all hold 0, also when first > last.
    static int IsNull(const uint8_t* row, int16_t last, int16_t first);

    // 1-based position of the first non-zero byte; width when the row is empty.
    static int GetMostLeftPos(const uint8_t* row, int width);
    // 1-based position of the last non-zero byte; 1 when the row is empty.
    static int GetMostRghtPos(const uint8_t* row, int width);

    // First 1-based needle holding code 1 or 8; 0 when none.
    static int HasNormalKnitColor(const uint8_t* row, int width);

    // Splits the 0-based needles from..to of a third-plane row into at most three
    // sections {value, start, end}: the plain part before the first needle of value
    // 2 or more (value 1), the coloured part from there (value of its first needle),
    // and the plain rest after it (value 1). A range without a value of 2 or more
    // gives the single section {0, -1, 0}.
    static void ReadTRange(const uint8_t* row, std::vector<tagSUOGU>& sections, int from,
                           int to);

    // Inserts count rows at the 1-based row by moving rows row..rows-count up by
    // count (the top count rows are lost); nothing unless 1 <= row <= rows and
    // row + count <= rows. Mode 0 clears the new rows; any other mode makes rows
    // row..row+count copies of the row. Modes 2 and 3 are for 132-byte option rows:
    // mode 2 clears the per-row bytes in all copies but the top one, mode 3 clears
    // them in all copies but the bottom one and keeps the end mark (byte 95) only
    // on the top one.
    static void InsertRow(int row, int count, int width, int rows, uint8_t* plane,
                          uint8_t mode);
};

#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "ulmo/model/act_step.h"
#include "ulmo/model/suogu.h"

// Records of the compile engine's pass state.

// One action of a cam system in the pass: the action byte (signed in meaning, as in
// the action-step records) and the value the needle's machine-row byte received for
// it (a colour value in the low nibble, or the same value in both nibbles).
struct tagACTINFO {
    uint8_t bAct;
    uint8_t bCam;

    // Colour value of the record: the cam byte itself up to 15, else its high nibble.
    uint8_t ColorValue() const { return bCam <= 15 ? bCam : static_cast<uint8_t>(bCam >> 4); }
    bool operator==(const tagACTINFO&) const = default;
};
static_assert(sizeof(tagACTINFO) == 2);
// The record of a needle the pass leaves unselected.
inline constexpr tagACTINFO kNoneAct{15, 15};

// One needle of the pass being assembled: 0-based needle and its action byte.
struct tagACT {
    int16_t nNeedle;
    uint8_t bAct;
};
static_assert(sizeof(tagACT) == 4);

// One entry of a controller command table: the command byte written to the control
// record for a pass of this side class and action class.
struct tagCOMMAND {
    uint8_t bCmd;
    uint8_t bSide;
    uint8_t bClass;
};
static_assert(sizeof(tagCOMMAND) == 3);

// Loops of one needle column. In the loop-count array only bFront and bBack are used
// (loops now on the front and on the back needle). In the loop-origin array they are
// flags (a loop is on the bed) and the fields say where and in which row each loop
// was formed and which loop was last reported as hanging (all 1-based).
struct tagKNITINFO {
    uint8_t bFront;
    uint8_t bBack;
    uint16_t wFrontNeedle;
    uint16_t wFrontRow;
    uint16_t wBackNeedle;
    uint16_t wBackRow;
    uint16_t wRepFrontNeedle;
    uint16_t wRepFrontRow;
    uint16_t wRepBackNeedle;
    uint16_t wRepBackRow;
};
static_assert(sizeof(tagKNITINFO) == 18);
// A loop's needle and row are written as one word (little-endian, needle first).
static_assert(offsetof(tagKNITINFO, wFrontRow) == offsetof(tagKNITINFO, wFrontNeedle) + 2 &&
              offsetof(tagKNITINFO, wBackRow) == offsetof(tagKNITINFO, wBackNeedle) + 2 &&
              std::endian::native == std::endian::little);

// A transfer section of the row: first and last needle (0-based, inclusive) and the
// 1-based needle just after the last fake-transfer code of the section (-1 none).
// The transfer-section functions of the action-step model already build this record.
using tagTRANSFER = tagTRANSECT;

// A machine loop of one nesting level: closed flag, carriage direction at its start,
// direction flag at its end, and its first and last control record (1-based) with
// the repeat count.
struct tagLOOPINFO {
    uint8_t bClosed;
    uint8_t bStartDrt;
    uint8_t bEndFlag;
    uint16_t wFirstLine;
    uint16_t wLastLine;
    uint16_t wCount;
};
static_assert(sizeof(tagLOOPINFO) == 10);

// An allowed pair of cable codes (left section's code, right section's code).
using SuoguCode = std::pair<uint8_t, uint8_t>;

// Search predicates for std::find_if over the engine's lists.

// A command entry of the given side and action class.
struct CmdMatch {
    int nSide;
    int nClass;
    bool operator()(const tagCOMMAND& c) const { return c.bSide == nSide && c.bClass == nClass; }
};

// A cable pair one of whose sections holds the needle.
struct SuoguHit {
    int nNeedle;
    bool operator()(const SuoguPair& p) const {
        return (p.first.nStart <= nNeedle && nNeedle <= p.first.nEnd) ||
               (p.second.nStart <= nNeedle && nNeedle <= p.second.nEnd);
    }
};

// A transfer section that holds the needle.
struct TransferHit {
    int nNeedle;
    bool operator()(const tagTRANSFER& t) const {
        return t.nFirst <= nNeedle && nNeedle <= t.nLast;
    }
};

#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"

// Action-step functions shared by the compile engine, the back ends and the smart
// passes. An action-step table has one 5-byte record per colour code: the bed the
// loop must be on, the actions of steps 1-3, the bed holding the loop afterwards.
// A steps row holds each needle's current step (1-3). Needles are 0-based unless a
// comment says 1-based.
//
// Action bytes are signed in meaning: a racking letter to the left is the two's
// complement of the letter ('a' = 97, -'a' = 159).

namespace ulmo {

inline constexpr uint8_t ACT_EMPTY = 255;  // -1: an empty step, passed over
inline constexpr uint8_t ACT_FRONT_TUCK = 4;
inline constexpr uint8_t ACT_BACK_TUCK = 5;
inline constexpr uint8_t ACT_TRAN_FIRST = 16;  // transfers 16-19
inline constexpr uint8_t ACT_TRAN_LAST = 19;
inline constexpr uint8_t ACT_TRAN_TO_BACK = 16;
inline constexpr uint8_t ACT_TRAN_TO_FRONT = 17;
inline constexpr uint8_t ACT_CABLE_UP = 'H';  // cable transfer; its racking is the cable's
inline constexpr uint8_t ACT_CABLE_DOWN = 256 - 'H';

// Separate-transfer modes of a row (GetTranSeparateMode).
inline constexpr int TRAN_MODE_NONE = 0;
inline constexpr int TRAN_MODE_STEP1_TRAN = 1;
inline constexpr int TRAN_MODE_STEP1_KNIT = 2;
inline constexpr int TRAN_MODE_STEP2_TRAN = 3;
inline constexpr int TRAN_MODE_FIRST_ROCK = 4;  // +1, -1, +2, -2, ... +16, -16
inline constexpr int TRAN_MODE_LAST_ROCK = 35;
inline constexpr int TRAN_MODE_STEP3_TRAN = 36;

}  // namespace ulmo

// One run of transfers: first and last needle, and the needle just after the last
// fake-transfer code of the run (-1 when the run has none).
struct tagTRANSECT {
    int16_t nFirst;
    int16_t nLast;
    int32_t nAfter;
};
static_assert(sizeof(tagTRANSECT) == 8);

namespace ulmo {

// Classes of action bytes and colour codes, looked up in one table: the compile
// asks these for every needle of every pass.
namespace act_class {
inline constexpr uint8_t kTran = 1;       // 16-19
inline constexpr uint8_t kRock = 2;       // A-Q (H included), a-g, i-q or a negation
inline constexpr uint8_t kKnit = 4;       // 1-10, 13, 15, 21-23, 26, 27, 42, 44, 54-60
inline constexpr uint8_t kFakeCode = 8;   // as a colour code: 157, 197, 235, 236, 252-255

constexpr uint8_t Of(int v) {
    const int m = v < 128 ? v : 256 - v;  // the letter of a negated racking byte
    uint8_t c = 0;
    if (v >= ACT_TRAN_FIRST && v <= ACT_TRAN_LAST) c |= kTran;
    if ((m >= 'A' && m <= 'Q') || (m >= 'a' && m <= 'g') || (m >= 'i' && m <= 'q')) c |= kRock;
    if ((v >= 1 && v <= 10) || v == 13 || v == 15 || (v >= 21 && v <= 23) || v == 26 ||
        v == 27 || v == 42 || v == 44 || (v >= 54 && v <= 60)) {
        c |= kKnit;
    }
    if (v == 157 || v == 197 || v == 235 || v == 236 || v >= 252) c |= kFakeCode;
    return c;
}

struct Table {
    uint8_t bits[256];
    constexpr Table() : bits{} {
        for (int v = 0; v < 256; ++v) bits[v] = Of(v);
    }
};
inline constexpr Table kTable;

}  // namespace act_class

inline bool IsTranAction(uint8_t action) { return act_class::kTable.bits[action] & act_class::kTran; }
inline bool IsRockLetter(uint8_t action) { return act_class::kTable.bits[action] & act_class::kRock; }
inline bool IsKnitAction(uint8_t action) { return act_class::kTable.bits[action] & act_class::kKnit; }
// A transfer or a racking letter: the needle's loop moves.
inline bool IsMoveAction(uint8_t action) { return IsTranAction(action) || IsRockLetter(action); }
// Drop on the front bed, the back bed or both.
inline bool IsDropAction(uint8_t action) { return action == 11 || action == 12 || action == 14; }
// The actions of the fake-transfer codes: they never go into a knitting sweep.
inline bool IsFakeTranAction(uint8_t action) { return action == 24 || action == 33; }
// Colour codes of transfers the machine does not perform (they only tell which
// needle follows).
inline bool IsFakeTranCode(uint8_t code) { return act_class::kTable.bits[code] & act_class::kFakeCode; }

}  // namespace ulmo

// Racking amount of a letter with the sign of the byte: A-G / a-g 1-7, I-Q / i-q
// 8-16, negated letters negative; 0 for anything else (H too).
int GetActRockNum(uint8_t action);
// Racking offset of the transfer: a-g, i-q positive, A-G, I-Q negative, negated
// letters the opposite sign; 0 for anything else (H too).
int GetActRockValue(uint8_t action);

// 1 when a needle now at `step` has a transfer (16-19) in that step.
int HasStepTran(const uint8_t* codes, const uint8_t* steps, int width,
                const uint8_t (*actStep)[5], int step);
// 1 when a needle now at `step` has a knitting, tuck, drop, coarse or press action
// in that step.
int HasStepKnit(const uint8_t* codes, const uint8_t* steps, int width,
                const uint8_t (*actStep)[5], int step);
// 1 when some needle's action at its current step racks by `offset` (not 0).
int HasStepRock(const uint8_t* codes, const uint8_t* steps, int width,
                const uint8_t (*actStep)[5], int offset);

// Separate-transfer mode of the row's cable transfers: the mode of the smallest
// racking that a cable needs (see GetTranSeparateMode), 0 when there is none.
int GetSuoguTranMode(const std::vector<SuoguPair>& pairs, const uint8_t* codes,
                     const uint8_t* steps, int width, const uint8_t (*actStep)[5]);
// Which pass of a row with separate transfers comes first: 1 transfers in step 1,
// 2 knitting in step 1, 3 transfers in step 2, 4-35 one racking offset in the order
// +1, -1, +2, -2 ... +16, -16 (cables included), 36 transfers in step 3, 0 nothing.
uint8_t GetTranSeparateMode(const uint8_t* codes, const uint8_t* steps, int width,
                            const uint8_t (*actStep)[5], const std::vector<SuoguPair>& pairs);

// Runs of needles now at `step` whose action there is a transfer (16-19).
void GetStepTranSect(std::vector<tagTRANSECT>& sections, const uint8_t* codes,
                     const uint8_t* steps, int width, const uint8_t (*actStep)[5], int step);
// Runs of needles racked by the offset of `mode` (4-35); other modes give none.
void GetRockTranSect(std::vector<tagTRANSECT>& sections, const uint8_t* codes,
                     const uint8_t* steps, int width, const uint8_t (*actStep)[5], int mode,
                     const std::vector<SuoguPair>& pairs);
// Runs of needles whose action at their current step racks by `offset`; a cable
// transfer racks by minus its cable distance.
void GetRockValueSect(std::vector<tagTRANSECT>& sections, const uint8_t* codes,
                      const uint8_t* steps, int width, const uint8_t (*actStep)[5], int offset,
                      const std::vector<SuoguPair>& pairs);

// 1 when flag is set, step is 1, the code's step-1 action knits and the code also
// transfers or racks; else 0.
int IsKnitWithTran(uint8_t code, int step, const uint8_t (*actStep)[5], int flag);
// Of the three action bytes steps 1-3: 1 when the first transfer or racking among
// them is a racking letter, 0 when it is a plain transfer, -1 when there is none.
int IsFirstMoveRock(const uint8_t* actions);

// 1-based needles from..to: the first whose code's step-1 action knits, 0 when none.
int GetLeftKnitPos(const uint8_t* codes, int from, int to, const uint8_t (*actStep)[5]);
// The same scanning leftwards from `from` down to `left`.
int GetRghtKnitPos(const uint8_t* codes, int left, int from, const uint8_t (*actStep)[5]);
// 1-based needles from..to: the first whose code is above 20 and transfers or racks.
int GetFirstTranPos(const uint8_t* codes, int from, int to, const uint8_t (*actStep)[5]);
// 1 when every 1-based needle from..to is empty or no-selection (16, 186).
int IsNoSelectLine(const uint8_t* codes, int from, int to);
// 1 when every 1-based needle from..to is empty or 110 (transfer to the front).
int IsOnlyTranFrnt(const uint8_t* codes, int from, int to);
// 1 for 70, the jacquard code that takes the carrier met last on its left.
int IsTflwSpreadType(uint8_t value);

// Needle shift of a moving code (-3..+3), 0 for every other code.
int GetCodeShift(uint8_t code);
// Knitting bed (1 front, 2 back, 3 both) of a transfer code; 0 for other codes.
int GetTranKnitBed(uint8_t code);
// The same, only for codes moving the stitch to the left / to the right.
int GetLeftTranBed(uint8_t code);
int GetRghtTranBed(uint8_t code);

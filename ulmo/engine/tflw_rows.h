#pragma once
// Pieces that the jacquard rows of both back ends share, for both walks: the row's
// jacquard settings, the state carried from row to row and how a colour pass is
// stored as machine rows.

#include <cstdint>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/cgauze.h"

namespace tflw {

// Action of the elastic line at a needle by the selection ProcessTFlwAct gave it:
// selection 2 tucks on the back (5), selection 1 on the front (4).
inline uint8_t ElasticAction(uint8_t front) { return front == 2 ? 5 : 4; }

// The jacquard settings of one row.
struct RowSettings {
    uint8_t backing = 0;  // backing type, 17 = per needle from plane 2
    uint8_t group = 0;    // yarn group 1-32
    uint8_t colours = 0;  // tens digit of the knit type
    std::vector<tagYARNINFO> yarns;
    int passes = 0;       // one per colour, one more for an elastic record
};

// Reads the row's settings and its yarn group. A group without records would leave
// the passes without a carrier: 0 after ZT_ST_GAUZE_POS_ERROR with the source row.
int ReadSettings(CCompile& e, const uint8_t* opt, int optWidth, int16_t row,
                 RowSettings& out);

// The state carried from row to row: the backing phase restarts (and, with
// clearBack, the backing work row is emptied) when the backing type changes, the
// rotation through the group restarts when the group changes or when the carried
// index lies past the group's records.
void StartRow(CCompile& e, const RowSettings& r, bool clearBack);
// The yarn record the rotation stands at, and the step to the next one.
const tagYARNINFO& CurrentYarn(const CCompile& e, const RowSettings& r);
void NextYarn(CCompile& e, const RowSettings& r);
// Moves every needle on by one step and keeps the backing type and group.
void EndRow(CCompile& e, const RowSettings& r, const uint8_t* codes, uint8_t* steps);

// The current cam system, 0-based, and its carrier block.
int CurrentSystem(const CCompile& e);
uint8_t* PassBlock(CCompile& e);

// The action of the needle's code at its current step; 0 past the last step.
uint8_t CurrentAction(const uint8_t* codes, const uint8_t* steps, int n);
// The record of a needle after the pass wrote its bytes: {action, low nibble of the
// front byte, or of the back byte when the front holds none}, into the action list of
// the 0-based cam system sys; nothing when neither byte is set.
void AddNeedleRecord(CCompile& e, int sys, uint8_t action, uint8_t front, uint8_t back);

// Needle side: the pass's rows become the head machine row with the carriers' bits at
// their non-empty needles; the back row only with withBack.
void StorePass(CCompile& e, const uint8_t* front, const uint8_t* back, bool withBack,
               uint8_t carrier, uint8_t partner);
// Both carriers of a pass end at the 1-based needle and turn.
void MoveCarriers(CCompile& e, uint8_t carrier, uint8_t partner, int needle);
// The next row of the user backing table, wrapping at its height.
void NextUserRow(CCompile& e);

// A zeroed work row of the engine's width.
std::vector<uint8_t> WorkRow(const CCompile& e);
bool AnyByte(const std::vector<uint8_t>& row);

}  // namespace tflw

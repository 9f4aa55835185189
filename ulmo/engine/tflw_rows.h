#pragma once
// Pieces that the jacquard rows of both back ends share, for both walks: the row's
// jacquard settings, the state carried from row to row and how a colour pass is
// stored as machine rows.

#include <cstdint>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/tflw_tuck.h"
#include "ulmo/model/cgauze.h"

namespace tflw {

// The colour of the elastic line's yarn record and pass.
inline constexpr uint8_t kElasticColour = 17;
// A front work-row byte: the needle knits on the other bed.
inline constexpr uint8_t kOnOtherBed = 17;
// A back work-row byte: the backing stitches there.
inline constexpr uint8_t kBackStitch = 0x22;
// The mesh backing type.
inline constexpr uint8_t kMeshBacking = 7;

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

// The record of a needle after the pass wrote its bytes: {action, low nibble of the
// front byte, or of the back byte when the front holds none}, into the action list
// acts; nothing when neither byte is set.
void AddNeedleRecord(std::vector<tagACTINFO>& acts, uint8_t action, uint8_t front, uint8_t back);

// The control record of a colour pass of the 0-based cam system sys starts at the
// next .dat line of the row.
void StartPassRecord(CCompile& e, int sys, int16_t row, uint8_t colour);
// What KnitColour tells of a pass besides its rows: the next cam code, and whether
// the elastic line selected a needle (which notes the pass's system in m_nTflwSys).
struct KnitResult {
    uint8_t nextCam = 4;
    bool elastic = false;
};
// What identifies a colour pass in both walks (tflw_pass_memo.h), asked before it is laid.
CTflwPassMemo::Key PassKey(const CCompile& e, int16_t row, uint8_t colour, int phase);
// The control walk's part of a pass the needle walk noted: its needles' records into
// acts, its cam codes, and the elastic line's system.
void TakeNotedNeedles(CCompile& e, const CTflwPassMemo::Pass& noted, std::vector<tagACTINFO>& acts);

// The needles of a colour pass (colour 1-16, or 17 for the elastic line in phase)
// into the zeroed front and back rows, with the tucks of tuck and their extra row,
// new cam codes counted from 4; with acts, every needle's record goes into that list.
KnitResult KnitColour(CCompile& e, const uint8_t* const* planeRows, const uint8_t* steps,
                      TflwTuck& tuck, uint8_t colour, int phase, uint8_t* front, uint8_t* back,
                      uint8_t* extra, std::vector<tagACTINFO>* acts);
// The backing of a colour pass (colours 1-16) at its place index among the row's
// colours over the needles of whole: with face (option byte 57) 1 into the front row
// as selection 17, none for backing 17; otherwise into the back row, by the third
// plane's types for backing 17. mark is the row that backing types 6 and 7 share
// between the passes of a row.
void LayBacking(CCompile& e, const RowSettings& r, uint8_t face, const uint8_t* const* planeRows,
                const tagTRANSFER& whole, uint8_t colour, uint8_t index, uint8_t* front,
                uint8_t* back, uint8_t* mark);
// The backing of a pass the control walk took from the needle walk's notes: laid
// over the cleared front and back rows only for the work row it leaves in the
// compile, which later rows read; then the user table moves on a row.
void LayNotedBacking(CCompile& e, const RowSettings& r, uint8_t face, const uint8_t* const* planeRows,
                     const tagTRANSFER& whole, uint8_t colour, uint8_t index,
                     std::vector<uint8_t>& front, std::vector<uint8_t>& back, uint8_t* mark);
// The record that tells the control the backing's selection value, into the 0-based
// cam system sys: {1, 1} when face is 1 and a front byte selects 1, {2, 2} when face
// is not 1 and a back byte selects 2.
void AddBackingMarker(CCompile& e, int sys, uint8_t face, const std::vector<uint8_t>& front,
                      const std::vector<uint8_t>& back);
// Whether the rows ask for that record, and the record itself.
bool HoldsBackingMarker(uint8_t face, const std::vector<uint8_t>& front,
                        const std::vector<uint8_t>& back);
void AddBackingMarker(CCompile& e, int sys, uint8_t face);

// Needle side: the pass's rows become the head machine row with the carriers' bits at
// their non-empty needles; the back row only with withBack.
void StorePass(CCompile& e, const uint8_t* front, const uint8_t* back, bool withBack,
               uint8_t carrier, uint8_t partner);
// Both carriers of a pass end at the 1-based needle and turn.
void MoveCarriers(CCompile& e, uint8_t carrier, uint8_t partner, int needle);
// The next row of the user backing table, wrapping at its height.
void NextUserRow(CCompile& e);

// A zeroed work row of the engine's width, from the compile's pool.
CPooledRow WorkRow(CCompile& e);
bool AnyByte(const std::vector<uint8_t>& row);

}  // namespace tflw

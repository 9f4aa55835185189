#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "libs/machine_records/control_list.h"
#include "ulmo/engine/aux_con.h"
#include "ulmo/engine/engine_records.h"
#include "ulmo/engine/file_set.h"
#include "ulmo/engine/row_codes.h"
#include "ulmo/engine/row_pool.h"
#include "ulmo/engine/step_facts.h"
#include "ulmo/engine/tflw_pass_memo.h"
#include "ulmo/engine/type5_program.h"
#include "ulmo/engine/ztv_act.h"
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

    // Actions, racking and transfers
    // Rows are colour codes of the needle bed (m_nWidth needles, 0-based); a steps
    // row holds each needle's step counter (1-3, 4 or more = done); a mask row, when
    // given, admits the needles whose byte is non-zero. The current action of a
    // needle is the action of its code at its step. Needles outside the bed and
    // steps outside 1-3 read as "no action".

    // Compiles one needle of the pass: its machine-row byte in out (a cam number in
    // both nibbles, taken from nextCam for codes up to the row's limit and from
    // nextHighCam above it; a fixed byte by action kind, with m_bCamFull set, when
    // none is left) and its loop records. rowIndex is the 0-based pattern row.
    // Inline for a plain stitch, most needles of a row.
    void ProcessAct(const uint8_t* row, uint8_t* out, uint8_t step, int rowIndex, int needle,
                    uint16_t rowLen, uint8_t& nextCam, uint8_t& nextHighCam) {
        if (row != nullptr && out != nullptr && needle >= 0 && needle < m_nWidth && step >= 1 &&
            step <= 3) {
            const uint8_t c = row[needle];
            const uint8_t a = m_bActStep[c][step];
            if (IsPlainStitch(c, a)) {
                PlacePlainStitch(out, LoopCounts(), m_pLoopOrigin.data(), c, a, rowIndex, needle);
                return;
            }
        }
        ProcessOtherAct(row, out, step, rowIndex, needle, rowLen, nextCam, nextHighCam);
    }
    // A plain stitch: a code 0-3 knitting (action 1-3) at its step. Its byte and its loop
    // records are all there is to compile.
    static bool IsPlainStitch(uint8_t code, uint8_t action) {
        return code <= 3 && action >= 1 && action <= 3;
    }
    // The loop counts, null when the loop records do not cover the row (a stitch then
    // only gets its byte).
    tagKNITINFO* LoopCounts() {
        const int width = m_nWidth;
        return static_cast<int>(m_pLoopCount.size()) < width ||
                       static_cast<int>(m_pLoopOrigin.size()) < width
                   ? nullptr
                   : m_pLoopCount.data();
    }
    // counts and origins are LoopCounts() and the loop origins.
    static void PlacePlainStitch(uint8_t* out, tagKNITINFO* counts, tagKNITINFO* origins,
                                 uint8_t code, uint8_t action, int rowIndex, int needle) {
        out[needle] = static_cast<uint8_t>(code | code << 4);
        if (counts == nullptr) return;
        // Needle and row, 1-based, as the two words that follow each other in the record.
        const uint32_t at = static_cast<uint32_t>(static_cast<uint16_t>(needle + 1)) |
                            static_cast<uint32_t>(static_cast<uint16_t>(rowIndex + 1)) << 16;
        counts[needle].bFront = action != 2 ? 1 : 0;
        counts[needle].bBack = action != 1 ? 1 : 0;
        tagKNITINFO& org = origins[needle];
        if (action != 2) {
            org.bFront = 1;
            std::memcpy(&org.wFrontNeedle, &at, sizeof at);
        }
        if (action != 1) {
            org.bBack = 1;
            std::memcpy(&org.wBackNeedle, &at, sizeof at);
        }
    }
    // Places the run of plain stitches that starts at needle n of a knitting pass whose
    // actions so far knit, as the walks place a needle one at a time (ProcessAct, the
    // transfer mask, the carrier mask of head when given, the action record, the step,
    // the carriers following), with the pass's state read once: such a stitch joins the
    // pass with nothing else to decide. m_bTranAllowed must be 0 and the step counts bound
    // to codes and steps; mask, when given, admits the needles whose byte is non-zero.
    // Returns the last needle of the run.
    int PlacePlainStitchRun(const uint8_t* codes, uint8_t* steps, uint8_t* machine, int n,
                            int rowIndex, const uint8_t* block, tagLINEDATA* head,
                            std::vector<tagACTINFO>& acts, int& firstKnit,
                            const uint8_t* mask);
    // ProcessAct for every needle but a plain stitch.
    void ProcessOtherAct(const uint8_t* row, uint8_t* out, uint8_t step, int rowIndex,
                         int needle, uint16_t rowLen, uint8_t& nextCam, uint8_t& nextHighCam);
    // The cam number of the first code record of the pass that matches info (same
    // key; a cable key also the same cable distance; a transfer key under a transfer
    // grouping only from a needle accepted in m_pTranMask); info.bCam unchanged when
    // none matches. row and rowLen are not read.
    void GetCorrespondCode(tagCODEINFO& info, const uint8_t* row, int rowLen) const;
    // V-neck cam lookup: act.bCam := the cam of the first entry with the same action
    // and colour-line byte; unchanged when none.
    static void GetVCorrespondCode(const std::vector<tagZTVACT>& list, tagZTVACT& act);
    // First step 1-3 at which the code's record holds the action; -1 when none.
    static int GetStep(uint8_t code, uint8_t action);
    // First cam number for the codes above the row's limit: 4 when the row begins
    // with a transfer pass, else 4 + the distinct codes 4..limit of the row.
    uint8_t GetStartCode(const uint8_t* row) const;
    // Smallest step below 4 among needles with a non-zero current action (with
    // skipFake, fake transfers 24 and 33 left out); 4 when none.
    uint8_t GetMinStep(const uint8_t* row, const uint8_t* steps, const uint8_t* mask,
                       uint8_t skipFake) const;
    // 0 while a needle has a step below 4 with a non-zero action there, else 1.
    int IsFinished(const uint8_t* row, const uint8_t* steps, const uint8_t* mask) const;
    // The plain walk's row and steps row while it runs (see CStepFacts).
    CStepFacts m_stepFacts;
    // The codes of the rows the walks asked about last (see CRowCodes).
    mutable CRowCodes m_rowCodes;
    // GetMaxCode over the first width needles, from the bound facts when they hold
    // the row.
    uint8_t RowMaxCode(const uint8_t* row, int width) const;
    // Loop (economiser repeat) bookkeeping of the pass being closed, from option bytes
    // 1 and 2 of each cam system's row: 1; 0 after sending ZT_ST_ECONOMY1_ROW or
    // ZT_ST_ECONOMY2_ROW with the source row when a loop would start in direction 1
    // or end after a pass in direction 0. The third argument is not read.
    int CheckLoop(const uint8_t* opt, int optWidth, int);

    // 1 when one of steps 1-3 of the code's record is a racking letter (H included).
    static int HasRock(uint8_t code);
    // 1 when no racking is pending or no needle's current action racks, else 0.
    int IsRockFinished(const uint8_t* row, const uint8_t* steps) const;
    // May a needle with this racking action join a pass whose last needle is the
    // list's last element? The last three arguments are not read.
    int IsSameRock(int needle, uint8_t action, const std::vector<tagACT>& list, int,
                   const uint8_t* row, int rowLen) const;
    // The same test without the transfer-spacing rule, an empty list giving 0 and a
    // -H whose upper cable has not been executed refused.
    int IsSameRock2(int needle, uint8_t action, const std::vector<tagACT>& list,
                    const uint8_t* steps) const;
    // 1 when both actions rack the bed by the same signed amount ('H' of the other
    // action stands for the pass's racking m_nPassRock).
    int IsSameRock2(int needle, uint8_t action, uint8_t other) const;
    // 1 when the needle's racking at `step` may go now: no plain transfer of an
    // earlier step and no smaller (or same-size, preferred-direction) racking of a
    // matching needle waits. x and y are handed on to IsSameRock. IsRightRock2 also
    // skips needles outside the mask and refuses behind any early plain transfer.
    int IsRightRock(const uint8_t* row, const uint8_t* steps, int needle, int step,
                    const std::vector<tagACT>& list, int x, int y) const;
    int IsRightRock2(const uint8_t* row, const uint8_t* steps, int needle, int step,
                     const std::vector<tagACT>& list, int x, int y, const uint8_t* mask) const;

    // First needle whose step-1 action is a transfer 16 or 17; -1 when none. While
    // bit 1 of m_nDrop4Tran is set such needles are passed over and moved to step 2.
    int GetFanzhenFirst(const uint8_t* row, uint8_t* steps);
    // out := 4 / 5 at the first len needles whose step-1 action is 16 / 17, and bit 1
    // of m_nDrop4Tran set for each.
    void GetNextFanzhenFirst(const uint8_t* row, int len, uint8_t* out);
    // 1 when the rest of the row is one pure transfer pass.
    // Inline: the pass admission asks at every needle, and the step counts answer.
    int IsNextFanzhen(const uint8_t* row, const uint8_t* steps) const {
        if (m_bRockPending || row == nullptr || steps == nullptr) return 0;
        if (const CStepFacts* facts = m_stepFacts.For(row, steps)) {
            if (facts->AnyKnit()) return 0;
            const uint8_t least = facts->MinStep(false);
            if (least > 3 || facts->TranAt(least) == 0) return 0;
            return least < 3 || facts->RockNoTranAt(least) == 0 ? 1 : 0;
        }
        return ScanNextFanzhen(row, steps);
    }
    // IsNextFanzhen for a row and steps row the step counts do not hold.
    int ScanNextFanzhen(const uint8_t* row, const uint8_t* steps) const;
    // 1 when every action of the first len needles from their step on is 0 or 16-19.
    int IsLastTran0Act(const uint8_t* row, const uint8_t* steps, int len) const;
    // For each masked needle: 3 loops on both beds, 1 front only, 2 back only.
    void ProcessFanzhen(uint8_t* out, const uint8_t* mask) const;
    // Rebuilds m_vTransfer for the pass by its separate-transfer mode, kept in bits
    // 5-12 of m_nCompileFlags.
    void GetSeparateTranSect(const uint8_t* row, const uint8_t* steps, int len);
    // The transfer section holding the needle (in 1x1 mode, of the halved starts):
    // 1 with it in section, else 0.
    int GetTranSect(tagTRANSFER& section, int needle) const;
    // Transfer-spacing rule: 1 when the needle's transfer may go into this pass.
    int IsRightTran(const uint8_t* row, const uint8_t* steps, int, int needle) const;
    int IsRightTran2RghtEdge(const uint8_t* row, const uint8_t* steps, int, int needle,
                             const tagTRANSFER& section) const;
    // 1 when the needle's transfer goes now, 0 when it waits for a later pass;
    // advances the group counter in m_nDrop4Tran.
    int IsTranRsvdNext(int needle);
    // Link transfers before the next row: out := 4 (front to back) or 5 (back to
    // front) where the loops (beds: 1 front, 2 back, 3 both) must move for the next
    // row's codes; preset bytes of m_pLinkTran win. 1 when a needle was written.
    int GetTransfer4Link(uint8_t* out, const uint8_t*, const uint8_t* next,
                         const uint8_t* beds, int len, int skipRock) const;
    // sel := 1 at the link needles that go into this pass (groups of m_nTranMode,
    // alternating); 1 when any was selected.
    int GetTransferStep(uint8_t* sel, const uint8_t* link, int len) const;

    // Cables, row content and pass admission
    // Rows hold colour codes of needles 0 .. m_nWidth - 1; action bytes are signed
    // in meaning as in the action-step records (CCPL::m_bActStep).

    // 1 for the cable codes 18, 19, 28, 29, 38, 39, 48, 49, 58 and 59.
    static int IsSuogu(uint8_t code) {
        switch (code) {
        case 18: case 19: case 28: case 29: case 38: case 39: case 48: case 49: case 58: case 59:
            return 1;
        default:
            return 0;
        }
    }
    // 1 when the cable at the needle is recorded or forms a valid pair with the
    // next cable code on its right (an allowed pair whose first and whose last
    // needles lie less than 8 apart; the pair is then recorded), else 0.
    int CheckSuogu(const uint8_t* row, int needle);
    // 1 when every racking needle of the upper (29, 39, 49, 59) section of each
    // pair has the cable distance of the given needle, else 0.
    static int IsUpSuoguExecuted(const std::vector<SuoguPair>& pairs, const uint8_t* steps,
                                 int needle, const uint8_t (*actStep)[5]);
    // Whether the step-1 actions of the row fit the cam triangles of one pass: 0
    // when they do, else the 1-based needle where they first fail. CheckIron does
    // not read the knit type; CheckTriangle starts with tuck set for intarsia (81).
    int CheckIron(const uint8_t* row, uint8_t knitType) const;
    int CheckTriangle(const uint8_t* row, uint8_t knitType) const;
    // Runs CheckIron (when iron is set) and CheckTriangle on the 1-based option row
    // optRow's pattern row; on a failure sends ZT_ST_CAM_ERROR with the source row
    // and the needle, and returns 0. 1 when the row passes.
    int CheckRowCams(const uint8_t* row, uint8_t knitType, int optRow, int iron) const;

    // Rebuilds the list with the runs of needles whose code transfers or racks (or
    // is 254), each with the needle after its last fake-transfer code.
    void ReadTransferSection(std::vector<tagTRANSFER>& sections, const uint8_t* row,
                             int width) const;
    // 1 when some code of the row is a user-macro colour 120-183.
    static int HasUnion(const uint8_t* row, int width);
    // User-macro lines. macro is 0-63 and line 0-63; 64 stands for none.
    // des[i] becomes the line's code for every macro colour src[i] (120-183).
    void GetCurLineColor(const uint8_t* src, uint8_t* des, int width, uint8_t macro,
                         uint8_t line) const;
    // The first line on which a macro colour of the row (157 aside) is defined; the
    // row's macro colours become that line's codes. 64, with the row unchanged,
    // when no such colour has a line.
    uint8_t GetNxtLineColor(uint8_t* row, int width, uint8_t macro) const;
    static constexpr uint8_t kNoLine = 64;  // GetNxtLineColor: no line left
    // The first line after `line` on which a macro colour of the row is defined; 64
    // when none.
    uint8_t GetUnionNxtPos(const uint8_t* row, int width, uint8_t macro,
                           uint8_t line) const;
    // The first line with the macro's end mark; 64 when none.
    uint8_t GetUnionEndPos(uint8_t macro) const;

    // 1 when the action may join the pass whose actions so far are `acts`; x, row
    // and len are handed on to IsSameRock.
    int IsSameAct(int16_t needle, uint8_t action, const std::vector<tagACT>& acts, int x,
                  const uint8_t* row, int16_t len) const {
        // Inline for a knitting pass, whose every needle asks.
        if (!acts.empty() && ulmo::IsKnitAction(acts.back().bAct)) {
            return ulmo::IsKnitAction(action) ? 1 : 0;
        }
        return IsSameActByRef(needle, action, acts, x, row, len);
    }
    // IsSameAct after its knitting case: the pass's reference action decides.
    int IsSameActByRef(int16_t needle, uint8_t action, const std::vector<tagACT>& acts, int x,
                       const uint8_t* row, int16_t len) const;
    // Cross-system summaries: an action other than a wide knitting action stands
    // for itself; knitting becomes a bed mask (1 front, 2 back, 4 both).
    uint8_t GetSrcAct(uint8_t action, const uint8_t* row) const;
    uint8_t GetDesAct(int sys) const;  // 0-based cam system; 0 when it has no actions
    // Racking-conflict bit of m_nDrop4Tran: a both-bed knit was let into a pass beside
    // a transfer of another cam system.
    static constexpr uint32_t kDropRockConflict = 0x08;
    // Setting bit of m_nDrop4Tran: a 128-byte record doubles transfers onto drops.
    static constexpr uint32_t kDrop4TranOn = 0x01;
    // 1 when the actions A and B (with their rows' rackings) cannot go into one pass
    // on two cam systems. May set kDropRockConflict.
    int IsConflict(uint8_t a, int8_t rockA, uint8_t b, int8_t rockB, int needle);
    // Bed mask of what the 1-based needles first..end knit at their current step;
    // only needles with a non-zero mask byte when a mask is given.
    static uint8_t HasKnit(const uint8_t* row, const uint8_t* steps, int first, int end,
                           const uint8_t (*actStep)[5], uint8_t cancel, const uint8_t* mask);
    // Whether HasKnit would be non-zero, stopping at the first knitting needle.
    static bool AnyKnitAt(const uint8_t* row, const uint8_t* steps, int first, int end,
                          const uint8_t (*actStep)[5], uint8_t cancel, const uint8_t* mask);
    // 1 when some needle's action at its current step agrees with the pass's
    // racking (the list form of IsSameRock2).
    int HasSameRock(const uint8_t* row, const uint8_t* steps,
                    const std::vector<tagACT>& acts) const;

    // Jacquard, intarsia and V-neck needles
    // `rows` are the needle's rows of the three planes: codes, colour (or carrier)
    // line, per-needle backing types. Needles are 0-based, section needles 1-based.
    // The jacquard row counter is m_nRowMark1, the user-table row m_nRowMark2, double
    // width m_n1x1Mode; the back work row is m_pTflwBack. Machine-row values: 0x22 a
    // back stitch, 15 no selection, 255 a needle kept clear.

    // One needle of a jacquard pass of `colour` (1-16, or 17 for the elastic line)
    // into the front and back rows; counter is the jacquard row counter.
    void ProcessTFlwAct(const uint8_t* const* rows, const uint8_t* steps, uint8_t* front,
                        uint8_t* back, int needle, uint8_t colour, uint8_t& nextCam,
                        int counter);
    // ProcessTFlwAct over every needle of the row, left to right.
    void ProcessTFlwPass(const uint8_t* const* rows, const uint8_t* steps, uint8_t* front,
                         uint8_t* back, uint8_t colour, uint8_t& nextCam, int counter);
    // Back stitches of the pass colour by one backing type over the needles
    // section.nFirst..section.nLast. index is the colour's place 0..count-1 among
    // the row's colours; mark is the caller's row that types 6 and 7 share between
    // the passes of a row. A count below 2 backs as with one colour.
    void GetBackLine(const uint8_t* line, uint8_t* back, uint8_t colour,
                     const tagTRANSFER& section, uint8_t count, uint8_t type, uint8_t index,
                     const std::vector<tagYARNINFO>& yarns, uint8_t* mark);
    // The same for needles 0..width-1 by the backing types 2-15 of rows[2]; the last
    // argument is not read.
    void GetBackLine(const uint8_t* const* rows, uint8_t* back, uint8_t colour, int16_t width,
                     uint8_t count, uint8_t index, const std::vector<tagYARNINFO>& yarns,
                     uint8_t*);
    // 1 + the number of distinct colour keys of the list below key.
    static uint8_t GetColorIndex(uint8_t key, const std::vector<tagYARNINFO>& yarns);
    // Three-colour work row (colour keys, 17 none) of backing types 7 and 8 over the
    // needles 1..section.nLast; nothing unless count is 3. The last argument is not
    // read.
    void GetBackData(const uint8_t* line, const tagTRANSFER& section, uint8_t count,
                     uint8_t type, const std::vector<tagYARNINFO>& yarns, int);
    // The first colour key of the list that is neither a nor b; 0 when none.
    static uint8_t GetThirdColor(uint8_t a, uint8_t b, const std::vector<tagYARNINFO>& yarns);
    // Third colour seen from needle + step, walking by step (0 for a step of 0).
    uint8_t GetTColor(int needle, const int16_t* work, const uint8_t* line, int width, int step,
                      const std::vector<tagYARNINFO>& yarns);
    // Work-row fills of backing type 7 over the 1-based needles first..end; colours
    // is the mask of the row's colour keys (bit k-1 for key k). The last argument of
    // the new method is not read.
    void GetTflwBagDeer4Old3Color(const uint8_t* line, int first, int end, uint16_t colours);
    void GetTflwBagDeer4New3Color(const uint8_t* line, int first, int end, uint16_t colours,
                                  int);
    // Three-colour mesh over the 1-based needles start..end into out.
    static void GetBackMesh37Mode(uint8_t* out, const uint8_t* line, int start, int end,
                                  const std::vector<tagYARNINFO>& yarns);
    // Keeps up to 51 needles beside the knitting clear (255 in the front row) when
    // the pass meets a partner carrier: left of it for carriers 1-8, right for 9-16.
    void TakeTFlwGauze(uint8_t* front, const uint8_t* back,
                       const std::vector<tagYARNINFO>& yarns);
    // 1 when a carrier or partner of the list is the partner (c and c + 8) of one in
    // the current system's carrier table.
    int HasRptGauze(const std::vector<tagYARNINFO>& yarns) const;
    // The 16 carrier pairs in reverse order, pairs with a carrier outside 1-16
    // dropped, packed to the front and followed by zero pairs.
    static void ReverseGauze(uint8_t* pairs);
    // -1 for no section; the first section's nStart + 1 when its carrier (bValue)
    // occurs again later; 0 when every carrier occurs once.
    static int CheckTFlwGauze(const std::vector<tagSUOGU>& sections);
    // CheckTFlwGauze for the 1-based option row optRow: 1 when the row may be
    // compiled; 0 when it has no section, or, after ZT_ST_TFLW_GAUZE_REPEAT with the
    // source row and that needle, when a carrier repeats.
    int ReportTFlwGauze(const std::vector<tagSUOGU>& sections, int optRow) const;
    // With no loop on the back bed (loop-origin flags), codes 1 and 8 become 9 on
    // even and 4 on odd needles: 1; else 0 and the row unchanged.
    int GetTflwDigLine(uint8_t* row, int width) const;
    // The back work row, one byte per needle (allocated on first use).
    uint8_t* TflwBackRow();

    // The first cam code an intarsia pass hands out: 1-3 are the plain actions themselves.
    static constexpr uint8_t kFirstYintaCam = 4;
    // One needle of an intarsia pass into the machine row (a value in both nibbles)
    // and its loop records; srcRow is the 0-based row.
    void ProcessYintaAct(const uint8_t* const* rows, uint8_t* out, const uint8_t* steps,
                         int needle, uint8_t& nextCam, int srcRow);
    // The V-neck twin: one cam value per (action, colour-line byte) in `acts`.
    void ProcessZTVAct(std::vector<tagZTVACT>& acts, const uint8_t* const* rows, uint8_t* out,
                       const uint8_t* steps, int needle, uint8_t& nextCam);
    // The widest run of empty needles with stitches on both sides; 0 when none.
    static int16_t GetHllwLen(const uint8_t* row, int16_t width);
    // Adds carrier 1-16 to m_nYintaWord (bit 16 - c); carrier 1 or one above 16
    // clears the word first.
    void GetYintaValue(uint8_t carrier);
    // Reserves the next bit of m_nGauzeGroup (from bit 7 down) for a carrier pair.
    void GetGauzeGroupValue(const uint8_t* pair);
    // nStart (last 0) or nEnd of the first section of the carrier; when none, 0, or
    // m_nWidth - 1 with last set.
    int16_t GetYintaGauzePos(std::vector<tagSUOGU> sections, uint8_t carrier, int last) const;
    // 4 when a needle's current action is 1, 3, 6, 7, 8, 10, 13 or 15, else 5.
    uint8_t GetHangsType(const uint8_t* row, const uint8_t* steps) const;
    // Appends a and b (when non-zero) behind the last used of 8 slots; 0 when one did
    // not fit, else 1.
    static int GetNxtGauze(uint8_t* slots, uint8_t a, uint8_t b);

    // Racking words and machine parameters
    // Read from the pass being closed: each cam system's first action (m_vActInfo)
    // and option row (m_nSysOptRow; a row outside the m_nRows ZT_OPT rows reads as
    // zeros), and in a macro row (m_nMacroNo and m_nMacroLine both below 64) the
    // macro's option columns, which replace row values where they are non-zero.

    // Needles of a racking letter with the sign of the byte: a-g / A-G 1-7, i-q /
    // I-Q 8-16, negated letters negative; 0 for anything else (H too).
    static int16_t GetRockNum(uint8_t letter);
    // Racking word of the 182-byte record (stored low byte first): direction 0x40
    // right or 0x80 left in the low byte, the count in bits 8-11 (clamped to 15),
    // option flags in bits 12-15. The third argument is not read.
    uint16_t GetRockInfo(const uint8_t* opt, int rowLen, int) const;
    // Racking word of the 128-byte record: the count in bits 8-11 (clamped to 15,
    // then doubled within its four bits in double pitch), direction, over-racking and
    // position bits in the low byte, the speed in bits 14-15. Kept in m_nLastRock,
    // which a pass without a .dat line in systems 1 and 2 gets again.
    uint16_t GetCntRockInfo(const uint8_t* opt, int rowLen, int);

    // Indices of m_bLastParam.
    enum : int {
        kLastDumu, kLastSpeed, kLastLabu, kLastFulabu, kLastKaihe,
        kLastRetLen, kLastSpread, kLastSink, kLastStopPos, kLastQdLali
    };
    // Machine parameters of the pass, from the rows of m_pOptRows (m_nOptLen wide).
    // A chosen value of 0 becomes the parameter's last value, and the result is kept
    // as the last value. The empty-pass value m_nNullSpeed, when set, is given to a
    // pass without .dat lines (the last value untouched).
    uint8_t GetZTDumu(int sys);   // density of the 0-based cam system
    uint8_t GetZTSpeed();
    uint8_t GetZTLabu();          // low roller
    uint8_t GetZTFulabu();        // high roller, by the high-roller mode m_nKTFuLabu
    uint8_t GetZTKaihe();         // high roller open and close
    uint8_t GetZTRetLen();        // return distance
    uint8_t GetZTSpread();
    uint8_t GetZTSink();
    uint8_t GetZT2Sink(int sys);  // 1-based system 2, any other value system 1
    uint8_t GetZTStopPos();       // parking point of carriers 1-8
    uint8_t GetZTQdLali();        // comb pull
    uint8_t GetDumuAdjust() const;  // density adjustment 1-5

    // The option row of the 0-based cam system; null outside the rows (or for a row
    // narrower than a ZT_OPT record).
    const uint8_t* GetSysOptRow(const uint8_t* opt, int rowLen, int sys) const;
    // Byte index of a row that may be missing (0 then).
    static uint8_t ByteOf(const uint8_t* row, int index) { return row != nullptr ? row[index] : 0; }
    // Option column 0-47 of the current macro line; 0 outside a macro row.
    uint8_t GetMacroOpt(int column) const;
    // First action of the 0-based cam system's list; 0 for an empty list.
    uint8_t GetFirstAct(int sys) const;
    // 1 when no bed half of the first `systems` cam systems has a .dat line.
    int HasNoDatLine(int systems) const;
    // The value, or the parameter's last value for 0; kept as the last value.
    uint8_t KeepParam(int index, uint8_t value);

    // Control records
    // A record is built for the pass state (lines, actions, carriers and option rows
    // of each cam system); opt is the ZT_OPT rows (stride optWidth rounded up to 4),
    // rows their count. Status on failure goes through SendStatus.

    // 128-byte record of the pass into rec: 1, or -1 when CheckLoop fails (it has sent
    // the loop's status).
    int GetCntLine(uint8_t* rec, const uint8_t* opt, int optWidth, int rows);
    // Appends a 128-byte record of a pass in which cam systems 1 and 2 do nothing;
    // 0 after ZT_ST_WRITE_CON_FAILED when the record count is exhausted, else 1.
    int FillCntNull(const uint8_t* opt, int optWidth, int rows);
    // 182-byte record of the one-system pass into rec: 1, -1 when CheckLoop fails (it
    // has sent the loop's status), or 0 when a bed has no command.
    int GetConLine(uint8_t* rec, const uint8_t* opt, int optWidth, int rows);
    // Appends a 182-byte record of a pass without knitting; 0 as FillCntNull.
    int FillConNull(const uint8_t* opt, int optWidth, int rows);
    // Runs close() for a pass without knitting: the systems' lines, carriers and
    // actions are set aside while it builds and appends its record, then given back.
    int CloseEmptyPass(const std::function<int()>& close);
    // Parameter block of the 128-byte record by controller type: 0 for types 0 and
    // 5, 1-4 for types 1-4. The order of the parameter calls is part of the layout.
    void WriteCntParam0(uint8_t* rec, const uint8_t* opt, int optWidth, int rows);
    void WriteCntParam1(uint8_t* rec, const uint8_t* opt, int optWidth, int rows);
    void WriteCntParam2(uint8_t* rec, const uint8_t* opt, int optWidth, int rows);
    void WriteCntParam3(uint8_t* rec, const uint8_t* opt, int optWidth, int rows);
    void WriteCntParam4(uint8_t* rec, const uint8_t* opt, int optWidth, int rows);
    // 1 when a byte of the row is colour code 185.
    static int Has185(const uint8_t* row, int len);
    // Over the 1-based rows first..last of the carrier plan: the first row using the
    // carrier, or with pair set minus the first row using carrier (carrier + 7) % 16
    // + 1; 0 when none, without a plan or for a carrier outside 1-16.
    int GetNextRowForGauzeUsed(uint8_t carrier, int first, int last, int pair) const;
    // Links a node of m_pConList (NewNode) at its head with the next record number,
    // flips the carriage direction and clears bit 1 of m_nAutoMacDrop. 0 after
    // ZT_ST_WRITE_CON_FAILED, the node dropped, when the 16-bit count is exhausted.
    int AppendConNode(tagCNTLIST* node);

    CntList m_pConList;                 // control records, newest first
    // Controller type 5: automatic take-out switch and the carriers of the piece's
    // finishing part, set by the back end before compiling.
    uint8_t m_bAutoTakeOut = 0;
    uint16_t m_wFinishYarn = 0;
    // Colour continuation of systems 1 and 2: the last racking action and the mask of
    // each action group.
    uint8_t m_nLastRockAct = 0;
    uint16_t m_wLastColor[4] = {};
    // Rows that last gave the once-per-row bytes 105, 106 and 110; -1 none.
    int m_nOnceRow[3] = {-1, -1, -1};

    // Engine object
    // One compile object lives for one compile; its pass state is reset per compile.
    // The needle count is the base's m_nWidth (not shadowed here). Owned buffers are
    // vectors (empty = none). Not copyable: the owned lists must not be shared.
    CCompile();
    ~CCompile() override;
    CCompile(const CCompile&) = delete;
    CCompile& operator=(const CCompile&) = delete;

    // Appends the entries of the controller families' command tables: InitCmd for
    // types 0 and 5 (and any other), InitVarnCmd for 2 and 3, InitPellCmd for 1 and 4.
    void InitCmd();
    void InitVarnCmd();
    void InitPellCmd();
    // The command table of the controller type m_nMacType.
    const std::vector<tagCOMMAND>& GetCmdTable() const;
    // 1 when the action lists of all m_nSysCams cam systems are empty.
    int IsNullRow() const;

    // The command byte of one bed (back bed when back is non-zero) of an action list;
    // an empty list gives 0. 1 on success; 0, with cmd unchanged, when the table has
    // no entry for the list's side and action class (ZT_ST_NO_COMMAND is sent).
    int GetActCode(int back, const std::vector<tagACTINFO>& acts,
                   const std::vector<tagCOMMAND>& table, uint8_t& cmd) const;
    // Distinct colour values of action group 0-3 (front knit, front tuck and receive,
    // back knit, back tuck and receive) in order of first appearance, written to out
    // (at most 16 bytes); 182-byte record form.
    void GetColorCode(const std::vector<tagACTINFO>& acts, int group, uint8_t* out) const;
    // The same group as a mask, bit v for colour value v (value 0 never set); 128-byte
    // record form, fake transfers matched in cam system sys (1-4).
    uint16_t GetColorCode(const std::vector<tagACTINFO>& acts, int group, int sys) const;
    // Copies the non-zero bytes of the current system's first two carrier pairs.
    void GetGauzeCode(uint8_t* out) const;
    // Carrier word of a 16-pair carrier table by the controller type.
    int GetCntGauzeCode(const uint8_t* table) const;
    // Carrier bit of one carrier: 1 and 9 give 0x80 ... 8 and 16 give 0x01; others 0.
    static uint8_t GetCntGauzeCode(uint8_t carrier);
    // Appends the record unless its action is 0 or an equal record is in the list.
    // Inline: a pass adds one record per needle, mostly the one it added last.
    static void AddActInfo(std::vector<tagACTINFO>& acts, tagACTINFO info) {
        if (info.bAct == 0) return;
        if (!acts.empty() && acts.back() == info) return;
        if (std::find(acts.begin(), acts.end(), info) != acts.end()) return;
        acts.push_back(info);
    }
    // 1 when the list holds a knitting action.
    static int HasKnit(const std::vector<tagACTINFO>& acts);
    // Action byte of a code record from a tuck mode 5-12; other modes change nothing.
    static void GetTuckMode(tagCODEINFO& info, uint8_t mode);
    // Highest colour code a machine row takes as its own value: 12 (10 reduced), one
    // less when the row holds a fake-transfer code.
    static uint8_t GetMaxCode(const uint8_t* row, int width, uint8_t reduced);
    // Sets the carrier's bit (carrier 1-16) in masks[i - 1] of every 1-based needle i
    // from start to end whose row byte is non-zero.
    static void FillGauzePoint(uint16_t* masks, const uint8_t* row, int start, int end,
                               uint8_t carrier);
    // 1 when a byte of the machine row has the no-selection value 15 in its low nibble.
    static int HasCodeF(const uint8_t* row, int width);

    // Deletes count rows from the 1-based row: the rows after them move down and the
    // last count rows are cleared; nothing unless the rows lie within the plane.
    static void DelRow(int row, int count, int width, int rows, uint8_t* plane);
    // 0-based index of the first non-zero byte, or of the last one with fromRight
    // set; 0 when the row is empty.
    uint16_t GetStartPos(const uint8_t* row, int width, uint8_t fromRight) const;
    // 1 when the 0-based section left..right lies at the right edge of the knitting:
    // walking outwards i = 1, 2, ..., a stitch (not 0, 16, 186) at right + i gives 0,
    // then a needle left - i below 0 gives 0 and a stitch there gives 1; running out
    // of width gives 1.
    static int IsRghtEdge(const uint8_t* row, int width, int left, int right);
    // The same with "a loop on either bed" (loop-origin records) for a stitch.
    static int IsRightEdge(const tagKNITINFO* loops, int width, int left, int right);
    // The section's last needle when it lies at the right edge, else its first; plus 1
    // unless the direction is 2.
    static int GetTransferFirst(const tagTRANSFER& section, const uint8_t* row, int width,
                                uint8_t direction);
    // First 1-based needle from..width holding a loop on either bed; 0 when none.
    static int GetStartCoilPos(const tagKNITINFO* loops, int from, int width);
    // 1 when the up to ten entries on one side of the 1-based position are all 0:
    // leftwards position-10..position-1, else position+1..position+10 (within 1..count).
    static int IsInMid(const uint16_t* values, int count, int position, int leftwards);
    // 1 when two non-zero entries differ.
    static int IsDiffPos(const int16_t* values, int count);
    // The distinct non-zero bytes of the row in order of first appearance (the vector
    // is cleared first); 1 when the row holds an empty needle.
    static int GetColorVct(const uint8_t* row, int width, std::vector<uint8_t>& colors);
    // 1 when one of the first m_nHeight option rows sets the comb (byte 112 = 1).
    int HasQidi(const uint8_t* opt, int rowLen, int) const;

    int m_nRows = 0;                       // pattern rows given to Execute
    uint8_t* m_pPlane[3] = {};             // the three planes given to Execute
    int m_nOptLen = 0;                     // length of one option row (132)
    uint8_t* m_pOptRows = nullptr;         // ZT_OPT rows given to Execute
    static constexpr size_t kDatHead = 4;  // bytes before the first row of the .dat image
    std::vector<uint8_t> m_pDatImage;      // .dat image: the head, then machine rows
    // What a record reads of the machine rows, left for later: a walk that builds the
    // records beside the machine rows closes a pass before the machine row the record
    // names is whole. With m_bLateMarks, GetConLine leaves its no-selection mark (value
    // 15) in m_vLateMarks (the record, the machine row, the place and the bed), and a
    // 128-byte record its no-selection marks, racking-collision warnings, doubled drops
    // and density sections in m_vLateCnt (the record and the option rows and carriage
    // direction its sections are read with).
    struct tagLATEMARK {
        uint16_t nRecord;
        uint16_t wLine;
        uint8_t nPlace;
        bool bFront;
    };
    struct tagLATECNT {
        tagCNTLIST* pNode;
        int16_t nOptRow[3];
        uint8_t bDirection;
        bool bDrops;  // transfers are doubled onto drops (AutoDrop4Transfer)
    };
    bool m_bLateMarks = false;
    std::vector<tagLATEMARK> m_vLateMarks;
    std::vector<tagLATECNT> m_vLateCnt;
    // Finishes the records as they would have been finished with the machine rows at
    // hand, now that m_pDatImage holds them, in the order they were built; then keeps
    // nothing for later.
    void SetLateMarks();
    // The no-selection marks of a 128-byte record (bit 15 of a knitting bed's colours
    // when its .dat row holds a needle without selection), and the warning of a racking
    // record that selects one colour on both beds of a system (the systems' option rows
    // naming its source rows).
    void MarkNoSelection(uint8_t* rec) const;
    void WarnRackCollision(const uint8_t* rec, const int16_t* optRows);
    // The density sections of a 128-byte record from the machine rows, its systems'
    // option rows and the carriage direction.
    void AddDensitySections(tagCNTLIST* node, const int16_t* optRows, uint8_t direction) const;
    std::vector<uint8_t> m_pDatFile;       // the .dat file when doubled, else empty
    // Last value of each machine parameter: density, speed, low roller, high roller,
    // open and close, return distance, spread, sinker, parking point, comb pull.
    uint8_t m_bLastParam[10];
    uint16_t m_nLastRock = 128;            // racking of the last control record
    int m_bMacDropDone = 0;                // the automatic drop check has reported
    std::vector<uint8_t> m_pTflwBack;      // jacquard backing buffer
    uint16_t m_nPrmCount = 0;              // loop entries of the .PRM block
    uint8_t m_bPrm[512] = {};              // the .PRM loop block
    // Pass flags.
    uint8_t m_nTflwSys = 0;                // cam system of a jacquard needle, 0 none
    uint8_t m_bGauzeInOut = 0;             // carrier bring-in / take-out pass
    uint8_t m_nConFlag = 0;                // byte 166 of the 182-byte record
    uint8_t m_bNextTran = 0;               // rest of the row is a pure transfer pass
    uint8_t m_bTranFirst = 0;              // the row begins with a transfer pass
    uint8_t m_bRockPending = 0;            // a racking step is still pending
    uint8_t m_bCamFull = 0;                // no cam-system number left in the pass
    uint8_t m_bNullPass = 0;               // the last closed pass was empty
    uint8_t m_bKnitPass = 0;               // the pass contains knitting
    uint8_t m_nKnitBeds = 0;               // 1 front, 2 back, 4 both
    uint8_t m_nTranMode = 0;               // transfer group size (option byte 101 % 10)
    // m_nDrop4Tran: option byte 101 is above 10, the transfer groups alternate.
    static constexpr uint32_t kDropAltTran = 1u << 4;
    uint8_t m_nRowKnitOpt = 0;             // option byte 12 of the current row
    uint8_t m_nNextRowKnitOpt = 0;         // option byte 12 of the next row
    uint8_t m_nCurSys = 1;                 // current cam system, 1-based
    uint8_t m_bDirection = 0;              // carriage direction 0 / 1
    int16_t m_nPassRock = 0;               // racking of the pass
    uint16_t m_nSysDatLine[4][2] = {};     // .dat lines of each system's halves, 0 none
    int16_t m_nConCount = 0;               // control records so far
    int16_t m_nDatCount = 0;               // machine rows so far
    int16_t m_nRowMark1 = 0;
    int16_t m_nRowMark2 = 0;
    int16_t m_nSysOptRow[4] = {};          // 0-based option row of each system's row
    uint8_t m_bSysRock[4] = {};            // per-system racking marks
    uint8_t m_nMacroNo = 64;               // current user macro, 64 none
    uint8_t m_nMacroLine = 64;             // current macro line, 64 none
    uint16_t m_nYintaWord = 0;             // intarsia carrier word
    uint8_t m_bYintaPass = 0;              // intarsia pass flag
    uint8_t m_nGauzeGroup = 0;             // carrier-group byte
    uint8_t m_bHasJiaFZ = 0;               // ProcessAct placed a fake-transfer code
    uint8_t m_nTflwSide = 0;               // side of the carrier brought in first, 0 left
    int m_bWarning = 0;                    // a warning was reported in this run
    // Per carrier, the last compile row of this walk after which it stood on the other
    // side than before it; -1 for none.
    int16_t m_nGauzeTurnRow[16] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<tagKNITINFO> m_pLoopCount;   // one per needle: loop counts
    std::vector<tagKNITINFO> m_pLoopOrigin;  // one per needle: loop flags and origins
    std::vector<tagACTINFO> m_vActInfo[4];   // actions of each cam system
    uint8_t m_bSysGauze[4][32] = {};       // per system 16 pairs (carrier, partner)
    uint8_t m_bSysVSide[4] = {};           // V-neck side each system knits: 1 left, 2 right
    std::vector<SuoguPair> m_vSuoguPair;   // cable pairs of the row
    std::vector<SuoguCode> m_vSuoguCode;   // the ten allowed cable code pairs
    std::vector<tagCOMMAND> m_vCmd;        // controller types 0, 5 and others
    std::vector<tagCOMMAND> m_vVarnCmd;    // controller types 2, 3
    std::vector<tagCOMMAND> m_vPellCmd;    // controller types 1, 4
    std::vector<tagLOOPINFO> m_vLoop[2];   // loop levels 1 and 2
    std::vector<tagTRANSFER> m_vTransfer;  // transfer sections of the row
    int m_nYintaMark = 0;
    uint8_t m_bNoSecondRec = 0;            // no second record for a one-system pass
    int m_nConMark = 0;                    // goes into the next control record
    // Bits 0-2 yarn-knot / parameter field, 3 more than one loop on a bed, 5-12 the
    // cached transfer-separation mode, 13 code records hold action codes.
    uint32_t m_nCompileFlags = 0;
    static constexpr uint32_t kMultiLoopFlag = 1u << 3;  // m_nCompileFlags: two loops on a bed
    // m_nCompileFlags bits 5-12: the transfer-section kind.
    static constexpr uint32_t kTranKindShift = 5;
    static constexpr uint32_t kTranKindMask = 0xFFu << kTranKindShift;
    std::vector<tagGAUZEINFO> m_pGauzeInfo;  // carrier plan, one per pattern row
    uint16_t m_nIdleCount[16];             // per-carrier counters, 6 at start
    const uint8_t* m_pLinkTran = nullptr;  // preset link transfers per needle, or none
    uint8_t m_bPrevCnt[256] = {};          // copies of the previous 128-byte record
    std::vector<uint8_t> m_pTranMask;      // 1 where a transfer of the pass was accepted
    int m_bTranAllowed = 0;                // current transfer allowed by the spacing rule

    // Carrier positions and automatic corrections
    // Needles and carrier positions are 1-based here unless said otherwise; the
    // carrier plan is m_pGauzeInfo (one record per pattern row, 0-based index).

    // The in/out byte of every carrier 1-16 named in cam system sys's (1-4) carrier
    // pairs becomes state (1 brought in, 2 taken out).
    void SaveGauzeIO(uint8_t state, int sys);
    // Where the carrier can wait out of the way of the rows that follow the 1-based
    // row (a row outside 1..height counts as row 1): a needle 1..width, moving right
    // for direction 0 and left otherwise, or 0 when it need not move.
    int GetGauzeSafePos(uint8_t carrier, int row, uint8_t direction);
    // First or (wantStart 0) last needle of the first section of the carrier; 0 when
    // none.
    static int GetGauzeStopPos(const std::vector<tagSUOGU>& sections, uint8_t carrier,
                               int wantStart);
    // The first IsConflict of the action (racking rock, at the needle) with the
    // actions of the cam systems before the current one; 0 when none.
    int IsActConflictToPreCams(uint8_t action, int8_t rock, int needle);
    // Hanging-stitch warning for a needle (0-based) that knits code 1 (checks its back
    // loop) or 2 (its front loop) in the 0-based row: a loop formed 7 or more source
    // rows earlier is appended once to m_pWarnVct.
    void CheckNeedleHanged(uint8_t code, int needle, int row, const uint8_t* opt,
                           int optWidth);
    // Takes the carriers that are already near their saved position out of their
    // take-out programs and removes the programs that are left with no carrier.
    void DeleteExtraAuxPro();
    // Reports the missing automatic drop-off markers (ZT_ST_DROP_*) from bits 3-5 of
    // m_nModeFlags and m_nWidthMarkCopy; sets m_bMacDropDone when it sent one.
    void CheckAutoMacDrop();
    // Doubles a transfer of one cam system of a 128-byte record onto the other, empty
    // one (command 8), against the previous record m_bPrevCnt; keeps rec as the new
    // previous record.
    void AutoDrop4Transfer(uint8_t* rec);
    // Widens the shaped edge of the 0-based row k (codes of width needles) by one
    // needle towards the next row's edge, by the carrier plan of rows k-1 .. k+1.
    void AutoAddNeedle(uint8_t* row, const uint8_t* next, int width, int k);
    // Widens plane-0 rows 0 .. rows-3 towards the edges of the two rows above them.
    static void AutoModifyEdge(uint8_t* const* planes, int width, int rows,
                               const tagGAUZEINFO* plans);

    AuxConList m_pAuxList;                 // auxiliary programs, newest first
    // Per carrier (index n-1): its take-out program (null none) and the needle
    // position saved with it.
    tagAUXCON* m_pGauzeAuxPro[16] = {};
    int16_t m_nGauzeSavedPos[16] = {};
    // Bits 4-5 of m_nModeFlags as they were when the second-piece start marker was met.
    int m_nWidthMarkCopy = 0;
    // Edge adjustments AutoAddNeedle leaves for its next call.
    int16_t m_nAddNeedleLeft = 0;
    int16_t m_nAddNeedleRight = 0;

    // Machine-file writers
    // Each writer replaces its file as a whole (temporary file, then rename), so a
    // failure leaves the previous file untouched; in a run, a file of the run's set goes
    // straight under its staged name and the set makes it durable (CRunFile). Results:
    // 0 or a ZT_ST_* code.

    // The set the run stages its files in, while a StagingIn of the run lives.
    CFileSet* m_pRunFiles = nullptr;
    // The caller's last step on the staged files of a passed run (CQUOR::SetFinishFiles).
    std::function<bool(CFileSet&)> m_finishFiles;
    class StagingIn {
    public:
        StagingIn(CCompile& compile, CFileSet& files) : m_compile(compile) { compile.m_pRunFiles = &files; }
        ~StagingIn() { m_compile.m_pRunFiles = nullptr; }
        StagingIn(const StagingIn&) = delete;
        StagingIn& operator=(const StagingIn&) = delete;

    private:
        CCompile& m_compile;
    };

    // Builds the .dat image from m_pLineList (m_nDatCount lines of m_nWidth needles),
    // marks the carrier paths into the auxiliary programs, hands a copy to the output
    // image and writes the file (doubled when bit 0 of m_nModeFlags is set). Consumes
    // the machine-row list. ZT_ST_CREATE_DAT_FAILED or ZT_ST_WRITE_DAT_FAILED.
    int WriteDatFile(const std::string& path);
    // The bytes of the .dat file that WriteDatFile wrote: the image, or its doubled form.
    std::span<const uint8_t> DatFileBytes() const {
        return m_pDatFile.empty() ? std::span<const uint8_t>(m_pDatImage) : m_pDatFile;
    }
    // The 182-byte records of m_pConList behind a 4-byte head. Consumes the list once
    // the file is open. ZT_ST_CREATE_CON_FAILED or ZT_ST_WRITE_CON_FAILED.
    int WriteConFile(const std::string& path);
    // The 128-byte records of m_pConList from byte 128 on, with the program links of
    // controller type 5 in byte 114; hands the records to the output image. Consumes
    // the list once the file is open. An empty list gives an empty file.
    int WriteCntFile(const std::string& path);
    // The 512-byte loop table m_bPrm over bytes 0-511; the bytes after them are kept.
    // ZT_ST_CREATE_PRM_FAILED or ZT_ST_WRITE_PRM_FAILED.
    int WritePrmFile(const std::string& path);
    // The same into path, carrying over the parameters of the file at keepFrom (a
    // staged file takes them from the file it will replace).
    int WritePrmFile(const std::string& path, const std::string& keepFrom);
    // Controller type 5: the packed program file as basePath + ".dat", then
    // basePath + ".dst" and the 128-byte basePath + ".con" of the main records.
    // ZT_ST_CREATE_DAT_FAILED, ZT_ST_WRITE_DAT_FAILED, ZT_ST_WRITE_BLOCK_HEAD_FAILED,
    // the .con writer's code, or ZT_ST_WRITE_CON_FAILED when the .dst failed.
    int WriteAuxCntFile(const std::string& basePath);
    // Program link of the 0-based main record: 0 without an auxiliary program there,
    // else the first such program's place counted from the oldest (1 = oldest), plus
    // one for a start and one for an end program with records.
    int GetAuxConIndex(int index) const;
    // The newest auxiliary program that runs before the 1-based .dat line; null none.
    tagAUXCON* GetAuxDatLine(int line);
    // For every needle i (1-based) of the row and carrier bit j set there: extents[j]
    // = i when still 0, extents[16 + j] = i. Returns the OR of the masks. The caller
    // clears the 32 extents.
    static uint16_t GetGauzeArea(int16_t* extents, const tagLINEDATA& row, int width);

    std::vector<tagLINEDATA> m_pLineList;  // machine rows, oldest first
    CRowPool m_RowPool;                    // the row walks' work rows
    // The memory of the split jacquard walk's lists, handed from one row to the next.
    struct SplitLists {
        std::vector<tagSUOGU> sections, ranges;
        std::vector<tagYARNINFO> yarns;
    } m_SplitLists;
    // The needle walk's jacquard colour passes, taken back by the control walk.
    CTflwPassMemo m_TflwPasses;
    // While a MakeDatFile walks (a LineStream lives), each machine row that PushLine
    // finishes goes straight into the needle image and its buffers serve the next row:
    // the list keeps the finished rows' facts, not their needles, and the walk touches
    // the memory of one row instead of one per row. A walk driven by hand keeps them all.
    class LineStream {
    public:
        explicit LineStream(CCompile& e) : e_(e) { e_.m_bStreamLines = true; }
        ~LineStream() { e_.m_bStreamLines = false; }
        LineStream(const LineStream&) = delete;
        LineStream& operator=(const LineStream&) = delete;

    private:
        CCompile& e_;
    };
    bool m_bStreamLines = false;
    std::vector<uint8_t> m_StreamRows;    // .dat head space, then the finished rows' lines
    std::vector<uint8_t> m_StreamCounts;  // the .dat lines (0-2) of each finished row
    // Appends the row's .dat lines (each m_nWidth bytes, cut or padded with zeros) to
    // m_StreamRows and their count to m_StreamCounts.
    void StreamLine(const tagLINEDATA& row);
    // The same for the lines row1 and row2, an empty one being no line.
    void StreamLines(std::span<const uint8_t> row1, std::span<const uint8_t> row2);
    // Pushes a fresh machine row after the head row was streamed or kept.
    void OpenLine();
    tagSUBPRO m_StartPro;                  // controller type 5 start program
    tagSUBPRO m_EndPro;                    // controller type 5 end program
    uint16_t m_nEndConIndex = 0;           // 0-based main record after the end program

    // Closing a pass and loop information
    // Closes the pass into one control record (two for a one-system pass ending in a
    // drop, unless m_bNoSecondRec is set), sets the lead cam system of the next pass
    // by the row's direction rule (option byte 73) and clears the pass state. 1, or 0
    // after ZT_ST_WRITE_CON_FAILED when a record could not be built or numbered.
    int FillConline(uint8_t rule);
    // Lead cam system of the pass after the one just closed (the carriage already
    // turned) by the row's direction rule: 11 system 1, 12 system 2; 1 or 2 when the
    // carriage now stands at the left (right) makes system 2 lead, any other value
    // system 1. Always 1 on a one-system machine.
    uint8_t NextCamSystem(uint8_t rule) const;
    // 1 when the records are 182 bytes long: controller type 0, one system, no cam lock.
    int UsesConLine() const;
    // The pass's record into the zeroed 182-byte buffer; 0 after ZT_ST_WRITE_CON_FAILED.
    int BuildPassRecord(uint8_t* record, int conForm);
    // Appends a built record; a 128-byte one first gets the drop-for-transfer step
    // and its density sections. 0 when AppendConNode refuses it.
    int CloseRecord(const uint8_t* record, int conForm);
    // Empties the carriers, actions, lines and flags of the pass; m_bNullPass tells
    // whether neither cam system 1 nor 2 had a front-bed line.
    void ClearPassState();
    // The node with the 1-based record number; null when none.
    tagCNTLIST* GetConData(int number) const;
    // Loops into the records that close them: level 1, or level 2 when level 1 is
    // empty. GetLoopInfo (types 0 and 5) writes the triple at 176 (182-byte form) or
    // 122 (128-byte form); GetCntLoopInfo (type 1) and GetLuskLoopInfo (type 4) write
    // first line - 1 at 117-118 and the count's low byte at 119.
    void GetLoopInfo();
    void GetCntLoopInfo();
    void GetLuskLoopInfo();
    // Appends level 1 then level 2 to the .PRM loop table at m_nPrmCount. 1, or 0
    // after ZT_ST_WRITE_PRM_FAILED when a loop does not fit in its 64 entries.
    int GetPrmLoopInfo();

    // Shared bookkeeping of the back ends' walks
    // Rows are 0-based; opt are the ZT_OPT rows (stride optWidth rounded up to 4).

    // The planes and option rows hold the rows and needles that the compile walks.
    bool UsableSource(uint8_t* const* planes, const uint8_t* opt, int width, int optWidth,
                      int rows) const;
    // Both walks start from the same carrier, carriage, jacquard and cam state, so that
    // they make the same decisions row by row; clears the carrier direction (byte 65)
    // of the first rows option rows. A back end adds its own walk state.
    virtual void ResetWalkState(uint8_t* opt, int optWidth, int rows);
    // Clears the carrier direction (byte 65) of the first rows option rows.
    static void ClearDirections(uint8_t* opt, int optWidth, int rows);
    // After the needle walk: the carriers away from home are reported and the control
    // walk is announced.
    void BetweenWalks(uint8_t* const* planes, const uint8_t* opt, int width, int optWidth);
    // The run both back ends share. BeginRun takes the run inputs, makes the per-run
    // buffers, clears what an earlier run left (machine rows, records, warning flag,
    // carrier work area, walk state; not the loop levels) and plans the carriers (warning ZT_ST_GAUZE_TOO_CLOSE); false after
    // ZT_ST_STOPPED when the source does not hold the rows and needles to compile.
    bool BeginRun(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows);
    // The stopped run: the loop records go, ZT_ST_STOPPED is sent, the result is 0.
    tagUlmoRetMask StopRun();
    // Controller types other than 0 and 5 stage their .PRM; 0, or the status sent.
    int StagePrmFile(const std::string& stage, const std::string& basePath);
    // Stages the density sections and the control records (.con for types 0 and 5,
    // .CNT otherwise); 0, or the status sent.
    int StageConFiles(const std::string& stage);
    // How the last record of types 1-4 carries the end of the program in byte 116.
    enum class EndMark { OrBit0, SetOne };
    // Marks the last control record as the program's end (byte 175 of a 182-byte
    // record, byte 116 of a 128-byte one) and adds the loops of the controller type.
    // 0 when the loops do not fit the .PRM block (its status sent).
    int MarkProgramEnd(EndMark mark);
    // The passed run: the carrier take-out warning (naming the rows of the run's planes
    // that left the carriers in), the automatic drop check, the staged files moved into
    // place and ZT_ST_PASSED; StopRun when the move failed.
    tagUlmoRetMask FinishRun(CFileSet& files, uint8_t* const* planes, const uint8_t* opt, int width, int optWidth);
    // The control walk's end on every path: the cam list, the cable pairs and the
    // action lists emptied; returns result.
    int EndControlWalk(int result);
    // The carriers of the block follow a stitch at the 0-based needle: passing right
    // to every stitch, passing left only to the first stitch of the call (firstKnit,
    // -1 until then), the leftmost one.
    // Inline: the walks call it at every stitch.
    void FollowStitch(const uint8_t* block, int needle, int& firstKnit) {
        int at = needle + 1;
        if (m_bDirection != 0) {
            if (firstKnit < 0) firstKnit = needle;
            at = firstKnit + 1;
        }
        m_Gauze.ChangeGauzePos(block[0], static_cast<int16_t>(at));
        m_Gauze.ChangeGauzePos(block[1], static_cast<int16_t>(at));
    }
    // The row's flags for its sweeps: the cancel-knitting values of the row and the
    // next, the separate-transfer mode and, in mode 0, the transfer sections of cur0.
    void ReadRowFlags(const uint8_t* opt, int optWidth, int row, const uint8_t* cur0);
    // Reports a warning, marks the run as warned and pauses so that it can be read.
    void Warn(int32_t code, int32_t value);
    // Knit types 21, 31, 41, 51, 61, 72, 82, ... 162: jacquard rows.
    static bool IsTflwKnitType(uint8_t type);
    // Source row of the 0-based row, as status messages carry it.
    static int SrcRow(const uint8_t* opt, int optWidth, int row);
    // Option byte of the 0-based row; 0 outside the run's m_nRows rows.
    uint8_t OptByte(const uint8_t* opt, int optWidth, int row, int byte) const;
    // The machine row being filled: the newest node of m_pLineList. Inline: the
    // walks ask it at every needle.
    tagLINEDATA& HeadLine() {
        if (m_pLineList.empty()) PushLine();
        return m_pLineList.back();
    }
    // Pushes a fresh machine row: front row and carrier masks of m_nWidth, all zero;
    // no back row and no work row. Under a LineStream the row it finishes is streamed.
    void PushLine();
    // The head row's .dat lines are row1 and, when given, row2 (m_nWidth bytes each),
    // and it is finished as PushLine does; under a LineStream they go straight into
    // the needle image.
    void FinishLine(const uint8_t* row1, const uint8_t* row2);
    // Copies the front row into the head row, pushes a fresh row, counts one .dat line.
    void StoreLine(const uint8_t* front);
    void ReverseCarriage();
    void ClearGauzeBlocks();
    // A carriage pass without knitting on the needle-row side: the carriage turns, the
    // carrier blocks are cleared and one control line is counted.
    void EmptyTraverseDat();
    // Closes a pass on the needle-row side with the state changes that closing its
    // control record makes on the other side (EmptyTraverseDat, the pass state cleared,
    // the next cam system by the direction rule), so both walks go on alike.
    void CloseDatPass(uint8_t rule);
    // Stores the row as a machine row of the carrier's pass: the carrier's bit at every
    // non-empty needle, the row marked as knitted in the carriage direction.
    void StoreCarrierLine(const uint8_t* row, uint8_t carrier);
    // Both .dat lines of cam system 1 for the pass.
    void SetPassStart(uint16_t line);
    // A line of a user macro (m_nMacroNo and m_nMacroLine below 64) names its own
    // carrier and partner in option columns 22 and 28 where it sets them.
    void ApplyMacroCarriers(uint8_t* block) const;
    // The cam nibble of needle n's action record: the low nibble of its machine byte,
    // read at the needle a racking of the previous step moved the loop to.
    uint8_t CamNibble(const uint8_t* codes, const uint8_t* steps, const uint8_t* machine,
                      int n) const {
        const uint8_t code = codes[n];
        int at = n;
        const int stepNow = steps[n];
        if (stepNow > 1 && stepNow <= 4) {
            const uint8_t prev = m_bActStep[code][stepNow - 1];
            const bool fixed =
                (code >= 227 && code <= 234) || (m_bShoe != 0 && (code == 188 || code == 189));
            if (ulmo::IsRockLetter(prev) && !fixed) at = n + GetRockNum(prev);
        }
        if (at < 0 || at >= m_nWidth) return 0;
        return machine[at] & 0x0F;
    }
    // Link transfer kinds: 4, 6, 8, 10 move a loop from the front bed to the back, 5, 7,
    // 9, 11 from the back to the front; 8 to 11 are fake transfers that only the cam
    // bookkeeping sees.
    static constexpr bool IsLinkToBack(uint8_t kind) {
        return kind == 4 || kind == 6 || kind == 8 || kind == 10;
    }
    static constexpr bool IsLinkToFront(uint8_t kind) {
        return kind == 5 || kind == 7 || kind == 9 || kind == 11;
    }
    static bool IsLinkFake(uint8_t kind) { return kind >= 8 && kind <= 11; }
    // Moves the needle's loop to the bed its link kind names (loop-origin records): the
    // bed it leaves loses its loop, and a real transfer puts the loop on the other bed,
    // keeping an origin already recorded there. row is 0-based.
    void MoveLinkLoop(int needle, uint8_t kind, int row) {
        if (needle < 0 || needle >= static_cast<int>(m_pLoopOrigin.size())) return;
        tagKNITINFO& loop = m_pLoopOrigin[needle];
        const bool toFront = IsLinkToFront(kind);
        if (!IsLinkFake(kind)) {
            if (toFront) {
                if (loop.bFront == 0) {
                    loop.wFrontNeedle = static_cast<uint16_t>(needle + 1);
                    loop.wFrontRow = static_cast<uint16_t>(row + 1);
                }
                loop.bFront = 1;
            } else {
                if (loop.bBack == 0) {
                    loop.wBackNeedle = static_cast<uint16_t>(needle + 1);
                    loop.wBackRow = static_cast<uint16_t>(row + 1);
                }
                loop.bBack = 1;
            }
        }
        if (toFront) {
            loop.bBack = 0;
        } else {
            loop.bFront = 0;
        }
    }
    // A step that is not knitted still leaves its loop where the knitting would have
    // put it, so that the links to the next row see the right beds.
    static void RecordSkippedLoop(tagKNITINFO& loop, uint8_t action);
    // Moves the needle's step on when it is below 4 and its code acts there.
    static void StepOn(const uint8_t* codes, uint8_t* steps, int n) {
        if (steps[n] < 4 && m_bActStep[codes[n]][steps[n]] != 0) ++steps[n];
    }

    // Pause after a reported warning so that it can be read; 1000 ms by default.
    using PauseFn = void (*)(int milliseconds);
    static PauseFn m_pfnPause;
    static constexpr int kWarningPause = 1000;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ulmo/engine/ccompile.h"

// Back end 2: the compile of machine kinds 2 and 3 (two or three cam systems). Like back
// end 1 it walks the design twice, the needle-data walk and the control-line walk making
// the same decisions in the same order; a design of plain rows and links it walks once
// for both files.
class CCompile2 : public CCompile {
public:
    // Which walk a shared row walk serves: the needle data, the control lines, or both
    // in the one walk.
    enum class Side { Dat, Con, Both };

    // Compiles the design into basePath + the files of the controller type (.dat,
    // .dst and .con for types 0 and 5, .dat, .PRM, .dst and .CNT for the others). Bit 0
    // of the result: the files were written; bit 1: warnings. A stopped run returns 0
    // and leaves the previous files whole. Does nothing (0) without an output window.
    tagUlmoRetMask Execute(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                           const std::string& basePath) override;

    // The two walks over the rows: 1 when they passed, 0 after a failure status. The
    // needle walk writes its .dat to path only when it made machine rows; the control
    // walk leaves its records in m_pConList for Execute to write.
    int MakeDatFile(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                    const std::string& path);
    int MakeConFile(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows);
    // Both files in one walk, for a design of plain rows and links only under
    // controller types 0-4 (WalksOnce): each pass builds its machine rows and its control
    // record together, what a record reads of the machine rows is finished once they
    // are whole, and the messages and files are those of the two walks. 1 when both
    // were walked and the .dat written, 0 after a failure status; -1 when the walk did
    // not get through (the compile stands as before it, nothing sent): the two walks
    // follow and report.
    int MakeDatAndConFiles(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                           const std::string& datPath);
    bool WalksOnce(uint8_t* const* planes, const uint8_t* opt, int width, int optWidth) const;
    // Tests compare the one walk with the two.
    static bool s_bWalkOnce;

    // Plain rows: sweeps of the cam systems over the row until the machine row is full
    // or the row is done. done, in: the previous call closed a machine row; out: this
    // call ended the row or closed a full machine row. rows and spare are not read.
    int ProcessNormalFlwDat(uint8_t* opt, int optWidth, int rows, uint8_t** cur,
                            uint8_t* machine, uint8_t* step, uint8_t* spare, int16_t row,
                            int16_t wd0, int& done, const uint8_t* mask);
    int ProcessNormalFlwCon(uint8_t* opt, int optWidth, int rows, uint8_t** cur,
                            uint8_t* machine, uint8_t* step, uint8_t* spare, int16_t row,
                            int16_t wd0, int& done, const uint8_t* mask);
    int ProcessNormalFlwBoth(uint8_t* opt, int optWidth, uint8_t** cur, uint8_t* machine,
                             uint8_t* step, int16_t row, int16_t wd0, int& done);

    // Ends the pass under construction with the row's rule: the control walk and the one
    // walk of both files close it into a record, the needle walk makes the same state
    // changes. 0 when the record could not be built.
    int TurnPass(Side side, uint8_t rule);
    // The turn inside a jacquard row (0-based row): a pass that used no system gives
    // every system the row as its source row, and no cable racking is pending.
    int TurnTflwPass(Side side, uint8_t rule, int16_t row);

    // The engine's walk state and back end 2's own: no narrow intarsia-3 run open,
    // no auxiliary carrier line, no first knitting row yet.
    void ResetWalkState(uint8_t* opt, int optWidth, int rows) override;
    // The carriers of the start section (m_nStartGauze): all sixteen, or, when a row up
    // to the height carries the start-section mark (byte 95 = 4), those that the rows
    // up to it use. Returns the 1-based marked row, 0 when none.
    int PlanStartSection(const uint8_t* const* planes, const uint8_t* opt, int width,
                         int optWidth);

    // Must the pass end before the next sweep? Asked after the system counter moved on;
    // rule is the row's direction rule (option byte 73). Reads the carriage direction,
    // the system counter and the number of cam systems; changes nothing.
    int IsNeedTurn(uint8_t rule) const;
    // Rules 21 and 22 tie the knitting of a two-system machine to one system: system
    // rule - 20 when the carriage moves left, the other one when it moves right. 0 when
    // the current system must be skipped; 1 when the knitting may go on, after moving
    // the carriers of system 1 to system 2 when that is the one required.
    int IsRightKnitCam(uint8_t rule);
    static constexpr uint8_t kRuleKnitCam1 = 21;
    static constexpr uint8_t kRuleKnitCam2 = 22;

    // May needle n's current step go into the sweep being built? 1 yes; 0 it waits or
    // its step was consumed without output (with done set: the machine row is full and
    // closes first); -1 it conflicts with a cam system already used in the pass; -2 its
    // cable is invalid (ZT_ST_CABLE_ERROR sent). Records the sweep's first accepted
    // action in acts. row is the 0-based design row, wd0 the knitting width; mask, when
    // given, admits the needles whose byte is non-zero.
    // Inline for a needle that knits on (KnitsOn); every other case is decided out of
    // line.
    int IsRightAct(const uint8_t* codes, uint8_t* step, int n, int& done,
                   std::vector<tagACT>& acts, int count, int16_t row, int16_t wd0,
                   const uint8_t* opt, int16_t optWidth, const uint8_t* mask) {
        if (KnitsOn(codes, step, n, acts, mask)) return 1;
        return IsRightActGeneral(codes, step, n, done, acts, count, row, wd0, opt, optWidth, mask);
    }
    // A needle that knits at its step in a sweep whose actions so far knit, as most
    // needles of a row do: it joins with nothing else to decide.
    bool KnitsOn(const uint8_t* codes, const uint8_t* step, int n,
                 const std::vector<tagACT>& acts, const uint8_t* mask) const {
        if (m_bTranFirst || (!m_bKnitPass && m_nTranMode != 0) || m_nRowKnitOpt != 0 ||
            acts.empty() || !ulmo::IsKnitAction(acts.back().bAct) || codes == nullptr ||
            step == nullptr || n < 0 || n >= m_nWidth || (mask != nullptr && mask[n] == 0)) {
            return false;
        }
        const uint8_t code = codes[n];
        const uint8_t s = step[n];
        return s >= 1 && s <= 3 && ulmo::IsKnitAction(m_bActStep[code][s]) && !IsSuogu(code);
    }
    int IsRightActGeneral(const uint8_t* codes, uint8_t* step, int n, int& done,
                          std::vector<tagACT>& acts, int count, int16_t row, int16_t wd0,
                          const uint8_t* opt, int16_t optWidth, const uint8_t* mask);

    // The look-ahead's test of the next row: 1 when its record names no user macro
    // (byte 9), its knit type is none of 40, 50, 60, 70 and one of its needles from..width
    // (1-based) holds a macro colour.
    static int IsMacroRow(const uint8_t* row, int from, int width, const uint8_t* record);

    // The smart passes of the needle walk before the 0-based row: at most one of systems
    // 1, 2, 3, 6 and 7, then the neck opening (4) and the bind-off (5) where the row holds
    // their marks. Each rewrites the design; the height and the carrier plan are then
    // taken again. 0 stops the walk after its status.
    int RunSmartSystems(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                        int16_t row);
    // Would RunSmartSystems run one of systems 1, 2, 3, 6 and 7 before the 0-based row?
    // Changes nothing.
    bool StartsSmartPrePass(const uint8_t* opt, int optWidth, int row) const;
    // The codes whose row starts the neck opening (4) or the bind-off (5).
    static bool IsSmartMark(uint8_t code);

    // Transfer stages (at most four, one machine row) that move the loops of the row
    // just compiled onto the beds the next row needs; bed is the loop-bed map (1 front,
    // 2 back, 3 both), machine a zeroed work row. The control twin returns 0 when a
    // control record could not be built; the needle twin always returns 1.
    int ProcessLinkWithNxtLineDat(uint8_t* opt, int optWidth, int rows, int row,
                                  const uint8_t* cur, const uint8_t* next, const uint8_t* bed,
                                  uint8_t* machine);
    int ProcessLinkWithNxtLineCon(uint8_t* opt, int optWidth, int rows, int row,
                                  const uint8_t* cur, const uint8_t* next, const uint8_t* bed,
                                  uint8_t* machine);
    int ProcessLinkWithNxtLineBoth(uint8_t* opt, int optWidth, int row, const uint8_t* cur,
                                   const uint8_t* next, const uint8_t* bed, uint8_t* machine);

    // A union row (macro number in option byte 9, user-macro colours in the row),
    // compiled line by line of its macro. 0 stops the compile.
    int MakeUnionDatFile(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows, int row);
    int MakeUnionConFile(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows, int row);

    // Jacquard rows. planeRows are the work rows of the three planes, width0 and width1
    // the 1-based last non-empty needles of planes 0 and 1 (-1 for an empty row). The
    // second method serves rows whose plane 2 holds a section of value 1. 0 stops.
    int ProcessTFlwDat(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                       uint8_t* stepRow, int16_t row, int16_t width0, int16_t width1);
    int ProcessTFlwCon(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                       uint8_t* stepRow, int16_t row, int16_t width0, int16_t width1);
    int ProcessTFlwDat2(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                        uint8_t* stepRow, int16_t row, int16_t width0, int16_t width1);
    int ProcessTFlwCon2(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                        uint8_t* stepRow, int16_t row, int16_t width0, int16_t width1);

    // Intarsia rows (knit type 81): option byte 55 picks the mode, 2 (each carrier run
    // its own machine row, against the carriers' travel) or 1 (mode 4: all of one
    // carrier in one machine row). cur are the row's three plane rows, step its step
    // buffer, wd0 the 1-based last non-empty needle of plane 0; nextLine1 and wdNext1
    // (the next row's plane 1) are not read. 0 stops the compile.
    int ProcessYintaDat(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t* nextLine1,
                        uint8_t* step, int16_t row, int16_t wd0, int16_t wdNext1);
    int ProcessYintaCon(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t* nextLine1,
                        uint8_t* step, int16_t row, int16_t wd0, int16_t wdNext1);
    int ProcessYintaDat2(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t* step,
                         int16_t row, int16_t wd0);
    int ProcessYintaCon2(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t* step,
                         int16_t row, int16_t wd0);
    int ProcessYintaDat4(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t* step,
                         int16_t row, int16_t wd0, int16_t unused);
    int ProcessYintaCon4(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t* step,
                         int16_t row, int16_t wd0, int16_t unused);

    // Intarsia rows of knit type 71 (mode 3), two rows at a time: the first knitted
    // rightwards, the second leftwards, each in group passes of its carrier areas.
    // rows0 and rows1 hold rows r, r + 1, r + 2 and r + 3 of planes 0 and 1 (entries 0
    // and 1 the caller's copies; 2 and 3 null beyond the design); width is the machine
    // width. 1 on success, 0 stops the compile.
    int ProcessYintaDat3(uint8_t* opt, int optWidth, int rows, uint8_t** rows0, uint8_t** rows1,
                         int width, int16_t row);
    int ProcessYintaCon3(uint8_t* opt, int optWidth, int rows, uint8_t** rows0, uint8_t** rows1,
                         int width, int16_t row);
    // 1 when an area of the list is narrower than the carrier safety length (its last
    // needle minus its first below CCPL::m_nYintaSafe): such pairs take four groups.
    static uint8_t GetYinta3Mode(std::vector<tagSUOGU> sections);
    // The group passes of a mode-3 row: one carriage pass that moves the carriers of
    // one group of areas and knits another. pair holds the row's plane-0 and plane-1
    // rows; own, prev and next are the area lists of the row, of the pair's first row
    // and of the row after; second is 0 for the pair's first row, 1 for its second.
    // mask marks the needles knitted. The needle routines return 1; the control
    // routines 0 when a control record could not be built.
    int ProcessYintaDat3_ODD1(uint8_t* opt, int optWidth, int rows, uint8_t** pair,
                              std::vector<tagSUOGU> own, std::vector<tagSUOGU> prev,
                              std::vector<tagSUOGU> next, uint8_t* work, uint8_t* step,
                              int16_t row, int16_t wd, uint8_t* mask, uint8_t second);
    int ProcessYintaDat3_EVEN1(uint8_t* opt, int optWidth, int rows, uint8_t** pair,
                               std::vector<tagSUOGU> own, std::vector<tagSUOGU> prev,
                               std::vector<tagSUOGU> next, uint8_t* work, uint8_t* step,
                               int16_t row, int16_t wd, uint8_t* mask, uint8_t second);
#define ZT_YINTA3_GROUP_DECL(name)                                                          \
    int name(uint8_t* opt, int optWidth, int rows, uint8_t** pair, std::vector<tagSUOGU> own, \
             std::vector<tagSUOGU> prev, uint8_t* work, uint8_t* step, int16_t row, int16_t wd, \
             uint8_t* mask, uint8_t second);
    ZT_YINTA3_GROUP_DECL(ProcessYintaDat3_NUM1)
    ZT_YINTA3_GROUP_DECL(ProcessYintaDat3_NUM2)
    ZT_YINTA3_GROUP_DECL(ProcessYintaDat3_NUM3)
    ZT_YINTA3_GROUP_DECL(ProcessYintaDat3_NUM4)
    ZT_YINTA3_GROUP_DECL(ProcessYintaCon3_ODD1)
    ZT_YINTA3_GROUP_DECL(ProcessYintaCon3_EVEN1)
    ZT_YINTA3_GROUP_DECL(ProcessYintaCon3_NUM1)
    ZT_YINTA3_GROUP_DECL(ProcessYintaCon3_NUM2)
    ZT_YINTA3_GROUP_DECL(ProcessYintaCon3_NUM3)
    ZT_YINTA3_GROUP_DECL(ProcessYintaCon3_NUM4)
#undef ZT_YINTA3_GROUP_DECL

    // V-neck rows (knit type 91, or option byte 57 = 10 or 11 on any type but 81): the
    // hollow, the V length and option bytes 55 and 57 pick mode 1 (each side its own
    // machine row), mode 2 (both sides in one machine row) or mode 3 (jacquard sides).
    // Arguments as for the intarsia rows; 0 stops the compile.
    int ProcessVCllrDat(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t* nextLine1,
                        uint8_t* step, int16_t row, int16_t wd0, int16_t wdNext1);
    int ProcessVCllrCon(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t* nextLine1,
                        uint8_t* step, int16_t row, int16_t wd0, int16_t wdNext1);
    int ProcessZTVCllrDat1(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t* step,
                           int16_t row, int16_t wd0);
    int ProcessZTVCllrCon1(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t* step,
                           int16_t row, int16_t wd0);
    int ProcessZTVCllrDat2(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t* step,
                           int16_t row, int16_t wd0);
    int ProcessZTVCllrCon2(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t* step,
                           int16_t row, int16_t wd0);
    // Mode 3: jacquard sides, one colour of both sides per cam system with its backing.
    // 0 on success; -102 (carrier 17 in the yarn group), -103 (a colour's carriers on
    // different sides) or, on the control side, -105 (a record could not be built).
    int ProcessZTVCllrDat3(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t* step,
                           int16_t row, int16_t wd0);
    int ProcessZTVCllrCon3(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t* step,
                           int16_t row, int16_t wd0);

    // Carrier bring-in to the sections of a jacquard row and take-out after it; machine
    // is a work row owned by the caller. 0 for an empty section list or a failed close.
    int TakeGauzeInDat(uint8_t* machine, const std::vector<tagSUOGU>& sections, uint8_t rule);
    int TakeGauzeOutDat(uint8_t* machine, const std::vector<tagSUOGU>& sections, uint8_t rule);
    int TakeGauzeInCon(uint8_t* opt, int optWidth, int rows, int16_t row, uint8_t* machine,
                       const std::vector<tagSUOGU>& sections);
    int TakeGauzeOutCon(uint8_t* opt, int optWidth, int rows, int16_t row, uint8_t* machine,
                        const std::vector<tagSUOGU>& sections);

    // Yarn knot of carrier 1-16 before the 0-based row: two passes that tie the yarn on
    // the loops at the fabric's edge. 0 when a control record could not be built.
    int YarnKnotDat(int16_t row, uint8_t carrier);
    int YarnKnotCon(int16_t row, uint8_t carrier);

    // Controller type 5: carriers placed for the start board before the 0-based row, and
    // carriers far from the knitting moved away; both build auxiliary programmes on the
    // needle side only, the control side moves the same carriers.
    void TGauzeForQdb(int row, Side side = Side::Dat);
    void TFarGauze(int row, Side side = Side::Dat);
    // The start-section step of both walks before row i (controller type 5): the turn at
    // the mark, the snapshot of the carriers, and on the control side the start board and
    // board-end programmes, once per run. 0 stops the walk.
    int StartSectionStep(Side side, const uint8_t* opt, int optWidth, int row);
    // The start board and the board ends of controller type 5. extraCarriers are
    // carriers to bring in besides those of the main records, bit 16 - c for carrier c;
    // markedRow is the 0-based row of the start-section mark; the gap (1-based needles,
    // 0 and 0 for none) is a run of empty needles between two parts of the knitting.
    void AutoBoardStart(uint16_t extraCarriers, int markedRow);
    void Auto2GauzeBoardEnd(int gapFirst, int gapLast);
    void AutoBoardEndForNeck(int gapFirst, int gapLast);
    // The carriers' sides and positions when the needle walk reached the row after the
    // first start-section mark; the board ends bring their carriers in from there.
    uint8_t m_StartSectDrt[16] = {};
    int16_t m_StartSectPos[16] = {};

    // Racking of the 0-based row: option byte 29, negated when byte 28 is 1.
    int8_t RowRock(const uint8_t* opt, int optWidth, int row) const;

    // Set when a transfer follows a racking or transfer step of its needle: the machine
    // row closed before it, and the row may not end on exhausted cam codes until an
    // ordinary action has passed.
    uint8_t m_bTranAfterRock = 0;
    // The plain row handed its trailing transfers over to the link with the next row.
    uint8_t m_bLinkHandOver = 0;
    // Carriers of the start section, bit n-1 for carrier n; read by the start board
    // and the board end.
    uint16_t m_nStartGauze = 0xFFFF;
    // Intarsia mode 3 pairs: -1 no narrow run open, 0 the last pair took two groups,
    // 1 it took four and the carriers its entry row turned may still be turned back.
    int32_t m_nYinta3Mode = -1;
    // Lines of the auxiliary carrier programs made so far.
    uint16_t m_nAuxLineCount = 0;
    // Carriers a far-carrier move has brought from the left (bit n-1 for carrier n):
    // only a carrier's first such move is kept for the writer to drop again.
    uint16_t m_wFarGauze = 0;
    // The link transfer row of the walk (kinds 4, 5, 8, 9 per needle): the trailing
    // transfers a plain row handed over, read by the link through m_pLinkTran.
    std::vector<uint8_t> m_LinkTran;
    // The memory of the plain walk's action list, handed from one call to the next.
    std::vector<tagACT> m_vPlainActs;
    // The memory of the jacquard V-neck row's lists, handed from one row to the next.
    struct VNeckLists {
        std::vector<tagSUOGU> sections;
        std::vector<tagYARNINFO> yarns, left, right;
    } m_VNeckLists;
    // 1-based first row that knits, 0 none yet; found by the control-line walk.
    uint16_t m_nFirstKnitRow = 0;

private:
    int LinkWithNextRow(Side side, const uint8_t* opt, int optWidth, int row, const uint8_t* cur,
                        const uint8_t* next, const uint8_t* bed, uint8_t* machine);
};

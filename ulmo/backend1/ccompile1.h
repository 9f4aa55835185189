#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ulmo/engine/ccompile.h"

// Back end 1: the compile of machine kind 1 (and of kind 2 with a cam lock). Two walks
// over the design rows make the same decisions in the same order: the needle-row walk
// builds the machine rows of the .dat (the "Dat" methods), the control-line walk the
// control records (the "Con" methods), so that every record names machine rows of
// its own pass. The twins of each row kind share one walk where they can.
//
// Conventions of the row kinds: rows are 0-based; `opt` are the ZT_OPT rows (stride
// optWidth rounded up to 4); `cur` / `planeRows` the work copies of the current row of
// planes 0, 1 and 2 (m_nWidth bytes each); `step` the step of every needle (1-3, 4 or
// more done); widths named wd0 / width0 / width1 are 1-based last non-empty needles
// (CCompile::GetWidth). A result of 0 means the row kind has reported its failure.
class CCompile1 : public CCompile {
public:
    CCompile1();
    ~CCompile1() override;

    // Compiles the design into basePath + .dat, .dst, .con or .CNT and, for controller
    // types 1-4, .PRM. Bit 0 of the result: the files were written; bit 1: warnings.
    // Does nothing (result 0) without a live output window.
    tagUlmoRetMask Execute(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                           const std::string& basePath) override;

    // The two walks: 1 when their files were written, 0 after a failure status. A
    // needle-row walk that makes no machine row writes nothing and fails with
    // ZT_ST_WRITE_DAT_FAILED.
    int MakeDatFile(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                    const std::string& path);
    int MakeConFile(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                    const std::string& basePath);
    // Both files in one walk, for a design of plain rows and links only under any
    // controller type but 5 (WalksOnce): each pass builds its machine row and its
    // control record together, what a record reads of the machine rows is finished once
    // they are whole, and the messages and files are those of the two walks. 1 when
    // both were written, 0 after a failure status; -1 when the walk did not get through
    // (the compile stands as before it, nothing sent): the two walks follow and report.
    int MakeDatAndConFiles(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                           const std::string& stage);
    bool WalksOnce(uint8_t* const* planes, const uint8_t* opt, int width, int optWidth) const;
    // The one walk's rule for the 0-based row i whose plane-0 codes are codes: a plain
    // row of plain codes, with nothing after it that only the two walks do.
    bool OneWalkTakesRow(const uint8_t* opt, int optWidth, int i, const uint8_t* codes) const;
    // Tests compare the one walk with the two.
    static bool s_bWalkOnce;

    // Which files a row kind builds: the machine rows, the control records, or both.
    enum class WalkFiles { Dat, Con, Both };

    // Plain rows: at most one machine row per call. special, in: the previous pass of
    // the row was a special row kind; out: 1 when the next call must start a new pass.
    // bed is not read.
    int ProcessNormalFlwDat(uint8_t* opt, int optWidth, int rows, uint8_t** cur,
                            uint8_t* machine, uint8_t* step, uint8_t* bed, int16_t row,
                            int16_t wd0, int& special);
    int ProcessNormalFlwCon(uint8_t* opt, int optWidth, int rows, uint8_t** cur,
                            uint8_t* machine, uint8_t* step, uint8_t* bed, int16_t row,
                            int16_t wd0, int& special);
    int ProcessNormalFlwBoth(uint8_t* opt, int optWidth, uint8_t** cur, uint8_t* machine,
                             uint8_t* step, int16_t row, int16_t wd0, int& special);
    // May needle n's current action join the pass being built? 0 not now, 1 yes (unless
    // special was set: close the pass before it), -1 racking begins, (n + 1) << 16 a
    // broken cable crossing.
    // Inline for a needle that knits on (KnitsOn); every other case is decided out of
    // line.
    int IsRightAct(const uint8_t* codes, uint8_t* step, int n, int& special,
                   std::vector<tagACT>& acts, int count, int16_t wd0) {
        if (KnitsOn(codes, step, n, acts)) {
            // A knitting needle is pending: the rest of the row is no pure transfer pass.
            m_bNextTran = 0;
            return 1;
        }
        return IsRightActGeneral(codes, step, n, special, acts, count, wd0);
    }
    // A needle that knits at its step in a knitting pass whose actions so far knit, as
    // most needles of a row do: it joins the pass with nothing else to decide.
    bool KnitsOn(const uint8_t* codes, const uint8_t* step, int n,
                 const std::vector<tagACT>& acts) const {
        if (!m_bKnitPass || m_bTranFirst || m_bRockPending || m_nRowKnitOpt != 0 ||
            acts.empty() || !ulmo::IsKnitAction(acts.back().bAct) || codes == nullptr ||
            step == nullptr || n < 0 || n >= m_nWidth) {
            return false;
        }
        const uint8_t code = codes[n];
        const uint8_t s = step[n];
        return s >= 1 && s <= 3 && ulmo::IsKnitAction(m_bActStep[code][s]) && !IsSuogu(code);
    }
    int IsRightActGeneral(const uint8_t* codes, uint8_t* step, int n, int& special,
                          std::vector<tagACT>& acts, int count, int16_t wd0);

    // Transfer passes that move the loops of the row just compiled onto the beds the
    // next row needs; machine is a zeroed work row.
    int ProcessLinkWithNxtLineDat(uint8_t* opt, int optWidth, int rows, int row,
                                  const uint8_t* cur, const uint8_t* next, const uint8_t* bed,
                                  uint8_t* machine);
    int ProcessLinkWithNxtLineCon(uint8_t* opt, int optWidth, int rows, int row,
                                  const uint8_t* cur, const uint8_t* next, const uint8_t* bed,
                                  uint8_t* machine);
    int ProcessLinkWithNxtLineBoth(int row, const uint8_t* cur, const uint8_t* next,
                                   const uint8_t* bed, uint8_t* machine);

    // Carrier bring-in to the edge of each section and take-out to the edge of the row,
    // by m_nTflwSide; 0 for an empty section list.
    int TakeGauzeInDat(uint8_t* machine, const std::vector<tagSUOGU>& sections);
    int TakeGauzeOutDat(uint8_t* machine, const std::vector<tagSUOGU>& sections);
    int TakeGauzeInCon(uint8_t* opt, int optWidth, int rows, int16_t row, uint8_t* machine,
                       const std::vector<tagSUOGU>& sections);
    int TakeGauzeOutCon(uint8_t* opt, int optWidth, int rows, int16_t row, uint8_t* machine,
                        const std::vector<tagSUOGU>& sections);

    // Yarn knot of carrier 1-16 before the 0-based row.
    void YarnKnotDat(int16_t row, uint8_t carrier);
    void YarnKnotCon(int16_t row, uint8_t carrier);

    // Jacquard rows, one pass per yarn record of the row's group.
    int ProcessTFlwDat(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                       uint8_t* stepRow, int16_t row, int16_t width0, int16_t width1);
    int ProcessTFlwCon(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                       uint8_t* stepRow, int16_t row, int16_t width0, int16_t width1);
    // The second form: plain areas of plane 2 value 1 with their own carriers around one
    // jacquard range, carriers brought in before and taken out after.
    int ProcessTFlwDat2(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                        uint8_t* stepRow, int16_t row, int16_t width0, int16_t width1);
    int ProcessTFlwCon2(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                        uint8_t* stepRow, int16_t row, int16_t width0, int16_t width1);

    // Intarsia rows (knit type 81) by their sub-mode, byte 55.
    int ProcessYintaDat(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                        uint8_t* nextRow1, uint8_t* stepRow, int16_t row, int16_t width0,
                        int16_t width1);
    int ProcessYintaCon(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                        uint8_t* nextRow1, uint8_t* stepRow, int16_t row, int16_t width0,
                        int16_t width1);
    int ProcessYintaDat2(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                         uint8_t* stepRow, int16_t row, int16_t width0);
    int ProcessYintaCon2(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                         uint8_t* stepRow, int16_t row, int16_t width0);

    // V-neck rows (knit type 91): each side in its own pass, or both in one (the wide
    // form) when byte 55 is 2 and the hollow is at least m_nVLen.
    int ProcessVCllrDat(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                        uint8_t* nextRow1, uint8_t* stepRow, int16_t row, int16_t width0,
                        int16_t width1);
    int ProcessVCllrCon(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                        uint8_t* nextRow1, uint8_t* stepRow, int16_t row, int16_t width0,
                        int16_t width1);
    int ProcessVCllrDat2(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                         uint8_t* stepRow, int16_t row, int16_t width0);
    int ProcessVCllrCon2(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                         uint8_t* stepRow, int16_t row, int16_t width0);
    int ProcessZTVCllrDat2(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                           uint8_t* stepRow, int16_t row, int16_t width0);
    int ProcessZTVCllrCon2(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                           uint8_t* stepRow, int16_t row, int16_t width0);

    // A row holding user-macro colours, compiled line by line of its macro; a row
    // whose macro defines none of its colours fails with ZT_ST_CODE_UNDEFINED.
    int MakeUnionDatFile(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                         int row);
    int MakeUnionConFile(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                         int row);

    // Shared bookkeeping of the row kinds (the rest is the engine's)
    // Closes the pass of cam system 1 into a control record for the 0-based row: its
    // source row, no cable racking, FillConline(0).
    int CloseConPass(int16_t row);

    // Work rows of the link passes, kept across rows so that a row allocates nothing.
    std::vector<uint8_t> m_linkSelect;
    std::vector<uint8_t> m_linkKinds;
    // The memory of the plain walk's action list, handed from one call to the next.
    std::vector<tagACT> m_vPlainActs;
};

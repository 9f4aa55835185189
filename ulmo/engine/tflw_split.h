#pragma once
// The walk of a jacquard row whose backing plane holds runs of 1, as both back ends
// share it for both walks: the row's settings and sections, the order in which its
// sections and runs are served, the needles of a run, a colour pass with its backing,
// the tie between neighbours, and when the row's carriers are taken out. Each back end
// derives and turns the runs and colours into passes its own way.

#include <cstdint>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/tflw_rows.h"
#include "ulmo/engine/tflw_tuck.h"
#include "ulmo/model/suogu.h"

class CSplitJacquardWalk {
public:
    // The row's walk: 1, or 0 when a step failed (it reported where it has a status).
    int Run(int16_t width1);

protected:
    // con: the control walk. runsWithoutSection: a backing row without a value of 2 or
    // more is one section of runs over its non-empty needles; otherwise it is the one
    // jacquard section the engine's ReadTRange gives.
    CSplitJacquardWalk(CCompile& e, bool con, uint8_t* opt, int optWidth, int rows, uint8_t** planes,
                       uint8_t* steps, int16_t row, bool runsWithoutSection);
    // The lists' memory goes back to the engine for the next row.
    virtual ~CSplitJacquardWalk();
    CSplitJacquardWalk(const CSplitJacquardWalk&) = delete;
    CSplitJacquardWalk& operator=(const CSplitJacquardWalk&) = delete;

    // What a back end does before the row's carriers are checked; 0 stops.
    virtual int BeforeSections() { return 1; }
    // The bring-in before the sections and the take-out after the row; 0 stops.
    virtual int BringIn() = 0;
    virtual int TakeOut() = 0;
    // The runs of a plain section and the colour passes of a jacquard section; 0 stops.
    virtual int PlainRuns(const tagSUOGU& range) = 0;
    virtual int ColourPasses(const tagSUOGU& range) = 0;

    // The i-th of the list in serving order.
    const tagSUOGU& Served(const std::vector<tagSUOGU>& list, size_t i) const {
        return list[forward_ ? i : list.size() - 1 - i];
    }
    // The runs of one carrier of plane 1 inside a plain section.
    std::vector<tagSUOGU> Runs(const tagSUOGU& range) const;
    // In both, sys is the 0-based cam system of the sweep, which takes the control
    // walk's records and lines.
    // The run's needles into the cleared front row; then its carrier turns and stands
    // past the run's far side, and a run that knits is tied to the next one. true when
    // it knits.
    bool KnitRun(const tagSUOGU& run, uint8_t& nextCam, int sys);
    // The colour pass of yarn over the row into the cleared front and back rows, the
    // tie of the section's last colour, the backing of colours 1-16 and the pass as
    // machine rows or as the lines of system sys's record; the carriers end past the
    // section's side the carriage leaves.
    void ColourPass(int k, const tagYARNINFO& yarn, const tagSUOGU& range, int sys);

    CCompile& e_;
    const bool con_;
    uint8_t* const opt_;
    const int optWidth_;
    const int rows_;
    uint8_t** const planes_;
    uint8_t* const steps_;
    const int16_t row_;
    tflw::RowSettings r_;
    std::vector<tagSUOGU> sections_;  // carrier sections
    CPooledRow front_;  // the pass's front row, and the bring-in's work row

private:
    int ReadRow();
    uint8_t FirstSide() const;
    // The tie (cam 4 in both nibbles) on the needle beyond edge in serving order,
    // unless edge ends the row; the control walk records it as {4, 68} in system sys.
    void Tie(int edge, int sys);

    const bool runsWithoutSection_;
    std::vector<tagSUOGU> ranges_;  // backing sections
    bool forward_ = false;          // sections and runs served first to last
    int farEnd_ = 0;
    tagTRANSFER whole_{};  // needles 1 to the colour row's last: the backing's extent
    TflwTuck noTucks_{0, 0};  // never switched on: these rows fill no gaps with tucks
    CPooledRow back_;
    CPooledRow extra_;  // stays empty without tucks
    CPooledRow mark_;   // shared by the colour passes of the row (backing types 6, 7)
};

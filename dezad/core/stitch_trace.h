#pragma once

#include <cstdint>
#include <vector>

#include "dezad/core/buildup_picture.h"

// Follows a clicked loop through the passes: forward to where it is knitted over,
// dropped or transferred, backward to the pass that formed it and through the
// transfers that brought it to its needle. Every loop position met is a trace mark.
namespace dezad {

enum class Bed { Back = 0, Front = 1 };

// A red box over the picture, in 1-based cells of the view's cache bitmap.
struct TraceMark {
    int32_t nBed;     // 1 front (lower half of the cell), 0 back (upper half)
    int32_t nColumn;  // needle - first visible needle + 1
    int32_t nRow;     // 1 + the display row of the pass
    bool operator==(const TraceMark&) const = default;
};

// Where the view draws: display row r (0 at the top) shows pass
// nFirstPass + nRows - 1 - r.
struct TraceFrame {
    int nFirstNeedle = 0;  // 0-based needle of the first visible column
    int nFirstPass = 0;    // 0-based pass of the bottom display row
    int nRows = 0;         // display rows
    int RowOfPass(int pass) const { return nFirstPass + nRows - pass; }
};

class StitchTrace {
public:
    StitchTrace(const BuildupPicture& picture, const TraceFrame& frame);

    // The marks of a click on needle `needle` (0-based) of pass `pass`, on the front
    // bed or the back bed: the clicked cell, then the trace.
    std::vector<TraceMark> Click(int needle, int pass, bool front);

private:
    void StartTrace(int needle, int pass, bool front);
    void TraceForward(int needle, int pass, Bed bed);
    void TraceBackward(int needle, int pass, Bed bed);
    // Marks where the loop at needle lands when pass `pass` transfers it onto bed
    // `target`; with move, needle becomes that needle.
    void MarkTransfer(int& needle, int pass, Bed target, bool move);
    void AddMark(Bed bed, int needle, int pass);
    bool Selects(int pass, Bed bed, int needle) const;

    const BuildupPicture& m_rPicture;
    TraceFrame m_Frame;
    std::vector<TraceMark> m_vecMarks;
};

}  // namespace dezad

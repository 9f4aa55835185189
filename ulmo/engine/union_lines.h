#pragma once
// The walk over the lines of a union row, as both back ends make it. A union row holds
// user-macro colours (120-183) and names its macro in option byte 9; each line of the
// macro turns the colours into that line's codes and is compiled like a row of its own,
// then linked with the next line. From the second line on only the macro colours knit:
// the row's plain stitches belong to its first line. Which row kind compiles a line and
// how a line is linked are the back end's.

#include <array>
#include <cstdint>
#include <vector>

#include "ulmo/engine/ccompile.h"

// Knit types whose union lines go to the jacquard rows' first method: 21-61 (every
// type in between too), 72, 82, 92 and 100-169.
bool IsUnionTflwType(uint8_t type);

// Where the back ends' readings of the walk differ.
struct UnionWalkRules {
    // The cam triangles of each line are checked (ZT_ST_CAM_ERROR).
    bool checkCams;
    // A row none of whose colours has a line is refused (ZT_ST_CODE_UNDEFINED); without
    // this rule such a row compiles nothing and the walk goes on.
    bool refuseUndefined;
};

class CUnionLineWalk {
public:
    // row: the 0-based union row of the planes (stride: width) and option rows.
    CUnionLineWalk(CCompile& e, uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                   int16_t row, UnionWalkRules rules);
    virtual ~CUnionLineWalk() = default;
    CUnionLineWalk(const CUnionLineWalk&) = delete;
    CUnionLineWalk& operator=(const CUnionLineWalk&) = delete;

    // 1 when every line was compiled. 0 after a status: ZT_ST_MACRO_OUT_OF_RANGE for a
    // macro number above 64, ZT_ST_KNIT_TYPE_ERROR for a line the row kinds cannot
    // finish, or the failing row kind's own.
    int Walk();

protected:
    // One call of the row kind of the knit type over the current line, with
    // m_bTranFirst and m_bKnitPass set for its steps; done: the plain rows' flag,
    // 0 at the start of each line. 0 stops.
    virtual int Sweep(int& done) = 0;
    // Links the current line with the next one (loop-bed map bed_). 0 stops.
    virtual int Link() = 0;
    // After a line (and its link), before the next one.
    virtual void LineDone() {}

    // Last 1-based needles of the design's plane rows (-1 for an empty row): plane 0 and
    // plane 1 of the row, plane 1 of the next row.
    int16_t Width0() const { return width0_; }
    int16_t Width1() const { return width1_; }
    int16_t NextWidth1() const { return nextWidth1_; }

    CCompile& e_;
    uint8_t* const opt_;
    const int optWidth_;
    const int rows_;
    const int16_t row_;
    const uint8_t type_;  // knit type of the row, that of every line
    // The current line's rows of the three planes and the next line's (plane 1: the
    // design's next row, plane 2 empty), m_nWidth bytes each.
    std::array<std::vector<uint8_t>, 3> line_, next_;
    uint8_t* lineRows_[3] = {};
    std::vector<uint8_t> step_;     // each needle's step of the current line
    std::vector<uint8_t> bed_;      // loop-bed map of the line (1 front, 2 back, 3 both)
    std::vector<uint8_t> machine_;  // the row kinds' and the link's work row

private:
    int WalkLine(uint8_t macro);

    const uint8_t* const design0_;
    const UnionWalkRules rules_;
    int16_t width0_ = -1;
    int16_t width1_ = -1;
    int16_t nextWidth1_ = -1;
};

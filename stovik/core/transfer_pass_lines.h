#pragma once

#include <cstdint>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "stovik/core/needle_rows_view.h"

// The pieces the transfer-pass merge is built from: tests on 128-byte control lines,
// the needles a line works on, and the ways two passes are put into one line.
namespace stovik {

using ControlLineBytes = CntLineBytes;

// Half-blocks 0-3: the front and back half-blocks of cam systems 1 and 2.
uint16_t HalfBlockRow(const ControlLineBytes& line, int halfBlock);
// Both colour masks of the half-block, or-ed.
uint16_t HalfBlockMask(const ControlLineBytes& line, int halfBlock);

// No carrier in systems 1 and 2. Bytes 80 and 83 hold carriers 9-16 only where byte
// 98 is 0xAA; without that mark the writers put the constant 0x80 there.
bool IsCarrierFree(const ControlLineBytes& line);
// A command of systems 1 and 2 transfers (1, 4 or 6).
bool IsTransferLine(const ControlLineBytes& line);
// All four commands of systems 1 and 2 are 0.
bool IsEmptyLine(const ControlLineBytes& line);
// System 1 or 2 has neither a command nor a colour.
bool IsSystemEmpty(const ControlLineBytes& line, int system);
int RackingAmount(const ControlLineBytes& line);

// The merge's own copy of the needle rows; FindRuns marks bridged gaps in it.
class MergePattern {
public:
    explicit MergePattern(const NeedleRowsView& rows);

    int Width() const { return width_; }
    // True for 1-based rows 1 ... height.
    bool HasRow(int row) const { return row >= 1 && row <= height_; }
    uint8_t Code(int row, int needle) const;
    void SetCode(int row, int needle, uint8_t code);

private:
    int width_;
    int height_;
    std::vector<uint8_t> codes_;
};

// First and last needle (0-based), both -1 when none.
struct NeedleExtent {
    int first = -1;
    int last = -1;
};

// The needles that the half-blocks of system 1, or of systems 1 and 2, select.
NeedleExtent ExtentOverSystem1(const ControlLineBytes& line, const MergePattern& pattern);
NeedleExtent ExtentOverBothSystems(const ControlLineBytes& line, const MergePattern& pattern);

// Needles the carriage head covers plus `inches` of clearance, at `gauge` needles per
// inch; clamped to INT_MAX.
int HeadSpan(float headLengthCm, int gauge, int inches);

struct NeedleRun {
    int first;
    int last;
};

// Runs of needles of the 1-based row whose code is not 0 and selected by mask; gaps of
// up to nine needles are bridged. At most 16 runs. Needles of code 0 inside a run get
// code 15, so that the split line selects them.
std::vector<NeedleRun> FindRuns(MergePattern& pattern, int row, uint16_t mask);

// Limits the line to the colours found under the run and sets its commands so that the
// bed holding those colours transfers (1) and the other receives (4).
void SplitRun(ControlLineBytes& line, const MergePattern& pattern, NeedleRun run);

// System 1 works on one half-block only, and its selected needles form an unbroken run.
bool IsSolidRun(const ControlLineBytes& line, const MergePattern& pattern);

// Puts both systems of `other` into systems 3 and 4 of `target`, each pass with its
// working system first; the target's carriers of systems 3 and 4 stay.
void MergeInto(ControlLineBytes& target, const ControlLineBytes& other);
// Puts system 1 of `other` into system 3 of `target`.
void MergeIntoSingle(ControlLineBytes& target, const ControlLineBytes& other);

}  // namespace stovik

#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/backend1/ccompile1.h"

// One call of a row kind that knits a row area by area, each area with its own
// carriers (intarsia and V-neck rows). The needle-row walk and the control-line walk
// run the same code and differ only inside this class: a closed pass becomes a
// machine row on the one side and a control record on the other, exactly one record
// per pass or empty traverse on both sides.
class CAreaWalk {
public:
    enum Side { kDat, kCon };

    CAreaWalk(CCompile1& engine, Side side, int16_t row);

    // width0 (the last non-empty needle, 1-based) kept within the bed, so that the
    // walk over needles 0..Width-1 never leaves the work rows.
    int Width(int16_t width0) const;
    // Carrier block of the current cam system.
    uint8_t* Block();
    // Machine row of the pass being built, m_nWidth bytes.
    uint8_t* Work() { return m_work.data(); }
    bool WorkEmpty() const;
    void ClearWork();

    // The needle's byte has been written into the work row: the control side records
    // its action (as it was before) with the byte's low nibble; the step moves on.
    void Knitted(const uint8_t* codes, uint8_t* steps, int n, uint8_t action);
    // Control side: an action of the pass that no step of the walk stands for (a link
    // mark).
    void AddAction(uint8_t action, uint8_t cam);

    // A carriage pass without knitting that takes the carriage to the carrier's side.
    // 0 when its control record failed.
    int EmptyTraverse();
    // Needle-row side: the carrier's bit at every non-empty work needle of the 1-based
    // range, in the machine row being filled. Nothing on the control side.
    void MarkCarrier(uint8_t carrier, int first, int last);
    // Closes the pass that knitted the work row and zeroes the work row. 0 when its
    // control record failed.
    int ClosePass();
    // Moves the carrier (when 1-16) to the 1-based needle and turns it round.
    void MoveCarrier(uint8_t carrier, int16_t needle);

    // The call's result: 1 when it moved a step. A call that moved none leaves a
    // knitting needle outside every carrier area, and the walks would call it for
    // the same row without end; such a row is reported as a knit-type error.
    int Finish(const uint8_t* opt, int optWidth) const;
    // Sends the knit-type error for the 0-based row; 0.
    static int KnitTypeError(const uint8_t* opt, int optWidth, int16_t row);

private:
    // Needle-row side: the carriage turns and one control line is counted.
    void CountPassDat();
    // Control side: the record of a knitted pass (with its source row) or of an empty
    // traverse. FillConline would follow a one-system pass ending in a drop with a
    // second record, which the needle-row side does not count; it is left out here so
    // that both sides count one line per pass.
    int CloseRecord(bool knitted);

    CCompile1& m_engine;
    Side m_side;
    int16_t m_row;
    std::vector<uint8_t> m_work;
    bool m_moved = false;
};

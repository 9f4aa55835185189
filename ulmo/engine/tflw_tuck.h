#pragma once
// Tuck filling of jacquard backing type 1: where neither the colour nor its backing
// holds a needle for more than CCPL::m_nTflwTuckSafe needles inside the row's stitch
// extent, a tuck is knitted so that the float behind the fabric stays short.

#include <cstdint>

#include "ulmo/engine/ccompile.h"

class TflwTuck {
public:
    // The tuck kind (5-12) by the tuck mode and option byte 57.
    TflwTuck(uint8_t tuckMode, uint8_t face);

    // Switches the filling on over the 0-based needles left..right, the row's stitch
    // extent as the back end reads it.
    void Enable(int left, int right);
    void StartPass() { m_nRun = 0; }
    bool Enabled() const { return m_bEnabled; }
    // Called after needle n got its bytes. Inserts a tuck at n when the run of empty
    // needles has grown past the interval: its cam goes into the front or the back
    // row, and 4 into extra when the tuck kind asks for an extra pass. Returns the
    // tuck's action record, {0, 0} when none was inserted.
    tagACTINFO Needle(CCompile& e, const uint8_t* codes, uint8_t* front, uint8_t* back,
                      uint8_t* extra, int n, uint8_t& nextCam);
    // Action of the extra pass's control record: 11 front, 12 back.
    uint8_t ExtraAction() const;

private:
    uint8_t m_nKind;
    bool m_bEnabled = false;
    int m_nLeft = 0;
    int m_nRight = -1;
    int m_nRun = 0;
};

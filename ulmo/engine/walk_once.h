#pragma once
// What a back end's one walk needs around it: the walk builds the machine rows and the
// control records together where the two walks would build them one after the other,
// so its messages are held until it got through, and when it does not get through the
// compile is put back as it stood before it, for the two walks to run.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/win/messages.h"
#include "ulmo/engine/ccompile.h"

// Does the row of `width` codes hold a cable code? Asked of every cell of a design.
bool HasCableCode(const uint8_t* codes, int width);

// What the one walk changes beyond the walk state that ResetWalkState resets: the
// control records' own state (the loop levels, the last machine parameters, racking and
// colours, the carriers brought in and out, the drop-check bit, the line table), the
// records and machine rows made so far, and the run's warnings.
class CWalkOnceUndo {
public:
    explicit CWalkOnceUndo(CCompile& e);
    CWalkOnceUndo(const CWalkOnceUndo&) = delete;
    CWalkOnceUndo& operator=(const CWalkOnceUndo&) = delete;

    void PutBack(uint8_t* opt, int optWidth);

private:
    CCompile& e_;
    std::vector<tagLOOPINFO> loops_[2];
    CGauze gauze_;
    uint32_t autoMacDrop_;
    uint16_t lastRock_;
    uint8_t lastParam_[10];
    uint8_t lastRockAct_;
    uint16_t lastColor_[4];
    std::vector<uint16_t> linePairs_;
    int warning_;
    size_t warnings_;
};

// While the one walk runs, its status messages are held: they go out only when it got
// through, in the order the two walks send theirs.
class CHeldStatus {
public:
    CHeldStatus();
    ~CHeldStatus();
    CHeldStatus(const CHeldStatus&) = delete;
    CHeldStatus& operator=(const CHeldStatus&) = delete;

    // Only progress was held: nothing the two walks would send otherwise, such as a
    // warning or a failure.
    bool OnlyProgress() const;
    // The window again, with the held messages sent to it; returns them.
    std::vector<zt::MessageRecorder::Message> Release();

private:
    zt::MessageTarget* window_;
    zt::MessageRecorder held_;
};

#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/backend2/ccompile2.h"

// The pass bookkeeping of back end 2's intarsia and V-neck rows. Each row kind walks
// its row once for the needle file and once for the control lines with the same code;
// this class holds the steps where the two walks differ, so that both make the same
// turns, count the same machine rows and move the same carriers.
class CRowPass {
public:
    using Side = CCompile2::Side;

    CRowPass(CCompile2& e, Side side, const uint8_t* opt, int optWidth, int16_t row);

    bool Con() const { return m_side == Side::Con; }
    int16_t Row() const { return m_row; }
    // The row's direction rule (option byte 73): every turn of the row follows it.
    uint8_t Rule() const { return m_rule; }
    // The row's option byte.
    uint8_t Opt(int byte) const;
    // The 1-based source row that status messages carry.
    int SrcRow() const;

    // Turns of the carriage. On the needle side each is the carriage turn with the
    // row's rule; on the control side it closes the pass into a record:
    // Turn: the full close (systems the pass did not reach take the source row of the
    // last one used), the cable racking cleared first.
    int Turn();
    // TurnKeepRock: the full close with the pass's cable racking left as it is.
    int TurnKeepRock();
    // TurnWrongSide: the full close before a carrier that stands on the other side;
    // a pass that used no system gives every system this row as its source row.
    int TurnWrongSide();
    // TurnFull: the short close of a pass whose systems are used up.
    int TurnFull();
    // The short close when IsNeedTurn says the pass is full; 1 when none was due.
    int TurnIfFull();

    // The next cam system (1-based, clamped to 1-4) and its carrier record.
    int System() const;
    uint8_t* Block();
    // The next cam system knits the row's machine row m_nDatCount + 1: its .dat lines
    // and, with source set, its source row.
    void NameLine(bool source);

    // The machine row being built, one byte per needle.
    uint8_t* Work() { return m_work.data(); }
    bool WorkEmpty() const;
    void ClearWork();

    // The needle's byte is in the work row: its action (as ulmo::CurrentAction read it
    // before) with the byte's low nibble joins the next cam system's list, the system
    // names the machine row, and the needle's step moves on. Both walks keep the lists:
    // the pass checks of the rows that follow read them.
    void Knitted(const uint8_t* codes, uint8_t* steps, int n, uint8_t action);
    // An action of the next cam system with its cam code (a tuck that no step stands
    // for).
    void AddAction(uint8_t action, uint8_t cam);

    // Needle side: the carrier's bit (1-16) at every non-empty work needle of the
    // 1-based range in the open machine row. Nothing on the control side.
    void MarkCarrier(uint8_t carrier, int first, int last);
    // Needle side: the work row becomes the open machine row, knitted in the carriage
    // direction with carrier data, and a new open row follows. Not counted; the
    // control side does nothing.
    void StoreRow();

private:
    CCompile2& m_e;
    Side m_side;
    int16_t m_row;
    uint8_t m_rule;
    const uint8_t* m_opt;
    int m_optWidth;
    CPooledRow m_work;
};

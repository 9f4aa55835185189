#pragma once
// The carrier bring-in before a jacquard row of carrier sections and the take-out
// after it, as both back ends make them: which carrier moves, in which order, to which
// needle, with which tucks, and where it stands afterwards. Each move is one carriage
// pass; how a pass is kept (a machine row, a control record) is the back end's.

#include <cstdint>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/suogu.h"

// How the passes of the walk end on one side of a back end's walks.
class CGauzeIOPasses {
public:
    virtual ~CGauzeIOPasses() = default;
    // row (the bed's needles, at least one non-empty) is a pass that moves the carrier;
    // the pass ends. 0 stops the walk.
    virtual int CarrierPass(const uint8_t* row, uint8_t carrier) = 0;
    // A pass that moves no carrier: the next carrier faces the other way. 0 stops.
    virtual int EmptyPass() = 0;
};

// The needle-data side of both back ends: each carrier pass is a machine row of its
// own with the carrier's bit and the yarn flag, and every pass ends with the turn of
// the direction rule.
class CGauzeIODatPasses : public CGauzeIOPasses {
public:
    CGauzeIODatPasses(CCompile& e, uint8_t rule) : e_(e), rule_(rule) {}
    int CarrierPass(const uint8_t* row, uint8_t carrier) override;
    int EmptyPass() override;

private:
    CCompile& e_;
    const uint8_t rule_;
};

// The walk over the sections (carrier in bValue, 0-based needles nStart..nEnd). The
// first carrier's side m_nTflwSide orders it; m_nGauzeLength (L) spaces the tucks every
// L + 1 needles. A carrier moves when it stands L + 1 needles or more from its target,
// and a take-out turns a carrier first when it stands L or more away facing the side.
class CGauzeIOWalk {
public:
    // machine: a work row of m_nWidth bytes.
    CGauzeIOWalk(CCompile& e, CGauzeIOPasses& passes, uint8_t* machine);

    // Each carrier to its own section's edge (the end for side 1, else the start); a
    // carrier that arrives facing away from the side turns round where it stands.
    int BringIn(const std::vector<tagSUOGU>& sections);
    // Every carrier to the edge of the whole row, in the opposite order.
    int TakeOut(const std::vector<tagSUOGU>& sections);

    // The actions a control record takes for a carrier pass row: (4, 4) when it lays a
    // tuck, (15, 15) when the carrier passes needles without one.
    static void AddPassActs(const uint8_t* row, int width, std::vector<tagACTINFO>& acts);

private:
    int Needle(uint8_t c) const;
    int ReachCarrier(uint8_t c);
    bool Near(uint8_t c, int target) const;
    int Fill(uint8_t c, int target, int& offset);
    int Turn(uint8_t c);
    int Pass(uint8_t c);

    CCompile& e_;
    CGauzeIOPasses& passes_;
    uint8_t* const machine_;
    const int width_;
    const int length_;
};

// Bring-in (bringIn set) or take-out over the sections; 0 for an empty list, else the
// walk's result.
int WalkGauzeIO(CCompile& e, CGauzeIOPasses& passes, uint8_t* machine,
                const std::vector<tagSUOGU>& sections, bool bringIn);

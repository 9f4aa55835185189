#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/engine/engine_records.h"

class CCompile;

namespace ulmo {

// The loops a yarn knot ties the carrier's yarn on. Scanning the bed in the carriage
// direction from the end where the carriage comes in: the knot needle is the first
// needle holding a loop, the partner the next one after it. Needles are 0-based, -1
// for none; beds are 1 (front loop) or 2 (back loop only).
struct KnotEdge {
    int knot = -1;
    int partner = -1;
    uint8_t knotBed = 0;
    uint8_t partnerBed = 0;
};

// Bed of a needle's loops for the knot: 1 a front loop, 2 a back loop only, 0 none.
uint8_t KnotLoopBed(const tagKNITINFO& loop);

// The knot needle and its partner over the loop origins, in the carriage direction.
KnotEdge FindKnotEdge(const CCompile& e);

// The knot rows, m_nWidth codes each. The first runs the carrier in from its position
// to the knot needle and catches the yarn there (mode 2: on the partner); the second
// runs back over the knot needle (mode 2: tucking there) and the partner.
std::vector<uint8_t> FirstKnotRow(const CCompile& e, const KnotEdge& edge, uint8_t carrier);
std::vector<uint8_t> SecondKnotRow(const CCompile& e, const KnotEdge& edge);

}  // namespace ulmo

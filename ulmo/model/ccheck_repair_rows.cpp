// Row rewrites of the surface repairs: V-neck and intarsia rows, carrier colours and
// plain rows of one carrier.

#include <cstddef>
#include <vector>

#include "ulmo/model/carrier_areas.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"

using ulmo::FillCarrierAreas;
using ulmo::IsValidGauze;
using ulmo::RowStride;

namespace {

// A carrier search of a V-neck row gives up after this many empty needles in a row.
constexpr int kMaxEmptyRun = 4;

// Plain code of a V-neck carrier colour: 1 front, 2 back, 3 both beds; 0 otherwise.
uint8_t VNeckPlainCode(uint8_t code) {
    switch (CCPL::GetKnitFromYarnColor(code)) {
    case 8: return 1;
    case 9: return 2;
    case 10: return 3;
    default: return 0;
    }
}

bool InList(uint8_t code, std::initializer_list<std::pair<uint8_t, uint8_t>> ranges) {
    for (const auto& r : ranges) {
        if (code >= r.first && code <= r.second) return true;
    }
    return false;
}

// Codes that move their stitches to the left / to the right.
bool MovesLeft(uint8_t code) {
    return InList(code, {{21, 27}, {41, 47}, {61, 67}, {81, 87}, {101, 104}, {109, 109},
                         {113, 115}});
}
bool MovesRight(uint8_t code) {
    return InList(code, {{31, 37}, {51, 57}, {71, 77}, {91, 97}, {88, 89}, {98, 99},
                         {105, 108}});
}

// Nearest valid carrier from needle n (exclusive) in direction step, within
// first..last; with a limit the search gives up after that many empty needles in a
// row. 0 when none.
uint8_t NearestCarrier(const uint8_t* codes, const uint8_t* carriers, int n, int step,
                       int first, int last, int emptyLimit) {
    int empties = 0;
    for (int p = n + step; p >= first && p <= last; p += step) {
        if (IsValidGauze(carriers[p - 1])) return carriers[p - 1];
        if (codes[p - 1] != 0) {
            empties = 0;
        } else if (emptyLimit > 0 && ++empties >= emptyLimit) {
            return 0;
        }
    }
    return 0;
}

void FillZeros(uint8_t* carriers, int from, int to, uint8_t carrier) {
    for (int p = from; p <= to; ++p) {
        if (carriers[p - 1] == 0) carriers[p - 1] = carrier;
    }
}

}  // namespace

void ulmo::FillCarrierAreas(uint8_t* carriers, int width) {
    std::vector<tagSUOGU> areas;
    CCheck::GetColorArea(areas, carriers, width);
    for (const tagSUOGU& area : areas) FillZeros(carriers, area.nStart, area.nEnd, area.bValue);
}

void CCheck::ModifyVcllrLine(uint8_t* codes, uint8_t* carriers, int width) {
    if (codes == nullptr || carriers == nullptr || width < 1) return;

    for (int n = 1; n <= width; ++n) {
        if (const uint8_t plain = VNeckPlainCode(codes[n - 1])) {
            carriers[n - 1] = GetGauzeFromYarnColor(codes[n - 1]);
            codes[n - 1] = plain;
        }
    }
    const int first = GetLeftStart(codes, 1, width);
    const int last = GetRghtEnd(codes, 1, width);
    for (int n = 1; n < first && n <= width; ++n) carriers[n - 1] = 0;
    if (first > width) return;

    // The outermost carriers of the knitting; what lies right of it is cleared below.
    uint8_t firstCarrier = 0;
    uint8_t lastCarrier = 0;
    for (int n = first; n <= last; ++n) {
        if (!IsValidGauze(carriers[n - 1])) continue;
        if (firstCarrier == 0) firstCarrier = carriers[n - 1];
        lastCarrier = carriers[n - 1];
    }
    for (int n = last + 1; n <= width; ++n) carriers[n - 1] = 0;

    // The ends of the knitting take the outermost carriers.
    for (int n = first; n <= last && !IsValidGauze(carriers[n - 1]); ++n) {
        carriers[n - 1] = firstCarrier;
    }
    for (int n = last; n >= first && !IsValidGauze(carriers[n - 1]); --n) {
        carriers[n - 1] = lastCarrier;
    }

    // A stitch between needles of one carrier, or next to only one, gets that carrier;
    // a neck gap of empty needles stops the search.
    for (int n = first; n <= last; ++n) {
        if (codes[n - 1] == 0 || carriers[n - 1] != 0) continue;
        const uint8_t left = NearestCarrier(codes, carriers, n, -1, first, last, kMaxEmptyRun);
        const uint8_t right = NearestCarrier(codes, carriers, n, +1, first, last, kMaxEmptyRun);
        if (left == 0 || right == 0 || left == right) {
            carriers[n - 1] = left != 0 ? left : right;
        }
    }

    // A stitch that moves takes the carrier of the side it moves to.
    for (int n = first; n <= last; ++n) {
        if (codes[n - 1] == 0 || carriers[n - 1] != 0) continue;
        if (MovesLeft(codes[n - 1])) {
            carriers[n - 1] = NearestCarrier(codes, carriers, n, -1, first, last, 0);
        } else if (MovesRight(codes[n - 1])) {
            carriers[n - 1] = NearestCarrier(codes, carriers, n, +1, first, last, 0);
        }
    }

    // Gaps inside the run of one carrier take that carrier.
    uint8_t current = firstCarrier;
    int runStart = first;
    int lastSeen = first;
    for (int n = first + 1; n <= last; ++n) {
        const uint8_t c = carriers[n - 1];
        if (!IsValidGauze(c)) continue;
        if (c == current) {
            lastSeen = n;
            continue;
        }
        FillZeros(carriers, runStart, lastSeen, current);
        current = c;
        runStart = n;
        lastSeen = n;
    }
    FillZeros(carriers, runStart, last, current);

    for (int n = 1; n <= width; ++n) {
        if (codes[n - 1] == ZtStitch::kNeckMarker) carriers[n - 1] = 0;
    }
}

void CCheck::ModifyYintaLine(uint8_t* codes, uint8_t* carriers, int width) {
    if (codes == nullptr || carriers == nullptr || width < 1) return;
    uint8_t inForce = HasYarnColor(codes, 1, width);
    for (int n = 1; n <= width; ++n) {
        if (const uint8_t plain = GetKnitFromYarnColor(codes[n - 1])) {
            inForce = GetGauzeFromYarnColor(codes[n - 1]);
            codes[n - 1] = plain;
        }
        if (codes[n - 1] != 0) carriers[n - 1] = inForce;
    }
    FillCarrierAreas(carriers, width);
}

void CCheck::ModifyYarnColor(uint8_t* row, int from, int width) {
    if (row == nullptr) return;
    from = from < 1 ? 1 : from;
    uint8_t inForce = GetGauzeFromYarnColor(GetLeftFirstYarnColor(row, from, width));
    // Without a carrier colour there is no carrier to give the plain codes.
    if (inForce == 0) return;
    for (int n = from; n <= width; ++n) {
        const uint8_t code = row[n - 1];
        if (const uint8_t carrier = GetGauzeFromYarnColor(code)) {
            inForce = carrier;
        } else if (code == 1) {
            row[n - 1] = static_cast<uint8_t>(inForce + 160);
        } else if (code == 2) {
            row[n - 1] = static_cast<uint8_t>(inForce + 140);
        } else if (code == 3) {
            row[n - 1] = static_cast<uint8_t>(inForce + 120);
        }
    }
}

void CCheck::ModifyNormalKnitColor(uint8_t* row, int from, int width) {
    if (row == nullptr) return;
    for (int n = from < 1 ? 1 : from; n <= width; ++n) {
        if (const uint8_t plain = GetKnitFromYarnColor(row[n - 1])) row[n - 1] = plain;
    }
}

void CCheck::SetSingleYarn(uint8_t* plane, int width, uint8_t* records, int first, int last,
                           uint8_t carrier) {
    if (plane == nullptr || records == nullptr) return;
    const size_t stride = static_cast<size_t>(RowStride(width));
    for (int r = first < 1 ? 1 : first; r <= last; ++r) {
        uint8_t* opt = records + static_cast<size_t>(r - 1) * ZT_OPT::kSize;
        opt[ZT_OPT::kKnitType] = ZtKnit::kPlain;
        opt[ZT_OPT::kGauze1] = carrier;
        opt[ZT_OPT::kGauze2] = 0;
        opt[ZT_OPT::kWideGauze2] = 0;
        ModifyNormalKnitColor(plane + (r - 1) * stride, 1, width);
    }
}

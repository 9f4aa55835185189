/*
 * Builds the small inputs that the build-up tests feed to the code they check: a header, pass
 * records and a needle grid, plus raw byte views of two record types. A test names just the values
 * it needs in PassFields, MakePass turns them into a tagPASSDATA, and Grid supplies the rows that
 * the pass refers to by 1-based number.
 */
#pragma once
// Hand-made machine files and passes for the build-up tests.

#include <cstdint>
#include <cstring>
#include <vector>

#include "dezad/core/buildup_picture.h"
#include "dezad/core/pass_data.h"
#include "libs/machine_records/control_records.h"
#include "tests/support/machine_file_fixtures.h"

namespace dezad_test {

// The 100-byte .sch header with the fields the build-up program reads.
inline std::vector<uint8_t> SchHeader(uint8_t type, uint8_t kind, uint8_t header2 = 0,
                                      uint8_t version = 5) {
    std::vector<uint8_t> h(100, 0);
    h[0] = 'Z';
    h[1] = 'T';
    h[2] = header2;
    h[3] = version;
    h[4] = type;
    h[5] = kind;
    h[21] = 12;
    return h;
}

using zt_test::ZeroCntLine;
using zt_test::ZeroConLine;

inline uint8_t* Bytes(tagCNTLINE& line) { return reinterpret_cast<uint8_t*>(&line); }
inline const uint8_t* Bytes(const dezad::tagPASSDATA& pass) {
    return reinterpret_cast<const uint8_t*>(&pass);
}

// A pass working the needles of one bed row per bed.
struct PassFields {
    uint16_t backRow = 0;
    uint8_t backAct = 0;
    std::vector<uint8_t> backMain = {};
    uint16_t frontRow = 0;
    uint8_t frontAct = 0;
    std::vector<uint8_t> frontMain = {};
    uint8_t carrier = 0;
    uint8_t rock = 0;    // racking group
    uint8_t amount = 0;  // racking amount
};

inline dezad::tagPASSDATA MakePass(const PassFields& s) {
    // The braces zero the whole record, so parts with no member in PassFields, such as the
    // secondary tables and the later bGauze slots, start empty and a test can set them afterwards.
    dezad::tagPASSDATA p{};
    p.wBackRow = s.backRow;
    p.bBackAct = s.backAct;
    size_t k = 0;
    // Values are packed from slot 0 up, so the list may hold at most the table's 15 entries.
    for (uint8_t v : s.backMain) p.bBackMain[k++] = v;
    p.wFrontRow = s.frontRow;
    p.bFrontAct = s.frontAct;
    k = 0;
    for (uint8_t v : s.frontMain) p.bFrontMain[k++] = v;
    p.bGauze[0] = s.carrier;
    p.bRock = s.rock;
    p.bRockNum = s.amount;
    return p;
}

inline dezad::NeedleGrid Grid(int width, const std::vector<std::vector<uint8_t>>& rows) {
    std::vector<uint8_t> cells;
    // Rows are laid end to end, so each must hold exactly `width` values or the rows after it
    // shift.
    for (const auto& row : rows) cells.insert(cells.end(), row.begin(), row.end());
    return dezad::NeedleGrid(width, static_cast<int>(rows.size()), std::move(cells));
}

}  // namespace dezad_test

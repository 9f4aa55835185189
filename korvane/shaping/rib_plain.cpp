// The ribs that follow the 1x1 row plan: waste-yarn or start-board start, main-yarn
// start, idle rows, rib rows and the transition, each type with its own repeat units
// and rack columns ("1x1", "2x1", "2x2", "3x2", "1x1T").
#include <algorithm>
#include <array>

#include "korvane/shaping/rib_frame.h"

namespace korvane {
namespace {

// Everything that differs between the types sharing MakePlainRib: one repeat for each kind of row,
// plus the rack values. Even and odd count from the first row of each block, not from the bottom
// of the module.
struct PlainRibUnits {
    RibPattern wasteEven, wasteOdd;
    RibPattern transfer;       // FS_START 0
    RibPattern transferFs;     // FS_START set
    RibPattern transferBoard;  // after the start board
    RibPattern draw;
    RibPattern main;  // the main-yarn start row and, but for 1x1T, the rib rows
    RibPattern idleEven, idleOdd;
    RibPattern ribEven, ribOdd;
    // "摇床针数" and "摇床位" on the main-yarn start and idle rows, and on the rib and
    // transition rows.
    uint8_t startRackNeedles = 0, startRack = 0;
    // Kept apart from the start values because MakePlainRib switches to them after the idle rows.
    uint8_t ribRackNeedles = 0, ribRack = 0;
    bool tuck = false;  // 1x1T: its own height and transition
};

// A repeat unit from needle `shift`, needle 0 taking `first` when it is not negative.
RibPattern Unit(std::initializer_list<uint8_t> codes, int first = -1, int shift = 0) {
    // The list becomes the unit; the other fields keep their defaults until set below.
    RibPattern pattern{codes};
    pattern.first = first;
    pattern.shift = shift;
    return pattern;
}

// Reads the first two codes alone and drops any shift or end code, so it suits two-needle units
// such as the waste rows.
RibPattern Swapped(const RibPattern& pair) { return Unit({pair.unit[1], pair.unit[0]}); }

// The 1x1 units, which 1x1T shares below its rib rows.
PlainRibUnits Units1x1(bool front, int start) {
    // The mixed setting follows the plain one here, except in the waste rows, which it shares with
    // purl.
    const bool purl = start == kRibPurl;
    PlainRibUnits u;
    u.wasteEven = start == kRibPlain ? Unit({9, 8}) : Unit({8, 9});
    u.wasteOdd = Swapped(u.wasteEven);
    if (front) {
        u.transfer = purl ? Unit({8, 40}) : Unit({40, 8});
        // The same layout as the transfer row with other codes: on the front bed 40 becomes 69 and
        // 8 becomes 10; on the back bed 20 becomes 68 and 9 becomes 10.
        u.transferFs = purl ? Unit({10, 69}) : Unit({69, 10});
        // Leaves empty the needles that hold 40 or 20 in the transfer row and puts the opposite
        // bed's code on the others.
        u.draw = purl ? Unit({9, 0}) : Unit({0, 9});
    } else {
        u.transfer = purl ? Unit({20, 9}) : Unit({9, 20});
        u.transferFs = purl ? Unit({68, 10}) : Unit({10, 68});
        u.draw = purl ? Unit({0, 8}) : Unit({8, 0});
    }
    u.transferBoard = u.transfer;
    u.main = purl ? Unit({9, 8}) : Unit({8, 9});
    // The two idle rows split the main row by bed: main {8, 9} gives {8, 0} and then {0, 9}.
    u.idleEven = purl ? Unit({0, 8}) : Unit({8, 0});
    u.idleOdd = purl ? Unit({9, 0}) : Unit({0, 9});
    u.ribEven = u.main;
    u.ribOdd = u.main;
    return u;
}

// A type's units by drop bed and start setting, row kinds in the order transfer,
// transfer with FS_START, transfer after the start board, draw thread, main yarn and
// rib, idle even, idle odd.
using PlainRibColumn = std::array<RibPattern, 7>;

// The column's order is fixed by position, so a new entry in the tables must keep it. The rib rows
// start out equal to the main row.
PlainRibUnits FromColumn(const PlainRibColumn& column, const RibPattern& wasteEven) {
    PlainRibUnits u;
    u.wasteEven = wasteEven;
    u.wasteOdd = Swapped(wasteEven);
    u.transfer = column[0];
    u.transferFs = column[1];
    u.transferBoard = column[2];
    u.draw = column[3];
    u.main = column[4];
    u.idleEven = column[5];
    u.idleOdd = column[6];
    u.ribEven = u.main;
    u.ribOdd = u.main;
    return u;
}

PlainRibUnits Units2x1(bool front, int start) {
    // Front "正针", "反针", "正反针", then the same for the back.
    static const std::array<PlainRibColumn, 6> kColumns{{
        {Unit({40, 8, 9, 30, 9, 8}), Unit({69, 10, 10}), Unit({40, 8, 8}), Unit({0, 9, 9}),
         Unit({8, 10, 9}), Unit({8, 8, 0}), Unit({0, 9, 9})},
        {Unit({8, 40, 8, 9, 30, 9}), Unit({10, 69, 10}), Unit({8, 40, 8}), Unit({9, 0, 9}),
         Unit({9, 8, 10}), Unit({0, 8, 8}), Unit({9, 0, 9})},
        {Unit({8, 9, 30, 9, 8, 40}), Unit({10, 10, 69}), Unit({8, 8, 40}), Unit({9, 9, 0}),
         Unit({10, 9, 8}), Unit({8, 0, 8}), Unit({9, 9, 0})},
        {Unit({9, 8, 50, 8, 9, 20}), Unit({10, 10, 68}), Unit({9, 9, 20}), Unit({8, 8, 0}),
         Unit({8, 10, 9}), Unit({8, 8, 0}), Unit({0, 9, 9})},
        {Unit({20, 9, 8, 50, 8, 9}), Unit({68, 10, 10}), Unit({20, 9, 9}), Unit({0, 8, 8}),
         Unit({9, 8, 10}), Unit({0, 8, 8}), Unit({9, 0, 9})},
        {Unit({8, 50, 8, 9, 20, 9}), Unit({10, 68, 10}), Unit({9, 20, 9}), Unit({8, 0, 8}),
         Unit({10, 9, 8}), Unit({8, 0, 8}), Unit({9, 9, 0})},
    }};
    // The start setting is used as an index, which relies on RibInputs clamping it to 0 to 2. Back
    // bed with purl gives 3 + 1 = 4, the fifth column.
    PlainRibUnits u = FromColumn(kColumns[static_cast<size_t>((front ? 0 : 3) + start)],
                                 start == kRibPlain ? Unit({9, 8}) : Unit({8, 9}));
    u.startRackNeedles = 1;
    return u;
}

PlainRibUnits Units2x2(bool front, int start) {
    // Front "正针" (and "正反针"), front "反针", back "正针", back "反针".
    static const std::array<PlainRibColumn, 4> kColumns{{
        {Unit({40, 30, 9, 8}), Unit({69, 69, 10, 10}), Unit({40, 40, 8, 8}), Unit({0, 0, 9, 9}),
         Unit({8, 8, 9, 9}), Unit({8, 8, 0, 0}), Unit({0, 0, 9, 9})},
        {Unit({8, 9, 30, 40}), Unit({10, 10, 69, 69}), Unit({8, 8, 40, 40}), Unit({9, 9, 0, 0}),
         Unit({9, 9, 8, 8}), Unit({0, 0, 8, 8}), Unit({9, 9, 0, 0})},
        {Unit({9, 8, 50, 20}), Unit({10, 10, 68, 68}), Unit({9, 9, 20, 20}), Unit({8, 8, 0, 0}),
         Unit({8, 8, 9, 9}), Unit({8, 8, 0, 0}), Unit({0, 0, 9, 9})},
        {Unit({20, 50, 8, 9}), Unit({68, 68, 10, 10}), Unit({20, 20, 9, 9}), Unit({0, 0, 8, 8}),
         Unit({9, 9, 8, 8}), Unit({0, 0, 8, 8}), Unit({9, 9, 0, 0})},
    }};
    // The mixed setting shares the plain columns, so there are two columns for each bed: back with
    // purl is 2 + 1 = 3.
    const bool purl = start == kRibPurl;
    PlainRibUnits u = FromColumn(kColumns[static_cast<size_t>((front ? 0 : 2) + (purl ? 1 : 0))],
                                 purl ? Unit({8, 9}) : Unit({9, 8}));
    u.startRackNeedles = 2;
    u.ribRack = 1;
    return u;
}

PlainRibUnits Units3x2(bool front, int start) {
    // Front "正针", front "反针" (and "正反针"), back "正针", back "反针", back "正反针".
    static const std::array<PlainRibColumn, 5> kColumns{{
        {Unit({40, 30, 9, 8, 9, 30, 40, 8, 9, 8}), Unit({69, 69, 10, 10, 10}),
         Unit({40, 40, 8, 8, 8}), Unit({0, 0, 9, 9, 9}), Unit({8, 8, 10, 9, 9}),
         Unit({8, 8, 8, 0, 0}), Unit({0, 0, 9, 9, 9})},
        {Unit({8, 9, 8, 40, 30, 9, 8, 9, 30, 40}), Unit({10, 10, 10, 69, 69}),
         Unit({8, 8, 8, 40, 40}), Unit({9, 9, 9, 0, 0}), Unit({10, 9, 9, 8, 8}),
         Unit({8, 0, 0, 8, 8}), Unit({9, 9, 9, 0, 0})},
        {Unit({9, 8, 9, 20, 50, 8, 9, 8, 50, 20}), Unit({10, 10, 10, 68, 68}),
         Unit({9, 9, 9, 20, 20}), Unit({8, 8, 8, 0, 0}), Unit({8, 8, 10, 9, 9}),
         Unit({8, 8, 8, 0, 0}), Unit({0, 0, 9, 9, 9})},
        {Unit({50, 20, 9, 8, 9, 20, 50, 8, 9, 8}, 20, 1), Unit({10, 68, 68, 10, 10}, 68),
         Unit({9, 20, 20, 9, 9}, 20), Unit({8, 0, 0, 8, 8}, 0), Unit({10, 9, 9, 8, 8}, 9),
         Unit({8, 0, 0, 8, 8}, 0), Unit({9, 9, 9, 0, 0})},
        {Unit({50, 20, 9, 8, 9, 20, 50, 8, 9, 8}), Unit({10, 68, 68, 10, 10}),
         Unit({9, 20, 20, 9, 9}), Unit({8, 0, 0, 8, 8}), Unit({10, 9, 9, 8, 8}),
         Unit({8, 0, 0, 8, 8}), Unit({9, 9, 9, 0, 0})},
    }};
    // The front bed has one column for purl and mixed together, the back bed one for each setting.
    // The two back columns hold the same units, but purl's has its own codes on needle 0 and its
    // transfer repeat starts at needle 1: needle 0 takes 20, needle 1 takes 50, and needle 11
    // takes 50 again.
    const size_t column = front ? (start == kRibPlain ? 0 : 1) : static_cast<size_t>(2 + start);
    PlainRibUnits u = FromColumn(kColumns[column], start == kRibPurl ? Unit({8, 9}) : Unit({9, 8}));
    u.startRackNeedles = 2;
    return u;
}

// The drop bed of "自动": the back bed with "反针", and also with "正反针" where a type
// says so.
bool PlainDropFront(const RibInputs& in, bool mixedDropsBack) {
    // An explicit drop choice comes before the start setting, so the automatic rule applies to
    // neither bed choice.
    if (in.drop == kDropFront) return true;
    if (in.drop == kDropBack) return false;
    return !(in.start == kRibPurl || (mixedDropsBack && in.start == kRibMixed));
}

// Works out the height, then adds exactly that many rows: start, main row, idle rows, rib rows and
// closing rows. A row added or removed below needs the same change in the height, or the top row
// is lost or left empty.
ModuleFile MakePlainRib(const RibInputs& in, const PlainRibUnits& u, bool dropFront) {
    const int idle = in.idle;
    const int rib = in.rib;
    const int k = in.knit;
    // Decides on one extra waste row. Normally it makes idle + rib + p odd: idle 2 and rib 10 give
    // 12, so p is 1. When the rib was made odd by adjustment, idle alone decides, as if the rib
    // were still even.
    const bool parity = in.oddAdjusted ? idle % 2 == 0 : (idle + rib) % 2 == 0;
    const int p = parity ? 1 : 0;
    // The start with the board takes 13 rows against 9 without it, hence 4. The PP yarn adds two
    // board rows and two copies after the drop row there, but just the two copies otherwise.
    const int startRows = in.board ? 4 : (in.fsyn34Unset ? 1 : 0);
    const int ppRows = in.hasPp ? (in.board ? 4 : 2) : 0;
    // With idle 2, rib 10, K = 2, p = 1 and no optional start rows this is 2 + 10 + 10 + 1 + 3 =
    // 26: ten start rows, the main row, two idle, ten rib and three closing rows. A rib of 0 still
    // counts as one row, except for 1x1T.
    const int height =
        u.tuck ? idle + rib + 11 + p + startRows + RibKnitRows(k, 1, 2) + ppRows
               : idle + std::max(rib, 1) + 10 + p + startRows + RibKnitRows(k, 2, 3) + ppRows;
    RibModuleBuilder m(in, height);
    const uint8_t bed = RibInputs::BedCode(dropFront);
    const RibPattern drop = RibAll(RibInputs::DropCode(dropFront));

    if (in.board) {
        AddBoardRows(m, in);
        m.section = in.fssp;
        m.carrier1 = 1;
        m.carrier2 = 0;
        m.Add(u.transferBoard);
        m.section = in.caix;
        // With the board the parity row is a whole-bed row of gauze instead of a fifth waste row;
        // the carrier then goes back to 1 for the rows after it.
        if (parity) {
            m.carrier1 = in.gauze1;
            m.Add(RibAll(bed));
            m.carrier1 = 1;
        }
        m.Add(RibAll(bed));
        m.Add(RibAll(bed));
        // Falls on the draw row alone, as Add clears it; the PP rows set it again for their last
        // row.
        m.carrierOut = 2;
        m.Add(u.draw);
        m.Add(drop);
        if (in.hasPp) {
            m.carrier1 = in.pp;
            m.Add(u.draw);
            m.carrierOut = 2;
            m.Add(u.draw);
        }
    } else {
        m.section = in.wysp;
        m.carrier1 = in.fsyn1;
        m.carrier2 = in.fsyn2;
        for (int row = 0; row < 4 + p; ++row) {
            // The fifth row, present when p is 1, runs with the gauze carrier on one system.
            if (row == 4) {
                m.carrier1 = in.gauze1;
                m.carrier2 = 0;
            }
            m.Add(row % 2 == 0 ? u.wasteEven : u.wasteOdd);
        }
        m.section = in.fssp;
        // Sets the carriers again, since the fifth waste row may have changed them.
        m.carrier1 = in.fsyn1;
        m.carrier2 = in.fsyn2;
        m.Add(in.fsStart ? u.transferFs : u.transfer);
        m.section = in.caix;
        m.Add(RibAll(bed));
        m.Add(RibAll(bed));
        m.Add(u.draw);
        // The draw row is repeated with the second carrier in the first column, and the drop row
        // after it gets no carrier.
        if (in.fsyn34Unset) {
            m.carrier1 = in.fsyn2;
            m.carrier2 = 0;
            m.Add(u.draw);
            m.carrier1 = 0;
        }
        m.Add(drop);
        if (in.hasPp) {
            m.carrier1 = in.pp;
            m.carrier2 = 0;
            m.Add(u.draw);
            m.Add(u.draw);
        }
    }

    // The rows that take the transition's section: the top rib row plus the rows K adds, less one
    // when K is 1 or more. For 1x1T with K = 0 and a longer rib they are the last two rib rows and
    // the closing row.
    const int topRows =
        u.tuck ? (k == 1 || (rib == 0 && idle == 0) ? 2 : 3) : 1 + RibKnitRows(k, 1, 2);
    // Has to be set before those rows are added; from there on the builder ignores the sections
    // set below.
    m.topSectionFrom = height - topRows;
    m.topSection = in.gdh;

    m.section = in.zsqd;
    m.carrier1 = in.gauze1;
    m.carrier2 = 0;
    m.rackNeedles = u.startRackNeedles;
    m.rack = u.startRack;
    // Covers the main row, the idle rows and the first rib rows: lycra 6 with idle 2 gives 9.
    m.lycraRows = in.lycra > 0 ? in.lycra + idle + 1 : 0;
    m.Add(u.main);
    m.section = in.qdkz;
    for (int row = 0; row < idle; ++row) m.Add(row % 2 == 0 ? u.idleEven : u.idleOdd);

    m.section = in.lwbz;
    m.rackNeedles = u.ribRackNeedles;
    m.rack = u.ribRack;
    // The second gauze carrier runs over whole groups of four rows: a rib of 10 gives 8, a rib of
    // 3 gives none. With lycra or ribSyn the first carrier knits alone.
    const int secondRows =
        in.lycra == 0 && !in.ribSyn && rib > 0 && in.gauze2 != 0 ? rib / 4 * 4 : 0;
    for (int row = 0; row < rib; ++row) {
        m.carrier2 = row < secondRows ? in.gauze2 : 0;
        const RibPattern& pattern = row % 2 == 0 ? u.ribEven : u.ribOdd;
        // AtTop is asked before Add, so it refers to the row about to be written. It holds for the
        // last rib row when K = 0, as nothing follows it then.
        m.Add(!u.tuck && k == 0 && m.AtTop() ? RibTransition(pattern, in.neckMode) : pattern);
    }
    m.carrier2 = 0;

    // Fills the row that the height reserves through max(rib, 1); without it the later rows would
    // sit one row too low.
    if (!u.tuck && rib == 0) {
        // The row that a rib of no rows keeps: the transition's when K = 0, else empty.
        if (k == 0) {
            m.Add(RibAll(110));
        } else {
            m.Skip();
        }
    }
    // 1x1T closes with a row of its own at K = 0, so its rib rows are not turned into a
    // transition.
    if (u.tuck && k == 0) {
        m.Add(RibAll(110));
    } else if (k >= 1) {
        m.Add(Unit({8, 9}));
        m.Add(Unit({9, 8}));
    }
    if (k >= 2) {
        // The last row runs without rack position or carrier. Column 13 takes 201 + K, 203 for K =
        // 2, on this row alone.
        m.rack = 0;
        m.carrier1 = 0;
        m.column13 = static_cast<uint8_t>(201 + k);
        m.Add(RibAll(110));
    }
    return m.Finish();
}

}  // namespace

ModuleFile MakeRib1x1(const RibInputs& in) {
    PlainRibUnits u = Units1x1(PlainDropFront(in, false), in.start);
    // Set here and not in Units1x1, so that 1x1T, which uses the same units, keeps both at 0.
    u.startRack = 1;
    u.ribRack = 1;
    return MakePlainRib(in, u, PlainDropFront(in, false));
}

ModuleFile MakeRib2x1(const RibInputs& in) {
    // Passing true makes a mixed start drop on the back bed under the automatic setting; 1x1, 3x2
    // and 1x1T pass false.
    const bool front = PlainDropFront(in, true);
    return MakePlainRib(in, Units2x1(front, in.start), front);
}

ModuleFile MakeRib2x2(const RibInputs& in) {
    const bool front = PlainDropFront(in, true);
    return MakePlainRib(in, Units2x2(front, in.start), front);
}

ModuleFile MakeRib3x2(const RibInputs& in) {
    const bool front = PlainDropFront(in, false);
    return MakePlainRib(in, Units3x2(front, in.start), front);
}

ModuleFile MakeRib1x1T(const RibInputs& in) {
    const bool front = PlainDropFront(in, false);
    PlainRibUnits u = Units1x1(front, in.start);
    const bool purl = in.start == kRibPurl;
    // Each rib row works two needles of four and the next row the other two, so a pair of rows
    // covers the width.
    u.ribEven = purl ? Unit({9, 8, 0, 0}) : Unit({8, 9, 0, 0});
    u.ribOdd = purl ? Unit({0, 0, 9, 8}) : Unit({0, 0, 8, 9});
    // Switches MakePlainRib to this type's height, top section and closing row.
    u.tuck = true;
    return MakePlainRib(in, u, front);
}

}  // namespace korvane

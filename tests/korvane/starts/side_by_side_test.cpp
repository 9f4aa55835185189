// Two pieces merged side by side share a row only where one carriage pass knits both
// pieces' codes of it: codes whose cam triangles exclude each other (a knit beside a
// drop, a tuck beside a split) knit in rows of their own, each piece's rows in order.
// Their common carrier goes across at every row that makes a stitch, so rows of one
// piece alone go by runs that take it across an even number of times: each piece's
// rows find it on the side where its rows alone left it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "korvane/starts/side_by_side.h"

namespace side_by_side_test {

constexpr int kWidth = 20;
constexpr int kHeight = 8;
constexpr int kStride = 20;  // the width padded to 4
constexpr int kCarrierColumn = 59;

// A piece owning `first` … `first` + 9 that knits `code` in its columns first + 2 … first
// + 5 of row 0 and code 8 in row 1, both rows with carrier 1; the rows are those it had
// before its expansion.
korvane::AloneExpansion Piece(int first, uint8_t code) {
    korvane::AloneExpansion piece;
    for (std::vector<uint8_t>& plane : piece.planes) plane.assign(kStride * kHeight, 0);
    piece.strip.assign(static_cast<size_t>(kHeight) * korvane::kStripStride, 0);
    for (int row = 0; row < 2; ++row) {
        for (int column = first + 2; column <= first + 5; ++column)
            piece.planes[0][static_cast<size_t>(row * kStride + column)] = row == 0 ? code : 8;
        piece.strip[static_cast<size_t>(row) * korvane::kStripStride + kCarrierColumn] = 1;
    }
    for (int row = 0; row < kHeight; ++row) piece.origins.push_back(row);
    piece.firstColumn = first;
    piece.lastColumn = first + 9;
    return piece;
}

// A piece of `rows` rows owning columns `column` … `column` + 9: each row's codes in
// columns + 2 … + 5, its knit type, carriers and economiser loop; a row without codes is
// empty.
struct RowOf {
    std::vector<uint8_t> codes;
    uint8_t type = 0;
    uint8_t carrier = 0;
    uint8_t second = 0;   // the carrier of the second cam system
    uint8_t economy = 0;  // "节约1(内节约)"
};
korvane::AloneExpansion PieceOf(int column, const std::vector<RowOf>& rows) {
    korvane::AloneExpansion made = Piece(column, 8);
    for (std::vector<uint8_t>& plane : made.planes) std::fill(plane.begin(), plane.end(), uint8_t{0});
    std::fill(made.strip.begin(), made.strip.end(), uint8_t{0});
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t x = 0; x < rows[row].codes.size(); ++x)
            made.planes[0][row * kStride + static_cast<size_t>(column) + 2 + x] = rows[row].codes[x];
        made.strip[row * korvane::kStripStride + 54] = rows[row].type;  // "214.编织形式"
        made.strip[row * korvane::kStripStride + kCarrierColumn] = rows[row].carrier;
        made.strip[row * korvane::kStripStride + kCarrierColumn + 1] = rows[row].second;
        made.strip[row * korvane::kStripStride + 1] = rows[row].economy;
    }
    return made;
}

constexpr uint8_t kVNeck = 91;

// An empty design of kHeight rows, the grids the merge writes.
struct Design {
    std::vector<uint8_t> planes[korvane::kPlaneCount];
    std::vector<uint8_t> strip = std::vector<uint8_t>(static_cast<size_t>(kHeight) * korvane::kStripStride, 0);
    korvane::DesignGrids grids;
    Design() {
        for (int plane = 0; plane < korvane::kPlaneCount; ++plane) {
            planes[plane].assign(kStride * kHeight, 0);
            grids.planes[static_cast<size_t>(plane)] = planes[plane].data();
        }
        grids.strip = strip.data();
        grids.width = kWidth;
        grids.height = kHeight;
    }
    Design(const Design&) = delete;
    Design& operator=(const Design&) = delete;
};

// Per merged row, which pieces knit in it: "L", "R", "LR" or "".
std::vector<std::string> Knitting(const std::vector<uint8_t>& plane) {
    std::vector<std::string> rows;
    for (int row = 0; row < kHeight; ++row) {
        std::string who;
        if (plane[static_cast<size_t>(row * kStride + 2)] != 0) who += "L";
        if (plane[static_cast<size_t>(row * kStride + 12)] != 0) who += "R";
        if (!who.empty()) rows.push_back(who);
    }
    return rows;
}

// Per piece, the side ('<' left, '>' right) carrier 1 stands on at each of its rows that
// make a stitch; every row making one (a code other than the transfer 100) takes it across.
std::string CarrierSides(const std::vector<uint8_t>& plane, int column) {
    bool right = false;
    std::string sides;
    for (int row = 0; row < kHeight; ++row) {
        bool stitch = false;
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t code = plane[static_cast<size_t>(row * kStride + x)];
            stitch = stitch || (code != 0 && code != 100);
        }
        const uint8_t own = plane[static_cast<size_t>(row * kStride + column)];
        if (own != 0 && own != 100) sides += right ? '>' : '<';
        if (stitch) right = !right;
    }
    return sides;
}

struct Case {
    const char* name;
    uint8_t left;   // the code of the left piece's first row
    uint8_t right;  // and of the right piece's
    std::vector<std::string> rows;
};

TEST(SideBySide, PiecesShareARowOnlyWhereOnePassKnitsBoth) {
    // Step-1 actions: 8 knits the front, 9 the back, 50 drops, 60 tucks, 61 splits.
    uint8_t actStep[256][5] = {};
    actStep[8][1] = 1;
    actStep[9][1] = 2;
    actStep[50][1] = 11;
    actStep[60][1] = 4;
    actStep[61][1] = 42;
    const std::vector<Case> cases = {
        {"a front and a back knit", 8, 9, {"LR", "LR"}},
        {"drops on both", 50, 50, {"LR", "LR"}},
        {"a knit beside a drop", 8, 50, {"L", "L", "R", "R"}},
        {"a tuck beside a split", 60, 61, {"L", "L", "R", "R"}},
        {"a transfer beside a knit", 100, 8, {"L", "R", "R", "L"}},
    };
    for (const Case& c : cases) {
        Design design;
        ASSERT_TRUE(korvane::MergeSideBySide(design.grids, {Piece(0, c.left), Piece(10, c.right)},
                                             korvane::PassCams{actStep, false}))
            << c.name;
        EXPECT_EQ(Knitting(design.planes[0]), c.rows) << c.name;
        // Alone, each piece's two rows would find the carrier left, then right.
        EXPECT_EQ(CarrierSides(design.planes[0], 2), c.left == 100 ? "<" : "<>") << c.name;
        EXPECT_EQ(CarrierSides(design.planes[0], 12), "<>") << c.name;
    }
}

// A piece starting a row higher than the one beside it finds the carrier where its rows
// alone find it: on its start side, after the other piece's one row below it and its
// next. Its rows are shared with the other's rows one row higher than alone.
TEST(SideBySide, APieceStartingOneRowHigherKnitsOneRowLater) {
    uint8_t actStep[256][5] = {};
    actStep[8][1] = 1;
    Design design;
    // Four rows of code 8 with carrier 1, from row `first` on.
    const auto piece = [](int column, int first) {
        korvane::AloneExpansion made = Piece(column, 8);
        for (std::vector<uint8_t>& plane : made.planes) std::fill(plane.begin(), plane.end(), uint8_t{0});
        std::fill(made.strip.begin(), made.strip.end(), uint8_t{0});
        for (int row = first; row < first + 4; ++row) {
            for (int x = column + 2; x <= column + 5; ++x) made.planes[0][static_cast<size_t>(row * kStride + x)] = 8;
            made.strip[static_cast<size_t>(row) * korvane::kStripStride + kCarrierColumn] = 1;
        }
        return made;
    };
    ASSERT_TRUE(
        korvane::MergeSideBySide(design.grids, {piece(0, 0), piece(10, 1)}, korvane::PassCams{actStep, false}));
    EXPECT_EQ(Knitting(design.planes[0]), (std::vector<std::string>{"L", "L", "LR", "LR", "R", "R"}));
    EXPECT_EQ(CarrierSides(design.planes[0], 2), "<><>");
    EXPECT_EQ(CarrierSides(design.planes[0], 12), "<><>");
}

// An economiser loop of transfers, which take no carrier along, starts on the pass that
// follows the piece's row before it, as alone: a row of the other piece between them would
// leave the carriage on its other side. Here the left piece knits one row with carrier 1
// and then loops over two rows of transfers; the right piece knits two rows with carrier 5
// beside them.
TEST(SideBySide, ALoopOfTransfersFollowsThePiecesRowBeforeIt) {
    uint8_t actStep[256][5] = {};
    actStep[8][1] = 1;
    Design design;
    const RowOf transfers{{100, 100, 100, 100}, 0, 1, 0, 15};
    const RowOf plain{{8, 8, 8, 8}, 0, 5};
    ASSERT_TRUE(korvane::MergeSideBySide(design.grids,
                                         {PieceOf(0, {RowOf{{8, 8, 8, 8}, 0, 1}, transfers, transfers}),
                                          PieceOf(10, {plain, plain})},
                                         korvane::PassCams{actStep, false}));
    EXPECT_EQ(Knitting(design.planes[0]), (std::vector<std::string>{"R", "R", "L", "L", "L"}));
}

// Plain rows naming two carriers take them in turn, one turn for all the rows of the
// design, and a row of one carrier restarts the turns (on a machine of three systems it
// leaves the next turn to the second carrier). So a one-carrier row of the right piece
// between two rows of the left piece's turns would give the second of them the wrong
// carrier on one machine or the other: the right piece's rows wait for the turns to end.
// The left piece knits four rows with carriers 5 and 6, the right four with carrier 1.
TEST(SideBySide, RowsOfOneCarrierWaitForTheTurnsOfTwoToEnd) {
    uint8_t actStep[256][5] = {};
    actStep[8][1] = 1;
    Design design;
    const RowOf turns{{8, 8, 8, 8}, 0, 5, 6};
    const RowOf single{{8, 8, 8, 8}, 0, 1};
    ASSERT_TRUE(korvane::MergeSideBySide(
        design.grids, {PieceOf(0, {turns, turns, turns, turns}), PieceOf(10, {single, single, single, single})},
        korvane::PassCams{actStep, false}));
    EXPECT_EQ(Knitting(design.planes[0]), (std::vector<std::string>{"L", "L", "L", "L", "R", "R", "R", "R"}));
}


// A V-neck row (knit type 91) names its carriers by carrier colours: 165 knits with
// carrier 5. Its pass takes carrier 5 across like the plain rows of carrier 5 beside it,
// so the two pieces' rows go by pairs and each finds carrier 5 where its rows alone do.
TEST(SideBySide, AVNeckRowTakesTheCarrierOfItsColoursAcross) {
    uint8_t actStep[256][5] = {};
    actStep[8][1] = 1;
    actStep[165][1] = 1;
    Design design;
    const RowOf neck{{165, 165, 165, 165}, kVNeck, 0};
    const RowOf plain{{8, 8, 8, 8}, 0, 5};
    ASSERT_TRUE(korvane::MergeSideBySide(design.grids, {PieceOf(0, {neck, neck}), PieceOf(10, {plain, plain})},
                                         korvane::PassCams{actStep, false}));
    EXPECT_EQ(Knitting(design.planes[0]), (std::vector<std::string>{"L", "L", "R", "R"}));
}

// The compile knits a V-neck row only with the carriers of its two sides (6 left, 5
// right) starting from one side. The left piece knits plain rows, then the neck; the
// right piece a row of carrier 6, which none brings back, then one of carrier 5.
// - Where the neck comes next, the right's row of carrier 6, which would leave the
//   neck's carrier 6 away and 5 not, waits for the neck, which knits as alone.
// - Where the neck's carriers were parted before it came next (by the right's row of
//   carrier 6 beside the left's row of carrier 7), the neck waits for a row taking the
//   other across too: the right's row of carrier 5 goes for it although carrier 5 is
//   away for the right piece (a plain row's pass fetches its carrier from either side).
//   Both of the neck's carriers are then away, and it knits as alone, mirrored.
TEST(SideBySide, AVNeckRowKnitsWithItsCarriersOnOneSide) {
    uint8_t actStep[256][5] = {};
    actStep[8][1] = 1;
    actStep[165][1] = 1;
    actStep[166][1] = 1;
    const RowOf neck{{166, 166, 165, 165}, kVNeck, 0};
    const auto plain = [](uint8_t carrier) { return RowOf{{8, 8, 8, 8}, 0, carrier}; };
    struct NeckCase {
        const char* name;
        std::vector<RowOf> necked;
        std::vector<std::string> rows;
    };
    const std::vector<NeckCase> cases = {
        {"the neck next", {plain(5), neck}, {"L", "L", "R", "R"}},
        {"the neck parted before", {plain(5), plain(7), neck}, {"L", "R", "L", "R", "L"}},
    };
    for (const NeckCase& c : cases) {
        Design design;
        ASSERT_TRUE(korvane::MergeSideBySide(design.grids, {PieceOf(0, c.necked), PieceOf(10, {plain(6), plain(5)})},
                                             korvane::PassCams{actStep, false}))
            << c.name;
        EXPECT_EQ(Knitting(design.planes[0]), c.rows) << c.name;
    }
}

// Rows that wait for each other's rows to take their carriers back would wait until the
// design is full. The left piece knits carriers 5, 6, 5, the right 6, 5, 6, with codes no
// one pass knits together (a knit, a drop). After a row of each, the left's carrier 6 and
// the right's 5 are away, each brought back only by the other's row that waits too: the
// left's row goes with its carrier away, and the right's rows follow.
TEST(SideBySide, RowsWaitingForEachOthersCarriersGoInTurn) {
    uint8_t actStep[256][5] = {};
    actStep[8][1] = 1;
    actStep[50][1] = 11;
    Design design;
    const auto rows = [](uint8_t code, std::vector<uint8_t> carriers) {
        std::vector<RowOf> made;
        for (const uint8_t carrier : carriers) made.push_back(RowOf{{code, code, code, code}, 0, carrier});
        return made;
    };
    ASSERT_TRUE(korvane::MergeSideBySide(design.grids, {PieceOf(0, rows(8, {5, 6, 5})), PieceOf(10, rows(50, {6, 5, 6}))},
                                         korvane::PassCams{actStep, false}));
    EXPECT_EQ(Knitting(design.planes[0]), (std::vector<std::string>{"L", "R", "L", "L", "R", "R"}));
}

// Two V necks in one row would be four runs of carriers, which the compile refuses ("V领纱嘴
// 设置错误"): V-neck rows of two pieces at the same rows, with the same settings, are
// knitted apart. Each finds both its carriers on one side, as the compile asks: the
// other piece's V-neck row took both across.
TEST(SideBySide, VNeckRowsOfTwoPiecesAreNeverShared) {
    uint8_t actStep[256][5] = {};
    actStep[165][1] = 1;
    actStep[166][1] = 1;
    Design design;
    const RowOf neck{{166, 166, 165, 165}, kVNeck, 0};
    ASSERT_TRUE(korvane::MergeSideBySide(design.grids, {PieceOf(0, {neck, neck}), PieceOf(10, {neck, neck})},
                                         korvane::PassCams{actStep, false}));
    EXPECT_EQ(Knitting(design.planes[0]), (std::vector<std::string>{"L", "R", "L", "R"}));
}

// A row two pieces share takes their carrier across once for both, where alone each
// piece's row takes it across. So each piece's own rows of the carrier go by pairs, and
// as each piece alone brings it home, the rows they share must be even in number too.
// Here both pieces knit rows 0-2 of the design alike with carrier 1 and each inserted a
// fourth row (a row of its own alone), its end row: shared as they come, rows 0-2 would
// leave the right piece's end row with carrier 1 away (the carriage ending on the right).
// Rows 0 and 1 are shared, row 2 of each piece goes with its own fourth row.
TEST(SideBySide, SharedRowsGoByRunsThatBringTheCarrierBack) {
    uint8_t actStep[256][5] = {};
    actStep[8][1] = 1;
    Design design;
    const RowOf plain{{8, 8, 8, 8}, 0, 1};
    std::vector<korvane::AloneExpansion> pieces = {PieceOf(0, {plain, plain, plain, plain}),
                                                   PieceOf(10, {plain, plain, plain, plain})};
    for (korvane::AloneExpansion& piece : pieces) {
        piece.origins[3] = korvane::RowTrace::kNewRow;
        for (size_t row = 4; row < piece.origins.size(); ++row) piece.origins[row] = static_cast<int>(row) - 1;
        piece.endRow = 3;
    }
    ASSERT_TRUE(korvane::MergeSideBySide(design.grids, pieces, korvane::PassCams{actStep, false}));
    EXPECT_EQ(Knitting(design.planes[0]), (std::vector<std::string>{"LR", "LR", "L", "L", "R", "R"}));
    EXPECT_EQ(CarrierSides(design.planes[0], 2), "<><>");
    EXPECT_EQ(CarrierSides(design.planes[0], 12), "<><>");
}

// The pieces of RowsWaitingForEachOthersCarriersGoInTurn, each row its end row: alone,
// the left piece leaves carrier 6 away and the right piece carrier 5. Whichever piece
// knits last, the other's rows have taken that piece's carrier of its last row across
// once more than alone (the left's 6 before the right's last 6, or the right's 5 before
// the left's last 5): its last row runs the other way and the carriage ends on the
// right. No order of the rows serves both, and they cannot share a row (a knit, a
// drop): the merge names the carrier and the pieces, and writes nothing.
TEST(SideBySide, PiecesWantingOneCarrierOnBothSidesAreRefused) {
    uint8_t actStep[256][5] = {};
    actStep[8][1] = 1;
    actStep[50][1] = 11;
    Design design;
    design.planes[0][5] = 7;  // a cell the refusal leaves as it was
    const auto rows = [](uint8_t code, std::vector<uint8_t> carriers) {
        std::vector<RowOf> made;
        for (const uint8_t carrier : carriers) made.push_back(RowOf{{code, code, code, code}, 0, carrier});
        return made;
    };
    std::vector<korvane::AloneExpansion> pieces = {PieceOf(0, rows(8, {5, 6, 5})), PieceOf(10, rows(50, {6, 5, 6}))};
    for (korvane::AloneExpansion& piece : pieces) piece.endRow = 2;
    const korvane::MergeOutcome merged =
        korvane::MergeSideBySide(design.grids, pieces, korvane::PassCams{actStep, false});
    EXPECT_EQ(merged.result, korvane::MergeOutcome::kCarrierClash);
    EXPECT_EQ(merged.carrier, 6);
    EXPECT_EQ(merged.pieces, (std::array<size_t, 2>{1, 0}));
    EXPECT_EQ(Knitting(design.planes[0]), std::vector<std::string>{});
    EXPECT_EQ(design.planes[0][5], 7);
}

// A loop whose row before it is shared with the other piece: the other's rows beside the
// loop's own rows of the design (rows of carrier 5, which one pass cannot share with
// them) wait for the loop to be whole and go after it. Before it, they would take the
// carriage elsewhere than the left piece's row before the loop leaves it alone, and the
// loop would begin on a pass of the wrong direction ("节约1错误行").
TEST(SideBySide, RowsBesideALoopWaitForItWhereTheRowBeforeItIsShared) {
    uint8_t actStep[256][5] = {};
    actStep[8][1] = 1;
    Design design;
    const RowOf plain{{8, 8, 8, 8}, 0, 1};
    const RowOf transfers{{100, 100, 100, 100}, 0, 1, 0, 15};
    const RowOf other{{8, 8, 8, 8}, 0, 5};
    ASSERT_TRUE(korvane::MergeSideBySide(
        design.grids, {PieceOf(0, {plain, plain, transfers, transfers}), PieceOf(10, {plain, plain, other, other})},
        korvane::PassCams{actStep, false}));
    EXPECT_EQ(Knitting(design.planes[0]), (std::vector<std::string>{"LR", "LR", "L", "L", "R", "R"}));
}

// The right piece knits one row of carrier 5 and leaves it away, alone; the left piece
// knits two rows of it a row higher, codes no one pass knits with the right's (a knit,
// a drop). Row by row, the right's row goes first and the left's end row runs with
// carrier 5 away: the left piece knits first, then the right, whose end row is then the
// design's.
TEST(SideBySide, APieceLeavingACarrierAwayKnitsAfterTheOther) {
    uint8_t actStep[256][5] = {};
    actStep[8][1] = 1;
    actStep[50][1] = 11;
    Design design;
    std::vector<korvane::AloneExpansion> pieces = {
        PieceOf(0, {RowOf{}, RowOf{{8, 8, 8, 8}, 0, 5}, RowOf{{8, 8, 8, 8}, 0, 5}}),
        PieceOf(10, {RowOf{{50, 50, 50, 50}, 0, 5}})};
    pieces[0].endRow = 2;
    pieces[1].endRow = 0;
    ASSERT_TRUE(korvane::MergeSideBySide(design.grids, pieces, korvane::PassCams{actStep, false}));
    EXPECT_EQ(Knitting(design.planes[0]), (std::vector<std::string>{"L", "L", "R"}));
}

}  // namespace side_by_side_test

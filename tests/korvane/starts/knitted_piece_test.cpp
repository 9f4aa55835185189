// Shaped pieces the form accepts are expanded and compiled without a refusal, on every
// controller and machine kind the piece can be knitted on.
#include <functional>
#include <span>

#include "tests/korvane/starts/knitted_piece.h"

namespace knitted_piece_test {

using knitted_piece::KnittedPieceTest;
using knitted_piece::Narrow;
using knitted_piece::Plain;
using korvane::kOutlineKind;
using korvane::kVNeckKind;

// A machine a piece is compiled for.
struct Machine {
    int controller;
    int kind;
};
// A knitted neck splits the carriers the way controller types 0 and 5 knit; the others
// refuse the two-carrier neck before they compile.
constexpr Machine kOneSystemNeck[] = {{0, 1}, {5, 1}};
constexpr Machine kTwoSystemNeck[] = {{0, 2}, {0, 3}, {5, 2}, {5, 3}};

// The smallest forms of pieces that once reached the machine wrong.
struct MinimalForm {
    const char* name;
    std::function<void(KnittedPieceTest&)> fill;
    std::span<const Machine> machines;
};

inline void PrintTo(const MinimalForm& form, std::ostream* out) { *out << form.name; }

class MinimalForms : public KnittedPieceTest, public ::testing::WithParamInterface<MinimalForm> {};

TEST_P(MinimalForms, CompileOnEveryMachineTheyAllow) {
    GetParam().fill(*this);
    ASSERT_TRUE(Knit());
    for (const Machine& machine : GetParam().machines) {
        const knitted_piece::Compiled compiled = Compile(machine.controller, machine.kind);
        EXPECT_TRUE(compiled.passed) << "controller " << machine.controller << ", kind " << machine.kind << ": "
                                     << compiled;
    }
}

const MinimalForm kForms[] = {
    // The point of a V neck of base 2 crosses its two centre stitches as a cable.
    {"VPointOfTwoNeedles",
     [](KnittedPieceTest& t) {
         t.NewPiece(60);
         t.SetTable(kOutlineKind, {Plain(60)});
         t.SetNeck(2, 30);
         t.SetTable(kVNeckKind, {Narrow('-', 1, 1, 10), Plain(2)});
     },
     kOneSystemNeck},
    {"VPointWithoutBase",
     [](KnittedPieceTest& t) {
         t.NewPiece(60);
         t.SetTable(kOutlineKind, {Plain(60)});
         t.SetNeck(0, 30);
         t.SetTable(kVNeckKind, {Narrow('-', 1, 1, 10), Plain(2)});
     },
     kOneSystemNeck},
    // The neck reaches above the outline (109 + 25 rows over 120): the outline is carried
    // up to it, its added rows knitted like those below.
    {"NeckAboveTheOutline",
     [](KnittedPieceTest& t) {
         t.NewPiece(60);
         t.SetTable(kOutlineKind, {Plain(60)});
         t.SetNeck(4, 55);
         t.SetTable(kVNeckKind, {Narrow('-', 1, 1, 10), Plain(2.5)});
     },
     kOneSystemNeck},
    // Shoulders closed by a final bind-off above a neck: the marked needles are found
    // again inside split rows, and the rows the finishing blocks part are ordinary rows.
    {"FinalBindOffOnNeckShoulders",
     [](KnittedPieceTest& t) {
         t.NewPiece(60);
         t.SetTable(kOutlineKind, {Plain(56), Narrow('L', 0.5, 4), Plain(2)});
         t.SetNeck(4, 30);
         t.SetTable(kVNeckKind, {Narrow('-', 1, 1, 10), Plain(2)});
     },
     kOneSystemNeck},
};

INSTANTIATE_TEST_SUITE_P(Pieces, MinimalForms, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<MinimalForm>& info) { return info.param.name; });

}  // namespace knitted_piece_test

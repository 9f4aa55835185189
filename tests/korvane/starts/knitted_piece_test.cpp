// Small shaped pieces, each the smallest form of a piece that once reached the machine
// wrong, taken from the shaping form through Enter to the compile: they compile with no
// refusal on every controller and machine kind the piece can be knitted on.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "korvane/shaping/mould.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/support/garment_pipeline.h"

namespace knitted_piece_test {

using korvane::kOutlineKind;
using korvane::kVNeckKind;
namespace id = korvane::mould_id;

// `op` of `needles` after `turns` turns, `repeat` times, knitted in colour 1.
korvane::tagSHAPEROW Step(char op, float turns, int needles = 0, int repeat = 1) {
    korvane::tagSHAPEROW step = mould_fixture::Step(op, turns, needles, repeat);
    step.colour = 1;
    return step;
}
korvane::tagSHAPEROW Plain(float turns) { return Step('0', turns); }

void SetSide(korvane::CMould& form, int kind, int side, const std::vector<korvane::tagSHAPEROW>& steps) {
    korvane::ShapeTable& table = form.Table(kind, side);
    table = {};
    for (size_t i = 0; i < steps.size(); ++i) table[i] = steps[i];
}
void SetTable(korvane::CMould& form, int kind, const std::vector<korvane::tagSHAPEROW>& steps) {
    for (int side = 0; side < 2; ++side) SetSide(form, kind, side, steps);
}
// A piece of `width` needles on `systems` systems without head yarn.
void NewPiece(korvane::CMould& form, int width, int systems = 1) {
    form.SetText(id::kStartWidth, std::to_string(width));
    form.SetSelection(id::kTailStyle, mould_fixture::kNo);
    if (systems == 2) form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
}
// An ordinary neck opening ("普通开领") of `base` needles from `turns` turns.
void SetNeck(korvane::CMould& form, int base, float turns) {
    form.SetSelection(id::kNeckMode, 3);
    form.SetText(id::kBaseWidth, std::to_string(base));
    form.SetText(id::kNeckPosition, std::to_string(turns));
}

// A straight piece of 60 turns with head yarn "ZTT" reaching `left` and `right` needles
// beyond its top.
void ZttPiece(korvane::CMould& form, int left, int right) {
    SetTable(form, kOutlineKind, {Plain(60)});
    form.SetSelection(id::kTailStyle, mould_fixture::kZtt);
    form.SetText(id::kLeftOverhang, std::to_string(left));
    form.SetText(id::kRightOverhang, std::to_string(right));
}

struct Setting {
    const char* section;
    const char* key;
    const char* value;
};

struct MinimalForm {
    const char* name;
    int systems;
    std::function<void(korvane::CMould&)> fill;
    std::vector<Setting> settings;  // zt.ini changed from the program's defaults
};

void PrintTo(const MinimalForm& form, std::ostream* out) { *out << form.name; }

class MinimalForms : public ::testing::TestWithParam<MinimalForm> {};

TEST_P(MinimalForms, CompileOnEveryMachineTheyAllow) {
    const MinimalForm& form = GetParam();
    for (const int controller : {zt_test::kControllerZt, zt_test::kControllerTarvel10}) {
        for (const int kind : zt_test::MachineKindsFor(form.systems)) {
            zt_test::GarmentPipeline pipeline(200, 600);
            for (const Setting& setting : form.settings) pipeline.SetSetting(setting.section, setting.key, setting.value);
            NewPiece(pipeline.Form(), 60, form.systems);
            form.fill(pipeline.Form());
            ASSERT_TRUE(pipeline.Execute()) << ::testing::PrintToString(pipeline.Messages());
            ASSERT_TRUE(pipeline.Place({20, 1}));
            pipeline.SetMachine(controller, kind);
            const korvane::ExpandOutcome expanded = pipeline.Expand();
            ASSERT_TRUE(expanded) << expanded.refusal;
            const zt_test::PieceCompile compiled = pipeline.Compile(controller, kind);
            EXPECT_TRUE(compiled.Passed()) << "controller " << controller << ", kind " << kind << ": "
                                           << compiled.Describe();
        }
    }
}

const MinimalForm kForms[] = {
    // The point of a V neck of base 2 (or none) crosses its two centre stitches as a cable.
    {"VPointOfTwoNeedles", 1,
     [](korvane::CMould& form) {
         SetTable(form, kOutlineKind, {Plain(60)});
         SetNeck(form, 2, 30);
         SetTable(form, kVNeckKind, {Step('-', 1, 1, 10), Plain(2)});
     }},
    {"VPointWithoutBase", 1,
     [](korvane::CMould& form) {
         SetTable(form, kOutlineKind, {Plain(60)});
         SetNeck(form, 0, 30);
         SetTable(form, kVNeckKind, {Step('-', 1, 1, 10), Plain(2)});
     }},
    // The neck reaches above the outline (109 + 25 rows over 120): the outline is carried
    // up to it, its added rows knitted like those below.
    {"NeckAboveTheOutline", 1,
     [](korvane::CMould& form) {
         SetTable(form, kOutlineKind, {Plain(60)});
         SetNeck(form, 4, 55);
         SetTable(form, kVNeckKind, {Step('-', 1, 1, 10), Plain(2.5)});
     }},
    // Shoulders closed by a final bind-off above a neck: the marked needles are found
    // again inside split rows, and the rows the finishing blocks part are ordinary rows.
    {"FinalBindOffOnNeckShoulders", 1,
     [](korvane::CMould& form) {
         SetTable(form, kOutlineKind, {Plain(56), Step('L', 0.5, 4), Plain(2.5)});
         SetNeck(form, 4, 30);
         SetTable(form, kVNeckKind, {Step('-', 1, 1, 10), Plain(2)});
     }},
    // Head yarn "ZTT" on one system: the tails its templates and routines knit name no
    // carrier for a second system (tail modes 14, 13, 11 by the overhangs, 6 by the narrow
    // top).
    {"ZttTailOnOneSystemMode14", 1, [](korvane::CMould& form) { ZttPiece(form, 3, 7); }},
    {"ZttTailOnOneSystemMode13", 1, [](korvane::CMould& form) { ZttPiece(form, 3, 11); }},
    {"ZttTailOnOneSystemMode11", 1, [](korvane::CMould& form) { ZttPiece(form, 7, 3); }},
    {"ZttTailOnOneSystemMode6", 1,
     [](korvane::CMould& form) {
         form.SetText(id::kStartWidth, "16");
         ZttPiece(form, 0, 0);
     }},
    // One shoulder closed by a final bind-off beside the neck opening: the rows that knit
    // off its needles have the shoulder's carrier, not the split row's none.
    {"FinalBindOffOnOneShoulder", 1,
     [](korvane::CMould& form) {
         form.CheckRadio(id::kSymmetric, id::kAsymmetric, id::kAsymmetric);
         form.OnAsymmetric();
         SetSide(form, kOutlineKind, 0, {Plain(58)});
         SetSide(form, kOutlineKind, 1, {Plain(40), Step('L', 0.5, 2), Plain(17.5)});
         SetNeck(form, 4, 30);
         SetTable(form, kVNeckKind, {Step('-', 1, 1, 10), Plain(2)});
     }},
    // Two systems, shoulders with steps closed by final bind-offs, the left one higher:
    // each side's finishing rows are written where its own bind-off row then lies.
    {"FinalBindOffsOfTwoSystemsOnDifferentRows", 2,
     [](korvane::CMould& form) {
         form.CheckRadio(id::kSymmetric, id::kAsymmetric, id::kAsymmetric);
         form.OnAsymmetric();
         SetSide(form, kOutlineKind, 0, {Plain(40), Step('G', 1, 2, 2), Step('L', 1, 4), Plain(7)});
         SetSide(form, kOutlineKind, 1, {Plain(38), Step('G', 1, 2, 2), Step('L', 1, 4), Plain(9)});
     }},
    // Two systems, a round neck above a flat bind-off: kinds 2 and 3 agree on the neck's
    // carriers (half a turn less above the bind-off keeps the body rows even).
    {"RoundNeckAboveAFlatBindOffOnTwoSystems", 2,
     [](korvane::CMould& form) {
         SetTable(form, kOutlineKind, {Plain(30), Step('P', 0.5, 3), Plain(29.5)});
         SetNeck(form, 12, 40);
         SetTable(form, kVNeckKind, {Step('-', 0.5, 2, 2), Step('-', 1, 1, 3), Plain(2)});
     }},
};

INSTANTIATE_TEST_SUITE_P(Pieces, MinimalForms, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<MinimalForm>& info) { return info.param.name; });

}  // namespace knitted_piece_test

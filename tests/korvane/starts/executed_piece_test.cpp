// A piece is knitted as "执行" made it: zt.ini and the form changed after "执行" change
// neither the strip rows the placing click writes nor the rows Enter expands. The sweater
// front of the fixture (a flat bind-off, an ordinary neck opening, a 2x1 rib) is placed
// and expanded once as made, and once with the settings and the form changed in between.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/mould.h"
#include "tests/support/build_paths.h"
#include "tests/support/garment_pipeline.h"

namespace executed_piece_test {

struct Design {
    std::vector<uint8_t> planes;
    std::vector<uint8_t> strip;
};

Design Take(korvane::CKorvaneDoc& doc) {
    Design design;
    for (int p = 0; p < korvane::kPlaneCount; ++p)
        design.planes.insert(design.planes.end(), doc.GetPlane(p), doc.GetPlane(p) + doc.GetPlaneSize());
    design.strip.assign(doc.GetOptData(), doc.GetOptData() + doc.GetOptSize());
    return design;
}

struct PieceRun {
    Design placed;
    Design expanded;
};

// The front executed, then `beforeClick`, the placing click at column 20 of row 1, then
// `beforeEnter` and Enter.
PieceRun RunFront(const std::function<void(zt_test::GarmentPipeline&)>& beforeClick,
             const std::function<void(zt_test::GarmentPipeline&)>& beforeEnter) {
    PieceRun run;
    zt_test::GarmentPipeline pipeline(300, 600);
    EXPECT_TRUE(pipeline.LoadArt(zt_test::SourceRoot() + "/tests/fixtures/shaping/front-round-neck.art"));
    EXPECT_TRUE(pipeline.Execute()) << ::testing::PrintToString(pipeline.Messages());
    beforeClick(pipeline);
    EXPECT_TRUE(pipeline.Place({20, 1}));
    run.placed = Take(pipeline.Doc());
    beforeEnter(pipeline);
    const korvane::ExpandOutcome expanded = pipeline.Expand();
    EXPECT_TRUE(expanded) << expanded.refusal;
    run.expanded = Take(pipeline.Doc());
    return run;
}

// Where two byte lists first differ, for the failure message.
std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "byte " + std::to_string(i) + ": " + std::to_string(a[i]) + " and " + std::to_string(b[i]);
    return "none";
}

void ExpectSame(const Design& made, const Design& changed, const char* when) {
    EXPECT_TRUE(made.strip == changed.strip) << when << " strip, " << FirstDifference(made.strip, changed.strip);
    EXPECT_TRUE(made.planes == changed.planes) << when << " planes, " << FirstDifference(made.planes, changed.planes);
}

const auto kNothing = [](zt_test::GarmentPipeline&) {};

// The carriers, densities, speeds and rules the strip fill and the expansion take.
void ChangeSettings(zt_test::GarmentPipeline& p) {
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } changes[] = {
        {"InitData", "Gauze1", "3"},      {"InitData", "Gauze2", "4"},     {"InitData", "SecondYarn", "7"},
        {"InitData", "Dumu1", "5"},       {"InitData", "Dumu2", "6"},      {"InitData", "KnitSpeed", "12"},
        {"InitData", "StartSpeed", "9"},  {"InitData", "EXYN", "1"},       {"InitData", "FSYN1", "2"},
        {"InitData", "FSYN2", "9"},       {"InitData", "NECK_SPRT", "1"},  {"InitData", "Rollers", "3"},
        {"InitData", "MAX_ROCK", "4"},    {"PType", "Rule", "1"},          {"PType", "Dumu", "11"},
        {"PType", "Dumu2", "13"},         {"PType", "PType", "0"},         {"LType", "LDumu", "15"},
        {"VType", "VDumu", "16"},         {"VType", "LALI", "17"},         {"Density", "HIGH_ROLL", "18"},
        {"Density", "SLOW_TRAN", "19"},   {"Density", "FSSP", "20"},       {"Density", "CAIX", "21"},
        {"Compile", "NECK_MODE", "1"},    {"Compile", "HllwLen", "4"},     {"AutoTakeGauze", "Outnum1", "2"},
    };
    for (const auto& c : changes) p.SetSetting(c.section, c.key, c.value);
}

// The fields of the form that a placed piece might follow: systems, head yarn and its
// overhang, neck mode and row, rib type and the reference side.
void ChangeForm(zt_test::GarmentPipeline& p) {
    namespace id = korvane::mould_id;
    korvane::CMould& form = p.Form();
    form.CheckRadio(id::kOneSystem, id::kTwoSystems,
                    form.IsChecked(id::kOneSystem) ? id::kTwoSystems : id::kOneSystem);
    form.SetSelection(id::kTailStyle, (form.Selection(id::kTailStyle) + 2) % 5);
    form.SetText(id::kLeftOverhang, "7");
    form.SetSelection(id::kNeckMode, 5);  // "嵌花(领/袖)"
    form.SetText(id::kNeckPosition, "20");
    form.SetSelection(id::kRibType, (form.Selection(id::kRibType) + 1) % 8);
    form.CheckRadio(id::kBaseLeft, id::kBaseRight, form.Builder().IsBaseRight() ? id::kBaseLeft : id::kBaseRight);
}

void ChangeBoth(zt_test::GarmentPipeline& p) {
    ChangeSettings(p);
    ChangeForm(p);
}

TEST(ExecutedPieceTest, SettingsChangedAfterExecutingChangeNeitherThePlacedNorTheExpandedPiece) {
    const PieceRun made = RunFront(kNothing, kNothing);
    const PieceRun changed = RunFront(ChangeSettings, kNothing);
    ExpectSame(made.placed, changed.placed, "placed");
    ExpectSame(made.expanded, changed.expanded, "expanded");
}

// The placing click still takes the outline and the tail section's codes from the form:
// its strip rows are the piece's own.
TEST(ExecutedPieceTest, TheFormChangedAfterExecutingDoesNotChangeThePlacedStrip) {
    const PieceRun made = RunFront(kNothing, kNothing);
    const PieceRun changed = RunFront(ChangeForm, kNothing);
    EXPECT_TRUE(made.placed.strip == changed.placed.strip)
        << FirstDifference(made.placed.strip, changed.placed.strip);
}

TEST(ExecutedPieceTest, SettingsAndFormChangedBeforeEnterDoNotChangeTheExpandedPiece) {
    const PieceRun made = RunFront(kNothing, kNothing);
    const PieceRun changed = RunFront(kNothing, ChangeBoth);
    ExpectSame(made.expanded, changed.expanded, "expanded");
}


// Plane 0's rows 0 … rows − 1.
std::vector<uint8_t> LowerRows(korvane::CKorvaneDoc& doc, int rows) {
    const size_t size = static_cast<size_t>(rows) * static_cast<size_t>(doc.GetRowStride());
    return {doc.GetPlane(0), doc.GetPlane(0) + std::min(size, doc.GetPlaneSize())};
}

// The highest row of plane 0 holding a code, plus one.
int UsedRows(korvane::CKorvaneDoc& doc) {
    for (int row = doc.GetHeight() - 1; row >= 0; --row)
        for (int column = 0; column < doc.GetWidth(); ++column)
            if (doc.GetPlane(0)[static_cast<size_t>(row) * doc.GetRowStride() + column] != 0) return row + 1;
    return 0;
}

// The front with an "STD" head yarn over 4 needles on the left, executed and placed.
void PlaceFrontWithTail(zt_test::GarmentPipeline& pipeline) {
    namespace id = korvane::mould_id;
    ASSERT_TRUE(pipeline.LoadArt(zt_test::SourceRoot() + "/tests/fixtures/shaping/front-round-neck.art"));
    korvane::CMould& form = pipeline.Form();
    form.SetSelection(id::kTailStyle, 1);  // "STD"
    form.SetText(id::kLeftOverhang, "4");
    ASSERT_TRUE(pipeline.Execute()) << ::testing::PrintToString(pipeline.Messages());
    ASSERT_TRUE(pipeline.Place({20, 1}));
}

// A back executed after the front was placed, with a head yarn reaching further left,
// leaves the front's rows as the front alone expands them: each piece ties its top row
// under its own overhang.
TEST(ExecutedPieceTest, EachPieceExpandsWithItsOwnHeadYarn) {
    zt_test::GarmentPipeline alone(300, 1000);
    PlaceFrontWithTail(alone);
    ASSERT_TRUE(alone.Expand());
    const int rows = UsedRows(alone.Doc());
    ASSERT_GT(rows, 0);

    zt_test::GarmentPipeline both(300, 1000);
    PlaceFrontWithTail(both);
    namespace id = korvane::mould_id;
    korvane::CMould& form = both.Form();
    form.CheckRadio(id::kFrontPiece, id::kBackPiece, id::kBackPiece);
    form.SetText(id::kLeftOverhang, "9");
    ASSERT_TRUE(both.Execute()) << ::testing::PrintToString(both.Messages());
    ASSERT_TRUE(both.Place({20, 500}));
    const korvane::ExpandOutcome expanded = both.Expand();
    ASSERT_TRUE(expanded) << expanded.refusal;

    const std::vector<uint8_t> front = LowerRows(alone.Doc(), rows);
    EXPECT_TRUE(front == LowerRows(both.Doc(), rows)) << FirstDifference(front, LowerRows(both.Doc(), rows));
}

}  // namespace executed_piece_test

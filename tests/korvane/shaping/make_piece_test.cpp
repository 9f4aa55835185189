// A piece is a value of its form values and settings: making it twice gives the same bytes, a
// zt.ini changed afterwards changes nothing, and making it writes no file. The form's
// Spec() gives its refusals and its rib question as messages, in their order.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "korvane/shaping/make_piece.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/mould_execute.h"
#include "korvane/shaping/shaping_settings.h"
#include "platform/win/atomic_file.h"
#include "tests/korvane/shaping/straight_piece.h"
#include "tests/support/form_execute.h"
#include "tests/support/read_all.h"

namespace make_piece_test {

using korvane::CMould;
using korvane::FormMessage;
using korvane::PieceResult;
namespace id = korvane::mould_id;

template <typename T>
void Append(std::vector<uint8_t>& to, const T& value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    to.insert(to.end(), bytes, bytes + sizeof value);
}

template <typename T>
void AppendAll(std::vector<uint8_t>& to, const std::vector<T>& list) {
    Append(to, list.size());
    for (const T& item : list) Append(to, item);
}

// Everything the piece holds that placing and expanding read, as bytes.
std::vector<uint8_t> BytesOf(const PieceResult& made) {
    std::vector<uint8_t> all;
    Append(all, made.records.info);
    for (const auto* pair : {&made.records.outline, &made.records.vneck})
        for (const korvane::ShapeRowList& list : *pair) AppendAll(all, list);
    Append(all, made.records.flatBindOff);
    Append(all, made.records.finalBindOff);
    Append(all, made.records.hangLine);
    Append(all, made.systems);
    const korvane::PieceFigures& f = made.figures;
    for (const int value : {f.tailMode, int{f.tailRows}, int{f.fsyn34Unset}, int{f.neckMode}, int{f.neckRow},
                            int{f.ribRows}, int{f.innerAddStart}, int{f.ribHeight}, int{f.topWidth}})
        Append(all, value);
    const korvane::PieceGeometry& g = made.geometry;
    for (const auto* list : {&g.leftEdge, &g.rightEdge, &g.leftSteps, &g.rightSteps, &g.edgeSteps,
                             &g.neckLeftEdge, &g.neckRightEdge, &g.neckLeftSteps, &g.neckRightSteps,
                             &g.neckSteps, &g.innerLeft, &g.innerRight, &g.innerJoin, &g.signCells,
                             &g.tailLeft, &g.tailRight, &g.tailLines, &g.ribLeft, &g.ribRight, &g.ribLines})
        AppendAll(all, *list);
    for (const zt::POINT& p : {g.leftEnd, g.rightEnd, g.neckLeftEnd, g.neckRightEnd}) Append(all, p);
    for (const auto* pair : {&g.flatShoulder, &g.finalShoulder})
        for (const korvane::ShapeRowList& list : *pair) AppendAll(all, list);
    Append(all, g.bindOffFix);
    AppendAll(all, made.patternCodes);
    AppendAll(all, made.stripCodes);
    Append(all, made.rib.pattern.width);
    Append(all, made.rib.pattern.height);
    AppendAll(all, made.rib.pattern.codes);
    AppendAll(all, made.rib.options.bytes);
    Append(all, made.pullStart);
    Append(all, made.pullStop);
    return all;
}

// Every file under the program folder with its bytes.
std::map<std::string, std::vector<uint8_t>> FilesUnder(const std::string& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        files[entry.path().string()] = zt_test::ReadAll(entry.path().string()).value_or(std::vector<uint8_t>{});
    }
    return files;
}

class MakePieceTest : public straight_piece::StraightPieceTest {
protected:
    // The straight piece with its neck, as the form's values (the rib question answered).
    korvane::PieceSpec NeckPieceSpec(const korvane::ShapingSettings& settings) {
        CMould& form = MakeStraightPiece();
        straight_piece::SetNarrowingNeck(form);
        form.UpdateFigures();
        const CMould::SpecOutcome outcome = form.Spec(settings, true);
        EXPECT_TRUE(outcome.spec.has_value()) << outcome.message.text;
        return outcome.spec.value_or(korvane::PieceSpec{});
    }

    static PieceResult Made(const korvane::PieceSpec& spec, const korvane::ShapingSettings& settings) {
        std::variant<PieceResult, FormMessage> made = korvane::MakePiece(spec, settings);
        if (const auto* refusal = std::get_if<FormMessage>(&made)) ADD_FAILURE() << refusal->text;
        return std::get_if<PieceResult>(&made) != nullptr ? std::get<PieceResult>(std::move(made)) : PieceResult{};
    }
};

TEST_F(MakePieceTest, TheSameSpecAndSettingsMakeTheSamePiece) {
    const korvane::ShapingSettings settings = korvane::CurrentShapingSettings();
    const korvane::PieceSpec spec = NeckPieceSpec(settings);
    const PieceResult first = Made(spec, settings);
    EXPECT_EQ(first.records.info.width, straight_piece::kWidth);
    EXPECT_EQ(first.figures.ribHeight, straight_piece::kRibRows);
    EXPECT_EQ(first.figures.tailRows, straight_piece::kTailRows);
    EXPECT_FALSE(first.geometry.neckLeftEdge.empty());
    EXPECT_EQ(BytesOf(Made(spec, settings)), BytesOf(first));
}

// The settings are the piece's: zt.ini changed after they were taken changes nothing of
// what the same form values and settings make, though the new zt.ini makes another piece.
TEST_F(MakePieceTest, AZtIniChangedAfterTheSettingsWereTakenChangesNothing) {
    const korvane::ShapingSettings settings = korvane::CurrentShapingSettings();
    const korvane::PieceSpec spec = NeckPieceSpec(settings);
    const std::vector<uint8_t> before = BytesOf(Made(spec, settings));
    ASSERT_TRUE(folder_.WriteIni("[InitData]\nDumu1=33\nGauze2=2\n[StitchSgn]\nShapeLeft1=242\nLeftBian=61\n"));
    EXPECT_EQ(BytesOf(Made(spec, settings)), before);
    EXPECT_NE(BytesOf(Made(spec, korvane::CurrentShapingSettings())), before);
}

// Making writes nothing: no rib module, no .art, nothing else under the program folder.
TEST_F(MakePieceTest, MakingAPieceWritesNoFile) {
    const korvane::ShapingSettings settings = korvane::CurrentShapingSettings();
    const korvane::PieceSpec spec = NeckPieceSpec(settings);
    const auto before = FilesUnder(folder_.Path());
    const PieceResult made = Made(spec, settings);
    EXPECT_GT(made.rib.pattern.height, 0);
    EXPECT_EQ(FilesUnder(folder_.Path()), before);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Rib/Standard/UserRib.mdl"));
}

// What "执行" keeps for the piece is what MakePiece makes of the form's values.
TEST_F(MakePieceTest, TheExecutedPieceIsTheMadePiece) {
    CMould& form = MakeStraightPiece();
    straight_piece::SetNarrowingNeck(form);
    form.UpdateFigures();
    ASSERT_TRUE(Execute());
    ASSERT_NE(doc_.Pieces()[0].made, nullptr);
    const korvane::ShapingSettings settings = korvane::CurrentShapingSettings();
    EXPECT_EQ(BytesOf(*doc_.Pieces()[0].made), BytesOf(Made(*form.Spec(settings, true).spec, settings)));
}

// Spec()'s refusals, first to last, and the rib question: a refusal gives no values; the
// question's Yes gives them.
TEST_F(MakePieceTest, SpecGivesTheFormsRefusalsAndItsQuestion) {
    using Kind = FormMessage::Kind;
    struct Case {
        const char* what;
        const char* ini;
        void (*set)(CMould&);
        const char* message;
        Kind kind;
    };
    const auto nothing = [](CMould&) {};
    const Case cases[] = {
        {"Gauze1 unset", "[InitData]\nGauze1=0\n", nothing, "纱嘴不是合理的值(1-16): Gauze1=0", Kind::kInformation},
        {"FSYN3 too high", "[InitData]\nFSYN3=17\n", nothing, "纱嘴不是合理的值(1-16): FSYN3=17",
         Kind::kInformation},
        {"carriers before the tables", "[InitData]\nFSYN1=20\n",
         [](CMould& f) { f.SetText(id::kRibTurns, "-1"); }, "纱嘴不是合理的值(1-16): FSYN1=20",
         Kind::kInformation},
        {"ZTT on one system", "",
         [](CMould& f) {
             f.SetText(id::kStartWidth, "60");
             f.SetSelection(id::kTailStyle, mould_fixture::kZtt);
             f.SetText(id::kLeftOverhang, "13");
             f.SetText(id::kRightOverhang, "7");
         },
         "ZTT机头纱需要2口: 左超出13, 右超出7", Kind::kInformation},
        {"inner adds without rib", "",
         [](CMould& f) {
             for (int side = 0; side < 2; ++side) {
                 korvane::ShapeTable& table = f.Table(korvane::kOutlineKind, side);
                 table[1] = table[0];
                 table[0] = mould_fixture::Step('N', 1, 2);
             }
             f.SetSelection(id::kRibType, 0);
         },
         "罗纹为空时外形右边不能以内加开始", Kind::kInformation},
        {"a step without needles", "",
         [](CMould& f) { f.Table(korvane::kOutlineKind, 1)[1] = mould_fixture::Step('+', 1, 0); },
         "外形No.2针数不能为0", Kind::kInformation},
        {"no start width", "", [](CMould& f) { f.SetText(id::kStartWidth, "0"); }, "起针宽度错误",
         Kind::kInformation},
        {"rib mismatch", "", nothing, "起针宽度与罗纹不匹配，是否继续(对角针)？", Kind::kQuestion},
        {"no head-yarn width", "",
         [](CMould& f) {
             f.SetText(id::kStartWidth, "13");
             f.SetText(id::kTailMaxWidth, "0");
         },
         "机头纱最大宽度错误", Kind::kInformation},
        {"negative idle turns", "",
         [](CMould& f) {
             f.SetText(id::kStartWidth, "13");
             f.SetText(id::kIdleTurns, "-1");
         },
         "罗纹空转错误", Kind::kInformation},
        {"negative rib turns", "",
         [](CMould& f) {
             f.SetText(id::kStartWidth, "13");
             f.SetText(id::kRibTurns, "-1");
         },
         "罗纹转数错误", Kind::kInformation},
    };
    for (const Case& c : cases) {
        CMould& form = MakeStraightPiece(c.ini);
        c.set(form);
        const korvane::ShapingSettings settings = korvane::CurrentShapingSettings();
        const CMould::SpecOutcome outcome = form.Spec(settings);
        EXPECT_FALSE(outcome.spec.has_value()) << c.what;
        EXPECT_EQ(outcome.message.text, c.message) << c.what;
        EXPECT_EQ(outcome.message.kind, c.kind) << c.what;
        // Yes to the question goes on past it; a refusal stays whatever the answer.
        const CMould::SpecOutcome answered = form.Spec(settings, true);
        EXPECT_EQ(answered.spec.has_value(), c.kind == Kind::kQuestion) << c.what;
    }
}

// A custom rib chosen with no module selected asks nothing about the standard rib the
// other list still names: 执行 refuses it for the missing module alone.
TEST_F(MakePieceTest, ACustomRibWithoutAModuleAsksNothingOfTheStandardRib) {
    CMould& form = MakeStraightPiece();  // the 1x1 rib on 12 needles would ask
    form.SetSelection(id::kCustomRib, -1);
    form.CheckRadio(id::kStandardRib, id::kCustomRibRadio, id::kCustomRibRadio);
    const CMould::SpecOutcome outcome = form.Spec(korvane::CurrentShapingSettings());
    EXPECT_TRUE(outcome.spec.has_value()) << outcome.message.text;
    const std::optional<FormMessage> refusal = korvane::ExecutePiece(form, doc_);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, "请选择一个模块");
    EXPECT_EQ(refusal->kind, FormMessage::Kind::kInformation);
}

}  // namespace make_piece_test

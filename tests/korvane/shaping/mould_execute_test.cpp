// "执行": the records, outline and tool of an executed piece, the straight piece as a
// whole, and the failures that leave the design, the outline, the rib module and
// Src/zt.art as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "korvane/shaping/mould.h"
#include "platform/win/atomic_file.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/korvane/shaping/straight_piece.h"
#include "tests/support/read_all.h"
#include "tests/support/ring_position.h"
#include "tests/support/temp_folder.h"
#include "tests/support/form_execute.h"

namespace mould_execute_test {

using korvane::CMould;
using korvane::CShapeOutline;
using korvane::kOutlineKind;
using korvane::ShapePiece;
using korvane::tagBINDOFF;
using mould_fixture::Narrowing;
using mould_fixture::Step;
using straight_piece::StraightPieceTest;
namespace id = korvane::mould_id;

template <typename T>
std::vector<uint8_t> BytesOf(const T& value) {
    std::vector<uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes) {
    to.insert(to.end(), bytes.begin(), bytes.end());
}

// Everything an execution may change besides the form, as bytes.
std::vector<uint8_t> Observe(const korvane::CKorvaneDoc& doc, const zt_test::ScopedProgramFolder& folder) {
    std::vector<uint8_t> all;
    for (int piece = 0; piece < 2; ++piece) {
        const ShapePiece& slot = doc.GetShapePiece(piece);
        Append(all, BytesOf(slot.info));
        for (const auto* pair : {&slot.outline, &slot.vneck})
            for (const korvane::ShapeRowList& list : *pair)
                for (const korvane::tagSHAPEROW& row : list) Append(all, BytesOf(row));
        for (const tagBINDOFF& b : slot.flatBindOff) Append(all, BytesOf(b));
        for (const tagBINDOFF& b : slot.finalBindOff) Append(all, BytesOf(b));
        Append(all, BytesOf(slot.hangLine));
        // The design's piece: what it holds is replaced, never changed in place.
        const korvane::ShapedPiece& shaped = doc.Pieces()[static_cast<size_t>(piece)];
        Append(all, BytesOf(shaped.made.get()));
        Append(all, BytesOf(shaped.outline.get()));
        Append(all, BytesOf(shaped.mask.get()));
        Append(all, BytesOf(shaped.origin.value_or(zt::POINT{-1, -1})));
    }
    Append(all, BytesOf(doc.GetMachineFlags()));
    // Field by field: the position's padding bytes are not part of it.
    const zt_test::RingPosition ring = zt_test::PositionOf(doc.UndoRing());
    Append(all, BytesOf(ring.index));
    all.push_back(ring.undoCount);
    all.push_back(ring.redoCount);
    all.push_back(doc.IsModified() ? 1 : 0);
    all.push_back(doc.GetCurTool());
    all.push_back(doc.GetPrevTool());
    for (const char* file : {"Rib/Standard/UserRib.mdl", "Src/zt.art"}) {
        const auto bytes = zt_test::ReadAll(folder / file);
        Append(all, bytes.value_or(std::vector<uint8_t>{0xEE}));
    }
    return all;
}

std::pair<int, int> YRange(const korvane::PieceBuilder::PointList& list) {
    const auto [low, high] = std::minmax_element(
        list.begin(), list.end(), [](const zt::POINT& a, const zt::POINT& b) { return a.y < b.y; });
    return {low->y, high->y};
}

class MouldExecute : public StraightPieceTest {
protected:
    // A design that already holds things: a tool, an option word, a rib module and a
    // parameter file, and a filled outline of the piece.
    void Used() {
        doc_.SetCurTool(5);
        doc_.SetMachineFlags(0x12345678);
        zt_test::WriteTextFile(folder_ / "Rib/Standard/UserRib.mdl", "old module");
        zt_test::WriteTextFile(folder_ / "Src/zt.art", "old parameters");
        auto outline = std::make_shared<CShapeOutline>();
        outline->m_patternCodes.push_back({1, 2, 3});
        doc_.Pieces()[0].outline = std::move(outline);
    }

    // A straight piece of two systems (second carrier 2), 20 needles wide, whose edges end
    // in shoulder steps of the given needles under a 'P' of `flat` needles.
    CMould& TwoSystemShoulder(const std::string& ini, std::initializer_list<int> shoulder,
                              int flat) {
        CMould& form = MakeStraightPiece("[InitData]\nGauze2=2\n" + ini);
        form.SetText(id::kStartWidth, "20");
        form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
        for (int side = 0; side < 2; ++side) {
            korvane::ShapeTable& table = form.Table(kOutlineKind, side);
            size_t step = 1;
            for (const int needles : shoulder) table[step++] = Step('G', 1, needles);
            table[step++] = Step('P', 0.5F, flat);
            table[step] = Step('0', 2);
        }
        return form;
    }

    void ExpectRefused(const std::string& message) {
        const std::vector<uint8_t> before = Observe(doc_, folder_);
        boxes_.shown.clear();
        EXPECT_FALSE(zt_test::ExecuteForm(*form_, doc_));
        ASSERT_FALSE(boxes_.shown.empty());
        EXPECT_EQ(boxes_.shown.back().text, message);
        EXPECT_EQ(boxes_.shown.back().caption, "信息");
        EXPECT_TRUE(Observe(doc_, folder_) == before) << message;
    }
};

TEST_F(MouldExecute, TheStraightPieceIsRecordedOutlinedAndSaved) {
    MakeStraightPiece();
    doc_.SetCurTool(7);
    ASSERT_TRUE(Execute());
    ASSERT_EQ(boxes_.shown.size(), 1U);
    EXPECT_EQ(boxes_.shown[0].text, "起针宽度与罗纹不匹配，是否继续(对角针)？");

    const korvane::tagSHAPEINFO& info = doc_.GetShapePiece(0).info;
    EXPECT_EQ(info.width, straight_piece::kWidth);
    EXPECT_EQ(info.startWidth, 12);
    EXPECT_EQ(info.bodyRows, straight_piece::kBodyRows);
    EXPECT_EQ(info.ribRows, straight_piece::kRibRows);
    EXPECT_EQ(info.tailRows, straight_piece::kTailRows);
    EXPECT_EQ(info.tailMode, 1);
    EXPECT_EQ(info.leftExtension, 0);
    EXPECT_EQ(info.neckRow, 0);
    EXPECT_EQ(info.flags, 1u << 2);  // one system
    EXPECT_EQ(doc_.GetShapePiece(0).outline[0][0].turns, 50.0F);
    EXPECT_EQ(doc_.GetMachineKind(), 1);

    const CShapeOutline& outline = Outline(0);
    EXPECT_EQ(outline.GetHeight(), straight_piece::kHeight);
    EXPECT_EQ(outline.GetWidth(), 12);
    EXPECT_GT(outline.GetPointNum(), 0);
    EXPECT_EQ(outline.m_vRib.back().y, straight_piece::kRibRows);
    EXPECT_EQ(outline.m_vTail.back().y, straight_piece::kTailRows);
    // The body's edges lie below the tail: rows 20-119 of the piece; the rib below them.
    EXPECT_EQ(YRange(outline.m_vLeftEdge), std::make_pair(20, 119));
    EXPECT_EQ(YRange(doc_.Pieces()[0].made->geometry.ribLeft), std::make_pair(120, 142));
    EXPECT_EQ(doc_.Pieces()[0].made->geometry.ribLines.size(), 24U);
    // The strip values of the body rows moved down with the edges.
    korvane::PieceBuilder::PointList stripCells;
    for (const korvane::tagCELLCODE& c : outline.m_stripCodes) stripCells.push_back({c.x, c.y});
    ASSERT_FALSE(stripCells.empty());
    EXPECT_EQ(YRange(stripCells), std::make_pair(20, 119));

    EXPECT_EQ(doc_.GetCurTool(), korvane::kShapePieceTool);
    EXPECT_EQ(doc_.GetPrevTool(), 7);

    // The 1x1 rib's worked example: 12 needles, 23 rows.
    const auto rib = zt_test::ReadAll(folder_ / "Rib/Standard/UserRib.mdl");
    ASSERT_TRUE(rib.has_value());
    EXPECT_EQ(rib->size(), straight_piece::kRibModuleBytes);
    EXPECT_EQ(std::vector<uint8_t>(rib->begin(), rib->begin() + 4),
              (std::vector<uint8_t>{12, 0, 23, 0}));
    const auto art = zt_test::ReadAll(folder_ / "Src/zt.art");
    ASSERT_TRUE(art.has_value());
    ASSERT_EQ(art->size(), 5149U);
    EXPECT_EQ((*art)[0], 0xAA);
    EXPECT_EQ((*art)[1], 0xBB);
    EXPECT_EQ((*art)[5115], 12);
    EXPECT_EQ((*art)[5116], 0);
}

TEST_F(MouldExecute, APieceWithoutBindOffsHasNoBindOffRecordsNorEdgePull) {
    MakeStraightPiece();
    ASSERT_TRUE(Execute());
    const ShapePiece& slot = doc_.GetShapePiece(0);
    for (const auto* records : {&slot.flatBindOff, &slot.finalBindOff}) {
        for (const tagBINDOFF& b : *records) {
            EXPECT_EQ(b.row, -1);
            EXPECT_EQ(b.column, -1);
            EXPECT_EQ(b.needles, 0);
            EXPECT_EQ(b.needleTotal, 0);
            EXPECT_EQ(b.carriers, 0);
        }
    }
    EXPECT_EQ(slot.hangLine[0], -1);
    EXPECT_EQ(slot.hangLine[1], -1);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(doc_.Pieces()[0].made->pullStart[static_cast<size_t>(side)], -1);
        EXPECT_EQ(doc_.Pieces()[0].made->pullStop[static_cast<size_t>(side)], -1);
    }
}

TEST_F(MouldExecute, AnEdgePullWithoutAStartBeginsAboveTheFinalBindOff) {
    CMould& form = MakeStraightPiece("[InitData]\nDrawoutLine=5\n");
    for (int side = 0; side < 2; ++side) {
        korvane::ShapeTable& table = form.Table(kOutlineKind, side);
        table[1] = Step('T', 1);
        table[2] = Step('L', 0.5F, 4);
        table[3] = Step('0', 2);
    }
    form.CheckRadio(id::kFrontPiece, id::kBackPiece, id::kBackPiece);
    ASSERT_TRUE(Execute());
    for (size_t side = 0; side < 2; ++side) {
        // A pull stop without a start: the pull starts DrawoutLine rows above the final
        // bind-off's row.
        const int finalRow = doc_.GetShapePiece(1).finalBindOff[side].row;
        EXPECT_GT(finalRow, 0) << side;
        EXPECT_GT(doc_.Pieces()[1].made->pullStop[side], 0) << side;
        EXPECT_EQ(doc_.Pieces()[1].made->pullStart[side], finalRow + 5) << side;
        EXPECT_EQ(doc_.Pieces()[0].made, nullptr) << side;  // the front piece was not made
    }
}

TEST_F(MouldExecute, TailModeZeroLeavesTheListsUnshiftedAndTheTailAtNothing) {
    CMould& form = MakeStraightPiece();
    form.SetSelection(id::kTailStyle, 0);  // "NO"
    ASSERT_TRUE(Execute());
    const CShapeOutline& outline = Outline(0);
    ASSERT_EQ(outline.m_vTail.size(), 1U);
    EXPECT_EQ(outline.m_vTail[0].x, 0);
    EXPECT_EQ(outline.m_vTail[0].y, 0);
    EXPECT_EQ(doc_.GetShapePiece(0).info.tailMode, 0);
    EXPECT_EQ(YRange(outline.m_vLeftEdge), std::make_pair(0, 99));
    EXPECT_EQ(outline.GetHeight(), straight_piece::kBodyRows + straight_piece::kRibRows);
}

TEST_F(MouldExecute, ANeckTallerThanTheOutlineRaisesBothEdges) {
    // The straight piece's 100 rows, a neck from row 89 (45 turns, made odd) and V-neck
    // edges of 24 rows: both edges reach row 113, and a row more evens the piece.
    straight_piece::SetNarrowingNeck(MakeStraightPiece());
    ASSERT_TRUE(Execute());
    const ShapePiece& slot = doc_.GetShapePiece(0);
    EXPECT_EQ(slot.info.neckRow, 89);
    EXPECT_EQ(slot.info.bodyRows, 114);
    for (size_t side = 0; side < 2; ++side)
        EXPECT_EQ(korvane::GetTableRows(slot.outline[side], korvane::kShapeTableSteps - 1), 114)
            << side;
    // The neck's edges go on to the top.
    EXPECT_EQ(slot.info.neckRow + korvane::GetEdgePairRows(slot.vneck), 114);
}

TEST_F(MouldExecute, AnExecutedPieceReplacesOnlyItsOwnSlot) {
    CMould& form = MakeStraightPiece();
    form.CheckRadio(id::kFrontPiece, id::kBackPiece, id::kBackPiece);
    ASSERT_TRUE(Execute());
    const std::vector<uint8_t> back = BytesOf(doc_.GetShapePiece(1).info);
    const size_t backCodes = Outline(1).m_stripCodes.size();
    EXPECT_GT(backCodes, 0U);

    form.CheckRadio(id::kFrontPiece, id::kBackPiece, id::kFrontPiece);
    form.SetText(id::kStartWidth, "14");
    ASSERT_TRUE(Execute());
    EXPECT_EQ(doc_.GetShapePiece(0).info.width, 14);
    EXPECT_EQ(BytesOf(doc_.GetShapePiece(1).info), back);
    EXPECT_EQ(doc_.GetShapePiece(1).outline[0][0].turns, 50.0F);
    EXPECT_EQ(Outline(1).m_stripCodes.size(), backCodes);
}

TEST_F(MouldExecute, AFlatBindOffThatMissesItsShoulderNeedlesChangesNothing) {
    // The shoulder steps under the 'P' step give 8 needles, the step has 6.
    TwoSystemShoulder("", {3, 3, 2}, 6);
    Used();
    ExpectRefused("平收针数应为8针");
}

TEST_F(MouldExecute, AnUnwritableRibModuleChangesNothing) {
    MakeStraightPiece();
    Used();
    // The module's folder is a file: nothing can be written there.
    std::filesystem::remove_all(folder_ / "Rib/Standard");
    zt_test::WriteTextFile(folder_ / "Rib/Standard", "not a folder");
    ExpectRefused("保存文件失败");
}

TEST_F(MouldExecute, ACustomRibThatCannotBeMadeChangesNothing) {
    struct Case {
        const char* library;  // the one module of the rib library, none when empty
        const char* message;
    };
    for (const Case& c :
         {Case{nullptr, "请选择一个模块"}, Case{"Rib/Custom/short.mdl", "打开文件失败"}}) {
        if (c.library != nullptr)
            zt_test::WriteTextFile(folder_ / c.library, "\x05");  // cut in its size
        CMould& form = MakeStraightPiece();
        form.CheckRadio(id::kStandardRib, id::kCustomRibRadio, id::kCustomRibRadio);
        form.OnCustomRib();
        Used();
        ExpectRefused(c.message);
    }
}

TEST_F(MouldExecute, APieceTallerThanTheCanvasChangesNothing) {
    // 32,740 body rows and 20 tail rows fit, the rib's 23 rows do not; 32,800 body rows
    // pass 16 bits.
    for (const float turns : {16370.0F, 16400.0F}) {
        CMould& form = MakeStraightPiece();
        for (int side = 0; side < 2; ++side) form.Table(kOutlineKind, side)[0].turns = turns;
        Used();
        ExpectRefused("超出画布范围");
    }
}

struct ImpossibleCase {
    const char* name;
    std::vector<korvane::tagSHAPEROW> outline;  // both edges of 91 needles
    int base;                                   // a neck of this base at 20 turns; 0 for none
    std::vector<korvane::tagSHAPEROW> vneck;    // both V-neck edges
    const char* message;
};

TEST_F(MouldExecute, APieceThatCannotBeKnittedIsRefusedNamingItsStepOrField) {
    const ImpossibleCase cases[] = {
        {"a narrowing wider than the piece", {Step('0', 10), Narrowing(1, 200), Step('0', 10)}, 0, {},
         "外形No.2收针超出宽度"},
        {"a top one needle short", {Step('0', 5), Step('0', 5), Narrowing(1, 23, 2), Step('0', 10)}, 0, {},
         "外形No.3收针超出宽度"},
        {"a neck base wider than the piece", {Step('0', 40)}, 300, {Step('0', 5)}, "基础宽度超出外形"},
        {"a neck wider at its top than the piece", {Step('0', 40)}, 41,
         {Narrowing(1, 4, 3), Narrowing(1, 7, 2), Step('0', 5)}, "V领No.2超出外形"},
        {"shoulders narrowing into the neck", {Step('0', 30), Narrowing(1, 10, 3), Step('0', 10)}, 41,
         {Step('0', 30)}, "外形No.2收针超出宽度"},
    };
    for (const ImpossibleCase& c : cases) {
        CMould& form = MakeStraightPiece();
        form.SetText(id::kStartWidth, "91");
        if (c.base != 0) {
            form.SetSelection(id::kNeckMode, 3);
            form.SetText(id::kBaseWidth, std::to_string(c.base));
            form.SetText(id::kNeckPosition, "20");
        }
        for (int side = 0; side < 2; ++side) {
            korvane::ShapeTable& outline = form.Table(kOutlineKind, side);
            outline = {};
            std::copy(c.outline.begin(), c.outline.end(), outline.begin());
            std::copy(c.vneck.begin(), c.vneck.end(), form.Table(korvane::kVNeckKind, side).begin());
        }
        Used();
        SCOPED_TRACE(c.name);
        ExpectRefused(c.message);
    }
}

TEST_F(MouldExecute, ANeckAboveThePieceIsRefusedNamingBothRows) {
    // 81 needles, 32 body rows at 2 rows a turn; "普通开领" of base 21 opens at an odd row.
    struct Case {
        const char* turns;        // the neck position
        const char* message;      // none when the piece is made
    };
    for (const Case& c : {Case{"200", "开领第399行高于外形最后一行第32行"},
                          Case{"16.5", "开领第33行高于外形最后一行第32行"}, Case{"16", nullptr}}) {
        CMould& form = MakeStraightPiece();
        form.SetText(id::kStartWidth, "81");
        form.SetSelection(id::kNeckMode, 3);
        form.SetText(id::kBaseWidth, "21");
        form.SetText(id::kNeckPosition, c.turns);
        for (int side = 0; side < 2; ++side) {
            korvane::ShapeTable& outline = form.Table(kOutlineKind, side);
            outline = {};
            outline[0] = Step('0', 10);
            outline[1] = Narrowing(1, 2, 3);
            outline[2] = Step('0', 4);
        }
        Used();
        SCOPED_TRACE(c.turns);
        if (c.message != nullptr) {
            ExpectRefused(c.message);
        } else {
            boxes_.shown.clear();
            EXPECT_TRUE(Execute()) << (boxes_.shown.empty() ? "" : boxes_.shown.back().text);
            EXPECT_EQ(doc_.GetShapePiece(0).info.bodyRows, 32);
        }
    }
}

TEST_F(MouldExecute, APieceANeedleWideAtItsNarrowestIsMade) {
    // 91 less 2 × 45 at the top; a neck of 41 + 2 × 24 leaves a needle of each shoulder.
    CMould& form = MakeStraightPiece();
    form.SetText(id::kStartWidth, "91");
    for (int side = 0; side < 2; ++side) {
        korvane::ShapeTable& outline = form.Table(kOutlineKind, side);
        outline = {};
        outline[0] = Step('0', 10);
        outline[1] = Narrowing(1, 15, 3);
        outline[2] = Step('0', 10);
    }
    EXPECT_TRUE(Execute()) << (boxes_.shown.empty() ? "" : boxes_.shown.back().text);

    CMould& neck = MakeStraightPiece();
    neck.SetText(id::kStartWidth, "91");
    neck.SetSelection(id::kNeckMode, 3);
    neck.SetText(id::kBaseWidth, "41");
    neck.SetText(id::kNeckPosition, "20");
    for (int side = 0; side < 2; ++side) {
        neck.Table(kOutlineKind, side) = {};
        neck.Table(kOutlineKind, side)[0] = Step('0', 40);
        korvane::ShapeTable& vneck = neck.Table(korvane::kVNeckKind, side);
        vneck[0] = Narrowing(1, 4, 3);
        vneck[1] = Narrowing(1, 6, 2);
        vneck[2] = Step('0', 5);
    }
    boxes_.shown.clear();
    EXPECT_TRUE(Execute()) << (boxes_.shown.empty() ? "" : boxes_.shown.back().text);
}

TEST_F(MouldExecute, ATwoSystemPieceRecordsItsFlatBindOffs) {
    // On a machine with the carrier lock; the shoulder steps give the 'P' its 6 needles.
    TwoSystemShoulder("[MachineType]\nGauzeLock=1\n", {3, 3}, 6);
    ASSERT_TRUE(Execute());
    const ShapePiece& slot = doc_.GetShapePiece(0);
    EXPECT_EQ(doc_.GetMachineKind(), 2);
    EXPECT_EQ(slot.info.flags, 2u << 2);
    const std::array<int, 2> columns{0, 20};  // the start width's edges
    for (size_t side = 0; side < 2; ++side) {
        const tagBINDOFF& flat = slot.flatBindOff[side];
        EXPECT_EQ(flat.column, columns[side]) << side;
        EXPECT_EQ(flat.row, 103) << side;  // the bind-off's rows as the normalisation placed them
        EXPECT_EQ(flat.needles, 6) << side;
        EXPECT_EQ(flat.systems, 2) << side;
        EXPECT_EQ(flat.carriers, 0x0203) << side;
        EXPECT_EQ(flat.carrierLock, 1) << side;
        const tagBINDOFF& final = slot.finalBindOff[side];
        EXPECT_EQ(final.row, -1) << side;
        EXPECT_EQ(final.carriers, 0) << side;
        EXPECT_EQ(final.needleTotal, 0) << side;
    }
    // The shoulder's 6 needles, less what a one-turn shoulder hands to the bind-off's
    // first row on the right.
    const std::array<int32_t, 2>& fixes = doc_.Pieces()[0].made->geometry.bindOffFix;
    EXPECT_EQ(fixes[0], 0);
    EXPECT_EQ(slot.flatBindOff[0].needleTotal, 6);
    EXPECT_EQ(slot.flatBindOff[1].needleTotal, 6 + fixes[1]);
}

}  // namespace mould_execute_test

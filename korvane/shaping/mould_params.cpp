// The form's values parsed once into a PieceSpec, the refusals before a piece is made, and the
// figures of the form as it stands.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "korvane/document/custom_rib.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/carrier_settings_check.h"
#include "korvane/shaping/form_text.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/rib_module.h"
#include "korvane/shaping/row_list.h"

namespace korvane {

namespace {

// The text of the selected item, empty without a selection.
std::string MouldSelectedItem(const MouldControl& control) {
    if (control.selection < 0 || control.selection >= static_cast<int>(control.items.size())) return {};
    return control.items[static_cast<size_t>(control.selection)];
}

// A "ZTT" tail reaching far over the left (tail modes 7 and 9) knits both overhangs in
// the same rows with carriers of their own, which one system cannot do: such a piece
// needs "2口".
std::optional<std::string> TailRefusal(const PieceBuilder& piece) {
    if (piece.GetSystemNum() != 1) return std::nullopt;
    int16_t left = 0;
    int16_t right = 0;
    const int mode = piece.GetTailMode(&left, &right);
    if (mode != 7 && mode != 9) return std::nullopt;
    return "ZTT机头纱需要2口: 左超出" + std::to_string(left) + ", 右超出" + std::to_string(right);
}

// Inner adds on both edges from the right edge's first step knit split rows, whose two
// carriers must travel the same way. A rib leaves them so (its rows are made odd for
// it); without one ("空") only the start row lies below, which takes Gauze1 across alone,
// and a second carrier starting on Gauze1's side then meets it going the other way.
std::optional<std::string> InnerAddRefusal(const PieceBuilder& piece) {
    if (piece.GetRibKind() != 0x40 || GetEdgeStartKind(piece.Table(kOutlineKind, 1)) != 1) return std::nullopt;
    const ShapeTable& left = piece.Table(kOutlineKind, 0);
    if (std::none_of(left.begin(), left.end(), [](const tagSHAPEROW& s) { return s.op == 'N'; }))
        return std::nullopt;
    const auto carrier = [](int value) { return value >= 1 && value <= 16; };
    const ShapingSettings& settings = piece.Settings();
    const int gauze1 = settings.gauze1;
    const int second =
        piece.GetSystemNum() == 2 && carrier(settings.gauze2) ? settings.gauze2 : settings.secondYarn;
    if (!carrier(gauze1) || !carrier(second)) return std::nullopt;
    const std::array<uint8_t, 16>& sides = piece.Spec().gauzeStartSides;
    if ((sides[static_cast<size_t>(gauze1 - 1)] != 0) != (sides[static_cast<size_t>(second - 1)] != 0))
        return std::nullopt;
    return std::string("罗纹为空时外形右边不能以内加开始");
}

}  // namespace

PieceSpec CMould::CurrentSpec() const {
    using namespace mould_id;
    const auto leadingInt = [this](int id) { return static_cast<int16_t>(FormLeadingInt(Text(id))); };
    PieceSpec spec;
    spec.marks = Table(kMarkKind, 0);
    for (int side = 0; side < 2; ++side) {
        spec.outline[static_cast<size_t>(side)] = Table(kOutlineKind, side);
        spec.vneck[static_cast<size_t>(side)] = Table(kVNeckKind, side);
        spec.overhang[static_cast<size_t>(side)] = leadingInt(side == 0 ? kLeftOverhang : kRightOverhang);
    }
    spec.unit = ShapeUnit();
    spec.selvedgeCountMode = IsSelvedgeCountMode();
    spec.autoNeckMode = IsAutoNeckMode();
    spec.decMiss = IsDecMiss();
    spec.piece = IsChecked(kBackPiece) ? 1 : 0;
    spec.systems = IsChecked(kOneSystem) ? 1 : 2;
    spec.startWidth = leadingInt(kStartWidth);
    spec.baseWidth = leadingInt(kBaseWidth);
    spec.offset = leadingInt(kOffset);
    spec.topWidth = leadingInt(kTopWidth);
    spec.tailMaxWidth = leadingInt(kTailMaxWidth);
    spec.leftShoulder = leadingInt(kLeftShoulder);
    spec.rightShoulder = leadingInt(kRightShoulder);
    // Two rows a turn here, whatever the tables' unit.
    spec.idleRows = static_cast<int16_t>(FormRows(2.0F, FormLeadingReal(Text(kIdleTurns))));
    spec.ribRowsTyped = static_cast<int16_t>(FormRows(2.0F, FormLeadingReal(Text(kRibTurns))));
    spec.lycraRows = static_cast<uint8_t>(2 * FormLeadingInt(Text(kLycraTurns)));
    spec.knitType = static_cast<uint8_t>(Selection(kKnitType));
    spec.splitRows = IsChecked(kSplitRows);
    spec.symmetric = IsChecked(kSymmetric);
    spec.baseRight = IsChecked(kBaseRight);
    spec.centreNeedle = IsChecked(kCentreNeedle);
    spec.markKind = static_cast<int16_t>(Selection(kMarkStyle));
    spec.centreMarkSpacing = leadingInt(kMarkSpacing);
    const int sizeMarks = Selection(kSizeMarks);
    spec.sizeMarkCount = static_cast<int16_t>(sizeMarks < 0 || sizeMarks > 8 ? 0 : sizeMarks);
    const bool standardRib = IsChecked(kStandardRib);
    spec.ribKind = standardRib ? static_cast<uint8_t>(0x40 + Selection(kRibType))
                               : static_cast<uint8_t>(0x80 + Selection(kCustomRib));
    spec.ribName = MouldSelectedItem(Control(standardRib ? kRibType : kCustomRib));
    spec.neckModeSelection = Selection(kNeckMode);
    spec.neckTurns = FormLeadingReal(Text(kNeckPosition));
    spec.tailName = MouldSelectedItem(Control(kTailStyle));
    spec.startSetting = Selection(kStartSetting);
    spec.castOff = Selection(kCastOff);
    spec.startBoard = IsChecked(kStartBoard);
    spec.gauzeStartSides = m_doc.GauzeStartSides();
    spec.customRib = IsChecked(kCustomRibRadio);
    spec.tailStyleSelection = Selection(kTailStyle);
    return spec;
}

CMould::SpecOutcome CMould::Spec(const ShapingSettings& settings, bool ribMismatchAccepted) const {
    const PieceBuilder piece(CurrentSpec(), settings);
    // Before any question of the tables': a piece its carriers, its tail or its inner
    // adds cannot knit.
    for (const std::optional<std::string>& refusal :
         {CarrierSettingRefusal(settings), TailRefusal(piece), InnerAddRefusal(piece)}) {
        if (refusal) return {std::nullopt, FormInformation(*refusal)};
    }
    if (std::optional<FormMessage> message = piece.ValidateTables(ribMismatchAccepted))
        return {std::nullopt, std::move(*message)};
    PieceSpec spec = piece.Spec();
    ReadCustomRibSource(spec);
    return {std::move(spec), {}};
}

PieceBuilder CMould::Builder() const { return PieceBuilder(CurrentSpec(), CurrentShapingSettings()); }

int16_t CMould::IsBackPiece() const { return IsChecked(mould_id::kBackPiece) ? 1 : 0; }
void CMould::GetCheckInfo(tagSHAPECHECK& info) const { Builder().GetCheckInfo(info); }

std::string CMould::GetRibFilePath() const { return UserRibPath(); }

int16_t CMould::GetRibHeight() const {
    const std::string path = GetRibFilePath();
    if (path.empty()) return 0;
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return 0;
    unsigned char bytes[4];
    if (std::fread(bytes, 1, sizeof bytes, file.get()) != sizeof bytes) return 0;
    ModuleFile module;
    module.pattern.height = static_cast<uint16_t>(bytes[2] | bytes[3] << 8);
    return Builder().GetRibHeight(module);
}

}  // namespace korvane

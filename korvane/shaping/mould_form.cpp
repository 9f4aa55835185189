// The form's figures, its parameter edits, the rib controls and the buttons "左右交换" and
// "新建".
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "korvane/document/module_library.h"
#include "korvane/res/string_catalogue.h"
#include "korvane/shaping/form_text.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/row_list.h"
#include "platform/win/program_folder.h"

namespace korvane {

// Each normaliser overwrites the scratch table first, so nothing carries over from the V-neck to
// the outline and the source tables stay unchanged. Bind-off rows are aligned last, because
// normalising merges steps and can take shoulder steps out, which changes the rows the alignment
// measures. NormaliseOutline also resets the piece's shoulder lists for the side.
void PieceBuilder::MakeRowLists(ShapeRowPair& outline, ShapeRowPair& vneck) {
    for (int side = 0; side < 2; ++side) {
        ShapeTable table{};
        NormaliseVNeck(table, Table(kVNeckKind, side), side);
        BuildRowList(vneck[static_cast<size_t>(side)], table);
        NormaliseOutline(table, Table(kOutlineKind, side), side);
        AlignBindOffRows(table, side);
        BuildRowList(outline[static_cast<size_t>(side)], table);
    }
}

void CMould::UpdateFigures() {
    ShapeRowPair outline;
    ShapeRowPair vneck;
    PieceBuilder piece = Builder();
    piece.MakeRowLists(outline, vneck);
    SetText(mould_id::kTopWidth, std::to_string(piece.GetTopWidth(outline)));
    ShowOverhangs(outline);

    const int start = piece.GetStartWidth();
    const int left = GetNetWidthChange(outline[0]) + GetNetWidthChange(vneck[0]);
    const int right = GetNetWidthChange(outline[1]) + GetNetWidthChange(vneck[1]);
    const int offset = piece.GetOffset();
    // Without a neck the base width is ignored and the shoulders share the whole start width.
    const int base = piece.GetNeckRow() > 0 ? piece.GetBaseWidth() : 0;
    // Start width 201, base 50, offset 3 and net changes of -20 give 75 + 3 - 20 = 58 on the left
    // and 76 - 20 - 3 = 53 on the right; the + 1 below gives an odd needle to the right.
    SetText(mould_id::kLeftShoulder, std::to_string((start - base) / 2 + offset + left));
    SetText(mould_id::kRightShoulder, std::to_string((start - base + 1) / 2 + right - offset));
}

// Half the head yarn's spare width overhangs on the left, the rest on the right.
void CMould::ShowOverhangs(const ShapeRowPair& outline) {
    const PieceSpec spec = CurrentSpec();
    const int start = spec.startWidth;
    const int spare = spec.tailMaxWidth - start;
    // A spare of 11 splits into 5 and 6; a net change of -20 on the left outline then shows 25.
    SetText(mould_id::kLeftOverhang, std::to_string(spare / 2 - GetNetWidthChange(outline[0])));
    SetText(mould_id::kRightOverhang, std::to_string(spare - GetNetWidthChange(outline[1]) - spare / 2));
}

void CMould::OnChangeShapeEdit(int id) {
    if (id == mould_id::kStartWidth) {
        const int width = FormLeadingInt(Text(id));
        if (width <= 0) {
            Show(FormError("数据必须大于0"));
            return;
        }
        // The head yarn's maximum width follows the start width.
        SetText(mould_id::kTailMaxWidth, std::to_string(width));
    } else if (id == mould_id::kNeckPosition) {
        // Returning here, as for the refused values, leaves figures, table list and drawing as
        // they were.
        if (IsAutoNeckMode()) return;
        if (FormLeadingReal(Text(id)) < 0) {
            Show(FormError(std::string(LoadString(IDS_STRING40643))));
            return;
        }
    }
    UpdateFigures();
    RefreshTableList(m_nTableKind, m_nSide);
    Repaint();
}

// Only the overhangs are refreshed, but they need freshly built row lists for the outline's net
// width changes.
void CMould::OnChangeTailMaxWidth() {
    ShapeRowPair outline;
    ShapeRowPair vneck;
    Builder().MakeRowLists(outline, vneck);
    ShowOverhangs(outline);
}

int CMould::FillRibTypeList() {
    Edit(mould_id::kRibType).items = {std::string(LoadString(IDS_STRING40632)),
                                      std::string(LoadString(IDS_STRING40621)),
                                      "1x1", "2x1", "2x2", "3x2", "1x1T", "4P"};
    // The number of entries above; their order matters too, since SetRibKind selects by position.
    return 8;
}

int CMould::FillCustomRibList() {
    MouldControl& list = Edit(mould_id::kCustomRib);
    const int remembered = list.selection;
    list.items = ListModules(ModuleFolderPath(kRibCategory));
    const int count = static_cast<int>(list.items.size());
    // The empty list is handled apart because std::clamp is undefined when its upper bound, here
    // -1, is below the lower. With 3 modules a remembered 5 becomes 2 and a remembered -1 becomes
    // 0.
    list.selection = count == 0 ? -1 : std::clamp(remembered, 0, count - 1);
    return count + 1;
}

void CMould::OnStandardRib() {
    using namespace mould_id;
    for (const int id : {kCastOff, kStartSetting, kStartBoard, kIdleTurns, kRibType}) Enable(id, true);
    Enable(kCustomRib, false);
}

void CMould::OnCustomRib() {
    using namespace mould_id;
    for (const int id : {kCastOff, kStartSetting, kStartBoard, kIdleTurns, kRibType}) Enable(id, false);
    Enable(kCustomRib, true);
}

// The top two bits hold the type, the low six the index. 0x82 is type 2, index 2, a custom rib;
// 0x08 is type 0, index 8, which becomes the same custom index 2.
void CMould::SetRibKind(uint8_t kind) {
    const int type = kind >> 6;
    int index = kind & 0x3F;
    bool custom = type == 2;
    if (type == 0 || type == 3) {
        // The older encoding numbers the six standard types first.
        custom = index >= 6;
        if (custom) index -= 6;
    }
    SetSelection(custom ? mould_id::kCustomRib : mould_id::kRibType, index);
    SetCheck(mould_id::kStandardRib, !custom);
    SetCheck(mould_id::kCustomRibRadio, custom);
    if (custom) {
        OnCustomRib();
    } else {
        OnStandardRib();
    }
}

void CMould::OnSwapSides() {
    using namespace mould_id;
    std::swap(Table(kOutlineKind, 0), Table(kOutlineKind, 1));
    std::swap(Table(kVNeckKind, 0), Table(kVNeckKind, 1));
    std::swap(Edit(kLeftOverhang).text, Edit(kRightOverhang).text);
    const bool wasLeft = IsChecked(kBaseLeft);
    SetCheck(kBaseLeft, !wasLeft);
    SetCheck(kBaseRight, wasLeft);
    // A tab that has no such item keeps its selection.
    if (static_cast<size_t>(wasLeft) < Control(kSideTab).items.size()) Edit(kSideTab).selection = wasLeft ? 1 : 0;
    // Read back from the tab, which may have kept its selection, so that the table list shows the
    // tab's side.
    m_nSide = static_cast<uint8_t>(Selection(kSideTab));
    RefreshTableList(m_nTableKind, m_nSide);
    const bool wasFront = IsChecked(kFrontPiece);
    SetCheck(kFrontPiece, !wasFront);
    SetCheck(kBackPiece, wasFront);
    SetText(kOffset, std::to_string(-FormLeadingInt(Text(kOffset))));
    Repaint();
}

void CMould::OnNew() {
    using namespace mould_id;
    ReadModeFlags();
    SetNarrowColumnTitle();
    InitTables();
    RefreshTableList(m_nTableKind, m_nSide);
    SetText(kIdleTurns, "1.5");
    SetText(kRibTurns, "10");
    SetText(kStartWidth, "200");
    SetText(kOffset, "0");
    SetText(kBaseWidth, "0");
    SetText(kNeckPosition, "0");
    Enable(kNeckPosition, !IsAutoNeckMode());
    // ExecutePiece keeps the form in this file, so a reset form drops it too.
    if (const std::optional<std::string> art = zt::FindPathNoCase(zt::ProgramPath("Src/zt.art"))) {
        std::error_code ignored;  // a file that cannot go stays without a message
        std::filesystem::remove(*art, ignored);
    }
    Repaint();
}

}  // namespace korvane

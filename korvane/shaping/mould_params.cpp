// The piece parameters, parsed from the form's controls at every call.
#include <cstdio>
#include <memory>

#include "korvane/document/custom_rib.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/settings/zt_settings.h"
#include "korvane/shaping/form_text.h"
#include "korvane/shaping/mould.h"

namespace korvane {

namespace {

bool IsMouldCarrier(int carrier) { return carrier >= 1 && carrier <= 16; }

int MouldSetting(const zt::SettingKey& key) { return TheSettings().Int(key); }

// The text of the selected item, empty without a selection.
std::string MouldSelectedItem(const MouldControl& control) {
    if (control.selection < 0 || control.selection >= static_cast<int>(control.items.size())) return {};
    return control.items[static_cast<size_t>(control.selection)];
}

// A module's height and the rows that start the edges below the rib.
int16_t MouldRibHeight(const CMould& form, int height) {
    const int right = GetEdgeStartKind(form.Table(kOutlineKind, 1));
    const int left = GetEdgeStartKind(form.Table(kOutlineKind, 0));
    if (right == 3) {
        height += 2;
    } else if (right == 1 || right == 2 || left == 3 || left == 2) {
        height += 1;
    }
    return static_cast<int16_t>(height);
}

}  // namespace

int16_t CMould::GetStartWidth() const {
    return static_cast<int16_t>(FormLeadingInt(Text(mould_id::kStartWidth)));
}

int16_t CMould::GetBaseWidth() const { return static_cast<int16_t>(FormLeadingInt(Text(mould_id::kBaseWidth))); }

int16_t CMould::GetOffset() const { return static_cast<int16_t>(FormLeadingInt(Text(mould_id::kOffset))); }

int16_t CMould::GetTailMaxWidth() const {
    return static_cast<int16_t>(FormLeadingInt(Text(mould_id::kTailMaxWidth)));
}

int16_t CMould::GetOverhang(int side) const {
    return static_cast<int16_t>(
        FormLeadingInt(Text(side == 0 ? mould_id::kLeftOverhang : mould_id::kRightOverhang)));
}

int16_t CMould::GetIdleRows() const {
    // Two rows a turn here, whatever the tables' unit.
    return static_cast<int16_t>(FormRows(2.0F, FormLeadingReal(Text(mould_id::kIdleTurns))));
}

int16_t CMould::GetRibRows(uint8_t* innerAddStart) const {
    int rows = FormRows(2.0F, FormLeadingReal(Text(mould_id::kRibTurns)));
    const int kind = GetEdgeStartKind(Table(kOutlineKind, 1));
    if (rows % 2 == 0 && (kind == 1 || kind == 3)) {
        // The inner add at the right edge needs an odd rib.
        rows += rows % 4 != 0 ? -1 : 1;
        if (innerAddStart != nullptr) *innerAddStart = 1;
    }
    return static_cast<int16_t>(rows);
}

uint8_t CMould::GetLycraRows() const {
    return static_cast<uint8_t>(2 * FormLeadingInt(Text(mould_id::kLycraTurns)));
}

uint8_t CMould::GetKnitType() const { return static_cast<uint8_t>(Selection(mould_id::kKnitType)); }

int16_t CMould::GetSystemNum() const { return IsChecked(mould_id::kOneSystem) ? 1 : 2; }

int16_t CMould::IsBackPiece() const { return IsChecked(mould_id::kBackPiece) ? 1 : 0; }

bool CMould::IsSplitRows() const { return IsChecked(mould_id::kSplitRows); }

bool CMould::IsSymmetric() const { return IsChecked(mould_id::kSymmetric); }

bool CMould::IsBaseRight() const { return IsChecked(mould_id::kBaseRight); }

bool CMould::IsCustomRib() const { return IsChecked(mould_id::kCustomRibRadio); }

int16_t CMould::GetMarkKind() const { return static_cast<int16_t>(Selection(mould_id::kMarkStyle)); }

uint8_t CMould::GetMarkCode() const {
    switch (GetMarkKind()) {
        case 1: return 61;  // "挑孔"
        case 2: return 4;   // "吊目"
        default: return 0;
    }
}

uint8_t CMould::GetCentreMarkCode() const {
    const int16_t mode = GetNeckMode();
    return GetNeckRow() < 1 || mode == 1 || mode == 2 ? GetMarkCode() : 0;
}

int16_t CMould::GetCentreMarkSpacing() const {
    return static_cast<int16_t>(FormLeadingInt(Text(mould_id::kMarkSpacing)));
}

int16_t CMould::GetSizeMarkCount() const {
    const int selection = Selection(mould_id::kSizeMarks);
    return static_cast<int16_t>(selection < 0 || selection > 8 ? 0 : selection);
}

int16_t CMould::GetLeftShoulderWidth() const {
    const int width = FormLeadingInt(Text(mould_id::kLeftShoulder));
    return static_cast<int16_t>(width > 0 ? width : 0);
}

uint8_t CMould::GetRibKind() const {
    if (IsChecked(mould_id::kStandardRib)) return static_cast<uint8_t>(0x40 + Selection(mould_id::kRibType));
    return static_cast<uint8_t>(0x80 + Selection(mould_id::kCustomRib));
}

std::string CMould::GetRibName() const {
    return MouldSelectedItem(Control((GetRibKind() & 0x80) != 0 ? mould_id::kCustomRib : mould_id::kRibType));
}

std::string CMould::GetRibFileName() const { return "UserRib.mdl"; }

std::string CMould::GetRibFilePath() const { return UserRibPath(); }

int16_t CMould::GetRibHeight() const {
    const std::string path = GetRibFilePath();
    if (path.empty()) return 0;
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return 0;
    unsigned char bytes[4];
    if (std::fread(bytes, 1, sizeof bytes, file.get()) != sizeof bytes) return 0;
    return MouldRibHeight(*this, bytes[2] | bytes[3] << 8);
}

int16_t CMould::GetRibHeight(const ModuleFile& module) const {
    return MouldRibHeight(*this, module.pattern.height);
}

int16_t CMould::GetNeckMode() const {
    switch (Selection(mould_id::kNeckMode)) {
        case 0: return 0;    // "空"
        case 1: return 1;    // "裁剪"
        case 2: return 2;    // "拉网"
        case 3: break;       // "普通开领"
        case 4: return 12;   // "提花(领/袖)"
        case 5: return 16;   // "嵌花(领/袖)"
        default: return -1;  // nothing selected
    }
    const int systems = IsMouldCarrier(MouldSetting(setting::kInitDataGauze2)) ? GetSystemNum() : 1;
    const int second = MouldSetting(setting::kInitDataSecondYarn);
    const bool secondRight = systems == 1 && IsMouldCarrier(second) &&
                             m_doc.GauzeStartSides()[static_cast<size_t>(second - 1)] != 0;
    const bool pairs = systems == 2 && IsMouldCarrier(MouldSetting(setting::kInitDataYarn1Pair)) &&
                       IsMouldCarrier(MouldSetting(setting::kInitDataYarn2Pair));
    if (GetBaseWidth() <= 2) return pairs ? 14 : secondRight ? 6 : 4;  // a V-neck from a point
    if (IsVNeckShoulderOnly()) return 10;
    switch (MouldSetting(setting::kCompileNeckMode)) {
        case 0: return secondRight ? 13 : pairs ? 15 : 3;
        case 1: return pairs ? 17 : 5;
        default: return pairs ? 18 : 9;
    }
}

int16_t CMould::GetNeckRow() const {
    const int r = FormRows(static_cast<float>(ShapeUnit()), FormLeadingReal(Text(mould_id::kNeckPosition)));
    if (r <= 0) return static_cast<int16_t>(r);
    const int mode = GetNeckMode();
    int systems = GetSystemNum();
    int adjust = 0;
    if (systems == 2) {
        if (IsMouldCarrier(MouldSetting(setting::kInitDataGauze2))) {
            adjust = mode == 5 ? 1 : 0;
        } else {
            systems = 1;
        }
    }
    const int second = MouldSetting(setting::kInitDataSecondYarn);
    if (systems == 1 && IsMouldCarrier(second)) {
        const bool right = m_doc.GauzeStartSides()[static_cast<size_t>(second - 1)] != 0;
        adjust = (right && mode == 4) || (!right && mode == 5) ? 1 : 0;
    }
    const int even = (r + 1) / 2 * 2;
    switch (mode) {
        case 3:
        case 10: return static_cast<int16_t>(r % 2 == 0 ? r - 1 : r);
        case 4:
        case 5:
        case 6: return static_cast<int16_t>(even - adjust);
        case 18: return static_cast<int16_t>(even - 1);
        default: return static_cast<int16_t>(even);
    }
}

PieceSpec CMould::CurrentSpec() const {
    PieceSpec spec;
    spec.marks = Table(kMarkKind, 0);
    for (int side = 0; side < 2; ++side) {
        spec.outline[static_cast<size_t>(side)] = Table(kOutlineKind, side);
        spec.vneck[static_cast<size_t>(side)] = Table(kVNeckKind, side);
        spec.overhang[static_cast<size_t>(side)] = GetOverhang(side);
    }
    spec.unit = ShapeUnit();
    spec.selvedgeCountMode = IsSelvedgeCountMode();
    spec.autoNeckMode = IsAutoNeckMode();
    spec.decMiss = IsDecMiss();
    spec.piece = IsBackPiece();
    spec.systems = GetSystemNum();
    spec.startWidth = GetStartWidth();
    spec.baseWidth = GetBaseWidth();
    spec.offset = GetOffset();
    spec.topWidth = static_cast<int16_t>(FormLeadingInt(Text(mould_id::kTopWidth)));
    spec.tailMaxWidth = GetTailMaxWidth();
    spec.leftShoulder = static_cast<int16_t>(FormLeadingInt(Text(mould_id::kLeftShoulder)));
    spec.rightShoulder = static_cast<int16_t>(FormLeadingInt(Text(mould_id::kRightShoulder)));
    spec.idleRows = GetIdleRows();
    spec.ribRowsTyped = static_cast<int16_t>(FormRows(2.0F, FormLeadingReal(Text(mould_id::kRibTurns))));
    spec.lycraRows = GetLycraRows();
    spec.knitType = GetKnitType();
    spec.splitRows = IsSplitRows();
    spec.symmetric = IsSymmetric();
    spec.baseRight = IsBaseRight();
    spec.centreNeedle = IsChecked(mould_id::kCentreNeedle);
    spec.markKind = GetMarkKind();
    spec.centreMarkSpacing = GetCentreMarkSpacing();
    spec.sizeMarkCount = GetSizeMarkCount();
    spec.ribKind = GetRibKind();
    spec.ribName = GetRibName();
    spec.neckModeSelection = Selection(mould_id::kNeckMode);
    spec.neckTurns = FormLeadingReal(Text(mould_id::kNeckPosition));
    spec.tailName = GetTailName();
    spec.startSetting = Selection(mould_id::kStartSetting);
    spec.castOff = Selection(mould_id::kCastOff);
    spec.startBoard = IsChecked(mould_id::kStartBoard);
    spec.gauzeStartSides = m_doc.GauzeStartSides();
    return spec;
}

}  // namespace korvane

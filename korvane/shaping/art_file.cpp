// The shaping form's parameter file (.art): written from what the form shows, read back
// into its controls and tables in the order in which their handlers expect it.
#include "korvane/shaping/art_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "korvane/document/gauze_fill.h"
#include "korvane/shaping/form_text.h"
#include "korvane/shaping/mould.h"
#include "platform/win/atomic_file.h"
#include "platform/win/open_failed.h"
#include "platform/win/program_folder.h"

namespace korvane {

namespace {

// Highest index of the combos that the file stores by index.
constexpr uint8_t kArtLastMarkKind = 2;
constexpr uint8_t kArtLastSizeMarks = 8;
constexpr uint8_t kArtLastKnitType = 6;
constexpr uint8_t kArtLastChoice = 2;  // "起针设定", "落布"
constexpr int kArtNeckModes = 9;
// An index the neck-mode combo reads back as no selection.
constexpr int16_t kArtNoNeckMode = 6;

// How a read file is laid out.
struct ArtForm {
    size_t common = 0;      // offset of the common block, which ends the file
    bool header = false;    // signature and unit present
    bool marks = false;     // mark kind, size marks and spacing present (version 2 on)
    bool knitting = false;  // lycra, knit type and centre needle present (version 3)
};

ArtForm ArtFormOf(std::span<const uint8_t> image) {
    if (image[0] != kArtSignature0 || image[1] != kArtSignature1)
        return {kArtCommonOld, false, false, false};
    switch (image[3]) {
        case 3: return {kArtCommonV3, true, true, true};
        case 2: return {kArtCommonV2, true, true, false};
        default: return {kArtCommonV1, true, false, false};
    }
}

bool IsArtTurns(float turns) { return std::isfinite(turns) && std::fabs(turns) <= kArtMaxTurns; }

// Whether every real number of the block is a plausible number of turns.
bool HasSoundTurns(const tagARTCOMMON& common) {
    if (!IsArtTurns(common.neckPosition) || !IsArtTurns(common.idleTurns) || !IsArtTurns(common.ribTurns))
        return false;
    // The five tables lie one after the other.
    const auto* steps = reinterpret_cast<const uint8_t*>(&common) + offsetof(tagARTCOMMON, outline);
    for (size_t at = 0; at < 5 * kArtTableBytes; at += sizeof(tagSHAPEROW)) {
        float turns = 0;
        std::memcpy(&turns, steps + at + offsetof(tagSHAPEROW, turns), sizeof turns);
        if (!IsArtTurns(turns)) return false;
    }
    return true;
}

// The index, or 0 when it lies beyond the last item.
int ArtIndex(uint8_t index, uint8_t last) { return index > last ? 0 : index; }

}  // namespace

bool CMould::WriteArtFile(const std::string& path) const {
    using namespace mould_id;
    tagARTFILE art{};
    art.signature[0] = kArtSignature0;
    art.signature[1] = kArtSignature1;
    art.version = kArtVersion;
    art.length = sizeof(tagARTFILE);
    const PieceSpec spec = CurrentSpec();
    art.unit = ShapeUnit();
    art.markKind = static_cast<uint8_t>(spec.markKind);
    art.sizeMarks = static_cast<uint8_t>(spec.sizeMarkCount);
    art.markSpacing = static_cast<uint16_t>(spec.centreMarkSpacing);
    art.lycraTurns = static_cast<uint8_t>(FormLeadingInt(Text(kLycraTurns)));
    art.knitType = spec.knitType;
    art.centreNeedle = IsChecked(kCentreNeedle) ? 1 : 0;

    tagARTCOMMON& common = art.common;
    common.flags = static_cast<uint8_t>((IsChecked(kOneSystem) ? kArtOneSystem : 0) |
                                        (IsChecked(kSymmetric) ? kArtSymmetric : 0));
    common.baseLeft = IsChecked(kBaseLeft) ? 1 : 0;
    for (size_t side = 0; side < 2; ++side) {
        std::memcpy(common.outline + side * kArtTableBytes, Table(kOutlineKind, static_cast<int>(side)).data(),
                    kArtTableBytes);
        std::memcpy(common.vneck + side * kArtTableBytes, Table(kVNeckKind, static_cast<int>(side)).data(),
                    kArtTableBytes);
    }
    std::memcpy(common.marks, Table(kMarkKind, 0).data(), kArtTableBytes);
    common.startWidth = spec.startWidth;
    // Nothing selected is kept as an index that reads back as nothing selected.
    const int neckMode = Selection(kNeckMode);
    common.neckMode = neckMode < 0 ? kArtNoNeckMode : static_cast<int16_t>(neckMode);
    common.neckPosition = FormLeadingReal(Text(kNeckPosition));
    common.baseWidth = spec.baseWidth;
    common.offset = spec.offset;
    common.splitRows = spec.splitRows ? 1 : 0;
    common.ribKind = spec.ribKind;
    common.tailMaxWidth = spec.tailMaxWidth;
    common.backPiece = static_cast<uint8_t>(spec.piece);
    // Whole rows of two a turn: 1.7 turns are kept as 1.5.
    common.idleTurns = static_cast<float>(spec.idleRows) / 2.0F;
    common.ribTurns = FormLeadingReal(Text(kRibTurns));
    common.startSetting = static_cast<uint8_t>(Selection(kStartSetting));
    common.castOff = static_cast<uint8_t>(Selection(kCastOff));
    common.startBoard = IsChecked(kStartBoard) ? 1 : 0;

    const std::span<const uint8_t> image(reinterpret_cast<const uint8_t*>(&art), sizeof art);
    if (!zt::WriteFileAtomic(zt::WritePathNoCase(path), image)) {
        Show(FormError("保存文件失败"));
        return false;
    }
    return true;
}

bool CMould::ReadArtFile(const std::string& path, std::optional<GauzeFillTables>* fill) {
    using namespace mould_id;
    const std::optional<zt::FoundFile> file = zt::ReadFoundFile(path, kArtLargestFile);
    if (!file) {
        // Larger than any form: named, as a damaged one is; a missing one is silent.
        if (errno == EFBIG) Show(FormError(zt::OpenFailedText(path)));
        return false;
    }
    std::array<uint8_t, sizeof(tagARTFILE)> image{};
    std::copy_n(file->bytes.begin(), std::min(file->bytes.size(), image.size()), image.begin());
    const ArtForm form = ArtFormOf(image);
    tagARTFILE head{};
    std::memcpy(&head, image.data(), sizeof head);
    tagARTCOMMON common{};
    std::memcpy(&common, image.data() + form.common, sizeof common);
    // A file cut short of its form's common block would load zeros as widths and steps.
    if (file->bytes.size() < form.common + sizeof(tagARTCOMMON) || !HasSoundTurns(common)) {
        // Named, as a design's companion files are: the form is loaded from a path the
        // user may not have chosen (the design's own .art).
        Show(FormError(zt::OpenFailedText(path)));
        return false;
    }
    m_caption = "简易成型" + path;

    if (form.header) {
        const uint8_t unit = head.unit == 0 || head.unit > 6 ? 2 : head.unit;
        SetShapeUnit(unit);
        SetSelection(kUnit, unit - 1);
    }
    if (form.marks) {
        SetSelection(kMarkStyle, ArtIndex(head.markKind, kArtLastMarkKind));
        SetSelection(kSizeMarks, ArtIndex(head.sizeMarks, kArtLastSizeMarks));
        SetText(kMarkSpacing, std::to_string(head.markSpacing));
    }
    if (form.knitting) {
        SetText(kLycraTurns, std::to_string(head.lycraTurns));
        SetSelection(kKnitType, ArtIndex(head.knitType, kArtLastKnitType));
        SetCheck(kCentreNeedle, head.centreNeedle != 0);
    }

    // The reference side is set before the symmetry handler runs, so that a symmetric
    // form's single side tab is named after the file's reference side.
    const bool baseLeft = (common.baseLeft & 1) != 0;
    CheckRadio(kOneSystem, kTwoSystems, (common.flags >> 4) != 0 ? kOneSystem : kTwoSystems);
    const bool symmetric = (common.flags & kArtSymmetric) != 0;
    CheckRadio(kSymmetric, kAsymmetric, symmetric ? kSymmetric : kAsymmetric);
    CheckRadio(kBaseLeft, kBaseRight, baseLeft ? kBaseLeft : kBaseRight);
    if (symmetric) {
        OnSymmetric();
    } else {
        OnAsymmetric();
    }
    m_nSide = baseLeft ? 0 : 1;
    // A tab that has no such item keeps its selection.
    if (m_nSide < Control(kSideTab).items.size()) SetSelection(kSideTab, m_nSide);

    for (int side = 0; side < 2; ++side) {
        const auto at = static_cast<size_t>(side) * kArtTableBytes;
        std::memcpy(Table(kOutlineKind, side).data(), common.outline + at, kArtTableBytes);
        std::memcpy(Table(kVNeckKind, side).data(), common.vneck + at, kArtTableBytes);
    }
    std::memcpy(Table(kMarkKind, 0).data(), common.marks, kArtTableBytes);
    if (!form.header) {
        for (ShapeTable& table : m_tables) {
            for (tagSHAPEROW& step : table) step.rowsPerTurn = ShapeUnit();
        }
    }
    RefreshTableList(m_nTableKind, m_nSide);

    // The start width sets the maximum width first, which then takes the file's value.
    SetText(kStartWidth, std::to_string(common.startWidth));
    SetSelection(kNeckMode, (common.neckMode & 0xFF) % kArtNeckModes);
    SetText(kNeckPosition, FormReal(common.neckPosition));
    SetText(kBaseWidth, std::to_string(common.baseWidth));
    SetText(kOffset, std::to_string(common.offset));
    CheckRadio(kSameRows, kSplitRows, (common.splitRows & 1) != 0 ? kSplitRows : kSameRows);
    SetRibKind(common.ribKind);
    SetText(kTailMaxWidth, std::to_string(common.tailMaxWidth));
    CheckRadio(kFrontPiece, kBackPiece, common.backPiece == 1 ? kBackPiece : kFrontPiece);
    SetText(kIdleTurns, FormReal(common.idleTurns));
    SetText(kRibTurns, FormReal(common.ribTurns));
    SetSelection(kStartSetting, ArtIndex(common.startSetting, kArtLastChoice));
    SetSelection(kCastOff, ArtIndex(common.castOff, kArtLastChoice));
    SetCheck(kStartBoard, common.startBoard != 0);

    if (fill != nullptr) {
        // A missing or damaged companion leaves the design's tables as they were.
        GauzeFillTables tables;
        if (LoadFillFile(zt::StripExtension(path) + ".yms", tables) != 0) *fill = std::move(tables);
    }

    // As a typed cell that stores nothing: mirror, measure and show.
    OnCellChanged(0, 0);
    return true;
}

}  // namespace korvane

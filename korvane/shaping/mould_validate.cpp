// The checks of the form's tables and parameters before a piece is made, and the check
// figures of "检查".
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "korvane/shaping/form_text.h"
#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/row_list.h"

namespace korvane {

namespace {

// Steps are numbered from 1 in the messages, so index 0 reads "No.1".
std::string ValidateStepName(size_t index) { return "No." + std::to_string(index + 1); }

bool ValidateIsOneOf(uint8_t op, std::string_view letters) {
    return letters.find(static_cast<char>(op)) != std::string_view::npos;
}

// The outline's steps: needles where the operation needs them, narrowing stitches only
// on narrowings (and on a bind-off done more than once) and there always, unless the
// column counts selvedges.
std::optional<std::string> ValidateOutlineSteps(const ShapeTable& table, bool selvedgeCount) {
    // The first faulty step ends the check, so the user sees one message at a time, for the lowest
    // step number.
    for (size_t i = 0; i < table.size(); ++i) {
        const tagSHAPEROW& s = table[i];
        const bool narrowing = s.op == '-' || s.op == 'F';
        // The letters listed are the operations that may stand without needles. The V-neck check
        // below has a shorter list, so 'J', 'K' and 'T' do need needles there.
        if (!ValidateIsOneOf(s.op, "0BJKTD") && GetRowNeedles(&s) == 0) {
            return "外形" + ValidateStepName(i) + "针数不能为0";
        }
        if (s.narrowing != 0 && !narrowing && !(s.op == 'P' && s.repeat > 1)) {
            return ValidateStepName(i) + "不是收针没有收针目数";
        }
        if (narrowing && s.narrowing == 0 && !selvedgeCount) {
            return ValidateStepName(i) + "收针目数不能为0";
        }
    }
    return std::nullopt;
}

// At least two rows (a turn) of plain knitting above the last shaping step.
std::optional<std::string> ValidatePlainTop(const ShapeTable& table) {
    float rows = 0;
    // Counted from the table's end downwards to the first shaping step, whose own rows do not
    // count. With 2 rows per turn, half a turn above it gives 1 row and fails, while one turn
    // gives 2 and passes. A table with none of these operations passes whatever its rows; other
    // operations, 'G' among them, add theirs to the count.
    for (size_t i = table.size(); i-- > 0;) {
        const tagSHAPEROW& s = table[i];
        if (ValidateIsOneOf(s.op, "-F+PL")) {
            if (rows < 2.0F) return "收针,放针,平收,落布收以后至少1转平摇";
            return std::nullopt;
        }
        rows += static_cast<float>(s.rowsPerTurn) * s.turns;
    }
    return std::nullopt;
}

std::optional<std::string> ValidateVNeckSteps(const ShapeTable& table) {
    for (size_t i = 0; i < table.size(); ++i) {
        const tagSHAPEROW& s = table[i];
        if (!ValidateIsOneOf(s.op, "0BD") && GetRowNeedles(&s) == 0) {
            return "V领" + ValidateStepName(i) + "针数不能为0";
        }
    }
    return std::nullopt;
}

// Only the letters A to Z change, so the bytes of Chinese text in a rib name stay as they are,
// whatever the locale.
std::string ValidateLowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

// Returns the first fault found, or nothing when the tables pass. Each check covers both sides
// before the next begins, so a step fault on the right is reported ahead of a missing plain top on
// the left.
std::optional<FormMessage> PieceBuilder::ValidateTables(bool ribMismatchAccepted) const {
    for (int side = 0; side < 2; ++side) {
        if (auto fault = ValidateOutlineSteps(Table(kOutlineKind, side), IsSelvedgeCountMode()))
            return FormInformation(*fault);
    }
    for (int side = 0; side < 2; ++side) {
        if (auto fault = ValidatePlainTop(Table(kOutlineKind, side))) return FormInformation(*fault);
    }
    for (int side = 0; side < 2; ++side) {
        if (auto fault = ValidateVNeckSteps(Table(kVNeckKind, side))) return FormInformation(*fault);
    }
    // Must come before the rib match: a width of 0 divides evenly by every repeat and would pass
    // there.
    if (GetStartWidth() <= 0) return FormInformation("起针宽度错误");
    if (IsStartWidthRibMatch() == 0) {
        // The rib generators guard their own counts: a Yes skips the remaining checks.
        if (ribMismatchAccepted) return std::nullopt;
        return FormMessage{"起针宽度与罗纹不匹配，是否继续(对角针)？", FormMessage::Kind::kQuestion};
    }
    // The tail's width matters only when a tail style is selected.
    if (m_spec.tailStyleSelection != 0 && GetTailMaxWidth() <= 0) return FormInformation("机头纱最大宽度错误");
    if (GetIdleRows() < 0) return FormInformation("罗纹空转错误");
    if (GetRibRows() < 0) return FormInformation("罗纹转数错误");
    return std::nullopt;
}

std::optional<std::string> PieceBuilder::ValidateRowLists(const ShapeRowPair& outline, const ShapeRowPair& /*vneck*/) const {
    const int neck = GetNeckRow();
    if (neck < 0) return "V领高度错误";
    // Without a neck opening the hang line may lie at any height.
    if (neck > 0) {
        for (const ShapeRowList& list : outline) {
            const int hang = GetHangLineRow(list);
            // The hang line has to stay at least three rows below the neck: with the neck at row
            // 20, row 17 passes and row 18 is refused.
            if (hang > 0 && hang > neck - 3) return "由于开领太低,请将掉线改成边记!";
        }
    }
    for (const ShapeRowList& list : outline) {
        const int start = GetEdgePullStartRow(list);
        const int stop = GetEdgePullStopRow(list);
        // A stop without a start is accepted when the drawout line is set, but a start without a
        // stop is refused in either case.
        const bool stopWithoutStart = stop > 0 && start < 0 && m_settings.drawoutLine == 0;
        if (stopWithoutStart || (stop <= 0 && start > 0)) return "抽边数据设置有误";
    }
    return std::nullopt;
}

// Returns 1 for a match and 0 otherwise; a rib name containing none of the known repeats counts as
// a match. For "1x1" a width of 121 fits and 120 does not, while "3x2" takes multiples of 5.
int PieceBuilder::IsStartWidthRibMatch() const {
    struct RibRepeat {
        std::string_view name;
        int needles;
    };
    // The first name found decides; "1x1" needs an odd width.
    constexpr std::array<RibRepeat, 5> kRepeats = {
        RibRepeat{"1x1", 2}, RibRepeat{"2x1", 3}, RibRepeat{"2x2", 4}, RibRepeat{"3x2", 5}, RibRepeat{"3x3", 6}};
    const int width = GetStartWidth();
    const std::string name = ValidateLowerAscii(GetRibName());
    for (const RibRepeat& rib : kRepeats) {
        if (name.find(rib.name) == std::string::npos) continue;
        // The repeat of 2 stands for "1x1" alone in the list, so it selects the odd-width rule.
        if (rib.needles == 2) return width % 2 != 0 ? 1 : 0;
        return width % rib.needles == 0 ? 1 : 0;
    }
    return 1;
}

// The width gained or lost on one side up to the first 'P', negative when the side narrows. Five
// narrowings of 2 needles and three widenings of 1 give -7. Without a 'P' the whole list is
// summed.
int PieceBuilder::GetNetChangeBeforeBindOff(const ShapeRowList& list) const {
    int sum = 0;
    for (const tagSHAPEROW& s : list) {
        if (s.op == 'P') break;
        const int needles = GetRowNeedles(&s) * s.repeat;
        if (s.op == '+') {
            sum += needles;
        } else if (s.op == '-' || s.op == 'F' || s.op == 'G' || s.op == 'L') {
            sum -= needles;
        }
    }
    return sum;
}

void PieceBuilder::GetCheckInfo(tagSHAPECHECK& info) {
    std::array<ShapeTable, 2> outlineTables{};
    std::array<ShapeTable, 2> vneckTables{};
    ShapeRowPair outline;
    // The figures come from normalised copies, so the form's own tables are not what is measured.
    // The row list is built last because it has to reflect the aligned bind-off.
    for (int side = 0; side < 2; ++side) {
        const size_t s = static_cast<size_t>(side);
        NormaliseOutline(outlineTables[s], Table(kOutlineKind, side), side);
        AlignBindOffRows(outlineTables[s], side);
        BuildRowList(outline[s], outlineTables[s]);
        NormaliseVNeck(vneckTables[s], Table(kVNeckKind, side), side);
    }

    info.leftShoulder = m_spec.leftShoulder;
    info.rightShoulder = m_spec.rightShoulder;
    info.leftOffset = -m_spec.overhang[0];
    info.rightOffset = -m_spec.overhang[1];
    info.topWidth = m_spec.topWidth;

    const auto height = [](const ShapeTable& table) { return GetTableHeight(table, kShapeTableSteps - 1); };
    const int neck = GetNeckRow();
    // The taller side decides. With outlines of 200 and 198 rows, a neck at row 150 and a V-neck
    // of 60 rows, the total is 210; without a neck the V-neck tables add nothing.
    const int vneckRows = std::max(height(vneckTables[0]), height(vneckTables[1]));
    info.totalRows = std::max(height(outlineTables[0]), height(outlineTables[1]));
    info.neckRows = 0;
    if (neck > 0) {
        info.totalRows = std::max(info.totalRows, neck + vneckRows);
        info.neckRows = vneckRows;
    }
    // A negative row from the search becomes 0, which the width calculation below reads as no
    // bind-off.
    info.rowsBelowArmhole = std::max<int>(GetFlatBindOffRow(outlineTables[0]), 0);
    info.rowsAboveArmhole = info.totalRows - info.rowsBelowArmhole;
    const bool symmetric = IsSymmetric();
    info.rightRowsBelowArmhole = symmetric ? 0 : std::max<int>(GetFlatBindOffRow(outlineTables[1]), 0);
    if (!symmetric) info.rightRowsAboveArmhole = info.totalRows - info.rightRowsBelowArmhole;

    // Without a bind-off row the change is taken as 0, since the sum would otherwise run on
    // through the whole list. A symmetric piece counts the left change twice: a start width of 200
    // and a change of -12 give 176.
    const int left = info.rowsBelowArmhole != 0 ? GetNetChangeBeforeBindOff(outline[0]) : 0;
    int right = left;
    if (!symmetric) right = info.rightRowsBelowArmhole != 0 ? GetNetChangeBeforeBindOff(outline[1]) : 0;
    info.armholeWidth = GetStartWidth() + left + right;
    info.ribMatch = IsStartWidthRibMatch();
}

}  // namespace korvane

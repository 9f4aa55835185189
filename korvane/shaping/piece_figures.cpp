// The figures of a piece that its form values give with the tables and the settings.
#include <utility>

#include "korvane/shaping/form_text.h"
#include "korvane/shaping/piece_builder.h"

namespace korvane {

namespace {

// Also an index guard: the neck figures read gauzeStartSides at the carrier minus one, so 0 or 17
// has to fail here.
bool IsPieceCarrier(int carrier) { return carrier >= 1 && carrier <= 16; }

}  // namespace

PieceBuilder::PieceBuilder(PieceSpec spec, ShapingSettings settings)
    : m_spec(std::move(spec)), m_settings(std::move(settings)) {}

// The mark table ignores `side`, any non-zero side means right, and an unknown kind falls back to
// the outline.
const ShapeTable& PieceBuilder::Table(int kind, int side) const {
    if (kind == kMarkKind) return m_spec.marks;
    const size_t s = side != 0 ? 1 : 0;
    return kind == kVNeckKind ? m_spec.vneck[s] : m_spec.outline[s];
}

int16_t PieceBuilder::GetRibRows(uint8_t* innerAddStart) const {
    int rows = m_spec.ribRowsTyped;
    const int kind = GetEdgeStartKind(Table(kOutlineKind, 1));
    // An even count goes to the odd neighbour that is one above a multiple of four: 6 becomes 5, 8
    // becomes 9.
    if (rows % 2 == 0 && (kind == 1 || kind == 3)) {
        // The inner add at the right edge needs an odd rib.
        rows += rows % 4 != 0 ? -1 : 1;
        // Written only when the count was adjusted, so the caller has to initialise it.
        if (innerAddStart != nullptr) *innerAddStart = 1;
    }
    return static_cast<int16_t>(rows);
}

uint8_t PieceBuilder::GetMarkCode() const {
    switch (GetMarkKind()) {
        case 1: return 61;  // "挑孔"
        case 2: return 4;   // "吊目"
        default: return 0;
    }
}

uint8_t PieceBuilder::GetCentreMarkCode() const {
    const int16_t mode = GetNeckMode();
    // With a neck row and any mode but 1 or 2, the centre gets no mark.
    return GetNeckRow() < 1 || mode == 1 || mode == 2 ? GetMarkCode() : 0;
}

int16_t PieceBuilder::GetLeftShoulderWidth() const {
    return static_cast<int16_t>(m_spec.leftShoulder > 0 ? m_spec.leftShoulder : 0);
}

int16_t PieceBuilder::GetRibHeight(const ModuleFile& module) const {
    int height = module.pattern.height;
    // The rows that start the edges below the rib.
    const int right = GetEdgeStartKind(Table(kOutlineKind, 1));
    const int left = GetEdgeStartKind(Table(kOutlineKind, 0));
    // The cases do not add up: right kind 3 gives two rows whatever the left edge has, and left
    // kind 1 alone gives none.
    if (right == 3) {
        height += 2;
    } else if (right == 1 || right == 2 || left == 3 || left == 2) {
        height += 1;
    }
    return static_cast<int16_t>(height);
}

int16_t PieceBuilder::GetNeckMode() const {
    switch (m_spec.neckModeSelection) {
        case 0: return 0;    // "空"
        case 1: return 1;    // "裁剪"
        case 2: return 2;    // "拉网"
        case 3: break;       // "普通开领"
        case 4: return 12;   // "提花(领/袖)"
        case 5: return 16;   // "嵌花(领/袖)"
        default: return -1;  // nothing selected
    }
    // Two systems count only with a valid gauze2 carrier. `secondRight` needs one system and
    // `pairs` two, so they never hold together and their order in the tests below does not matter.
    const int systems = IsPieceCarrier(m_settings.gauze2) ? GetSystemNum() : 1;
    const int second = m_settings.secondYarn;
    const bool secondRight = systems == 1 && IsPieceCarrier(second) &&
                             m_spec.gauzeStartSides[static_cast<size_t>(second - 1)] != 0;
    const bool pairs = systems == 2 && IsPieceCarrier(m_settings.yarn1Pair) && IsPieceCarrier(m_settings.yarn2Pair);
    // Tested before the shoulder-only case, so a base of 2 needles or fewer never gives mode 10.
    if (GetBaseWidth() <= 2) return pairs ? 14 : secondRight ? 6 : 4;  // a V-neck from a point
    if (IsVNeckShoulderOnly()) return 10;
    switch (m_settings.compileNeckMode) {
        case 0: return secondRight ? 13 : pairs ? 15 : 3;
        case 1: return pairs ? 17 : 5;
        default: return pairs ? 18 : 9;
    }
}

int16_t PieceBuilder::GetNeckRow() const {
    const int r = FormRows(static_cast<float>(m_spec.unit), m_spec.neckTurns);
    // Zero or a negative row passes through unrounded; ShapeRefusal takes it as no neck to check.
    if (r <= 0) return static_cast<int16_t>(r);
    const int mode = GetNeckMode();
    int systems = GetSystemNum();
    int adjust = 0;
    if (systems == 2) {
        if (IsPieceCarrier(m_settings.gauze2)) {
            adjust = mode == 5 ? 1 : 0;
        } else {
            systems = 1;
        }
    }
    const int second = m_settings.secondYarn;
    if (systems == 1 && IsPieceCarrier(second)) {
        const bool right = m_spec.gauzeStartSides[static_cast<size_t>(second - 1)] != 0;
        adjust = (right && mode == 4) || (!right && mode == 5) ? 1 : 0;
    }
    // Rounds up to an even row: 7 gives 8, and 8 stays 8.
    const int even = (r + 1) / 2 * 2;
    // Modes 3, 10 and 18 end on an odd row, so 7 and 8 both give 7. In mode 5 an adjust of 1 turns
    // 8 into 7.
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

}  // namespace korvane

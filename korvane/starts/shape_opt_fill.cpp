/*
 * Fills the function-strip rows of one placed piece straight into the caller's bytes.
 * AutoFillShapeOpt drives it: GetRibStartRows turns the two edge start kinds into a mode and a
 * flag, the flag goes to FillBodyOpt, and the mode decides whether AppendRibEdgeRows adds rows to
 * the rib block before it is pasted. The order is body rows, rib block, marks in column 95, tail
 * rows. The strip is the only state the steps share; settings, tables and figures are read from
 * the piece result. OptFillStrip bounds the rows that this code writes itself.
 */
#include "korvane/starts/shape_opt_fill.h"

#include <algorithm>
#include <cstring>

#include "korvane/document/auto_fill.h"
#include "korvane/document/cell_blocks.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/strip_carriers.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/shaping/shape_outline.h"
#include "korvane/shaping/shape_tables.h"
#include "korvane/starts/tail_opt_fill.h"
#include "platform/win/ascii_case.h"

namespace korvane {
namespace {

// Strip columns the fill writes.
constexpr int kColMerge = 12;
constexpr int kColKnitDumu = 24;
constexpr int kColTransferDumu = 25;
constexpr int kColDumuLock = 26;
constexpr int kColKnitSpeed = 35;
constexpr int kColRollerFlag = 37;
constexpr int kColHighRoller = 44;
constexpr int kColStartHighRoller = 45;
constexpr int kColCarrier1 = 59;
constexpr int kColCarrier2 = 60;
constexpr int kColEnd = 95;

constexpr uint8_t kMarkSecondPiece = 5;  // "5. 第2片起点"
constexpr uint8_t kMarkLastBodyRow = 6;  // "6. 有效宽度界定"

// Keeps the low eight bits, so a setting of 300 becomes 44 and −1 becomes 255.
uint8_t Byte(int setting) { return static_cast<uint8_t>(setting & 0xFF); }

// The caller's strip: rows that exist in both the row count and the bytes.
class OptFillStrip {
public:
    // Takes the smaller of the row count and the whole rows in the bytes: 300 bytes hold two rows
    // of 132, whatever `rows` says, and a negative count gives none.
    OptFillStrip(std::span<uint8_t> strip, int32_t rows)
        : m_strip(strip),
          m_rows(std::clamp<int64_t>(rows, 0, static_cast<int64_t>(strip.size() / kStripStride))) {}

    int32_t Rows() const { return static_cast<int32_t>(m_rows); }
    // Takes 64 bits so that a sum of origin and row offset can be tested before it is narrowed;
    // Row itself checks nothing.
    bool Has(int64_t row) const { return row >= 0 && row < m_rows; }
    // Row `row`, which must exist.
    uint8_t* Row(int64_t row) const { return m_strip.data() + row * kStripStride; }
    uint8_t* Data() const { return m_strip.data(); }

private:
    std::span<uint8_t> m_strip;
    int64_t m_rows;
};

// The start rows of the rib: the columns every one of them shares.
void SetStartRowBase(uint8_t* row, uint8_t dumu1) {
    // The defaults go in first, so that they cannot undo the values set here and by the caller.
    SetStripDefaults(row);
    for (const int column : {24, 35, 39, 43, 47}) row[column] = dumu1;
}

}  // namespace

// The right edge decides first and the left one only fills in: right 3 gives mode 3 whatever the
// left is, while right 1 gives 3 beside a left 2 or 3 and otherwise 1. The flag comes only with
// mode 2.
RibStartRows GetRibStartRows(int leftStartKind, int rightStartKind) {
    const bool leftQuick = leftStartKind == 2 || leftStartKind == 3;
    switch (rightStartKind) {
        case 3: return {3, false};
        case 1: return {leftQuick ? 3 : 1, false};
        case 2: return {2, true};
        default: return leftQuick ? RibStartRows{2, true} : RibStartRows{0, false};
    }
}

int GetStripRibKind(const std::string& ribName) {
    std::string name = ribName;
    for (char& c : name) c = zt::ToLowerAscii(c);
    // The first match wins, so a name holding both texts counts as 1x1.
    if (name.find("1x1") != std::string::npos) return 1;
    if (name.find("2x1") != std::string::npos) return 2;
    return 0;
}

MdlOptData AppendRibEdgeRows(const MdlOptData& block, int mode, int ribKind, const ShapingSettings& settings) {
    const int added = mode == 3 ? 2 : mode == 1 || mode == 2 ? 1 : 0;
    const size_t width = block.width;
    // Rows the bytes hold, leaving room for the added ones in the 16-bit height.
    const size_t height = width == 0 ? 0
                                     : std::min({size_t{block.height}, block.bytes.size() / width,
                                                 size_t{0xFFFF} - static_cast<size_t>(added)});

    MdlOptData out;
    out.width = static_cast<uint16_t>(kStripStride);
    out.height = static_cast<uint16_t>(height + static_cast<size_t>(added));
    out.bytes.assign(static_cast<size_t>(out.height) * kStripStride, 0);
    // Strip rows hold 132 bytes; a wider module row keeps its first 132.
    const size_t kept = std::min<size_t>(width, kStripStride);
    for (size_t r = 0; r < height; ++r)
        std::memcpy(out.bytes.data() + r * kStripStride, block.bytes.data() + r * width, kept);

    const uint8_t gauze1 = Byte(settings.gauze1);  // as zt.ini holds it
    const uint8_t dumu1 = Byte(settings.dumu1);
    const uint8_t dumu2 = Byte(settings.dumu2);
    const uint8_t highRoll = Byte(settings.highRoll);
    const uint8_t slowTran = Byte(settings.slowTran);
    // Row 0 is the lowest, so the added rows start right after the module's own. With a block of
    // width 0 the height is 0 and the added rows are the whole result.
    uint8_t* first = out.bytes.data() + height * kStripStride;
    if (mode == 2 || mode == 3) {
        uint8_t* row = first;
        SetStartRowBase(row, dumu1);
        row[kColRollerFlag] = 2;
        row[kColStartHighRoller] = highRoll;
        row[kColTransferDumu] = dumu2;
        for (const int column : {36, 40, 44, 48}) row[column] = slowTran;
        const int merge = ribKind == 1 ? 100 : ribKind == 2 ? 200 : 0;
        // The rib kind is coded in the hundreds on top of maxRock: with maxRock 2, a 1x1 rib gives
        // 102, a 2x1 rib 202 and any other rib 2.
        row[kColMerge] = static_cast<uint8_t>(Byte(settings.maxRock) + merge);
    }
    if (mode == 3) {
        // Mode 3 is the transfer row above plus this knit row over it, which is why two rows were
        // reserved; mode 1 puts its knit row in the first place instead.
        uint8_t* row = first + kStripStride;
        SetStartRowBase(row, dumu1);
        row[kColCarrier1] = gauze1;
        row[kColRollerFlag] = 2;
        row[kColStartHighRoller] = highRoll;
        for (const int column : {25, 36, 40, 48}) row[column] = dumu2;
        row[kColHighRoller] = highRoll;
    } else if (mode == 1) {
        uint8_t* row = first;
        SetStartRowBase(row, dumu1);
        row[kColCarrier1] = gauze1;
        for (const int column : {25, 36, 40, 44, 48}) row[column] = dumu2;
    }

    const uint8_t dumuLock = Byte(settings.dumuBuzheng);
    // This runs over the module's rows too and replaces what they held in this column.
    for (size_t r = 0; r < out.height; ++r) out.bytes[r * kStripStride + kColDumuLock] = dumuLock;
    return out;
}

void FillBodyOpt(const PieceResult& made, std::span<uint8_t> stripBytes, int32_t rows, int32_t y,
                 bool quickNarrowing) {
    const OptFillStrip strip(stripBytes, rows);
    const int64_t H = strip.Rows();

    const ShapingSettings& settings = made.settings;
    const uint8_t lali = Byte(settings.vNeckLali);
    const uint8_t dumu1 = Byte(settings.dumu1);
    const uint8_t dumu2 = Byte(settings.dumu2);
    // Body carriers pass through CarrierToStrip, while AppendRibEdgeRows writes gauze1 as its
    // plain byte.
    const uint8_t g1 = CarrierToStrip(Byte(settings.gauze1));
    const uint8_t g2 = CarrierToStrip(Byte(settings.gauze2));
    const uint8_t carrier2 = made.systems == 2 ? g2 : 0;

    // The 0-based strip row of the first body row: y = 1 with a rib of 10 rows gives 10.
    const int64_t base = static_cast<int64_t>(y) - 1 + made.figures.ribHeight;
    const ShapePiece& piece = made.records;
    const ShapeRowList& table = piece.outline[made.spec.baseRight ? 1 : 0];
    const int n = static_cast<int>(table.size());
    const int total = n > 0 ? static_cast<uint16_t>(GetTableRows(table, n - 1)) : 0;

    // Rows from `limit` on knit with one system only; the shoulder and the neck end it.
    const int neckRow = made.figures.neckRow;
    const int sL = GetShoulderRow(piece.outline[0]);
    const int sR = GetShoulderRow(piece.outline[1]);
    // The lower shoulder counts when both edges have one, else the one that exists; 0 means
    // neither does.
    const int s = sL > 0 && sR > 0 ? std::min(sL, sR) : std::max(sL, sR);
    int limit = total;
    const int neckMode = made.figures.neckMode;
    if (neckRow > 0 && neckMode != 1 && neckMode != 2 && neckMode != 11)
        limit = std::min(total, neckMode == 3 || neckMode == 10 ? neckRow : neckRow + 1);
    // With 200 rows in all, neck row 120 and neck mode 5, the limit is 121; a shoulder at row 110
    // lowers it to 109.
    if (s > 0) limit = std::min(limit, s - 1);
    const int outer = std::max(GetOuterAddRows(piece.outline[0]), GetOuterAddRows(piece.outline[1]));

    // The row template; "speed" is the table row's section.
    const auto writeRow = [&](uint8_t* row, uint8_t speed, bool pulled) {
        // Column 60 is left out because the loop below chooses it row by row.
        row[24] = dumu1;
        row[25] = dumu2;
        row[35] = speed;
        for (const int column : {36, 40, 44, 48}) row[column] = dumu2;
        for (const int column : {39, 43, 47}) row[column] = pulled ? lali : speed;
        row[kColCarrier1] = g1;
        row[115] = dumu1;
        row[116] = dumu2;
    };

    int i = 0;
    int g = 0;  // position in the current group of four rows
    for (int k = 0; k < n; ++k) {
        const tagSHAPEROW& step = table[static_cast<size_t>(k)];
        const int c = static_cast<uint16_t>(GetTableRows(table, k));
        // The row count runs on from entry to entry, so 0 means no row yet; the shoulder step
        // below would otherwise reach under the body.
        if (c == 0) continue;
        for (; i < c; ++i) {
            const int64_t r = base + i;
            if (!strip.Has(r)) continue;
            uint8_t* row = strip.Row(r);
            writeRow(row, step.speed, lali != 0 && neckRow > 0 && i >= neckRow);
            // Two-system rows count in fours, and an unfinished group at the limit loses its
            // second carrier. With no outer adds and limit 10, row 9 has g = 1, so row 8 is
            // cleared; with limit 12, row 11 has g = 3 and the group stays. Row limit − 1 itself,
            // when its group is cut short, and plain rows from the limit on keep whatever column
            // 60 already held.
            if (i == limit - 1 && g < 3) {
                // The last two-system row closes its group: the rows of the group below
                // knit with one system.
                for (int64_t below = r - 1; below >= r - g; --below) {
                    if (strip.Has(below)) strip.Row(below)[kColCarrier2] = 0;
                }
            } else if (step.op == 'N' || step.op == 'W') {
                row[kColCarrier2] = 0;
            } else if (i < limit) {
                row[kColCarrier2] = carrier2;
            }
            // Rows of outer adds knit with one system whatever was chosen above, and the count of
            // four starts at the first row after them.
            if (i < outer) {
                g = 0;
                row[kColCarrier2] = 0;
            } else {
                g = (g + 1) % 4;
            }
        }
        // A two-system shoulder closes with its two carriers swapped over two rows.
        if ((step.flags & kShapeRowShoulderMark) != 0 && base + c - 2 >= 0 && base + c - 1 < H) {
            uint8_t* lower = strip.Row(base + c - 2);
            uint8_t* upper = strip.Row(base + c - 1);
            // Replaces the carriers the loop wrote in the last two rows of this entry. At c = 30
            // the remainder is 2, so both rows take the second carrier in column 60; at c = 32 the
            // lower row takes it in column 59 and the upper row takes the first carrier in column
            // 60.
            if (c % 4 == 2) {
                lower[kColCarrier1] = upper[kColCarrier1] = 0;
                lower[kColCarrier2] = upper[kColCarrier2] = g2;
            } else {
                lower[kColCarrier1] = g2;
                lower[kColCarrier2] = 0;
                upper[kColCarrier1] = 0;
                upper[kColCarrier2] = g1;
            }
        }
    }

    // The swap below writes two rows, so both must exist; without the second, the start speed and
    // roller entries are skipped as well.
    if (base < 0 || base >= H - 1) return;
    uint8_t* first = strip.Row(base);
    // Both values are read before the loop, as its first pass overwrites them. The second row gets
    // the first row's swapped pair, not its own: 3 and 5 become 5 and 3 in both.
    const uint8_t c59 = first[kColCarrier1];
    const uint8_t c60 = first[kColCarrier2];
    if (settings.exyn && c59 != 0 && c60 != 0) {
        for (uint8_t* row : {first, strip.Row(base + 1)}) {
            row[kColCarrier1] = c60;
            row[kColCarrier2] = c59;
        }
    }
    const uint8_t startSpeed = Byte(settings.startSpeed);
    // Outside 1 to 32 the first row keeps the speed of its table entry.
    if (startSpeed >= 1 && startSpeed <= 32) first[kColKnitSpeed] = startSpeed;
    if (quickNarrowing) {
        first[kColRollerFlag] = 2;
        first[kColHighRoller] = Byte(settings.highRoll);
    }
}

void AutoFillShapeOpt(const PieceResult& made, const CShapeOutline* outline, int32_t /*x*/, int32_t y,
                      std::span<uint8_t> stripBytes, int32_t rows) {
    if (outline == nullptr || outline->IsEmpty(true)) return;
    const OptFillStrip strip(stripBytes, rows);
    const int64_t H = strip.Rows();
    const tagSHAPEINFO& info = made.records.info;
    const RibStartRows start = GetRibStartRows(info.leftStartKind, info.rightStartKind);

    FillBodyOpt(made, stripBytes, strip.Rows(), y, start.quickNarrowing);

    // The rib module's option rows as "执行" made them; "空" has none.
    const MdlOptData& ribRows = made.rib.options;
    if (!outline->m_vRib.empty() && ribRows.width > 0 && ribRows.height > 0) {
        const MdlOptData block = start.mode != 0 ? AppendRibEdgeRows(ribRows, start.mode,
                                                                     GetStripRibKind(made.spec.ribName), made.settings)
                                                 : ribRows;
        cell_blocks::PasteBlock(block.bytes.data(), 1, y, block.width, block.height, kStripStride, strip.Rows(),
                                strip.Data(), {}, cell_blocks::kPastePlain, 0.0F, {});
    }

    // This is also the row the rib block is pasted from, so the mark is written after the paste.
    if (made.spec.piece == 1 && strip.Has(static_cast<int64_t>(y) - 1)) strip.Row(y - 1)[kColEnd] = kMarkSecondPiece;
    const int tailMode = made.figures.tailMode;
    if (tailMode < 17 || tailMode > 22) {
        // The index of the top body row: y = 1, 10 rib rows and 100 body rows give 109. Tail modes
        // 17 to 22 get no such mark here.
        const int64_t r = static_cast<int64_t>(info.bodyRows) + info.ribRows + y - 2;
        if (r >= 0 && r < H) strip.Row(r)[kColEnd] = kMarkLastBodyRow;
    }

    FillTailOpt(made, y, stripBytes, strip.Rows());
}

}  // namespace korvane

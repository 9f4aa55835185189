/*
 * Turns a piece and its settings into the values the rib generators read, then writes their
 * modules one row at a time. RibInputs is worked out first; RibModuleBuilder keeps a reference to
 * it and allocates zeroed pattern and option strips at a height fixed in advance. A generator sets
 * the builder's public fields and calls Add, which writes one row from them and clears the one-row
 * fields. The shared start sequences drive the same builder, so the fields they leave set carry
 * over to the caller's next row. The height must equal the rows added, since Add drops rows beyond
 * it.
 */
#include "korvane/shaping/rib_frame.h"

#include <algorithm>

#include "korvane/document/auto_fill.h"
#include "korvane/document/strip_carriers.h"
#include "korvane/shaping/piece_builder.h"

namespace korvane {
namespace {

// Strip columns of the option template.
constexpr int kRibTransferColumns[] = {25, 36, 40, 44, 48, 116};
constexpr int kRibKnitColumns[] = {24, 35, 39, 43, 47, 115};

}  // namespace

RibInputs::RibInputs(const PieceSpec& spec, const ShapingSettings& settings) {
    const PieceBuilder piece(spec, settings);
    width = piece.GetStartWidth();
    idle = piece.GetIdleRows();
    uint8_t adjusted = 0;
    rib = piece.GetRibRows(&adjusted);
    oddAdjusted = adjusted != 0;
    // Capped because the generators add the lycra rows to the rows before the rib; a larger count
    // would run on past the last rib row.
    lycra = std::min<int>(piece.GetLycraRows(), rib);
    knit = piece.GetKnitType();
    neckMode = piece.GetNeckMode();
    fsyn34Unset = piece.IsFsyn34Unset() != 0;
    // Without a choice the combos count as their first entries.
    start = std::clamp(spec.startSetting, kRibPlain, kRibMixed);
    drop = std::clamp(spec.castOff, kDropAuto, kDropBack);
    board = spec.startBoard;

    // Keeps the low byte, so a setting of 256 counts as 0, that is, as unset.
    const auto byte = [](int value) { return static_cast<uint8_t>(value & 0xFF); };
    const bool twoSystems = piece.GetSystemNum() == 2;
    const uint8_t ppYarn = byte(settings.ppYarn);
    hasPp = ppYarn != 0;
    const uint8_t gauze2Raw = twoSystems ? byte(settings.gauze2) : 0;
    fsyn1 = CarrierToStrip(byte(settings.fsyn[0]));
    // Stays 0 with one system or with the start board, whose rows set the first carrier column
    // alone.
    fsyn2 = twoSystems && !board ? CarrierToStrip(byte(settings.fsyn[1])) : 0;
    gauze1 = CarrierToStrip(byte(settings.gauze1));
    gauze2 = CarrierToStrip(gauze2Raw);
    // The second gauze yarn serves here when two systems run and it is set; otherwise the second
    // yarn setting does.
    second = CarrierToStrip(twoSystems && gauze2Raw != 0 ? gauze2Raw : byte(settings.secondYarn));
    pp = CarrierToStrip(ppYarn);
    lycraCarrier = byte(settings.ribLycraYarn);
    fsStart = settings.fsStart;
    ribSyn = settings.ribSyn;
    wysp = byte(settings.wysp);
    fssp = byte(settings.fssp);
    caix = byte(settings.caix);
    zsqd = byte(settings.zsqd);
    qdkz = byte(settings.qdkz);
    lwbz = byte(settings.lwbz);
    gdh = byte(settings.gdh);
    dumu2 = byte(settings.dumu2);
}

RibPattern RibAll(uint8_t code) { return RibPattern{{code}}; }

RibPattern RibWithLast(RibPattern pattern, uint8_t last) {
    pattern.last = last;
    return pattern;
}

// Holds `in` by reference, so it must outlive the builder. The height is stored in 16 bits, which
// the caller has to ensure. The zero fill is what Skip and the needles beyond a pattern's limit
// rely on.
RibModuleBuilder::RibModuleBuilder(const RibInputs& in, int height) : m_in(in), m_height(height) {
    m_module.pattern.width = static_cast<uint16_t>(in.width);
    m_module.pattern.height = static_cast<uint16_t>(height);
    m_module.pattern.codes.assign(static_cast<size_t>(in.width) * static_cast<size_t>(height), 0);
    m_module.options.width = kModuleStripWidth;
    m_module.options.height = static_cast<uint16_t>(height);
    m_module.options.bytes.assign(
        static_cast<size_t>(kModuleStripWidth) * static_cast<size_t>(height), 0);
}

// Writes the pattern codes and then the option columns of the current row. The pattern's unit
// needs at least one code, as its length is a divisor.
void RibModuleBuilder::Add(const RibPattern& pattern) {
    if (m_row >= m_height) return;  // never past the module
    const int w = m_in.width;
    uint8_t* codes =
        m_module.pattern.codes.data() + static_cast<size_t>(m_row) * static_cast<size_t>(w);
    const int length = static_cast<int>(pattern.unit.size());
    const int needles = std::min(w, pattern.needles);
    for (int c = 0; c < needles; ++c) {
        // The first needle's own code is tested before the last's, so it wins in a module one
        // needle wide.
        if (c == 0 && pattern.first >= 0) {
            codes[c] = static_cast<uint8_t>(pattern.first);
        } else if (c == w - 1 && pattern.last >= 0) {
            codes[c] = static_cast<uint8_t>(pattern.last);
        } else {
            // The second modulo keeps the index in range left of the shift: needle 0 with shift 1
            // and length 10 gives -1, then 9.
            const int i = ((c - pattern.shift) % length + length) % length;
            codes[c] = pattern.unit[static_cast<size_t>(i)];
        }
    }

    uint8_t* opt = m_module.options.bytes.data() + static_cast<size_t>(m_row) * kModuleStripWidth;
    for (const int column : kRibTransferColumns) opt[column] = m_in.dumu2;
    // Overwrites the field itself, so a section that the caller sets later has no effect from this
    // row on.
    if (m_row >= topSectionFrom) section = topSection;
    for (const int column : kRibKnitColumns) opt[column] = section;
    SetStripDefaults(opt);
    // Written after the defaults so that the caller's values stand in these columns.
    opt[59] = carrier1;
    opt[60] = carrier2;
    opt[29] = rackNeedles;
    opt[30] = rack;
    opt[13] = column13;
    opt[63] = carrierIn;
    opt[64] = carrierOut;
    // Counts added rows down; a skipped row uses none of the count.
    if (lycraRows > 0) {
        opt[67] = m_in.lycraCarrier;
        --lycraRows;
    }
    // Cleared after each row, so a caller must set them again for every row that needs them.
    column13 = 0;
    carrierIn = 0;
    carrierOut = 0;
    ++m_row;
}

// Moves the module out, so call it once, after the last row.
ModuleFile RibModuleBuilder::Finish() { return std::move(m_module); }

// Codes below 7, the empty 0 among them, stay as they are. For {8, 10, 9} the result is {1, 3, 2},
// or {1, 69, 40} with neck mode 12.
RibPattern RibTransition(const RibPattern& rib, int neckMode) {
    auto lower = [neckMode](int code) {
        if (code < 7) return code;
        const int lowered = code - 7;
        if (neckMode == 12 && lowered == 2) return 40;
        if (neckMode == 12 && lowered == 3) return 69;
        return lowered;
    };
    RibPattern top = rib;
    for (uint8_t& code : top.unit) code = static_cast<uint8_t>(lower(code));
    // A negative value means no code of its own and must stay negative.
    if (top.first >= 0) top.first = lower(top.first);
    if (top.last >= 0) top.last = lower(top.last);
    return top;
}

// Adds eight rows, or ten with the PP yarn, and leaves carrier1 at 1 and the section at wysp.
void AddBoardRows(RibModuleBuilder& module, const RibInputs& in) {
    const int n30 = std::min(in.width, 30);
    module.section = in.wysp;
    module.carrier1 = in.fsyn1;
    module.carrier2 = 0;
    // Marks the first row alone, since Add clears it.
    module.carrierIn = 1;
    module.Add(RibPattern{{8, 9}});
    module.Add(RibPattern{{9, 8}});

    RibPattern board = RibAll(186);
    board.needles = n30;
    // One row for each carrier. carrierIn is set inside the loop because Add clears it; the first
    // pass brings the carriers in, the second reuses them.
    auto boardRows = [&](bool carrierIn) {
        for (const uint8_t carrier : {in.gauze1, in.second}) {
            module.carrier1 = carrier;
            module.carrierIn = carrierIn ? 1 : 0;
            module.Add(board);
        }
        if (in.hasPp) {
            module.carrier1 = in.pp;
            module.carrierIn = carrierIn ? 1 : 0;
            module.Add(board);
        }
    };
    boardRows(true);
    module.carrier1 = 1;
    module.Add(RibPattern{{8, 0, 0, 9, 0, 0}, 0, -1, -1, n30});
    boardRows(false);
    module.carrier1 = 1;
    module.Add(RibPattern{{9, 0, 0, 8, 0, 0}, 0, -1, -1, n30});
}

// Adds 9 rows without the board and 13 with it, plus the optional rows that RoundStartRows counts.
// The generators' heights depend on these numbers. The end codes of markLast apply to the start
// without the board, and there when dropping on the front bed.
void AddRoundStart(RibModuleBuilder& module, const RibInputs& in, bool dropFront, bool markLast) {
    const uint8_t k = RibInputs::BedCode(dropFront);
    const uint8_t other = RibInputs::BedCode(!dropFront);
    const RibPattern drop = RibAll(RibInputs::DropCode(dropFront));
    if (in.board) {
        AddBoardRows(module, in);
        module.section = in.fssp;
        module.carrier1 = 1;
        module.Add(RibAll(k));
        module.section = in.caix;
        module.Add(RibAll(k));
        module.Add(RibAll(k));
        // Goes to the next row, the last one before the drop row.
        module.carrierOut = 2;
        module.Add(RibAll(other));
        module.Add(drop);
        if (in.hasPp) {
            module.carrier1 = in.pp;
            module.Add(RibAll(other));
            module.carrierOut = 2;
            module.Add(RibAll(other));
        }
        return;
    }

    module.section = in.wysp;
    module.carrier1 = in.fsyn1;
    module.carrier2 = in.fsyn2;
    for (int row = 0; row < 4; ++row)
        module.Add(row % 2 == 0 ? RibPattern{{9, 8}} : RibPattern{{8, 9}});
    module.section = in.fssp;
    module.Add(in.fsStart ? RibAll(10) : RibPattern{{9, 8}});
    module.section = in.caix;
    module.Add(RibAll(k));
    module.Add(RibAll(k));
    module.Add(RibAll(other));
    if (in.fsyn34Unset) {
        module.carrier1 = in.fsyn2;
        module.carrier2 = 0;
        module.Add(RibAll(other));
        // Both carrier columns are now 0, so the drop row runs without a yarn carrier.
        module.carrier1 = 0;
    }
    module.Add(markLast && dropFront ? RibWithLast(drop, 184) : drop);
    if (in.hasPp) {
        module.carrier1 = in.pp;
        module.carrier2 = 0;
        const RibPattern copy =
            markLast && dropFront ? RibWithLast(RibAll(other), 186) : RibAll(other);
        module.Add(copy);
        module.Add(copy);
    }
}

}  // namespace korvane

// The tail rows of a placed piece's strip: the routine the tail mode chooses, or the
// tail template file of the head yarn, pasted above the piece's body.
#include "korvane/starts/tail_opt_fill.h"

#include <algorithm>
#include <optional>
#include <string>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/split_tail_rows.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/starts/tail_opt_fill_block.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

TailRoutine ChooseTailRoutine(int mode, int systems, bool customRib, bool fsyn34Unset) {
    const bool twoCustom = systems == 2 && customRib;
    switch (mode) {
        case 17: return FillTailMode17;
        case 23: return FillTailMode23;
        case 18: return FillTailMode18;
        case 29:
        case 30: return FillTailMode29;
        case 19: return FillTailMode19;
        case 20: return twoCustom ? FillTailMode20Custom : FillTailMode20;
        case 28: return FillTailMode28;
        case 27: return FillTailMode27;
        case 21: return FillTailMode21;
        case 24:
        case 26: return FillTailMode24;
        case 25: return FillTailMode25;
        case 22: return FillTailMode22;
        case 12: return FillTailMode12;
        case 8: return FillTailMode8;
        case 16: return FillTailMode16;
        case 7: return fsyn34Unset ? FillTailMode7Unset : FillTailMode7;
        case 9: return fsyn34Unset ? FillTailMode7Unset : nullptr;
        case 10: return FillTailMode10;
        case 11: return twoCustom ? FillTailMode10 : nullptr;
        case 15:
            if (twoCustom) return FillTailMode10;
            return systems == 1 ? FillTailMode15 : nullptr;
        case 6: return twoCustom ? FillTailMode6Custom : nullptr;
        case 1: return FillTailMode1;
        case 4: return FillTailMode4;
        default: return nullptr;
    }
}

namespace {

// A one-system machine has no second system to carry a carrier: a row's second-system
// carrier knits on the first system when that one has none, else the row goes without it
// (the templates and several routines name both carriers whatever the system count).
void KeepToOneSystem(TailBlock& block) {
    for (int row = 0; row < block.N(); ++row) {
        uint8_t* carriers = block.Bytes().data() + static_cast<size_t>(row) * TailBlock::kStride;
        uint8_t& first = carriers[59];
        uint8_t& second = carriers[60];
        if (first == 0 && second >= 1 && second <= 18) first = second;
        second = 0;
    }
}

// The tail block of `made` as the fill pastes it; none when nothing is pasted.
std::optional<TailBlock> MakeTailBlock(const PieceResult& made) {
    const std::string& headYarn = made.spec.tailName;
    if (headYarn == "NO") return std::nullopt;
    const int systems = made.systems;
    const bool customRib = (made.spec.ribKind & 0x80) != 0;
    TailBlock block(made.figures.tailRows, systems, customRib, TailSettings::Of(made.settings));

    const TailRoutine routine = ChooseTailRoutine(made.figures.tailMode, systems, customRib, made.figures.fsyn34Unset);
    if (routine != nullptr) {
        block.Common();
        routine(block);
    } else {
        const std::string name = TailTemplateName(headYarn, systems, block.N());
        if (name.empty()) return std::nullopt;
        const std::optional<bool> loaded = LoadTailTemplate(block, name);
        if (!loaded) return std::nullopt;
        // The file's placeholders first: the ZTT columns write carriers as they are, and
        // a carrier such as FSYN1 = 12 (14 in the strip) is no placeholder for FSYN3.
        ResolveTailCodes(block.Bytes(), block.N(), block.Set());
        if (*loaded && headYarn == "ZTT") {
            const tagSHAPEINFO& info = made.records.info;
            const int neckMode = info.neckMode;
            const bool hasNeck = info.neckRow > 0 && neckMode != 1 && neckMode != 2 &&
                                 neckMode != 10 && neckMode != 11;
            ApplyZttColumns(block, hasNeck, made.figures.topWidth);
            block.Put(0, ZT_OPT::kEndMark, kTailStartMark);
        }
    }
    if (systems == 1) KeepToOneSystem(block);
    return block;
}

}  // namespace

void FillTailOpt(const PieceResult& made, int32_t y, std::span<uint8_t> strip, int32_t rows) {
    const std::optional<TailBlock> block = MakeTailBlock(made);
    if (!block) return;
    const int32_t height =
        std::min<int64_t>(std::max(rows, 0), strip.size() / TailBlock::kStride);
    const int32_t firstRow = y + made.records.info.bodyRows + made.records.info.ribRows;
    cell_blocks::PasteBlock(block->Bytes().data(), 1, firstRow, TailBlock::kStride, block->N(),
                            TailBlock::kStride, height, strip.data(), {}, cell_blocks::kPastePlain,
                            0.0F, {});
}

}  // namespace korvane

// Normalising copies of the form's tables into the shape the edge builders and the
// records need: plain knitting merged into the step after it, steals and selvedges
// completed, a two-system shoulder taken out into the shoulder lists, the shoulder
// closed, and bind-offs put on the row parity the machine needs.
#include <algorithm>

#include "korvane/shaping/piece_builder.h"

namespace korvane {

namespace {

// A second system only counts when [InitData] Gauze2 names a carrier.
bool NormaliseHasSecondCarrier(const ShapingSettings& settings) {
    const int carrier = settings.gauze2;
    return carrier >= 1 && carrier <= 16;
}

// Neck modes that cut the neck out instead of knitting it.
bool NormaliseIsCutNeck(int mode) { return mode == 1 || mode == 2 || mode == 11; }

bool NormaliseIsNarrowing(uint8_t op) { return op == '-' || op == 'F'; }

// The steal of narrowings of two or three needles that have none.
void CompleteSteals(ShapeTable& table) {
    for (tagSHAPEROW& s : table) {
        if (!NormaliseIsNarrowing(s.op) || s.steal != 0) continue;
        const int needles = GetRowNeedles(&s);
        if (needles == 3) {
            s.steal = 2;
        } else if (needles == 2) {
            s.steal = 1;
        }
    }
}

// In the selvedge-count mode the column counts selvedges; the narrowed needles add to it.
void CompleteSelvedges(ShapeTable& table) {
    for (tagSHAPEROW& s : table) {
        if (NormaliseIsNarrowing(s.op)) s.narrowing = static_cast<uint8_t>(s.narrowing + GetRowNeedles(&s));
    }
}

bool IsMergedLetter(uint8_t op) {
    return op == 'F' || op == '-' || op == 'G' || op == '+' || op == 'P' || op == 'L';
}

// Knits nothing: no turns, no operation, no needles, once.
void EmptyStep(tagSHAPEROW& s) {
    s.turns = 0;
    s.op = '0';
    SetRowNeedles(&s, 0);
    s.repeat = 1;
    s.narrowing = 0;
    s.steal = 0;
}

// A bind-off ('P', 'L') acts once whatever its repeat: once its only repetition went
// to the plain step below it, what is left of it would bind its needles off a second
// time. Only the first step of an economiser group gets a repetition back (in the
// group's later knittings), so it keeps its letter.
bool IsSpentBindOff(const ShapeTable& copy, size_t i) {
    const tagSHAPEROW& s = copy[i];
    if ((s.op != 'P' && s.op != 'L') || s.repeat != 0) return false;
    const bool startsGroup = s.economiser > 1 && (i == 0 || copy[i - 1].economiser != s.economiser);
    return !startsGroup;
}

// A plain step followed by shaping becomes that shaping's first repetition with all the
// plain knitting before it; the step after it loses that repetition (bit 7 says so when
// markMoved). The merged step takes the stitches and steal the copy already has for the
// step, so a steal just completed reaches every repetition.
void MergePlain(ShapeTable& copy, const ShapeTable& src, bool markMoved) {
    for (size_t i = 0; i < src.size(); ++i) {
        const tagSHAPEROW& s = src[i];
        if ((s.turns == 0 && s.op == '0') || s.op == 'B' || s.op == 'D') continue;
        if (s.op == '0' && s.turns > 0 && i + 1 < src.size()) {
            const tagSHAPEROW& next = src[i + 1];
            if (IsMergedLetter(next.op) && next.turns > 0) {
                tagSHAPEROW& d = copy[i];
                d.turns = s.turns * static_cast<float>(s.repeat);
                d.op = next.op;
                SetRowNeedles(&d, GetRowNeedles(&next));
                d.repeat = 1;
                d.narrowing = copy[i + 1].narrowing;
                d.steal = copy[i + 1].steal;
                continue;
            }
        }
        const tagSHAPEROW* prev = i > 0 ? &src[i - 1] : nullptr;
        if (s.op != '0' && prev != nullptr && prev->op == '0' && prev->turns > 0 && s.repeat > 0 && s.turns > 0) {
            copy[i].repeat = static_cast<uint8_t>(copy[i].repeat - 1);
            if (markMoved) copy[i].flags |= kShapeRowMovedRepeat;
            if (IsSpentBindOff(copy, i)) {
                // Knits nothing and moves no edge, as a narrowing's repetitions of 0 do.
                EmptyStep(copy[i]);
                copy[i].flags = static_cast<uint16_t>(copy[i].flags & ~kShapeRowMovedRepeat);
            }
        }
    }
}

// Takes the shoulder steps ('G') right below the first step with the letter target out
// of the table into shoulder, nearest first, and lets the bind-off carry their turns as
// its second repetition. trimLast: the lowest shoulder step ends half a turn early when
// a non-shoulder step lies below the block.
void ExtractShoulderSteps(ShapeTable& table, ShapeRowList& shoulder, uint8_t target, bool trimLast) {
    shoulder.clear();
    const auto found = std::find_if(table.begin(), table.end(), [&](const tagSHAPEROW& s) { return s.op == target; });
    if (found == table.end()) return;
    const int p = static_cast<int>(found - table.begin());
    float turns = 0;
    int below = p - 1;
    for (; below >= 0 && table[static_cast<size_t>(below)].op == 'G'; --below) {
        const tagSHAPEROW& s = table[static_cast<size_t>(below)];
        shoulder.push_back(s);
        turns += static_cast<float>(s.repeat) * s.turns;
    }
    if (trimLast && below >= 0 && !shoulder.empty()) shoulder.back().turns -= 0.5F;
    const int taken = p - 1 - below;
    if (taken == 0) return;
    std::move(table.begin() + p, table.end(), table.begin() + (p - taken));
    tagSHAPEROW cleared;  // every byte 0
    cleared.op = 0;
    cleared.rowsPerTurn = 0;
    cleared.repeat = 0;
    std::fill(table.end() - taken, table.end(), cleared);
    tagSHAPEROW& bindOff = table[static_cast<size_t>(p - taken)];
    bindOff.repeat = 2;
    bindOff.turns += turns;
}

// The highest shoulder step, -1 when there is none or a final bind-off lies above it.
int TopShoulderStep(const ShapeTable& table) {
    for (int i = kShapeTableSteps - 1; i >= 0; --i) {
        const uint8_t op = table[static_cast<size_t>(i)].op;
        if (op == 'L') return -1;
        if (op == 'G') return i;
    }
    return -1;
}

// Needles the shoulder block ending at step g narrows, as often as it is knitted.
int ShoulderBlockNeedles(const ShapeTable& table, int g) {
    int sum = 0;
    for (int i = g; i >= 0 && table[static_cast<size_t>(i)].op == 'G'; --i) {
        const tagSHAPEROW& s = table[static_cast<size_t>(i)];
        const int moved = (s.flags & kShapeRowMovedRepeat) != 0 ? 1 : 0;
        const int groups = s.economiser != 0 ? s.economiser : 1;
        sum += GetRowNeedles(&s) * ((s.repeat + moved) * groups - moved);
    }
    return sum;
}

// A step copied from the shoulder step, changed into one that closes the shoulder.
tagSHAPEROW ShoulderClosingStep(const tagSHAPEROW& shoulder, float turns, uint8_t op, int needles) {
    tagSHAPEROW s = shoulder;
    EmptyStep(s);
    s.flags &= static_cast<uint16_t>(~kShapeRowHalfTurnMask);
    s.turns = turns;
    s.op = op;
    SetRowNeedles(&s, needles);
    return s;
}

// Makes room after step i: steps i..48 move up one place (step 49 is lost), so step
// i + 1 starts as a copy of step i.
void InsertStepCopy(ShapeTable& table, int i) {
    std::move_backward(table.begin() + i, table.end() - 1, table.end());
}

}  // namespace

void PieceBuilder::MergePlainSteps(ShapeTable& copy, const ShapeTable& src) const { MergePlain(copy, src, true); }

void PieceBuilder::MergePlainStepsVNeck(ShapeTable& copy, const ShapeTable& src) const { MergePlain(copy, src, false); }

void PieceBuilder::ExtractFlatShoulder(ShapeTable& table, ShapeRowList& shoulder, int /*side*/) const {
    ExtractShoulderSteps(table, shoulder, 'P', false);
}

void PieceBuilder::ExtractFinalShoulder(ShapeTable& table, ShapeRowList& shoulder, int side) const {
    const int neck = GetNeckRow();
    const bool neckBelowBindOff =
        side == 1 && neck > 0 && neck < GetFinalBindOffRow(table) && !NormaliseIsCutNeck(GetNeckMode());
    ExtractShoulderSteps(table, shoulder, 'L', neckBelowBindOff);
}

void PieceBuilder::NormaliseOutline(ShapeTable& dst, const ShapeTable& src, int side) {
    const size_t s = side != 0 ? 1 : 0;
    const int systems = NormaliseHasSecondCarrier(m_settings) ? GetSystemNum() : 1;
    dst = src;
    if (IsDecMiss()) CompleteSteals(dst);
    MergePlainSteps(dst, src);
    if (GetSystemNum() == 2) {
        ExtractFlatShoulder(dst, m_vFlatShoulder[s], side);
        ExtractFinalShoulder(dst, m_vFinalShoulder[s], side);
    } else {
        m_vFlatShoulder[s].clear();
        m_vFinalShoulder[s].clear();
    }

    // Nothing is knitted above the top shoulder step.
    const int g = TopShoulderStep(dst);
    bool longShoulder = false;
    if (g >= 0) {
        longShoulder = systems == 2 && dst[static_cast<size_t>(g)].turns > 1.5F;
        for (size_t i = static_cast<size_t>(g) + 1; i < dst.size(); ++i) EmptyStep(dst[i]);
    }

    const int mode = GetNeckMode();
    const bool hasNeck = IsAutoNeckMode() ? std::max(GetTableHeight(Table(kVNeckKind, 0), kShapeTableSteps - 1),
                                                     GetTableHeight(Table(kVNeckKind, 1), kShapeTableSteps - 1)) != 0
                                          : GetNeckRow() != 0;
    // The shoulder closes with a return step that gives its needles back and a plain step.
    if (g >= 0) {
        float returnTurns = 0.5F;
        float plainTurns = 1.5F;
        if (hasNeck && mode == 12 && side == 1) {
            returnTurns = 0;
            plainTurns = 2;
        } else if (hasNeck && side == 0 && !NormaliseIsCutNeck(mode)) {
            switch (mode) {
                // The left shoulder keeps the table's turns, so that both slope alike;
                // the turn this closing is shorter the execution's height evening adds.
                case 3:
                case 9: returnTurns = 0; plainTurns = 1; break;
                case 4: returnTurns = 1.5F; plainTurns = 0.5F; break;
                case 5:
                case 10: returnTurns = 1; plainTurns = 1; break;
                default: break;
            }
        }
        const tagSHAPEROW& shoulder = dst[static_cast<size_t>(g)];
        if (g + 1 < kShapeTableSteps) {
            tagSHAPEROW back = ShoulderClosingStep(shoulder, returnTurns, '+', ShoulderBlockNeedles(dst, g));
            back.flags |= kShapeRowReturnStep;
            dst[static_cast<size_t>(g) + 1] = back;
        }
        if (g + 2 < kShapeTableSteps) {
            tagSHAPEROW plain = ShoulderClosingStep(shoulder, plainTurns, '0', 0);
            plain.flags = static_cast<uint16_t>((plain.flags & ~kShapeRowShoulderMark) |
                                                (longShoulder ? kShapeRowShoulderMark : 0));
            dst[static_cast<size_t>(g) + 2] = plain;
        }
    }
    if (IsSelvedgeCountMode()) CompleteSelvedges(dst);
}

void PieceBuilder::NormaliseVNeck(ShapeTable& dst, const ShapeTable& src, int /*side*/) const {
    dst = src;
    if (IsDecMiss()) CompleteSteals(dst);
    MergePlainStepsVNeck(dst, src);
    if (IsSelvedgeCountMode()) CompleteSelvedges(dst);
}

void PieceBuilder::AlignBindOffRows(ShapeTable& table, int side) const {
    for (const uint8_t letter : {uint8_t{'P'}, uint8_t{'L'}}) {
        const int row = letter == 'P' ? GetFlatBindOffRow(table) : GetFinalBindOffRow(table);
        if (row < 1) continue;
        int systems = NormaliseHasSecondCarrier(m_settings) ? GetSystemNum() : 1;
        const int neck = GetNeckRow();
        if (neck > 0 && neck < row && !NormaliseIsCutNeck(GetNeckMode())) systems = 2;
        for (int i = 0; i + 1 < kShapeTableSteps; ++i) {
            tagSHAPEROW& step = table[static_cast<size_t>(i)];
            if (step.op != letter) continue;
            const bool even = GetListRowHeight(table, kOutlineKind, i) % 2 == 0;
            // Two systems bind off after an odd row, half a turn earlier; one system on
            // the left after an even row, on the right after an odd one, counted at two
            // rows a turn.
            const bool moves = systems == 2 ? even : (side == 1) == even;
            if (!moves) continue;
            InsertStepCopy(table, i);
            tagSHAPEROW& plain = table[static_cast<size_t>(i) + 1];
            plain.turns = 0.5F;
            plain.op = '0';
            SetRowNeedles(&plain, 0);
            if (systems == 2) {
                plain.repeat = 1;
                plain.narrowing = 0;
                step.turns -= 0.5F;
            } else {
                plain.rowsPerTurn = 2;
                step.turns = static_cast<float>(step.rowsPerTurn) * step.turns / 2.0F - 0.5F;
                step.rowsPerTurn = 2;
            }
            step.height = static_cast<int16_t>(step.height - 1);
        }
    }
}

}  // namespace korvane

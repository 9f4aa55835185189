/*
 * Turns the sections of one bulge row into carriage passes and supplies the pass helpers that the
 * front sections use too. MakeBulgeRowPasses appends a head pass for each section and lets the
 * code for its kind fill it, with moves of other carriers going in just before the head. Carriers
 * that still stand in the way then split the last passes, and AddBulgeEndRows adds the closing
 * rows after the run. Carrier positions, sides and the needle mask live in the context and carry
 * over between sections and rows.
 */
#include "ulmo/smart/air_bulge_pass.h"

#include <algorithm>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/air_bulge_sect.h"
#include "ulmo/smart/smart_gauze_table.h"

namespace {

// The number of passes at the end of the list that one split cuts in two.
constexpr size_t kSplitPasses = 3;

// The mixed section: the carriers standing inside the row on the pass's side move out
// of its way first.
void MakeMixedSect(SmartContext& s, const BulgeRow& b, const tagSUOGU& section) {
    const uint8_t c = BulgeCarrier(section);
    // MakeBulgeRowPasses reads this side after the last section to find the carriers to split
    // around.
    s.m_nPassDrt = s.m_nGauzeDrt[c - 1];
    const uint16_t inside = GetInnerGauzeMask(s, b.left, b.right, s.m_nPassDrt + 1);
    for (int k = 1; k <= 16; ++k) {
        if ((inside & CCPL::GetMaskFromGauze(k)) == 0) continue;
        InsertBehindHead(b.Passes(s), NewGauzeMoveRow(s, static_cast<uint8_t>(k), b.d->width, 0));
    }
    // The head is fetched after the inserts, because they can move the rows and would leave an
    // earlier reference dangling.
    FillMixedSectPass(s, b.Passes(s).back(), b.codes, section);
    FlipBulgeSide(s, c);
}

// Cuts the last three passes at the position p of carrier k. The old passes keep one part, then
// come a move for each of their carriers and for k, then three new passes with the other part.
// With p 30 and leftOf, needles 1 to 29 go to the new passes and the moves mark needle 30;
// otherwise 30 and up go over and the moves mark 29.
void SplitPasses(tagINSROWS& s, InsRowList& list, uint8_t k, int width, bool leftOf) {
    const int p = s.m_nGauzePos[k - 1];
    const size_t first = list.size() - kSplitPasses;
    uint8_t carriers[kSplitPasses + 1] = {list[first].bGauze, list[first + 1].bGauze, list[first + 2].bGauze, k};
    for (const uint8_t c : carriers) {
        tagINSROW move = NewInsRow(width);
        move.bGauze = c;
        PutBulgeCode(move, leftOf ? p : p - 1, ZtStitch::kBackNoSelect);
        list.push_back(std::move(move));
    }
    // The three pass carriers each gain two passes, a move and a second part, so their sides stay
    // as they are. Carrier k gains only the move and changes side.
    FlipBulgeSide(s, k);
    const int from = leftOf ? 1 : std::max(p, 1);
    const int to = leftOf ? std::min(p - 1, width) : width;
    for (size_t i = 0; i < kSplitPasses; ++i) {
        tagINSROW pass = NewInsRow(width);
        // Fetched anew in each round, because the push_back below can move the rows.
        tagINSROW& old = list[first + i];
        pass.bGauze = old.bGauze;
        for (int n = from; n <= to; ++n) std::swap(pass.row[static_cast<size_t>(n - 1)], old.row[static_cast<size_t>(n - 1)]);
        if (i + 1 == kSplitPasses) pass.bDumu = CCPL::m_stDumu.bTflwTuck;
        list.push_back(std::move(pass));
    }
}

}  // namespace

int MakeBulgeRowPasses(SmartContext& s, const BulgeRow& b, const std::vector<tagSUOGU>& sections) {
    const int width = b.d->width;
    std::vector<bool> done(sections.size(), false);
    // A negative index means that no section is left.
    for (int k; (k = SelectBulgeSection(sections, done)) >= 0;) {
        done[static_cast<size_t>(k)] = true;
        const tagSUOGU& section = sections[static_cast<size_t>(k)];
        const uint8_t c = BulgeCarrier(section);
        // The bit stays set until FinishBulgeGauze finds no further use for the carrier.
        s.m_wInMask = static_cast<uint16_t>(s.m_wInMask | CCPL::GetMaskFromGauze(c));
        tagINSROW head = NewInsRow(width);
        head.bGauze = c;
        b.Passes(s).push_back(std::move(head));
        switch (section.bValue2) {
            case kBulgeBack: FillBackSectPass(b.Passes(s).back(), section); break;
            case kBulgeTuck: FillTuckSectPass(b.Passes(s).back(), b.codes, section, b.row); break;
            case kBulgeMixed: MakeMixedSect(s, b, section); break;
            default: MakeFrontSect(s, b, section); break;
        }
    }
    // Carriers standing inside the row on the other side than the passes ran to: the
    // last passes are split around them, from the far end of the row inwards.
    const int side = s.m_nPassDrt;
    // The selector is the side plus one, so 2 - side asks for the opposite side. Each split flips
    // k to the passes' side, which takes it out of the next mask and lets the loop end.
    for (uint16_t m; (m = GetInnerGauzeMask(s, b.left, b.right, 2 - side)) != 0;) {
        const uint8_t k = GetEdgeGauze(s, m, 1 - side);
        InsRowList& list = b.Passes(s);
        // A split reaches back three passes from the end, and with fewer the unsigned index would
        // wrap. Move rows count as passes here.
        if (list.size() < kSplitPasses) {
            s.Stop(ZT_ST_KNIT_TYPE_ERROR, b.row);
            return s.m_nStopStatus;
        }
        if (side == 1) {
            SplitPassesLeftOfGauze(s, list, k, width);
        } else {
            SplitPassesRightOfGauze(s, list, k, width);
        }
    }
    return 0;
}

void FillMixedSectPass(tagINSROWS& s, tagINSROW& pass, const uint8_t* codes, const tagSUOGU& section) {
    const uint8_t c = BulgeCarrier(section);
    uint8_t current = c;
    const int width = static_cast<int>(pass.row.size());
    for (int n = std::max<int>(section.nStart, 1); n <= std::min<int>(section.nEnd, width); ++n) {
        // Needles without a carrier colour follow the last one seen: own, other, uncoloured gives
        // front, back, back.
        if (const uint8_t k = CCPL::GetGauzeFromYarnColor(codes[n - 1]); k != 0) current = k;
        if (current == c) {
            pass.row[static_cast<size_t>(n - 1)] = ZtStitch::kFrontKnitNoLink;
            // Clearing the mark makes the next front section knit this needle on both beds again.
            if (static_cast<size_t>(n - 1) < s.m_pNeedleMask.size()) s.m_pNeedleMask[static_cast<size_t>(n - 1)] = 0;
        } else {
            pass.row[static_cast<size_t>(n - 1)] = ZtStitch::kBackKnitNoLink;
        }
    }
}

void FillBackSectPass(tagINSROW& pass, const tagSUOGU& section) {
    // Section ends need no clamping, as PutBulgeCode drops needles outside the row.
    for (int n = section.nStart; n <= section.nEnd; ++n)
        PutBulgeCode(pass, n, ZtStitch::kBackKnitNoLink);
}

void FillTuckSectPass(tagINSROW& pass, const uint8_t* codes, const tagSUOGU& section, int row) {
    const int width = static_cast<int>(pass.row.size());
    for (int n = std::max<int>(section.nStart, 1); n <= std::min<int>(section.nEnd, width); ++n) {
        const bool front = (n + row + 1) % 2 == 0;
        const uint8_t code = codes[n - 1];
        // Needles whose tuck would fall on the front are left out where the design has codes 161
        // to 176. In row 5, needle 12 sums to 18 and is such a needle, while 13 gets its back tuck
        // whatever its code.
        if (front && code >= 161 && code <= 176) continue;
        PutParityTuck(pass, n, row);
    }
    pass.bDumu = CCPL::m_stDumu.bTflwTuck;
}

void SplitPassesLeftOfGauze(tagINSROWS& s, InsRowList& list, uint8_t k, int width) {
    SplitPasses(s, list, k, width, true);
}

void SplitPassesRightOfGauze(tagINSROWS& s, InsRowList& list, uint8_t k, int width) {
    SplitPasses(s, list, k, width, false);
}

// The order matters: moves for the carriers on side 0 come first, then the left group knits from
// the row's left end up to its carriers, and last the right group knits from its carriers to the
// right end.
void AddBulgeEndRows(tagINSROWS& s, InsRowList& list, int left, int right, int width) {
    const auto pass = [&](uint8_t c, int from, int to) {
        tagINSROW row = NewInsRow(width);
        row.bGauze = c;
        for (int n = from; n <= to; ++n) PutBulgeCode(row, n, ZtStitch::kBackKnitNoLink);
        list.push_back(std::move(row));
    };
    const auto drop = [](uint16_t& m, uint8_t c) { m = static_cast<uint16_t>(m & ~CCPL::GetMaskFromGauze(c)); };
    // The mask is read once, and dropping the handled carrier in each round is what ends the loop.
    for (uint16_t m = GetInnerGauzeMask(s, left, right, 1); m != 0;) {
        const uint8_t c = GetEdgeGauze(s, m, 0);
        list.push_back(NewGauzeMoveRow(s, c, width, 0));
        drop(m, c);
    }
    for (uint16_t m = GetInnerLeftGauzeMask(s, left, right); m != 0;) {
        const uint8_t c = GetEdgeGauze(s, m, 1);
        // With left 10 and the carrier at 15, this knits needles 10 to 14.
        pass(c, left, s.m_nGauzePos[c - 1] - 1);
        drop(m, c);
    }
    // Taken before the moves below, so both loops work on the same set of carriers.
    const uint16_t started = GetInnerRightGauzeMask(s, left, right);
    for (int c = 1; c <= 16; ++c) {
        if ((started & CCPL::GetMaskFromGauze(c)) != 0 && s.m_nGauzeDrt[c - 1] == 1) {
            list.push_back(NewGauzeMoveRow(s, static_cast<uint8_t>(c), width, 0));
        }
    }
    for (uint16_t m = started; m != 0;) {
        const uint8_t c = GetEdgeGauze(s, m, 0);
        pass(c, s.m_nGauzePos[c - 1], right);
        drop(m, c);
    }
}

// Carriers are numbered from 1, so c must not be 0.
void FlipBulgeSide(tagINSROWS& s, uint8_t c) { s.m_nGauzeDrt[c - 1] ^= 1; }

void PutBulgeCode(tagINSROW& pass, int n, uint8_t code) {
    // Needles count from 1, and those outside the row are ignored. Callers rely on this for tucks
    // just past a section's end.
    if (n >= 1 && n <= static_cast<int>(pass.row.size())) pass.row[static_cast<size_t>(n - 1)] = code;
}

void PutParityTuck(tagINSROW& pass, int n, int row) {
    // Beds alternate from needle to needle and from row to row: in row 5, needle 12 tucks on the
    // front and 13 on the back.
    PutBulgeCode(pass, n, (n + row + 1) % 2 != 0 ? ZtStitch::kBackTuck : ZtStitch::kFrontTuck);
}

void AddTuckWalk(tagINSROW& pass, int from, int to, int row) {
    // The interval is rounded down to an even number, so every tuck keeps the parity of the first
    // and stays on the back bed. From 10 to 20 in row 3 with a setting of 5, the step is 4, the
    // start shifts to 11, and the tucks fall on 11, 15 and 19.
    const int step = CCPL::m_nTflwTuckSafe & ~1;
    if (step < 2) return;  // no tuck interval: the carrier only travels
    const int dir = to >= from ? 1 : -1;
    int n = from;
    if ((n + row + 1) % 2 == 0) n += dir;
    for (; dir > 0 ? n <= to : n >= to; n += dir * step) PutBulgeCode(pass, n, ZtStitch::kBackTuck);
}

void InsertBehindHead(InsRowList& list, tagINSROW row) {
    if (list.empty()) {
        list.push_back(std::move(row));
    } else {
        // The new pass goes just before the last one, so list.back() still reaches the head.
        list.insert(list.end() - 1, std::move(row));
    }
}

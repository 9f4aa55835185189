/*
 * Plans the carriage passes of one front section of a bulge row. MakeFrontSect moves carriers out
 * of the way, has the section knitted in alternating passes, and then sends the carrier on to its
 * next section or to the row's edge. The steps share the position and side tables of the context
 * and update them as each pass is planned, so their order decides where later passes start. The
 * row's pass list must already end with the section's head pass.
 */
#include <algorithm>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/air_bulge_pass.h"
#include "ulmo/smart/air_bulge_sect.h"
#include "ulmo/smart/ins_record.h"
#include "ulmo/smart/smart_gauze_table.h"

namespace {

// Carrier c rides with the first move in the section's way: on side 1 it tucks its
// way to the section's end E, on side 0 to its start S.
void CarryToSection(tagINSROWS& s, const BulgeRow& b, tagINSROW& move, const tagSUOGU& section, uint8_t c) {
    int16_t& pos = s.m_nGauzePos[c - 1];
    // A carrier less than three needles short of the target, or past it, needs no walk: with nEnd
    // 40, one at 37 walks and one at 38 does not.
    if (s.m_nPassDrt == 1 && pos < section.nEnd - 2) {
        // A carrier parked outside the row starts tucking at the row's first stitch: with b.left
        // 10, a position of 4 becomes 10.
        pos = static_cast<int16_t>(std::max<int>(pos, b.left));
        AddTuckWalk(move, pos, section.nEnd, b.row);
        pos = section.nEnd;
    } else if (s.m_nPassDrt == 0 && pos > section.nStart + 2) {
        pos = static_cast<int16_t>(std::min<int>(pos, b.right));
        AddTuckWalk(move, pos, section.nStart, b.row);
        pos = section.nStart;
    }
}

// Two passes of c behind the head, each moving it over its own needle; the second
// tucks its way from there to the needle `to`.
void AddTurnAndWalk(tagINSROWS& s, const BulgeRow& b, uint8_t c, int limit, int to) {
    int16_t& pos = s.m_nGauzePos[c - 1];
    InsRowList& list = b.Passes(s);
    // Two passes bring the carrier back to the side it had, so m_nGauzeDrt is not flipped here.
    for (int k = 0; k < 2; ++k) {
        tagINSROW pass = NewInsRow(b.d->width);
        pass.bGauze = c;
        PutBulgeCode(pass, pos, ZtStitch::kBackNoSelect);
        if (k == 1) pass.bDumu = CCPL::m_stDumu.bTflwTuck;
        InsertBehindHead(list, std::move(pass));
    }
    pos = static_cast<int16_t>(to > pos ? std::max<int>(pos, limit) : std::min<int>(pos, limit));
    // The head is still last in the list, so the second of the new passes is the one before it.
    AddTuckWalk(list[list.size() - 2], pos, to, b.row);
}

// Brings c to the end of the section where its first pass starts.
void BringToSectionEdge(tagINSROWS& s, const BulgeRow& b, const tagSUOGU& section, uint8_t c) {
    int16_t& pos = s.m_nGauzePos[c - 1];
    const int start = section.nStart, end = section.nEnd;
    // On side 1 the first pass runs from nEnd down to nStart. For a section 20 to 40, a carrier at
    // 50 tucks down to 41 within the head pass itself; one at 30 stands on the wrong side of the
    // edge and needs the two extra passes; one at 39 is just taken as being at 40.
    if (s.m_nGauzeDrt[c - 1] == 1) {
        if (pos > end + 2) {
            pos = static_cast<int16_t>(std::min<int>(pos, b.right));
            AddTuckWalk(b.Passes(s).back(), pos, end + 1, b.row);
        } else if (pos < end - 2) {
            AddTurnAndWalk(s, b, c, b.left, end);
        }
        pos = static_cast<int16_t>(end);
    } else {
        if (pos < start - 2) {
            pos = static_cast<int16_t>(std::max<int>(pos, b.left));
            AddTuckWalk(b.Passes(s).back(), pos, start - 1, b.row);
        } else if (pos > start + 2) {
            AddTurnAndWalk(s, b, c, b.right, start);
        }
        pos = static_cast<int16_t>(start);
    }
}

}  // namespace

void MakeFrontSect(SmartContext& s, const BulgeRow& b, const tagSUOGU& section) {
    const uint8_t c = BulgeCarrier(section);
    const uint16_t bit = CCPL::GetMaskFromGauze(c);
    // This has to come before m_nPassDrt is overwritten: the mask is meant for the side of the
    // passes made so far, not for that of this section.
    uint16_t way = GetInnerGauzeMask(s, section.nEnd - 2, section.nEnd + CCPL::m_nYintaSafe + 3, s.m_nPassDrt + 1);
    s.m_nPassDrt = static_cast<uint8_t>(s.m_nGauzeShift[c - 1] & 0xFF);
    way = static_cast<uint16_t>(way & ~bit);
    // The carrier's own bit is decided by its side alone: it gets a move row only when it is not
    // on the side saved for it in m_nGauzeShift.
    if (s.m_nGauzeDrt[c - 1] != s.m_nPassDrt) way = static_cast<uint16_t>(way | bit);
    bool carried = false;
    for (int k = 1; k <= 16; ++k) {
        if ((way & CCPL::GetMaskFromGauze(k)) == 0) continue;
        tagINSROW move = NewGauzeMoveRow(s, static_cast<uint8_t>(k), b.d->width, 0);
        if (!carried) CarryToSection(s, b, move, section, c);
        carried = true;
        InsertBehindHead(b.Passes(s), std::move(move));
    }
    const uint8_t total = b.d->Record(b.row)[ZT_OPT::kStyle];
    MakeFrontSectPasses(s, b, section, GetBulgePassCount(*b.d, b.height, b.row, std::max<int>(total, 1), section));
    // Saved before FinishBulgeGauze, which may flip the side once more. The carrier's next front
    // section compares the two and adds a move row if they differ.
    s.m_nGauzeShift[c - 1] = s.m_nGauzeDrt[c - 1];
    const int next = FindNextBulgeColor(*b.d, b.height, b.row + 1, c, s.m_nGauzeDrt[c - 1]);
    FinishBulgeGauze(s, b, next, c);
}

// Pass 0 fills the head already in the list and the others are appended. Each pass starts where
// the one before ended, because the side flips after every pass.
void MakeFrontSectPasses(tagINSROWS& s, const BulgeRow& b, const tagSUOGU& section, int n) {
    const uint8_t c = BulgeCarrier(section);
    const int width = b.d->width;
    const int start = std::max<int>(section.nStart, 1), end = std::min<int>(section.nEnd, width);
    BringToSectionEdge(s, b, section, c);
    InsRowList& list = b.Passes(s);
    const uint8_t yarn = GetYarnDumu(c);
    uint8_t current = c;
    bool join = false;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            tagINSROW next = NewInsRow(width);
            next.bGauze = c;
            list.push_back(std::move(next));
        }
        tagINSROW& pass = list.back();
        const int d = s.m_nGauzeDrt[c - 1];
        if (yarn != 0) pass.bDumu = yarn;
        if (i > 0) {
            // Turning tucks step outwards so that passes on the same side do not share a needle.
            // For a section 20 to 40 that begins on side 1, passes 1 to 4 tuck on needles 19, 41,
            // 18 and 42.
            const int k = i % 2 != 0 ? (i - 1) / 2 : (i - 2) / 2;
            PutParityTuck(pass, d == 1 ? section.nEnd + 1 + k : section.nStart - 1 - k, b.row);
        }
        for (int j = 0; j <= end - start; ++j) {
            const int needle = d == 1 ? end - j : start + j;
            const size_t at = static_cast<size_t>(needle - 1);
            // A needle without a carrier colour counts as belonging to the last carrier seen in
            // the pass's direction.
            if (const uint8_t k = CCPL::GetGauzeFromYarnColor(b.codes[at]); k != 0) current = k;
            uint8_t& code = pass.row[at];
            if (current != c) {
                // Needles of other carriers are knitted on the back only after a both-bed stitch;
                // a front stitch of c ends that.
                code = join ? ZtStitch::kBackKnitNoLink : ZtStitch::kBackNoSelect;
            } else if (s.m_pNeedleMask[at] != 0) {
                code = ZtStitch::kFrontKnitNoLink;
                join = false;
            } else {
                // The first visit to a needle knits both beds and marks it, so later passes knit
                // it on the front only. The transit value replaces the yarn value set above for
                // the whole pass.
                code = ZtStitch::kBothKnitNoLink;
                s.m_pNeedleMask[at] = 1;
                pass.bDumu = CCPL::m_stDumu.bTflwTransit;
                join = true;
            }
        }
        pass.bGauze = c;
        s.m_nGauzePos[c - 1] = static_cast<int16_t>(d == 1 ? section.nStart : section.nEnd);
        FlipBulgeSide(s, c);
    }
}

void FinishBulgeGauze(tagINSROWS& s, const BulgeRow& b, int target, uint8_t c) {
    int16_t& pos = s.m_nGauzePos[c - 1];
    const int d = s.m_nGauzeDrt[c - 1];
    InsRowList& list = b.Passes(s);
    const auto walkTo = [&](tagINSROW& pass, int to) {
        // The walk begins one needle beyond the current position, since the last pass already used
        // that needle.
        AddTuckWalk(pass, to < pos ? pos - 1 : pos + 1, to, b.row);
        pos = static_cast<int16_t>(to);
    };
    if (target != 0) {
        // An extra pass is made only if the target lies more than two needles ahead in the
        // direction the carrier will run next.
        if ((d == 1 && target < pos - 2) || (d == 0 && target > pos + 2)) {
            tagINSROW pass = NewInsRow(b.d->width);
            pass.bGauze = c;
            pass.bDumu = CCPL::m_stDumu.bTflwTuck;
            walkTo(pass, target);
            list.push_back(std::move(pass));
            FlipBulgeSide(s, c);
        }
        return;
    }
    s.m_wInMask = static_cast<uint16_t>(s.m_wInMask & ~CCPL::GetMaskFromGauze(c));
    if (d == s.m_nSrcGauzeDrt[c - 1]) {
        // The last pass goes on to the row's edge it was running to.
        const int e = 1 - d;
        // Needles count from 1, so 0 can mean that no edge lies ahead. With e 1, pos 20 and b.left
        // 10, the walk covers 19 down to 10.
        const int edge = e == 1 ? (b.left < pos ? b.left : 0) : (b.right > pos ? b.right : 0);
        if (edge != 0) walkTo(list.back(), edge);
        return;
    }
    // The carrier is not on its source side, so it cannot simply run on with its last pass and
    // gets one of its own.
    tagINSROW pass = NewInsRow(b.d->width);
    pass.bGauze = c;
    PutBulgeCode(pass, pos, ZtStitch::kBackNoSelect);
    const int edge = d == 1 ? (b.left < pos ? b.left : 0) : (b.right > pos ? b.right : 0);
    if (edge != 0) {
        pass.bDumu = CCPL::m_stDumu.bTflwTuck;
        walkTo(pass, edge);
        FlipBulgeSide(s, c);
    }
    list.push_back(std::move(pass));
}

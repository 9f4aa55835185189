/*
 * Makes the pass list of one complex row and checks afterwards that no stitch was left out.
 * SplitRow goes through the sections, lets the chooser name a carrier and a starting section,
 * fills the work buffer and gives it to CutPass, which pushes the pieces and move rows. The
 * context's carrier sides and positions are updated with each piece, and later cuts depend on
 * them. LosesComplexStitches reads the knitted masks, so it is meaningful only after SplitRow has
 * run.
 */
#include "ulmo/smart/complex_split_row.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/smart_gauze_table.h"

namespace {

// Carrier n's pass over S..E with the work buffer's codes, for cutting direction dir
// (0 rightward, 1 leftward): the carriers in its way move out, n comes to the side it
// starts from, and the used carriers standing inside cut it into pieces with a move row
// between two pieces.
void CutPass(tagINSROWS& s, const ComplexRow& r, const std::vector<uint8_t>& buf, int S, int E, uint8_t n,
             int dir) {
    InsRowList& list = s.m_pInsRows[static_cast<size_t>(r.row)];
    const uint16_t l = CCPL::GetMaskFromGauze(n);
    MoveGauzesOutOfPass(s, S, E, n, dir, r.width, r.row);
    // Carriers still standing between S and E after the clearing become cut points. n is masked
    // out because it cannot block its own pass.
    uint16_t inside = GetGauzesInside(s, S, E, s.m_wInMask) & static_cast<uint16_t>(~l);
    if (s.m_nGauzeDrt[n - 1] != dir) list.push_back(NewGauzeMoveRow(s, n, r.width, 0));
    while (S <= E) {
        uint16_t out = 0;
        // off is the last needle of the piece in cutting direction. With S = 5, E = 20 and off =
        // 12, a rightward pass knits 5 to 12 and goes on at 13, while a leftward pass knits 12 to
        // 20 and goes on at 11.
        const int off = GetMaskGauzeEdge(s, inside, S, E, dir, &out);
        const int from = dir == 0 ? S : off;
        const int to = dir == 0 ? off : E;
        tagINSROW pass = NewInsRow(r.width);
        std::copy(buf.begin() + from - 1, buf.begin() + to, pass.row.begin() + from - 1);
        pass.bGauze = n;
        // Side 0 is stored as 1 and side 1 as 2. This has to be read before the side flips below,
        // as it is the side the piece starts from.
        pass.bSide = static_cast<uint8_t>(s.m_nGauzeDrt[n - 1] + 1);
        list.push_back(std::move(pass));
        s.m_nGauzePos[n - 1] = static_cast<int16_t>(off);
        s.m_nGauzeDrt[n - 1] = s.m_nGauzeDrt[n - 1] != 0 ? 0 : 1;
        if (dir == 0) {
            S = off + 1;
        } else {
            E = off - 1;
        }
        if (S <= E) {
            // The finished piece left n on its other side, so n joins the carriers of out in the
            // move rows before the next piece. Those carriers then leave inside and do not cut the
            // pass again.
            AddGauzePairRows(s, out | l, r.width, r.row);
            inside = static_cast<uint16_t>(inside & ~out);
        }
    }
}

// The codes of the row's transfer row on section k become a transfer-only row.
void TakeOutTransfers(tagINSROWS& s, const ComplexRow& r, int k) {
    std::optional<tagINSROW>& tran = s.m_pMarkRows[static_cast<size_t>(r.row)];
    if (!tran) return;
    const tagSUOGU& sect = r.sects[static_cast<size_t>(k)];
    const auto first = tran->row.begin() + sect.nStart - 1;
    const auto last = tran->row.begin() + sect.nEnd;
    if (std::all_of(first, last, [](uint8_t code) { return code == 0; })) return;
    tagINSROW row = NewInsRow(r.width);
    std::copy(first, last, row.row.begin() + sect.nStart - 1);
    // The codes now belong to the new row, and clearing them here keeps the rebuild from placing
    // them a second time with the leftover transfer row.
    std::fill(first, last, uint8_t{0});
    row.bFlag = 1;
    s.m_pInsRows[static_cast<size_t>(r.row)].push_back(std::move(row));
    // An empty transfer row has to be released, since RebuildSplitRows places a row for each one
    // that is set. Codes outside the sections stay in it.
    if (std::all_of(tran->row.begin(), tran->row.end(), [](uint8_t code) { return code == 0; })) tran.reset();
}

void SplitRow(tagINSROWS& s, ComplexRow& r, const uint8_t* prev, int dir) {
    uint16_t remaining = CCPL::GetGauzeMaskFromLine(r.codes, 1, r.width);
    // The mask grows over the whole run: a carrier used in an earlier row still stands somewhere
    // and can block a pass here.
    s.m_wInMask |= remaining;
    MakeComplexBacking(s, r, prev);
    std::vector<uint8_t> buf(static_cast<size_t>(r.width));
    const int count = static_cast<int>(r.sects.size());
    for (int t = 0; t < count; ++t) {
        const int i = dir == 0 ? count - 1 - t : t;
        uint16_t secMask = r.gauzes[static_cast<size_t>(i)];
        // The scan starts again from carrier 1 after every pass.
        for (int c = 1; c <= 16; ++c) {
            if ((secMask & remaining & CCPL::GetMaskFromGauze(c)) == 0) continue;
            int f = i;
            const uint8_t cc = static_cast<uint8_t>(c);
            // n can differ from c. If c is 3 and the neighbouring jacquard section also has
            // carrier 2 remaining, 2 knits there first and the new scan finds 3 again. n is always
            // one of the remaining carriers, so each pass clears one bit and the scan ends.
            const uint8_t n = dir == 0 ? ChooseGauzeBackward(r, i, cc, remaining, f)
                                       : ChooseGauzeForward(r, i, cc, remaining, f);
            // The buffer is shared by the passes of the row, and old codes would be knitted again
            // by the next carrier.
            std::fill(buf.begin(), buf.end(), uint8_t{0});
            FillComplexSection(s, r, buf.data(), f, n);
            int S = r.sects[static_cast<size_t>(f)].nStart;
            int E = r.sects[static_cast<size_t>(f)].nEnd;
            // A rightward pass keeps the end of section f and reaches back to the left; a leftward
            // pass keeps the start and reaches to the right.
            if (dir == 0) {
                if (const int first = ExtendPassLeft(s, r, buf.data(), f, n); first != 0) S = first;
            } else if (const int last = ExtendPassRight(s, r, buf.data(), f, n); last != 0) {
                E = last;
            }
            CutPass(s, r, buf, S, E, n, dir);
            const uint16_t l = CCPL::GetMaskFromGauze(n);
            remaining = static_cast<uint16_t>(remaining & ~l);
            secMask = static_cast<uint16_t>(secMask & ~l);
            c = 0;
        }
        TakeOutTransfers(s, r, i);
    }
}

bool HasStitchIn(const uint8_t* codes, int from, int to) {
    return from <= to && CCheck::GetLeftStart0_16(codes, from, to) <= to;
}

}  // namespace

void SplitComplexRowRightward(tagINSROWS& s, ComplexRow& r, const uint8_t* prev) { SplitRow(s, r, prev, 0); }

void SplitComplexRowLeftward(tagINSROWS& s, ComplexRow& r, const uint8_t* prev) { SplitRow(s, r, prev, 1); }

int LosesComplexStitches(const ComplexRow& r) {
    // The sections must come from left to right. With sections 1 to 5 and 8 to 12, next is 6 after
    // the first one, so needles 6 and 7 are checked as a gap.
    int next = 1;  // the first needle not judged yet
    for (size_t k = 0; k < r.sects.size(); ++k) {
        const tagSUOGU& sect = r.sects[k];
        if (HasStitchIn(r.codes, next, sect.nStart - 1)) return 1;
        const uint16_t knitted = r.knitted[k];
        // A plain section is complete after one pass. A jacquard section with carriers 2 and 5
        // that only 2 has knitted still leaves 5 in the mask and counts as incomplete.
        const bool whole = sect.bValue == ZtKnit::kPlainAlias
                               ? knitted != 0
                               : sect.bValue == ZtKnit::kTflwAll && r.gauzes[k] != 0 &&
                                     (r.gauzes[k] & ~knitted) == 0;
        if (!whole && HasStitchIn(r.codes, sect.nStart, sect.nEnd)) return 1;
        next = sect.nEnd + 1;
    }
    return HasStitchIn(r.codes, next, r.width) ? 1 : 0;
}

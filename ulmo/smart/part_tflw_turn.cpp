/*
 * Builds the rows in which carriers turn round at the start and end of a run, and the fixing
 * passes that tie their yarn into the knitting. They read and change the shared carrier state
 * (side, position, pending shift) and append to a row's insertion list, so call order is knitting
 * order. AddEndTuckRows removes the sections it has served, so it belongs before
 * AddEndTuckRows1x1, which would otherwise give those carriers a second pass. A row without an
 * insertion list changes nothing.
 */
#include "ulmo/smart/part_tflw_turn.h"

#include <algorithm>
#include <cstddef>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/part_tflw_pass_order.h"
#include "ulmo/smart/part_tflw_pass_turn.h"
#include "ulmo/smart/smart_gauze_table.h"

using ulmo::IsValidGauze;

namespace {

// Back stitches on every back-th needle, front tucks on every tuck-th, both counted
// from the carrier's number so that carriers tie in at different needles.
struct FixingRepeat {
    int back;
    int tuck;
};

int SectColourGauze(const tagSUOGU& sect) { return CCPL::GetGauzeFromYarnColor(sect.bValue); }

InsRowList* TurnListOf(tagINSROWS& s, int index) {
    if (index < 0 || index >= static_cast<int>(s.m_pInsRows.size())) return nullptr;
    return &s.m_pInsRows[static_cast<size_t>(index)];
}

const uint8_t* TurnPlaneRow(const uint8_t* plane0, int width, int canvas, int index) {
    if (plane0 == nullptr || width < 1 || index < 0 || index >= canvas) return nullptr;
    return plane0 + static_cast<size_t>(index) * static_cast<size_t>(ulmo::RowStride(width));
}

// Carrier k's fixing pass from where it stands to the edge of the knitting on its far
// side (left..right of the row below, both included), then k is back at its start.
void PushFixingPass(tagINSROWS& s, InsRowList& list, const uint8_t* codes, int width, int k,
                    int left, int right, FixingRepeat repeat, int dropRow) {
    tagINSROW pass = NewInsRow(width);
    pass.bGauze = static_cast<uint8_t>(k);
    // Taken before the flip at the end, so the byte holds the side the carrier has when the pass
    // starts.
    pass.bSide = static_cast<uint8_t>(s.m_nGauzeDrt[k - 1] + 1);
    pass.bDumu = CCPL::m_stDumu.bDig;
    const int from = s.m_nGauzePos[k - 1];
    const int to = s.m_nGauzeDrt[k - 1] == 1 ? left : right;
    const int step = to >= from ? 1 : -1;
    // The needle at the far end is included, so a carrier already standing there still makes a
    // pass of one needle.
    for (int n = from;; n += step) {
        uint8_t code = ZtStitch::kBackNoSelect;
        if (n < left || n > right) {
            // Beyond the knitting the carrier only travels.
        } else if (n % repeat.back == k % repeat.back) {
            // A back or both-bed stitch of the row holds the needle: tuck into it.
            const uint8_t below = codes[n - 1];
            if (CCPL::IsBackKnitColor(below, 1) || CCPL::IsFullKnitColor(below)) {
                code = ZtStitch::kBackTuck;
            } else {
                code = ZtStitch::kBackKnit;
                MarkDropNeedle(s, dropRow, width, n);
            }
        } else if (n % repeat.tuck == k % repeat.tuck) {
            // Needles that fit both repeats have already gone to the back bed: with repeats 8 and
            // 4, carrier 3 has back stitches at 3, 11 and 19 and front tucks at 7, 15 and 23.
            code = ZtStitch::kFrontTuck;
        }
        PutCode(pass, n, code);
        if (n == to) break;
    }
    list.push_back(std::move(pass));
    s.m_nGauzeDrt[k - 1] ^= 1;
    s.m_nGauzePos[k - 1] = s.m_nSrcGauzePos[k - 1];
}

}  // namespace

void AddRunTurnRows(tagINSROWS& s, const std::vector<tagSUOGU>& sections, int row, int width) {
    InsRowList* list = TurnListOf(s, row - 1);
    if (list == nullptr) return;
    const bool leftwards = s.m_nPassDrt == 1;
    for (const tagSUOGU& sect : sections) {
        const int k = SectColourGauze(sect);
        if (!IsValidGauze(k) || s.m_nGauzeDrt[k - 1] == s.m_nPassDrt) continue;
        const int p0 = s.m_nGauzePos[k - 1];
        // The test is one-sided: for a section 20 to 60 run leftwards, a carrier at 58 or anywhere
        // beyond turns, and one at 57 does not.
        if (leftwards ? p0 < sect.nEnd - 2 : p0 > sect.nStart + 2) continue;
        tagINSROW turn = NewGauzeMoveRow(s, static_cast<uint8_t>(k), width, 0);
        // The value DropEmptyPassRows looks for in the row records when it merges a row's 16s with
        // the next row of the same carrier.
        turn.bKnitType = 1;
        if ((s.m_wPassMask & CCPL::GetMaskFromGauze(k)) == 0) {
            // Onto the first odd needle past the shifted position in the row direction,
            // never back against it.
            const int t = p0 + s.m_nGauzeShift[k - 1];
            const int dir = leftwards ? 1 : -1;
            int p = p0;
            // An even t takes one step and an odd t two, so the last step ends on an odd needle:
            // 24 needs one, 25 needs two. Steps that do not get past p0 are skipped, and with none
            // left p stays at p0.
            for (int j = 1; j <= (t % 2 != 0 ? 2 : 1); ++j) {
                const int n = t + j * dir;
                if (leftwards ? n <= p0 : n >= p0) continue;
                PutCode(turn, n, ZtStitch::kFrontNoSelect);
                p = n;
            }
            s.m_nGauzePos[k - 1] = static_cast<int16_t>(p);
            // The turn has moved the carrier by its shift; the pass must not again.
            s.m_nGauzeShift[k - 1] = 0;
        }
        list->push_back(std::move(turn));
    }
}

// Unlike AddRunTurnRows, this asks neither where the carrier stands nor whether it is leaving
// (m_wPassMask), and it sets no knit type.
void AddEndTurnRows(tagINSROWS& s, const std::vector<tagSUOGU>& sections, int row, int width) {
    InsRowList* list = TurnListOf(s, row - 1);
    if (list == nullptr) return;
    for (const tagSUOGU& sect : sections) {
        const int k = SectColourGauze(sect);
        if (!IsValidGauze(k) || s.m_nGauzeDrt[k - 1] == s.m_nPassDrt) continue;
        list->push_back(NewGauzeMoveRow(s, static_cast<uint8_t>(k), width, 0));
    }
}

void AddEndTuckRows(tagINSROWS& s, const uint8_t* plane0, int width, int canvas,
                    std::vector<tagSUOGU>& sections, int row) {
    const uint8_t* codes = TurnPlaneRow(plane0, width, canvas, row - 1);
    InsRowList* list = TurnListOf(s, row - 1);
    if (codes == nullptr || list == nullptr) return;
    std::vector<tagSUOGU> home;
    // Collected now, because the turns and passes below change the sides that the test in this
    // loop relies on.
    uint16_t mask = 0;
    for (const tagSUOGU& sect : sections) {
        const int k = SectColourGauze(sect);
        if (!IsValidGauze(k) || s.m_nGauzeDrt[k - 1] != s.m_nSrcGauzeDrt[k - 1]) continue;
        home.push_back(sect);
        mask |= CCPL::GetMaskFromGauze(k);
    }
    if (home.empty()) return;
    const int left = CCompile::GetMostLeftPos(codes, width);
    const int right = CCompile::GetMostRghtPos(codes, width);
    // All turns come before the first fixing pass, since each pass heads for the side it finds in
    // m_nGauzeDrt.
    for (const tagSUOGU& sect : home) {
        AddGauzeTurnRows(s, CCPL::GetMaskFromGauze(SectColourGauze(sect)), sect.nStart, width,
                         row + 1);
    }
    std::vector<uint8_t> done(home.size(), 0);
    for (size_t j = 0; j < home.size(); ++j) {
        // Each round finishes one section and there are as many rounds as sections, so an open one
        // is always left and -1 cannot come back as an index.
        const int i = PickEdgeSect(home, s.m_nPassDrt == 0, done.data());
        PushFixingPass(s, *list, codes, width, SectColourGauze(home[static_cast<size_t>(i)]), left,
                       right, {8, 4}, row < canvas ? row : -1);
        done[static_cast<size_t>(i)] = 1;
    }
    std::erase_if(sections, [&](const tagSUOGU& sect) {
        const int k = SectColourGauze(sect);
        return IsValidGauze(k) && (mask & CCPL::GetMaskFromGauze(k)) != 0;
    });
}

int PickEdgeSect(const std::vector<tagSUOGU>& sections, int flag, const uint8_t* done) {
    int first = -1;
    int last = -1;
    for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
        if (done[i]) continue;
        last = i;
        const int start = sections[static_cast<size_t>(i)].nStart;
        const int best = first < 0 ? 0 : sections[static_cast<size_t>(first)].nStart;
        if (first < 0 || (flag ? start < best : start > best)) first = i;
    }
    if (last < 0) return -1;
    // For starts 10, 30, 10 with the flag set, first is 0 and last is 2, which tie, so 2 wins;
    // with a fourth section at 40, last is 3 and the answer is 0.
    return sections[static_cast<size_t>(last)].nStart == sections[static_cast<size_t>(first)].nStart ? last
                                                                                                      : first;
}

void AddEndTuckRows1x1(SmartContext& s, const uint8_t* plane0, int width, int canvas,
                       const std::vector<tagSUOGU>& sections, int flag, int row) {
    if (sections.empty()) return;
    const uint8_t* codes = TurnPlaneRow(plane0, width, canvas, row - 1);
    InsRowList* list = TurnListOf(s, row - 1);
    if (codes == nullptr || list == nullptr) return;
    const int left = CCompile::GetMostLeftPos(codes, width);
    const int right = CCompile::GetMostRghtPos(codes, width);
    const FixingRepeat repeat = flag != 0 ? FixingRepeat{4, 2} : FixingRepeat{8, 4};
    const bool keeps = row - 1 < static_cast<int>(s.m_pMarkRows.size()) && s.m_pMarkRows[row - 1].has_value();
    // With 100 canvas rows, row 98 still gets a drop row (97 when it keeps codes, else 98), while
    // rows 99 and 100 get -1.
    const int dropRow = row + 1 < canvas ? (keeps ? row - 1 : row) : -1;
    // A section without a carrier has no pass to make.
    std::vector<uint8_t> done(sections.size(), 0);
    for (size_t i = 0; i < sections.size(); ++i)
        done[i] = IsValidGauze(SectColourGauze(sections[i])) ? 0 : 1;
    // The done marks both end this loop and tell PickPartTflwSect what is left, so each pass has
    // to set its own mark or the loop would not end.
    while (std::find(done.begin(), done.end(), 0) != done.end()) {
        const int i = PickPartTflwSect(s, sections, width, done.data(), left, right);
        PushFixingPass(s, *list, codes, width, SectColourGauze(sections[static_cast<size_t>(i)]),
                       left, right, repeat, dropRow);
        done[static_cast<size_t>(i)] = 1;
    }
}

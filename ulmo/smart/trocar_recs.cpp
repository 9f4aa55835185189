/*
 * Moves runs of code 158 between a row, its bind-off record and the row below it. SplitTrocarRow
 * takes the runs out of a row and keeps their places as marks in a new record; AddTrocarRecSteps
 * later walks the marks of the newest record and pushes one step row per needle, so the split has
 * to come first. SplitTrocarMarks works on two neighbouring rows instead and clears the moved
 * needles in the mark row they share an index with.
 */
#include "ulmo/smart/trocar_recs.h"

#include <algorithm>
#include <vector>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/auto_neck_rows.h"

namespace {

constexpr uint8_t kOtherRun = 159;  // a record's mark of the run that is not the left one
bool IsMarked(uint8_t code) { return code == ZtStitch::kBindOff || code == kOtherRun; }

// The 1-based needle after the run of 158 that begins at needle g (width + 1 at most).
int AfterRun(const uint8_t* row, int width, int g) { return CCPL::GetTrocarEndPos(row, g - 1, width) + 1; }

// Sets needle k of the current row to 158 and clears it in the mark row.
void MoveMark(uint8_t* cur, uint8_t* marks, int k) {
    cur[k - 1] = ZtStitch::kBindOff;
    if (marks != nullptr) marks[k - 1] = 0;
}

// The mark row of the row index, null when it has none.
uint8_t* TrocarMarkRowOf(tagINSROWS& s, int index) {
    if (index < 0 || static_cast<size_t>(index) >= s.m_pMarkRows.size()) return nullptr;
    auto& marks = s.m_pMarkRows[static_cast<size_t>(index)];
    return marks ? marks->row.data() : nullptr;
}

// Resetting the entry frees the buffer that TrocarMarkRowOf handed out, so a pointer taken before
// this call must not be used after it. SplitTrocarMarks keeps to that because its two branches
// that free the row need opposite values of flag.
void FreeMarkRowIfEmpty(tagINSROWS& s, int index) {
    if (TrocarMarkRowOf(s, index) == nullptr) return;
    auto& marks = s.m_pMarkRows[static_cast<size_t>(index)];
    if (std::all_of(marks->row.begin(), marks->row.end(), [](uint8_t c) { return c == 0; })) marks.reset();
}

bool HasList(const std::vector<InsRowList>& lists, int index) {
    return index >= 0 && static_cast<size_t>(index) < lists.size();
}

}  // namespace

void SplitTrocarRow(tagINSROWS& s, uint8_t* row, int width, int index) {
    if (row == nullptr || !HasList(s.m_pTrocarRecs, index) || CCPL::HasTrocarColor(row, 1, width) == 0) {
        return;
    }
    tagINSROW& rec = s.m_pTrocarRecs[static_cast<size_t>(index)].emplace_back(NewInsRow(width));
    // The first stitch and both colours are read before a run is overwritten, since recolouring
    // changes the row these searches look at.
    const int a = CCheck::GetLeftStart0_16(row, 1, width);
    const uint8_t leftColor = CCPL::GetLeftFirstYarnColor(row, a, width);
    const uint8_t rightColor = CCPL::GetRghtFirstYarnColor(row, a, width);
    int g = CCPL::HasTrocarColor(row, 1, width);
    // A run that starts on the first stitch is the left one. With 158 on needles 1-2 and 9-10 of a
    // ten-needle row, a and g are 1 and after is 3; the search from needle 3 then gives g = 9 for
    // the second block.
    if (g == a) {
        const int after = AfterRun(row, width, g);
        for (int k = g; k < after; ++k) {
            row[k - 1] = leftColor;
            rec.row[k - 1] = ZtStitch::kBindOff;
        }
        rec.bGauze = CCPL::GetGauzeFromYarnColor(leftColor);
        g = after <= width ? CCPL::HasTrocarColor(row, after, width) : 0;
    }
    if (g != 0) {
        const int after = AfterRun(row, width, g);
        for (int k = g; k < after; ++k) {
            row[k - 1] = rightColor;
            rec.row[k - 1] = kOtherRun;
        }
        // Each run has its own carrier field: bGauze for the left run, wGauze2 for the other. A
        // row without a left run leaves bGauze as NewInsRow set it.
        rec.wGauze2 = CCPL::GetGauzeFromYarnColor(rightColor);
    }
}

int AddTrocarRecSteps(SmartContext& s, int width, int index, int side, uint8_t h) {
    if (!HasList(s.m_pTrocarRecs, index) || s.m_pTrocarRecs[static_cast<size_t>(index)].empty() ||
        !HasList(s.m_pInsRows, index)) {
        s.Stop(ZT_ST_KNIT_TYPE_ERROR, index);
        return ZT_ST_KNIT_TYPE_ERROR;
    }
    // The newest record is the list's head.
    const std::vector<uint8_t>& marks = s.m_pTrocarRecs[static_cast<size_t>(index)].back().row;
    const int span = std::min(width, static_cast<int>(marks.size()));
    // Finds the first marked needle from the side the walk starts on; k stays 0 when the record
    // has no marks, and the result is then 0.
    int k = 0;
    for (int n = 1; n <= span && k == 0; ++n) {
        const int needle = side != 0 ? span + 1 - n : n;
        if (IsMarked(marks[needle - 1])) k = needle;
    }
    // Marks 158 and 159 count alike, and the walk ends at the first unmarked needle. Marks on 3-5
    // with side 0 give steps on 3, 4 and 5 and parity on 6; marks on 1-3 with side 1 end at needle
    // 0, so the odd count gets no parity row.
    const int step = side != 0 ? -1 : 1;
    int count = 0;
    for (; k >= 1 && k <= span && IsMarked(marks[k - 1]); k += step, ++count) {
        PushTrocarStep(s, width, index, k, side, h);
    }
    // A walk that left the row needs no parity row.
    if (count % 2 != 0 && k >= 1 && k <= span) PushTrocarParity(s, width, index, k, h);
    return count;
}

void SplitTrocarMarks(tagINSROWS& s, uint8_t* cur, uint8_t* next, int width, int flag, int index) {
    if (cur == nullptr || next == nullptr) return;
    uint8_t* marks = TrocarMarkRowOf(s, index);
    int i = CCPL::HasTrocarColor(next, 1, width);
    const int b = CCheck::GetLeftStart0_16(next, 1, width);
    // Both edges of the current row are taken before any needle moves, because the codes written
    // below would shift them.
    const int c = CCheck::GetLeftStart0_16(cur, 1, width);
    const int d = CCheck::GetRghtEnd0_16(cur, 1, width);
    if (i != 0 && i == b) {
        const int after = AfterRun(next, width, i);
        if (flag != 0) {
            for (int k = i; k < after; ++k) {
                next[k - 1] = 0;
                MoveMark(cur, marks, k);
            }
            // Widens to the left: a run on 5-7 above a first stitch at 3 also turns needles 4 and
            // 3 into 158. Nothing is added when the current row starts at or right of the run.
            for (int k = i - 1; k >= c && k >= 1; --k) MoveMark(cur, marks, k);
            FreeMarkRowIfEmpty(s, index);
        }
        // A run that reaches the width leaves nothing after it.
        i = after <= width ? CCPL::HasTrocarColor(next, after, width) : 0;
    }
    if (i != 0 && flag == 0) {
        const int after = AfterRun(next, width, i);
        for (int k = i; k < after; ++k) {
            next[k - 1] = 0;
            MoveMark(cur, marks, k);
        }
        for (int k = after; k <= d && k <= width; ++k) MoveMark(cur, marks, k);
        FreeMarkRowIfEmpty(s, index);
    }
}

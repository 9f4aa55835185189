/*
 * Prepares the macro-coloured stretches of a row for the writers of small pics. CollectMacroRuns
 * cuts a row into runs that know only their colour and columns; a matching pass then ties each run
 * to a definition and its code columns through UsesCode. NumberSmallPicRuns reads that tie, so it
 * has to come after matching. AssignSmallPicSegments works on the row records instead, storing the
 * segment mark by which a definition's body rows are later looked up.
 */
#include <array>

#include "korvane/document/small_pics_block.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/macro_block.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsMacroColor;

namespace korvane {

namespace {

// Start value for the comparison of marks: as it differs from 0, a first body row marked 0 is
// still listed.
constexpr uint8_t kNoSegmentYet = 65;
constexpr size_t kMaxSegments = 64;

// A block's segments: the segment marks of its body rows, bottom to top, each change
// listed once.
std::vector<uint8_t> SegmentList(const SmallPicWork& work, const tagSMALLPIC& def) {
    std::vector<uint8_t> list;
    uint8_t previous = kNoSegmentYet;
    for (int row = FirstBodyRow(def); row <= LastBodyRow(def) && list.size() < kMaxSegments;
         ++row) {
        const uint8_t* rec = work.SourceRecord(row);
        // A missing record ends the walk, and the marks gathered so far are kept.
        if (rec == nullptr) break;
        const uint8_t segment = rec[kSmallPicSegmentCol];
        // Only neighbouring rows are compared, so marks 1, 1, 2, 1 give the list 1, 2, 1.
        if (segment != previous) list.push_back(segment);
        previous = segment;
    }
    return list;
}

// Needs run.bCode. The run is written only on success, so callers can try one definition after
// another without leaving traces of a failed try.
bool UsesCode(const SmallPicWork& work, const tagSMALLPIC& def, tagSMALLPICRUN& run, size_t index) {
    int first = 0;
    int last = 0;
    if (!FindSmallPicCode(work, def, run.bCode, first, last)) return false;
    run.wDef = static_cast<uint16_t>(index);
    run.nCodeFirst = static_cast<int16_t>(first);
    run.nCodeLast = static_cast<int16_t>(last);
    return true;
}

}  // namespace

bool IsSmallPicExemptRow(const uint8_t* record) {
    const uint8_t knit = record[ZT_OPT::kKnitType];
    // Only the last two digits count: 4, 104 and 204 all give 4 and exempt the row, while 115
    // gives 15 and does not.
    const int merge = record[ZT_OPT::kCancelKnit] % 100;
    return record[ZT_OPT::kMacro] != 0 || knit == ZtKnit::kAutoInlay ||
           knit == ZtKnit::kHangInlay || knit == ZtKnit::kTflwAll || knit == ZtKnit::kTflwAuto ||
           knit == ZtKnit::kTflwSpread || knit == ZtKnit::kVNeck || (merge >= 4 && merge <= 14);
}

// Columns are 1-based and usedWidth is included. The definition fields are left for the matching
// pass to fill.
std::vector<tagSMALLPICRUN> CollectMacroRuns(const uint8_t* row, int usedWidth) {
    std::vector<tagSMALLPICRUN> runs;
    for (int col = 1; col <= usedWidth; ++col) {
        const uint8_t code = row[col - 1];
        if (!IsMacroColor(code)) continue;
        // A run grows only while the same code stands in the very next column: one code in columns
        // 3, 4 and 6 gives the runs 3-4 and 6-6.
        if (!runs.empty() && runs.back().bCode == code && runs.back().nLast == col - 1) {
            runs.back().nLast = static_cast<int16_t>(col);
            continue;
        }
        tagSMALLPICRUN run;
        run.bCode = code;
        run.nFirst = run.nLast = static_cast<int16_t>(col);
        runs.push_back(run);
    }
    return runs;
}

// Runs that no sequential definition claims are dropped and the others keep their order. Where
// several definitions carry the code, the lowest index wins.
void MatchSeqSmallPics(const SmallPicWork& work, std::vector<tagSMALLPICRUN>& runs) {
    std::erase_if(runs, [&](tagSMALLPICRUN& run) {
        for (size_t i = 0; i < work.defs->size(); ++i) {
            const tagSMALLPIC& def = (*work.defs)[i];
            if (def.bMark == kSmallPicSequential && UsesCode(work, def, run, i)) return false;
        }
        return true;
    });
}

// Takes definitions of any mark, provided they have the segment. On false, the runs before the
// unmatched one are already filled in; an empty list gives true.
bool MatchSmallPicCodes(const SmallPicWork& work, uint8_t segment,
                        std::vector<tagSMALLPICRUN>& runs) {
    for (tagSMALLPICRUN& run : runs) {
        bool found = false;
        for (size_t i = 0; i < work.defs->size() && !found; ++i) {
            const tagSMALLPIC& def = (*work.defs)[i];
            // The segment is tested first, so a definition without it never writes to the run.
            found = FindSmallPicSegment(work, def, segment).Found() && UsesCode(work, def, run, i);
        }
        if (!found) return false;
    }
    return true;
}

void NumberSmallPicRuns(const SmallPicWork& work, std::vector<tagSMALLPICRUN>& runs) {
    // Runs of definitions that are not numbered keep these zeros, which WriteCutOut turns into no
    // raise.
    for (tagSMALLPICRUN& run : runs) run.wNumber = run.wShare = 0;
    for (size_t i = 0; i < work.defs->size(); ++i) {
        const tagSMALLPIC& def = (*work.defs)[i];
        if (def.bMark != kSmallPicNumbered) continue;
        std::vector<tagSMALLPICRUN*> sharing;
        for (tagSMALLPICRUN& run : runs) {
            if (run.wDef == i) sharing.push_back(&run);
        }
        const uint8_t* body = work.SourceRecord(FirstBodyRow(def));
        // The first body row's offset code decides the direction for all runs that share the
        // definition.
        const bool fromRight = body != nullptr && body[kSmallPicOffsetCol] > 10;
        for (size_t k = 0; k < sharing.size(); ++k) {
            // With three sharing runs counted from the right, k = 0 picks the last one: the
            // rightmost gets 0 and the leftmost 2, so the climb goes leftwards.
            tagSMALLPICRUN& run = *sharing[fromRight ? sharing.size() - 1 - k : k];
            run.wNumber = static_cast<uint16_t>(k);
            run.wShare = static_cast<uint16_t>(sharing.size());
        }
    }
}

void AssignSmallPicSegments(const SmallPicWork& work, int rows) {
    std::array<std::vector<uint8_t>, CCPL::kMacroColors> lists;
    for (const tagSMALLPIC& def : *work.defs) {
        const std::vector<uint8_t> list = SegmentList(work, def);
        for (int col = 1; col <= work.width; ++col) {
            const uint8_t code = work.SourceCell(0, def.nFirstRow, col);
            // When two definitions show the same macro colour in their first row, the later one's
            // list replaces the earlier one's.
            if (IsMacroColor(code)) lists[code - 120] = list;
        }
    }
    std::array<size_t, CCPL::kMacroColors> next{};
    for (int row = 1; row <= rows && row <= work.height; ++row) {
        uint8_t* rec = work.Record(row);
        const uint8_t knit = rec[ZT_OPT::kKnitType];
        // Rows that already carry a segment mark keep it and do not advance the colour's counter.
        if (rec[ZT_OPT::kMacro] != 0 || knit == ZtKnit::kTflwAll || knit == ZtKnit::kTflwAuto ||
            knit == ZtKnit::kTflwSpread || rec[kSmallPicSegmentCol] != 0) {
            continue;
        }
        const uint8_t code = CCPL::HasMacroColor(work.PlaneRow(0, row), 1, work.usedWidth, knit);
        // An empty list must be skipped here, because its size is the divisor below.
        if (code == 0 || lists[code - 120].empty()) continue;
        const std::vector<uint8_t>& list = lists[code - 120];
        // Each colour cycles through its own list: with marks 1, 2, 3 its first four open rows get
        // 1, 2, 3, 1, whatever rows of other colours lie between.
        rec[kSmallPicSegmentCol] = list[next[code - 120]++ % list.size()];
    }
}

}  // namespace korvane

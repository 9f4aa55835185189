/*
 * Decodes groups of three-byte yarn records and splits carrier rows into sections. The group
 * readers share one layout, skip records of colour 0 and return 0 as soon as a used record has an
 * unacceptable carrier. The section readers rest on one run scan that appends, so the public
 * functions clear their output vector before calling it. ReadTGauze joins both halves: it takes
 * sections and a yarn list and yields carriers with their needle ranges.
 */
#include "ulmo/model/cgauze.h"

using ulmo::IsValidGauze;

namespace {

constexpr int kRecordsPerGroup = 32;
constexpr int kGroupListRecords = 24;  // the records a group's list is read from

tagYARNINFO GroupRecord(const uint8_t* yarnTable, int group, int index) {
    // Groups count from 1 and records from 0: group 2, index 3 is record 35, bytes 105 to 107.
    // Nothing is checked here, so IsGroup has to pass first.
    const uint8_t* p = yarnTable + ((group - 1) * kRecordsPerGroup + index) * 3;
    return tagYARNINFO{p[0], p[1], p[2]};
}

bool IsGroup(const uint8_t* yarnTable, int group) {
    return yarnTable != nullptr && group >= 1 && group <= ulmo::kYarnGroups;
}

// Records first..last of a group in order, with the validity rule of the side lists.
int ReadSideGroup(std::vector<tagYARNINFO>& out, const uint8_t* yarnTable, int group,
                  int first, int last) {
    out.clear();
    if (!IsGroup(yarnTable, group)) return 0;
    out.reserve(static_cast<size_t>(last - first + 1));  // one allocation for the list
    for (int i = first; i <= last; ++i) {
        const tagYARNINFO rec = GroupRecord(yarnTable, group, i);
        // Tested before the carriers, so leftover carrier bytes in an unused record cannot fail
        // the group.
        if (rec.bColor == 0) continue;
        // The second carrier may be 0. On failure the records accepted so far stay in out, so only
        // the return value tells whether the list is complete.
        if (!IsValidGauze(rec.bGauze) || rec.bGauze2 > 16) return 0;
        out.push_back(rec);
    }
    return 1;
}

// The runs of equal non-zero values of row[from..to] after the ones out holds.
void AppendYintaRuns(const uint8_t* row, std::vector<tagSUOGU>& out, int from, int to) {
    if (row == nullptr) return;
    bool open = false;
    tagSUOGU run{};
    // Only the lower bound is clamped; the row must hold at least to + 1 bytes.
    for (int p = from < 0 ? 0 : from; p <= to; ++p) {
        const uint8_t v = row[p];
        // A gap does not close a run: 5 5 0 5 0 7 from position 0 gives 5 over 0..3 and 7 over
        // 5..5.
        if (v == 0) continue;
        if (open && v != run.bValue) {
            out.push_back(run);
            open = false;
        }
        if (!open) {
            run = tagSUOGU{v, static_cast<int16_t>(p), static_cast<int16_t>(p), 0};
            open = true;
        }
        // The end follows the last position holding the value, so trailing empty
        // positions are trimmed.
        run.nEnd = static_cast<int16_t>(p);
    }
    // The last run has no differing value after it to push it out.
    if (open) out.push_back(run);
}

}  // namespace

int CGauze::GetYarnGroup(std::vector<tagYARNINFO>& out, const uint8_t* yarnTable, int group) {
    // Only the first 24 records count; the pairs (0,1), (4,5), ... (20,21) are read
    // second member first.
    static constexpr int kOrder[kGroupListRecords] = {1,  0,  2,  3,  5,  4,  6,  7,
                                                      9,  8,  10, 11, 13, 12, 14, 15,
                                                      17, 16, 18, 19, 21, 20, 22, 23};
    out.clear();
    if (!IsGroup(yarnTable, group)) return 0;
    out.reserve(kGroupListRecords);  // one allocation for the list
    for (int index : kOrder) {
        const tagYARNINFO rec = GroupRecord(yarnTable, group, index);
        if (rec.bColor == 0) continue;
        // Either carrier may be 0 here, but not both.
        if ((rec.bGauze == 0 && rec.bGauze2 == 0) || rec.bGauze > 16 || rec.bGauze2 > 16) {
            return 0;
        }
        out.push_back(rec);
    }
    return 1;
}

int CGauze::HasGroupGauze(const uint8_t* yarnTable, int group, uint8_t carrier) {
    if (!IsGroup(yarnTable, group)) return 0;
    for (int index = 0; index < kGroupListRecords; ++index) {
        const tagYARNINFO rec = GroupRecord(yarnTable, group, index);
        // Compares the first carrier only; a match in the second one does not count.
        if (rec.bColor != 0 && rec.bGauze == carrier) return 1;
    }
    return 0;
}

int CGauze::GetLeftYarnGroup(std::vector<tagYARNINFO>& out, const uint8_t* yarnTable,
                             int group) {
    return ReadSideGroup(out, yarnTable, group, 0, 15);
}

int CGauze::GetRightYarnGroup(std::vector<tagYARNINFO>& out, const uint8_t* yarnTable,
                              int group) {
    return ReadSideGroup(out, yarnTable, group, 16, 31);
}

void CGauze::ReadYintaGauze(const uint8_t* row, std::vector<tagSUOGU>& out, int from, int to) {
    out.clear();
    AppendYintaRuns(row, out, from, to);
}

void CGauze::ReadTGauze(std::vector<tagSUOGU>& out, const std::vector<tagSUOGU>& sections,
                        const std::vector<tagYARNINFO>& yarns, const uint8_t* carrierLine) {
    out.clear();
    for (const tagSUOGU& section : sections) {
        if (section.bValue == 1) {
            AppendYintaRuns(carrierLine, out, section.nStart, section.nEnd);
            continue;
        }
        for (const tagYARNINFO& yarn : yarns) {
            bool present = false;
            // The search covers the entries of earlier sections too, so a carrier already listed
            // keeps its first range and gets no second entry.
            for (const tagSUOGU& s : out) present = present || s.bValue == yarn.bGauze;
            if (!present) out.push_back(tagSUOGU{yarn.bGauze, section.nStart, section.nEnd, 0});
        }
    }
}

void CGauze::ReadGauze(uint8_t* buffer, const tagSUOGU& section) {
    if (buffer == nullptr) return;
    int k = 0;
    // k advances only on a valid carrier, so a lone valid second carrier lands in buffer[0]. The
    // buffer needs room for two bytes, and bytes not written keep their old content.
    if (IsValidGauze(section.bValue)) buffer[k++] = section.bValue;
    if (IsValidGauze(section.bValue2)) buffer[k++] = section.bValue2;
}

uint16_t CGauze::GetGauzeUsed(const uint16_t* masks, int16_t count) {
    uint16_t used = 0;
    if (masks == nullptr) return used;
    // Masks 0x0001 and 0x0104 give 0x0105; a count of 0 or less gives 0.
    for (int i = 0; i < count; ++i) used |= masks[i];
    return used;
}

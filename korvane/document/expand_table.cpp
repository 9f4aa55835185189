/*
 * Turns the expansion table's command choices and column numbers into stored values and back, and
 * checks its rows. While a number is typed only that text is judged; the row check takes the
 * finished table and stops at the first bad row. Storing and saving do not run the row check
 * themselves, so it has to come before them.
 */
#include "korvane/document/expand_table.h"

#include <charconv>
#include <cstdint>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/param_templates.h"
#include "korvane/res/string_catalogue.h"

namespace korvane {
namespace {

// Needles a continuation piece keeps clear of the sequential piece before it.
constexpr int kContinuationGap = 32;

// The position columns of the dialog, left to right.
using PositionArray = int16_t[kExpandSegments];
// The order fixes the column numbers behind the edit ids: edit 1130 gives 1130 - 1117 = 13, so
// column 13 / 12 = 1 and segment index 13 % 12 = 1, the bed end of No.2.
constexpr PositionArray tagEXPANDPARAM::*kPositionColumns[kExpandPositionColumns] = {
    &tagEXPANDPARAM::nBedStart, &tagEXPANDPARAM::nBedEnd, &tagEXPANDPARAM::nFlwStart,
    &tagEXPANDPARAM::nFlwEnd};

// "No.%d", the row prefix of every row message but one.
std::string RowPrefix(int segment) { return "No." + std::to_string(segment + 1); }

std::string RowMessage(int segment, uint32_t id) {
    return RowPrefix(segment) + std::string(LoadString(id));
}

// The message of the continuation piece `i` against the sequential piece `k` before it.
std::string PairMessage(int i, uint32_t first, int k, uint32_t second) {
    return RowMessage(i, first) + RowMessage(k, second);
}

}  // namespace

std::string_view ExpandCommandItem(int index) {
    return LoadString(index == 0 ? IDS_STRING40671 : IDS_STRING40672);
}

int16_t ExpandCommandOf(int selection) {
    return selection >= 0 && selection < kExpandCommandItems ? static_cast<int16_t>(selection + 1)
                                                             : kExpandNoCommand;
}

int ExpandSelectionOf(int16_t command) {
    return command >= 1 && command <= kExpandCommandItems ? command - 1 : -1;
}

int16_t* ExpandPositions(tagEXPANDPARAM& table, int column) { return table.*kPositionColumns[column]; }

const int16_t* ExpandPositions(const tagEXPANDPARAM& table, int column) {
    return table.*kPositionColumns[column];
}

std::string_view ExpandTypingWarning(int16_t command, std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be one number that fits an int; a lone minus sign or "12a" gives
    // no notice.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    if (command == kExpandNoCommand) return value < 0 ? LoadString(IDS_STRING40643) : std::string_view();
    return value < 1 ? LoadString(IDS_STRING40675) : std::string_view();
}

std::optional<std::string> CheckExpandRows(const tagEXPANDPARAM& t) {
    for (int i = 0; i < kExpandSegments; ++i) {
        const int bedStart = t.nBedStart[i];
        const int bedEnd = t.nBedEnd[i];
        const int flwStart = t.nFlwStart[i];
        const int flwEnd = t.nFlwEnd[i];
        if (bedEnd < bedStart) return RowMessage(i, IDS_STRING40673);
        // This one message has its prefix in capitals.
        if (flwEnd < flwStart) return "NO." + std::to_string(i + 1) + std::string(LoadString(IDS_STRING40674));
        const int16_t command = t.nCommand[i];
        if (command != kExpandReadInOrder && command != kExpandContinuation) continue;
        if (bedStart <= 0 || bedEnd <= 0 || flwStart <= 0 || flwEnd <= 0)
            return RowMessage(i, IDS_STRING40675);
        if (command == kExpandReadInOrder) {
            // Bed and pattern must span equally many positions: bed 101 to 150 gives 49, so
            // pattern 1 to 50 passes and 1 to 51 does not.
            if (bedEnd - bedStart != flwEnd - flwStart) return RowMessage(i, IDS_STRING40676);
            continue;
        }
        // Walks back over every earlier sequential segment, not just the closest, so the nearest
        // one in conflict is named. After one ending at needle 100, a start at 132 passes (132 -
        // 100 = 32) and 131 fails.
        for (int k = i - 1; k >= 0; --k) {
            if (t.nCommand[k] != kExpandReadInOrder) continue;
            if (bedStart - t.nBedEnd[k] < kContinuationGap)
                return PairMessage(i, IDS_STRING40677, k, IDS_STRING40678);
            if (bedEnd - bedStart != t.nBedEnd[k] - t.nBedStart[k])
                return PairMessage(i, IDS_STRING40679, k, IDS_STRING40680);
        }
    }
    return std::nullopt;
}

void StoreExpandParam(CKorvaneDoc& doc, const tagEXPANDPARAM& table) {
    DocEdit edit(doc, 0);
    doc.ExpandParam() = table;
    edit.Commit();
}

void SaveExpandParam(CKorvaneDoc& doc, const tagEXPANDPARAM& table) {
    // The table must be in the document first, because SaveExpandTemplate is handed only the
    // document.
    StoreExpandParam(doc, table);
    SaveExpandTemplate(doc);
}

}  // namespace korvane

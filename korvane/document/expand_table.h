#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "korvane/document/document_params.h"

// The expansion table as its dialog ("展开参数设置") edits it: per segment a command box
// and four position edits. Edit 1117 + 12 × c + r shows position column c of segment
// r + 1 (c: 0 bed start, 1 bed end, 2 pattern start, 3 pattern end); command box
// 1215 + r shows the segment's command.
namespace korvane {

class CKorvaneDoc;

inline constexpr int kExpandSegments = 12;
inline constexpr int kExpandPositionColumns = 4;
inline constexpr int kExpandFirstEdit = 1117;
inline constexpr int kExpandLastEdit = kExpandFirstEdit + kExpandPositionColumns * kExpandSegments - 1;
inline constexpr int kExpandFirstCommandBox = 1215;

// Segment commands: none, "顺读" (sequential reading), "续片" (continuation piece).
inline constexpr int16_t kExpandNoCommand = 0;
inline constexpr int16_t kExpandReadInOrder = 1;
inline constexpr int16_t kExpandContinuation = 2;

// The command box's items in order: "顺读", "续片".
inline constexpr int kExpandCommandItems = 2;
std::string_view ExpandCommandItem(int index);
// The box's selection (-1 for none) as a command, and a command as the selection: item
// command − 1, none for a command without an item (0 among them).
int16_t ExpandCommandOf(int selection);
int ExpandSelectionOf(int16_t command);

// Position column c (0-3) of the table: bed start, bed end, pattern start, pattern end.
int16_t* ExpandPositions(tagEXPANDPARAM& table, int column);
const int16_t* ExpandPositions(const tagEXPANDPARAM& table, int column);

// The segment (0-11) of a position edit.
inline int ExpandEditSegment(int id) { return (id - kExpandFirstEdit) % kExpandSegments; }

// The notice while a position edit of a segment with `command` is typed into: a
// negative number without a command, a number below 1 with one. Empty when the text is
// fine or not (yet) a number; the text is kept either way, the rows are checked at OK.
std::string_view ExpandTypingWarning(int16_t command, std::string_view text);

// The rows in order 1 to 12: the message of the first invalid one, none when all are
// valid. A segment without a command only needs its ends not below its starts.
std::optional<std::string> CheckExpandRows(const tagEXPANDPARAM& table);

// The table into the design, as one edit of no parts (marked modified, no undo step).
void StoreExpandParam(CKorvaneDoc& doc, const tagEXPANDPARAM& table);
// OK of the dialog: stores the table, then writes it over the start of the template
// "template.spr" (never read back: a new design starts with a zero table). A failed
// write shows "写展开数据失败"; the design keeps the table either way.
void SaveExpandParam(CKorvaneDoc& doc, const tagEXPANDPARAM& table);

}  // namespace korvane

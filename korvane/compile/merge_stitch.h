#pragma once

#include <cstdint>
#include <memory>

namespace korvane {

// Merge-stitch marks ("并针"): in a row whose record byte 12 (the merge value v) has
// v mod 100 in 4-14, plane-0 codes 182 "并针区域" mark the needles of a merge area and
// 183 "并针针数" the needles that give its number of steps; 181 "后床不并针区域"
// directly outside an area chooses 110 instead of 100 as the block's transfer code. The
// expansion turns each such row into a block of transfer rows that carry the stitches
// step by step. Needles are 1-based, rows 0-based from the bottom.

// One segment of a step plan: count steps that each cover size + 1 needles. Sizes and
// counts are 16-bit so that a group of more than 255 needles or steps plans correctly.
struct tagMERGESEGMENT {
    uint16_t size = 0;
    uint16_t count = 0;
};

// The steps of one group: the first segment's steps, then the second's when it has one.
struct tagMERGEPLAN {
    uint8_t mode = 0;  // the row's merge value v
    tagMERGESEGMENT first;
    bool hasSecond = false;
    tagMERGESEGMENT second;
};

// One group of a row. The list of a row hangs from a head whose stepCount counts the
// groups; destroying the head frees the list.
struct tagMERGEGROUP {
    tagMERGEGROUP() = default;
    tagMERGEGROUP(const tagMERGEGROUP&) = delete;
    tagMERGEGROUP& operator=(const tagMERGEGROUP&) = delete;
    ~tagMERGEGROUP();  // unlinks the list iteratively

    uint16_t stepCount = 0;  // 183 marks
    uint16_t areaCount = 0;  // 182 marks
    uint16_t firstStep = 0, lastStep = 0, firstArea = 0, lastArea = 0;
    // Needles where the group's moves begin and end; they move as steps are written and
    // may step outside the row on the way, hence signed.
    int32_t start = 0;
    int32_t end = 0;
    uint8_t direction = 0;  // 0: the rightmost mark is a 183, stitches move left; 1: right
    std::unique_ptr<tagMERGEGROUP> next;
    tagMERGEPLAN plan;
};

// Scans one plane-0 row of width needles into groups, left to right, replacing head's
// list. 0, or -1 when a group has more 183 than 182 marks or marks of only one kind.
// A group still open at the row's last needle is dropped.
int ParseMergeRow(tagMERGEGROUP& head, const uint8_t* row, int width);

// Plans areaCount needles in stepCount steps by plan.mode: up to 100 plain, 101-200 odd
// group sizes, above 200 sizes of the form 3k + 2. 0, or -1 when no plan exists (a
// single step below 201, fewer than 2 needles a step above 200).
int PlanMergeSteps(tagMERGEPLAN& plan, int areaCount, int stepCount);

// Validates the merge rows up to the end row of the records (recordStride bytes each,
// height rows). 1 when a row holds a group, 0 when none does, -100 without an end row,
// -101 when a row's marks cannot be scanned or planned: its 1-based row goes into
// CQUOR::m_stError.nRow. The caller reports the failure (ShowMergeCheckFailure).
int CheckMergeStitch(uint8_t* const* planes, int width, const uint8_t* records, int recordStride,
                     int height);

// Shows "并针格式错误: 第%d行" (row from CQUOR::m_stError) for -101 and "结束点未设"
// for -100, caption "信息"; nothing for other results.
void ShowMergeCheckFailure(int result);

// Expands the merge rows up to the end row, from the top down, into the three planes
// and the records. 0 when done (also without an end row); -1 when a row cannot be
// scanned or planned; ZT_ST_BEYOND_HEIGHT (-148) after showing "超出画布高度" when the
// blocks would push the end row past the top of the canvas. Every row is scanned and
// planned before anything changes, so a failure changes nothing.
int ExpandMergeStitch(uint8_t* const* planes, int width, uint8_t* records, int recordStride,
                      int height);

}  // namespace korvane

/*
 * Connects the document's density, speed and parking blocks to PagedGrid. For each block a load
 * function widens the values into a table of ints, the grid edits that copy, and a store function
 * narrows it back, so the document stays untouched until StoreGrid. ParamGridBlock bundles these
 * functions with the template save and the setting, which lets GridDiffers and StoreGrid serve all
 * three blocks alike.
 */
#include "korvane/document/param_grids.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/param_templates.h"
#include "korvane/settings/setting_keys.h"

namespace korvane {
namespace {

constexpr int kRowsPerPage = 8;
constexpr int kSegments = 32;
constexpr int kSegmentPages = kSegments / kRowsPerPage;
constexpr int kSpeedColumns = 6;
constexpr int kYarnStopEdits = 32;

// The density and speed grids: edit 8 c + r shows segment 8 (page - 1) + r + 1 of array c.
size_t SegmentCellElement(int page, int edit) {
    // The division must come first, as it drops the row within the column. Page 1 (0-based), edit
    // 10 is row 2 of column 1: 1 * 32 + 1 * 8 + 2 = 42, the 11th segment of that array.
    return static_cast<size_t>(edit / kRowsPerPage * kSegments + page * kRowsPerPage + edit % kRowsPerPage);
}
// A page is one whole set, so page 2, edit 5 is byte 2 * 32 + 5 = 69.
size_t YarnStopElement(int page, int edit) { return static_cast<size_t>(page * kYarnStopEdits + edit); }

int SpeedColumnOf(int edit) { return edit / kRowsPerPage; }
int OneGridRule(int) { return 0; }

constexpr GridRule kDumuRules[] = {{0, 1000, 4, "请输入0-1000之间的数"}};
// By column: "二段度目", "主速度", "开合", "低罗拉", "高罗拉", "起底拉力".
constexpr GridRule kSpeedRules[] = {
    {20, 60, 2, "请输入20-60之间的数"}, {20, 120, 3, "请输入20-120之间的数"}, {20, 60, 2, "请输入20-60之间的数"},
    {0, 60, 2, "请输入0-60之间的数"},   {0, 60, 2, "请输入0-60之间的数"},    {0, 60, 2, "请输入0-60之间的数"},
};
// Every change of a parking cell is checked, whatever its length.
constexpr GridRule kYarnStopRules[] = {{0, 90, 1, "请输入0-90之间的数"}};

constexpr PagedGridShape kDumuShape{kDumuRowCount * kRowsPerPage, kSegmentPages, kRowsPerPage,
                                    kDumuRules, OneGridRule, SegmentCellElement};
constexpr PagedGridShape kSpeedShape{kSpeedColumns * kRowsPerPage, kSegmentPages, kRowsPerPage,
                                     kSpeedRules, SpeedColumnOf, SegmentCellElement};
constexpr PagedGridShape kYarnStopShape{kYarnStopEdits, kYarnStopPages, kRowsPerPage,
                                        kYarnStopRules, OneGridRule, YarnStopElement};

template <typename T>
std::vector<int> WidenedCells(const T* values, size_t count) {
    return std::vector<int>(values, values + count);
}

template <typename T>
void NarrowCells(const std::vector<int>& table, T* values) {
    // The cast does not check the range. It relies on the grid: a changed value has passed its
    // rule, and an unchanged one came from T.
    std::transform(table.begin(), table.end(), values, [](int v) { return static_cast<T>(v); });
}

PagedGrid LoadDumu(const CKorvaneDoc& doc) {
    // The two-dimensional array is read as one run, row after row, which is the layout
    // SegmentCellElement indexes.
    return PagedGrid(kDumuShape, WidenedCells(&doc.DumuParam().nDumu[0][0], kDumuRowCount * kSegments));
}
void StoreDumu(const PagedGrid& grid, CKorvaneDoc& doc) { NarrowCells(grid.Table(), &doc.DumuParam().nDumu[0][0]); }

// Every speed array is shown as unsigned bytes.
PagedGrid LoadSpeed(const CKorvaneDoc& doc) {
    // The struct is taken as one run of bytes. kSpeedShape reaches 6 * 32 = 192 of them, so the
    // arrays must lie in column order with no gaps between them.
    uint8_t bytes[sizeof(tagSPEEDPARAM)];
    std::memcpy(bytes, &doc.SpeedParam(), sizeof bytes);
    return PagedGrid(kSpeedShape, WidenedCells(bytes, sizeof bytes));
}
void StoreSpeed(const PagedGrid& grid, CKorvaneDoc& doc) {
    uint8_t bytes[sizeof(tagSPEEDPARAM)];
    NarrowCells(grid.Table(), bytes);
    std::memcpy(&doc.SpeedParam(), bytes, sizeof bytes);
}

// The parking table, the first bytes of the parking area; the rest is only carried.
PagedGrid LoadYarnStop(const CKorvaneDoc& doc) {
    return PagedGrid(kYarnStopShape, WidenedCells(doc.YarnStop().data(), kYarnStopTableSize));
}
// Writes just the bytes the table holds; the parking area beyond them keeps its content.
void StoreYarnStop(const PagedGrid& grid, CKorvaneDoc& doc) { NarrowCells(grid.Table(), doc.YarnStop().data()); }

}  // namespace

// A const object at namespace scope is local to its source file by default. The extern
// declarations in the header are what make these three visible elsewhere.
const ParamGridBlock kDumuGridBlock{LoadDumu, StoreDumu, SaveDumuTemplate, setting::kSaveStp, "度目"};
const ParamGridBlock kSpeedGridBlock{LoadSpeed, StoreSpeed, SaveSpeedTemplate, setting::kSaveSpeed, "速度"};
const ParamGridBlock kYarnStopGridBlock{LoadYarnStop, StoreYarnStop, SaveYarnStopTemplate, setting::kSaveYrn,
                                       "纱嘴停放点"};

std::string TableKeepingNote(bool keptWithDesign, std::string_view keepLabel) {
    if (keptWithDesign) return "确定后此表随本花样保存。";
    return "确定后此表保存为所有花样共用的模板，不随本花样保存。要随本花样保存，请在“工具”菜单“选项”的“保存”中勾选“" +
           std::string(keepLabel) + "”。";
}

bool GridDiffers(const CKorvaneDoc& doc, const PagedGrid& grid, const ParamGridBlock& block) {
    // Compares with a freshly loaded grid. Only settled values are in the table, so a text still
    // pending in the grid does not count as a difference; call Settle first.
    return block.load(doc).Table() != grid.Table();
}

void StoreGrid(CKorvaneDoc& doc, const PagedGrid& grid, const ParamGridBlock& block) {
    DocEdit edit(doc, 0);
    block.store(grid, doc);
    edit.Commit();
}

}  // namespace korvane

/*
 * Runs the compile's carrier planner outside a compile and writes what it finds into the design.
 * Fresh compile rows and an end row go into MakeGauzeInfo, which fills in the rows' directions;
 * these are then copied to the function strip or steer the marks and trims written to plane 0.
 * Plane changes go through a DocEdit, while the strip column is only announced with NotifyChanged.
 */
#include "korvane/compile/carrier_preview_commands.h"

#include <vector>

#include "korvane/compile/gauze_preview.h"
#include "korvane/compile/library_settings.h"
#include "korvane/document/auto_take_gauze.h"
#include "korvane/document/compile_rows.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/grid_ops.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/trim_edges.h"
#include "platform/win/message_box.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

void OnGauzeDrt(CKorvaneDoc& doc, bool hasMainFrame) {
    if (!doc.HasCanvas()) return;
    const int32_t height = doc.GetHeight();
    uint8_t* strip = doc.GetOptData();
    // Cleared before the planning, so that a failure leaves no directions from an earlier run.
    for (int32_t r = 0; r < height; ++r)
        strip[static_cast<size_t>(r) * kStripStride + ZT_OPT::kGauzeDrt] = 0;
    const int endRow = CCPL::GetHeight(strip, kStripStride, height);
    if (endRow <= 0) {
        zt::MessageBox("结束点未设", "信息", zt::MB_OK | zt::MB_ICONERROR);
    } else {
        std::vector<uint8_t>& rows = MakeOptRows(doc);
        uint8_t* planes[kPlaneCount] = {doc.GetPlane(0), doc.GetPlane(1), doc.GetPlane(2)};
        if (!rows.empty() && MakeGauzeInfo(doc, MakeLibrarySettings(doc, false), hasMainFrame, planes, doc.GetWidth(), rows.data(),
                                           ZT_OPT::kSize, endRow) == kGauzePreviewDone) {
            // The row lengths differ: kStripStride bytes in the strip, ZT_OPT::kSize in the
            // compile rows. The byte offset inside the row is the same.
            for (int r = 0; r < endRow; ++r) {
                const size_t at = static_cast<size_t>(r) * kStripStride + ZT_OPT::kGauzeDrt;
                strip[at] = rows[static_cast<size_t>(r) * ZT_OPT::kSize + ZT_OPT::kGauzeDrt];
            }
        }
    }
    // Sent in the failing cases too, because the column has been cleared by then.
    doc.NotifyChanged(WholeChange(doc, kUndoFlagStrip));
}

void AutoTakeGauze(const CKorvaneDoc& doc, bool hasMainFrame, uint8_t** planes, int32_t width,
                   int32_t height, uint8_t* rows) {
    if (planes == nullptr || planes[0] == nullptr || rows == nullptr || width < 1) return;
    const int endRow = CCPL::GetHeight(rows, ZT_OPT::kSize, height);
    if (endRow < 1 || GetLastUsedCol(planes[0], width, 1, endRow) == 0) return;
    std::vector<tagGAUZEINFO> plans(static_cast<size_t>(endRow));
    // Only a negative result stops this path, whereas OnGauzeDrt goes on with kGauzePreviewDone
    // alone. plans has one entry for each row up to the end row.
    if (MakeGauzeInfo(doc, MakeLibrarySettings(doc, false), hasMainFrame, planes, width, rows, ZT_OPT::kSize, endRow, plans.data()) <
        0) {
        return;
    }
    WriteTakeGauzeMarks(planes[0], width, rows, plans.data(), endRow, doc.GauzeStartSides(),
                        ReadTakeGauzeDistances());
}

void OnAutoTakeGauze(CKorvaneDoc& doc, bool hasMainFrame) {
    if (!doc.HasCanvas()) return;
    std::vector<uint8_t>& rows = MakeOptRows(doc);
    DocEdit edit(doc, kUndoFlagPlane0);
    uint8_t* planes[kPlaneCount] = {doc.GetPlane(0), doc.GetPlane(1), doc.GetPlane(2)};
    AutoTakeGauze(doc, hasMainFrame, planes, doc.GetWidth(), doc.GetHeight(), rows.data());
    edit.Commit();
}

bool OnTrimEdges2(CKorvaneDoc& doc, bool hasMainFrame) {
    if (!doc.HasCanvas()) return false;
    const int32_t height = doc.GetHeight();
    std::vector<uint8_t>& rows = MakeOptRows(doc);
    const int endRow = CCPL::GetHeight(rows.data(), ZT_OPT::kSize, height);
    if (endRow < 1) return false;
    const std::vector<TrimRange> ranges = FindTrimRanges(rows.data(), endRow);
    if (ranges.empty()) return false;
    // Zeroes the directions of all rows, also those after endRow, which the planner is not given.
    for (size_t r = 0; r < rows.size() / ZT_OPT::kSize; ++r)
        rows[r * ZT_OPT::kSize + ZT_OPT::kGauzeDrt] = 0;
    uint8_t* planes[kPlaneCount] = {doc.GetPlane(0), doc.GetPlane(1), doc.GetPlane(2)};
    if (MakeGauzeInfo(doc, MakeLibrarySettings(doc, false), hasMainFrame, planes, doc.GetWidth(), rows.data(), ZT_OPT::kSize,
                      endRow) < 0) {
        return false;
    }
    // Opened after the last early return, so that a refused trim starts no edit.
    DocEdit edit(doc, kUndoFlagPlane0);
    TrimEdgeRanges(doc.GetPlane(0), rows.data(), doc.GetWidth(), height, ranges);
    edit.Commit();
    return true;
}

}  // namespace korvane

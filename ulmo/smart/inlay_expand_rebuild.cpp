#include "ulmo/smart/inlay_expand_rebuild.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

using ulmo::RowStride;

namespace {

constexpr int kCanvasFull = -110;
constexpr uint8_t kInlay = 40;
constexpr int kDropRoom = 4;  // rows below a drop pair's upper row, free ones counted

using Record = std::array<uint8_t, ZT_OPT::kSize>;

enum class Kind { Source, Ins, Drop, Mark };

// One row of the rebuilt design from the first changed row up, in knitting order.
struct Item {
    Kind kind;
    int p;                        // the source row it comes from
    const tagINSROW* row;         // null for a source row
    bool clamp = false;           // takes the source row's yarn-clamp and cutter bytes
    bool pairTop = false;         // the second row of a drop pair
};

bool LeftOut(const SmartDesign& d, int p, int aEnd) {
    return p <= aEnd - 1 && d.Record(p)[ZT_OPT::kKnitType] == kInlay;
}

bool Changed(const tagINSROWS& s, const SmartDesign& d, int p, int aEnd) {
    const size_t k = static_cast<size_t>(p);
    return !s.m_pInsRows[k].empty() || !s.m_pDropRows[k].empty() || s.m_pMarkRows[k].has_value() ||
           LeftOut(d, p, aEnd);
}

void PushRows(tagINSROWS& s, const SmartDesign& d, int p, int aEnd, std::vector<Item>& items) {
    const size_t k = static_cast<size_t>(p);
    const bool kept = !LeftOut(d, p, aEnd);
    const size_t first = items.size();
    for (const tagINSROW& r : s.m_pInsRows[k]) items.push_back({Kind::Ins, p, &r});
    // The clamp and cutter bytes stay on the source row, or go to its last carrier row.
    if (!kept) {
        for (size_t n = items.size(); n-- > first;) {
            if (items[n].row->bGauze != 0) {
                items[n].clamp = true;
                break;
            }
        }
    }
    if (kept) items.push_back({Kind::Source, p, nullptr});
    for (const tagINSROW& r : s.m_pDropRows[k]) {
        items.push_back({Kind::Drop, p, &r});
        items.push_back({Kind::Drop, p, &r, false, true});
    }
    if (s.m_pMarkRows[k]) items.push_back({Kind::Mark, p, &*s.m_pMarkRows[k]});
}

void FillInsRecord(uint8_t* rec, const Item& it, const uint8_t* src) {
    const tagINSROW& r = *it.row;
    CCPL::CopyOpt(rec, src, ZT_OPT::kSize);
    switch (it.kind) {
    case Kind::Mark:
        if (r.bKnitType == 0) rec[ZT_OPT::kCancelKnit] = 1;
        rec[ZT_OPT::kGauze1] = r.bGauze;
        rec[ZT_OPT::kKnitType] = r.bKnitType;
        return;
    case Kind::Drop:
        rec[ZT_OPT::kGauze1] = rec[ZT_OPT::kKnitType] = rec[ZT_OPT::kCancelKnit] = 0;
        return;
    default:
        break;
    }
    rec[ZT_OPT::kGauze1] = r.bGauze;
    rec[ZT_OPT::kWideGauze1] = static_cast<uint8_t>(r.wGauze2 & 0xFF);
    rec[ZT_OPT::kGauze2] = rec[ZT_OPT::kWideGauze2] = 0;
    rec[ZT_OPT::kGauzeDrt] = r.bSide;
    rec[ZT_OPT::kKnitType] = 0;
    if (it.clamp) {
        for (int b : {ZT_OPT::kClampClose, ZT_OPT::kClampOpen, ZT_OPT::kCutter}) rec[b] = src[b];
    }
    if (r.bTag != 0) rec[ZT_OPT::kCamSlot] = r.bTag;
    if (r.bDumu != 0) {
        for (int b : {ZT_OPT::kKnitDumu, ZT_OPT::kKnitSpeed, ZT_OPT::kKnitLabu, ZT_OPT::kKnitHighRoll, ZT_OPT::kKnitKaihe}) rec[b] = r.bDumu;
    } else if (CCPL::m_nEnableYarnDumu != 0 && r.bGauze >= 1 && r.bGauze <= 16 &&
               CCPL::m_nYarnDumu[r.bGauze - 1] != 0) {
        rec[ZT_OPT::kKnitDumu] = CCPL::m_nYarnDumu[r.bGauze - 1];
    }
    if (r.bKnitType != 0) rec[ZT_OPT::kKnitType] = r.bKnitType;
    if (r.bFlag != 0) rec[ZT_OPT::kCancelKnit] = 1;
}

// Moves the source rows p..p+count-1 of every plane and the records to row `to`.
void MoveRows(const SmartDesign& d, int p, int count, int to) {
    const size_t stride = static_cast<size_t>(RowStride(d.width));
    for (int plane = 0; plane < 3; ++plane) {
        std::memmove(d.Row(plane, to), d.Row(plane, p), static_cast<size_t>(count) * stride);
    }
    std::memmove(d.Record(to), d.Record(p), static_cast<size_t>(count) * ZT_OPT::kSize);
}

// A run of kept source rows that keep their order and move together.
struct Run {
    int p;
    int count;
    int to;
};

}  // namespace

int RebuildInlay(tagINSROWS& s, const SmartDesign& d, int height, int aEnd) {
    int p0 = 0;
    while (p0 < height && !Changed(s, d, p0, aEnd)) ++p0;
    std::vector<Item> items;
    for (int p = p0; p < height; ++p) PushRows(s, d, p, aEnd, items);
    const int total = p0 + static_cast<int>(items.size());
    const int free = d.canvasRows - total;
    if (free < 1) return kCanvasFull;
    for (size_t n = 0; n < items.size(); ++n) {
        if (items[n].pairTop && p0 + static_cast<int>(n) + free < kDropRoom) return kCanvasFull;
    }
    // One message per percent: the information window redraws for each.
    for (int p = height - 1, last = -1; p >= 0; --p) {
        const int percent = (height - p) * 100 / height;
        if (percent == last) continue;
        last = percent;
        CCPL::SendStatus(ZT_ST_PROGRESS, static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(percent)));
    }
    if (items.empty()) return 0;

    // The anchors' records as they were: the moves below overwrite them.
    std::vector<Record> anchors(static_cast<size_t>(height - p0));
    for (int p = p0; p < height; ++p) std::memcpy(anchors[static_cast<size_t>(p - p0)].data(), d.Record(p), ZT_OPT::kSize);
    const uint8_t endMark = anchors.back()[ZT_OPT::kEndMark];

    std::vector<Run> runs;
    for (size_t n = 0; n < items.size(); ++n) {
        if (items[n].kind != Kind::Source) continue;
        const int to = p0 + static_cast<int>(n);
        if (!runs.empty() && runs.back().p + runs.back().count == items[n].p &&
            runs.back().to + runs.back().count == to) {
            ++runs.back().count;
        } else {
            runs.push_back({items[n].p, 1, to});
        }
    }
    // Runs moving up go first from the top, runs moving down from the bottom: in an
    // order-keeping layout no run lands on one that has not moved yet.
    for (size_t k = runs.size(); k-- > 0;) {
        if (runs[k].to > runs[k].p) MoveRows(d, runs[k].p, runs[k].count, runs[k].to);
    }
    for (const Run& r : runs) {
        if (r.to < r.p) MoveRows(d, r.p, r.count, r.to);
    }
    const size_t stride = static_cast<size_t>(RowStride(d.width));
    for (size_t n = 0; n < items.size(); ++n) {
        const Item& it = items[n];
        if (it.kind == Kind::Source) continue;
        const int at = p0 + static_cast<int>(n);
        for (int plane = 0; plane < 3; ++plane) std::memset(d.Row(plane, at), 0, stride);
        std::copy_n(it.row->row.data(), std::min(it.row->row.size(), static_cast<size_t>(d.width)),
                    d.Row(0, at));
        FillInsRecord(d.Record(at), it, anchors[static_cast<size_t>(it.p - p0)].data());
    }
    // The old end row may now lie below rows generated after it.
    for (int r = p0; r < total - 1; ++r) {
        if (ulmo::IsEndRowMark(d.Record(r)[ZT_OPT::kEndMark])) d.Record(r)[ZT_OPT::kEndMark] = 0;
    }
    d.Record(total - 1)[ZT_OPT::kEndMark] = endMark;

    for (InsRowList& list : s.m_pInsRows) list.clear();
    for (InsRowList& list : s.m_pDropRows) list.clear();
    for (auto& mark : s.m_pMarkRows) mark.reset();
    return 0;
}

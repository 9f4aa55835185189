#include "ulmo/smart/tflw_rebuild.h"

#include <algorithm>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/ins_record.h"
#include "ulmo/smart/rebuild_rows.h"
#include "ulmo/smart/shoe_module.h"

namespace {

constexpr uint8_t kBackKnitFrontTuck = 7;
constexpr uint8_t kFrontBedBit = 0x01;
constexpr uint8_t kBackBedBit = 0x10;
constexpr uint8_t kTwoGauzeRow = ZtKnit::kVNeck;  // two carriers in one pass, sub-mode 2
constexpr uint8_t kLastPassOut = 2;               // byte 64: the carrier goes out after the row
// The bytes of a replaced row that move to its last pass, and those it gives up.
constexpr int kBlockBytes[] = {ZT_OPT::kClampClose, ZT_OPT::kClampOpen, ZT_OPT::kCutter};
constexpr int kClearedBytes[] = {ZT_OPT::kWideGauze1, ZT_OPT::kWideGauze2, ZT_OPT::kYarnOut1,
                                 ZT_OPT::kYarnOut1 + 1, ZT_OPT::kYarnOut1 + 2};

// One row of the rebuilt design from the first changed row up, in knitting order.
struct TflwItem {
    int p;                  // the source row it belongs to
    const tagINSROW* row;   // null for a source row
    bool mark = false;      // a kept-code or transfer row
    bool blockTop = false;  // the replaced row's last pass: takes its block bytes
    bool takeOut = false;   // the last pass of a carrier the replaced row takes out
};

// The passes of one source row: where they start among the items, and how many.
struct Block {
    int p;
    size_t start;
    size_t count;
};

bool Replaced(const SmartDesign& d, int p, int endRow) {
    const uint8_t type = d.Record(p)[ZT_OPT::kKnitType];
    return p < endRow && (type == ZtKnit::kTflwAll || type == ZtKnit::kTflwAuto);
}

// The last pass of each carrier the replaced row takes out gets the take-out mark.
void MarkTakeOut(std::vector<TflwItem>& items, size_t start, size_t end, uint16_t mask) {
    for (size_t n = end; n-- > start && mask != 0;) {
        const tagINSROW& r = *items[n].row;
        const uint16_t bit = CCPL::GetMaskFromGauze(r.bGauze);
        if (r.bKnitType == kTwoGauzeRow || (mask & bit) == 0) continue;
        items[n].takeOut = true;
        mask = static_cast<uint16_t>(mask & ~bit);
    }
}

const InsRowList* MarksOf(const std::vector<InsRowList>& marks, int p, int endRow) {
    const size_t k = static_cast<size_t>(p);
    return p < endRow && k < marks.size() && !marks[k].empty() ? &marks[k] : nullptr;
}

void ClearTakenBytes(uint8_t* record) {
    for (const int b : kClearedBytes) record[b] = 0;
}

// Record of a pass, elastic line, bind-off or neck row over its anchor's copy.
void FillTflwPassRecord(uint8_t* rec, const TflwItem& it, const uint8_t* anchor, uint8_t yarnLock) {
    const tagINSROW& r = *it.row;
    CCPL::CopyOpt(rec, anchor, ZT_OPT::kSize);
    if (it.blockTop) {
        for (const int b : kBlockBytes) {
            if (anchor[b] != 0) rec[b] = anchor[b];
        }
        if (anchor[ZT_OPT::kEndMark] != 0) rec[ZT_OPT::kEndMark] = anchor[ZT_OPT::kEndMark];
    }
    if (r.bKnitType == kTwoGauzeRow) {
        // The carrier field holds the sub-mode; the row's carriers are its second row.
        rec[ZT_OPT::kKnitType] = kTwoGauzeRow;
        rec[ZT_OPT::kStyle] = r.bGauze;
    } else {
        rec[ZT_OPT::kGauze1] = rec[ZT_OPT::kGauze2] = 0;  // the copy has no knit type
        if (it.takeOut) rec[ZT_OPT::kGauzeOut] = kLastPassOut;
        SetRecordLockGauze(rec, r.bGauze, yarnLock);
    }
    if (r.bDumu != 0) {
        SetRecordKnitDumu(rec, r.bDumu);
    } else if (const uint8_t yarn = r.bKnitType != kTwoGauzeRow ? GetYarnDumu(r.bGauze) : 0; yarn != 0) {
        SetRecordKnitDumu(rec, yarn);
    }
    if (r.bTranDumu != 0) SetRecordTranDumu(rec, r.bTranDumu);
    if (r.bFlag != 0) rec[ZT_OPT::kCancelKnit] = 1;
}

// A kept-code or transfer row: no carrier in byte 59 (the copy has no knit type),
// cancel-knit set.
void FillMarkRecord(uint8_t* rec, const uint8_t* anchor) {
    CCPL::CopyOpt(rec, anchor, ZT_OPT::kSize);
    rec[ZT_OPT::kGauze1] = 0;
    rec[ZT_OPT::kCancelKnit] = 1;
}

}  // namespace

void SetTflwEntryRow(tagINSROWS& s, const SmartDesign& design, int firstRow) {
    const int entry = firstRow - 2;  // 0-based row before the run
    if (entry < 0 || firstRow - 1 >= design.canvasRows ||
        static_cast<size_t>(firstRow - 1) >= s.m_pInsRows.size()) {
        return;
    }
    std::vector<uint8_t> marks(static_cast<size_t>(design.width));
    GetTflwBedMarks(marks.data(), s.m_pInsRows[static_cast<size_t>(firstRow - 1)], design.width);
    uint8_t* row = design.Row(0, entry);
    for (int n = 0; n < design.width; ++n) {
        if ((marks[static_cast<size_t>(n)] & kBackBedBit) != 0) row[n] = kBackKnitFrontTuck;
    }
    SetRecordKnitDumu(design.Record(entry), CCPL::m_stDumu.bDig);
}

void GetTflwBedMarks(uint8_t* marks, const InsRowList& list, int width) {
    std::fill(marks, marks + width, uint8_t{0});
    for (const tagINSROW& r : list) {
        const int n = std::min(width, static_cast<int>(r.row.size()));
        for (int i = 0; i < n; ++i) {
            const uint8_t code = r.row[static_cast<size_t>(i)];
            if (code == ZtStitch::kFrontKnitNoLink) marks[i] |= kFrontBedBit;
            if (code == ZtStitch::kBackKnitNoLink || code == ZtStitch::kBothKnitNoLink)
                marks[i] |= kBackBedBit;
        }
    }
}

int RebuildTflwRun(tagINSROWS& s, const SmartDesign& d, int rowCount, int endRow,
                   std::vector<InsRowList>& marks) {
    if (rowCount > d.canvasRows) return ZT_ST_CANVAS_FULL;  // no design outgrows its canvas
    static const InsRowList kNone;
    const auto insOf = [&](int p) -> const InsRowList& {
        const size_t k = static_cast<size_t>(p);
        return k < s.m_pInsRows.size() ? s.m_pInsRows[k] : kNone;
    };
    int p0 = 0;
    while (p0 < rowCount && insOf(p0).empty() && MarksOf(marks, p0, endRow) == nullptr &&
           !Replaced(d, p0, endRow)) {
        ++p0;
    }
    std::vector<TflwItem> items;
    std::vector<Block> blocks;  // the passes of each source row that has any
    std::vector<Block> gone;    // the passes of each replaced row
    for (int p = p0; p < rowCount; ++p) {
        const InsRowList& ins = insOf(p);
        const Block block{p, items.size(), ins.size()};
        for (const tagINSROW& r : ins) items.push_back({p, &r});
        if (!ins.empty()) blocks.push_back(block);
        if (Replaced(d, p, endRow)) {
            if (!ins.empty()) items.back().blockTop = true;
            gone.push_back(block);
        } else {
            items.push_back({p, nullptr});
        }
        if (const InsRowList* m = MarksOf(marks, p, endRow)) {
            for (const tagINSROW& r : *m) items.push_back({p, &r, true});
        }
    }
    const int placed = static_cast<int>(items.size());
    if (p0 + placed > d.canvasRows - 1) {
        // Placed from the top down, the rows reach the last canvas row before the
        // replaced rows below that point have given up their bytes.
        for (const Block& b : gone) {
            if (placed - static_cast<int>(b.start + b.count) <= d.canvasRows - 1) ClearTakenBytes(d.Record(b.p));
        }
        return ZT_ST_CANVAS_FULL;
    }
    // A replaced row's elastic and take-out carriers leave its record, so that neither
    // its passes nor its mark rows repeat them; its passes take its carriers out.
    for (const Block& b : gone) {
        MarkTakeOut(items, b.start, b.start + b.count, ulmo::GetYarnOutMask(d.Record(b.p)));
        ClearTakenBytes(d.Record(b.p));
    }
    SendRebuildProgress(rowCount);
    std::vector<RebuiltRow> rows;
    rows.reserve(items.size());
    for (const TflwItem& it : items) rows.push_back({it.p, it.row});
    LayOutRebuiltRows(d, p0, rowCount, rows, [&](uint8_t* rec, size_t n, const uint8_t* anchor) {
        if (items[n].mark) {
            FillMarkRecord(rec, anchor);
        } else {
            FillTflwPassRecord(rec, items[n], anchor, s.m_bYarnLock);
        }
    });
    if (CCPL::m_bShoe != 0) {
        for (const Block& b : blocks) {
            const int first = p0 + static_cast<int>(b.start) + 1;
            ApplyShoeModules(d.planes[0], d.width, first, first + static_cast<int>(b.count) - 1);
        }
    }
    for (int p = p0; p < rowCount; ++p) {
        if (static_cast<size_t>(p) < s.m_pInsRows.size()) s.m_pInsRows[static_cast<size_t>(p)].clear();
        if (MarksOf(marks, p, endRow) != nullptr) marks[static_cast<size_t>(p)].clear();
    }
    return 0;
}

#include "korvane/document/edge_gauze.h"

#include <algorithm>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_snapshot.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace {

bool IsJacquardRow(const uint8_t* record) {
    const uint8_t type = record[ZT_OPT::kKnitType];
    return type == ZtKnit::kTflwAll || type == ZtKnit::kTflwAuto;
}

uint16_t Bit(int carrier) { return CCPL::GetMaskFromGauze(carrier); }

// One side's edge carriers e0-e3 and whether its next row takes them in the order
// e0, e1, e3, e2 (on) or e2, e3, e1, e0 (off).
struct EdgeSide {
    std::array<uint8_t, 4> carriers{};
    bool toggle = false;
};

// Needles ls, ls+1, re-1, re of the row in the side's order; nothing unless ls < re.
void SetEdgeNeedles(uint8_t* line, int32_t width, int ls, int re, const EdgeSide& side, int layer) {
    if (ls >= re) return;
    static constexpr int kOn[4] = {0, 1, 3, 2};
    static constexpr int kOff[4] = {2, 3, 1, 0};
    const int* order = side.toggle ? kOn : kOff;
    const int needles[4] = {ls, ls + 1, re - 1, re};
    for (int i = 0; i < 4; ++i)
        SetEdgeGauze(line, width, needles[i], side.carriers[order[i]], layer);
}

// Shares each edge carrier that has a jacquard partner between the sides, `own` being
// the side whose part of the row has carriers: a carrier own uses stays there and the
// other side takes its partner; one own does not use is replaced there by its partner
// unless the other side uses that partner, which then goes to the other side. Decided
// from the table's carriers each row, so that a side's replacement does not flip back.
void SharePartners(EdgeSide& own, EdgeSide& other, uint16_t ownMask, uint16_t otherMask,
                   const std::array<uint8_t, 4>& edges, const uint8_t* pairs) {
    for (size_t i = 0; i < edges.size(); ++i) {
        const uint8_t carrier = edges[i];
        if (carrier == 0) continue;
        const uint8_t partner = pairs[carrier - 1];
        if (Bit(partner) == 0) continue;
        if ((ownMask & Bit(carrier)) != 0) {
            own.carriers[i] = carrier;
            other.carriers[i] = partner;
        } else if ((otherMask & Bit(partner)) == 0) {
            own.carriers[i] = partner;
        } else {
            other.carriers[i] = partner;
        }
    }
}

class EdgeTrim {
public:
    // scanLast: the last row the side masks look at.
    EdgeTrim(CKorvaneDoc& doc, int layer, const std::array<uint8_t, 4>& edges, int32_t scanLast)
        : layer_(layer),
          width_(doc.GetWidth()),
          height_(doc.GetHeight()),
          stride_(static_cast<size_t>(doc.GetRowStride())),
          plane_(doc.GetPlane(layer)),
          strip_(doc.GetOptData()),
          pairs_(doc.GauzePairTable().data()),
          scanLast_(scanLast) {
        uint16_t edgeMask = 0;
        for (size_t i = 0; i < edges.size(); ++i) {
            edges_[i] = EdgeCarrier(edges[i]);
            edgeMask |= Bit(edges_[i]);
        }
        partnerMask_ = CCPL::GetTflwPairMask(edgeMask, pairs_);
    }

    void Row(int32_t row) {
        if (!IsJacquardRow(strip_ + static_cast<size_t>(row - 1) * kStripStride)) {
            split_ = 0;
            rightStart_ = 0;
            toggle_ = false;
        } else if (split_ == 0) {
            WholeRow(row);
        } else {
            SplitRow(row);
        }
    }

private:
    uint8_t* Line(int32_t row) const { return plane_ + static_cast<size_t>(row - 1) * stride_; }

    void WholeRow(int32_t row) {
        uint8_t* line = Line(row);
        const int ls = CCheck::GetLeftStart0_16(line, 1, width_);
        const int re = CCheck::GetRghtEnd0_16(line, 1, width_);
        SetEdgeNeedles(line, width_, ls, re, EdgeSide{edges_, toggle_}, layer_);
        if (row < height_ && CCPL::HasMacroDropColor(Line(row + 1), 1, width_) == 0) {
            split_ = SplitBefore(line, Line(row + 1), ls, re);
        }
        if (split_ == 0) split_ = CCPL::HasMacroDropColor(line, 1, width_);
        toggle_ = !toggle_;
        left_.toggle = right_.toggle = toggle_;
    }

    // Where the next row's carriers fall apart into the row's own and new ones lying
    // wholly beside them: the last needle of the left group; 0 when they do not.
    int SplitBefore(const uint8_t* line, const uint8_t* next, int ls, int re) const {
        const uint16_t own = CCPL::GetGauzeMaskFromLine(line, ls, re);
        const uint16_t coming = CCPL::GetGauzeMaskFromLine(next, 1, width_);
        if (CCPL::GetColorNum(coming) <= CCPL::GetColorNum(own) + 1 &&
            (coming & partnerMask_) == 0 && (coming & CCPL::GetTflwPairMask(own, pairs_)) == 0) {
            return 0;
        }
        const uint16_t common = own & coming;
        const uint16_t fresh = coming & ~common;
        if (common == 0 || fresh == 0) return 0;
        const int commonEnd = CCPL::GetMaskMaxEnd(next, 1, width_, common);
        const int freshEnd = CCPL::GetMaskMaxEnd(next, 1, width_, fresh);
        if (commonEnd < CCPL::GetMaskMinStart(next, 1, width_, fresh)) return commonEnd;
        if (freshEnd < CCPL::GetMaskMinStart(next, 1, width_, common)) return freshEnd;
        return 0;
    }

    void SplitRow(int32_t row) {
        if (rightStart_ == 0) {
            rightStart_ = split_ + 1;
            left_.carriers = right_.carriers = edges_;
        }
        uint8_t* line = Line(row);
        const uint16_t leftRow = CCPL::GetGauzeMaskFromLine(line, 1, split_);
        const uint16_t rightRow = CCPL::GetGauzeMaskFromLine(line, rightStart_, width_);
        const uint16_t leftMask =
            GetSideGauzeMask(plane_, width_, row, scanLast_, 1, split_, strip_);
        const uint16_t rightMask =
            GetSideGauzeMask(plane_, width_, row, scanLast_, rightStart_, width_, strip_);
        if (leftRow != 0) {
            SharePartners(left_, right_, leftMask, rightMask, edges_, pairs_);
        } else {
            SharePartners(right_, left_, rightMask, leftMask, edges_, pairs_);
        }
        if (leftRow != 0) {
            SetEdgeNeedles(line, width_, CCheck::GetLeftStart0_16(line, 1, split_),
                           CCheck::GetRghtEnd0_16(line, 1, split_), left_, layer_);
            left_.toggle = !left_.toggle;
        }
        if (rightRow != 0) {
            SetEdgeNeedles(line, width_, CCheck::GetLeftStart0_16(line, rightStart_, width_),
                           CCheck::GetRghtEnd0_16(line, rightStart_, width_), right_, layer_);
            right_.toggle = !right_.toggle;
        }
    }

    int layer_;
    int32_t width_;
    int32_t height_;
    size_t stride_;
    uint8_t* plane_;
    const uint8_t* strip_;
    const uint8_t* pairs_;
    int32_t scanLast_;
    std::array<uint8_t, 4> edges_{};
    uint16_t partnerMask_ = 0;
    int split_ = 0;       // last needle of the left part, 0 while the rows are whole
    int rightStart_ = 0;  // first needle of the right part, 0 until the first split row
    bool toggle_ = false;
    EdgeSide left_;
    EdgeSide right_;
};

}  // namespace

uint8_t EdgeCarrier(uint8_t value) {
    return value >= 1 && value <= 16 ? value : CCPL::GetGauzeFromYarnColor(value);
}

void SetEdgeGauze(uint8_t* row, int32_t width, int32_t needle, uint8_t carrier, int layer) {
    if (row == nullptr || needle < 1 || needle > width || carrier < 1 || carrier > 16 || layer != 0)
        return;
    uint8_t& cell = row[needle - 1];
    for (const int base : {160, 140, 120}) {
        if (cell >= base + 1 && cell <= base + 16) {
            cell = static_cast<uint8_t>(base + carrier);
            return;
        }
    }
}

uint16_t GetSideGauzeMask(const uint8_t* plane, int32_t width, int32_t fromRow, int32_t toRow,
                          int32_t first, int32_t last, const uint8_t* rows) {
    if (plane == nullptr || rows == nullptr) return 0;
    const size_t stride = static_cast<size_t>(PaddedWidth(width));
    uint16_t mask = 0;
    for (int32_t r = std::max(fromRow, 1); r <= toRow; ++r) {
        if (!IsJacquardRow(rows + static_cast<size_t>(r - 1) * ZT_OPT::kSize)) break;
        mask |= CCPL::GetGauzeMaskFromLine(plane + (r - 1) * stride, first, std::min(last, width));
    }
    return mask;
}

bool TrimTflwEdges(CKorvaneDoc& doc, int layer, const std::array<uint8_t, 4>& edges,
                   const DocRect& box) {
    if (!doc.HasCanvas() || layer < 0 || layer >= kPlaneCount) return false;
    DocEdit edit(doc, UndoFlagOf(layer));
    const int32_t endRow = CCPL::GetHeight(doc.GetOptData(), kStripStride, doc.GetHeight());
    const int32_t scanLast = endRow >= 1 ? endRow : doc.GetHeight();
    int32_t first = 1;
    int32_t last = scanLast;
    if (cell_blocks::HasCells(box)) {
        first = std::max(first, box.row + 1);
        last = std::min(last, box.row + box.rows);
    }
    EdgeTrim trim(doc, layer, edges, scanLast);
    for (int32_t row = first; row <= last; ++row) trim.Row(row);
    edit.Commit();
    return true;
}

}  // namespace korvane

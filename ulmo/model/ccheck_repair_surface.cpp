// The whole-design surface repair: each row rewritten by its knit type.

#include <cstddef>
#include <vector>

#include "ulmo/model/carrier_areas.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/smart_rows.h"
#include "ulmo/smart/tflw_all.h"

using ulmo::FillCarrierAreas;
using ulmo::IsValidGauze;
using ulmo::RowStride;

namespace {

// Back and front cells of layout-2 jacquard rows that lose their stitch.
constexpr uint8_t kBackTuckCell = 40;
constexpr uint8_t kFrontTuckCell = 20;
constexpr int kTflwLayout = 2;

void ClearRowGauzes(uint8_t* opt) {
    opt[ZT_OPT::kGauze1] = 0;
    opt[ZT_OPT::kGauze2] = 0;
    opt[ZT_OPT::kGauze3] = 0;
}

// The carrier's own density replaces the row's when yarn densities are on.
void ApplyYarnDumu(uint8_t* opt, uint8_t carrier) {
    // The carrier is checked before it serves as a table index; a table entry of 0 leaves the
    // row's own density in place.
    if (CCPL::m_nEnableYarnDumu == 0 || !IsValidGauze(carrier)) return;
    if (const uint8_t dumu = CCPL::m_nYarnDumu[carrier - 1]) opt[ZT_OPT::kKnitDumu] = dumu;
}

bool IsFrontCell(uint8_t code) { return code == 1 || code == 8; }
bool IsBackCell(uint8_t code) { return code == 2 || code == 9; }

// Layout-2 jacquard of knit type 21: which 0-based needles lose the stitch of the
// earlier cell of the other bed.
bool ThinsCell(uint8_t style, int i) {
    // Needles whose index divides evenly keep their stitch: style 8 keeps 0, 2, 4, style 9 keeps
    // 0, 3, 6 and style 10 keeps 0, 4, 8. Other styles thin nothing.
    return (style == 8 && i % 2 != 0) || (style == 9 && i % 3 != 0) ||
           (style == 10 && i % 4 != 0);
}

// Rewrites codes, carrier lines and option records in place. The neck, the single-carrier flags,
// the run's carrier mask and the last jacquard cells carry over from row to row, so rows must be
// visited upwards from 1, with a fresh object for each design.
class SurfaceRepair {
public:
    SurfaceRepair(uint8_t* const* planes, int width, int height, uint8_t* records)
        : planes_(planes),
          width_(width),
          stride_(static_cast<size_t>(RowStride(width))),
          height_(height),
          records_(records),
          lastFront_(static_cast<size_t>(width), -1),
          lastBack_(static_cast<size_t>(width), -1) {}

    void Run() {
        for (int r = 1; r <= height_; ++r) RepairRow(r);
        // Densities wait for a second pass because Jacquard may still change cells of earlier
        // rows, and the repairs may replace a row's density or its stitch codes.
        for (int r = 1; r <= height_; ++r) FillDumu(r);
    }

private:
    // Rows are 1-based and padded to the stride, so row 1 starts at offset 0 and needle n sits at
    // index n - 1.
    uint8_t* Row(int plane, int r) const { return planes_[plane] + (r - 1) * stride_; }
    uint8_t* Opt(int r) const { return records_ + static_cast<size_t>(r - 1) * ZT_OPT::kSize; }

    void RepairRow(int r) {
        uint8_t* codes = Row(0, r);
        uint8_t* opt = Opt(r);
        // The type is copied first, since the handlers overwrite it in the record; the dispatch
        // below must go by the type the row came with.
        const uint8_t type = opt[ZT_OPT::kKnitType];
        const int left = CCheck::GetLeftStart0_16(codes, 1, width_);
        const int right = CCheck::GetRghtEnd0_16(codes, 1, width_);

        // This has to precede the dispatch, because neck_ decides between TflwAutoNeck and
        // TflwAuto.
        if (type == ZtKnit::kTflwAuto) UpdateNeck(codes, left, right);
        // The carrier set belongs to one run of knit-type-59 rows.
        if (type != ZtKnit::kTflwAll) tflwAllMask_ = 0;

        if (type == ZtKnit::kVNeck) {
            CCheck::ModifyVcllrLine(codes, Row(1, r), width_);
        } else if (type == ZtKnit::kTflwSpread) {
            TflwSpread(codes, opt);
        } else if (type == ZtKnit::kIntasia) {
            FillCarrierAreas(Row(1, r), width_);
        } else if (type == ZtKnit::kFastIntasia) {
            FastIntasia(codes, Row(1, r));
        } else if (ZtKnit::IsJacquard(type)) {
            Jacquard(r, codes, Row(1, r), opt);
        } else if (type == ZtKnit::kTflwAuto && neck_ != 0) {
            TflwAutoNeck(r, codes, Row(1, r), opt, left, right);
        } else if (type == ZtKnit::kTflwAuto) {
            TflwAuto(r, codes, opt);
        } else if (type == ZtKnit::kTflwAll) {
            TflwAll(r, opt);
        } else if (type == ZtKnit::kAutoInlay) {
            AutoInlay(codes, opt, left, right);
        } else {
            // A row of any other type ends the automatic jacquard block, so the next block starts
            // without a neck and with its flags set. The types handled above leave this state
            // alone.
            neck_ = 0;
            singlePrev_ = true;
            leftSingle_ = true;
            rightSingle_ = true;
        }
    }

    // The neck's first needle is found once; later rows search again from it.
    void UpdateNeck(const uint8_t* codes, int left, int right) {
        if (neck_ == 0) {
            if (const int gap = CCPL::GetNeckMidPos(codes, left, right)) {
                // The search gives a 0-based index: a gap found at index 10 makes neck_ 11.
                neck_ = gap + 1;
                // Both sides inherit the state of the undivided fabric below the split.
                leftSingle_ = singlePrev_;
                rightSingle_ = singlePrev_;
            }
        } else {
            // A result of 0 drops the neck, and the row is then handled in one piece by TflwAuto.
            neck_ = CCPL::GetNeckMidPos(codes, neck_, right);
        }
    }

    void TflwSpread(uint8_t* codes, uint8_t* opt) {
        ClearRowGauzes(opt);
        uint8_t carrier = 0;
        // With no single carrier the row keeps its type and codes, but its three carrier fields
        // stay cleared.
        if (!GetSingleGauze(codes, 1, width_, &carrier)) return;
        CCheck::ModifyNormalKnitColor(codes, 1, width_);
        opt[ZT_OPT::kGauze1] = carrier;
        opt[ZT_OPT::kKnitType] = ZtKnit::kPlain;
        opt[ZT_OPT::kStyle] = 0;
        ApplyYarnDumu(opt, carrier);
    }

    void FastIntasia(uint8_t* codes, uint8_t* carriers) {
        // Starting with a carrier taken from the whole row lets stitches left of the first carrier
        // colour receive one too.
        uint8_t inForce = CCPL::HasYarnColor(codes, 1, width_);
        for (int n = 1; n <= width_; ++n) {
            if (const uint8_t plain = CCPL::GetKnitFromYarnColor(codes[n - 1])) {
                // The carrier must be read before the code is overwritten. Code 163 puts carrier 3
                // in force and becomes 8; later stitches without a carrier of their own get 3
                // until another carrier colour follows.
                inForce = CCPL::GetGauzeFromYarnColor(codes[n - 1]);
                codes[n - 1] = plain;
            }
            if (codes[n - 1] != 0 && carriers[n - 1] == 0) carriers[n - 1] = inForce;
        }
    }

    void Jacquard(int r, uint8_t* codes, uint8_t* carriers, const uint8_t* opt) {
        const int first = CCheck::GetLeftStart(codes, 1, width_);
        const int last = CCheck::GetRghtEnd(codes, 1, width_);
        for (int n = 1; n <= width_; ++n) {
            if (n < first || n > last) carriers[n - 1] = 0;
        }
        // Rows of another layout return before the tracking, so a remembered cell may lie several
        // rows back.
        if (opt[ZT_OPT::kTflwFace] != kTflwLayout) return;

        const bool thins = opt[ZT_OPT::kKnitType] == 21;
        const uint8_t style = opt[ZT_OPT::kStyle];
        for (int i = 0; i < width_; ++i) {
            if (IsFrontCell(codes[i])) {
                lastFront_[i] = r;
                // Take index 1 under style 8 with front, back, front in rows 5, 6, 7: row 6 turns
                // the cell of row 5 into 20, and row 7 turns that of row 6 into 40. Two front
                // cells in succession merely move the remembered row up.
                if (lastBack_[i] > 0 && thins && ThinsCell(style, i)) {
                    Row(0, lastBack_[i])[i] = kBackTuckCell;
                }
                lastBack_[i] = -1;
            } else if (IsBackCell(codes[i])) {
                lastBack_[i] = r;
                if (lastFront_[i] > 0 && thins && ThinsCell(style, i)) {
                    Row(0, lastFront_[i])[i] = kFrontTuckCell;
                }
                lastFront_[i] = -1;
            }
        }
    }

    struct Side {
        int from;
        int to;
        bool stitches;
        uint8_t carrier;  // 0 none
    };

    // A side with stitches: its one carrier, or the next rows' carrier when it has no
    // carrier colour; several carriers give none. Returns whether it is single-carrier.
    bool ExamineSide(int r, const uint8_t* codes, Side& side) {
        uint8_t first = 0;
        if (GetSingleGauze(codes, side.from, side.to, &first)) {
            side.carrier = first;
            return true;
        }
        if (first == 0) {
            // The side counts as single-carrier whatever this search returns, even 0.
            side.carrier = CCPL::GetNextValidGauze(planes_, width_, side.from, side.to, r + 1,
                                                   height_, records_);
            return true;
        }
        side.carrier = 0;
        return false;
    }

    // Carrier colours from..to become plain codes; the carrier line gets the carrier
    // except on the neck marker.
    void PaintSide(uint8_t* codes, uint8_t* carriers, int from, int to, uint8_t carrier) {
        for (int n = from; n <= to; ++n) {
            if (const uint8_t plain = CCPL::GetKnitFromYarnColor(codes[n - 1])) {
                codes[n - 1] = plain;
            }
            // Empty needles inside the range get the carrier as well; a range with from above to
            // writes nothing.
            carriers[n - 1] = codes[n - 1] == ZtStitch::kNeckMarker ? 0 : carrier;
        }
    }

    void TflwAutoNeck(int r, uint8_t* codes, uint8_t* carriers, uint8_t* opt, int left,
                      int right) {
        ClearRowGauzes(opt);
        // The needle neck_ itself belongs to the left side.
        Side sides[2] = {{left, neck_, false, 0}, {neck_ + 1, right, false, 0}};
        bool* flags[2] = {&leftSingle_, &rightSingle_};
        for (int s = 0; s < 2; ++s) {
            Side& side = sides[s];
            side.stitches = CCheck::GetLeftStart0_16(codes, side.from, side.to) <= side.to;
            // A side without stitches keeps carrier 0 and the flag from earlier rows.
            if (side.stitches) *flags[s] = ExamineSide(r, codes, side);
        }

        // With stitches on just one side the row becomes plain with that side's carrier. If that
        // side has several carriers, its carrier is 0 and the row keeps its type.
        if (sides[0].stitches != sides[1].stitches) {
            for (int s = 0; s < 2; ++s) {
                const Side& side = sides[s];
                if (side.carrier == 0) continue;
                if (IsValidGauze(side.carrier) && *flags[s]) {
                    CCheck::ModifyNormalKnitColor(codes, side.from, side.to);
                }
                opt[ZT_OPT::kKnitType] = ZtKnit::kPlain;
                opt[ZT_OPT::kGauze1] = side.carrier;
                break;
            }
        } else if (sides[0].stitches && sides[0].carrier != 0 && sides[1].carrier != 0) {
            const uint8_t dumu = opt[ZT_OPT::kKnitDumu];
            opt[ZT_OPT::kKnitType] = ZtKnit::kVNeck;
            // Densities 131 to 198 select style 1, so 130 and 199 both give 2.
            opt[ZT_OPT::kStyle] = dumu >= 131 && dumu <= 198 ? 1 : 2;
            // Each side is painted up to its stitch nearest the neck, which leaves the carrier
            // line of the gap between them untouched.
            PaintSide(codes, carriers, left, CCheck::GetRghtEnd0_16(codes, left, neck_),
                      sides[0].carrier);
            PaintSide(codes, carriers, CCheck::GetLeftStart0_16(codes, neck_ + 1, right), right,
                      sides[1].carrier);
        }
    }

    void TflwAuto(int r, uint8_t* codes, uint8_t* opt) {
        ClearRowGauzes(opt);
        uint8_t carrier = 0;
        const bool single = GetSingleGauze(codes, 1, width_, &carrier) != 0;
        if (!single) carrier = 0;
        // A single-carrier row between two rows of several carriers stays jacquard.
        if (!singlePrev_ && r < height_ && Opt(r + 1)[ZT_OPT::kKnitType] == ZtKnit::kTflwAuto &&
            !GetSingleGauze(Row(0, r + 1), 1, width_, nullptr)) {
            carrier = 0;
        }
        if (IsValidGauze(carrier)) {
            CCheck::ModifyNormalKnitColor(codes, 1, width_);
            opt[ZT_OPT::kGauze1] = carrier;
            opt[ZT_OPT::kKnitType] = ZtKnit::kPlain;
            ApplyYarnDumu(opt, carrier);
        }
        // This records what the row held, not what became of it: a single-carrier row kept as
        // jacquard still counts as single for its successor.
        singlePrev_ = single;
    }

    void TflwAll(int r, uint8_t* opt) {
        ClearRowGauzes(opt);
        // The mask is worked out at the first row of a run and reused by the rest. An empty mask
        // looks the same as none yet, so the next row searches again.
        if (tflwAllMask_ == 0) {
            tflwAllMask_ = GetTflwAllGauzeMask(planes_[0], width_, r, height_, records_);
        }
        if (CCPL::GetColorNum(tflwAllMask_) >= 2) return;
        // GetMinIndex gives 17 for an empty mask, hence the separate 0. A mask of 4 gives carrier
        // 3.
        const uint8_t carrier =
            tflwAllMask_ != 0 ? static_cast<uint8_t>(CCPL::GetMinIndex(tflwAllMask_)) : 0;
        CCheck::SetSingleYarn(planes_[0], width_, records_, r,
                              SkipTflwAllRows(records_, r, height_), carrier);
    }

    void AutoInlay(uint8_t* codes, uint8_t* opt, int left, int right) {
        uint8_t carrier = 0;
        if (GetSingleGauze(codes, left, right, &carrier)) {
            // The other two carrier fields and the row's density are kept here.
            opt[ZT_OPT::kGauze1] = carrier;
            opt[ZT_OPT::kKnitType] = ZtKnit::kPlain;
            CCheck::ModifyNormalKnitColor(codes, left, right);
        } else {
            CCheck::ModifyYarnColor(codes, 1, width_);
        }
    }

    // Density cells left empty among a row's stitches take the row's density.
    void FillDumu(int r) {
        const uint8_t* codes = Row(0, r);
        uint8_t* dumu = Row(2, r);
        const int left = CCheck::GetLeftStart0_16(codes, 1, width_);
        const int right = CCheck::GetRghtEnd0_16(codes, 1, width_);
        // Rows without stitches, and rows with no density cell set between their outer stitches,
        // are left as they are.
        if (left > right || CCheck::IsNull(dumu, left, right)) return;
        const uint8_t value = Opt(r)[ZT_OPT::kKnitDumu];
        // Every cell written, kept or filled: a loop without a branch, which the compiler
        // vectorises.
        for (int n = left; n <= right; ++n) dumu[n - 1] = dumu[n - 1] == 0 ? value : dumu[n - 1];
    }

    // Plane 0 holds the stitch codes, plane 1 the carrier line and plane 2 the densities; the
    // caller owns them.
    uint8_t* const* planes_;
    int width_;
    size_t stride_;
    int height_;
    uint8_t* records_;

    int neck_ = 0;  // 1-based; 0 while no neck is known
    bool singlePrev_ = true;
    bool leftSingle_ = true;
    bool rightSingle_ = true;
    // Bit n - 1 stands for carrier n; 0 also means not yet determined.
    uint16_t tflwAllMask_ = 0;
    // Per needle (0-based): the 1-based row of the last front / back cell of a
    // layout-2 jacquard row; -1 none.
    std::vector<int> lastFront_;
    std::vector<int> lastBack_;
};

}  // namespace

void CCheck::ModifySurface(uint8_t* const* planes, int width, int rows, uint8_t* records,
                           int recordWidth) {
    // Opt steps through the records by kSize, so a record width that rounds to anything else is
    // refused before a byte is touched.
    if (planes == nullptr || planes[0] == nullptr || planes[1] == nullptr ||
        planes[2] == nullptr || records == nullptr || width < 1 || rows < 1 ||
        RowStride(recordWidth) != ZT_OPT::kSize) {
        return;
    }
    int height = GetHeight(records, recordWidth, rows);
    // Without an end mark GetHeight returns -1, and all rows are repaired; otherwise the work
    // stops at the end row.
    if (height < 1) height = rows;
    SurfaceRepair(planes, width, height, records).Run();
}

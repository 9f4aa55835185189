// The carrier check of intarsia, V-neck, partial-jacquard and inlay rows.

#include <cstddef>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/check_codes.h"
#include "ulmo/model/check_fail.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/part_tflw_sect.h"
#include "ulmo/smart/sect_query.h"
#include "ulmo/smart/smart_rows.h"

using ulmo::CheckRecordStride;
using ulmo::FailAt;
using ulmo::FailRow;
using ulmo::IsValidGauze;
using ulmo::RowStride;

namespace {

// Style 1 of an intarsia row takes its carriers from carrier colours, style 2 from the
// carrier line.
constexpr uint8_t kIntasiaByColour = 1;
constexpr uint8_t kIntasiaByLine = 2;

// Checks one row at a time for CheckYinta, choosing the rules by knit type. It borrows the planes,
// records and action-step table, which must outlive it, and reuses its row copies and section list
// from row to row, so their contents mean something only within one call of Row.
class YintaCheck {
public:
    YintaCheck(const uint8_t* const* planes, int width, const uint8_t* records, size_t stride,
               const uint8_t (*actStep)[5])
        : planes_(planes),
          width_(width),
          planeStride_(static_cast<size_t>(RowStride(width))),
          records_(records),
          stride_(stride),
          actStep_(actStep),
          codes_(static_cast<size_t>(width)),
          carriers_(static_cast<size_t>(width)) {}

    int Row(int r) {
        const uint8_t* opt = Opt(r);
        switch (opt[ZT_OPT::kKnitType]) {
        case ZtKnit::kVNeck: return VNeck(r);
        case ZtKnit::kIntasia:
            if (opt[ZT_OPT::kStyle] == kIntasiaByLine) return IntasiaByLine(r);
            if (opt[ZT_OPT::kStyle] == kIntasiaByColour) return IntasiaByColour(r);
            // An intarsia row of any other style passes here; CheckCtrl214 is the check that
            // rejects it.
            return 0;
        case ZtKnit::kTflwSpread: return TflwSpread(r);
        case ZtKnit::kAutoInlay: return AutoInlay(r);
        default: return 0;
        }
    }

private:
    // Rows are 1-based, so row 0 would point before the plane; callers that look back must make
    // sure the earlier row exists.
    const uint8_t* Plane(int p, int r) const { return planes_[p] + (r - 1) * planeStride_; }
    const uint8_t* Opt(int r) const { return records_ + (r - 1) * stride_; }

    // Copies of the row's codes and carrier line for a rewrite that must not touch
    // the design.
    void CopyRow(int r) {
        codes_.assign(Plane(0, r), Plane(0, r) + width_);
        carriers_.assign(Plane(1, r), Plane(1, r) + width_);
    }

    int VNeck(int r) {
        CopyRow(r);
        // The rewrite fills the carrier line between stitches of one carrier and clears it outside
        // the knitting, so that the sections counted next reflect the two sides and not single
        // drawn needles.
        CCheck::ModifyVcllrLine(codes_.data(), carriers_.data(), width_);
        if (CCPL::GetCodeSection(sections_, carriers_.data(), width_) != 2) {
            return FailRow(ZT_CHK_NECK_GAUZE, r);
        }
        return 0;
    }

    int IntasiaByLine(int r) {
        const uint8_t* codes = Plane(0, r);
        const uint8_t* line = Plane(1, r);
        const uint8_t* opt = Opt(r);
        // Carriers in order of appearance; one may not come back after another.
        std::vector<uint8_t> met;
        uint8_t last = 0;
        for (int n = 1; n <= width_; ++n) {
            // Needles that do not knit are skipped without ending a run, so their carrier cells
            // may hold anything.
            if (!CCompile::LineHasKnit(codes + n - 1, 1, actStep_, opt[ZT_OPT::kCancelKnit])) {
                continue;
            }
            const uint8_t c = line[n - 1];
            if (!IsValidGauze(c)) return FailAt(ZT_CHK_INTASIA_GAUZE, n, r);
            // An intarsia carrier must differ from the row's own carrier and from its first wide
            // carrier.
            if (c == opt[ZT_OPT::kGauze1] || c == opt[ZT_OPT::kWideGauze1]) {
                return FailAt(ZT_CHK_WIDE_GAUZE, n, r);
            }
            if (met.empty()) {
                met.push_back(c);
                last = c;
            } else if (c != last) {
                last = c;
                // Reached only when the carrier changes, so a long run is not mistaken for a
                // return. With carriers 3 3 5 5 3 on knitting needles, the change back at the
                // fifth finds 3 in the list and fails there.
                for (uint8_t m : met) {
                    if (m == c) return FailAt(ZT_CHK_GAUZE_REPEAT, n, r);
                }
                met.push_back(c);
            }
        }
        return 0;
    }

    int IntasiaByColour(int r) {
        CopyRow(r);
        // Every stitch takes the carrier in force from the carrier colours, overwriting what plane
        // 1 held for it, so the test below judges the colours and not the drawn carrier line.
        CCheck::ModifyYintaLine(codes_.data(), carriers_.data(), width_);
        for (int n = 1; n <= width_; ++n) {
            if (codes_[n - 1] != 0 && !IsValidGauze(carriers_[n - 1])) {
                return FailAt(ZT_CHK_INTASIA_GAUZE, n, r);
            }
        }
        return 0;
    }

    int TflwSpread(int r) {
        const uint8_t* codes = Plane(0, r);
        if (CCPL::HasFBYarnColor(codes, width_)) return FailRow(ZT_CHK_TFLW_FULL_BED, r);
        // A row of one carrier is accepted at once; the plain-knit and starting-row rules below
        // concern only the rows that remain.
        if (GetSingleGauze(codes, 1, width_, nullptr)) return 0;

        if (const int n = CCompile::HasNormalKnitColor(codes, width_)) {
            return FailAt(ZT_CHK_TFLW_PLAIN_KNIT, n, r);
        }
        // The tests below may look back two rows. Row 3 is the first for which both exist, as rows
        // 2 and 1; for row 2 the second would lie before the plane.
        if (r <= 2) return FailRow(ZT_CHK_TFLW_NO_START, r);
        const uint8_t before = Opt(r - 1)[ZT_OPT::kKnitType];
        if (before == ZtKnit::kPlain) {
            // Carriers whose spans overlap start from a course knitted in the two rows
            // before.
            GetTflwGauzeSect(sections_, codes, width_);
            const int left = CCheck::GetLeftStart0_16(codes, 1, width_);
            const int right = CCheck::GetRghtEnd0_16(codes, 1, width_);
            // Two knitting rows are demanded only if spans overlap within the row's stitches;
            // without overlap a plain row before is enough.
            if (HasOverlapSect(sections_, left, right) && !(RowKnits(r - 1) && RowKnits(r - 2))) {
                return FailRow(ZT_CHK_TFLW_NO_START, r);
            }
        } else if (before != ZtKnit::kTflwSpread && HasMultiGauze(codes, 1, width_)) {
            // After a row that is neither plain nor partial jacquard, several carriers cannot
            // start. After another partial-jacquard row they may continue, so that case passes
            // without a further test.
            return FailRow(ZT_CHK_TFLW_NO_START, r);
        }
        return 0;
    }

    bool RowKnits(int r) const {
        return CCompile::LineHasKnit(Plane(0, r), width_, actStep_,
                                     Opt(r)[ZT_OPT::kCancelKnit]) != 0;
    }

    // Works like the repeat test of IntasiaByLine, but takes carriers from the colours and
    // remembers them as bits. Needles without a carrier colour leave the previous carrier
    // standing: 2, none, 2 passes, while 2, 4, 2 fails at the third needle.
    int AutoInlay(int r) {
        const uint8_t* codes = Plane(0, r);
        uint16_t met = 0;
        uint8_t previous = 0;
        for (int n = 1; n <= width_; ++n) {
            const uint8_t carrier = CCPL::GetGauzeFromYarnColor(codes[n - 1]);
            if (carrier == 0) continue;
            const uint16_t bit = CCPL::GetMaskFromGauze(carrier);
            if (carrier != previous && (met & bit)) return FailAt(ZT_CHK_GAUZE_REPEAT, n, r);
            met = static_cast<uint16_t>(met | bit);
            previous = carrier;
        }
        return 0;
    }

    const uint8_t* const* planes_;
    int width_;
    size_t planeStride_;
    const uint8_t* records_;
    size_t stride_;
    const uint8_t (*actStep_)[5];
    std::vector<uint8_t> codes_;
    std::vector<uint8_t> carriers_;
    std::vector<tagSUOGU> sections_;
};

}  // namespace

int CCheck::CheckYinta(const uint8_t* const* planes, int width, int rows, const uint8_t* records,
                       int recordWidth, const uint8_t (*actStep)[5], uint8_t) {
    const size_t stride = CheckRecordStride(records, recordWidth);
    // The width test also protects the constructor, where a negative width converted to size_t
    // would ask for an enormous buffer.
    if (stride == 0 || planes == nullptr || planes[0] == nullptr || planes[1] == nullptr ||
        width < 1) {
        return 0;
    }
    YintaCheck check(planes, width, records, stride, actStep != nullptr ? actStep : m_bActStep);
    for (int r = 1; r <= rows; ++r) {
        if (const int result = check.Row(r)) return result;
    }
    return 0;
}

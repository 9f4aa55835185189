// V-neck rows whose sides are jacquard: one colour of both sides per cam system, the
// colour's front and back bytes in the two machine rows of one node, the back bed of
// each side with its backing and long floats broken by tucks. Both walks run this code;
// CRowPass holds where they differ.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/backend2/row_pass.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/engine/tflw_rows.h"
#include "ulmo/engine/tflw_tuck.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/check_fail.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace {

using Side = CCompile2::Side;

constexpr int kGroupHolds17 = -102;   // a carrier that no carriage takes is in the group
constexpr int kCarriersApart = -103;  // a colour's two carriers stand on different sides
constexpr uint8_t kUnplacedCarrier = 17;
constexpr uint8_t kVNeckType = 91;
constexpr uint8_t kSidesTogether = 2;  // option byte 55 of a V-neck row
constexpr uint8_t kFloatBacking = 1;   // the backing whose floats get tucks
constexpr uint8_t kMeshColours = 3;
constexpr uint8_t kExtraTuckCam = 4;  // cam code of the extra row's tucks

// One side of the opening: its needles, its yarn list and its colours, the last of them
// on the side's extra carrier when it has one.
struct JacquardSide {
    int first = 0;  // 1-based needles
    int last = 0;
    std::vector<tagYARNINFO> yarns;
    uint8_t extra = 0;
    int colours = 0;

    bool ExtraColour(int k) const { return extra != 0 && k == colours - 1; }
    uint8_t Carrier(int k) const { return ExtraColour(k) ? extra : yarns[k].bGauze; }
};

class VNeckRow3 {
public:
    VNeckRow3(CCompile2& e, Side side, uint8_t* opt, int optWidth, uint8_t** cur, uint8_t* step,
              int16_t row)
        : e_(e),
          pass_(e, side, opt, optWidth, row),
          opt_(opt),
          optWidth_(optWidth),
          cur_(cur),
          step_(step),
          face_(pass_.Opt(ZT_OPT::kTflwFace)),
          tuck_(e.m_nTuckMode, face_),
          front_(tflw::WorkRow(e)),
          back_(tflw::WorkRow(e)),
          extra_(tflw::WorkRow(e)),
          scratch_(tflw::WorkRow(e)) {
        sections_ = std::move(e.m_VNeckLists.sections);
        r_.yarns = std::move(e.m_VNeckLists.yarns);
        left_.yarns = std::move(e.m_VNeckLists.left);
        right_.yarns = std::move(e.m_VNeckLists.right);
        for (auto* yarns : {&r_.yarns, &left_.yarns, &right_.yarns}) yarns->clear();
        sections_.clear();
    }
    ~VNeckRow3() {
        e_.m_VNeckLists.sections = std::move(sections_);
        e_.m_VNeckLists.yarns = std::move(r_.yarns);
        e_.m_VNeckLists.left = std::move(left_.yarns);
        e_.m_VNeckLists.right = std::move(right_.yarns);
    }
    VNeckRow3(const VNeckRow3&) = delete;
    VNeckRow3& operator=(const VNeckRow3&) = delete;

    int Run(int16_t wd0) {
        if (const int refused = ReadRow(wd0); refused != 0) return refused;
        if (e_.m_nCurSys > 1 && LastSystemMoves() && !pass_.Turn()) return ZT_ST_WRITE_CON_FAILED;
        PrepareBacking();
        const int colours = std::max(left_.colours, right_.colours);
        bool turned = false;  // the carriage turned for the colour's carriers
        for (int k = 0; k < colours;) {
            const int at = StartColour(k);
            if (at == 0) return ulmo::FailRow(kCarriersApart, pass_.SrcRow());
            if (at == 2) {
                // A carrier that still faces away after a turn stops the row rather
                // than turning the carriage again.
                if (turned) {
                    CCPL::SendStatus(ZT_ST_GAUZE_POS_ERROR, pass_.SrcRow());
                    return ZT_ST_GAUZE_POS_ERROR;
                }
                if (!pass_.TurnWrongSide()) return ZT_ST_WRITE_CON_FAILED;
                turned = true;
                continue;
            }
            turned = false;
            if (!KnitColour(k)) return ZT_ST_WRITE_CON_FAILED;
            ++k;
        }
        for (int n = 0; n < e_.m_nWidth; ++n) CCompile::StepOn(cur_[0], step_, n);
        // The jacquard rows after this one start their backing and rotation afresh.
        e_.m_nTflwPrev[1] = 0;
        e_.m_nTflwPrev[2] = 0;
        return 0;
    }

private:
    // The sides, the yarn lists and the colour counts. A row this mode cannot knit stops
    // with its status: -121 with the row (no two sides, no yarn group, a side list
    // shorter than the colours, no colour at all), or -102.
    int ReadRow(int16_t wd0) {
        std::vector<tagSUOGU>& sections = sections_;
        CCPL::GetCodeSection(sections, cur_[1], std::clamp<int>(wd0, 0, e_.m_nWidth));
        r_.backing = pass_.Opt(ZT_OPT::kStyle);
        r_.group = pass_.Opt(ZT_OPT::kYarnGroup);
        r_.colours = static_cast<uint8_t>(pass_.Opt(ZT_OPT::kKnitType) / 10);
        if (sections.size() != 2 || r_.group < 1 || r_.group > ulmo::kYarnGroups) return Refuse();
        if (CGauze::HasGroupGauze(e_.m_YarnData, r_.group, kUnplacedCarrier)) {
            return ulmo::FailRow(kGroupHolds17, pass_.Row() + 1);
        }
        CGauze::GetYarnGroup(r_.yarns, e_.m_YarnData, r_.group);
        CGauze::GetLeftYarnGroup(left_.yarns, e_.m_YarnData, r_.group);
        CGauze::GetRightYarnGroup(right_.yarns, e_.m_YarnData, r_.group);
        const struct {
            JacquardSide& side;
            const tagSUOGU& section;
            int extraByte;
        } sides[] = {{left_, sections[0], ZT_OPT::kWideGauze1},
                     {right_, sections[1], ZT_OPT::kWideGauze2}};
        for (const auto& s : sides) {
            if (s.side.yarns.size() < r_.colours) return Refuse();
            s.side.first = s.section.nStart;
            s.side.last = s.section.nEnd;
            const uint8_t extra = pass_.Opt(s.extraByte);
            const bool held =
                std::any_of(r_.yarns.begin(), r_.yarns.end(),
                            [extra](const tagYARNINFO& y) { return y.bGauze == extra; });
            s.side.extra = ulmo::IsValidGauze(extra) && !held ? extra : 0;
            s.side.colours = r_.colours + (s.side.extra != 0 ? 1 : 0);
        }
        if (left_.colours == 0 && right_.colours == 0) return Refuse();
        return 0;
    }

    int Refuse() const {
        CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR, pass_.SrcRow());
        return ZT_ST_KNIT_TYPE_ERROR;
    }

    // Does the last system of the pass transfer or rack? The sides knit in a pass of
    // their own then.
    bool LastSystemMoves() const {
        const std::vector<tagACTINFO>& acts = e_.m_vActInfo[std::min(e_.m_nCurSys - 2, 3)];
        return std::any_of(acts.begin(), acts.end(), [](const tagACTINFO& a) {
            return ulmo::IsTranAction(a.bAct) || ulmo::IsRockLetter(a.bAct);
        });
    }

    // The back-bed work row of both sides. After a V-neck row of both sides in one pass
    // with a yarn group the backing goes on from that row's; otherwise it starts afresh
    // from each side's own list.
    void PrepareBacking() {
        const int prev = pass_.Row() - 1;
        const auto prevByte = [&](int byte) { return e_.OptByte(opt_, optWidth_, prev, byte); };
        if (prev >= 0 && prevByte(ZT_OPT::kKnitType) == kVNeckType &&
            prevByte(ZT_OPT::kStyle) == kSidesTogether && prevByte(ZT_OPT::kYarnGroup) != 0) {
            for (const JacquardSide* s : {&left_, &right_}) {
                e_.GetBackData(cur_[1], Section(*s), r_.colours, r_.backing, r_.yarns, 0);
            }
            ++e_.m_nRowMark1;
            return;
        }
        std::fill_n(e_.TflwBackRow(), e_.m_nWidth, uint8_t{0});
        for (const JacquardSide* s : {&left_, &right_}) {
            if (r_.colours == kMeshColours && r_.backing == tflw::kMeshBacking) {
                CCompile::GetBackMesh37Mode(e_.TflwBackRow(), cur_[1], s->first, s->last, s->yarns);
            } else {
                e_.GetBackData(cur_[1], Section(*s), r_.colours, r_.backing, s->yarns, 0);
            }
        }
        e_.m_nRowMark1 = 0;
        e_.m_nRowMark2 = 0;
    }

    static tagTRANSFER Section(const JacquardSide& s) {
        return tagTRANSFER{static_cast<int16_t>(s.first), static_cast<int16_t>(s.last), 0};
    }

    // The next system takes colour k's carriers, in the order of the carriage's travel.
    // Returns CGauze::CheckGauzePos of the pair: 0 they face different ways, 2 the
    // first does not stand where the pass starts.
    int StartColour(int k) {
        uint8_t* block = pass_.Block();
        std::memset(block, 0, sizeof e_.m_bSysGauze[0]);
        const JacquardSide* order[2] = {&left_, &right_};
        if (e_.m_bDirection != 0) std::swap(order[0], order[1]);
        uint8_t pair[2] = {};
        int count = 0;
        for (const JacquardSide* s : order) {
            if (k < s->colours) pair[count++] = s->Carrier(k);
        }
        block[0] = pair[0];
        block[2] = pair[1];
        return e_.m_Gauze.CheckGauzePos(pair, e_.m_bDirection);
    }

    // Colour k of both sides on the next system: a node of a front and a back row, and
    // the extra row of its tucks. 0 when a control record could not be built.
    bool KnitColour(int k) {
        const int sys = pass_.System() - 1;
        // Codes restart at 4 for each colour: the colour's rows are machine rows of their own.
        e_.m_Cam.ClearCodeInfo();
        uint8_t nextCam = 4;
        for (std::vector<uint8_t>* row : {&front_, &back_, &extra_}) {
            std::fill(row->begin(), row->end(), uint8_t{0});
        }
        if (k < left_.colours) KnitSide(left_, k, sys, nextCam);
        if (k < right_.colours) KnitSide(right_, k, sys, nextCam);

        tflw::AddBackingMarker(e_, sys, face_, front_, back_);
        e_.m_nSysDatLine[sys][1] = static_cast<uint16_t>(e_.m_nDatCount + 2);
        e_.m_nSysOptRow[sys] = pass_.Row();
        tflw::NextUserRow(e_);
        if (pass_.Con()) {
            e_.m_nDatCount = static_cast<int16_t>(e_.m_nDatCount + 2);
        } else {
            // The sides' carriers are in the masks already, each over its own side.
            tflw::StorePass(e_, front_.data(), back_.data(), true, 0, 0);
        }
        ++e_.m_nCurSys;
        if (!pass_.TurnIfFull()) return false;
        tflw::NextYarn(e_, r_);
        return !tflw::AnyByte(extra_) || ExtraRow();
    }

    // One side's needles of colour k, its floats tucked on backing type 1; its carrier
    // goes to the far end of the side and turns, and the side gets its backing.
    void KnitSide(const JacquardSide& s, int k, int sys, uint8_t& nextCam) {
        const uint8_t carrier = s.Carrier(k);
        const uint8_t* codes = cur_[0];
        tuck_.Enable(s.first - 1, s.last - 1);
        tuck_.StartPass();
        for (int j = s.first - 1; j < s.last; ++j) {
            e_.ProcessTFlwAct(cur_, step_, front_.data(), back_.data(), j, carrier, nextCam,
                              e_.m_nRowMark1);
            if (r_.backing == kFloatBacking) {
                const tagACTINFO tucked =
                    tuck_.Needle(e_, codes, front_.data(), back_.data(), extra_.data(), j, nextCam);
                if (tucked.bAct != 0) {
                    CCompile::AddActInfo(e_.m_vActInfo[sys], tucked);
                    continue;
                }
            }
            tflw::AddNeedleRecord(e_.m_vActInfo[sys], ulmo::CurrentAction(codes, step_, j), front_[j],
                                  back_[j]);
        }
        e_.m_Gauze.ChangeGauzePos(carrier,
                                  static_cast<int16_t>(e_.m_bDirection == 0 ? s.last : s.first));
        e_.m_Gauze.ShiftGauzeDrt(carrier);
        // The extra colour has no place among the list's colours to back.
        if (!s.ExtraColour(k)) {
            e_.GetBackLine(cur_[1], back_.data(), carrier, Section(s), r_.colours, r_.backing,
                           static_cast<uint8_t>(k), s.yarns, scratch_.data());
        }
        if (!pass_.Con()) {
            uint16_t* masks = e_.HeadLine().pGauzeMask.data();
            CCompile::FillGauzePoint(masks, front_.data(), s.first, s.last, carrier);
            CCompile::FillGauzePoint(masks, back_.data(), s.first, s.last, carrier);
        }
        e_.m_nSysDatLine[sys][0] = static_cast<uint16_t>(e_.m_nDatCount + 1);
        e_.m_nSysOptRow[sys] = pass_.Row();
    }

    // The tucks that ask for a row of their own follow the colour's node on the next
    // system, without a carrier.
    bool ExtraRow() {
        pass_.NameLine(true);
        e_.m_vActInfo[pass_.System() - 1].push_back(tagACTINFO{tuck_.ExtraAction(), kExtraTuckCam});
        if (pass_.Con()) {
            ++e_.m_nDatCount;
        } else {
            e_.StoreLine(extra_.data());
        }
        ++e_.m_nCurSys;
        return pass_.TurnIfFull() != 0;
    }

    CCompile2& e_;
    CRowPass pass_;
    const uint8_t* opt_;
    const int optWidth_;
    uint8_t** cur_;
    uint8_t* step_;
    const uint8_t face_;
    TflwTuck tuck_;
    tflw::RowSettings r_;  // yarns: the group list
    JacquardSide left_, right_;
    std::vector<tagSUOGU> sections_;  // the two sides' needles
    CPooledRow front_, back_, extra_;
    CPooledRow scratch_;  // shared by the backing of the row's colours
};

}  // namespace

int CCompile2::ProcessZTVCllrDat3(uint8_t* opt, int optWidth, int, uint8_t** cur, uint8_t* step,
                                  int16_t row, int16_t wd0) {
    return VNeckRow3(*this, Side::Dat, opt, optWidth, cur, step, row).Run(wd0);
}

int CCompile2::ProcessZTVCllrCon3(uint8_t* opt, int optWidth, int, uint8_t** cur, uint8_t* step,
                                  int16_t row, int16_t wd0) {
    return VNeckRow3(*this, Side::Con, opt, optWidth, cur, step, row).Run(wd0);
}

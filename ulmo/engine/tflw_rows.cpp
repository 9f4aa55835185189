/*
 * Lays the colour passes of a jacquard row as needle bytes, action records and machine lines.
 * ReadSettings and StartRow open a row and EndRow closes it; in between each pass is knitted and
 * backed, or replayed from notes taken earlier. What outlives a row sits in CCompile: m_nTflwPrev
 * holds the yarn index, backing type and group, m_nRowMark1 the backing phase and m_nRowMark2 the
 * row of the user backing table.
 */
#include "ulmo/engine/tflw_rows.h"

#include <algorithm>

#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/model/same_gauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace tflw {

namespace {

constexpr uint8_t kFaceFront = 1;     // option byte 57: the backing on the front bed
constexpr uint8_t kPlaneBacking = 17;  // backing types per needle from the third plane

}  // namespace

int ReadSettings(CCompile& e, const uint8_t* opt, int optWidth, int16_t row,
                 RowSettings& out) {
    out.backing = e.OptByte(opt, optWidth, row, ZT_OPT::kStyle);
    out.group = e.OptByte(opt, optWidth, row, ZT_OPT::kYarnGroup);
    // Integer division keeps the tens: knit type 34 gives 3 colours.
    out.colours = static_cast<uint8_t>(e.OptByte(opt, optWidth, row, ZT_OPT::kKnitType) / 10);
    CGauze::GetYarnGroup(out.yarns, e.m_YarnData, out.group);
    // CurrentYarn indexes the list unchecked, so an empty group has to stop the row here.
    if (out.yarns.empty()) {
        CCPL::SendStatus(ZT_ST_GAUZE_POS_ERROR, CCompile::SrcRow(opt, optWidth, row));
        return 0;
    }
    const bool elastic = std::find_if(out.yarns.begin(), out.yarns.end(),
                                      CSameGauze(tflw::kElasticColour)) != out.yarns.end();
    // Counted from the knit type, not from the number of yarn records: 3 colours with an elastic
    // record make 4 passes.
    out.passes = out.colours + (elastic ? 1 : 0);
    return 1;
}

void StartRow(CCompile& e, const RowSettings& r, bool clearBack) {
    // m_nTflwPrev still describes the row before, so this has to run ahead of EndRow. A new type
    // followed by two rows of the same type gives phases 0, 1, 2.
    if (r.backing == e.m_nTflwPrev[1]) {
        ++e.m_nRowMark1;
    } else {
        if (clearBack) std::fill_n(e.TflwBackRow(), e.m_nWidth, uint8_t{0});
        e.m_nRowMark1 = 0;
        e.m_nRowMark2 = 0;
    }
    // The index is checked even when the group stays the same: index 3 with 3 records would read
    // past the list in CurrentYarn.
    if (r.group != e.m_nTflwPrev[2] || e.m_nTflwPrev[0] >= r.yarns.size()) {
        e.m_nTflwPrev[0] = 0;
    }
}

const tagYARNINFO& CurrentYarn(const CCompile& e, const RowSettings& r) {
    return r.yarns[e.m_nTflwPrev[0]];
}

// With 3 records the index runs 0, 1, 2, 0.
void NextYarn(CCompile& e, const RowSettings& r) {
    const size_t next = e.m_nTflwPrev[0] + 1u;
    e.m_nTflwPrev[0] = next < r.yarns.size() ? static_cast<uint8_t>(next) : 0;
}

void EndRow(CCompile& e, const RowSettings& r, const uint8_t* codes, uint8_t* steps) {
    // The steps may move only after the row's last pass, because KnitColour reads each needle's
    // action at its present step.
    for (int n = 0; n < e.m_nWidth; ++n) CCompile::StepOn(codes, steps, n);
    e.m_nTflwPrev[1] = r.backing;
    e.m_nTflwPrev[2] = r.group;
}

// m_nCurSys counts from 1. Clamping keeps the index within 0 to 3, so 0 gives the first block and
// 5 the last.
int CurrentSystem(const CCompile& e) { return std::clamp<int>(e.m_nCurSys, 1, 4) - 1; }

uint8_t* PassBlock(CCompile& e) { return e.m_bSysGauze[CurrentSystem(e)]; }

void AddNeedleRecord(std::vector<tagACTINFO>& acts, uint8_t action, uint8_t front, uint8_t back) {
    if (front == 0 && back == 0) return;
    // The front byte wins when both are set. A back byte of 0x22 alone records 2, a front byte of
    // 17 (0x11) records 1.
    const uint8_t value = front != 0 ? front : back;
    CCompile::AddActInfo(acts, tagACTINFO{action, static_cast<uint8_t>(value & 0x0F)});
}

void StartPassRecord(CCompile& e, int sys, int16_t row, uint8_t colour) {
    e.m_nSysDatLine[sys][0] = static_cast<uint16_t>(e.m_nDatCount + 1);
    if (colour == tflw::kElasticColour) e.m_nSysDatLine[sys][1] = e.m_nSysDatLine[sys][0];
    e.m_nSysOptRow[sys] = row;
}

// The line count and the cam list's size are part of the key, so both walks build equal keys only
// while these have grown alike in both.
CTflwPassMemo::Key PassKey(const CCompile& e, int16_t row, uint8_t colour, int phase) {
    return {row, colour, e.m_bDirection, phase, e.m_nDatCount, e.m_Cam.GetCodeInfoSize()};
}

void TakeNotedNeedles(CCompile& e, const CTflwPassMemo::Pass& noted, std::vector<tagACTINFO>& acts) {
    for (const tagACTINFO& act : e.m_TflwPasses.Acts(noted)) CCompile::AddActInfo(acts, act);
    // Later keys count these cams; left out, the keys of the following passes would no longer
    // equal the needle walk's.
    for (const tagCODEINFO& info : e.m_TflwPasses.Cams(noted)) e.m_Cam.AddCodeInfo(info);
    // No needle is processed on this path, so the elastic line's system has to be set here.
    if (noted.elastic) e.m_nTflwSys = e.m_nCurSys;
}

KnitResult KnitColour(CCompile& e, const uint8_t* const* planeRows, const uint8_t* steps,
                      TflwTuck& tuck, uint8_t colour, int phase, uint8_t* front, uint8_t* back,
                      uint8_t* extra, std::vector<tagACTINFO>* acts) {
    const int width = e.m_nWidth;
    std::fill_n(front, width, uint8_t{0});
    std::fill_n(back, width, uint8_t{0});
    std::fill_n(extra, width, uint8_t{0});
    const bool elastic = colour == tflw::kElasticColour;
    KnitResult result;
    uint8_t& nextCam = result.nextCam;
    // Dereferences acts, so it may be called only when a list was given.
    const auto record = [&](int n) {
        if (front[n] == 0 && back[n] == 0) return;
        const uint8_t action = elastic ? ElasticAction(front[n])
                                       : ulmo::CurrentAction(planeRows[0], steps, n);
        AddNeedleRecord(*acts, action, front[n], back[n]);
    };
    if (!tuck.Enabled()) {
        // A needle's bytes then depend on no other needle's: the pass first, its records after.
        e.ProcessTFlwPass(planeRows, steps, front, back, colour, nextCam, phase);
        // Only the elastic line's needles are in its front row.
        result.elastic = elastic && std::any_of(front, front + width, [](uint8_t b) { return b != 0; });
        if (acts != nullptr) {
            for (int n = 0; n < width; ++n) record(n);
        }
        return result;
    }
    // Drops the gap left open at the end of the previous pass, which must not count towards this
    // one.
    tuck.StartPass();
    for (int n = 0; n < width; ++n) {
        e.ProcessTFlwAct(planeRows, steps, front, back, n, colour, nextCam, phase);
        // Tested before the tuck is tried, since a tuck can write front[n] and would then pass for
        // a needle of the elastic line.
        if (elastic && front[n] != 0) result.elastic = true;
        // Needs the bytes just laid at n to tell whether the needle is empty. Sharing nextCam
        // keeps tuck cams and pattern cams from taking the same number.
        const tagACTINFO tucked = tuck.Needle(e, planeRows[0], front, back, extra, n, nextCam);
        if (acts == nullptr) continue;
        // The tuck brings its own action; record would see the new cam and add a second entry with
        // the pattern's action.
        if (tucked.bAct != 0) {
            CCompile::AddActInfo(*acts, tucked);
            continue;
        }
        record(n);
    }
    return result;
}

void LayBacking(CCompile& e, const RowSettings& r, uint8_t face, const uint8_t* const* planeRows,
                const tagTRANSFER& whole, uint8_t colour, uint8_t index, uint8_t* front,
                uint8_t* back, uint8_t* mark) {
    if (face == kFaceFront) {
        if (r.backing == kPlaneBacking) return;
        e.GetBackLine(planeRows[1], front, colour, whole, r.colours, r.backing, index, r.yarns, mark);
        for (int n = 0; n < e.m_nWidth; ++n) {
            // The low nibble decides, so 0x22 becomes 17 (0x11). Its low nibble is 1, the value
            // HoldsBackingMarker looks for on the front.
            if ((front[n] & 0x0F) == 2) front[n] = tflw::kOnOtherBed;
        }
    } else if (r.backing == kPlaneBacking) {
        e.GetBackLine(planeRows, back, colour, whole.nLast, r.colours, index, r.yarns, mark);
    } else {
        e.GetBackLine(planeRows[1], back, colour, whole, r.colours, r.backing, index, r.yarns, mark);
    }
}

void LayNotedBacking(CCompile& e, const RowSettings& r, uint8_t face, const uint8_t* const* planeRows,
                     const tagTRANSFER& whole, uint8_t colour, uint8_t index,
                     std::vector<uint8_t>& front, std::vector<uint8_t>& back, uint8_t* mark) {
    // The work rows still hold an earlier pass, and LayBacking does not clear them.
    std::fill(front.begin(), front.end(), uint8_t{0});
    std::fill(back.begin(), back.end(), uint8_t{0});
    LayBacking(e, r, face, planeRows, whole, colour, index, front.data(), back.data(), mark);
    // A pass that is really knitted steps the table after its backing too, so both walks stay on
    // the same table row.
    NextUserRow(e);
}

void AddBackingMarker(CCompile& e, int sys, uint8_t face, const std::vector<uint8_t>& front,
                      const std::vector<uint8_t>& back) {
    if (HoldsBackingMarker(face, front, back)) AddBackingMarker(e, sys, face);
}

bool HoldsBackingMarker(uint8_t face, const std::vector<uint8_t>& front,
                        const std::vector<uint8_t>& back) {
    const bool onFront = face == kFaceFront;
    const std::vector<uint8_t>& bytes = onFront ? front : back;
    const uint8_t value = onFront ? 1 : 2;
    return std::any_of(bytes.begin(), bytes.end(), [value](uint8_t b) { return (b & 0x0F) == value; });
}

void AddBackingMarker(CCompile& e, int sys, uint8_t face) {
    const uint8_t value = face == kFaceFront ? 1 : 2;
    CCompile::AddActInfo(e.m_vActInfo[sys], tagACTINFO{value, value});
}

void StorePass(CCompile& e, const uint8_t* front, const uint8_t* back, bool withBack,
               uint8_t carrier, uint8_t partner) {
    const int width = e.m_nWidth;
    tagLINEDATA& head = e.HeadLine();
    // Front and back are separate lines: from 10 the count goes to 12 with a back row, to 11
    // without.
    e.m_nDatCount = static_cast<int16_t>(e.m_nDatCount + (withBack ? 2 : 1));
    // A streamed row keeps no carriers per needle: only a walk driven by hand reads them.
    if (!e.m_bStreamLines) {
        // Both carriers mark the same mask, and the back row adds its needles to those of the
        // front.
        for (uint8_t c : {carrier, partner}) {
            CCompile::FillGauzePoint(head.pGauzeMask.data(), front, 1, width, c);
            if (withBack) CCompile::FillGauzePoint(head.pGauzeMask.data(), back, 1, width, c);
        }
    }
    head.bGauze = 1;
    head.bDirection = e.m_bDirection;
    e.FinishLine(front, withBack ? back : nullptr);
}

void MoveCarriers(CCompile& e, uint8_t carrier, uint8_t partner, int needle) {
    for (uint8_t c : {carrier, partner}) {
        e.m_Gauze.ChangeGauzePos(c, static_cast<int16_t>(needle));
        e.m_Gauze.ShiftGauzeDrt(c);
    }
}

void NextUserRow(CCompile& e) {
    // A height of 3 gives 0, 1, 2, 0; a height of 0 stays at 0.
    if (++e.m_nRowMark2 >= e.m_nTflwUserH) e.m_nRowMark2 = 0;
}

CPooledRow WorkRow(CCompile& e) {
    // A negative width would turn into a huge size in the cast, so it counts as 0.
    return CPooledRow(e.m_RowPool, static_cast<size_t>(std::max<int>(e.m_nWidth, 0)));
}

bool AnyByte(const std::vector<uint8_t>& row) {
    return std::any_of(row.begin(), row.end(), [](uint8_t b) { return b != 0; });
}

}  // namespace tflw

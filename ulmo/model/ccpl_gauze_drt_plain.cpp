#include <vector>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/ccpl_gauze_drt.h"
#include "ulmo/model/zt_opt.h"

using ulmo::GetGauzePassDrt;
using ulmo::GetKnitOrCodeSpan;
using ulmo::IsValidGauze;
using ulmo::RecordGauze;
using ulmo::SetGauzeSide;
using ulmo::SideAfterPass;

// Row finders of plain rows and of rows whose carriers are drawn in the carrier line.

int CCPL::GetNormalFlwGauzeDrt(const uint8_t* row, int width, const uint8_t* records, int optWidth,
                               int index, tagGAUZEINFO* plan) {
    const uint8_t* opt = records + static_cast<size_t>(index) * ZT_OPT::kSize;
    uint8_t gauze[2] = {0, 0};
    m_Cam.GetGauze(records, optWidth, index, gauze, m_nSysCams == 3 ? 3 : 2);
    if (opt[ZT_OPT::kCamSlot] != 0) m_Cam.SetLastCamGauze(opt[ZT_OPT::kCamSlot]);

    const int carrier = gauze[0];
    // A wide carrier equal to the carrier is the same carrier: it moves once.
    const int wide = gauze[1] != gauze[0] ? gauze[1] : 0;
    const int drt = GetGauzePassDrt(m_Gauze, carrier);
    if (drt == 0) return 0;
    m_Gauze.ShiftGauzeDrt(static_cast<uint8_t>(carrier));
    if (IsValidGauze(wide)) m_Gauze.ShiftGauzeDrt(static_cast<uint8_t>(wide));

    int left = 0;
    int right = 0;
    GetKnitOrCodeSpan(row, width, left, right);
    RecordGauze(plan, carrier, left, right);
    RecordGauze(plan, wide, left, right);
    if (plan != nullptr) plan->bDrt = static_cast<uint8_t>(drt);
    return drt;
}

int CCPL::GetYintaGauzeDrt(const uint8_t* line, int width, const uint8_t* opt, tagGAUZEINFO* plan) {
    std::vector<tagSUOGU> runs;
    const int last = CCheck::GetRghtEnd(line, 1, width);
    CGauze::ReadYintaGauze(line, runs, 0, last - 1);
    if (runs.empty()) return 0;
    const int drt = GetGauzePassDrt(m_Gauze, runs.front().bValue);
    if (drt == 0) return 0;

    // Runs are 0-based; the plan counts needles from 1.
    auto pass = [&](int carrier, const tagSUOGU& run) {
        if (!IsValidGauze(carrier)) return;
        m_Gauze.ShiftGauzeDrt(static_cast<uint8_t>(carrier));
        RecordGauze(plan, carrier, run.nStart + 1, run.nEnd + 1);
    };
    for (const tagSUOGU& run : runs) pass(run.bValue, run);
    // Two runs are the two sides of a V-neck: each side's extra carrier goes with it.
    if (runs.size() == 2) {
        pass(opt[ZT_OPT::kGauze1], runs[0]);
        pass(opt[ZT_OPT::kWideGauze1], runs[1]);
    }
    if (plan != nullptr) plan->bDrt = static_cast<uint8_t>(drt);
    return drt;
}

int CCPL::GetYinta3GauzeDrt(const uint8_t* line, int width, int index, int first,
                            tagGAUZEINFO* plan) {
    const int drt = (index - first) % 2 == 0 ? 1 : 2;
    std::vector<tagSUOGU> runs;
    CGauze::ReadYintaGauze(line, runs, 0, width - 1);
    for (const tagSUOGU& run : runs) {
        SetGauzeSide(m_Gauze, run.bValue, SideAfterPass(drt));
        RecordGauze(plan, run.bValue, run.nStart + 1, run.nEnd + 1);
    }
    if (plan != nullptr) plan->bDrt = static_cast<uint8_t>(drt);
    return drt;
}

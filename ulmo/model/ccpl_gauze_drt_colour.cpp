/*
 * Finds the pass direction of a row from the side where one of its carriers stands, then moves the
 * carriers to the side where the pass ends. Those sides live in m_Gauze and carry over to the next
 * row, so rows must be handled in knitting order. A direction of 0 means no usable carrier was
 * found, and then neither sides nor plan change.
 */
#include <vector>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/ccpl_gauze_drt.h"
#include "ulmo/smart/inlay_sect.h"
#include "ulmo/smart/part_tflw_sect.h"
#include "ulmo/smart/smart_rows.h"

using ulmo::GetGauzePassDrt;
using ulmo::GetStitchSpan;
using ulmo::RecordGauze;
using ulmo::SetGauzeSide;
using ulmo::SideAfterPass;

// Row finders of rows whose carriers are drawn as carrier colours in plane 0.

int CCPL::GetTflwSpreadGauzeDrt(const uint8_t* row, int width, tagGAUZEINFO* plan) {
    // Read before the loop moves any carrier, since the whole row shares this one direction.
    const int drt = GetGauzePassDrt(m_Gauze, HasYarnColor(row, 1, width));
    if (drt == 0) return 0;
    std::vector<tagSUOGU> sections;
    GetTflwGauzeSect(sections, row, width);
    for (const tagSUOGU& section : sections) {
        const int carrier = GetGauzeFromYarnColor(section.bValue);
        // Setting the side outright makes repeats harmless: with direction 1, a carrier that has
        // two sections still ends at the right.
        SetGauzeSide(m_Gauze, carrier, SideAfterPass(drt));
        RecordGauze(plan, carrier, section.nStart, section.nEnd);
    }
    if (plan != nullptr) plan->bDrt = static_cast<uint8_t>(drt);
    return drt;
}

int CCPL::GetAutoIntasiaGauzeDrt(const uint8_t* row, int width, tagGAUZEINFO* plan) {
    // The plain stitches take the carrier colours they will knit with.
    std::vector<uint8_t> copy(row, row + width);
    // Works on the copy, so the caller's row keeps its plain stitches.
    SetRowGauzeColor(nullptr, copy.data(), width, nullptr);
    const int drt = GetGauzePassDrt(m_Gauze, HasYarnColor(copy.data(), 1, width));
    if (drt == 0) return 0;
    std::vector<tagSUOGU> sections;
    GetInlayGauzeSect(sections, copy.data(), 1, width, m_Smart.m_nPassDrt);
    for (const tagSUOGU& section : sections) {
        // The section value already is a carrier number here, unlike in GetTflwSpreadGauzeDrt,
        // where it is a colour to convert.
        SetGauzeSide(m_Gauze, section.bValue, SideAfterPass(drt));
        RecordGauze(plan, section.bValue, section.nStart, section.nEnd);
    }
    if (plan != nullptr) plan->bDrt = static_cast<uint8_t>(drt);
    return drt;
}

int CCPL::GetTflwAirGauzeDrt(const uint8_t* row, int width) {
    int left = 0;
    int right = 0;
    GetStitchSpan(row, width, left, right);
    const int carrier = HasAirYarnColor(row, left, right);
    const int drt = GetGauzePassDrt(m_Gauze, carrier);
    // The direction is taken first because the shift changes the side it is read from.
    if (drt != 0) m_Gauze.ShiftGauzeDrt(static_cast<uint8_t>(carrier));
    return drt;
}

int CCPL::GetComplexGauzeDrt(const uint8_t* row, int width, tagGAUZEINFO* plan) {
    int left = 0;
    int right = 0;
    GetStitchSpan(row, width, left, right);
    const int carrier = HasYarnColor(row, left, right);
    const int drt = GetGauzePassDrt(m_Gauze, carrier);
    if (drt == 0) return 0;
    // One pass now; the smart passes split the row into a pass per carrier later.
    m_Gauze.ShiftGauzeDrt(static_cast<uint8_t>(carrier));
    // Comes after the shift, so the carrier's side advances even when the caller wants no plan.
    if (plan == nullptr) return drt;
    std::vector<tagSUOGU> areas;
    GetAreaForYarnColor(areas, row, left, right);
    for (const tagSUOGU& area : areas) RecordGauze(plan, area.bValue, area.nStart, area.nEnd);
    plan->bDrt = static_cast<uint8_t>(drt);
    return drt;
}

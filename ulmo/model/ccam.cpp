/*
 * Rotates a row's two or three carriers from pass to pass and keeps the code and fake-transfer
 * records in two lists. NextCamSlot holds the rule: from the last slot and the validity of the
 * three carrier bytes it gives the next slot and the new last slot. GetGauze feeds it
 * m_bLastCamGauze and stores the result, and ReadGauzeMouth calls GetGauze row by row, so the
 * order of calls decides the carriers. The last slot belongs to each object, while the last row
 * asked for is static and shared by all objects.
 */
#include "ulmo/model/ccam.h"

#include <cstddef>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsValidGauze;
using ulmo::RowStride;

namespace {

constexpr int kGauzeByte = ZT_OPT::kGauze1;  // bytes 59, 60, 61

// Records must reach the wide-carrier bytes.
bool HasCarrierBytes(int recordWidth) { return RowStride(recordWidth) > ZT_OPT::kWideGauze1 + 2; }

}  // namespace

int CCam::s_nLastGauzeRow = -1;

CCam::CCam() : m_bLastCamGauze(0) {}

CCam::~CCam() = default;

void CCam::ResetState() { s_nLastGauzeRow = -1; }

// The return value alone does not tell whether a carrier was found: bad input and a row without a
// slot also return 1, with both bytes of out at 0. Only out[0] shows it.
int CCam::GetGauze(const uint8_t* records, int recordWidth, int row, uint8_t* out, int n) {
    if (out == nullptr) return 1;
    out[0] = 0;
    out[1] = 0;
    if (records == nullptr || row < 0 || !HasCarrierBytes(recordWidth)) return 1;
    const uint8_t* rec = records + static_cast<size_t>(row) * RowStride(recordWidth);
    const uint8_t c[3] = {rec[kGauzeByte], rec[kGauzeByte + 1], rec[kGauzeByte + 2]};

    // A repeated request steps the rotation back so that it gives the same carrier.
    if (row == s_nLastGauzeRow) {
        if (m_bLastCamGauze == 3) {
            m_bLastCamGauze = 2;
        } else if (m_bLastCamGauze == 2) {
            m_bLastCamGauze = 1;
        } else {
            // From slot 1 (or 0) the step back wraps to n. With two valid carriers and n = 2, a
            // first request takes slot 1; the repeat sets the last slot to 2, from which
            // NextCamSlot gives slot 1 again.
            m_bLastCamGauze = static_cast<uint8_t>(n);
        }
    } else {
        s_nLastGauzeRow = row;
    }

    const Turn turn = NextCamSlot(m_bLastCamGauze, c, n);
    if (turn.slot == 0) return 1;
    out[0] = c[turn.slot - 1];
    const uint8_t wide = rec[ZT_OPT::kWideGauze1 + turn.slot - 1];
    out[1] = IsValidGauze(wide) ? wide : 0;
    m_bLastCamGauze = turn.last;
    return turn.slot;
}

CCam::Turn CCam::NextCamSlot(uint8_t last, const uint8_t* carriers, int n) {
    const bool v1 = IsValidGauze(carriers[0]), v2 = IsValidGauze(carriers[1]), v3 = IsValidGauze(carriers[2]);
    const auto take = [](int slot) { return Turn{slot, static_cast<uint8_t>(slot)}; };
    if (n == 2) {
        // The last slot 0 or 2 leads to slot 1, so a fresh rotation starts with the first carrier.
        if (v1 && v2) return take(last == 1 ? 2 : 1);
        // A single carrier restarts the rotation; without a valid first carrier the
        // second is taken whatever it holds.
        return Turn{v1 ? 1 : 2, 0};
    }
    if (n == 3) {
        if (v1 && v2 && v3) return take(last == 1 ? 2 : last == 2 ? 3 : 1);
        if (v1 && v2) return take(last == 1 ? 2 : 1);
        // An invalid slot is stepped over: with carriers 1 and 3, a last slot of 1 or 2 leads to
        // 3, and 3 or 0 leads back to 1.
        if (v1 && v3) return take(last == 1 || last == 2 ? 3 : 1);
        if (v2 && v3) return take(last == 2 ? 3 : 2);
        if (v1) return take(1);
        if (v2) return take(2);
        if (v3) return take(3);
    }
    return Turn{0, last};
}

// Follows the same order as NextCamSlot but only reads the last slot and does not move it on. With
// three valid carriers and last slot 1, slot 2 is kept and bytes 59 and 61 become 0.
int CCam::SetTrocarGauze(uint8_t* records, int row) {
    if (records == nullptr || row < 0) return 0;
    uint8_t* rec = records + static_cast<size_t>(row) * ZT_OPT::kSize;
    uint8_t* c = rec + kGauzeByte;
    const bool v1 = IsValidGauze(c[0]), v2 = IsValidGauze(c[1]), v3 = IsValidGauze(c[2]);
    auto keep = [c](int slot) {
        for (int k = 1; k <= 3; ++k) {
            if (k != slot) c[k - 1] = 0;
        }
        return slot;
    };
    if (v1 && v2 && v3) {
        return keep(m_bLastCamGauze == 1 ? 2 : m_bLastCamGauze == 2 ? 3 : 1);
    }
    if (v1 && v2) return keep(m_bLastCamGauze == 1 ? 2 : 1);
    return 0;
}

void CCam::ReadGauzeMouth(const uint8_t* plane, int width, const uint8_t* records,
                          int recordWidth, int rows, const uint8_t (*actStep)[5], uint8_t* out) {
    if (plane == nullptr || records == nullptr || actStep == nullptr || out == nullptr ||
        !HasCarrierBytes(recordWidth)) {
        return;
    }
    const size_t planeStride = static_cast<size_t>(RowStride(width));
    const size_t recordStride = static_cast<size_t>(RowStride(recordWidth));
    uint8_t gauze[2];
    for (int i = 0; i < rows; ++i) {
        const uint8_t* rec = records + i * recordStride;
        // Skipped rows must not reach GetGauze, since each new row asked there moves the rotation
        // on. Knitting rows with two valid carriers thus alternate between them, however many
        // other rows lie between.
        if (rec[ZT_OPT::kKnitType] != 0) continue;
        if (!CCompile::LineHasKnit(plane + i * planeStride, width, actStep,
                                   rec[ZT_OPT::kCancelKnit])) {
            continue;
        }
        GetGauze(records, recordWidth, i, gauze, 2);
        out[i] = gauze[0];
    }
}

// Records are appended without a check for duplicates and stay until this call; Reset does not
// touch them.
void CCam::ClearCodeInfo() { m_vCodeInfo.clear(); }

void CCam::AddCodeInfo(tagCODEINFO info) { m_vCodeInfo.push_back(info); }

int CCam::GetCodeInfo(tagCODEINFO& out, int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_vCodeInfo.size()) return 0;
    out = m_vCodeInfo[index];
    return 1;
}

int CCam::GetCodeInfoSize() const { return static_cast<int>(m_vCodeInfo.size()); }

void CCam::ClearJiaFZ() { m_vJiaFZ.clear(); }

void CCam::AddJiaFZ(tagJIAFZ info) { m_vJiaFZ.push_back(info); }

int CCam::GetJiaFZ(tagJIAFZ& out, int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_vJiaFZ.size()) return 0;
    out = m_vJiaFZ[index];
    return 1;
}

int CCam::GetJiaFZSize() const { return static_cast<int>(m_vJiaFZ.size()); }

// Clears neither the record lists nor the shared last row, which ResetState handles.
void CCam::Reset() { m_bLastCamGauze = 0; }

uint8_t CCam::GetLastCamGauze() const { return m_bLastCamGauze; }

void CCam::SetLastCamGauze(uint8_t slot) { m_bLastCamGauze = slot; }

/*
 * Keeps the side, position and in/out state of 16 carriers in parallel arrays. Sides and positions
 * exist twice, as start values and as current ones. The start values must be set before
 * InitGauzeDrt and InitGauzePos copy them over the current ones, which ShiftGauzeDrt and
 * ChangeGauzePos then move on. The section checks read only the current sides.
 */
#include "ulmo/model/cgauze.h"

#include <algorithm>
#include <cstring>

using ulmo::IsValidGauze;

CGauze::CGauze()
    : m_bGauzeDrt{}, m_bSrcDrt{}, m_bGauzeIO{}, m_nSrcPos{}, m_nGauzePos{},
      m_nBackupPos{}, m_bData{} {}

CGauze::~CGauze() = default;

// 0 is also the left side, so the result does not tell a carrier outside 1-16 from one at the
// left; the position getters use -1 instead.
uint8_t CGauze::GetYarnDrt(uint8_t n) const {
    return IsValidGauze(n) ? m_bGauzeDrt[n - 1] : 0;
}

int CGauze::GetGauzeSrcDrt(uint8_t n) const { return IsValidGauze(n) ? m_bSrcDrt[n - 1] : 0; }

int16_t CGauze::GetGauzePos(uint8_t n) const {
    return IsValidGauze(n) ? m_nGauzePos[n - 1] : -1;
}

int16_t CGauze::GetGauzeSrcPos(uint8_t n) const {
    return IsValidGauze(n) ? m_nSrcPos[n - 1] : -1;
}

int CGauze::IsGauzeOut(uint8_t n) const {
    return IsValidGauze(n) ? m_bGauzeIO[n - 1] : 0;
}

void CGauze::SetGauzeIO(uint8_t n, uint8_t state) {
    if (IsValidGauze(n)) m_bGauzeIO[n - 1] = state;
}

void CGauze::ShiftGauzeDrt(uint8_t n) {
    if (IsValidGauze(n)) m_bGauzeDrt[n - 1] = m_bGauzeDrt[n - 1] == 0 ? 1 : 0;
}

int CGauze::CheckGauzePos(uint8_t n, uint8_t side) const {
    return IsValidGauze(n) && m_bGauzeDrt[n - 1] != side ? 2 : 1;
}

int CGauze::CheckGauzePos(const uint8_t* pair, uint8_t side) const {
    if (pair == nullptr) return 1;
    const uint8_t first = pair[0];
    const uint8_t partner = pair[1];
    // A split pair is reported before side is looked at. With a partner outside 1-16, such as 0,
    // the first carrier alone decides.
    if (IsValidGauze(first) && IsValidGauze(partner) &&
        m_bGauzeDrt[first - 1] != m_bGauzeDrt[partner - 1]) {
        return 0;
    }
    return CheckGauzePos(first, side);
}

void CGauze::GetGauzeDrt(uint8_t* out) const {
    if (out != nullptr) std::memcpy(out, m_bGauzeDrt, sizeof m_bGauzeDrt);
}

void CGauze::SetGauzeDrt(const uint8_t* in) {
    // The checks compare sides as plain bytes, so a stored 2 would differ from 0 although both
    // mean left. The input must hold 16 entries.
    if (in != nullptr) std::transform(in, in + 16, m_bGauzeDrt, ulmo::SideFromByte);
}

void CGauze::GetYarnSrcDrt(uint8_t* out) const {
    if (out != nullptr) std::memcpy(out, m_bSrcDrt, sizeof m_bSrcDrt);
}

void CGauze::SetGauzeSrcDrt(const uint8_t* in) {
    if (in != nullptr) std::transform(in, in + 16, m_bSrcDrt, ulmo::SideFromByte);
}

void CGauze::InitGauzeDrt() { std::memcpy(m_bGauzeDrt, m_bSrcDrt, sizeof m_bGauzeDrt); }

void CGauze::GetGauzePos(int16_t* out) const {
    if (out != nullptr) std::memcpy(out, m_nGauzePos, sizeof m_nGauzePos);
}

void CGauze::GetGauzeSrcPos(int16_t* out) const {
    if (out != nullptr) std::memcpy(out, m_nSrcPos, sizeof m_nSrcPos);
}

void CGauze::SetGauzeSrcPos(const int16_t* in) {
    if (in != nullptr) std::memcpy(m_nSrcPos, in, sizeof m_nSrcPos);
}

void CGauze::InitGauzePos() { std::memcpy(m_nGauzePos, m_nSrcPos, sizeof m_nGauzePos); }

uint16_t CGauze::IsSameDrt() const {
    uint16_t mask = 0;
    for (int i = 0; i < 16; ++i) {
        // A set bit marks a difference, so 0 means that every carrier is at its start side;
        // carrier 3 alone on the other side gives 0x0004.
        if (m_bGauzeDrt[i] != m_bSrcDrt[i]) mask |= static_cast<uint16_t>(1u << i);
    }
    return mask;
}

uint16_t CGauze::IsAllOut() const {
    uint16_t mask = 0;
    for (int i = 0; i < 16; ++i) {
        if (m_bGauzeIO[i] == 1) mask |= static_cast<uint16_t>(1u << i);
    }
    return mask;
}

void CGauze::SetGauzeBackupPos(int16_t first, int16_t second) {
    m_nBackupPos[0] = first;
    m_nBackupPos[1] = second;
}

int16_t CGauze::GetGauzeBackupPos(int which) const { return m_nBackupPos[which != 0 ? 1 : 0]; }

void CGauze::InitData() { std::memset(m_bData, 0, sizeof m_bData); }

int CGauze::IsAllGauzeLeft(std::vector<tagSUOGU> sections) const {
    for (const tagSUOGU& s : sections) {
        // Only bValue is looked at, not bValue2, and an empty list gives 1.
        if (IsValidGauze(s.bValue) && m_bGauzeDrt[s.bValue - 1] != 0) return 0;
    }
    return 1;
}

int CGauze::IsGauzeSameDrt(const std::vector<tagSUOGU>& sections) const {
    // -1 means that no side has been seen yet: the first valid carrier sets the side that the rest
    // must match.
    int side = -1;
    for (const tagSUOGU& s : sections) {
        for (uint8_t n : {s.bValue, s.bValue2}) {
            if (!IsValidGauze(n)) continue;
            if (side < 0) {
                side = m_bGauzeDrt[n - 1];
            } else if (m_bGauzeDrt[n - 1] != side) {
                return 0;
            }
        }
    }
    return 1;
}

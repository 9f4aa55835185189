#pragma once

// Neck mode 3 (CCPL::m_nNeckMode) drops the neck: its carrier knits the neck run twelve
// times on the front, then eight rows without a carrier drop it.
inline constexpr int kModeDroppedNeck = 3;
inline constexpr int kDroppedNeckKnits = 12;
inline constexpr int kDroppedNeckDrops = 8;

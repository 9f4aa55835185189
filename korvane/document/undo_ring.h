#pragma once

#include <array>
#include <cstdint>

namespace korvane {

// Slots of the undo ring: 50 steps back plus the state shown now.
inline constexpr int kUndoSlots = 51;
inline constexpr uint8_t kUndoMaxSteps = 50;

// Slot flags: which parts the step ending in a slot changed.
inline constexpr uint8_t kUndoFlagPlane0 = 0x01;
inline constexpr uint8_t kUndoFlagPlane1 = 0x02;
inline constexpr uint8_t kUndoFlagPlane2 = 0x04;
inline constexpr uint8_t kUndoFlagStrip = 0x80;
// The shaped pieces with the machine option word and the piece records.
inline constexpr uint8_t kUndoFlagPieces = 0x08;
inline constexpr uint8_t kUndoFlagAll = 0x87;

// The document's undo bookkeeping. The contents of the steps live in the snapshot
// rings (undo_steps.h); slot n of every ring belongs to ring index n.
class CUndoRing {
public:
    CUndoRing() { Reset(); }

    // A new step ends in the next slot; the steps that had been undone are lost.
    void Push(uint8_t flags);
    // Moves one step back / forward. Each does nothing when there is no such step.
    void StepBack();
    void StepForward();

    bool CanUndo() const { return m_bUndoCount != 0; }
    bool CanRedo() const { return m_bRedoCount != 0; }
    int32_t GetCurIndex() const { return m_nCurIndex; }
    // 0 for a slot outside 0-50.
    uint8_t GetSlotFlags(int32_t slot) const;
    uint8_t GetUndoCount() const { return m_bUndoCount; }
    uint8_t GetRedoCount() const { return m_bRedoCount; }

    // Forgets every step (a new canvas size).
    void Reset();

private:
    uint8_t m_bUndoCount = 0;
    uint8_t m_bRedoCount = 0;
    int32_t m_nCurIndex = 0;
    std::array<uint8_t, kUndoSlots> m_bSlotFlags{};
};

}  // namespace korvane

/*
 * Keeps the current position in a circle of step slots and counts the steps behind and ahead of
 * it, so undo and redo move an index and copy no content.
 */
#include "korvane/document/undo_ring.h"

namespace korvane {

void CUndoRing::Push(uint8_t flags) {
    m_nCurIndex = (m_nCurIndex + 1) % kUndoSlots;
    // At 50 the count stops while the index goes on, so the 51st push from index 0 lands on slot 0
    // again and the oldest state is given up.
    if (m_bUndoCount != kUndoMaxSteps) ++m_bUndoCount;
    m_bSlotFlags[m_nCurIndex] = flags;
    m_bRedoCount = 0;
}

// The callers check CanUndo/CanRedo first; the guards keep the counts in 0-50 even
// when one does not.
void CUndoRing::StepBack() {
    if (!CanUndo()) return;
    m_nCurIndex = m_nCurIndex == 0 ? kUndoSlots - 1 : m_nCurIndex - 1;
    if (m_bRedoCount != kUndoMaxSteps) ++m_bRedoCount;
    --m_bUndoCount;
}

void CUndoRing::StepForward() {
    if (!CanRedo()) return;
    m_nCurIndex = (m_nCurIndex + 1) % kUndoSlots;
    if (m_bUndoCount != kUndoMaxSteps) ++m_bUndoCount;
    --m_bRedoCount;
}

uint8_t CUndoRing::GetSlotFlags(int32_t slot) const {
    if (slot < 0 || slot >= kUndoSlots) return 0;
    return m_bSlotFlags[slot];
}

void CUndoRing::Reset() {
    m_bUndoCount = 0;
    m_bRedoCount = 0;
    m_nCurIndex = 0;
    m_bSlotFlags.fill(0);
}

}  // namespace korvane

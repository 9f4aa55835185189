/*
 * Holds a design's three colour planes and its function strip in one memory block and hands out
 * pointers worked out from the stored plane size. Creating a canvas replaces block and sizes
 * together, so pointers taken before no longer belong to the design. Taking a writable pointer
 * raises the write count; the const accessors leave it alone.
 */
#include "korvane/document/korvane_doc.h"

#include <cstring>
#include <utility>

#include "korvane/document/note_text.h"
#include "ulmo/model/row_stride.h"

using ulmo::RowStride;

namespace korvane {

CKorvaneDoc::CKorvaneDoc() {
    // Carriers 9-16 start on the right.
    for (int c = 8; c < 16; ++c) m_gauzeSide[c] = 1;
    // Bytes 28, 42 and 56 of the block: carrier fields 1, 3 and 5 of piece 1.
    m_nextPiece.bGauze[0][0] = 2;
    m_nextPiece.bGauze[2][0] = 4;
    m_nextPiece.bGauze[4][0] = 6;
}

bool CKorvaneDoc::IsValidCanvasSize(int32_t width, int32_t height) {
    if (width < 1 || height < 1 || width > 0xFFFF || height > 0xFFFF) return false;
    // The product needs 64 bits: 65535 × 65535 has stride 65536 and gives 4294901760 cells. Only
    // the cell count is held to the editor's maximum, so 4096 × 16383 passes although it is wider
    // than kMaxCanvasWidth.
    const int64_t cells = static_cast<int64_t>(RowStride(width)) * height;
    return cells <= static_cast<int64_t>(RowStride(kMaxCanvasWidth)) * kMaxCanvasHeight;
}

bool CKorvaneDoc::CreateCanvas(int32_t width, int32_t height, uint8_t fill) {
    if (!IsValidCanvasSize(width, height)) return false;
    const size_t planeSize = static_cast<size_t>(RowStride(width)) * height;
    // For 10 × 3 the stride is 12 and a plane 36 bytes, so the strip starts at byte 108 and the
    // block takes 108 + 3 × 132 = 504 bytes.
    zt::ZeroedBlock canvas(kPlaneCount * planeSize + static_cast<size_t>(height) * kStripStride);
    if (fill != 0) std::memset(canvas.data(), fill, planeSize);
    m_canvas = std::move(canvas);
    ++m_writes.count;
    m_planeSize = planeSize;
    m_nWidth = width;
    m_nHeight = height;
    return true;
}

int32_t CKorvaneDoc::GetRowStride() const { return RowStride(m_nWidth); }

uint8_t* CKorvaneDoc::GetPlane(int n) {
    // Counted before the checks, so a call that returns null counts too.
    ++m_writes.count;
    if (n < 0 || n >= kPlaneCount || m_canvas.empty()) return nullptr;
    return m_canvas.data() + static_cast<size_t>(n) * m_planeSize;
}

const uint8_t* CKorvaneDoc::GetPlane(int n) const {
    if (n < 0 || n >= kPlaneCount || m_canvas.empty()) return nullptr;
    return m_canvas.data() + static_cast<size_t>(n) * m_planeSize;
}

size_t CKorvaneDoc::GetPlaneSize() const { return m_planeSize; }

uint8_t* CKorvaneDoc::GetOptData() {
    ++m_writes.count;
    return m_canvas.empty() ? nullptr : m_canvas.data() + kPlaneCount * m_planeSize;
}

const uint8_t* CKorvaneDoc::GetOptData() const {
    return m_canvas.empty() ? nullptr : m_canvas.data() + kPlaneCount * m_planeSize;
}

void CKorvaneDoc::SetBackJqdSize(uint8_t width, uint8_t height) {
    if (width == 0 || height == 0) {
        m_backJqd.clear();
        m_bBackJqdWidth = 0;
        m_bBackJqdHeight = 0;
        return;
    }
    m_backJqd.assign(static_cast<size_t>(width) * height, 0);
    m_bBackJqdWidth = width;
    m_bBackJqdHeight = height;
}

std::string CKorvaneDoc::GetNote() const { return NoteTextFromBytes(m_noteBytes); }

void CKorvaneDoc::SetNote(std::string_view text) { m_noteBytes = NoteBytesFromText(text); }

UndoGrids CKorvaneDoc::GetUndoGrids() {
    UndoGrids grids{};
    // Leaving here keeps the write count unchanged; with a canvas it rises by four, once per part.
    if (!HasCanvas()) return grids;
    for (int n = 0; n < kPlaneCount; ++n) grids[n] = {GetPlane(n), m_nWidth, m_nHeight};
    grids[kUndoPartStrip] = {GetOptData(), kUndoStripWidth, m_nHeight};
    return grids;
}

}  // namespace korvane

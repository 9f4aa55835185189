/*
 * Makes a change to a document undoable and announces it. A DocEdit stores the old state at the
 * undo ring's current index; Commit pushes the step, then marks the document and tells the
 * listeners, while Cancel takes the snapshots back. OnUndo and OnRedo let the ring restore the
 * planes and strip, then exchange the pieces themselves, since those are kept in a separate store
 * under the same slot numbers.
 */
#include "korvane/document/doc_edit.h"

#include <algorithm>
#include <optional>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_steps.h"

namespace korvane {
namespace {

constexpr uint8_t kPlaneFlags = kUndoFlagPlane0 | kUndoFlagPlane1 | kUndoFlagPlane2;

// The change the document is marked with and its listeners are told.
void Changed(CKorvaneDoc& doc, const DocChange& change) {
    doc.SetModifiedFlag();
    doc.NotifyChanged(change);
}

// The end of first..first+count-1 cut to lo..hi, without overflow.
int32_t ClampedEnd(int32_t first, int32_t count, int32_t lo, int32_t hi) {
    // Summed in 64 bits, as first + count may pass the 32-bit range. A negative count counts as 0.
    // The callers pass a lo already clamped, so lo never exceeds hi.
    const int64_t end = static_cast<int64_t>(first) + std::max(count, 0);
    return static_cast<int32_t>(std::clamp<int64_t>(end, lo, hi));
}

}  // namespace

DocChange WholeChange(const CKorvaneDoc& doc, uint8_t parts) {
    DocChange change;
    change.planes = parts & kPlaneFlags;
    if (change.planes != 0) change.cells = {0, 0, doc.GetWidth(), doc.GetHeight()};
    if (parts & kUndoFlagStrip) change.stripRows = doc.GetHeight();
    change.pieces = (parts & kUndoFlagPieces) != 0;
    return change;
}

DocEdit::DocEdit(CKorvaneDoc& doc, uint8_t parts)
    : m_doc(doc), m_parts(parts), m_open(doc.HasCanvas()) {
    if (!m_open) return;
    RecordUndoStep(doc.UndoRing(), doc.UndoSnapshots(), parts, doc.GetUndoGrids());
    StorePieces();
}

DocEdit::DocEdit(CKorvaneDoc& doc, uint8_t parts, const DocRect& cells)
    : m_doc(doc), m_parts(parts), m_open(doc.HasCanvas()) {
    if (!m_open) return;
    const int32_t first = std::clamp(cells.row, 0, doc.GetHeight());
    // The end is counted from the uncut row, so rows below 0 drop out: row -3 with 5 rows gives
    // first 0 and end 2, hence 2 rows.
    const int32_t end = ClampedEnd(cells.row, cells.rows, first, doc.GetHeight());
    RecordUndoStep(doc.UndoRing(), doc.UndoSnapshots(), parts, doc.GetUndoGrids(), UndoRows{first, end - first});
    StorePieces();
}

void DocEdit::StorePieces() {
    // Must run before the ring is pushed, so that the pieces go into the same slot as the grid
    // snapshots.
    if (m_parts & kUndoFlagPieces) m_doc.PieceSnapshots().Store(m_doc.UndoRing().GetCurIndex(), TakePiecesSnapshot(m_doc));
}

// Does nothing after a Commit; otherwise an early return or an exception puts the old state back.
DocEdit::~DocEdit() { Cancel(); }

void DocEdit::Commit() { Close(WholeChange(m_doc, m_parts)); }

// After the constructor that takes cells, the rows given here must lie within the rows given
// there, because only those were snapshotted.
void DocEdit::Commit(const DocRect& cells) {
    const int32_t col = std::clamp(cells.col, 0, m_doc.GetWidth());
    const int32_t row = std::clamp(cells.row, 0, m_doc.GetHeight());
    const int32_t right = ClampedEnd(cells.col, cells.cols, col, m_doc.GetWidth());
    const int32_t top = ClampedEnd(cells.row, cells.rows, row, m_doc.GetHeight());
    DocChange change;
    change.planes = m_parts & kPlaneFlags;
    if (change.planes != 0) change.cells = {col, row, right - col, top - row};
    if (m_parts & kUndoFlagStrip) {
        change.stripRow = row;
        change.stripRows = top - row;
    }
    change.pieces = (m_parts & kUndoFlagPieces) != 0;
    Close(change);
}

void DocEdit::Close(const DocChange& change) {
    if (!m_open) return;
    // Cleared before the listeners run, so that nothing they do or throw can make the destructor
    // withdraw a step already pushed.
    m_open = false;
    // A step of no parts would make one Ctrl+Z do nothing.
    if (m_parts != 0) m_doc.UndoRing().Push(m_parts);
    Changed(m_doc, change);
}

void DocEdit::Cancel() {
    if (!m_open) return;
    m_open = false;
    const UndoGrids grids = m_doc.GetUndoGrids();
    // Still the slot the constructor stored into, as this edit has pushed nothing. Another edit
    // committed on the same document in between would have moved the index.
    const int32_t slot = m_doc.UndoRing().GetCurIndex();
    for (int part = 0; part < kUndoPartCount; ++part) {
        if (m_parts & UndoFlagOf(part)) m_doc.UndoSnapshots().Withdraw(part, slot, grids[part]);
    }
    if (m_parts & kUndoFlagPieces) {
        if (const std::optional<PiecesSnapshot> before = m_doc.PieceSnapshots().Withdraw(slot))
            PutPiecesSnapshot(m_doc, *before);
    }
}

bool OnUndo(CKorvaneDoc& doc) {
    CUndoRing& ring = doc.UndoRing();
    // A step's flags stand in the slot where its push ended, its pieces in the slot where it
    // began. For a step from slot 4 to slot 5, the flags are read at 5 before the ring moves and
    // the pieces at 4 afterwards.
    const uint8_t parts = ring.GetSlotFlags(ring.GetCurIndex());
    if (!UndoStep(ring, doc.UndoSnapshots(), doc.GetUndoGrids())) return false;
    if (parts & kUndoFlagPieces) {
        CPieceSnapshots& pieces = doc.PieceSnapshots();
        const int32_t slot = ring.GetCurIndex();
        // The present pieces are stored before the old ones overwrite them; OnRedo brings them
        // back from here.
        pieces.StoreAfter(slot, TakePiecesSnapshot(doc));
        if (const PiecesSnapshot* before = pieces.Before(slot)) PutPiecesSnapshot(doc, *before);
    }
    Changed(doc, WholeChange(doc, parts));
    return true;
}

bool OnRedo(CKorvaneDoc& doc) {
    CUndoRing& ring = doc.UndoRing();
    // The mirror of OnUndo: the pieces' slot is taken before the ring moves forward, the flags
    // after.
    const int32_t slot = ring.GetCurIndex();
    if (!RedoStep(ring, doc.UndoSnapshots(), doc.GetUndoGrids())) return false;
    const uint8_t parts = ring.GetSlotFlags(ring.GetCurIndex());
    if (parts & kUndoFlagPieces) {
        if (const PiecesSnapshot* after = doc.PieceSnapshots().After(slot)) PutPiecesSnapshot(doc, *after);
    }
    Changed(doc, WholeChange(doc, parts));
    return true;
}

}  // namespace korvane

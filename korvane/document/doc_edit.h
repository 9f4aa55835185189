#pragma once

#include <cstdint>

#include "korvane/document/doc_change.h"

namespace korvane {

class CKorvaneDoc;

// One edit of a design's planes or function strip, the only way they are changed by
// the user. Made before anything changes, it takes the undo snapshots of the parts the
// edit may touch (kUndoFlag* bits) at the undo ring's current index. Commit then pushes
// the undo step, marks the document modified and tells its listeners what changed;
// Cancel puts the parts back as they were snapshotted, with no step, no mark and no
// news. An edit neither committed nor cancelled is cancelled when it goes; after the
// first Commit or Cancel the others do nothing.
//
// An edit of no parts changes only what undo does not cover (the parameter and carrier
// tables): Commit marks and tells but pushes no step, and Cancel restores nothing.
// Without a canvas there is nothing to edit: the edit takes no snapshot and Commit
// does nothing. The pieces' part (kUndoFlagPieces) is snapshotted whole, as a value.
class DocEdit {
public:
    DocEdit(CKorvaneDoc& doc, uint8_t parts);
    // An edit that changes only the rows of `cells` (cut to the canvas): only they are
    // snapshotted, so that a small edit of a large design copies little.
    DocEdit(CKorvaneDoc& doc, uint8_t parts, const DocRect& cells);
    ~DocEdit();
    DocEdit(const DocEdit&) = delete;
    DocEdit& operator=(const DocEdit&) = delete;

    // The edit changed its parts anywhere.
    void Commit();
    // The edit changed only these cells of its planes and, when it covers the strip, only
    // the strip rows of these rows. The area is cut to the canvas.
    void Commit(const DocRect& cells);
    void Cancel();

private:
    void StorePieces();
    void Close(const DocChange& change);

    CKorvaneDoc& m_doc;
    uint8_t m_parts;
    bool m_open;
};

// The change of whole parts (kUndoFlag* bits) of the document.
DocChange WholeChange(const CKorvaneDoc& doc, uint8_t parts);

// Command 32720 "撤消 CTRL + Z(&U)": undoes the last step (UndoStep), marks the document
// modified and tells the listeners of the parts it restored. False when there was no
// step to undo.
bool OnUndo(CKorvaneDoc& doc);
// Command 32721 "恢复 CTRL + Y(&R)": redoes the next step (RedoStep) likewise.
bool OnRedo(CKorvaneDoc& doc);

}  // namespace korvane

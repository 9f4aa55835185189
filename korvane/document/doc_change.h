#pragma once

#include <cstdint>
#include <vector>

namespace korvane {

// Cells of the canvas: columns col..col+cols-1 and rows row..row+rows-1, 0-based, rows
// in stored order (row 0 is design row 1).
struct DocRect {
    int32_t col = 0;
    int32_t row = 0;
    int32_t cols = 0;
    int32_t rows = 0;

    bool operator==(const DocRect&) const = default;
};

// What one edit changed, so that the views redraw only that.
struct DocChange {
    uint8_t planes = 0;     // kUndoFlagPlane0-2 bits of the planes that changed
    DocRect cells;          // their changed cells (the whole canvas for whole planes)
    int32_t stripRow = 0;   // first changed function-strip row, 0-based
    int32_t stripRows = 0;  // changed strip rows; 0 when the strip did not change
    bool pieces = false;    // the shaped pieces (or their records) changed

    bool operator==(const DocChange&) const = default;
};

// Told of every change of a document's planes or strip (edits, undo, redo).
class DocListener {
public:
    virtual void OnDocChanged(const DocChange& change) = 0;

protected:
    ~DocListener() = default;
};

// The listeners of one document object. They watch the object, not its contents: a
// design moved into an open document (a file is read into a new one first) keeps the
// open document's listeners, and a document made by moving starts with none.
class DocListeners {
public:
    DocListeners() = default;
    DocListeners(const DocListeners&) {}
    DocListeners(DocListeners&&) noexcept {}
    DocListeners& operator=(const DocListeners&) { return *this; }
    DocListeners& operator=(DocListeners&&) noexcept { return *this; }

    // Adding a listener twice keeps one entry.
    void Add(DocListener* listener);
    void Remove(DocListener* listener);
    // In the order they were added; a listener may remove itself while it is told.
    void Notify(const DocChange& change) const;

private:
    std::vector<DocListener*> m_listeners;
};

}  // namespace korvane

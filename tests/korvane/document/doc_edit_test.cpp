// The one edit path of the document: undo snapshot, one modified mark, the listeners.

#include "korvane/document/doc_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "korvane/compile/merge_stitch_command.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "platform/win/message_box.h"
#include "tests/korvane/document/doc_contents.h"

namespace korvane {
namespace doc_edit_test {

// Keeps a copy of each message in order of arrival, so a test can check how many came as well as
// what they said.
class Recorder : public DocListener {
public:
    void OnDocChanged(const DocChange& change) override { changes.push_back(change); }
    std::vector<DocChange> changes;
};

using korvane_test::Contents;
using korvane_test::Parts;

// A 5 × 4 design with different bytes everywhere, padding included.
void Fill(CKorvaneDoc& doc) {
    ASSERT_TRUE(doc.CreateCanvas(5, 4));
    // Byte i of plane n is n * 40 + i, so the planes start at 0, 40 and 80. A restore that swaps
    // planes or shifts bytes therefore shows in the comparison.
    for (int n = 0; n < kPlaneCount; ++n) {
        for (size_t i = 0; i < doc.GetPlaneSize(); ++i) doc.GetPlane(n)[i] = static_cast<uint8_t>(n * 40 + i);
    }
    // The cast wraps at 256, for example i = 37 gives 259 and is stored as 3. As 7 is odd, a value
    // comes back only after 256 bytes.
    for (size_t i = 0; i < doc.GetOptSize(); ++i) doc.GetOptData()[i] = static_cast<uint8_t>(i * 7);
}

// Overwrites every byte of the parts named by flags.
void Scribble(CKorvaneDoc& doc, uint8_t flags, uint8_t value) {
    // Bit n of flags stands for plane n and a separate bit for the strip: 0x83 overwrites planes 0
    // and 1 and the strip, and leaves plane 2 alone.
    for (int n = 0; n < kPlaneCount; ++n) {
        if (flags & (1u << n)) std::fill_n(doc.GetPlane(n), doc.GetPlaneSize(), value);
    }
    if (flags & kUndoFlagStrip) std::fill_n(doc.GetOptData(), doc.GetOptSize(), value);
}

TEST(DocEdit, CommitPushesOneStepMarksOnceAndUndoRestoresExactly) {
    for (const uint8_t flags : {kUndoFlagPlane0, kUndoFlagPlane2, kUndoFlagStrip, uint8_t(0x83),
                                kUndoFlagAll}) {
        CKorvaneDoc doc;
        Fill(doc);
        Recorder views;
        doc.AddListener(&views);
        const Parts before = Contents(doc);

        // The edit must be opened before the bytes change, because undo brings back what the parts
        // held at this point.
        DocEdit edit(doc, flags);
        Scribble(doc, flags, 9);
        edit.Commit();
        const Parts after = Contents(doc);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1);
        // The step records the very flags the edit was opened with, so undo knows which parts it
        // has to put back.
        EXPECT_EQ(doc.UndoRing().GetSlotFlags(doc.UndoRing().GetCurIndex()), flags);
        ASSERT_EQ(views.changes.size(), 1u);
        EXPECT_EQ(views.changes[0], WholeChange(doc, flags));

        // Once closed the edit does nothing more: no second step, mark or message.
        doc.SetModifiedFlag(false);
        // The modified mark was cleared just before, so a second mark would be seen. The Cancel
        // that follows must not bring the old bytes back either, which the comparison with after
        // proves.
        edit.Commit();
        edit.Cancel();
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1);
        EXPECT_EQ(views.changes.size(), 1u);
        EXPECT_EQ(Contents(doc), after);

        // Undo and redo are changes too: each sets the modified mark and sends the listeners the
        // same message as the commit, which makes three messages in all.
        ASSERT_TRUE(OnUndo(doc));
        EXPECT_EQ(Contents(doc), before) << int(flags);
        EXPECT_TRUE(doc.IsModified());
        ASSERT_TRUE(OnRedo(doc));
        EXPECT_EQ(Contents(doc), after) << int(flags);
        ASSERT_EQ(views.changes.size(), 3u);
        EXPECT_EQ(views.changes[1], WholeChange(doc, flags));
        EXPECT_EQ(views.changes[2], WholeChange(doc, flags));
        // With nothing left to redo the call returns false and sends no message, so the count
        // stays at three.
        EXPECT_FALSE(OnRedo(doc));
        EXPECT_EQ(views.changes.size(), 3u);
    }
}

// An edit of some rows snapshots only them, yet undo, redo and cancel restore exactly.
TEST(DocEdit, AnEditOfSomeRowsUndoesRedoesAndCancelsExactly) {
    // The cells are column, row, columns, rows: {1, 1, 3, 2} means columns 1-3 of rows 1 and 2,
    // counted from 0.
    const struct {
        uint8_t flags;
        DocRect cells;
    } cases[] = {
        {kUndoFlagPlane0, {1, 1, 3, 2}},
        {0x81, {0, 3, 5, 1}},
        {kUndoFlagAll, {2, 0, 1, 4}},
        {kUndoFlagPlane2, {0, -3, 5, 5}},  // cut to rows 0-1
    };
    for (const auto& c : cases) {
        // Each case runs twice on a fresh document: once committed, undone and redone, once
        // cancelled.
        for (const bool cancel : {false, true}) {
            CKorvaneDoc doc;
            Fill(doc);
            const Parts before = Contents(doc);
            DocEdit edit(doc, c.flags, c.cells);
            // Every cell of the edit's rows changes.
            const int32_t first = std::max(c.cells.row, 0), end = std::min(c.cells.row + c.cells.rows, 4);
            // Whole rows are overwritten, eight bytes each with the padding, although the
            // rectangle may name fewer columns. For {1, 1, 3, 2} first is 1 and end is 3, so bytes
            // 8 to 23 change. A snapshot of the named columns alone could not restore them.
            for (int n = 0; n < kPlaneCount; ++n) {
                if (c.flags & (1u << n))
                    std::fill(doc.GetPlane(n) + first * 8, doc.GetPlane(n) + end * 8, uint8_t{9});
            }
            if (c.flags & kUndoFlagStrip)
                std::fill(doc.GetOptData() + first * kStripStride, doc.GetOptData() + end * kStripStride, uint8_t{9});
            const Parts after = Contents(doc);
            if (cancel) {
                edit.Cancel();
                EXPECT_EQ(Contents(doc), before) << int(c.flags);
                EXPECT_FALSE(doc.UndoRing().CanUndo());
                continue;
            }
            edit.Commit(c.cells);
            ASSERT_TRUE(OnUndo(doc));
            EXPECT_EQ(Contents(doc), before) << int(c.flags);
            ASSERT_TRUE(OnRedo(doc));
            EXPECT_EQ(Contents(doc), after) << int(c.flags);
        }
    }
}

// The strip has no bit in the message's flags: it is told by its first row and row count at the
// end. That is why kUndoFlagAll comes out as 0x07 with strip rows 0 to 3, and a strip-only change
// has an empty rectangle.
TEST(DocEdit, WholeChangeNamesTheCanvasAndTheStripRows) {
    CKorvaneDoc doc;
    Fill(doc);
    EXPECT_EQ(WholeChange(doc, kUndoFlagPlane1), (DocChange{kUndoFlagPlane1, {0, 0, 5, 4}, 0, 0}));
    EXPECT_EQ(WholeChange(doc, kUndoFlagStrip), (DocChange{0, {}, 0, 4}));
    EXPECT_EQ(WholeChange(doc, kUndoFlagAll), (DocChange{0x07, {0, 0, 5, 4}, 0, 4}));
}

TEST(DocEdit, ListenersGetTheChangedCellsCutToTheCanvas) {
    // On the 5 × 4 canvas {3, 1, 9, 9} keeps 2 columns and 3 rows, and {-2, -1, 4, 3} ends at
    // column 2 and row 2, which leaves {0, 0, 2, 2}. A rectangle wholly to the right is cut to
    // zero columns at column 5, yet the message is still sent. In the last case column plus width
    // exceeds 32 bits, so the cut must not overflow.
    const struct {
        uint8_t flags;
        DocRect cells;
        DocChange told;
    } cases[] = {
        {kUndoFlagPlane0, {1, 2, 3, 1}, {kUndoFlagPlane0, {1, 2, 3, 1}, 0, 0}},
        {kUndoFlagPlane1, {3, 1, 9, 9}, {kUndoFlagPlane1, {3, 1, 2, 3}, 0, 0}},
        {kUndoFlagPlane2, {-2, -1, 4, 3}, {kUndoFlagPlane2, {0, 0, 2, 2}, 0, 0}},
        {kUndoFlagStrip, {0, 1, 130, 2}, {0, {}, 1, 2}},
        {0x81, {2, 3, 1, 1}, {kUndoFlagPlane0, {2, 3, 1, 1}, 3, 1}},
        {kUndoFlagPlane0, {7, 0, 1, 1}, {kUndoFlagPlane0, {5, 0, 0, 1}, 0, 0}},
        {kUndoFlagPlane0, {0x7FFFFFF0, 0, 0x7FFFFFF0, 1}, {kUndoFlagPlane0, {5, 0, 0, 1}, 0, 0}},
    };
    for (const auto& c : cases) {
        CKorvaneDoc doc;
        Fill(doc);
        Recorder views;
        doc.AddListener(&views);
        DocEdit edit(doc, c.flags);
        edit.Commit(c.cells);
        ASSERT_EQ(views.changes.size(), 1u);
        EXPECT_EQ(views.changes[0], c.told) << int(c.flags) << " " << c.cells.col;
        // Cutting the rectangle affects only the message; the undo step keeps the flags of the
        // edit.
        EXPECT_EQ(doc.UndoRing().GetSlotFlags(doc.UndoRing().GetCurIndex()), c.flags);
    }
}

TEST(DocEdit, CancelAndAnEditLeftOpenRestoreEverythingAndLeaveNoTrace) {
    // Both ways to end must have the same result, so the destructor of an edit still open has to
    // act like Cancel.
    const std::function<void(DocEdit&)> ends[] = {
        [](DocEdit& edit) { edit.Cancel(); },
        [](DocEdit&) {},  // the edit goes out of scope
    };
    for (const auto& end : ends) {
        CKorvaneDoc doc;
        Fill(doc);
        // A step to redo must survive a cancelled edit.
        {
            // This step is committed and then undone, so that there is something to redo. Opening
            // the next edit must not throw it away, only committing one may.
            DocEdit first(doc, kUndoFlagPlane1);
            Scribble(doc, kUndoFlagPlane1, 3);
            first.Commit();
        }
        ASSERT_TRUE(OnUndo(doc));
        // The commit and the undo have set the mark; it is cleared so that the check below sees
        // only what the cancelled edit does.
        doc.SetModifiedFlag(false);
        const Parts before = Contents(doc);
        Recorder views;
        doc.AddListener(&views);
        {
            // The inner scope ends the edit before the checks, which matters for the case that
            // never calls Cancel.
            DocEdit edit(doc, kUndoFlagAll);
            Scribble(doc, kUndoFlagAll, 200);
            end(edit);
        }
        EXPECT_EQ(Contents(doc), before);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(views.changes.empty());
        EXPECT_FALSE(doc.UndoRing().CanUndo());
        ASSERT_TRUE(OnRedo(doc));
        // The value 3 comes from the first edit, not the 200 of the cancelled one: the step to
        // redo is still the old one.
        EXPECT_EQ(doc.GetPlane(1)[0], 3);
    }
}

// With no planes to snapshot the edit stays inert: even Commit sets no mark, pushes no step and
// tells nobody.
TEST(DocEdit, WithoutACanvasNothingHappens) {
    CKorvaneDoc doc;
    Recorder views;
    doc.AddListener(&views);
    DocEdit edit(doc, kUndoFlagAll);
    edit.Commit();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.UndoRing().CanUndo());
    EXPECT_TRUE(views.changes.empty());
    EXPECT_FALSE(OnUndo(doc));
}

TEST(DocEdit, AnEditOfTheTablesMarksButPushesNoStep) {
    CKorvaneDoc doc;
    Fill(doc);
    Recorder views;
    doc.AddListener(&views);
    // Flags of 0 name no plane and no strip, so there is nothing to snapshot. Commit still marks
    // the document and sends one message with an empty DocChange, and undo cannot take such a
    // change back.
    DocEdit edit(doc, 0);
    doc.GauzeStartSides()[0] = 1;
    edit.Commit();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.UndoRing().CanUndo());
    EXPECT_EQ(views.changes, std::vector<DocChange>{DocChange{}});
}

// Listeners belong to the document object: a design read into a new document and moved
// over the open one keeps the open one's views.
TEST(DocEdit, ListenersStayWithTheObjectAcrossMoves) {
    CKorvaneDoc open;
    Recorder views;
    open.AddListener(&views);
    open.AddListener(&views);  // once only
    CKorvaneDoc read;
    Fill(read);
    Recorder stranger;
    read.AddListener(&stranger);
    // The assignment brings over the design but neither side's listeners: views stays with open,
    // and stranger hears nothing of later edits there.
    open = std::move(read);
    // The temporary edit is opened and committed in one statement. The single message also shows
    // that adding the same listener twice counts once.
    DocEdit(open, kUndoFlagPlane0).Commit();
    EXPECT_EQ(views.changes.size(), 1u);
    EXPECT_TRUE(stranger.changes.empty());

    // An object built by a move starts without listeners, so the edit below leaves the count of
    // views at 1.
    CKorvaneDoc made(std::move(open));
    DocEdit(made, kUndoFlagPlane0).Commit();
    EXPECT_EQ(views.changes.size(), 1u);
}

// A view that closes itself on news, and one that closes another.
TEST(DocEdit, AListenerMayRemoveListenersWhileItIsTold) {
    CKorvaneDoc doc;
    Fill(doc);
    struct Closing : DocListener {
        CKorvaneDoc* doc = nullptr;
        DocListener* drop = nullptr;
        int told = 0;
        void OnDocChanged(const DocChange&) override {
            ++told;
            doc->RemoveListener(drop);
        }
    } first, second;
    first.doc = second.doc = &doc;
    // The first listener is told first, in order of adding, and removes the second before its
    // turn. The loop that sends messages has to cope with its list changing under it and must skip
    // the one removed.
    first.drop = &second;
    doc.AddListener(&first);
    doc.AddListener(&second);
    DocEdit(doc, kUndoFlagPlane0).Commit();
    EXPECT_EQ(first.told, 1);
    EXPECT_EQ(second.told, 0);
}

// Every operation of the document that changes its planes or strip is one edit.
TEST(DocEdit, DocumentOperationsGoThroughTheEditPath) {
    const struct {
        const char* what;
        std::function<bool(CKorvaneDoc&)> run;
        uint8_t flags;
    } operations[] = {
        {"layer copy", [](CKorvaneDoc& d) { return d.OnLayerCopy(32824); }, kUndoFlagPlane2},
        {"merge expansion",
         [](CKorvaneDoc& d) {
             // Row 2 merges needles 1-8 in 4 steps; the end row is row 6.
             d.GetOptData()[6 * kStripStride + 95] = 1;
             d.GetOptData()[2 * kStripStride + 12] = 4;
             uint8_t* row = d.GetPlane(0) + 2 * d.GetRowStride();
             std::fill_n(row, 8, 182);
             std::fill_n(row + 8, 4, 183);
             return OnExpandMergeStitch(d);
         },
         kUndoFlagAll},
    };
    // However many cells an operation touches, it has to leave one undo step and one message.
    // WholeChange is worked out after the run, from the canvas as it is then.
    for (const auto& op : operations) {
        CKorvaneDoc doc;
        ASSERT_TRUE(doc.CreateCanvas(16, 20));
        Recorder views;
        doc.AddListener(&views);
        zt::ScriptedMessageBoxes boxes;
        ASSERT_TRUE(op.run(doc)) << op.what;
        EXPECT_TRUE(doc.IsModified()) << op.what;
        EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1) << op.what;
        EXPECT_EQ(doc.UndoRing().GetSlotFlags(doc.UndoRing().GetCurIndex()), op.flags) << op.what;
        ASSERT_EQ(views.changes.size(), 1u) << op.what;
        EXPECT_EQ(views.changes[0], WholeChange(doc, op.flags)) << op.what;
    }
}

}  // namespace doc_edit_test
}  // namespace korvane

// The small-figure commands on a document: the checks that stop the expansion before
// anything changes, the expansion as one undo step with the host's progress page, and
// the restore from the _SML copies.

#include "korvane/compile/small_pic_command.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "korvane/document/companion_bmp.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/small_pics.h"
#include "platform/win/message_box.h"
#include "tests/korvane/compile/recording_host.h"
#include "tests/korvane/document/doc_contents.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace small_pic_command_test {

using Cells = std::vector<uint8_t>;
using korvane_test::Contents;
using korvane_test::Parts;

constexpr int kWidth = 6;
constexpr int kHeight = 30;


uint8_t* Cell(CKorvaneDoc& doc, int plane, int row, int col) {
    return doc.GetPlane(plane) + static_cast<size_t>(row - 1) * doc.GetRowStride() + col - 1;
}
void SetCells(CKorvaneDoc& doc, int plane, int row, const Cells& cells) {
    std::copy(cells.begin(), cells.end(), Cell(doc, plane, row, 1));
}
Cells RowCells(CKorvaneDoc& doc, int plane, int row) {
    return {Cell(doc, plane, row, 1), Cell(doc, plane, row, 1) + kWidth};
}
uint8_t& Strip(CKorvaneDoc& doc, int row, int col) {
    return doc.GetOptData()[static_cast<size_t>(row - 1) * kStripStride + col];
}

// Design row 1 (the end row) holds a run of code 120 in columns 3-4. Rows 3-9 define
// the figure of code 120: code row 3, body row 6 (11 12 13 14), count row 9; the run
// takes the first two code columns. The section marker in strip byte 0 and carrier 13
// of system 1 travel with the design.
void MakeDesign(CKorvaneDoc& doc, int markedRows = 7) {
    ASSERT_TRUE(doc.CreateCanvas(kWidth, kHeight));
    SetCells(doc, 0, 1, {1, 1, 120, 120, 1});
    SetCells(doc, 1, 1, {7, 7, 7, 7, 7});
    Strip(doc, 1, 95) = 1;
    Strip(doc, 1, 59) = 13;
    Strip(doc, 1, 0) = 201;
    SetCells(doc, 0, 3, {120, 120, 120, 120});
    SetCells(doc, 0, 6, {11, 12, 13, 14});
    Strip(doc, 6, kSmallPicSegmentCol) = 1;
    SetCells(doc, 0, 9, {1});
    for (int r = 3; r < 3 + markedRows; ++r) Strip(doc, r, kSmallPicMarkCol) = 1;
}

struct Refusal {
    const char* name;
    std::function<void(CKorvaneDoc&)> build;
    const char* message;  // empty: nothing shown
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

class SmallPicExpandRefusal : public ::testing::TestWithParam<Refusal> {};

// A refused command shows at most its message and leaves everything alone: no undo
// step, no modified mark, no progress page, no _SML copies.
TEST_P(SmallPicExpandRefusal, ChangesNothing) {
    zt::ScriptedMessageBoxes boxes;
    zt_test::TempFolder folder;
    CKorvaneDoc doc;
    GetParam().build(doc);
    doc.SetSavePath(folder / "d.sch");
    const Parts before = Contents(doc);
    RecordingHost host;

    OnSmallPicExpand(doc, host);

    if (*GetParam().message == '\0') {
        EXPECT_TRUE(boxes.shown.empty());
    } else {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, GetParam().message);
        EXPECT_EQ(boxes.shown[0].caption, "信息");
    }
    EXPECT_EQ(Contents(doc), before);
    EXPECT_FALSE(doc.UndoRing().CanUndo());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(host.progressSteps, 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, SmallPicExpandRefusal,
    ::testing::Values(Refusal{"SixRowBlock", [](CKorvaneDoc& d) { MakeDesign(d, 6); },
                            "第3行小图定义不正确"},
                    Refusal{"NoEndRow",
                            [](CKorvaneDoc& d) {
                                MakeDesign(d);
                                Strip(d, 1, 95) = 0;
                            },
                            "结束点未设"},
                    Refusal{"EmptyDesignRows",
                            [](CKorvaneDoc& d) {
                                MakeDesign(d);
                                SetCells(d, 0, 1, Cells(kWidth, 0));
                            },
                            "衣服宽度有误"},
                    Refusal{"NoBlocks",
                            [](CKorvaneDoc& d) {
                                MakeDesign(d);
                                for (int r = 3; r <= 9; ++r) Strip(d, r, kSmallPicMarkCol) = 0;
                            },
                            ""}));

TEST(SmallPicExpandCommand, ExpandsAsOneUndoStepWithTheProgressPage) {
    zt::ScriptedMessageBoxes boxes;
    zt_test::TempFolder folder;
    CKorvaneDoc doc;
    MakeDesign(doc);
    doc.SetSavePath(folder / "d.sch");
    const Parts before = Contents(doc);
    RecordingHost host;

    OnSmallPicExpand(doc, host);

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(host.events, (std::vector<std::string>{"mode 2", "hide"}));
    EXPECT_EQ(host.progressSteps, 1);  // one design row walked
    EXPECT_EQ(RowCells(doc, 0, 1), (Cells{1, 1, 11, 12, 1, 0}));
    for (int r = 2; r <= kHeight; ++r) EXPECT_EQ(RowCells(doc, 0, r), Cells(kWidth, 0)) << r;
    for (int r = 3; r <= 9; ++r) EXPECT_EQ(Strip(doc, r, kSmallPicMarkCol), 0) << r;
    EXPECT_EQ(Strip(doc, 1, 59), 13);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1);
    EXPECT_EQ(doc.UndoRing().GetSlotFlags(doc.UndoRing().GetCurIndex()), kUndoFlagAll);
    EXPECT_TRUE(std::filesystem::exists(folder / "d_SML.bmp"));
    EXPECT_TRUE(std::filesystem::exists(folder / "d_SML.lst"));

    ASSERT_TRUE(OnUndo(doc));
    EXPECT_EQ(Contents(doc), before);
    EXPECT_FALSE(doc.UndoRing().CanUndo());
}

TEST(SmallPicExpandCommand, FailedExpansionLeavesTheDocumentAsItWas) {
    zt::ScriptedMessageBoxes boxes;
    zt_test::TempFolder folder;
    CKorvaneDoc doc;
    MakeDesign(doc);
    doc.SetSavePath(folder / "d.sch");
    Strip(doc, 1, kSmallPicSegmentCol) = 2;  // the block has no body rows of segment 2
    const Parts before = Contents(doc);
    RecordingHost host;

    OnSmallPicExpand(doc, host);

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "第1行色码缺少定义");
    EXPECT_EQ(host.events, (std::vector<std::string>{"mode 2", "hide"}));
    // The section marker that the backup clears comes back too.
    EXPECT_EQ(Contents(doc), before);
    EXPECT_FALSE(doc.UndoRing().CanUndo());
    EXPECT_FALSE(doc.IsModified());
}

TEST(SmallPicRestoreCommand, BringsBackTheDesignFromBeforeTheExpansion) {
    zt::ScriptedMessageBoxes boxes;
    zt_test::TempFolder folder;
    CKorvaneDoc doc;
    MakeDesign(doc);
    doc.SetSavePath(folder / "d.sch");
    Parts expected = Contents(doc);
    expected[3][0] = 0;  // the copies hold no section markers
    RecordingHost host;
    OnSmallPicExpand(doc, host);
    ASSERT_EQ(RowCells(doc, 0, 1), (Cells{1, 1, 11, 12, 1, 0}));
    doc.SetModifiedFlag(false);

    OnSmallPicRestore(doc);

    EXPECT_EQ(Contents(doc), expected);  // carrier 13, kept as 11, reads back as 13
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 2);
    EXPECT_EQ(doc.UndoRing().GetSlotFlags(doc.UndoRing().GetCurIndex()), kUndoFlagAll);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(SmallPicRestoreCommand, ReadsTheCopiesThatExistCutToTheSmallerSize) {
    zt::ScriptedMessageBoxes boxes;
    zt_test::TempFolder folder;
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(5, 4, 9));  // plane 0 all 9
    std::fill_n(doc.GetPlane(1), doc.GetPlaneSize(), 8);
    std::fill_n(doc.GetPlane(2), doc.GetPlaneSize(), 7);
    std::fill_n(doc.GetOptData(), doc.GetOptSize(), 6);
    doc.SetSavePath(folder / "a.b.sch");
    const Parts before = Contents(doc);

    // Plane 0: 3 columns × 5 rows, one row more than the design has.
    const Cells picture = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0, 13, 14, 15, 0};
    ASSERT_EQ(WriteBmp(folder / "a.b_SML.bmp", picture, 3, 5), 1);
    // No plane 1 copy; a plane 2 copy that is not a picture.
    {
        std::ofstream(folder / "a.b_SML.TLZ") << "not a picture";
    }
    // The strip: two rows, carriers 9 and 16 in carrier columns, 9 elsewhere.
    std::vector<uint8_t> lst(2 * kStripStride, 0);
    lst[59] = 9;
    lst[62] = 16;
    lst[70] = 9;
    lst[kStripStride + 67] = 12;
    lst[kStripStride + 69] = 16;
    ASSERT_EQ(WriteBmp(folder / "a.b_SML.lst", lst, kStripWidth, 2), 1);

    OnSmallPicRestore(doc);

    const int stride = doc.GetRowStride();
    for (int r = 0; r < 4; ++r) {
        const Cells row(doc.GetPlane(0) + r * stride, doc.GetPlane(0) + r * stride + 5);
        EXPECT_EQ(row, (Cells{uint8_t(3 * r + 1), uint8_t(3 * r + 2), uint8_t(3 * r + 3), 0, 0}))
            << r;
    }
    EXPECT_EQ(Contents(doc)[1], before[1]);
    EXPECT_EQ(Contents(doc)[2], before[2]);
    std::vector<uint8_t> strip(4 * kStripStride, 0);
    strip[59] = 11;
    strip[62] = 18;
    strip[70] = 9;
    strip[kStripStride + 67] = 14;
    strip[kStripStride + 69] = 18;
    EXPECT_EQ(Contents(doc)[3], strip);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoRing().GetSlotFlags(doc.UndoRing().GetCurIndex()),
              kUndoFlagPlane0 | kUndoFlagStrip);

    ASSERT_TRUE(OnUndo(doc));
    EXPECT_EQ(Contents(doc), before);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(SmallPicRestoreCommand, WithoutCopiesOnlyMarksTheDocument) {
    zt_test::TempFolder folder;
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(5, 4, 9));
    doc.SetSavePath(folder / "a.sch");
    const Parts before = Contents(doc);
    OnSmallPicRestore(doc);
    EXPECT_EQ(Contents(doc), before);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.UndoRing().CanUndo());  // a step that would undo nothing is not kept
}

TEST(SmallPicRestoreCommand, DoesNothingWithoutAPath) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(5, 4, 9));
    const Parts before = Contents(doc);
    OnSmallPicRestore(doc);
    EXPECT_EQ(Contents(doc), before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.UndoRing().CanUndo());
}

}  // namespace small_pic_command_test
}  // namespace korvane

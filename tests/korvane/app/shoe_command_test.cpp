// Command 33008 through the program's frame: the shoe dialog answered from inside, a
// small picture written by the test, and the outline it leaves in plane 0.

#include <gtest/gtest.h>
#include <wx/image.h>

#include <string>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/shoe_dlg.h"
#include "korvane/document/doc_edit.h"
#include "korvane/frame/core/display_flags.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/document/doc_contents.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"

namespace korvane {
namespace shoe_command_test {

// The tests here send the shoe import command to the frame and check the canvas size, plane 0, the
// shoe-knit view flag, the undo ring and the messages afterwards. SetUp writes the picture and
// makes the design's view active; Import then queues the file answer and a callback that fills in
// the modal dialog, both before it sends the command. The cases cover an outline that makes the
// design grow, one that fits and can be undone, and input that is refused with a message.
constexpr int kImportShoe = 33008;
// The picture: a black box outline on white, 32 × 20 pixels (a width the codes take
// without widening).
constexpr int kPictureWidth = 32, kPictureHeight = 20;

void SaveBoxPicture(const std::string& path) {
    wxImage image(kPictureWidth, kPictureHeight);
    image.SetRGB(wxRect(0, 0, kPictureWidth, kPictureHeight), 255, 255, 255);
    image.SetRGB(wxRect(1, 1, kPictureWidth - 2, kPictureHeight - 2), 255, 255, 255);
    // One-pixel border: this loop blackens rows 0 and 19, the next one columns 0 and 31. BoxPlane
    // tests the same four edges, so the two must change together.
    for (int x = 0; x < kPictureWidth; ++x)
        for (int y : {0, kPictureHeight - 1}) image.SetRGB(x, y, 0, 0, 0);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x : {0, kPictureWidth - 1}) image.SetRGB(x, y, 0, 0, 0);
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_BMP));
}

// Plane 0 of a canvas of `stride` bytes a row holding the box over needles 1-32 and rows 1-20.
std::vector<uint8_t> BoxPlane(int32_t stride, int32_t height) {
    // Everything starts at 0, so comparing whole planes also proves that nothing was set inside
    // the box, beyond it or in the padding of a row.
    std::vector<uint8_t> plane(static_cast<size_t>(stride) * height, 0);
    // The top row comes first in memory: with a stride of 40 the bottom edge, r = 19, starts at
    // byte 760.
    for (int r = 0; r < kPictureHeight; ++r)
        for (int c = 0; c < kPictureWidth; ++c)
            if (r == 0 || r == kPictureHeight - 1 || c == 0 || c == kPictureWidth - 1) plane[r * stride + c] = 255;
    return plane;
}

class ShoeCommandTest : public korvane_test::FrameWithDesign {
protected:
    explicit ShoeCommandTest(korvane_test::FrameOptions options = {}) : FrameWithDesign(options) {}

    void SetUp() override {
        FrameWithDesign::SetUp();
        SaveBoxPicture(picture_);
        // Commands reach the design through its active view.
        wxWindow* view = page_->GetView(4);
        ASSERT_NE(view, nullptr);
        view->SetFocus();
        // Focus reaches the frame through events, so SetUp waits until the frame reports the view
        // as active; a command sent sooner could miss the design.
        ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetActiveView() == view; }));
    }
    CKorvaneDoc& Doc() { return frame_->GetActiveDocument()->Doc(); }
    // Returns a copy, so a test can keep it as the state before a command and compare it after
    // later edits.
    std::vector<uint8_t> Plane0() { return {Doc().GetPlane(0), Doc().GetPlane(0) + Doc().GetPlaneSize()}; }
    bool ShoeKnitting() const { return (frame_->ViewFlags() & kViewShoeKnit) != 0; }

    // Runs the command with the dialog's gauge edits set and `path` browsed for; OK.
    void Import(const std::string& path, const char* needles, const char* courses, const char* length,
                const char* width) {
        files_.AnswerFile({wxID_OK, {path}});
        // Must be queued before SendCommand, which does not return while the dialog is modal; the
        // dialog's own event loop runs this callback. The captures are copies, as it runs later
        // than the code that queues it.
        wxTheApp->CallAfter([=] {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<CShoeDlg*>(window);
                // The list holds other top-level windows too, such as the frame, so only a shoe
                // dialog that is running modally is answered.
                if (dialog == nullptr || !dialog->IsModal()) continue;
                number_test::Press(dialog, CShoeDlg::IDC_BROWSE);
                dialog->SetDlgItemText(CShoeDlg::IDC_NEEDLE_DENSITY, needles);
                dialog->SetDlgItemText(CShoeDlg::IDC_COURSE_DENSITY, courses);
                dialog->SetDlgItemText(CShoeDlg::IDC_LENGTH, length);
                dialog->SetDlgItemText(CShoeDlg::IDC_WIDTH, width);
                number_test::Press(dialog, zt::IDOK);
                // A refused import can leave the dialog open after OK. Without this Cancel the
                // modal loop would go on and SendCommand would not return.
                if (dialog->IsModal()) number_test::Press(dialog, zt::IDCANCEL);
            }
        });
        ASSERT_TRUE(zt::ui::SendCommand(kImportShoe, frame_));
    }

    zt::ui::ScriptedDialogs files_;
    // The base class is constructed first, so program_ is ready when this initializer runs.
    std::string picture_ = program_ / "box.bmp";
};

// 1 needle/cm over 320 mm and 2 rows/cm over 100 mm: the picture's own 32 × 20 cells.
TEST_F(ShoeCommandTest, AnOutlineLargerThanTheDesignGrowsItFirst) {
    // The course edit says 1 but counts as 2 rows a centimetre: 10 cm × 2 gives 20 rows, while 32
    // cm × 1 gives 32 needles.
    Import(picture_, "1", "1", "100", "320");
    EXPECT_TRUE(messages_.shown.empty());
    // The 30 × 20 design grew to take the outline whole.
    ASSERT_EQ(Doc().GetWidth(), 32);
    ASSERT_EQ(Doc().GetHeight(), 20);
    EXPECT_EQ(Plane0(), BoxPlane(Doc().GetRowStride(), 20));
    EXPECT_TRUE(ShoeKnitting());
    EXPECT_TRUE(Doc().IsModified());
    // Growing the canvas leaves no undo step, even though the document counts as modified.
    EXPECT_FALSE(Doc().UndoRing().CanUndo());
    zt_test::PumpFor(50);  // the views paint the grown canvas
}

class ShoeCommandOnALargerDesignTest : public ShoeCommandTest {
protected:
    // 40 needles by 30 rows hold the 32 × 20 outline, so the import need not resize the canvas.
    ShoeCommandOnALargerDesignTest() : ShoeCommandTest({.rows = 30, .cols = 40}) {}
};

TEST_F(ShoeCommandOnALargerDesignTest, AnOutlineThatFitsIsOneUndoStep) {
    // Cell 5 of the first row lies under the box's top edge. The import overwrites the 9 with 255,
    // and undo has to bring the 9 back.
    Doc().GetPlane(0)[5] = 9;
    const auto plane = Plane0();
    Import(picture_, "1", "1", "100", "320");
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_EQ(Doc().GetWidth(), 40);
    EXPECT_EQ(Plane0(), BoxPlane(Doc().GetRowStride(), 30));
    EXPECT_TRUE(ShoeKnitting());
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_EQ(Doc().UndoRing().GetUndoCount(), 1);
    // The single step records plane 0 alone, the plane the outline is written to.
    EXPECT_EQ(Doc().UndoRing().GetSlotFlags(Doc().UndoRing().GetCurIndex()), kUndoFlagPlane0);
    ASSERT_TRUE(OnUndo(Doc()));
    EXPECT_EQ(Plane0(), plane);
}

TEST_F(ShoeCommandTest, RefusedPicturesAndSizesChangeNothing) {
    const std::string notAPicture = program_ / "text.bmp";
    // The text opens with the BMP signature "BM" but has no header or pixels after it, so the file
    // exists and fails only when it is read as a picture.
    ASSERT_TRUE(zt_test::WriteTextFile(notAPicture, "BM but nothing more"));
    struct Case {
        std::string path;
        const char* needles;
        const char* message;
    };
    const Case cases[] = {
        {notAPicture, "1", "打开鞋样失败"},
        {picture_, "100", "画布太大无法编辑"},  // 3,200 needles
    };
    // Taken once for both cases, so the second comparison would also show anything the first
    // refusal left behind.
    const auto before = korvane_test::Contents(Doc());
    for (const Case& c : cases) {
        messages_.shown.clear();
        Import(c.path, c.needles, "1", "100", "320");
        ASSERT_EQ(messages_.shown.size(), 1u) << c.message;
        EXPECT_EQ(messages_.shown[0].text, c.message);
        EXPECT_EQ(messages_.shown[0].caption, "信息");
        EXPECT_EQ(messages_.shown[0].type, zt::MB_OK | zt::MB_ICONERROR);
        EXPECT_EQ(korvane_test::Contents(Doc()), before);
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_FALSE(ShoeKnitting());
    }
}

}  // namespace shoe_command_test
}  // namespace korvane

// Commands 32884 and 32806 from the pattern view with scripted file dialogs: the box
// leaves as a picture or needle file, and needle files and SD pictures come back, the
// needle files as the block the placing tool puts down.

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <cstdint>
#include <string>
#include <vector>

#include "korvane/document/needle_files.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/select_box.h"
#include "platform/ui/dialog_runner.h"
#include "platform/win/atomic_file.h"
#include "tests/korvane/document/sd_test_files.h"
#include "tests/korvane/view/pattern_tool_window.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace needle_file_commands_test {

using Bytes = std::vector<uint8_t>;

constexpr int kImportDat = 32806;
constexpr int kCopyToFile = 32884;

// The controller type goes into the top four bits, where the trace text further down reads it back
// with a shift by 28, so it must lie between 0 and 15. All bits outside the two fields are zero.
uint32_t Flags(uint32_t type, uint32_t kind) {
    return type << kControllerShift | kind << kMachineKindShift;
}

class NeedleFileCommandsTest : public korvane_test::PatternToolWindow {
protected:
    // The 44 columns hold the widest block tested, 40, and exactly match the SD picture that just
    // fits; a picture of 45 is the one refused.
    NeedleFileCommandsTest() : PatternToolWindow({.rows = 10, .cols = 44}) {}

    std::string Path(const std::string& name) const { return folder_ / name; }
    // Columns and rows count from 1 and both corners are included. The corners may come in either
    // order, as the export from (7, 4) to (5, 3) shows.
    void Box(int x1, int y1, int x2, int y2) {
        view_->GetSelectBox().SetStartPoint(x1, y1);
        view_->GetSelectBox().SetEndPoint(x2, y2);
    }
    // 32884 answered with `name` and file type `filterIndex` (0 bmp, 1 dat, 2 pat).
    void Export(const std::string& name, int filterIndex) {
        // The scripted dialogs live for one export, so the request count below covers this command
        // alone.
        zt::ui::ScriptedDialogs dialogs;
        dialogs.AnswerFile({wxID_OK, {Path(name)}, filterIndex});
        ASSERT_TRUE(Choose(kCopyToFile));
        ASSERT_EQ(dialogs.fileRequests.size(), 1u);
        EXPECT_EQ(dialogs.fileRequests[0].filter, "*.bmp|*.bmp|*.dat|*.dat|*.pat|*.pat|");
        EXPECT_EQ(dialogs.fileRequests[0].style, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    }
    // 32806 answered with the names in turn; the filters the dialogs showed.
    std::vector<std::string> Import(const std::vector<std::string>& names) {
        // The names answer the dialogs in the order they open, and the number of filters returned
        // tells a caller how many dialogs the command showed.
        zt::ui::ScriptedDialogs dialogs;
        for (const std::string& name : names) dialogs.AnswerFile({wxID_OK, {Path(name)}, 0});
        EXPECT_TRUE(Choose(kImportDat));
        std::vector<std::string> filters;
        for (const auto& request : dialogs.fileRequests) filters.push_back(request.filter);
        return filters;
    }
    std::string StatusText() const {
        return frame_->GetStatusBar()->GetStatusText(0).utf8_string();
    }

    zt_test::TempFolder folder_;
};

// The import lies in the range of the tool commands, whose states the design gives: it
// must not fall through to the frame, which greys what it does not handle itself.
TEST_F(NeedleFileCommandsTest, TheFileMenuAndTheStandardBarOfferTheImport) {
    wxMenuBar* bar = frame_->GetMenuBar();
    wxMenu* file = nullptr;
    ASSERT_NE(bar->FindItem(kImportDat, &file), nullptr);
    // Menu and toolbar states are normally refreshed in idle time or when a menu opens. Both
    // refreshes are forced here, so the checks see what the update handlers decide now.
    file->UpdateUI(frame_);
    frame_->GetStandardToolBar()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(bar->IsEnabled(kImportDat));
    EXPECT_TRUE(frame_->GetStandardToolBar()->GetToolEnabled(kImportDat));
}

TEST_F(NeedleFileCommandsTest, TheBoxLeavesAsAPackedDatBesideAByteController) {
    Doc().SetMachineFlags(Flags(5, 2));
    // Row 3 gets the codes 1, 2, 3 and row 4 the codes 4, 5, 6, so a swapped row or column shows
    // in the bytes.
    for (int x = 5; x <= 7; ++x) {
        Cell(x, 3) = static_cast<uint8_t>(x - 4);
        Cell(x, 4) = static_cast<uint8_t>(x - 1);
    }
    Box(7, 4, 5, 3);
    Export("blk", 1);  // the name gains the type's extension
    // The packed form has a 16-byte head, with the width in byte 0 and the height in byte 2. Two
    // codes share a byte, the left one in the high half, so the width of 3 is stored as 4 and the
    // row 1, 2, 3 becomes 0x12, 0x30.
    Bytes packed(16, 0);
    packed[0] = 4, packed[2] = 2;
    for (uint8_t b : {0x12, 0x30, 0x45, 0x60}) packed.push_back(b);
    EXPECT_EQ(zt_test::ReadAll(Path("blk.dat")), packed);

    // Under type 0 the head is four bytes, a 16-bit width and height with the low byte first. Each
    // code then has its own byte, and the odd width of 3 stays. The name already ends in .dat and
    // gains nothing.
    Doc().SetMachineFlags(Flags(0, 2));
    Export("byte.dat", 1);
    EXPECT_EQ(zt_test::ReadAll(Path("byte.dat")), (Bytes{3, 0, 2, 0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(NeedleFileCommandsTest, Code17LeavesAsAPictureOnlyAndAnOldDatStays) {
    // Code 17 is above 15, the largest value four bits can hold, while a picture carries it as a
    // colour.
    Cell(2, 1) = 17;
    Cell(1, 2) = 3;
    Box(1, 1, 3, 2);
    Export("p.bmp", 0);
    wxImage picture;
    {
        // wxLogNull keeps wxWidgets from reporting anything about the loading while this scope
        // lasts.
        wxLogNull quiet;
        ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(Path("p.bmp")), wxBITMAP_TYPE_BMP));
    }
    EXPECT_EQ(picture.GetWidth(), 3);
    EXPECT_EQ(picture.GetHeight(), 2);
    // The bottom row of the block is the bottom row of the picture.
    const uint32_t colour17 = korvane_test::ColourOf(17);
    EXPECT_EQ(picture.GetRed(1, 1), (colour17 >> 16) & 0xFF);
    EXPECT_EQ(picture.GetGreen(1, 1), (colour17 >> 8) & 0xFF);
    EXPECT_EQ(picture.GetBlue(1, 1), colour17 & 0xFF);

    // Thirty equal bytes look like no export of this box, so finding them intact shows the codes
    // are checked before the file is opened for writing.
    const Bytes old(30, 0x5A);
    ASSERT_TRUE(zt_test::WriteBinaryFile(Path("p.dat"), old));
    Export("p.dat", 1);
    EXPECT_EQ(zt_test::ReadAll(Path("p.dat")), old);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "信息");
    Export("q.pat", 2);
    EXPECT_FALSE(std::filesystem::exists(Path("q.pat")));
}

TEST_F(NeedleFileCommandsTest, WithoutABoxNothingIsAsked) {
    view_->GetSelectBox().Reset();
    zt::ui::ScriptedDialogs dialogs;
    ASSERT_TRUE(Choose(kCopyToFile));
    EXPECT_TRUE(dialogs.fileRequests.empty());
}

// Each needle form, under a controller type that writes it and reads it back, returns the
// box's codes to the placing tool; packed odd widths gain an empty last column.
TEST_F(NeedleFileCommandsTest, BlocksComeBackThroughTheImport) {
    // `packed` says whether the form stores two codes in a byte, in which case an odd width comes
    // back rounded up to even.
    struct Form {
        uint32_t flags;
        int filterIndex;
        const char* name;
        bool packed;
    };
    const Form forms[] = {
        {Flags(0, 1), 1, "r.dat", false},
        {Flags(5, 1), 1, "r.dat", true},
        {Flags(2, 2), 2, "r.pat", true},
    };
    // The odd widths 3, 5 and 31 come back from a packed form as 4, 6 and 32; the even widths 32
    // and 40 stay as they are.
    for (const int width : {3, 5, 31, 32, 40}) {
        for (int row = 1; row <= 2; ++row) {
            // The codes stay within 0 to 15, which each needle form can hold, and differ between
            // neighbouring cells: row 1 starts 8, 15, 6. Columns past the width are set to 0, so
            // nothing is left from the round before.
            for (int x = 1; x <= 44; ++x)
                Cell(x, row) = static_cast<uint8_t>(x <= width ? (x * 7 + row) % 16 : 0);
        }
        for (const Form& form : forms) {
            SCOPED_TRACE(std::to_string(width) + " " + form.name + " " +
                         std::to_string(form.flags >> 28));
            Doc().SetMachineFlags(form.flags);
            Box(1, 1, width, 2);
            Export(form.name, form.filterIndex);
            // The import switches the tool, so it is set back for each form; otherwise the
            // previous tool checked below would not be 3.
            SetTool(3);
            const bool pat = form.filterIndex == 2;
            // The ".dat" asked first is no SD picture (it does not exist), so a ".pat" is asked.
            const std::vector<std::string> filters =
                Import(pat ? std::vector<std::string>{"none.dat", form.name}
                           : std::vector<std::string>{form.name});
            ASSERT_EQ(filters.size(), pat ? 2u : 1u);
            EXPECT_EQ(filters[0], "*.dat(*.dat)|*.dat|");
            if (pat) {
                EXPECT_EQ(filters[1], "*.pat(*.pat)|*.pat|");
            }
            EXPECT_EQ(Doc().GetCurTool(), kNeedleFileTool);
            EXPECT_EQ(Doc().GetPrevTool(), 3);

            // Integer division rounds up to the next even number: 5 gives 6 / 2 * 2 = 6, and 32
            // gives 33 / 2 * 2 = 32.
            const int stored = form.packed ? (width + 1) / 2 * 2 : width;
            ASSERT_EQ(view_->GetBlockBufferSize().cx, stored);
            ASSERT_EQ(view_->GetBlockBufferSize().cy, 2);
            Bytes expected;
            for (int row = 1; row <= 2; ++row) {
                // The padding column of a packed odd width is expected as code 0, whatever the
                // design holds there.
                for (int x = 1; x <= stored; ++x) expected.push_back(x <= width ? Cell(x, row) : 0);
            }
            EXPECT_EQ(view_->GetBlockBuffer(), expected);
        }
    }
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(NeedleFileCommandsTest, TheImportedBlockGoesDownWithTwoClicksAsOneStep) {
    Doc().SetMachineFlags(Flags(0, 1));
    // The head gives a width and height of 2. The four bytes 0x31 to 0x34 arrive in the design as
    // codes 1 to 4, so their high digit 3 is dropped.
    ASSERT_TRUE(
        zt_test::WriteBinaryFile(Path("two.dat"), Bytes{2, 0, 2, 0, 0x31, 0x32, 0x33, 0x34}));
    SetTool(3);
    Import({"two.dat"});
    ASSERT_EQ(Doc().GetCurTool(), kNeedleFileTool);
    const Bytes plane = Plane();
    Click(6, 4);
    EXPECT_EQ(Plane(), plane) << "the first click only shows the block";
    // The second click puts the block down with its first cell at the clicked one. Its next row
    // goes to the higher row number, from row 4 to row 5.
    Click(6, 4);
    EXPECT_EQ(Cell(6, 4), 1);
    EXPECT_EQ(Cell(7, 4), 2);
    EXPECT_EQ(Cell(6, 5), 3);
    EXPECT_EQ(Cell(7, 5), 4);
    // All four cells form a single undo step, and the tool used before the import comes back on
    // its own.
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Doc().GetCurTool(), 3);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Plane(), plane);
}

TEST_F(NeedleFileCommandsTest, ASizeBelowOneIsToldInTheStatusBar) {
    Doc().SetMachineFlags(Flags(0, 1));
    // This file has a head of width 4 and height 0 and no codes. It can be read, so the complaint
    // is about the size and goes to the status bar without a message box.
    ASSERT_TRUE(zt_test::WriteBinaryFile(Path("flat.dat"), Bytes{4, 0, 0, 0}));
    SetTool(3);
    Import({"flat.dat"});
    EXPECT_EQ(StatusText(), "花样高度错误");
    EXPECT_EQ(Doc().GetCurTool(), 3);
    EXPECT_TRUE(messages_.shown.empty());

    // A block of 4 by 2 needs eight code bytes and just two follow. That counts as an unreadable
    // file and is reported in a message box instead.
    ASSERT_TRUE(zt_test::WriteBinaryFile(Path("short.dat"), Bytes{4, 0, 2, 0, 1, 2}));
    Import({"short.dat"});
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "打开文件失败");
    EXPECT_EQ(Doc().GetCurTool(), 3);
}

TEST_F(NeedleFileCommandsTest, AnSdPictureGoesStraightIntoPlane0) {
    using korvane_test::PictureData;
    using korvane_test::SdFile;
    Doc().SetMachineFlags(Flags(2, 2));  // no ".pat" is asked after a picture
    // The first two numbers are the last column and last row counted from 0, and each pair is a
    // code with its run length. A 44 by 2 picture needs 88 cells, which 44 + 2 + 42 supplies: 5
    // fills row 1, 6 takes columns 1 and 2 of row 2, and 7 the rest.
    ASSERT_TRUE(zt_test::WriteBinaryFile(Path("sd.dat"),
                                         SdFile(PictureData(43, 1, {{5, 44}, {6, 2}, {7, 42}}))));
    const std::vector<std::string> filters = Import({"sd.dat"});
    EXPECT_EQ(filters.size(), 1u);
    EXPECT_EQ(Cell(1, 1), 5);
    EXPECT_EQ(Cell(44, 1), 5);
    EXPECT_EQ(Cell(2, 2), 6);
    EXPECT_EQ(Cell(3, 2), 7);
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Shows(1, 1, 5));

    const Bytes plane = Plane();
    // One row of 45 cells is a single column wider than the canvas.
    ASSERT_TRUE(zt_test::WriteBinaryFile(Path("wide.dat"), SdFile(PictureData(44, 0, {{5, 45}}))));
    EXPECT_EQ(Import({"wide.dat"}).size(), 1u);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "画布过小，请重新调整画布大小");
    EXPECT_EQ(messages_.shown[0].caption, "警告");
    // The picture is refused as a whole; the 44 columns that would have fitted are not written
    // either.
    EXPECT_EQ(Plane(), plane);
}

}  // namespace needle_file_commands_test
}  // namespace korvane

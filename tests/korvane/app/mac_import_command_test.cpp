// Command 32943 from the frame: the control file is chosen in the file dialog, a grown
// canvas reaches the views, and undo brings the design back.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/support/machine_file_fixtures.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace mac_import_command_test {

// Builds a small control file with its needle file, hands the path to the import command through a
// scripted file dialog, and compares the design's planes and option data before and after. One
// test follows a successful import and its undo, the other checks that a cancelled dialog and an
// unreadable file change nothing. Both need the pattern view to be active before the command is
// sent, which SetUp waits for.
constexpr int kImportMacFile = 32943;
constexpr int kUndo = 32720;
constexpr int kNeedles = 40;  // wider than the design's 30 columns

using Parts = std::array<std::vector<uint8_t>, 4>;
using zt_test::FileBytes;

class MacImportCommandTest : public korvane_test::FrameWithDesign {
protected:
    void SetUp() override {
        FrameWithDesign::SetUp();
        pattern_ = dynamic_cast<CKorvaneView*>(page_->GetView(4));
        ASSERT_NE(pattern_, nullptr);
        pattern_->SetFocus();
        ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetActiveView() == pattern_; }));
    }
    CKorvaneDoc& Doc() { return frame_->GetActiveDocument()->Doc(); }
    // Returns copies, so the snapshot stays as it was when the design changes later. Slot 3 takes
    // the option data, so the planes must fit into slots 0 to 2.
    Parts Contents() {
        Parts parts;
        for (int p = 0; p < kPlaneCount; ++p) parts[p].assign(Doc().GetPlane(p), Doc().GetPlane(p) + Doc().GetPlaneSize());
        parts[3].assign(Doc().GetOptData(), Doc().GetOptData() + Doc().GetOptSize());
        return parts;
    }
    // Two records of front knitting with carrier 9 over every needle, in the 128-byte
    // form whose head counts carriers 9-16.
    std::string WriteProgram() {
        FileBytes head(kCntLineSize, 0);
        head[4] = 170;
        std::vector<tagCNTLINE> records;
        // One record is made for each pattern row, numbered from 1.
        for (uint16_t line : {1, 2}) {
            tagCNTLINE r = zt_test::ZeroCntLine();
            r.bed[0].wLine = line;
            r.bed[0].bCmd = 7;
            // Bit 1 stands for needle code 1, the code that fills the whole .dat below, so the
            // record applies to all 40 needles.
            r.bed[0].wColor1 = 1u << 1;
            r.gauze[0].bHigh = 0x80;  // carrier 9
            records.push_back(r);
        }
        // Both files share the base name p, because the dialog is given the .con alone and the
        // needle data has to be found beside it. EXPECT is used since ASSERT cannot stand in a
        // function that returns a value.
        EXPECT_TRUE(zt_test::WriteBinaryFile(files_ / "p.con", zt_test::CntFile128(records, head)));
        EXPECT_TRUE(zt_test::WriteBinaryFile(
            files_ / "p.dat", zt_test::PackedNeedleFile(kNeedles, 2, std::vector<uint8_t>(2 * kNeedles, 1), 16)));
        return files_ / "p.con";
    }

    zt_test::TempFolder files_;
    CKorvaneView* pattern_ = nullptr;
};

TEST_F(MacImportCommandTest, TheChosenProgramBecomesTheDesignAndUndoBringsItBack) {
    const std::string path = WriteProgram();
    // A marker in the first cell: the import replaces it, and undo must bring the 5 back.
    Doc().GetPlane(0)[0] = 5;
    zt::ui::ScriptedDialogs dialogs;
    dialogs.AnswerFile({.button = wxID_OK, .paths = {path}});
    ASSERT_TRUE(zt::ui::SendCommand(kImportMacFile, frame_));
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].filter, "con(*.con)|*.con|cnt(*.cnt)|*.cnt|");
    EXPECT_TRUE(messages_.shown.empty());

    ASSERT_EQ(Doc().GetWidth(), kNeedles);
    // The program has just two rows, so a height of 20 shows that the canvas is not cut down to
    // the program.
    ASSERT_EQ(Doc().GetHeight(), 20);
    // Row 2 begins one stride after row 1. The stride is used rather than the width because the
    // two need not be equal.
    const uint8_t* row2 = Doc().GetPlane(0) + Doc().GetRowStride();
    EXPECT_EQ(std::vector<uint8_t>(row2, row2 + kNeedles), std::vector<uint8_t>(kNeedles, 8));
    // The option data of row 2 starts at kStripStride. Carrier 9 is stored as 11, because the
    // carrier numbers go from 8 straight to 11.
    EXPECT_EQ(Doc().GetOptData()[kStripStride + ZT_OPT::kGauze1], 11);
    EXPECT_TRUE(Doc().IsModified());
    // The views paint the grown canvas.
    zt_test::PumpFor(100);

    ASSERT_TRUE(zt::ui::SendCommand(kUndo, frame_));
    EXPECT_EQ(Doc().GetPlane(0)[0], 5);
    // The stride is read again after the undo, since the canvas has gone back to its old width and
    // an earlier value might no longer fit.
    EXPECT_EQ(Doc().GetPlane(0)[Doc().GetRowStride()], 0);
    EXPECT_EQ(Doc().GetOptData()[kStripStride + ZT_OPT::kGauze1], 0);
    zt_test::PumpFor(100);
}

TEST_F(MacImportCommandTest, CancelOrAFileThatCannotBeReadLeavesTheDesign) {
    const Parts before = Contents();
    zt::ui::ScriptedDialogs dialogs;
    // The cancelled dialog comes first and must stay silent, so the one message counted later
    // belongs to the missing file.
    dialogs.AnswerFile({.button = wxID_CANCEL});
    ASSERT_TRUE(zt::ui::SendCommand(kImportMacFile, frame_));
    EXPECT_TRUE(messages_.shown.empty());

    dialogs.AnswerFile({.button = wxID_OK, .paths = {files_ / "missing.con"}});
    ASSERT_TRUE(zt::ui::SendCommand(kImportMacFile, frame_));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "打开文件失败");
    EXPECT_EQ(Contents(), before);
    EXPECT_FALSE(Doc().IsModified());
    // Two requests prove that the second command really opened a dialog, and that the unchanged
    // design is not due to a command that did nothing.
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
}

}  // namespace mac_import_command_test
}  // namespace korvane

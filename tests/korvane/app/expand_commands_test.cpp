// The expansion and continuation-piece commands from the frame: each shows its dialog
// on the open design, whose OK stores into it.

#include <gtest/gtest.h>


#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/expand_param_dlg.h"
#include "korvane/dialogs/next_piece_dlg.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/app/modal_answer.h"
#include "tests/korvane/view/frame_with_design.h"

namespace korvane {
namespace expand_commands_test {

// Sends each command to the frame, types into the modal dialog from inside, and after OK reads the
// value back from the document. The document is taken from the view the fixture opened, so a
// dialog working on another design would leave these checks unmet.
constexpr int kExpandParam = 36003;
constexpr int kNextPiece = 36004;

class ExpandCommandsTest : public korvane_test::FrameWithDesign {
protected:
    void SetUp() override {
        FrameWithDesign::SetUp();
        document_ = dynamic_cast<CKorvaneDocument*>(page_->GetView(4)->GetDocument());
        ASSERT_NE(document_, nullptr);
    }
    CKorvaneDoc& Doc() { return document_->Doc(); }
    bool Command(int id) { return zt::ui::SendCommand(id, frame_); }

    CKorvaneDocument* document_ = nullptr;
};

TEST_F(ExpandCommandsTest, EachDialogWorksOnTheDesignThatOpenedIt) {
    // The flag is cleared first, so that finding it set later proves the dialog's OK did it.
    Doc().SetModifiedFlag(false);
    {
        korvane_test::ModalAnswer<CExpandParamDlg> ok([](CExpandParamDlg& d) {
            // The edits come in groups of 12, one per segment: 12 * 3 skips three groups and 11
            // picks segment 12, which is stored in nFlwEnd[11].
            d.SetDlgItemText(CExpandParamDlg::IDC_FIRST_EDIT + 12 * 3 + 11, "9");  // pattern end, segment 12
        });
        ASSERT_TRUE(Command(kExpandParam));
        EXPECT_TRUE(ok.answered);
    }
    EXPECT_EQ(Doc().ExpandParam().nFlwEnd[11], 9);
    EXPECT_TRUE(Doc().IsModified());
    {
        korvane_test::ModalAnswer<CNextPieceDlg> ok([](CNextPieceDlg& d) {
            EXPECT_EQ(d.GetDlgItemText(CNextPieceDlg::IDC_FIRST_EDIT + 14), "2");
            // Pieces count from 1 on the screen and from 0 in the array, so piece 7 is read back
            // as bEnable[6].
            d.SetDlgItemText(CNextPieceDlg::IDC_FIRST_EDIT + 76, "1");  // "启用" of piece 7
        });
        ASSERT_TRUE(Command(kNextPiece));
        EXPECT_TRUE(ok.answered);
    }
    EXPECT_EQ(Doc().NextPiece().bEnable[6], 1);
}

}  // namespace expand_commands_test
}  // namespace korvane

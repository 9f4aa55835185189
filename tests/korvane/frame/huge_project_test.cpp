// A project file far larger than a project can be, handed to the running program by
// another program's message and chosen in File > Open: refused by name, without the
// program taking the file into memory, and soon enough for the sender waiting on it.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "korvane/app/korvane_app.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "platform/ipc/single_instance.h"
#include "platform/ui/dialog_runner.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/support/hang_limit.h"
#include "tests/support/mailbox_peer.h"
#include "tests/support/peak_memory.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace huge_project_test {

constexpr int64_t kMostGrowthKb = 10 * 1024;

class HugeProjectTest : public korvane_test::FrameWithDesign {
protected:
    HugeProjectTest() : FrameWithDesign({.withTip = true}) {}

    void SetUp() override {
        FrameWithDesign::SetUp();
        // A sound design whose .sch grew to 1 GiB of holes: its header alone would open.
        CKorvaneDoc doc;
        ASSERT_TRUE(doc.CreateCanvas(8, 4));
        ASSERT_EQ(WriteSchFile(doc, folder_ / "big"), 1);
        std::filesystem::resize_file(big_, uint64_t{1} << 30);
        messages_.shown.clear();
    }
    // The one message shown since the start: the file's path and the failure.
    void ExpectRefusedByName() {
        ASSERT_EQ(messages_.shown.size(), 1u);
        EXPECT_EQ(messages_.shown[0].text, big_ + ": 打开文件失败");
        EXPECT_EQ(messages_.shown[0].caption, "信息");
        EXPECT_EQ(frame_->GetClient()->GetPageCount(), 1u);
    }

    zt_test::TempFolder folder_;
    std::string big_ = folder_ / "big.sch";
};

TEST_F(HugeProjectTest, AMessageNamingItIsAnsweredWithinTheSendersPatience) {
    const zt_test::PeakMemory memory;
    // A second start's hand-over, which waits as long as a second start does.
    zt_test::MailboxPeer peer(
        {"-", MailboxName(), "2", big_, std::to_string(zt::kHandOverTimeoutMs)});
    ASSERT_TRUE(peer.Started());
    // The answer comes first, the open and its box after it.
    ASSERT_TRUE(zt_test::PumpUntil(
        [&] { return peer.Output().find("sent ") != std::string::npos && !messages_.shown.empty(); },
        zt_test::kHangLimitMs));
    EXPECT_TRUE(peer.Printed("sent 0 0")) << peer.Output();
    ExpectRefusedByName();
    ASSERT_TRUE(memory.RiseKb().has_value());
    EXPECT_LT(*memory.RiseKb(), kMostGrowthKb);
}

TEST_F(HugeProjectTest, FileOpenRefusesItTheSameWay) {
    zt::ui::ScriptedDialogs dialogs;
    dialogs.AnswerFile({.button = wxID_OK, .paths = {big_}});
    const zt_test::PeakMemory memory;
    OpenProjectFromDialog(*frame_);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    ExpectRefusedByName();
    ASSERT_TRUE(memory.RiseKb().has_value());
    EXPECT_LT(*memory.RiseKb(), kMostGrowthKb);
}

}  // namespace huge_project_test
}  // namespace korvane

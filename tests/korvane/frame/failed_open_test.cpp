// Projects that fail to open: a path sent by another program is answered before the box
// that names the failure is shown, so the sender does not wait for the box; and the box
// names the file as the project's folder spells it, a link by its own name.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/support/hang_limit.h"
#include "tests/support/mailbox_peer.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace failed_open_test {

class FailedOpen : public korvane_test::FrameWithDesign {
protected:
    FailedOpen() : FrameWithDesign({.withTip = true}) {}
};

TEST_F(FailedOpen, TheSenderIsAnsweredBeforeTheBoxOfAFailedOpen) {
    zt_test::TempFolder folder;
    const std::string bad = folder / "bad.sch";
    ASSERT_TRUE(zt::WriteFileAtomic(bad, std::string("no project")));
    // A sender that waits far longer than the box is held open below.
    zt_test::MailboxPeer peer({"-", MailboxName(), "2", bad, "20000"});
    ASSERT_TRUE(peer.Started());
    std::vector<std::string> boxes;
    std::string sentWhileShown;
    const zt::MessageBoxHandler scripted =
        zt::SetMessageBoxHandler([&](std::string_view text, std::string_view, uint32_t type) {
            boxes.emplace_back(text);
            // The box stays up until the sender has its answer, or gave up waiting.
            const auto giveUp = std::chrono::steady_clock::now() + zt_test::kHangLimit;
            while (peer.Output().find("sent ") == std::string::npos && std::chrono::steady_clock::now() < giveUp) {
                usleep(1000);
            }
            sentWhileShown = peer.Output();
            return zt::DefaultButton(type);
        });
    const bool shown = zt_test::PumpUntil([&] { return !boxes.empty(); });
    zt::SetMessageBoxHandler(scripted);
    ASSERT_TRUE(shown);
    EXPECT_EQ(sentWhileShown, "sent 0 0\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], bad + ": 打开文件失败");
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 1u);
}

TEST_F(FailedOpen, AProjectThatIsNoFileIsNamedAsItsFolderSpellsIt) {
    zt_test::TempFolder folder;
    const std::string fifo = folder / "fifo.sch";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = folder / "zero.sch";
    std::filesystem::create_symlink("/dev/zero", link);
    for (const std::string& path : {fifo, link}) {
        messages_.shown.clear();
        EXPECT_EQ(frame_->OpenDocumentFile(path), nullptr) << path;
        std::vector<std::string> texts;
        for (const auto& shown : messages_.shown) texts.push_back(shown.text);
        EXPECT_EQ(texts, std::vector<std::string>{path + ": 打开文件失败"});
        EXPECT_EQ(frame_->GetClient()->GetPageCount(), 1u);
    }
}

}  // namespace failed_open_test
}  // namespace korvane

/*
 * Takes a mailbox through a change of titles: it listens while the title is exactly the program's
 * name and stops once a file is named in it. Messages arrive as bytes in the callback, which
 * collects them.
 */
#include "platform/ui/title_mailbox.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/ipc/mailbox.h"
#include "tests/support/peer_message.h"
#include "tests/support/temp_folder.h"

namespace title_mailbox_test {

TEST(TitleMailbox, ListensOnlyWhileTheTitleIsTheProgramsName) {
    zt_test::TempFolder runtime;
    // Gives the test a fresh runtime folder of its own.
    zt_test::ScopedEnv env{"XDG_RUNTIME_DIR", runtime.Path()};
    std::vector<std::string> got;
    zt::ui::TitleMailbox box("Prog", [&](std::span<const uint8_t> bytes) -> intptr_t {
        got.emplace_back(bytes.begin(), bytes.end());
        return 0;
    });
    box.FollowTitle("Prog[/a.sch]");
    EXPECT_FALSE(box.IsListening());
    EXPECT_FALSE(zt::MailboxExists("Prog"));

    box.FollowTitle("Prog");
    EXPECT_TRUE(box.IsListening());
    // A second call with the same title keeps the one listener.
    box.FollowTitle("Prog");
    ASSERT_TRUE(zt_test::SendFromPeer("Prog", 0, "/b.sch"));
    // One message gives one entry, although the title was set twice.
    EXPECT_EQ(got, std::vector<std::string>{"/b.sch"});

    box.FollowTitle("Prog[/b.sch]");
    EXPECT_FALSE(box.IsListening());
    EXPECT_FALSE(zt::MailboxExists("Prog"));
}

}  // namespace title_mailbox_test

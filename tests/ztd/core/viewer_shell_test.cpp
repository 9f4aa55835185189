/*
 * These tests call three small helpers directly, without a frame: one puts a project path into a
 * window title, one takes the path out of a message's bytes, and one decides whether a path names
 * a project file. Only the last needs real files, which it makes in a temporary folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "stovik/core/project_message.h"
#include "tests/support/temp_folder.h"
#include "ztd/core/viewer_doc.h"

namespace viewer_shell_test {

// The result carries no terminating zero, so a test that wants one adds it itself.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(ZtdShell, TitleHoldsOneBracketedPath) {
    std::string title = "ZTD";
    // The first result is fed back in below, so the old bracketed part must be replaced, not
    // followed by a second.
    title = ztd::ProjectTitle(title, "/a/first.sch");
    EXPECT_EQ(title, "ZTD[/a/first.sch]");
    title = ztd::ProjectTitle(title, "/b/second.sch");
    EXPECT_EQ(title, "ZTD[/b/second.sch]");
}

TEST(ZtdShell, MailboxPathIsReadUpToItsZeroOrItsEnd) {
    EXPECT_EQ(stovik::PathOfMessage(Bytes("/a/b.sch")), "/a/b.sch");  // no terminating zero
    std::vector<uint8_t> padded = Bytes("/a/b.sch");
    padded.insert(padded.end(), {0, 'x', 'y'});
    EXPECT_EQ(stovik::PathOfMessage(padded), "/a/b.sch");
    EXPECT_EQ(stovik::PathOfMessage({}), "");
}

// A FIFO under a project's name is accepted: its open names it (it is never waited on).
TEST(ZtdShell, OnlyAnExistingProjectFileIsAccepted) {
    zt_test::TempFolder folder;
    ASSERT_TRUE(zt_test::WriteBinaryFile(folder / "coat.sch", {1, 2, 3}));
    ASSERT_TRUE(zt_test::WriteBinaryFile(folder / "coat.dat", {1, 2, 3}));
    std::filesystem::create_directories(folder / "dir.sch");
    ASSERT_EQ(mkfifo((folder / "pipe.sch").c_str(), 0600), 0);
    EXPECT_TRUE(stovik::IsProjectFile(folder / "coat.sch"));
    // Only "coat.sch" was written, so the match must ignore letter case.
    EXPECT_TRUE(stovik::IsProjectFile(folder / "coat.SCH"));
    EXPECT_FALSE(stovik::IsProjectFile(folder / "coat.dat"));
    EXPECT_FALSE(stovik::IsProjectFile(folder / "none.sch"));
    EXPECT_FALSE(stovik::IsProjectFile(folder / "dir.sch"));
    EXPECT_TRUE(stovik::IsProjectFile(folder / "pipe.sch"));
    EXPECT_FALSE(stovik::IsProjectFile(""));
}

}  // namespace viewer_shell_test

// The desktop entry of ".sch" projects: the Exec line's quoting, a file left alone when
// it holds the same text, and whatever else lies under the entry's name replaced unread.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "korvane/app/desktop_entry.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace desktop_entry_test {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

ino_t InodeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(DesktopEntry, ExecQuotesTheProgramPath) {
    struct Case {
        std::string program;
        std::string exec;
    };
    const Case cases[] = {
        {"/opt/k v/Korvane", "Exec=\"/opt/k v/Korvane\" %f\n"},
        {"/a\"b/Korvane", "Exec=\"/a\\\\\"b/Korvane\" %f\n"},
        {"/a$b`c/Korvane", "Exec=\"/a\\\\$b\\\\`c/Korvane\" %f\n"},
        {"/a\\b/Korvane", "Exec=\"/a\\\\\\\\b/Korvane\" %f\n"},
        {"/100%/Korvane", "Exec=\"/100%%/Korvane\" %f\n"},
    };
    for (const Case& c : cases) {
        zt_test::TempFolder data;
        ASSERT_TRUE(WriteDesktopEntry(data.Path(), c.program));
        const std::string entry = ReadAll(data / "applications/korvane.desktop");
        EXPECT_NE(entry.find(c.exec), std::string::npos) << entry;
        EXPECT_NE(entry.find("MimeType=application/x-korvane-sch;\n"), std::string::npos);
        EXPECT_NE(ReadAll(data / "mime/packages/korvane-sch.xml").find("<glob pattern=\"*.sch\"/>"), std::string::npos);
    }
}

TEST(DesktopEntry, TheSameTextIsNotWrittenAgain) {
    zt_test::TempFolder data;
    const std::string desktop = data / "applications/korvane.desktop";
    ASSERT_TRUE(WriteDesktopEntry(data.Path(), "/opt/Korvane"));
    const ino_t first = InodeOf(desktop);
    ASSERT_TRUE(WriteDesktopEntry(data.Path(), "/opt/Korvane"));
    EXPECT_EQ(InodeOf(desktop), first);
    // Another program folder replaces it.
    ASSERT_TRUE(WriteDesktopEntry(data.Path(), "/srv/Korvane"));
    EXPECT_NE(ReadAll(desktop).find("\"/srv/Korvane\""), std::string::npos);
}

// The entries are compared on every start: a FIFO under the entry's name would hold
// the start for ever and a file larger than the entry would be read whole. Neither is
// read; each is replaced by the entry.
TEST(DesktopEntry, AFifoOrALargerFileUnderTheEntrysNameIsReplacedUnread) {
    zt_test::TempFolder data;
    ASSERT_TRUE(WriteDesktopEntry(data.Path(), "/opt/Korvane"));
    const std::string desktop = data / "applications/korvane.desktop";
    const std::string mime = data / "mime/packages/korvane-sch.xml";
    const std::string entry = ReadAll(desktop);
    const std::string type = ReadAll(mime);
    ASSERT_EQ(std::remove(desktop.c_str()), 0);
    ASSERT_EQ(mkfifo(desktop.c_str(), 0600), 0);
    // A sparse file far larger than the entry, which begins as the entry does.
    ASSERT_EQ(truncate(mime.c_str(), off_t{1} << 34), 0);

    ASSERT_TRUE(WriteDesktopEntry(data.Path(), "/opt/Korvane"));
    struct stat st {};
    ASSERT_EQ(stat(desktop.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(ReadAll(desktop), entry);
    ASSERT_EQ(stat(mime.c_str(), &st), 0);
    EXPECT_EQ(static_cast<size_t>(st.st_size), type.size());
    EXPECT_EQ(ReadAll(mime), type);
}

}  // namespace desktop_entry_test
}  // namespace korvane

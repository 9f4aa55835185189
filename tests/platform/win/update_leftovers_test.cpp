/*
 * Checks how folders left by an interrupted upgrade are found in an installation folder and
 * reported. Each case builds a fresh temporary folder, compares the found paths with the expected
 * ones, then runs the report and inspects the message box it recorded. The finder and the report
 * must agree: no path means no box and a false result.
 */
#include "platform/win/update_leftovers.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win/message_box.h"
#include "tests/support/temp_folder.h"

namespace update_leftovers_test {

namespace fs = std::filesystem;

TEST(UpdateLeftovers, EachWorkingFolderFoundIsNamedInTheStartBox) {
    struct Case {
        const char* label;
        std::vector<std::string> made;
        std::vector<std::string> named;
    };
    // The "both" case creates the backup first but expects staging first, so the order of the
    // result does not depend on creation. The last case shows that the leading dot and the letter
    // case both count.
    const Case cases[] = {
        {"none", {}, {}},
        {"staging", {".Update-staging"}, {".Update-staging"}},
        {"backup", {".Update-backup"}, {".Update-backup"}},
        {"both", {".Update-backup", ".Update-staging"}, {".Update-staging", ".Update-backup"}},
        {"other folders", {"Update-staging", ".update-backup"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        zt_test::TempFolder folder;
        for (const std::string& name : c.made) fs::create_directories(folder / name);
        std::vector<std::string> named;
        for (const std::string& name : c.named) named.push_back(folder / name);
        EXPECT_EQ(zt::FindUpdateLeftovers(folder.Path()), named);

        zt::ScriptedMessageBoxes boxes;
        EXPECT_EQ(zt::ReportUpdateLeftovers(folder.Path()), !named.empty());
        if (named.empty()) {
            EXPECT_TRUE(boxes.shown.empty());
            continue;
        }
        ASSERT_EQ(boxes.shown.size(), 1u);
        std::string text =
            "上次升级没有完成，安装文件夹中留有以下文件夹。请检查并删除它们后再升级，没有升级：";
        // Each path stands on its own line below the message, in the order found.
        for (const std::string& path : named) text += "\n" + path;
        EXPECT_EQ(boxes.shown[0].text, text);
        EXPECT_EQ(boxes.shown[0].caption, "提示");
        EXPECT_EQ(boxes.shown[0].type, zt::MB_OK | zt::MB_ICONWARNING);
    }
}

TEST(UpdateLeftovers, AFileOrALinkUnderTheNameCountsToo) {
    zt_test::TempFolder folder;
    zt_test::WriteTextFile(folder / ".Update-staging", "x");
    // The link's target is never created, so a check that followed links would miss this entry.
    fs::create_symlink(folder / "nowhere", folder / ".Update-backup");
    EXPECT_EQ(zt::FindUpdateLeftovers(folder.Path()),
              (std::vector<std::string>{folder / ".Update-staging", folder / ".Update-backup"}));
}

}  // namespace update_leftovers_test

#include "korvane/frame/core/piece_tree.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace korvane {
namespace piece_tree_test {

class PieceTreeTest : public ::testing::Test {
protected:
    void Folder(const std::string& name) { std::filesystem::create_directories(temp_ / name); }
    void File(const std::string& name) { ASSERT_TRUE(zt_test::WriteTextFile(temp_ / name, "x")); }

    zt_test::TempFolder temp_;
};

TEST_F(PieceTreeTest, AFolderListsItsFoldersAndPicturesSortedIgnoringCase) {
    File("b.BMP");
    File("a.bmp");
    File("notes.txt");
    File("a.bmpx");
    File("piece.sch");
    Folder("Zed");
    File("sch_only/x.SCH");
    File("bmp_in/p.Bmp");
    Folder("nested/deeper");
    Folder(".hidden/inner");
    File("txt_only/readme.txt");
    const auto entries = ListPieceFolder(temp_.Path());
    ASSERT_TRUE(entries.has_value());
    const std::vector<PieceEntry> expected = {
        {".hidden", true, true},  {"a.bmp", false, false},   {"b.BMP", false, false},
        {"bmp_in", true, true},   {"nested", true, true},    {"sch_only", true, true},
        {"txt_only", true, false}, {"Zed", true, false},
    };
    EXPECT_EQ(*entries, expected);
}

TEST_F(PieceTreeTest, AMissingFolderCannotBeListedAndHasNoContent) {
    EXPECT_FALSE(ListPieceFolder(temp_ / "gone").has_value());
    EXPECT_FALSE(FolderHasContent(temp_ / "gone"));
    Folder("empty");
    const auto entries = ListPieceFolder(temp_ / "empty");
    ASSERT_TRUE(entries.has_value());
    EXPECT_TRUE(entries->empty());
}

TEST(PieceTreePathTest, AnItemsPathJoinsTheTextsBelowTheRoot) {
    struct Case {
        std::vector<std::string> texts;
        std::string path;
    };
    const Case cases[] = {
        {{"My Computer"}, "My Computer"},
        {{"My Computer", "/"}, "/"},
        {{"My Computer", "/", "home"}, "/home"},
        {{"My Computer", "/", "home", "u"}, "/home/u"},
        {{"My Computer", "/home/u", "pieces", "front.bmp"}, "/home/u/pieces/front.bmp"},
        {{"My Computer", "/media/stick/"}, "/media/stick/"},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PieceItemPath(c.texts), c.path) << c.path;
}

TEST(PieceTreePathTest, TheTabsReplaceTheExtension) {
    struct Case {
        std::string selected;
        int tab;
        std::string file;
    };
    const Case cases[] = {
        {"/p/pattern.bmp", 0, "/p/pattern.bmp"}, {"/p/pattern.bmp", 1, "/p/pattern.flw"},
        {"/p/pattern.bmp", 2, "/p/pattern.tlz"}, {"/p/pattern.tlz", 0, "/p/pattern.bmp"},
        {"/p/PATTERN.BMP", 1, "/p/PATTERN.flw"}, {"/p.x/a.b.bmp", 2, "/p.x/a.b.tlz"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaneFileForTab(c.selected, c.tab), c.file) << c.selected << c.tab;
}

TEST_F(PieceTreeTest, OnlyAReadableFileIsSelectable) {
    File("pattern.bmp");
    Folder("folder.bmp");
    EXPECT_TRUE(OpensAsFile(temp_ / "pattern.bmp"));
    EXPECT_FALSE(OpensAsFile(temp_ / "folder.bmp"));
    EXPECT_FALSE(OpensAsFile(temp_ / "pattern.flw"));
    EXPECT_FALSE(OpensAsFile(""));
    // Listed for its name, never opened: a FIFO would hold the window for ever.
    ASSERT_EQ(mkfifo((temp_ / "pipe.bmp").c_str(), 0600), 0);
    EXPECT_FALSE(OpensAsFile(temp_ / "pipe.bmp"));

    EXPECT_TRUE(IsExpandablePath(kComputerItemText));
    EXPECT_TRUE(IsExpandablePath(temp_.Path()));
    EXPECT_FALSE(IsExpandablePath(temp_ / "gone"));
    EXPECT_FALSE(IsExpandablePath(temp_ / "pattern.bmp"));
}

TEST_F(PieceTreeTest, TheOpenCommandTakesTheProjectBesideThePicture) {
    File("front.tlz");
    EXPECT_EQ(PieceFileToOpen(temp_ / "front.tlz"), temp_ / "front.bmp");
    File("FRONT.SCH");
    EXPECT_EQ(PieceFileToOpen(temp_ / "front.tlz"), temp_ / "FRONT.SCH");
    Folder("back.sch");
    EXPECT_EQ(PieceFileToOpen(temp_ / "back.bmp"), temp_ / "back.bmp");
}

TEST_F(PieceTreeTest, MyComputerHoldsTheRootAndTheHomeFolderOnce) {
    {
        zt_test::ScopedEnv home("HOME", temp_.Path() + "/");
        const std::vector<PieceRoot> roots = ComputerRoots();
        ASSERT_GE(roots.size(), 2u);
        EXPECT_EQ(roots[0].path, "/");
        EXPECT_EQ(roots[0].image, kFixedDriveImage);
        EXPECT_EQ(roots[1].path, temp_.Path());
        EXPECT_EQ(roots[1].image, kFolderImage);
    }
    zt_test::ScopedEnv home("HOME", "/");
    const std::vector<PieceRoot> roots = ComputerRoots();
    EXPECT_EQ(std::count_if(roots.begin(), roots.end(), [](const PieceRoot& r) { return r.path == "/"; }), 1);
}

}  // namespace piece_tree_test
}  // namespace korvane

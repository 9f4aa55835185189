/*
 * Checks the module folder lookups against real files on disk. Folders are resolved from a
 * category number, then a typed name is joined to that folder, and both steps prefer the spelling
 * found on disk. Tests that touch files build them in temporary folders.
 */
#include "korvane/document/module_library.h"

#include <gtest/gtest.h>

#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace module_library_test {

using korvane::ListModules;
using korvane::ModuleFilePath;
using korvane::ModuleFolderPath;

TEST(ModuleLibrary, ListsMdlFilesCutAtTheLastDotSortedIgnoringCase) {
    zt_test::TempFolder folder;
    // Only four of the six names list: c.txt has another extension, and mdl has no dot to cut at.
    // The folder d.mdl made below is left out too. C comes last because case is ignored; a plain
    // byte sort would put it first.
    for (const char* file : {"b.mdl", "a.b.MDL", "a.mdl", "C.mdl", "c.txt", "mdl"})
        ASSERT_TRUE(zt_test::WriteTextFile(folder / file, "x"));
    std::filesystem::create_directory(folder / "d.mdl");
    EXPECT_EQ(ListModules(folder.Path()), (std::vector<std::string>{"a", "a.b", "b", "C"}));
    EXPECT_TRUE(ListModules(folder / "missing").empty());
}

TEST(ModuleLibrary, TypedNamesArePlainFileNames) {
    struct Case {
        const char* name;
        bool plain;
    };
    for (const Case& c : {Case{"rib 1", true}, Case{"a.b", true}, Case{"", false}, Case{".", false},
                          Case{"..", false}, Case{"../x", false}, Case{"a/b", false}, Case{"a\\b", false}}) {
        EXPECT_EQ(korvane::IsPlainModuleName(c.name), c.plain) << c.name;
        EXPECT_EQ(ModuleFilePath("/lib/", c.name).has_value(), c.plain) << c.name;
    }
}

TEST(ModuleLibrary, FoldersAndFilesAreFoundIgnoringCase) {
    zt_test::ScopedProgramFolder program;
    const std::string root = zt::ProgramFolder();
    // Missing: the written path.
    EXPECT_EQ(ModuleFolderPath(korvane::kPackageCategory), root + "/Package/");
    EXPECT_EQ(ModuleFolderPath(13), "");
    ASSERT_TRUE(zt_test::WriteTextFile(root + "/rib/CUSTOM/Wide.MDL", "x"));
    const std::string rib = ModuleFolderPath(korvane::kRibCategory);
    EXPECT_EQ(rib, root + "/rib/CUSTOM/");
    EXPECT_EQ(ModuleFilePath(rib, "wide"), root + "/rib/CUSTOM/Wide.MDL");
    // With no file to match, the typed name is kept and gets a lower-case .mdl. The next check
    // shows that a missing trailing slash is supplied.
    EXPECT_EQ(ModuleFilePath(rib, "new"), root + "/rib/CUSTOM/new.mdl");
    EXPECT_EQ(ModuleFilePath(root + "/rib/CUSTOM", "new"), root + "/rib/CUSTOM/new.mdl");
}

TEST(ModuleLibrary, ThirteenCategoriesInTheDialogsOrder) {
    const auto& c = korvane::ModuleCategories();
    EXPECT_STREQ(c[0].label, "罗纹");
    EXPECT_STREQ(c[9].folder, "Module/TFlw/");
    EXPECT_STREQ(c[11].label, "Package");
    EXPECT_STREQ(c[12].folder, "Module/Other/");
}

}  // namespace module_library_test

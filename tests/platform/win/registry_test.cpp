/*
 * Exercises a registry replacement that keeps string values in an INI file, with the key path as
 * section and the value name as key. The file lies below XDG_CONFIG_HOME, or below .config in HOME
 * when that variable is unusable. Each test redirects these variables to a temporary folder, so
 * the user's own settings are not touched.
 */
#include "platform/win/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/win/profile.h"
#include "tests/support/temp_folder.h"

namespace registry_test {

using zt_test::ScopedEnv;
using zt_test::TempFolder;

TEST(Registry, StoresUnderXdgConfigHomeInAPrivateFolder) {
    TempFolder t;
    // Neither level exists yet: the read must cope with that, and the write must create both.
    const std::string config = t / "deep/config";
    ScopedEnv env("XDG_CONFIG_HOME", config);
    EXPECT_EQ(zt::RegGetString("Software\\ZT\\PATH", ""), std::nullopt);
    ASSERT_TRUE(zt::RegSetString("Software\\ZT\\PATH", "", "/opt/zt"));

    struct stat st {};
    ASSERT_EQ(stat((config + "/plaivo").c_str(), &st), 0);
    // Only the owner may enter the folder; the mask removes the file type bits from st_mode.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    const std::string file = config + "/plaivo/registry.ini";
    // Reads the file through the profile functions to pin down its layout: the unnamed value is
    // stored under "@", which is why asking for "@" further down finds it too.
    EXPECT_EQ(zt::GetPrivateProfileString("Software\\ZT\\PATH", "@", "", file), "/opt/zt");
    // Key paths compare case-insensitively, value names too.
    EXPECT_EQ(zt::RegGetString("SOFTWARE\\zt\\path", ""), std::optional<std::string>("/opt/zt"));
    EXPECT_EQ(zt::RegGetString("Software\\ZT\\PATH", "@"), std::optional<std::string>("/opt/zt"));
    EXPECT_EQ(zt::RegGetString("Software\\ZT", ""), std::nullopt);
    EXPECT_EQ(zt::RegGetString("Software\\ZT\\PATH", "Other"), std::nullopt);
}

TEST(Registry, ValuesReadBackExactly) {
    TempFolder t;
    ScopedEnv env("XDG_CONFIG_HOME", t.Path());
    // Plain INI reading would trim the outer spaces and strip the quotes from some of these, so
    // they come back exact only if writing protects them.
    const char* values[] = {"", "  spaced  ", "\"quoted\"", "a=b;c", "/home/用户/针织", "\"", "[x]"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(zt::RegSetString("Software\\ZT", "PATH", value));
        EXPECT_EQ(zt::RegGetString("Software\\ZT", "path"), std::optional<std::string>(value));
    }
    ASSERT_TRUE(zt::RegSetString("Software\\Other", "PATH", "kept"));
    ASSERT_TRUE(zt::RegSetString("Software\\ZT", "PATH", "last"));
    EXPECT_EQ(zt::RegGetString("Software\\Other", "PATH"), std::optional<std::string>("kept"));
    // A line break cannot be stored on one INI line, so the write is refused and the earlier value
    // stays.
    EXPECT_FALSE(zt::RegSetString("Software\\ZT", "PATH", "two\nlines"));
    EXPECT_EQ(zt::RegGetString("Software\\ZT", "PATH"), std::optional<std::string>("last"));
}

TEST(Registry, FallsBackToHomeConfig) {
    TempFolder t;
    ScopedEnv home("HOME", t.Path());
    const char* unusable[] = {"", "relative/config"};
    for (const char* xdg : unusable) {
        SCOPED_TRACE(xdg);
        ScopedEnv env("XDG_CONFIG_HOME", xdg);
        // Stores the variable's own text as the value, so the second round cannot pass on what the
        // first one left.
        ASSERT_TRUE(zt::RegSetString("Software\\ZT\\PATH", "", xdg));
        EXPECT_EQ(zt::GetPrivateProfileString("Software\\ZT\\PATH", "@", "missing",
                                              t / ".config/plaivo/registry.ini"),
                  xdg);
    }
    // A relative setting must not create folders in the working directory.
    EXPECT_FALSE(std::filesystem::exists("relative"));
}

TEST(Registry, UnusableFolderFails) {
    TempFolder t;
    // Occupies the name the settings folder needs, so that it cannot be created.
    ASSERT_TRUE(zt_test::WriteTextFile(t / "plaivo", "a file, not a folder"));
    ScopedEnv env("XDG_CONFIG_HOME", t.Path());
    EXPECT_FALSE(zt::RegSetString("Software\\ZT", "PATH", "x"));
    EXPECT_EQ(zt::RegGetString("Software\\ZT", "PATH"), std::nullopt);
}

}  // namespace registry_test

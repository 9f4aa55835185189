/*
 * Checks how the private folder for runtime files is chosen and created, and how names are made
 * fit to be file names in it. A table of planted folder states drives the tests: an unfit
 * XDG_RUNTIME_DIR must lead to the fallback, while an unfit fallback must be refused without being
 * altered. Real files, modes and owners are used, so a state that cannot be made on the running
 * machine is skipped.
 */
#include "platform/win/user_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/temp_folder.h"

namespace user_folders_test {

using zt_test::TempFolder;

// Uses lstat, so a symbolic link reports its own mode and not its target's. The file type bits are
// included; callers that want only permissions mask with 07777.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

// The kinds of folder someone else could have left where we look.
enum class Planted { Missing, PrivateFolder, OpenFolder, Symlink, RegularFile, OtherOwner };

// Prepares `path` as `kind`; false when this machine cannot make it (not root).
bool Plant(const TempFolder& t, const std::string& path, Planted kind) {
    switch (kind) {
        case Planted::Missing: return true;
        // The umask can only take bits away from mkdir's mode, so chmod sets the exact permissions
        // afterwards.
        case Planted::PrivateFolder: return mkdir(path.c_str(), 0700) == 0 && chmod(path.c_str(), 0700) == 0;
        case Planted::OpenFolder: return mkdir(path.c_str(), 0700) == 0 && chmod(path.c_str(), 0755) == 0;
        case Planted::Symlink: {
            // The target is itself a private folder, which leaves the link as the only reason to
            // turn the path down.
            const std::string target = t / "target";
            return mkdir(target.c_str(), 0700) == 0 && symlink(target.c_str(), path.c_str()) == 0;
        }
        case Planted::RegularFile: return zt_test::WriteTextFile(path, "x");
        case Planted::OtherOwner:
            // Giving a folder to another user needs root, so for other users this returns false
            // and the caller skips the case.
            return getuid() == 0 && mkdir(path.c_str(), 0700) == 0 && chown(path.c_str(), 65534, 65534) == 0;
    }
    return false;
}

TEST(UserRuntimeFolder, TakesAPrivateXdgRuntimeDir) {
    TempFolder t;  // mkdtemp makes it 0700
    zt_test::ScopedEnv env("XDG_RUNTIME_DIR", t.Path());
    EXPECT_EQ(zt::UserRuntimeFolder(), t.Path());
}

TEST(UserRuntimeFolder, FallsBackWhenXdgRuntimeDirIsUnfit) {
    struct Case { const char* label; Planted kind; bool relative; };
    const Case cases[] = {
        {"unset", Planted::Missing, false},
        {"relative", Planted::PrivateFolder, true},
        {"group/other access", Planted::OpenFolder, false},
        {"symbolic link", Planted::Symlink, false},
        {"regular file", Planted::RegularFile, false},
        {"another owner", Planted::OtherOwner, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder t;
        const std::string xdg = t / "xdg";
        if (!Plant(t, xdg, c.kind)) continue;
        const std::string fallback = t / "fallback";
        // A null value stands for the unset variable. The relative case passes just "xdg",
        // although a fit folder exists at the absolute path.
        const char* value = c.kind == Planted::Missing ? nullptr : c.relative ? "xdg" : xdg.c_str();
        EXPECT_EQ(zt::ChooseRuntimeFolder(value, fallback), fallback);
        // The fallback did not exist before the call, so this also checks the mode it was created
        // with.
        EXPECT_EQ(ModeOf(fallback) & 07777, 0700u);
    }
}

TEST(UserRuntimeFolder, RefusesAPlantedFallbackAndLeavesItAlone) {
    struct Case { const char* label; Planted kind; };
    const Case cases[] = {
        {"group/other access", Planted::OpenFolder},
        {"symbolic link", Planted::Symlink},
        {"regular file", Planted::RegularFile},
        {"another owner", Planted::OtherOwner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder t;
        const std::string fallback = t / "fallback";
        if (!Plant(t, fallback, c.kind)) continue;
        // The whole mode is kept, type bits included, so both a chmod and a replacement by another
        // kind of file would show.
        const mode_t before = ModeOf(fallback);
        EXPECT_EQ(zt::ChooseRuntimeFolder(nullptr, fallback), std::nullopt);
        EXPECT_EQ(ModeOf(fallback), before);
    }
}

TEST(UserRuntimeFolder, ReusesItsOwnFallback) {
    TempFolder t;
    const std::string fallback = t / "fallback";
    ASSERT_TRUE(Plant(t, fallback, Planted::PrivateFolder));
    EXPECT_EQ(zt::ChooseRuntimeFolder(nullptr, fallback), fallback);
}

TEST(EnsurePrivateFolder, CreatesMode0700WhateverTheUmask) {
    TempFolder t;
    // The umask belongs to the whole process, so it is put back before anything is checked. A
    // plain mkdir with 0700 would give 0700 & ~0277 = 0500.
    const mode_t old = umask(0277);  // would leave r-x only
    const bool made = zt::EnsurePrivateFolder(t / "made");
    umask(old);
    EXPECT_TRUE(made);
    EXPECT_EQ(ModeOf(t / "made") & 07777, 0700u);
}

TEST(EnsurePrivateFolder, FailsBelowAMissingFolder) {
    TempFolder t;
    // Only the last folder of a path is created; a missing parent makes the call fail.
    EXPECT_FALSE(zt::EnsurePrivateFolder(t / "no/such"));
    EXPECT_FALSE(zt::EnsurePrivateFolder(""));
}

// A dot is encoded only at the start of a name, so ".." becomes "%2E." while "a-b_c.9" stays.
// Encoding "%" itself keeps a plain name from looking like an encoded one. Bytes are encoded one
// by one, and the explicit length of 3 carries the zero byte into the call.
TEST(RuntimeFileName, KeepsPlainNamesAndEncodesTheRest) {
    struct Case { std::string_view in; const char* out; };
    const Case cases[] = {
        {"Korvane", "Korvane"},
        {"CZTBuildupTip", "CZTBuildupTip"},
        {"a-b_c.9", "a-b_c.9"},
        {"../etc/x", "%2E.%2Fetc%2Fx"},
        {".", "%2E"},
        {"..", "%2E."},
        {"a b%", "a%20b%25"},
        {"\xE4\xB8\xAD", "%E4%B8%AD"},
        {std::string_view("a\0b", 3), "a%00b"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(zt::RuntimeFileName(c.in), c.out) << c.out;
}

}  // namespace user_folders_test

/*
 * Exercises reading and writing of INI files: lookup by section and key, conversion to numbers,
 * and edits that change one line and leave the rest of the file byte for byte. Reads fall back to
 * the caller's default when the file, section or key is missing. Most write tests compare the
 * whole file afterwards, because a wrong line ending or a moved comment would not show in a value
 * read back.
 */
#include "platform/win/profile.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "platform/win/atomic_file.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace profile_test {

using zt_test::TempFolder;

// Returns a marker instead of an empty string on failure, so a missing file cannot pass for an
// empty one.
std::string ReadText(const std::string& path) {
    const auto data = zt_test::ReadAll(path);
    return data ? std::string(data->begin(), data->end()) : std::string("<unreadable>");
}

// Holds one line for each parsing rule, and the table in the next test names the expected result
// by key. Width stands in two sections to show that lookups stay within theirs.
constexpr const char* kSettings =
    "; settings\r\n"
    "[InitData]\r\n"
    "Width = 120\r\n"
    "Neg= -12abc\r\n"
    "Word=abc\r\n"
    "Empty=\r\n"
    "Seven=7x\r\n"
    "Plus=+5\r\n"
    "Minus=-\r\n"
    "Huge=99999999999\r\n"
    "Lowest=-2147483648\r\n"
    "Eq=a=b\r\n"
    "Quoted=\"  -3 spaced  \"\r\n"
    "Half=\"open\r\n"
    "Name=信息\r\n"
    "Dup=1\r\n"
    "Dup=2\r\n"
    "no equals here\r\n"
    ";Commented=1\r\n"
    "\r\n"
    "[ Other ]\r\n"
    "Width=5\r\n";

TEST(Profile, ReadsValuesAndNumbers) {
    TempFolder t;
    const std::string ini = t / "zt.ini";
    ASSERT_TRUE(zt_test::WriteTextFile(ini, kSettings));
    struct Case {
        const char* section;
        const char* key;
        const char* text;  // read with default "def"
        int32_t number;    // read with default 77
    };
    // A number is read from the start of the text and stops at the first other character, so "7x"
    // gives 7 and "-12abc" gives -12. Text without leading digits gives the default 77, even when
    // the key exists. 99999999999 is above INT32_MAX and is clamped to it. One enclosing pair of
    // quotes is removed and the spaces inside are kept, while a lone quote stays. Of duplicate
    // keys the first counts.
    const Case cases[] = {
        {"InitData", "Width", "120", 120},
        {"initdata", "WIDTH", "120", 120},
        {"Other", "width", "5", 5},
        {"InitData", "Neg", "-12abc", -12},
        {"InitData", "Word", "abc", 77},
        {"InitData", "Empty", "", 77},
        {"InitData", "Seven", "7x", 7},
        {"InitData", "Plus", "+5", 5},
        {"InitData", "Minus", "-", 77},
        {"InitData", "Huge", "99999999999", INT32_MAX},
        {"InitData", "Lowest", "-2147483648", INT32_MIN},
        {"InitData", "Eq", "a=b", 77},
        {"InitData", "Quoted", "  -3 spaced  ", -3},
        {"InitData", "Half", "\"open", 77},
        {"InitData", "Name", "信息", 77},
        {"InitData", "Dup", "1", 1},
        {"InitData", "no equals here", "def", 77},
        {"InitData", ";Commented", "def", 77},
        {"InitData", "Missing", "def", 77},
        {"Nowhere", "Width", "def", 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(zt::GetPrivateProfileString(c.section, c.key, "def", ini), c.text);
        EXPECT_EQ(zt::GetPrivateProfileInt(c.section, c.key, 77, ini), c.number);
    }
    // Only this call tells an empty value from an absent key, whatever default a caller would
    // choose.
    EXPECT_EQ(zt::FindProfileValue("InitData", "Empty", ini), std::optional<std::string>(""));
    EXPECT_EQ(zt::FindProfileValue("InitData", "Missing", ini), std::nullopt);
}

TEST(Profile, MissingFileGivesDefaults) {
    TempFolder t;
    const std::string ini = t / "absent.ini";
    EXPECT_EQ(zt::GetPrivateProfileString("S", "K", "fallback", ini), "fallback");
    EXPECT_EQ(zt::GetPrivateProfileInt("S", "K", -4, ini), -4);
    // Reading must not create the file.
    EXPECT_FALSE(std::filesystem::exists(ini));
}

TEST(Profile, UpdateInPlaceKeepsEveryOtherByte) {
    TempFolder t;
    const std::string ini = t / "zt.ini";
    // Includes an indented key, spaces around '=', a line that is no entry and a second Speed in
    // another section, all of which the update has to leave as they are.
    const std::string before =
        "; top comment\n"
        "\n"
        "[Compile]\n"
        "  Speed = 3\n"
        "Mode=1\n"
        "loose line\n"
        "[Other]\n"
        "Speed=9\n";
    ASSERT_TRUE(zt_test::WriteTextFile(ini, before));
    // The names match without regard to case, and the file keeps its own spelling: only "3"
    // becomes "12".
    ASSERT_TRUE(zt::WritePrivateProfileString("compile", "SPEED", "12", ini));
    EXPECT_EQ(ReadText(ini),
              "; top comment\n"
              "\n"
              "[Compile]\n"
              "  Speed = 12\n"
              "Mode=1\n"
              "loose line\n"
              "[Other]\n"
              "Speed=9\n");
    EXPECT_EQ(zt::GetPrivateProfileInt("Compile", "Speed", 0, ini), 12);
}

TEST(Profile, WritesAddKeysAndSections) {
    struct Case {
        const char* label;
        const char* before;  // nullptr: no file
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    };
    // New lines copy the line ending already used in the file, and CRLF is used when there is none
    // to copy. A new key goes right after the section's last entry, before blank lines and
    // comments, so "; about B" stays next to [B]. If the last line has no ending, it gets one
    // first, or the new text would be joined to it. When a section is repeated, an existing key is
    // updated where it stands, while a new key goes to the first of them.
    const Case cases[] = {
        {"new file uses CRLF", nullptr, "Compile", "Key", "1", "[Compile]\r\nKey=1\r\n"},
        {"empty file uses CRLF", "", "Compile", "Key", "1", "[Compile]\r\nKey=1\r\n"},
        {"new key after the section's last entry, in CRLF",
         "[A]\r\nx=1\r\n\r\n; about B\r\n[B]\r\ny=2\r\n", "a", "z", "3",
         "[A]\r\nx=1\r\nz=3\r\n\r\n; about B\r\n[B]\r\ny=2\r\n"},
        {"new key into an empty section", "[A]\n[B]\ny=2\n", "A", "k", "v",
         "[A]\nk=v\n[B]\ny=2\n"},
        {"new section after a last line without ending, in LF", "[A]\na=1", "B", "b", "2",
         "[A]\na=1\n[B]\nb=2\n"},
        {"new key after a last line without ending", "[A]\r\na=1", "A", "b", "2",
         "[A]\r\na=1\r\nb=2\r\n"},
        {"value with '=' and UTF-8", "[A]\n", "A", "Path", "x=y 编译通过", "[A]\nPath=x=y 编译通过\n"},
        {"first of duplicate keys is updated", "[A]\nd=1\nd=2\n", "A", "D", "9", "[A]\nd=9\nd=2\n"},
        {"key of a repeated section", "[A]\na=1\n[B]\n[a]\nb=2\n", "A", "b", "3",
         "[A]\na=1\n[B]\n[a]\nb=3\n"},
        {"new key goes to the first of repeated sections", "[A]\na=1\n[B]\n[a]\nb=2\n", "A", "c",
         "4", "[A]\na=1\nc=4\n[B]\n[a]\nb=2\n"},
        {"names are trimmed", "[A]\nk=1\n", " A ", " k ", "2", "[A]\nk=2\n"},
        {"empty value", "[A]\nk=1\n", "A", "k", "", "[A]\nk=\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder t;
        const std::string ini = t / "f.ini";
        // A null pointer means no file at all, whereas "" creates an empty one; both are start
        // states of their own.
        if (c.before) {
            ASSERT_TRUE(zt_test::WriteTextFile(ini, c.before));
        }
        ASSERT_TRUE(zt::WritePrivateProfileString(c.section, c.key, c.value, ini));
        EXPECT_EQ(ReadText(ini), c.after);
        EXPECT_EQ(zt::GetPrivateProfileString(c.section, c.key, "def", ini), c.value);
    }
}

TEST(Profile, RefusesNamesAndValuesThatWouldBreakLines) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Each entry would change the structure if written as given: a line break starts a new line,
    // which could even be a section header, ']' ends the section name early, '=' moves the split
    // between key and value, and a key starting with ';' or '[' would read back as a comment or a
    // header.
    const Case cases[] = {
        {"A", "k", "1\n[Other]"}, {"A", "k", "1\r2"},  {"A\n", "k", "1"}, {"A", "k\n", "1"},
        {"A]", "k", "1"},         {"A", "k=x", "1"},   {"A", ";k", "1"},  {"A", "[k", "1"},
    };
    TempFolder t;
    const std::string ini = t / "f.ini";
    const std::string before = "[A]\nk=0\n";
    ASSERT_TRUE(zt_test::WriteTextFile(ini, before));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "|" + c.key + "|" + c.value);
        EXPECT_FALSE(zt::WritePrivateProfileString(c.section, c.key, c.value, ini));
        // Checked after every case, since all of them share this one file and each relies on
        // finding it unchanged.
        EXPECT_EQ(ReadText(ini), before);
    }
}

TEST(Profile, FindsAndUpdatesTheFileWhateverItsCase) {
    TempFolder t;
    ASSERT_TRUE(zt_test::WriteTextFile(t / "ZT.INI", "[A]\nk=1\n"));
    // No file has this exact spelling, so both calls must find ZT.INI by ignoring case. This needs
    // a file system that tells the two names apart.
    const std::string asCalled = t / "zt.ini";
    EXPECT_EQ(zt::GetPrivateProfileInt("A", "k", 0, asCalled), 1);
    ASSERT_TRUE(zt::WritePrivateProfileString("A", "k", "2", asCalled));
    EXPECT_EQ(ReadText(t / "ZT.INI"), "[A]\nk=2\n");
    // A write that did not look for the other spelling would leave a second file here, and later
    // reads would see only one of the two.
    EXPECT_FALSE(std::filesystem::exists(asCalled));
}

TEST(Profile, WriteFailureLeavesTheFolderAlone) {
    TempFolder t;
    // A missing folder: nothing can be written.
    EXPECT_FALSE(zt::WritePrivateProfileString("A", "k", "1", t / "missing/f.ini"));
    EXPECT_FALSE(std::filesystem::exists(t / "missing"));
    // An existing entry that cannot be read as a file is not replaced.
    ASSERT_TRUE(std::filesystem::create_directory(t / "f.ini"));
    EXPECT_FALSE(zt::WritePrivateProfileString("A", "k", "1", t / "f.ini"));
    EXPECT_TRUE(std::filesystem::is_directory(t / "f.ini"));
    // The one entry is the f.ini folder itself, so the failed write left no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace profile_test

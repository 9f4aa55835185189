/*
 * Checks the bytes that tell a sibling program which design to open, and the table that turns a
 * command number into the program to start. Both tests run a list of cases through one function
 * and share no state.
 */
#include "korvane/document/sibling_link.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sibling_link_test {

using korvane::FindSiblingProgram;
using korvane::SiblingPathPayload;

// The string's iterators stop before its terminator, so the zero is added by hand. An empty text
// therefore becomes one zero byte, which is what an unsaved design sends.
std::vector<uint8_t> Bytes(const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

TEST(SiblingLink, PayloadIsTheBasePathWithTheExtensionAndAZero) {
    struct Case {
        const char* savePath;
        const char* extension;
        const char* sent;
    };
    const Case cases[] = {
        {"/a/b/design.sch", ".sch", "/a/b/design.sch"},
        {"/a/b/design.sch", ".SCH", "/a/b/design.SCH"},
        {"/a/b/x.y.sch", ".sch", "/a/b/x.y.sch"},          // only the last dot ends the base
        {"/a/b/x.y.sch", ".SCH", "/a/b/x.y.SCH"},
        {"/a/b.c/design", ".sch", "/a/b.c/design.sch"},    // a folder's dot starts no extension
        {"/a/b/design", ".SCH", "/a/b/design.SCH"},
        {"/a/b/花样.SCH", ".sch", "/a/b/花样.sch"},        // the file system's bytes as they are
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.savePath) + " " + c.extension);
        // The requested extension replaces the saved one in its own letter case, so .sch becomes
        // .SCH when that is asked for.
        EXPECT_EQ(SiblingPathPayload(c.savePath, c.extension), Bytes(c.sent));
    }
    // A design never saved: an empty path, not the extension alone.
    EXPECT_EQ(SiblingPathPayload("", ".sch"), Bytes(""));
}

TEST(SiblingLink, LaunchTable) {
    struct Row {
        int command;
        const char* file;
        const char* extension;
        const char* title;
        const char* className;
        bool toldOfUnsaved;
    };
    const Row rows[] = {
        {36002, "ZTD", ".SCH", "ZTD", "", false},
        {32834, "Stovik", ".sch", "Stovik", "CZTKnitTip", true},
        {32842, "Dezad", ".sch", "Dezad", "CZTBuildupTip", false},
    };
    // The lookups below cover the listed commands alone; comparing the counts first catches a
    // program added to the table without a row here.
    ASSERT_EQ(korvane::SiblingPrograms().size(), std::size(rows));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        const korvane::SiblingProgram* program = FindSiblingProgram(row.command);
        ASSERT_NE(program, nullptr);
        EXPECT_EQ(program->file, row.file);
        EXPECT_EQ(program->extension, row.extension);
        EXPECT_EQ(program->title, row.title);
        EXPECT_EQ(program->className, row.className);
        EXPECT_EQ(program->toldOfUnsaved, row.toldOfUnsaved);
    }
    EXPECT_EQ(FindSiblingProgram(32780), nullptr);  // the compile command starts nothing
    // This is the same text as the class name in the row of command 32834, so the two have to
    // change together.
    EXPECT_EQ(korvane::kKnitSimMailbox, "CZTKnitTip");
}

}  // namespace sibling_link_test

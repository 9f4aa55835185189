// The factory reset: 107 zt.ini keys in 18 sections, every other key left alone.

#include "korvane/frame/core/factory_reset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "korvane/settings/zt_settings.h"
#include "platform/win/profile.h"
#include "tests/support/build_paths.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace factory_reset_test {

// Binary mode keeps the line ends as they are in the file, which the byte-for-byte comparisons
// below depend on. A file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The section headers and the "section/key" of every key line, in file order.
struct IniLayout {
    std::vector<std::string> sections;
    std::vector<std::string> keys;
};

// A section header must come before the first key line, because each key takes the name of the
// last section read.
IniLayout Layout(const std::string& text) {
    IniLayout layout;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // getline removes only the '\n', so a file with "\r\n" ends would otherwise keep a '\r' on
        // each line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            // For "[Tip]" the bracket is found at 4, so 3 characters from position 1 give "Tip".
            layout.sections.push_back(line.substr(1, line.find(']') - 1));
        } else if (const size_t eq = line.find('='); eq != std::string::npos) {
            layout.keys.push_back(layout.sections.back() + "/" + line.substr(0, eq));
        }
    }
    return layout;
}

// The reset through the program's settings over the file ini.
bool RestoreInto(const std::string& ini) {
    // The callback refers to ini, which outlives the settings object because both end with this
    // call.
    zt::Settings settings(SettingsTable(), [&] { return ini; });
    return RestoreFactorySettings(settings);
}

TEST(FactoryResetTest, WritesTheTableInOrderIntoANewFile) {
    zt_test::TempFolder folder;
    const std::string ini = folder / "zt.ini";
    ASSERT_TRUE(RestoreInto(ini));

    // Starting without a file means the layout comes from the reset alone, so the order of
    // sections and keys can be compared in full.
    const IniLayout layout = Layout(ReadText(ini));
    const std::vector<std::string> wantSections = {
        "MachineType", "Compile", "AutoFill", "GridColor", "NewDocument", "Save",
        "StitchSgn", "InitData", "PType", "LType", "VType", "AutoTakeGauze",
        "CanvasSize", "ClearEdge", "Tip", "Module", "Density", "TAIL"};
    EXPECT_EQ(layout.sections, wantSections);
    ASSERT_EQ(layout.keys.size(), 107u);
    ASSERT_EQ(FactorySettings().size(), 107u);
    // The file must follow the table row by row; the two equal counts checked above keep both
    // indexes in range.
    for (size_t i = 0; i < layout.keys.size(); ++i) {
        const FactorySetting& row = FactorySettings()[i];
        EXPECT_EQ(layout.keys[i], std::string(row.key.section) + "/" + std::string(row.key.key)) << i;
    }
    // Fixed positions catch a reordered table, which the loop would accept because the file would
    // change along with it.
    EXPECT_EQ(layout.keys[26], "StitchSgn/ShapeLeft1");
    EXPECT_EQ(layout.keys[53], "StitchSgn/VcllrRght7");

    const std::pair<const char*, const char*> sectionKey[] = {
        {"LType", "LDumu"}, {"Tip", "Show"}, {"TAIL", "TAIL"}, {"CanvasSize", "Index"},
        {"StitchSgn", "ShapeRght5"}, {"GridColor", "InGrid"}, {"ClearEdge", "Act187"}};
    const char* want[] = {"12", "-1073741597", "STD", "2", "65", "25600", "187"};
    // The two arrays run in parallel, want[i] being the value of sectionKey[i]. The default "?"
    // makes a missing key differ from every expected value.
    for (size_t i = 0; i < std::size(sectionKey); ++i) {
        EXPECT_EQ(zt::GetPrivateProfileString(sectionKey[i].first, sectionKey[i].second, "?", ini),
                  want[i])
            << sectionKey[i].first << "/" << sectionKey[i].second;
    }
}

TEST(FactoryResetTest, ReplacesTableKeysAndKeepsOthers) {
    zt_test::TempFolder folder;
    const std::string ini = folder / "zt.ini";
    ASSERT_TRUE(zt_test::WriteTextFile(ini,
                                       "; comment kept\n"
                                       "[InsertDelSet]\nInsertRowNum=37\n"
                                       "[LType]\nLDumu=18\nOther=5\n"));
    // The file holds one table key, LDumu with another value, and two keys the table does not
    // know, one of them inside a section the table also writes.
    ASSERT_TRUE(RestoreInto(ini));

    EXPECT_EQ(zt::GetPrivateProfileInt("InsertDelSet", "InsertRowNum", 0, ini), 37);
    EXPECT_EQ(zt::GetPrivateProfileInt("LType", "Other", 0, ini), 5);
    EXPECT_EQ(zt::GetPrivateProfileInt("LType", "LDumu", 0, ini), 12);
    const std::string text = ReadText(ini);
    // rfind from position 0 can match only at the start, so the comment must still be the first
    // line.
    EXPECT_EQ(text.rfind("; comment kept\n", 0), 0u);
    // The two extra keys are InsertRowNum and Other. LDumu is replaced where it stands; a second
    // line for it would make the count 110.
    EXPECT_EQ(Layout(text).keys.size(), 107u + 2u);
}

TEST(FactoryResetTest, TwiceEqualsOnce) {
    zt_test::TempFolder folder;
    const std::string ini = folder / "zt.ini";
    // The "\r\n" ends and the differing Show value make the first reset change an existing file,
    // not fill a new one.
    ASSERT_TRUE(zt_test::WriteTextFile(ini, "[InsertDelSet]\r\nInsertRowNum=3\r\n[Tip]\r\nShow=1\r\n"));
    ASSERT_TRUE(RestoreInto(ini));
    const std::string once = ReadText(ini);
    ASSERT_TRUE(RestoreInto(ini));
    // The second run finds each table value in place and must not add a blank line, change a line
    // end or repeat a section.
    EXPECT_EQ(ReadText(ini), once);
}

// The zt.ini the program folder starts with holds the reset values already.
TEST(FactoryResetTest, ShippedSettingsAreTheResetValues) {
    const std::filesystem::path source = zt_test::SourceRoot();
    const std::string shipped = ReadText(source / "data/zt.ini");
    // ReadText returns an empty string for a missing file, so this stops the test before it
    // compares against nothing.
    ASSERT_FALSE(shipped.empty());
    zt_test::TempFolder folder;
    const std::string ini = folder / "zt.ini";
    ASSERT_TRUE(zt_test::WriteTextFile(ini, shipped));
    ASSERT_TRUE(RestoreInto(ini));
    // Equality covers the whole text, so a value changed in the table has to be changed in
    // data/zt.ini as well.
    EXPECT_EQ(ReadText(ini), shipped);
    // Since the reset would have added any absent key, a count of 107 also means the file holds no
    // key beyond the table's.
    EXPECT_EQ(Layout(shipped).keys.size(), 107u);
}

TEST(FactoryResetTest, MissingFolderIsReportedNotThrown) {
    zt_test::TempFolder folder;
    // The reset does not create the folders on the way; it returns false, and an exception here
    // would fail the test.
    EXPECT_FALSE(RestoreInto(folder / "no/such/zt.ini"));
}

}  // namespace factory_reset_test
}  // namespace korvane

// The compiler library's settings of a compile or preview: each from its zt.ini key,
// the program's and the document's tables, and the shoe-knitting switch.

#include "korvane/compile/library_settings.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "korvane/compile/yarn_dumu.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/korvane_doc.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace library_settings_test {

// Checks how MakeLibrarySettings gathers its values from zt.ini, from shared tables and from its
// shoe argument. The list kKeys ties each plain byte setting to its section, key and default, and
// one test goes through it twice: before an ini is written, and then with a different number under
// each key. The neck mode has a test of its own because its stored value is translated. The last
// test compares addresses instead of contents, which tells a shared table from a copy.
struct KeyCase {
    const char* section;
    const char* key;
    uint8_t LibrarySettings::*field;
    uint8_t absent;  // the value without the key
};
const KeyCase kKeys[] = {
    {"LType", "LDumu", &LibrarySettings::dropDumu, 18},
    {"VType", "VDumu", &LibrarySettings::neckDumu, 16},
    {"PType", "Dumu", &LibrarySettings::pingShouDumu, 9},
    {"PType", "Dumu2", &LibrarySettings::trocarTranDumu, 20},
    {"PType", "PType", &LibrarySettings::trocarMode, 1},
    {"Density", "ZSQD", &LibrarySettings::digDumu, 4},
    {"Density", "FSSP", &LibrarySettings::fullDumu, 2},
    {"TFLW", "DUMU", &LibrarySettings::tflwTransitDumu, 11},
    {"Compile", "YARNKNOTDUMU", &LibrarySettings::yarnKnotDumu, 21},
    {"Compile", "TFLWYARNDELAY", &LibrarySettings::tflwYarnDelay, 0},
    {"Compile", "TFLWSPREADTUCKCOLOR", &LibrarySettings::tflwTuckMode, 0},
    {"Compile", "1X1_TUCK", &LibrarySettings::tuck1x1, 0},
    {"Compile", "YARNDUMU", &LibrarySettings::enableYarnDumu, 0},
    {"Compile", "TFLWTUCK", &LibrarySettings::tflwTuckDumu, 31},
    {"Compile", "LAIKA_LINE", &LibrarySettings::laikaLine, 1},
    {"Compile", "TuckInterval", &LibrarySettings::tuckLength, 6},
    {"Compile", "NEW_JAC", &LibrarySettings::newTflwMode, 0},
    {"Compile", "DOT_TUCK", &LibrarySettings::intasiaDotTuck, 1},
    {"Compile", "MaxRange", &LibrarySettings::intasiaSafe, 3},
    {"MachineType", "OPTMIZE", &LibrarySettings::tflwOptimise, 1},
};

TEST(MakeLibrarySettings, EachSettingComesFromItsZtIniKey) {
    zt_test::ScopedProgramFolder program;
    const CKorvaneDoc doc;
    const LibrarySettings absent = MakeLibrarySettings(doc, false);
    for (const KeyCase& c : kKeys) EXPECT_EQ(absent.*c.field, c.absent) << c.key;
    EXPECT_EQ(absent.neckMode, 3);

    std::map<std::string, std::string> sections;
    // The position in kKeys makes the value, from 40 for LDumu to 59 for OPTMIZE. No two are equal
    // and none is a default, so a key that is missed or read into the wrong field fails.
    for (size_t i = 0; i < std::size(kKeys); ++i) {
        sections[kKeys[i].section] +=
            std::string(kKeys[i].key) + "=" + std::to_string(40 + i) + "\n";
    }
    std::string ini;
    // Keys were gathered by section, so each header is written once: [PType] is followed by
    // Dumu=42, Dumu2=43 and PType=44.
    for (const auto& [section, keys] : sections) ini += "[" + section + "]\n" + keys;
    ASSERT_TRUE(program.WriteIni(ini));
    const LibrarySettings read = MakeLibrarySettings(doc, false);
    for (size_t i = 0; i < std::size(kKeys); ++i)
        EXPECT_EQ(read.*kKeys[i].field, 40 + i) << kKeys[i].key;
}

// NECK_MODE 0 and 1 are the library's mode 3, anything else mode 9.
TEST(MakeLibrarySettings, TheNeckModeIsThreeOrNine) {
    zt_test::ScopedProgramFolder program;
    const CKorvaneDoc doc;
    // The switch lies between 1, which still gives mode 3, and 2, which already gives 9; 5 shows
    // that a larger value stays at 9.
    for (const auto& [stored, mode] : {std::pair{0, 3}, {1, 3}, {2, 9}, {5, 9}}) {
        ASSERT_TRUE(program.WriteIni("[Compile]\nNECK_MODE=" + std::to_string(stored) + "\n"));
        EXPECT_EQ(MakeLibrarySettings(doc, false).neckMode, mode) << stored;
    }
}

// The tables are the document's carrier pairs and locks and the program's carrier
// densities and shoe modules, not copies; the switch is the caller's.
TEST(MakeLibrarySettings, TablesAreTheDocumentsAndTheProgramsAndTheSwitchTheCallers) {
    zt_test::ScopedProgramFolder program;
    const CKorvaneDoc doc;
    for (const bool shoe : {true, false}) {
        const LibrarySettings s = MakeLibrarySettings(doc, shoe);
        EXPECT_EQ(s.shoeKnit, shoe ? 1 : 0);
        // Equal addresses mean that the settings only point into doc, so doc has to outlive them
        // and a later change to its table is seen through them.
        EXPECT_EQ(s.gauzePair, doc.GauzePairTable().data());
        EXPECT_EQ(s.gauzeLock, doc.GauzeLockTable().data());
        EXPECT_EQ(s.yarnDumu, GetYarnDumu().data());
        EXPECT_EQ(s.shoeModules, &GetShoeModules());
    }
}

}  // namespace library_settings_test
}  // namespace korvane

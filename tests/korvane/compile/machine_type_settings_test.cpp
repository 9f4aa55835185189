// The machine-type page's option word and zt.ini keys, without its window.

#include "korvane/frame/core/machine_type_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "korvane/document/korvane_doc.h"
#include "korvane/settings/zt_settings.h"
#include "tests/korvane/settings/saved_setting.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace machine_type_settings_test {

// Checks the round trip of the machine-type settings between a document's option word, a separate
// global word and the keys of zt.ini. Most tests go through Resave, which stores a word in the
// document, loads the settings, lets the test inspect or edit them in a callback and saves them
// again. The returned word and the file on disk are then compared with fixed values. Tests that
// need no document call the load and save functions with a null one.
constexpr uint32_t kShoe = 1u << 14;

// The controller takes bits 28 to 31 and the kind bits 24 to 27, so Word(5, 2) is 0x52000000.
// Neither is masked: both must lie within 0 to 15. The casts come before the shifts because
// controller 15 would not fit a signed int.
uint32_t Word(int controller, int kind, uint32_t bits = 0) {
    return static_cast<uint32_t>(controller) << 28 | static_cast<uint32_t>(kind) << 24 | bits;
}

class MachineTypeSettingsTest : public testing::Test {
protected:
    // What a reader of the saved file takes for the key.
    int Ini(const char* section, const char* key) {
        return korvane_test::SavedInt(ini_, {section, key});
    }
    // Saves s and the document's word, and the settings file.
    uint32_t Save(const MachineTypeSettings& s, CKorvaneDoc* doc, uint32_t* global = nullptr) {
        const uint32_t saved = SaveMachineTypeSettings(s, doc, global, TheSettings());
        // The file has to be written here because Ini and the text comparisons read it from disk.
        // EXPECT is used since gtest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(SaveSettings());
        return saved;
    }
    // Loads the document, lets change edit the settings and saves them again.
    template <typename Change>
    uint32_t Resave(uint32_t word, Change change, uint32_t* global = nullptr) {
        doc_.SetMachineFlags(word);
        MachineTypeSettings s = LoadMachineTypeSettings(&doc_, global ? *global : 0, TheSettings());
        change(s);
        const uint32_t saved = Save(s, &doc_, global);
        EXPECT_EQ(doc_.GetMachineFlags(), saved);
        return saved;
    }

    zt_test::ScopedProgramFolder folder_;
    // Built from folder_, which must therefore stay declared above it.
    std::string ini_ = folder_ / "zt.ini";
    CKorvaneDoc doc_;
};

TEST_F(MachineTypeSettingsTest, RadiosOutsideTheirListsLoadAsZtAndFourSystems) {
    struct Case {
        int controller, kind;        // stored
        int shownController, shownKind;
    };
    // A value outside its list is replaced on loading and the replacement is what gets saved: {2,
    // 9} keeps controller 2, shows kind 4 and turns 0x29000000 into 0x24000000.
    const Case cases[] = {{0, 0, 0, 4}, {4, 1, 0, 1}, {5, 2, 5, 2}, {3, 3, 3, 3},
                          {1, 4, 1, 4}, {2, 9, 2, 4}, {15, 1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.controller << "/" << c.kind);
        const uint32_t saved = Resave(Word(c.controller, c.kind), [&](MachineTypeSettings& s) {
            EXPECT_EQ(s.controller, c.shownController);
            EXPECT_EQ(s.kind, c.shownKind);
        });
        EXPECT_EQ(saved, Word(c.shownController, c.shownKind));
        EXPECT_EQ(Ini("Compile", "Tovarn"), c.shownController);
        EXPECT_EQ(Ini("MachineType", "MachineType"), c.shownKind);
    }
}

TEST_F(MachineTypeSettingsTest, TwoPlusTwoSavesKindZero) {
    // Kind 0 can be saved but not loaded back: the test above shows a stored 0 coming up as 4, so
    // a second load and save would change the word.
    EXPECT_EQ(Resave(Word(0, 2), [](MachineTypeSettings& s) { s.kind = 0; }), Word(0, 0));
    EXPECT_EQ(Ini("MachineType", "MachineType"), 0);
}

TEST_F(MachineTypeSettingsTest, OnlyAChangedWordMarksTheDesignModified) {
    doc_.CreateCanvas(8, 8);
    Resave(Word(0, 2), [](MachineTypeSettings&) {});
    // Neither the SetMachineFlags call in Resave nor a save that yields the same word may set the
    // modified mark, so the mark below comes from the new kind alone.
    EXPECT_FALSE(doc_.IsModified());
    Resave(Word(0, 2), [](MachineTypeSettings& s) { s.kind = 3; });
    EXPECT_TRUE(doc_.IsModified());
}

TEST_F(MachineTypeSettingsTest, EveryPageBitSurvivesAndEveryOtherBitIsDropped) {
    const uint32_t pageBits = 1u << 8 | 1u << 16 | 1u << 17 | 1u << 18 | 1u << 20 | 1u << 21 |
                              1u << 22 | 1u << 23;
    // Bit 14 is among the dropped ones because shoe knitting is kept in the global word, not in
    // the document's.
    const uint32_t others = 0xFFu | 1u << 9 | 1u << 14 | 1u << 15;
    // Bits 16 and 19 are one setting: the left lock wins.
    EXPECT_EQ(Resave(Word(5, 3, pageBits | others | 1u << 19), [](MachineTypeSettings&) {}),
              Word(5, 3, pageBits));
    EXPECT_EQ(Ini("MachineType", "SingleLock"), 1);
    EXPECT_EQ(Ini("MachineType", "RDF"), 1);
    EXPECT_EQ(Ini("MachineType", "KANGT"), 1);
    EXPECT_EQ(Ini("MachineType", "GauzeLock"), 1);
    EXPECT_EQ(Ini("Compile", "DROP_FOR_TRAN"), 1);
    EXPECT_EQ(Ini("Compile", "AUTO_ADD_NEEDLE"), 1);
}

TEST_F(MachineTypeSettingsTest, CloseLeftAfterCloseRightWritesOneAndClearsBitNineteen) {
    const uint32_t saved = Resave(Word(0, 2, 1u << 19), [](MachineTypeSettings& s) {
        EXPECT_TRUE(s.closeRight);
        s.closeRight = false;  // what the page does when the left box is clicked
        s.closeLeft = true;
    });
    // The key holds the lock bits moved down by 16: bit 16 is stored as 1 and bit 19, in the
    // second half, as 8.
    EXPECT_EQ(saved, Word(0, 2, 1u << 16));
    EXPECT_EQ(Ini("MachineType", "SingleLock"), 1);

    EXPECT_EQ(Resave(saved, [](MachineTypeSettings& s) {
                  s.closeLeft = false;
                  s.closeRight = true;
              }),
              Word(0, 2, 1u << 19));
    EXPECT_EQ(Ini("MachineType", "SingleLock"), 8);
}

TEST_F(MachineTypeSettingsTest, VariablePitchAndFourSinkersReachOnlyTheOptionWord) {
    ASSERT_TRUE(folder_.WriteIni("[MachineType]\r\nMachineType=2\r\n"));
    const uint32_t saved = Resave(Word(0, 2), [](MachineTypeSettings& s) {
        s.variablePitch = true;
        s.sinker4 = true;
    });
    EXPECT_EQ(saved, Word(0, 2, 1u << 18 | 1u << 22));
    EXPECT_EQ(Ini("MachineType", "SingleLock"), 0);
    // A new design takes its word from zt.ini and inherits neither.
    EXPECT_EQ(ReadMachineFlagsFromIni(), Word(0, 2));
}

TEST_F(MachineTypeSettingsTest, LengthAndGaugeOutsideTheirTablesShowAndSaveTheDefaults) {
    struct Case {
        const char* ini;
        int lengthIndex, gaugeIndex;
        int savedLength, savedGauge;
    };
    // The ini value is cut to a byte before the lookup: 308 - 256 = 52 and 270 - 256 = 14. Only
    // the gauge proves this, since 52 is also the default length while 14 is not the default
    // gauge.
    const Case cases[] = {
        {"", 3, 5, 52, 12},
        {"[MachineType]\r\nMLen=50\r\nStitchNum=11\r\n", 3, 5, 52, 12},
        {"[MachineType]\r\nMLEN=100\r\nStitchNum=3\r\n", 9, 0, 100, 3},
        {"[machinetype]\r\nmlen=42\r\nstitchnum=16\r\n", 0, 8, 42, 16},
        {"[MachineType]\r\nMLen=308\r\nStitchNum=270\r\n", 3, 7, 52, 14},  // read as bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        ASSERT_TRUE(folder_.WriteIni(c.ini));
        Resave(Word(0, 1), [&](MachineTypeSettings& s) {
            EXPECT_EQ(s.lengthIndex, c.lengthIndex);
            EXPECT_EQ(s.gaugeIndex, c.gaugeIndex);
        });
        EXPECT_EQ(Ini("MachineType", "MLen"), c.savedLength);
        EXPECT_EQ(Ini("MachineType", "StitchNum"), c.savedGauge);
    }
}

TEST_F(MachineTypeSettingsTest, MLenAndMLENAreOneKey) {
    ASSERT_TRUE(folder_.WriteIni("[MachineType]\r\nMLen=50\r\n"));
    Resave(Word(0, 1), [](MachineTypeSettings&) {});
    const std::string text = zt_test::ReadTextFile(ini_);
    // The existing line is updated under the spelling it already has. A second line spelled MLEN
    // would leave two values for one key.
    EXPECT_NE(text.find("MLen=52\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("MLEN"), std::string::npos) << text;
}

TEST_F(MachineTypeSettingsTest, NoSelectionSavesTheDefaults) {
    Resave(Word(0, 1), [](MachineTypeSettings& s) {
        // Both ways of missing a table are covered: -1 lies before the start, and 9, though a
        // valid length index, lies past the gauges.
        s.lengthIndex = -1;
        s.gaugeIndex = 9;
    });
    EXPECT_EQ(Ini("MachineType", "MLen"), 52);
    EXPECT_EQ(Ini("MachineType", "StitchNum"), 12);
}

TEST_F(MachineTypeSettingsTest, ShoeKnittingSetsAndClearsBitFourteenAtOnce) {
    // The extra bits 0x5 must come through both saves unchanged, which shows that only bit 14 is
    // touched.
    uint32_t global = kShoe | 0x5;
    Resave(Word(0, 1), [](MachineTypeSettings& s) {
        EXPECT_TRUE(s.shoeKnit);
        s.shoeKnit = false;
    }, &global);
    EXPECT_EQ(global, 0x5u);
    EXPECT_EQ(Ini("Compile", "SHOE_KNIT"), 0);

    Resave(Word(0, 1), [](MachineTypeSettings& s) {
        EXPECT_FALSE(s.shoeKnit);
        s.shoeKnit = true;
    }, &global);
    EXPECT_EQ(global, kShoe | 0x5);
    EXPECT_EQ(Ini("Compile", "SHOE_KNIT"), 1);
}

TEST_F(MachineTypeSettingsTest, WithoutADocumentKindOneAndTheKeysOfAnEmptyIni) {
    MachineTypeSettings s = LoadMachineTypeSettings(nullptr, 0, TheSettings());
    EXPECT_EQ(s.controller, 0);
    // Without a document the kind is 1, whereas a document whose word is 0 loads as kind 4.
    EXPECT_EQ(s.kind, 1);
    EXPECT_FALSE(s.rdf || s.closeLeft || s.closeRight || s.variablePitch || s.sinker4 ||
                 s.noKnitWithTransfer || s.gauzeLock || s.dropForTransfer || s.autoAddNeedle ||
                 s.machineDrop || s.fourPlainTransfer || s.shoeKnit);
    EXPECT_TRUE(s.optimize);
    EXPECT_TRUE(s.closeAfterSuccess);
    EXPECT_EQ(s.lengthIndex, 3);
    EXPECT_EQ(s.gaugeIndex, 5);

    // Every value is what the missing keys read as: nothing to write.
    EXPECT_EQ(Save(s, nullptr), Word(0, 1));
    EXPECT_FALSE(std::filesystem::exists(ini_));
    // Changed values are added in the table's order, under the readers' spelling.
    s.kind = 2;
    s.optimize = false;
    s.lengthIndex = 0;
    s.machineDrop = true;
    // The gauge was left at its default, so no StitchNum line appears: only values that differ
    // from what the file reads as are written.
    EXPECT_EQ(Save(s, nullptr), Word(0, 2));
    EXPECT_EQ(zt_test::ReadTextFile(ini_),
              "[MachineType]\r\nMachineType=2\r\nMLEN=42\r\nOPTMIZE=0\r\n"
              "[Compile]\r\nMAC_DROP=1\r\n");
}

TEST_F(MachineTypeSettingsTest, SwitchesLeftAsShownKeepTheirStoredValue) {
    ASSERT_TRUE(
        folder_.WriteIni("[MachineType]\r\nOPTMIZE=5\r\nHIDEWND=7\r\n[Compile]\r\nMAC_DROP=2\r\n"));
    MachineTypeSettings s = LoadMachineTypeSettings(nullptr, 0, TheSettings());
    // The stored 5, 7 and 2 all load as true. Writing every switch back as 0 or 1 would lose them,
    // so only the one that was changed, HIDEWND, may be replaced.
    ASSERT_TRUE(s.optimize && s.closeAfterSuccess && s.machineDrop);
    s.closeAfterSuccess = false;
    Save(s, nullptr);
    EXPECT_EQ(zt_test::ReadTextFile(ini_),
              "[MachineType]\r\nOPTMIZE=5\r\nHIDEWND=0\r\n[Compile]\r\nMAC_DROP=2\r\n");
}

TEST_F(MachineTypeSettingsTest, IniSwitchesLoadFromTheirKeys) {
    // Each key is set to the opposite of what its absence gives, so a switch that ignored its key
    // would fail.
    ASSERT_TRUE(folder_.WriteIni(
        "[MachineType]\r\nOPTMIZE=0\r\nHIDEWND=0\r\n[Compile]\r\nMAC_DROP=1\r\n4P2_TRAN=1\r\n"));
    const MachineTypeSettings s = LoadMachineTypeSettings(nullptr, 0, TheSettings());
    EXPECT_FALSE(s.optimize);
    EXPECT_FALSE(s.closeAfterSuccess);
    EXPECT_TRUE(s.machineDrop);
    EXPECT_TRUE(s.fourPlainTransfer);
}

}  // namespace machine_type_settings_test
}  // namespace korvane

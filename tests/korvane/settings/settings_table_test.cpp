/*
 * Checks the table of declared settings against three independent sources: a written-out list of
 * defaults, the limits each declaration sets for itself, and the keys the factory reset writes.
 * The first test reads through the live settings object with an empty zt.ini in a scoped program
 * folder, so what comes back is the declared default. The other two need no file, since they look
 * only at declarations. Adding, removing or changing a setting means changing the expected list
 * here along with the table.
 */
#include "korvane/settings/zt_settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "korvane/frame/core/factory_reset.h"
#include "platform/win/ascii_case.h"
#include "tests/support/program_folder.h"

namespace settings_table_test {

// One expected default. The value is held as text even for numbers, because the test compares it
// with what Text() returns; that lets one loop cover integers such as 512 and words such as STD.
struct Expected {
    const char* section;
    const char* key;
    const char* value;
};

// What the program read for each key with an empty zt.ini before the keys were declared
// in one table (taken from every reader of the time; keys nothing read then hold their
// shipped values).
constexpr Expected kDefaults[] = {
    {"MachineType", "MachineType", "1"},
    {"MachineType", "SingleLock", "0"},
    {"MachineType", "RDF", "0"},
    {"MachineType", "MLen", "52"},
    {"MachineType", "StitchNum", "12"},
    {"MachineType", "GauzeLock", "0"},
    {"MachineType", "OPTMIZE", "1"},
    {"MachineType", "HIDEWND", "1"},
    {"MachineType", "KANGT", "0"},
    {"Compile", "Tovarn", "0"},
    {"Compile", "MaxRange", "3"},
    {"Compile", "TuckInterval", "6"},
    {"Compile", "FlwLen", "3"},
    {"Compile", "Speed", "0"},
    {"Compile", "KNITPLUS", "0"},
    {"Compile", "TFLWTUCK", "31"},
    {"Compile", "HllwLen", "16"},
    {"Compile", "ZTMode", "0"},
    {"Compile", "YARNKNOTMODE", "0"},
    {"Compile", "TUCKMODE", "1"},
    {"Compile", "LAIKA_TUCK_MODE", "0"},
    {"Compile", "MAC_DROP", "0"},
    {"Compile", "4P2_TRAN", "0"},
    {"Compile", "TRAN_MODE", "0"},
    {"Compile", "NECK_MODE", "0"},
    {"Compile", "YARNKNOTDUMU", "21"},
    {"Compile", "TFLWYARNDELAY", "0"},
    {"Compile", "TFLWSPREADTUCKCOLOR", "0"},
    {"Compile", "1X1_TUCK", "0"},
    {"Compile", "YARNDUMU", "0"},
    {"Compile", "LAIKA_LINE", "1"},
    {"Compile", "NEW_JAC", "0"},
    {"Compile", "DOT_TUCK", "1"},
    {"Compile", "SHOE_KNIT", "0"},
    {"Compile", "DROP_FOR_TRAN", "0"},
    {"Compile", "AUTO_ADD_NEEDLE", "0"},
    {"AutoFill", "AutoFill", "0"},
    {"AutoFill", "DumuBuzheng", "0"},
    {"GridColor", "InGrid", "0"},
    {"GridColor", "OutGrid", "0"},
    {"NewDocument", "Auto", "0"},
    {"NewDocument", "Rows", "0"},
    {"NewDocument", "Cols", "0"},
    {"NewDocument", "Color", "0"},
    {"Save", "Speed", "0"},
    {"Save", "Stp", "0"},
    {"Save", "Yrn", "0"},
    {"Save", "AutoTime", "0"},
    {"StitchSgn", "LeftBian", "61"},
    {"StitchSgn", "RghtBian", "71"},
    {"StitchSgn", "ShapeLeft1", "71"},
    {"StitchSgn", "ShapeLeft2", "72"},
    {"StitchSgn", "ShapeLeft3", "73"},
    {"StitchSgn", "ShapeLeft4", "74"},
    {"StitchSgn", "ShapeLeft5", "75"},
    {"StitchSgn", "ShapeLeft6", "76"},
    {"StitchSgn", "ShapeLeft7", "77"},
    {"StitchSgn", "ShapeRght1", "101"},
    {"StitchSgn", "ShapeRght2", "102"},
    {"StitchSgn", "ShapeRght3", "103"},
    {"StitchSgn", "ShapeRght4", "104"},
    {"StitchSgn", "ShapeRght5", "65"},
    {"StitchSgn", "ShapeRght6", "66"},
    {"StitchSgn", "ShapeRght7", "67"},
    {"StitchSgn", "VcllrLeft1", "101"},
    {"StitchSgn", "VcllrLeft2", "102"},
    {"StitchSgn", "VcllrLeft3", "103"},
    {"StitchSgn", "VcllrLeft4", "104"},
    {"StitchSgn", "VcllrLeft5", "65"},
    {"StitchSgn", "VcllrLeft6", "66"},
    {"StitchSgn", "VcllrLeft7", "67"},
    {"StitchSgn", "VcllrRght1", "71"},
    {"StitchSgn", "VcllrRght2", "72"},
    {"StitchSgn", "VcllrRght3", "73"},
    {"StitchSgn", "VcllrRght4", "74"},
    {"StitchSgn", "VcllrRght5", "75"},
    {"StitchSgn", "VcllrRght6", "76"},
    {"StitchSgn", "VcllrRght7", "77"},
    {"StitchSgn", "GJ_COLOR", "0"},
    {"InitData", "FSYN1", "1"},
    {"InitData", "FSYN2", "8"},
    {"InitData", "Gauze1", "3"},
    {"InitData", "Gauze2", "0"},
    {"InitData", "SecondYarn", "6"},
    {"InitData", "Dumu1", "8"},
    {"InitData", "Dumu2", "23"},
    {"InitData", "Speed1", "8"},
    {"InitData", "Speed2", "23"},
    {"InitData", "RIBSYN", "0"},
    {"InitData", "EXYN", "0"},
    {"InitData", "Rollers", "2"},
    {"InitData", "Drawout", "0"},
    {"InitData", "DrawoutLine", "3"},
    {"InitData", "DBLMISS", "0"},
    {"InitData", "KnitSpeed", "0"},
    {"InitData", "StartSpeed", "0"},
    {"InitData", "RIBWARN", "1"},
    {"InitData", "FSYN3", "12"},
    {"InitData", "FSYN4", "15"},
    {"InitData", "YARN1_PAIR", "0"},
    {"InitData", "YARN2_PAIR", "0"},
    {"InitData", "RIBLYCARYARN", "2"},
    {"InitData", "PP_YARN", "0"},
    {"PType", "PType", "1"},
    {"PType", "Dumu", "9"},
    {"PType", "Dumu2", "20"},
    {"PType", "Rule", "1"},
    {"LType", "LDumu", "18"},
    {"VType", "VDumu", "16"},
    {"TFLW", "DUMU", "11"},
    {"Density", "WYSP", "1"},
    {"Density", "FSSP", "2"},
    {"Density", "CAIX", "3"},
    {"Density", "ZSQD", "4"},
    {"Density", "QDKZ", "5"},
    {"Density", "LWBZ", "6"},
    {"Density", "GDH", "7"},
    {"TAIL", "TAIL", "STD"},
    {"AutoTakeGauze", "AutoTakeGauze", "0"},
    {"AutoTakeGauze", "Outnum1", "10"},
    {"AutoTakeGauze", "Outnum2", "2"},
    {"AutoTakeGauze", "Outnum3", "50"},
    {"CanvasSize", "Index", "0"},
    {"CanvasSize", "Row", "512"},
    {"CanvasSize", "Col", "512"},
    {"FileDialog", "Folder", ""},
    {"ClearEdge", "Range", "3"},
    {"ClearEdge", "Yrange", "1"},
    {"ClearEdge", "DesColor", "1"},
    {"ClearEdge", "Act1", "1"},
    {"ClearEdge", "Act2", "1"},
    {"ClearEdge", "Act4", "1"},
    {"ClearEdge", "Act5", "1"},
    {"ClearEdge", "Act17", "1"},
    {"ClearEdge", "Act0", "1"},
    {"ClearEdge", "Act187", "187"},
    {"Tip", "Show", "1"},
    {"Module", "WriteOpt", "0"},
    {"BMP", "DESWIDTH", "300"},
    {"BMP", "DESHEIGHT", "300"},
    {"InsertDelSet", "InsertRowNum", "1"},
    {"InsertDelSet", "DelRowNum", "1"},
    {"InsertDelSet", "InsertColNum", "1"},
    {"InsertDelSet", "DelColNum", "1"},
    {"InsertDelSet", "InsertRowInter", "1"},
    {"InsertDelSet", "DelRowInter", "1"},
    {"InsertDelSet", "InsertColInter", "1"},
    {"InsertDelSet", "DelColInter", "1"},
    {"InsertDelSet", "DelRowAll", "1"},
    {"InsertDelSet", "DelColAll", "1"},
    {"WriteToUdisk", "Speed", "0"},
    {"WriteToUdisk", "Dumu", "0"},
    {"WriteToUdisk", "YarnStop", "0"},
    {"LINESET", "STYLE", "0"},
    {"LINESET", "NUM", "0"},
    {"LINESET", "INTER", "0"},
    {"POINTSET", "WIDTH", "0"},
    {"POINTSET", "HEIGHT", "0"},
    {"RHOMBUSSET", "BASE", "0"},
    {"RHOMBUSSET", "PRIORITY", "0"},
    {"RHOMBUSSET", "SIZE", "0"},
    {"RHOMBUSSET", "WIDTH", "0"},
    {"RHOMBUSSET", "HEIGHT", "0"},
    {"RHOMBUSSET", "DELTAX", "0"},
    {"RHOMBUSSET", "DELTAY", "0"},
    {"ROTATE", "CLEAR", "1"},
    {"ROTATE", "AUTOMATISM", "0"},
    {"ROTATE", "ANGLE", "0"},
    {"ROTATE", "DIRECTION", "0"},
    {"ZOOM", "WIDTH", "100"},
    {"ZOOM", "HEIGHT", "100"},
    {"FILLSET", "STYLE", "0"},
    {"FILLSET", "CODE", "16"},
    {"FILLPICSET", "STYLE", "0"},
    {"FILLPICSET", "STANDARD", "1"},
    {"CURVESET", "MODEL", "0"},
    // The process and density-section pages' own keys
    {"InitData", "MUSHU", "0"},
    {"InitData", "AUTONECK", "0"},
    {"InitData", "DECMISS", "0"},
    {"InitData", "NECK_SPRT", "0"},
    {"InitData", "MAX_ROCK", "7"},
    {"InitData", "FS_START", "0"},
    {"InitData", "NEW_SINK", "1"},
    {"Density", "SLOW_TRAN", "20"},
    {"Density", "HIGH_ROLL", "21"},
    {"Density", "TAIL_DUMU", "11"},
    {"VType", "LALI", "0"},
};

// Folds ASCII letters only and works on its own copy, so the view passed in stays untouched. The
// duplicate check uses it to treat spellings such as "Dumu" and "DUMU" within one section as the
// same key.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = zt::ToLowerAscii(c);
    return lower;
}

// Works in both directions: the equal counts catch a setting that was declared but not listed
// here, and the lookups catch one that is listed here but no longer declared. A changed default
// shows up as a text mismatch.
TEST(SettingsTable, AnEmptyFileGivesTheDefaultsTheReadersUsed) {
    zt_test::ScopedProgramFolder folder;
    // With no key in the file, nothing on disk can override a declaration, so each value read
    // below has to come from the table.
    ASSERT_TRUE(folder.WriteIni(""));
    // Without this a newly declared key would go unnoticed, because the loop visits only the rows
    // of kDefaults. It is an ASSERT, so a count mismatch ends the test before any value is
    // compared.
    ASSERT_EQ(korvane::SettingsTable().size(), std::size(kDefaults));
    for (const Expected& e : kDefaults) {
        // Puts the section and key into each failure message; the loop compares many rows with the
        // same two lines, and a bare mismatch such as "0" against "1" would not tell which one
        // failed.
        SCOPED_TRACE(std::string(e.section) + "/" + e.key);
        // Separates an undeclared key from a wrong default. Being an ASSERT, it leaves the whole
        // test at the first unknown key, so rows after it are not compared in that run.
        ASSERT_NE(korvane::TheSettings().Find({e.section, e.key}), nullptr);
        EXPECT_EQ(korvane::TheSettings().Text({e.section, e.key}), e.value);
    }
}

// Guards the table against mistakes that reading one setting at a time would not reveal: a key
// declared twice, or a default that its own list or range does not allow.
TEST(SettingsTable, EachKeyIsDeclaredOnceAndEachListDefaultNamesAnEntry) {
    std::set<std::string> keys;
    for (const zt::SettingDef& def : korvane::SettingsTable()) {
        SCOPED_TRACE(std::string(def.key.section) + "/" + std::string(def.key.key));
        // insert() reports false in .second when the folded name is already in the set. The
        // section is part of the name, so PType/Dumu and TFLW/DUMU remain two different settings
        // although their keys fold to the same text.
        EXPECT_TRUE(keys.insert(Lower(def.key.section) + "/" + Lower(def.key.key)).second);
        if (def.type == zt::SettingType::kList) {
            // The default of a list setting is kept in its stored form, so it is turned into a
            // zero-based index first. With kIndexPlusOne a default of 1 means entry 0, and a
            // default of 0 would give -1 and fail; in the other forms the number is already the
            // index.
            const int32_t index =
                def.stored == zt::StoredForm::kIndexPlusOne ? def.defaultInt - 1 : def.defaultInt;
            // The index must be strictly below the number of items: a list of 3 accepts 0, 1 and
            // 2.
            EXPECT_TRUE(index >= 0 && index < def.items);
        }
        if (def.type == zt::SettingType::kInt) {
            // Both limits are inclusive, so a default may sit exactly on min or max.
            EXPECT_TRUE(def.min <= def.defaultInt && def.defaultInt <= def.max);
        }
    }
}

// The reset keeps its own list of keys, separate from the table. A key renamed or removed in the
// table but left in that list would fail here, with its section and key in the message. Only the
// presence of the key is checked, not the value the reset gives it.
TEST(SettingsTable, TheFactoryResetWritesOnlyDeclaredKeys) {
    for (const korvane::FactorySetting& s : korvane::FactorySettings()) {
        EXPECT_NE(korvane::TheSettings().Find(s.key), nullptr) << s.key.section << "/" << s.key.key;
    }
}

}  // namespace settings_table_test

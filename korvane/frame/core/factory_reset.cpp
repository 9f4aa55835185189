#include "korvane/frame/core/factory_reset.h"

#include <array>

namespace korvane {
namespace {

// Values differ from what the readers assume for a missing key in several rows
// (Compile FlwLen, NewDocument Rows/Cols, LType LDumu, CanvasSize, Tip Show, ...):
// these are the shipped values, not the readers' defaults.
constexpr std::array<FactorySetting, 107> kSettings{{
    {"MachineType", "MachineType", "1"},
    {"MachineType", "SingleLock", "0"},
    {"MachineType", "RDF", "0"},
    {"MachineType", "MLEN", "52"},
    {"MachineType", "StitchNum", "12"},
    {"MachineType", "GauzeLock", "0"},
    {"Compile", "Tovarn", "0"},
    {"Compile", "MaxRange", "3"},
    {"Compile", "TuckInterval", "6"},
    {"Compile", "FlwLen", "10"},
    {"Compile", "Speed", "0"},
    {"Compile", "KNITPLUS", "0"},
    {"Compile", "TFLWTUCK", "31"},
    {"Compile", "HllwLen", "16"},
    {"AutoFill", "AutoFill", "1"},
    {"AutoFill", "DumuBuzheng", "1"},
    // COLORREF 0x006400 (green 100) and 0x000064 (red 100).
    {"GridColor", "InGrid", "25600"},
    {"GridColor", "OutGrid", "100"},
    {"NewDocument", "Auto", "0"},
    {"NewDocument", "Rows", "1024"},
    {"NewDocument", "Cols", "728"},
    {"NewDocument", "Color", "1"},
    {"Save", "Speed", "0"},
    {"Save", "Stp", "0"},
    {"Save", "Yrn", "0"},
    {"Save", "AutoTime", "0"},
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
    {"StitchSgn", "LeftBian", "61"},
    {"StitchSgn", "RghtBian", "71"},
    {"InitData", "Dumu1", "8"},
    {"InitData", "Dumu2", "23"},
    {"InitData", "Speed1", "8"},
    {"InitData", "Speed2", "23"},
    {"InitData", "Gauze1", "5"},
    {"InitData", "Gauze2", "6"},
    {"InitData", "RIBSYN", "0"},
    {"InitData", "EXYN", "0"},
    {"InitData", "SecondYarn", "6"},
    {"InitData", "Rollers", "2"},
    {"InitData", "Drawout", "0"},
    {"InitData", "DrawoutLine", "3"},
    {"InitData", "DBLMISS", "0"},
    {"InitData", "KnitSpeed", "0"},
    {"InitData", "StartSpeed", "0"},
    {"InitData", "FSYN1", "1"},
    {"InitData", "FSYN2", "8"},
    {"InitData", "RIBWARN", "1"},
    {"PType", "PType", "1"},
    {"PType", "Dumu", "9"},
    {"PType", "Dumu2", "23"},
    {"PType", "Rule", "0"},
    {"LType", "LDumu", "12"},
    {"VType", "VDumu", "14"},
    {"AutoTakeGauze", "AutoTakeGauze", "0"},
    {"AutoTakeGauze", "Outnum1", "10"},
    {"AutoTakeGauze", "Outnum2", "2"},
    {"AutoTakeGauze", "Outnum3", "30"},
    {"CanvasSize", "Index", "2"},
    {"CanvasSize", "Row", "2000"},
    {"CanvasSize", "Col", "800"},
    {"ClearEdge", "Range", "3"},
    {"ClearEdge", "Yrange", "1"},
    {"ClearEdge", "Act1", "1"},
    {"ClearEdge", "Act2", "1"},
    {"ClearEdge", "Act4", "1"},
    {"ClearEdge", "Act5", "1"},
    {"ClearEdge", "Act17", "1"},
    {"ClearEdge", "Act0", "1"},
    {"ClearEdge", "Act187", "187"},
    {"ClearEdge", "DesColor", "1"},
    // Display flags 0xC00000E3: tips, grid, the three bars, right-drag panning and
    // mirror pairs on, the overview off.
    {"Tip", "Show", "-1073741597"},
    {"Module", "WriteOpt", "0"},
    {"Density", "WYSP", "1"},
    {"Density", "FSSP", "2"},
    {"Density", "CAIX", "3"},
    {"Density", "ZSQD", "4"},
    {"Density", "QDKZ", "5"},
    {"Density", "LWBZ", "6"},
    {"Density", "GDH", "7"},
    {"TAIL", "TAIL", "STD"},
}};

}  // namespace

std::span<const FactorySetting> FactorySettings() { return kSettings; }

bool RestoreFactorySettings(zt::Settings& settings) {
    bool allSet = true;
    for (const FactorySetting& setting : kSettings) {
        allSet &= settings.SetText({setting.section, setting.key}, setting.value);
    }
    return settings.Save() && allSet;
}

}  // namespace korvane

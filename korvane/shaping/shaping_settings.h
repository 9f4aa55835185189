#pragma once
// ShapingSettings: the zt.ini values a piece is made with, read once per execution so
// that the outline, the codes, the placed strip and the expansion all follow one state.

#include <array>
#include <cstdint>
#include <string>

namespace korvane {

struct ShapingSettings {
    // [InitData]
    int gauze1 = 0;
    int gauze2 = 0;
    int secondYarn = 0;
    int drawoutLine = 0;
    bool newSink = false;
    // [MachineType]
    bool gauzeLock = false;

    // What placing and expanding the piece read (the writers take the low byte where the
    // strip holds one).
    // [InitData]
    int knitSpeed = 0, startSpeed = 0;
    bool exyn = false;
    int maxRock = 0;
    bool neckSprt = false;
    int rollers = 0;
    // [PType]
    int pType = 0, rule = 0, bodyDumu = 0, bodyDumu2 = 0;
    // [LType] LDumu, [VType] VDumu and LALI
    int finalBindOffDumu = 0;
    int vNeckDumu = 0, vNeckLali = 0;
    // [Density]
    int highRoll = 0, slowTran = 0, tailDumu = 0;
    // [AutoFill] DumuBuzheng
    int dumuBuzheng = 0;
    // [AutoTakeGauze] Outnum1
    int outnum1 = 0;
    // [Compile] HllwLen
    int hollowLength = 0;

    // [InitData]: the neck's carrier pairs, the waste yarns, the densities the strip
    // takes, the form's modes and the rib's own carriers.
    int yarn1Pair = 0;
    int yarn2Pair = 0;
    std::array<int, 4> fsyn{};  // FSYN1-FSYN4
    int dumu1 = 0;
    int dumu2 = 0;
    bool doubleMiss = false;  // DBLMISS
    bool selvedgeCount = false;  // MUSHU
    bool autoNeck = false;       // AUTONECK
    int ppYarn = 0;
    int ribLycraYarn = 0;
    bool fsStart = false;
    bool ribSyn = false;
    // [Compile] NECK_MODE
    int compileNeckMode = 0;
    // [TAIL] TAIL: the head-yarn style last chosen.
    std::string tailStyle;
    // [StitchSgn]: the shoulder colour, the selvedge marks and the narrowing symbols
    // (outline left 1-7 and right 1-7, V-neck left 1-7 and right 1-7; 0 where no key is set).
    int gjColor = 0;
    int leftSelvedge = 0;
    int rightSelvedge = 0;
    std::array<uint8_t, 28> signCodes{};
    // [Density]: the rib's section numbers.
    int wysp = 0, fssp = 0, caix = 0, zsqd = 0, qdkz = 0, lwbz = 0, gdh = 0;
};

// The settings as zt.ini holds them now; the only place the shaping code reads them.
ShapingSettings CurrentShapingSettings();

}  // namespace korvane

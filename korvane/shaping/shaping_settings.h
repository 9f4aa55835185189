#pragma once
// ShapingSettings: the zt.ini values a piece is made with, read once per execution so
// that the outline, the codes, the placed strip and the expansion all follow one state.

#include <cstdint>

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

    // What placing and expanding the piece read, as zt.ini holds them (the writers take
    // the low byte where the strip holds one).
    // [InitData]
    int dumu1 = 0, dumu2 = 0;
    int knitSpeed = 0, startSpeed = 0;
    bool exyn = false;
    int maxRock = 0;
    int fsyn1 = 0, fsyn2 = 0, fsyn3 = 0, fsyn4 = 0;
    bool neckSprt = false;
    int rollers = 0;
    int yarn1Pair = 0, yarn2Pair = 0;
    // [PType]
    int pType = 0, rule = 0, bodyDumu = 0, bodyDumu2 = 0;
    // [LType] LDumu, [VType] VDumu and LALI
    int finalBindOffDumu = 0;
    int vNeckDumu = 0, vNeckLali = 0;
    // [Density]
    int wysp = 0, fssp = 0, caix = 0, zsqd = 0, highRoll = 0, slowTran = 0, tailDumu = 0;
    // [AutoFill] DumuBuzheng
    int dumuBuzheng = 0;
    // [AutoTakeGauze] Outnum1
    int outnum1 = 0;
    // [Compile] NECK_MODE and HllwLen
    int neckSide = 0;
    int hollowLength = 0;
};

// The settings as zt.ini holds them now; the only place the shaping code reads them.
ShapingSettings CurrentShapingSettings();

}  // namespace korvane

#pragma once
// The process page ("工艺相关" of the shaping options) without its window: the bind-off,
// edge-pulling, decrease, neck and waste-yarn settings of [PType], [InitData] and
// [Compile] that the shaping generators and the compile read, as the page shows them.
// The keys, defaults and stored forms are those of the settings table; this adds the
// page's show rules. Also the start-up loader of DECMISS.

#include <array>
#include <cstdint>

#include "platform/win/settings.h"

namespace korvane {

// The lists' items, in the order of their entries.
inline constexpr std::array<const char*, 8> kBindOffItems = {"1P(1)", "2P(1)", "1P(2)", "2P(2)",
                                                             "1P(3)", "2P(3)", "1P(4)", "2P(4)"};
inline constexpr std::array<const char*, 4> kRollerItems = {"1 转", "2 转", "3 转", "4 转"};
inline constexpr std::array<const char*, 3> kNeckModeItems = {"主纱落布", "废纱落布", "平收套针"};
inline constexpr int kMaxRockItems = 15;  // "1" to "15"
inline constexpr std::array<const char*, 2> kWasteStartItems = {"普通编织", "四平编织"};

// What the page shows; a list entry -1 shows nothing chosen.
struct ProcessSettings {
    int bindOff = 0;             // [PType] PType
    bool drawout = false;        // "锁定抽边开始"
    int drawoutLine = 3;         // rows above the bind-off where edge pulling starts
    bool doubleMiss = false;     // "双系统加针偷吃" DBLMISS
    bool selvedgeCount = false;  // MUSHU
    bool autoNeck = false;       // AUTONECK
    bool decMiss = false;        // "收针自动偷吃" DECMISS, in effect from the next start
    bool neckSplit = false;      // "拆行" NECK_SPRT
    int rollers = 1;             // Rollers
    int neckMode = 0;            // [Compile] NECK_MODE
    int maxRock = 6;             // MAX_ROCK
    int wasteStart = 0;          // FS_START
    bool newSinker = true;       // "新式沉降片" NEW_SINK
};

// Reads what the page shows as it opens; opening writes nothing, so a cancelled page
// leaves zt.ini (and [PType] Rule, which only a confirmed page stores) as it was.
// MAX_ROCK outside 1-15 shows "7"; FS_START shows "四平编织" for 1 and "普通编织" for
// anything else.
ProcessSettings OpenProcessSettings(zt::Settings& ini);

// The roller list is only chosen from while the neck is split into rows.
inline bool RollersEnabled(const ProcessSettings& s) { return s.neckSplit; }

// Sets the page's keys in its order (the caller saves): each only where it would read
// otherwise, so a list entry -1 keeps its stored value. RIBWARN is always set to 0.
void SaveProcessSettings(const ProcessSettings& s, zt::Settings& ini);

}  // namespace korvane

#pragma once

#include <cstdint>

#include "platform/win/settings.h"

// The main frame's two switch words: the display flags (bars, tips, grid; kept in
// zt.ini [Tip] Show) and the view flags shared with the views (centre line, mirror
// drawing, shoe knitting, decrease steals), and what the View menu's switches
// 32601-32609 do to them.
namespace korvane {

// Display-flag bits.
inline constexpr uint32_t kShowTips = 1u << 0;         // 32601
inline constexpr uint32_t kShowGrid = 1u << 1;         // 32602
inline constexpr uint32_t kShowToolsBar = 1u << 5;     // 32606
inline constexpr uint32_t kShowPaintBar = 1u << 6;     // 32607
inline constexpr uint32_t kShowColorBar = 1u << 7;     // 32608
inline constexpr uint32_t kShowOverview = 1u << 8;     // 32609
inline constexpr uint32_t kRightDragPans = 1u << 30;   // set by the general options
inline constexpr uint32_t kUseMirrorPairs = 1u << 31;  // set by the mirror-pair dialog

// View-flag bits.
inline constexpr uint32_t kViewCenterLine = 1u << 2;
inline constexpr uint32_t kViewMirrorDraw = 1u << 4;
// While clear, the view recomputes the centre line when it draws.
inline constexpr uint32_t kViewCenterLocked = 1u << 9;
// [InitData] DECMISS as read at start-up: the shaping tables complete steals.
inline constexpr uint32_t kViewDecMiss = 1u << 11;
// The centre-line and lock bits as they were before mirror drawing was switched on.
inline constexpr uint32_t kViewSavedCenterLine = 1u << 12;
inline constexpr uint32_t kViewSavedCenterLocked = 1u << 13;
inline constexpr uint32_t kViewShoeKnit = 1u << 14;

// The View menu's switches.
inline constexpr int kIdShowTips = 32601;
inline constexpr int kIdShowGrid = 32602;
inline constexpr int kIdCenterLine = 32603;
inline constexpr int kIdMirrorDraw = 32605;
inline constexpr int kIdToolsBar = 32606;
inline constexpr int kIdPaintBar = 32607;
inline constexpr int kIdColorBar = 32608;
inline constexpr int kIdOverview = 32609;

// [Tip] Show; without the key tips on, every bar and the overview hidden.
uint32_t LoadDisplayFlags(const zt::Settings& settings);
// Sets [Tip] Show (a signed decimal in the file) and saves it. False when it cannot be
// written.
bool SaveDisplayFlags(zt::Settings& settings, uint32_t displayFlags);

// Start-up: bit 0 of [InitData] DECMISS becomes view-flag kViewDecMiss, the other bits
// kept. A page save changes it at the next start.
void LoadDecMissFlag(const zt::Settings& settings, uint32_t& viewFlags);

// At the frame's creation mirror drawing is off and the centre line unlocked.
void ResetMirrorViewFlags(uint32_t& viewFlags);

enum class ViewBar { None, ToolsBar, PaintBar, ColorBar, Overview };

// What the frame does after a switch changed the flags.
struct ViewBarAction {
    ViewBar bar = ViewBar::None;  // the window to show or hide
    bool show = false;
    // Mirror drawing was switched on: the active pattern view computes its centre line.
    bool computeCenterLine = false;
    // The overview was shown: the active pattern view marks it out of date and repaints.
    bool refreshOverview = false;
};

// Toggles the flag of switch id (32601-32603, 32605-32609; any other id changes
// nothing). Switching mirror drawing on keeps the centre-line and lock bits and sets
// both; switching it off puts them back.
ViewBarAction ToggleViewBar(int id, uint32_t& displayFlags, uint32_t& viewFlags);

struct ViewBarUpdate {
    bool enabled = true;
    bool checked = false;
};

// The menu state of switch id: 32603 is enabled only while mirror drawing is off.
ViewBarUpdate ViewBarState(int id, uint32_t displayFlags, uint32_t viewFlags);

}  // namespace korvane

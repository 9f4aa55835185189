/*
 * Turns switch ids into bit changes in two 32-bit words that the caller owns. ToggleViewBar edits
 * the words in place and returns what the window has to do next, while ViewBarState reads the same
 * bits back as the menu's enabled and checked state. The load functions fill bits from the
 * settings, and SaveDisplayFlags writes the display word back. A toggle by itself saves nothing.
 */
#include "korvane/frame/core/display_flags.h"

#include "korvane/settings/zt_settings.h"

namespace korvane {
namespace {

// The display-flag bit of a switch that toggles one: id - 32601.
uint32_t DisplayBit(int id) { return 1u << (id - kIdShowTips); }

// Makes bit `to` equal to bit `from`, clearing it as well as setting it, so an older saved value
// cannot survive a copy.
void CopyBit(uint32_t& flags, uint32_t from, uint32_t to) {
    flags = (flags & from) ? flags | to : flags & ~to;
}

}  // namespace

uint32_t LoadDisplayFlags(const zt::Settings& settings) {
    return static_cast<uint32_t>(settings.Int(setting::kTipShow));
}

bool SaveDisplayFlags(zt::Settings& settings, uint32_t displayFlags) {
    // With bit 31 set the stored number is negative: 0xC00000E3 becomes -1073741597, and the cast
    // in LoadDisplayFlags gives the same bits back.
    settings.SetInt(setting::kTipShow, static_cast<int32_t>(displayFlags));
    return settings.Save();
}

void LoadDecMissFlag(const zt::Settings& settings, uint32_t& viewFlags) {
    if ((settings.Int(setting::kInitDataDecMiss) & 1) != 0) {
        viewFlags |= kViewDecMiss;
    } else {
        viewFlags &= ~kViewDecMiss;
    }
}

void ResetMirrorViewFlags(uint32_t& viewFlags) { viewFlags &= ~(kViewMirrorDraw | kViewCenterLocked); }

ViewBarAction ToggleViewBar(int id, uint32_t& displayFlags, uint32_t& viewFlags) {
    ViewBarAction action;
    switch (id) {
        case kIdShowTips:
        case kIdShowGrid:
            displayFlags ^= DisplayBit(id);
            break;
        case kIdCenterLine:
            viewFlags ^= kViewCenterLine;
            break;
        case kIdMirrorDraw:
            viewFlags ^= kViewMirrorDraw;
            if (viewFlags & kViewMirrorDraw) {
                action.computeCenterLine = true;
                // Both bits must be saved before they are forced on below. Example: 0x4 (centre
                // line on, unlocked) becomes 0x1214 here, and switching off later gives 0x1004:
                // line on, lock clear, and the saved bit left over.
                CopyBit(viewFlags, kViewCenterLocked, kViewSavedCenterLocked);
                CopyBit(viewFlags, kViewCenterLine, kViewSavedCenterLine);
                viewFlags |= kViewCenterLine | kViewCenterLocked;
            } else {
                CopyBit(viewFlags, kViewSavedCenterLine, kViewCenterLine);
                CopyBit(viewFlags, kViewSavedCenterLocked, kViewCenterLocked);
            }
            break;
        case kIdToolsBar:
        case kIdPaintBar:
        case kIdColorBar:
        case kIdOverview: {
            displayFlags ^= DisplayBit(id);
            constexpr ViewBar kBars[] = {ViewBar::ToolsBar, ViewBar::PaintBar, ViewBar::ColorBar,
                                         ViewBar::Overview};
            // Relies on the four bar ids being consecutive and in the array's order: 32608 - 32606
            // = 2 picks ColorBar.
            action.bar = kBars[id - kIdToolsBar];
            action.show = (displayFlags & DisplayBit(id)) != 0;
            action.refreshOverview = id == kIdOverview && action.show;
            break;
        }
        default:
            break;
    }
    return action;
}

ViewBarUpdate ViewBarState(int id, uint32_t displayFlags, uint32_t viewFlags) {
    ViewBarUpdate state;
    switch (id) {
        case kIdCenterLine:
            // A centre line toggled during mirror drawing would not last, because switching mirror
            // drawing off copies the saved bit over it.
            state.enabled = (viewFlags & kViewMirrorDraw) == 0;
            state.checked = (viewFlags & kViewCenterLine) != 0;
            break;
        case kIdMirrorDraw:
            state.checked = (viewFlags & kViewMirrorDraw) != 0;
            break;
        case kIdShowTips:
        case kIdShowGrid:
        case kIdToolsBar:
        case kIdPaintBar:
        case kIdColorBar:
        case kIdOverview:
            state.checked = (displayFlags & DisplayBit(id)) != 0;
            break;
        default:
            break;
    }
    return state;
}

}  // namespace korvane

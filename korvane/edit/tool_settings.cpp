/*
 * Keeps the drawing tools' working values in step with the stored settings. The Load functions
 * read a group of settings into the one shared ToolSettings object, and the Apply functions
 * normalise line and pen values on the way. TheToolSettings subscribes TakeChange on its first
 * call, and from then on a change notice reloads the affected group or single value. Nothing is
 * loaded by that first call itself, so the starting values have to come from the Load functions.
 */
#include "korvane/edit/tool_settings.h"

#include <span>

#include "korvane/settings/zt_settings.h"

namespace korvane {
namespace {

using namespace setting;

// A pen side: values of 0 or less, and those whose low 16 bits are 0, give 1.
uint16_t PenSide(int value) {
    // The cast keeps the low 16 bits, so 65536 becomes 0 and then 1, while 70000 becomes 4464.
    const uint16_t side = value > 0 ? static_cast<uint16_t>(value) : 0;
    return side == 0 ? 1 : side;
}

// The rotate and zoom values, each kept from one key.
struct KeyedValue {
    zt::SettingKey key;
    // A plain function pointer is enough because the lambdas below capture nothing, which also
    // lets the tables be constexpr.
    void (*take)(ToolSettings& s, int32_t value);
};

constexpr KeyedValue kRotateValues[] = {
    {kRotateClear, [](ToolSettings& s, int32_t v) { s.g_bRotateClear = static_cast<uint8_t>(v); }},
    {kRotateAutomatism,
     [](ToolSettings& s, int32_t v) { s.g_bRotateManual = static_cast<uint8_t>(v); }},
    {kRotateAngle, [](ToolSettings& s, int32_t v) { s.g_nRotateAngle = static_cast<uint16_t>(v); }},
    {kRotateDirection,
     [](ToolSettings& s, int32_t v) { s.g_bRotateCcw = static_cast<uint8_t>(v); }},
};

constexpr KeyedValue kZoomValues[] = {
    {kZoomWidth, [](ToolSettings& s, int32_t v) { s.g_nZoomWidth = static_cast<uint16_t>(v); }},
    {kZoomHeight, [](ToolSettings& s, int32_t v) { s.g_nZoomHeight = static_cast<uint16_t>(v); }},
};

// Takes the values whose key def names, or all of them without def.
void Take(std::span<const KeyedValue> values, const zt::Settings& settings,
          const zt::SettingDef* def = nullptr) {
    for (const KeyedValue& value : values) {
        if (def == nullptr || zt::SameKey(def->key, value.key))
            value.take(TheToolSettings(), settings.Int(value.key));
    }
}

// The change notice of the program's settings.
void TakeChange(const zt::SettingDef& def) {
    const zt::Settings& settings = TheSettings();
    // These groups are reloaded whole, since some of their values are checked or combined
    // together. The rotate and zoom values are taken one by one, so a change to one leaves the
    // others as they are.
    if (zt::SameSection(def.key, kLinesetStyle)) LoadLineSet(settings);
    if (zt::SameSection(def.key, kPointsetWidth)) LoadPointSet(settings);
    if (zt::SameSection(def.key, kRhombussetBase)) LoadRhombusSet(settings);
    if (zt::SameSection(def.key, kFillsetStyle)) LoadFillSet(settings);
    if (zt::SameSection(def.key, kFillpicsetStyle)) LoadFillPicSet(settings);
    Take(kRotateValues, settings, &def);
    Take(kZoomValues, settings, &def);
}

}  // namespace

ToolSettings& TheToolSettings() {
    static ToolSettings settings;
    // As a static local this runs once, however often the function is called. It comes after
    // settings so that the object exists before the subscription.
    [[maybe_unused]] static const int listener = TheSettings().Subscribe(TakeChange);
    return settings;
}

void LoadLineSet(const zt::Settings& settings) {
    const int32_t style = settings.Int(kLinesetStyle);
    const int32_t num = settings.Int(kLinesetNum);
    const int32_t inter = settings.Int(kLinesetInter);
    // A negative style becomes a very large unsigned number and so takes the custom branch of
    // ApplyLineStyle, like any style from 7 up.
    ApplyLineStyle(static_cast<unsigned>(style), num, inter);
}

void LoadPointSet(const zt::Settings& settings) {
    ApplyPointSize(settings.Int(kPointsetWidth), settings.Int(kPointsetHeight));
}

void LoadRhombusSet(const zt::Settings& settings) {
    int32_t base = settings.Int(kRhombussetBase);
    // Out-of-range values fall back to 0: the shape then spans the two drag points, and the width
    // decides the step count.
    if (base < 0 || base > 3) base = 0;
    int32_t priority = settings.Int(kRhombussetPriority);
    if (priority < 0 || priority > 1) priority = 0;
    DrawSettings& draw = TheToolSettings().draw;
    draw.g_nShapeBase = static_cast<int16_t>(base);
    draw.g_bShapeWidthFirst = priority == 0 ? 1 : 0;
    // Only the low 8 bits are kept, so a stored 256 would read as 0; the sizes below keep their
    // low 16 bits.
    draw.g_bShapeSized = static_cast<uint8_t>(settings.Int(kRhombussetSize));
    draw.g_nShapeWidth = static_cast<uint16_t>(settings.Int(kRhombussetWidth));
    draw.g_nShapeHeight = static_cast<uint16_t>(settings.Int(kRhombussetHeight));
    draw.g_nShapeDeltaX = static_cast<uint16_t>(settings.Int(kRhombussetDeltax));
    draw.g_nShapeDeltaY = static_cast<uint16_t>(settings.Int(kRhombussetDeltay));
}

void LoadRotateSet(const zt::Settings& settings) { Take(kRotateValues, settings); }

void LoadZoomSet(const zt::Settings& settings) { Take(kZoomValues, settings); }

void LoadFillSet(const zt::Settings& settings) {
    ToolSettings& s = TheToolSettings();
    s.g_nFillStyle = static_cast<int16_t>(settings.Int(kFillsetStyle));
    s.g_nFillCode = static_cast<int16_t>(settings.Int(kFillsetCode));
}

void LoadFillPicSet(const zt::Settings& settings) {
    ToolSettings& s = TheToolSettings();
    s.g_nFillPicStyle = static_cast<int16_t>(settings.Int(kFillpicsetStyle));
    s.g_nFillPicBase = static_cast<int16_t>(settings.Int(kFillpicsetStandard));
}

// Style 3 gives a gap of 1 and a run of 3, a pattern of four steps. Style 0 sets both to 0, which
// DrawLine treats as a solid line.
void ApplyLineStyle(unsigned style, int num, int inter) {
    // Each preset as {gap, drawn}, read like its radio text "gap 隔 drawn".
    static constexpr uint16_t kPresets[7][2] = {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}};
    DrawSettings& draw = TheToolSettings().draw;
    if (style < 7) {
        draw.g_nLineGap = kPresets[style][0];
        draw.g_nLineDraw = kPresets[style][1];
    } else {
        // In a custom style num is the gap and inter the drawn run. If either ends up 0, the line
        // is solid.
        draw.g_nLineGap = static_cast<uint16_t>(num);
        draw.g_nLineDraw = static_cast<uint16_t>(inter);
    }
}

void ApplyPointSize(int width, int height) {
    DrawSettings& draw = TheToolSettings().draw;
    draw.g_nPointWidth = PenSide(width);
    draw.g_nPointHeight = PenSide(height);
}

}  // namespace korvane

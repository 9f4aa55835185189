#pragma once
// The editing tools' program-wide settings: what the tool option dialogs set and the
// tools read while they draw. zt.ini keeps them, one section per dialog; the loaders
// copy the settings in when the main frame is created, and a section is taken again
// whenever one of its keys changes in the program's settings.

#include <cstdint>

#include "korvane/edit/draw_tool.h"
#include "platform/win/settings.h"

namespace korvane {

struct ToolSettings {
    // Line style, pen size and the ellipse and diamond shapes ([LINESET], [POINTSET],
    // [RHOMBUSSET]): what the drawing tools read.
    DrawSettings draw;
    // [FILLSET]: 0 "连通区域", 1 "非连通区域", 2 "填充指定区域"; the edge code of mode 2
    // (the fill tool uses its low byte).
    int16_t g_nFillStyle = 0;
    int16_t g_nFillCode = 16;
    // [FILLPICSET]: the area (0 "圈选区域", 1 "指定区域") and the anchoring corner of the
    // small picture (0 top left, 1 bottom left, 2 top right, 3 bottom right).
    int16_t g_nFillPicStyle = 0;
    int16_t g_nFillPicBase = 1;
    // [ROTATE]: 1 clears the block's source area. The rest is the rotate dialog's own.
    uint8_t g_bRotateClear = 1;
    uint8_t g_bRotateManual = 0;
    uint16_t g_nRotateAngle = 0;  // degrees
    uint8_t g_bRotateCcw = 0;
    // [ZOOM]: the size in cells a selection is scaled to.
    uint16_t g_nZoomWidth = 100;
    uint16_t g_nZoomHeight = 100;
};

// The program's one set; its initial values are those of a start without the keys.
// From its first use on, a change of a key of the program's settings (TheSettings())
// loads that key's section again; the rotate and zoom values, which the rotate dialog
// and the paint bar also set in memory, take only the changed key.
ToolSettings& TheToolSettings();

// The start-up loaders, each reading its section of settings into TheToolSettings();
// missing keys take the values of a start without them.
void LoadLineSet(const zt::Settings& settings);
void LoadPointSet(const zt::Settings& settings);
void LoadRhombusSet(const zt::Settings& settings);
void LoadRotateSet(const zt::Settings& settings);
void LoadZoomSet(const zt::Settings& settings);
void LoadFillSet(const zt::Settings& settings);
void LoadFillPicSet(const zt::Settings& settings);

// The dashed-line period of line style `style`: the presets 0-6 ("实心", "1 隔 1" ..
// "2 隔 2"), or for any other style ("自定义") `num` cells left out and `inter` drawn.
void ApplyLineStyle(unsigned style, int num, int inter);
// The pen size; a size of 0 or less is 1.
void ApplyPointSize(int width, int height);

}  // namespace korvane

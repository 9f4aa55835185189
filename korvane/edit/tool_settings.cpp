#include "korvane/edit/tool_settings.h"

#include "platform/win/profile.h"

namespace korvane {
namespace {

int32_t Read(const char* section, const char* key, int32_t def, const std::string& iniPath) {
    return zt::GetPrivateProfileInt(section, key, def, iniPath);
}

// A pen side: values of 0 or less, and those whose low 16 bits are 0, give 1.
uint16_t PenSide(int value) {
    const uint16_t side = value > 0 ? static_cast<uint16_t>(value) : 0;
    return side == 0 ? 1 : side;
}

}  // namespace

ToolSettings& TheToolSettings() {
    static ToolSettings settings;
    return settings;
}

void LoadLineSet(const std::string& iniPath) {
    const int32_t style = Read("LINESET", "STYLE", 0, iniPath);
    const int32_t num = Read("LINESET", "NUM", 0, iniPath);
    const int32_t inter = Read("LINESET", "INTER", 0, iniPath);
    ApplyLineStyle(static_cast<unsigned>(style), num, inter);
}

void LoadPointSet(const std::string& iniPath) {
    const int32_t width = Read("POINTSET", "WIDTH", 0, iniPath);
    const int32_t height = Read("POINTSET", "HEIGHT", 0, iniPath);
    ApplyPointSize(width, height);
}

void LoadRhombusSet(const std::string& iniPath) {
    int32_t base = Read("RHOMBUSSET", "BASE", 0, iniPath);
    if (base < 0 || base > 3) base = 0;
    int32_t priority = Read("RHOMBUSSET", "PRIORITY", 0, iniPath);
    if (priority < 0 || priority > 1) priority = 0;
    DrawSettings& draw = TheToolSettings().draw;
    draw.g_nShapeBase = static_cast<int16_t>(base);
    draw.g_bShapeWidthFirst = priority == 0 ? 1 : 0;
    draw.g_bShapeSized = static_cast<uint8_t>(Read("RHOMBUSSET", "SIZE", 0, iniPath));
    draw.g_nShapeWidth = static_cast<uint16_t>(Read("RHOMBUSSET", "WIDTH", 0, iniPath));
    draw.g_nShapeHeight = static_cast<uint16_t>(Read("RHOMBUSSET", "HEIGHT", 0, iniPath));
    draw.g_nShapeDeltaX = static_cast<uint16_t>(Read("RHOMBUSSET", "DELTAX", 0, iniPath));
    draw.g_nShapeDeltaY = static_cast<uint16_t>(Read("RHOMBUSSET", "DELTAY", 0, iniPath));
}

void LoadRotateSet(const std::string& iniPath) {
    ToolSettings& s = TheToolSettings();
    s.g_bRotateClear = static_cast<uint8_t>(Read("ROTATE", "CLEAR", 1, iniPath));
    s.g_bRotateManual = static_cast<uint8_t>(Read("ROTATE", "AUTOMATISM", 0, iniPath));
    s.g_nRotateAngle = static_cast<uint16_t>(Read("ROTATE", "ANGLE", 0, iniPath));
    s.g_bRotateCcw = static_cast<uint8_t>(Read("ROTATE", "DIRECTION", 0, iniPath));
}

void LoadZoomSet(const std::string& iniPath) {
    ToolSettings& s = TheToolSettings();
    s.g_nZoomWidth = static_cast<uint16_t>(Read("ZOOM", "WIDTH", 100, iniPath));
    s.g_nZoomHeight = static_cast<uint16_t>(Read("ZOOM", "HEIGHT", 100, iniPath));
}

void LoadFillSet(const std::string& iniPath) {
    ToolSettings& s = TheToolSettings();
    s.g_nFillStyle = static_cast<int16_t>(Read("FILLSET", "STYLE", 0, iniPath));
    s.g_nFillCode = static_cast<int16_t>(Read("FILLSET", "CODE", 16, iniPath));
}

void LoadFillPicSet(const std::string& iniPath) {
    ToolSettings& s = TheToolSettings();
    s.g_nFillPicStyle = static_cast<int16_t>(Read("FILLPICSET", "STYLE", 0, iniPath));
    s.g_nFillPicBase = static_cast<int16_t>(Read("FILLPICSET", "STANDARD", 1, iniPath));
}

void LoadToolSettings(const std::string& iniPath) {
    LoadLineSet(iniPath);
    LoadPointSet(iniPath);
    LoadRhombusSet(iniPath);
    LoadRotateSet(iniPath);
    LoadZoomSet(iniPath);
    LoadFillSet(iniPath);
    LoadFillPicSet(iniPath);
}

void ApplyLineStyle(unsigned style, int num, int inter) {
    // Each preset as {gap, drawn}, read like its radio text "gap 隔 drawn".
    static constexpr uint16_t kPresets[7][2] = {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}};
    DrawSettings& draw = TheToolSettings().draw;
    if (style < 7) {
        draw.g_nLineGap = kPresets[style][0];
        draw.g_nLineDraw = kPresets[style][1];
    } else {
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

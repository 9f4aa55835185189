// The tools' program-wide settings: what a start makes of zt.ini, the line presets and
// the pen size.

#include "korvane/edit/tool_settings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "korvane/settings/zt_settings.h"
#include "platform/win/profile.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace tool_settings_test {

// Every setting on one line, so that a table row names them all.
std::string Summary() {
    const ToolSettings& s = TheToolSettings();
    const DrawSettings& d = s.draw;
    std::ostringstream out;
    out << "line " << d.g_nLineGap << "/" << d.g_nLineDraw << " pen " << d.g_nPointWidth << "x" << d.g_nPointHeight
        << " shape " << d.g_nShapeBase << " sized " << int(d.g_bShapeSized) << " wfirst " << int(d.g_bShapeWidthFirst)
        << " " << d.g_nShapeWidth << "x" << d.g_nShapeHeight << " +" << d.g_nShapeDeltaX << "+" << d.g_nShapeDeltaY
        << " fill " << s.g_nFillStyle << "/" << s.g_nFillCode << " pic " << s.g_nFillPicStyle << "/" << s.g_nFillPicBase
        << " rotate " << int(s.g_bRotateClear) << int(s.g_bRotateManual) << " " << s.g_nRotateAngle << " "
        << int(s.g_bRotateCcw) << " zoom " << s.g_nZoomWidth << "x" << s.g_nZoomHeight;
    return out.str();
}

// Values no start-up gives, so that a loader that leaves a setting alone shows.
void Scramble() {
    ToolSettings& s = TheToolSettings();
    s.draw = DrawSettings{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    s.g_nFillStyle = s.g_nFillCode = s.g_nFillPicStyle = s.g_nFillPicBase = 9;
    s.g_bRotateClear = s.g_bRotateManual = s.g_bRotateCcw = 9;
    s.g_nRotateAngle = s.g_nZoomWidth = s.g_nZoomHeight = 9;
}

// All seven loaders.
void LoadToolSettings(const zt::Settings& settings) {
    LoadLineSet(settings);
    LoadPointSet(settings);
    LoadRhombusSet(settings);
    LoadRotateSet(settings);
    LoadZoomSet(settings);
    LoadFillSet(settings);
    LoadFillPicSet(settings);
}

// The loaders over the settings file ini.
void LoadFrom(const std::string& ini) {
    const zt::Settings file(SettingsTable(), [&] { return ini; });
    LoadToolSettings(file);
}

constexpr char kStartUp[] =
    "line 0/0 pen 1x1 shape 0 sized 0 wfirst 1 0x0 +0+0 fill 0/16 pic 0/1 rotate 10 0 0 zoom 100x100";

TEST(ToolSettingsTest, AStartWithoutTheKeysGivesTheStartUpValues) {
    zt_test::TempFolder folder;
    const std::string missing = folder / "zt.ini";
    const std::string empty = folder / "empty.ini";
    ASSERT_TRUE(zt_test::WriteTextFile(empty, ""));
    const std::string other = folder / "other.ini";
    ASSERT_TRUE(zt_test::WriteTextFile(other, "[Save]\nAutoTime=5\n[LINESET]\n"));
    for (const std::string& ini : {missing, empty, other}) {
        Scramble();
        LoadFrom(ini);
        EXPECT_EQ(Summary(), kStartUp) << ini;
    }
}

TEST(ToolSettingsTest, LoadersTakeTheFileWithTheirClamps) {
    struct Case {
        const char* ini;
        const char* settings;
    };
    const Case cases[] = {
        // Pen texts "0" and "" (as the point dialog writes them) give a 1 x 1 pen; a
        // side whose low 16 bits are 0 too.
        {"[POINTSET]\nWIDTH=0\nHEIGHT=\n",
         "line 0/0 pen 1x1 shape 0 sized 0 wfirst 1 0x0 +0+0 fill 0/16 pic 0/1 rotate 10 0 0 zoom 100x100"},
        {"[POINTSET]\nWIDTH=3\nHEIGHT=65536\n",
         "line 0/0 pen 3x1 shape 0 sized 0 wfirst 1 0x0 +0+0 fill 0/16 pic 0/1 rotate 10 0 0 zoom 100x100"},
        {"[POINTSET]\nWIDTH=-4\nHEIGHT=70000\n",
         "line 0/0 pen 1x4464 shape 0 sized 0 wfirst 1 0x0 +0+0 fill 0/16 pic 0/1 rotate 10 0 0 zoom 100x100"},
        // A preset ignores NUM and INTER; "自定义" and styles past it take them.
        {"[LINESET]\nSTYLE=3\nNUM=5\nINTER=6\n",
         "line 1/3 pen 1x1 shape 0 sized 0 wfirst 1 0x0 +0+0 fill 0/16 pic 0/1 rotate 10 0 0 zoom 100x100"},
        {"[LINESET]\nSTYLE=7\nNUM=2\nINTER=0\n",
         "line 2/0 pen 1x1 shape 0 sized 0 wfirst 1 0x0 +0+0 fill 0/16 pic 0/1 rotate 10 0 0 zoom 100x100"},
        {"[LINESET]\nSTYLE=-1\nNUM=4\nINTER=5\n",
         "line 4/5 pen 1x1 shape 0 sized 0 wfirst 1 0x0 +0+0 fill 0/16 pic 0/1 rotate 10 0 0 zoom 100x100"},
        // BASE and PRIORITY outside their ranges become 0; the rest reaches the settings.
        {"[RHOMBUSSET]\nBASE=7\nPRIORITY=2\nSIZE=1\nWIDTH=12\nHEIGHT=8\nDELTAX=2\nDELTAY=3\n",
         "line 0/0 pen 1x1 shape 0 sized 1 wfirst 1 12x8 +2+3 fill 0/16 pic 0/1 rotate 10 0 0 zoom 100x100"},
        {"[RHOMBUSSET]\nBASE=3\nPRIORITY=1\n",
         "line 0/0 pen 1x1 shape 3 sized 0 wfirst 0 0x0 +0+0 fill 0/16 pic 0/1 rotate 10 0 0 zoom 100x100"},
        // Fill and small-picture values outside their groups pass unchanged.
        {"[FILLSET]\nSTYLE=5\nCODE=300\n[FILLPICSET]\nSTYLE=1\nSTANDARD=9\n",
         "line 0/0 pen 1x1 shape 0 sized 0 wfirst 1 0x0 +0+0 fill 5/300 pic 1/9 rotate 10 0 0 zoom 100x100"},
        {"[ROTATE]\nCLEAR=0\nAUTOMATISM=1\nANGLE=90\nDIRECTION=1\n[ZOOM]\nWIDTH=7\nHEIGHT=5\n",
         "line 0/0 pen 1x1 shape 0 sized 0 wfirst 1 0x0 +0+0 fill 0/16 pic 0/1 rotate 01 90 1 zoom 7x5"},
    };
    for (const Case& c : cases) {
        zt_test::TempFolder folder;
        const std::string ini = folder / "zt.ini";
        ASSERT_TRUE(zt_test::WriteTextFile(ini, c.ini));
        Scramble();
        LoadFrom(ini);
        EXPECT_EQ(Summary(), c.settings) << c.ini;
    }
}

// The program's settings tell the tools of a change: the section of a changed key is
// taken again, once per change, also after a write by another program; the rotate and
// zoom values set in memory keep what their own keys did not change.
TEST(ToolSettingsTest, AChangedSettingReachesTheToolsOnce) {
    zt_test::ScopedProgramFolder program;
    ASSERT_TRUE(program.WriteIni("[FILLSET]\nSTYLE=2\nCODE=16\n[ZOOM]\nWIDTH=100\nHEIGHT=100\n"));
    LoadToolSettings(TheSettings());
    ToolSettings& s = TheToolSettings();
    std::vector<std::string> heard;
    const zt::SettingsListener listener(TheSettings(), [&](const zt::SettingDef& def) {
        heard.push_back(std::string(def.key.section) + "/" + std::string(def.key.key));
    });

    ASSERT_TRUE(TheSettings().SetInt(setting::kFillsetCode, 40));
    EXPECT_EQ(s.g_nFillCode, 40);
    EXPECT_EQ(s.g_nFillStyle, 2);
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(TheSettings().Int(setting::kFillsetCode), 40);
    EXPECT_EQ(heard, std::vector<std::string>{"FILLSET/CODE"});

    // The zoom box of the paint bar sets the width in memory only.
    s.g_nZoomWidth = 3;
    ASSERT_TRUE(TheSettings().SetInt(setting::kZoomHeight, 7));
    EXPECT_EQ(s.g_nZoomHeight, 7);
    EXPECT_EQ(s.g_nZoomWidth, 3);
    ASSERT_TRUE(SaveSettings());

    ASSERT_TRUE(zt::WritePrivateProfileString("FILLSET", "CODE", "41", program / "zt.ini"));
    EXPECT_EQ(s.g_nFillCode, 40);  // heard at the next read
    EXPECT_EQ(TheSettings().Int(setting::kFillsetStyle), 2);
    EXPECT_EQ(s.g_nFillCode, 41);
    EXPECT_EQ(heard, (std::vector<std::string>{"FILLSET/CODE", "ZOOM/HEIGHT", "FILLSET/CODE"}));
}

TEST(ToolSettingsTest, LineStylesGiveGapAndDrawnCount) {
    struct Case {
        unsigned style;
        int num, inter;
        uint16_t gap, drawn;
    };
    const Case cases[] = {
        {0, 3, 3, 0, 0}, {1, 3, 3, 1, 1}, {2, 3, 3, 1, 2}, {3, 3, 3, 1, 3}, {4, 3, 3, 1, 4},
        {5, 3, 3, 2, 1}, {6, 3, 3, 2, 2}, {7, 3, 4, 3, 4}, {8, 2, 0, 2, 0}, {7, 0x10005, 0, 5, 0},
    };
    for (const Case& c : cases) {
        ApplyLineStyle(c.style, c.num, c.inter);
        EXPECT_EQ(TheToolSettings().draw.g_nLineGap, c.gap) << "style " << c.style;
        EXPECT_EQ(TheToolSettings().draw.g_nLineDraw, c.drawn) << "style " << c.style;
    }
}

TEST(ToolSettingsTest, PenSidesAreNeverBelowOne) {
    struct Case {
        int width, height;
        uint16_t penWidth, penHeight;
    };
    const Case cases[] = {{0, 0, 1, 1}, {-3, 2, 1, 2}, {5, 65535, 5, 65535}, {65536, 65537, 1, 1}};
    for (const Case& c : cases) {
        ApplyPointSize(c.width, c.height);
        EXPECT_EQ(TheToolSettings().draw.g_nPointWidth, c.penWidth) << c.width;
        EXPECT_EQ(TheToolSettings().draw.g_nPointHeight, c.penHeight) << c.height;
    }
}

}  // namespace tool_settings_test
}  // namespace korvane

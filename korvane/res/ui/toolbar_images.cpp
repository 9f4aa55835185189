// The pictures of the standard bar (398) and the tools bar (195), one for each command.

#include <array>
#include <cmath>

#include "korvane/res/ui/pictograms.h"
#include "korvane/res/ui/toolbars.h"

namespace korvane {
namespace {

using namespace pictogram;
using zt::ui::kToolSeparator;
using zt::ui::ToolDef;

constexpr int kSize = 16;

// Two curved blades crossing under two round grips.
void Scissors(wxDC& dc) {
    dc.SetPen(wxPen(kGrey, 2));
    dc.DrawLine(4, 1, 10, 10);
    dc.DrawLine(11, 1, 5, 10);
    dc.SetPen(wxPen(kRed, 2));
    dc.DrawEllipse(1, 10, 5, 5);
    dc.DrawEllipse(10, 10, 5, 5);
}

// A board with its clip and a sheet on it.
void Clipboard(wxDC& dc) {
    Box(dc, 1, 2, 11, 13, wxColour(190, 130, 60));
    Box(dc, 4, 1, 5, 3, kGrey);
    Page(dc, 6, 6, 9, 10);
}

// A dial with its needle and scale marks.
void Dial(wxDC& dc, const wxColour& needle) {
    dc.SetBrush(wxBrush(kPaper));
    dc.DrawEllipse(0, 2, 16, 16);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    Fill(dc, 0, 10, 16, 6, kMask);
    HLine(dc, 1, 14, 10);
    for (const wxPoint& tick : {wxPoint(3, 6), wxPoint(8, 4), wxPoint(12, 6)})
        Fill(dc, tick.x, tick.y, 1, 2, kInk);
    dc.SetPen(wxPen(needle, 2));
    dc.DrawLine(8, 10, 12, 5);
    dc.SetPen(wxPen(kInk));
}

// A cog of eight teeth round a wheel with a hole.
void Gear(wxDC& dc, int cx, int cy, int r, const wxColour& colour) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265 / 4;
        Fill(dc, cx + static_cast<int>(std::lround(r * std::cos(a))) - 1,
             cy + static_cast<int>(std::lround(r * std::sin(a))) - 1, 3, 3, colour);
    }
    dc.SetPen(wxPen(colour));
    dc.SetBrush(wxBrush(colour));
    dc.DrawCircle(cx, cy, r - 2);
    dc.SetBrush(wxBrush(kPaper));
    dc.DrawCircle(cx, cy, 2);
    dc.SetPen(wxPen(kInk));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
}

// Knitted stitches: rows of V's.
void Stitches(wxDC& dc, int x, int y, int cols, int rows, const wxColour& colour) {
    dc.SetPen(wxPen(colour, 2));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int left = x + c * 5;
            const int top = y + r * 5;
            dc.DrawLine(left, top, left + 2, top + 4);
            dc.DrawLine(left + 2, top + 4, left + 4, top);
        }
    dc.SetPen(wxPen(kInk));
}

// A yarn carrier: a small block on the rail with its yarn going down.
void Carrier(wxDC& dc, int x, const wxColour& colour) {
    Fill(dc, x, 3, 4, 4, colour);
    VLine(dc, x + 1, 7, 13, colour);
}

void DrawTool(wxDC& dc, int id) {
    switch (id) {
        case 57600:  // 新建: a blank sheet with a spark
            Page(dc, 2, 1, 11, 14);
            Plus(dc, 12, 12, 3, kGreen);
            break;
        case 57601: Folder(dc, 0, 2, 16, 13, true); break;  // 打开
        case 57603:                                         // 保存: a diskette
            Box(dc, 1, 1, 14, 14, kBlue);
            Fill(dc, 4, 2, 8, 5, kPaper);
            Fill(dc, 9, 3, 2, 3, kBlue);
            Fill(dc, 4, 10, 8, 4, wxColour(200, 200, 200));
            break;
        case 32806:  // Dat: the needle file, a sheet of needle rows
            Page(dc, 2, 1, 12, 14);
            for (int y = 5; y <= 12; y += 3)
                for (int x = 4; x <= 10; x += 2) Fill(dc, x, y, 1, 2, kBlue);
            break;
        case 32775:  // 复制: two sheets
            Page(dc, 1, 1, 9, 11);
            Page(dc, 6, 5, 9, 11);
            break;
        case 32777: Scissors(dc); break;                       // 剪切
        case 32776: Clipboard(dc); break;                      // 粘贴
        case 32720: TurnArrow(dc, 2, 3, 12, 8, true); break;   // 撤消
        case 32721: TurnArrow(dc, 2, 3, 12, 8, false); break;  // 恢复
        case 32811:  // 功能条复制: the strip and its copy
            Strip(dc, 1, 0, 5, 16);
            Strip(dc, 9, 0, 5, 16);
            Arrow(dc, wxPoint(5, 8), wxPoint(10, 8), kGreen);
            break;
        case 32812:  // 功能条撤消: the strip with the undo arrow
            Strip(dc, 1, 0, 5, 16);
            TurnArrow(dc, 6, 4, 9, 6, true);
            break;
        case 33017:  // 滑动描绘: a stroke drawn along a slide
            dc.SetPen(wxPen(kBlue, 2));
            dc.DrawLine(1, 13, 6, 8);
            dc.DrawLine(6, 8, 10, 10);
            dc.DrawLine(10, 10, 14, 4);
            dc.SetPen(wxPen(kInk));
            Arrow(dc, wxPoint(2, 4), wxPoint(9, 4), kRed);
            break;
        case 36003:  // 展开设置: a box spread out both ways
            Box(dc, 5, 4, 6, 8, kPaper);
            Arrow(dc, wxPoint(4, 8), wxPoint(0, 8));
            Arrow(dc, wxPoint(11, 8), wxPoint(15, 8));
            break;
        case 36004:  // 续片设置: one piece following another
            Box(dc, 0, 3, 6, 10, kPaper);
            Box(dc, 10, 3, 6, 10, wxColour(200, 220, 255));
            Arrow(dc, wxPoint(5, 8), wxPoint(10, 8), kGreen);
            break;
        case 36005: Dial(dc, kRed); break;  // 度目设置: the density dial
        case 36006:                         // 速度设置: speed lines behind an arrow
            HLine(dc, 0, 4, 4, kGrey);
            HLine(dc, 0, 6, 8, kGrey);
            HLine(dc, 0, 4, 12, kGrey);
            Arrow(dc, wxPoint(5, 8), wxPoint(15, 8), kRed);
            Arrow(dc, wxPoint(7, 4), wxPoint(12, 4), kRed);
            Arrow(dc, wxPoint(7, 12), wxPoint(12, 12), kRed);
            break;
        case 36007:  // 停放点和回转距设置: stops at both ends of the carriage's run
            VLine(dc, 1, 2, 14, kRed);
            VLine(dc, 14, 2, 14, kRed);
            Fill(dc, 5, 3, 6, 4, kGrey);
            Arrow(dc, wxPoint(7, 10), wxPoint(2, 10));
            Arrow(dc, wxPoint(8, 10), wxPoint(13, 10));
            break;
        case 36009:  // 纱嘴组设置: carriers on their rail
            HLine(dc, 0, 15, 2);
            Carrier(dc, 1, kRed);
            Carrier(dc, 6, kGreen);
            Carrier(dc, 11, kBlue);
            break;
        case 36008:  // 起始位置设置: a flag at the start of a row
            VLine(dc, 3, 1, 14);
            Fill(dc, 4, 1, 8, 5, kRed);
            HLine(dc, 0, 15, 14);
            Arrow(dc, wxPoint(14, 10), wxPoint(5, 10));
            break;
        case 32780: Gear(dc, 8, 8, 6, wxColour(90, 90, 90)); break;  // 解译: the compile
        case 32834: Stitches(dc, 1, 3, 3, 2, kBlue); break;          // 编织模拟
        case 32845:                                                  // 画图: a brush
            dc.SetPen(wxPen(wxColour(150, 90, 40), 3));
            dc.DrawLine(13, 1, 7, 8);
            dc.SetPen(wxPen(kInk));
            Fill(dc, 3, 9, 4, 4, kBlue);
            Fill(dc, 1, 13, 3, 2, kBlue);
            break;
        case 32846:  // 计算器
            Box(dc, 2, 0, 12, 16, wxColour(210, 210, 210));
            Fill(dc, 4, 2, 8, 3, wxColour(150, 200, 150));
            for (int y = 7; y <= 12; y += 3)
                for (int x = 4; x <= 10; x += 3) Fill(dc, x, y, 2, 2, kInk);
            break;
        case 32832:  // 技术支持: a question in a balloon
            dc.SetBrush(wxBrush(kBlue));
            dc.SetPen(wxPen(kBlue));
            dc.DrawEllipse(0, 0, 16, 14);
            dc.SetTextForeground(kPaper);
            dc.SetFont(wxFont(wxFontInfo(8).Bold()));
            dc.DrawText("?", (kSize - dc.GetTextExtent("?").x) / 2, 0);
            Fill(dc, 3, 12, 3, 4, kBlue);
            break;
        case 32850:  // 我的电脑: a screen on its stand
            Box(dc, 0, 1, 16, 11, wxColour(80, 160, 230));
            Fill(dc, 6, 12, 4, 2, kGrey);
            HLine(dc, 3, 12, 14);
            break;
        case 32851:  // 浏览器: a globe
            dc.SetBrush(wxBrush(wxColour(120, 190, 240)));
            dc.SetPen(wxPen(kBlue));
            dc.DrawCircle(8, 8, 7);
            dc.DrawEllipse(4, 1, 8, 15);
            HLine(dc, 1, 15, 8, kBlue);
            break;
        case 32888: Folder(dc, 0, 2, 16, 13, false); break;  // 文件夹
        default: break;
    }
}

}  // namespace

std::vector<wxBitmap> ToolBarImages(std::span<const ToolDef> tools) {
    std::vector<wxBitmap> images;
    for (const ToolDef& tool : tools) {
        if (tool.id == kToolSeparator) continue;
        if (static_cast<size_t>(tool.image) >= images.size())
            images.resize(static_cast<size_t>(tool.image) + 1);
        images[static_cast<size_t>(tool.image)] =
            MakePicture(kSize, kSize, [&](wxDC& dc) { DrawTool(dc, tool.id); });
    }
    return images;
}

}  // namespace korvane

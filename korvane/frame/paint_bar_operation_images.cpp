// The paint bar's pictures of its operations: erasing, colours, inserting and deleting
// rows and columns, borders, the layers and their conversions, and the rest.

#include <array>

#include "korvane/frame/paint_bar_images.h"
#include "korvane/res/ui/pictograms.h"

namespace korvane {
namespace {

using namespace pictogram;

const wxColour kLight(200, 220, 255);

// Three columns (or rows) of the pattern, the middle one marked by `middle`; a mark at
// the top (the left) says what happens to it.
void Columns(wxDC& dc, bool rows, const std::function<void(wxDC&, int, int, int, int)>& middle) {
    for (const int at : {1, 13}) {
        if (rows)
            Fill(dc, 5, at, 13, 3, kGrey);
        else
            Fill(dc, at, 5, 4, 11, kGrey);
    }
    if (rows)
        middle(dc, 5, 6, 13, 4);
    else
        middle(dc, 7, 5, 4, 11);
}

void InsertDelete(wxDC& dc, int index) {
    const bool rows = index >= 27;
    const int kind = (index - 24) % 3;  // 0 empty, 1 filled, 2 deleted
    Columns(dc, rows, [&](wxDC& d, int x, int y, int w, int h) {
        if (kind == 0) Box(d, x, y, w, h, kPaper, kBlue);
        if (kind == 1) Fill(d, x, y, w, h, kBlue);
        if (kind == 2) Box(d, x, y, w, h, kPaper, kRed);
    });
    const wxPoint mark = rows ? wxPoint(2, 7) : wxPoint(9, 2);
    if (kind == 2)
        Minus(dc, mark.x, mark.y, 2);
    else
        Plus(dc, mark.x, mark.y, 2);
}

// A row or column inside the selection box, inserted (+) or deleted (-).
void InBox(wxDC& dc, bool column, bool insert) {
    DottedBox(dc, 0, 0, 18, 16);
    const wxColour colour = insert ? kBlue : kRed;
    if (column)
        Fill(dc, 4, 3, 3, 10, colour);
    else
        Fill(dc, 3, 4, 8, 3, colour);
    if (insert)
        Plus(dc, 12, column ? 8 : 11, 3);
    else
        Minus(dc, 12, column ? 8 : 11, 3);
}

// A stack of layer sheets with the layer's mark, twice its size, on the front one.
void Layer(wxDC& dc, void (*mark)(wxDC&, int, int)) {
    Box(dc, 5, 0, 13, 12, kPaper);
    Box(dc, 3, 2, 13, 12, kPaper);
    Box(dc, 0, 4, 14, 12, kPaper);
    dc.SetUserScale(2, 2);
    mark(dc, 1, 3);
    dc.SetUserScale(1, 1);
}

// A layer converted into another: its mark, an arrow, the other's mark.
void Conversion(wxDC& dc, void (*from)(wxDC&, int, int), void (*to)(wxDC&, int, int)) {
    from(dc, 0, 1);
    to(dc, 12, 9);
    Arrow(dc, wxPoint(4, 9), wxPoint(10, 12), kGreen);
}

// A right triangle, filled or outlined, with its right angle at (x, y) and its legs
// going dx and dy.
void Triangle(wxDC& dc, int x, int y, int dx, int dy, bool filled) {
    const std::array<wxPoint, 3> points = {wxPoint(x, y), wxPoint(x + dx, y), wxPoint(x, y + dy)};
    dc.SetBrush(filled ? wxBrush(kBlue) : *wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(kBlue));
    dc.DrawPolygon(static_cast<int>(points.size()), points.data());
    dc.SetPen(wxPen(kInk));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
}

// A decreasing edge: a staircase going up to the right from (x, y).
void Staircase(wxDC& dc, int x, int y, int steps, const wxColour& colour) {
    for (int s = 0; s < steps; ++s) {
        VLine(dc, x + s * 4, y - s * 4 - 4, y - s * 4, colour);
        HLine(dc, x + s * 4, x + s * 4 + 4, y - s * 4 - 4, colour);
    }
}

}  // namespace

bool DrawOperationImage(wxDC& dc, int index) {
    switch (index) {
        case 10: {  // 填充: the paint bucket
            const std::array<wxPoint, 4> bucket = {wxPoint(2, 6), wxPoint(11, 6), wxPoint(10, 15),
                                                   wxPoint(3, 15)};
            dc.SetBrush(wxBrush(kGrey));
            dc.DrawPolygon(static_cast<int>(bucket.size()), bucket.data());
            Fill(dc, 3, 5, 8, 2, kBlue);
            Fill(dc, 11, 4, 4, 3, kBlue);
            VLine(dc, 14, 7, 11, kBlue);
            dc.DrawArc(11, 6, 2, 6, 6, 3);
            return true;
        }
        case 18:  // 圈内擦除: erased inside the box
            DottedBox(dc, 0, 0, 18, 16);
            Cross(dc, 9, 8, 3);
            return true;
        case 19:  // 圈外擦除: erased around it
            DottedBox(dc, 5, 4, 8, 8);
            for (const wxPoint& at :
                 {wxPoint(2, 2), wxPoint(15, 2), wxPoint(2, 13), wxPoint(15, 13)})
                Cross(dc, at.x, at.y, 1);
            return true;
        case 20: {  // 全部擦除: the eraser
            const std::array<wxPoint, 4> eraser = {wxPoint(7, 2), wxPoint(16, 2), wxPoint(11, 12),
                                                   wxPoint(2, 12)};
            dc.SetBrush(wxBrush(wxColour(240, 150, 170)));
            dc.DrawPolygon(static_cast<int>(eraser.size()), eraser.data());
            HLine(dc, 0, 17, 14, kGrey);
            return true;
        }
        case 21:  // 换色: the palette of the colour dialog
            dc.SetBrush(wxBrush(wxColour(230, 200, 150)));
            dc.DrawEllipse(0, 1, 18, 14);
            Fill(dc, 3, 4, 3, 3, kRed);
            Fill(dc, 8, 3, 3, 3, kGreen);
            Fill(dc, 12, 6, 3, 3, kBlue);
            Fill(dc, 5, 9, 3, 3, kYellow);
            return true;
        case 22:  // 非当前颜色: copy every code but the chosen one
        case 23:  // 当前颜色: copy the chosen code
            Page(dc, 8, 0, 8, 10);
            Page(dc, 10, 5, 8, 11);
            Fill(dc, 0, 5, 7, 7, kRed);
            if (index == 22) {
                dc.SetPen(wxPen(kInk, 2));
                dc.DrawLine(0, 13, 8, 3);
                dc.SetPen(wxPen(kInk));
            }
            return true;
        case 24:
        case 25:
        case 26:
        case 27:
        case 28:
        case 29: InsertDelete(dc, index); return true;
        case 30: {  // 成型: the shaped piece
            const std::array<wxPoint, 9> piece = {wxPoint(4, 1),   wxPoint(7, 1),  wxPoint(9, 4),
                                                  wxPoint(11, 1),  wxPoint(14, 1), wxPoint(17, 6),
                                                  wxPoint(15, 15), wxPoint(3, 15), wxPoint(1, 6)};
            dc.SetBrush(wxBrush(kLight));
            dc.DrawPolygon(static_cast<int>(piece.size()), piece.data());
            return true;
        }
        case 31:  // 色置换: two codes changing places
            Fill(dc, 0, 0, 6, 6, kRed);
            Fill(dc, 12, 10, 6, 6, kBlue);
            Arrow(dc, wxPoint(7, 3), wxPoint(16, 3), kRed);
            Arrow(dc, wxPoint(10, 12), wxPoint(1, 12), kBlue);
            return true;
        case 32:  // 左右交换: mirrored about an upright axis
            for (int y = 0; y < 16; y += 2) Fill(dc, 9, y, 1, 1, kInk);
            Triangle(dc, 7, 4, -6, 10, true);
            Triangle(dc, 11, 4, 6, 10, false);
            return true;
        case 33:  // 上下交换: mirrored about a level axis
            for (int x = 0; x < 18; x += 2) Fill(dc, x, 8, 1, 1, kInk);
            Triangle(dc, 4, 6, 10, -6, true);
            Triangle(dc, 4, 10, 10, 6, false);
            return true;
        case 34:  // 提花修边: the jacquard with its edge trimmed
            Checker(dc, 0, 1, 4, 5, 3);
            VLine(dc, 13, 0, 15, kRed);
            VLine(dc, 14, 0, 15, kRed);
            return true;
        case 37:  // 多重复制: the block stamped again and again
            Box(dc, 0, 0, 7, 6, kLight);
            Box(dc, 5, 5, 7, 6, kLight);
            Box(dc, 10, 10, 7, 6, kLight);
            return true;
        case 38:  // 小图填充: a small figure tiled
            Box(dc, 0, 1, 18, 15, kPaper);
            for (int y = 3; y < 14; y += 6)
                for (int x = 2; x < 16; x += 5) {
                    Fill(dc, x + 1, y, 1, 1, kBlue);
                    Fill(dc, x, y + 1, 3, 1, kBlue);
                    Fill(dc, x + 1, y + 2, 1, 1, kBlue);
                }
            return true;
        case 39:  // 边框: a border all round
            Box(dc, 1, 1, 16, 14, kPaper, kRed);
            Box(dc, 2, 2, 14, 12, kPaper, kRed);
            return true;
        case 40:  // 上边框
        case 41:  // 下边框
            Box(dc, 1, 1, 16, 14, kPaper);
            Fill(dc, 1, index == 40 ? 1 : 12, 16, 3, kRed);
            return true;
        case 42: InBox(dc, false, true); return true;
        case 43: InBox(dc, false, false); return true;
        case 44: InBox(dc, true, true); return true;
        case 45: InBox(dc, true, false); return true;
        case 46: {  // Package: a parcel
            const std::array<wxPoint, 4> top = {wxPoint(1, 5), wxPoint(5, 1), wxPoint(17, 1),
                                                wxPoint(13, 5)};
            const std::array<wxPoint, 4> side = {wxPoint(13, 5), wxPoint(17, 1), wxPoint(17, 11),
                                                 wxPoint(13, 15)};
            dc.SetBrush(wxBrush(wxColour(220, 170, 100)));
            dc.DrawPolygon(static_cast<int>(top.size()), top.data());
            dc.SetBrush(wxBrush(wxColour(170, 120, 60)));
            dc.DrawPolygon(static_cast<int>(side.size()), side.data());
            Box(dc, 1, 5, 13, 11, wxColour(200, 150, 80));
            VLine(dc, 7, 5, 15, kRed);
            return true;
        }
        case 47:  // 动作与纱嘴: shown (an eye)
            dc.SetBrush(wxBrush(kPaper));
            dc.DrawEllipse(0, 3, 18, 10);
            dc.SetBrush(wxBrush(kBlue));
            dc.DrawCircle(9, 8, 3);
            Fill(dc, 8, 7, 2, 2, kInk);
            return true;
        case 48: Layer(dc, PatternMark); return true;    // 花样编辑
        case 49: Layer(dc, IntarsiaMark); return true;   // 引塔夏
        case 50: Layer(dc, CompositeMark); return true;  // 复合
        case 51: Conversion(dc, PatternMark, IntarsiaMark); return true;
        case 52: Conversion(dc, IntarsiaMark, PatternMark); return true;
        case 53: Conversion(dc, PatternMark, CompositeMark); return true;
        case 54: Conversion(dc, CompositeMark, PatternMark); return true;
        case 55: Conversion(dc, IntarsiaMark, CompositeMark); return true;
        case 56: Conversion(dc, CompositeMark, IntarsiaMark); return true;
        case 57:  // 变针距: needles spread apart
            for (const int x : {7, 9, 11}) Fill(dc, x, 2, 1, 3, kInk);
            for (const int x : {1, 9, 16}) Fill(dc, x, 11, 1, 3, kInk);
            Arrow(dc, wxPoint(8, 7), wxPoint(1, 7));
            Arrow(dc, wxPoint(10, 7), wxPoint(17, 7));
            return true;
        case 58:  // 对称绘图: a stroke and its mirror image
            for (int y = 0; y < 16; y += 2) Fill(dc, 9, y, 1, 1, kInk);
            dc.SetPen(wxPen(kRed, 2));
            dc.DrawLine(2, 13, 5, 3);
            dc.DrawLine(5, 3, 7, 8);
            dc.SetPen(wxPen(kGrey, 2));
            dc.DrawLine(16, 13, 13, 3);
            dc.DrawLine(13, 3, 11, 8);
            dc.SetPen(wxPen(kInk));
            return true;
        case 59:  // 收针分离: two narrowing edges drawn apart
            Staircase(dc, 0, 15, 2, kInk);
            for (int s = 0; s < 2; ++s) {
                VLine(dc, 17 - s * 4, 11 - s * 4, 15 - s * 4);
                HLine(dc, 13 - s * 4, 17 - s * 4, 11 - s * 4);
            }
            Arrow(dc, wxPoint(9, 3), wxPoint(4, 3), kRed);
            Arrow(dc, wxPoint(9, 3), wxPoint(14, 3), kRed);
            return true;
        case 60:  // 阴影: a box and its shadow
            Fill(dc, 5, 5, 12, 10, kGrey);
            Box(dc, 1, 1, 12, 10, kLight);
            return true;
        case 61: {  // 反编译: a machine file read back into the pattern
            Page(dc, 0, 0, 9, 12);
            for (int y = 4; y <= 9; y += 3) HLine(dc, 2, 6, y, kBlue);
            Arrow(dc, wxPoint(8, 13), wxPoint(12, 13), kGreen);
            Box(dc, 11, 4, 7, 7, kPaper);
            Checker(dc, 12, 5, 2, 2, 2, kInk);
            return true;
        }
        case 62:  // 色屏蔽: a code shut out
            Fill(dc, 3, 2, 12, 12, kYellow);
            dc.SetPen(wxPen(kRed, 2));
            dc.DrawCircle(9, 8, 6);
            dc.DrawLine(5, 4, 13, 12);
            dc.SetPen(wxPen(kInk));
            return true;
        case 63:  // 模块替换: the format brush (a roller)
            Box(dc, 1, 1, 14, 5, kYellow);
            VLine(dc, 16, 3, 8);
            HLine(dc, 9, 16, 8);
            Fill(dc, 8, 8, 3, 8, wxColour(150, 90, 40));
            return true;
        case 64:  // 自动收针: the decrease marks along a narrowing edge
            Staircase(dc, 1, 15, 3, kInk);
            for (int s = 0; s < 3; ++s) Fill(dc, 3 + s * 4, 12 - s * 4, 2, 2, kRed);
            return true;
        case 65:  // 隐藏空行: empty rows closed up
            HLine(dc, 0, 17, 1);
            HLine(dc, 0, 17, 14);
            for (int x = 0; x < 18; x += 2) Fill(dc, x, 8, 1, 1, kGrey);
            Arrow(dc, wxPoint(9, 3), wxPoint(9, 6), kBlue);
            Arrow(dc, wxPoint(9, 12), wxPoint(9, 10), kBlue);
            return true;
        default: return false;
    }
}

}  // namespace korvane

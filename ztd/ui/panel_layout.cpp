/*
 * Lays out the machine panel from fixed positions in dialog units and returns pointers to the
 * controls that are updated later. LayOutPanel places the top line and the stepping controls,
 * calls LayOutColumn once for each system column, then fills the parameter part on the right.
 * DluPlacer turns the units into pixels and supplies the parent window. The controls belong to
 * that parent, as usual in wxWidgets, so the returned pointers own nothing and must not outlive
 * the panel.
 */
#include "ztd/ui/panel_layout.h"

#include <string>

#include <wx/scrolbar.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "libs/simpanel/core/panel_labels.h"
#include "libs/simpanel/lamp_button.h"
#include "libs/simpanel/state_button.h"
#include "ztd/ui/dialog_units.h"
#include "ztd/ui/value_button.h"

namespace ztd {
namespace {

// The ids of one column, top to bottom.
struct ColumnIds {
    // Initialised by position in kColumnIds, so a change of member order here must be made in both
    // rows there too.
    int header, top;
    int upperTuck, upperOuter, upperStitch, upperInner;
    int carriers;  // carriers 1-8
    int lowerStitch, lowerInner, lowerTuck, lowerOuter, bottom;
};
// The four lamp entries are each the first of sixteen consecutive ids, the carrier entry the first
// of eight. Column 0 thus takes lamps 1002-1065 and carriers 1133-1140, column 1 lamps 1066-1129
// and carriers 1142-1149; a new id must stay out of these runs.
constexpr ColumnIds kColumnIds[2] = {
    {1154, 1131, 1161, 1002, 1162, 1018, 1133, 1159, 1034, 1158, 1050, 1150},
    {1153, 1151, 1164, 1066, 1163, 1082, 1142, 1160, 1098, 1157, 1114, 1152},
};
// The template's header texts: column 1 starts on system 2.
const char* const kHeaderTexts[2] = {"第二口", "第一口"};

// The parameter buttons right of the columns, each under its label, in rows.
struct ParameterCell {
    int button;
    const char* label;
};
// Ids do not follow the screen order (1513 stands before 1507), so each label is paired with its
// id here. Id 0 marks an empty cell, which the layout loop skips.
constexpr ParameterCell kRows[4][5] = {
    {{1502, "速度"}, {1503, "拉布"}, {1504, "副拉布"}, {1505, "副拉布关闭"}, {1506, "回转距"}},
    {{1513, "度目2"}, {1507, "摇床"}, {1508, "纱嘴停放"}, {1509, "压脚"}, {1510, "花样排列"}},
    {{1511, "沉降片"}, {1512, "副程式"}, {1514, "引塔夏"}, {1515, "度目补正"}, {1517, "起底板"}},
    {{1518, "起底拉力"}, {1519, "剪刀"}, {1520, "夹纱闭"}, {1521, "夹纱开"}, {0, nullptr}},
};
constexpr int kRight = 250;     // left edge of the parameter part
constexpr int kCellStep = 48;
// A column's box is 106 wide, which leaves 6 units between the two: they span 20-126 and 132-238,
// ending before the parameter part at 250.
constexpr int kPanelColumnStep = 112;

// Creates a button and files it under its id. An id used twice would replace the first pointer in
// the map while both buttons stayed on the panel.
CValueButton* Value(const DluPlacer& p, PanelControls& c, int id, int x, int y, int w) {
    const wxRect r = p.Rect(x, y, w, 12);
    auto* button = new CValueButton(p.parent(), id, r.GetPosition(), r.GetSize());
    c.buttons[id] = button;
    return button;
}

// Sixteen lamps in two rows of eight from (x, y).
std::array<simpanel::CLampButton*, 16> Lamps(const DluPlacer& p, int firstId, int x, int y) {
    std::array<simpanel::CLampButton*, 16> lamps{};
    for (int n = 0; n < 16; ++n) {
        // The remainder picks the place in the row, the quotient the row: lamp 10 lands at x + 24,
        // y + 11. Steps of 12 and 11 leave one unit between lamps of 11 by 10.
        const wxRect r = p.Rect(x + 12 * (n % 8), y + 11 * (n / 8), 11, 10);
        lamps[n] = new simpanel::CLampButton(p.parent(), firstId + n, r.GetPosition(), r.GetSize(),
                                             simpanel::LampLabel(n));
        lamps[n]->SetReadOnly(true);
    }
    return lamps;
}

// Horizontal positions count from x0 and vertical ones are fixed, so both columns share one
// layout. A block of lamps is 21 units high: the one at 60 ends at 81, just above the button at
// 84.
PanelColumnControls LayOutColumn(const DluPlacer& p, const ColumnIds& ids, const char* header, int x0) {
    PanelColumnControls c;
    // The box first, so that the controls over it stay on top.
    p.Group("", x0, 12, 106, 222);
    c.headerId = ids.header;
    p.Text(ids.header, header, x0 + 4, 19, 34, 10);
    // Makes a caption and its read-only row field; the caption sits 2 units lower to line up with
    // the text in the taller field.
    const auto rowField = [&](int id, int y) {
        p.Text(wxID_ANY, "花板行", x0 + 4, y + 2, 28, 10);
        wxTextCtrl* edit = p.Edit(id, x0 + 34, y, 40, 13, false);
        edit->SetEditable(false);
        return edit;
    };
    const auto action = [&](int id, int y) {
        const wxRect r = p.Rect(x0 + 4, y, 46, 12);
        return new CValueButton(p.parent(), id, r.GetPosition(), r.GetSize());
    };
    c.top = rowField(ids.top, 30);
    c.upperTuck = action(ids.upperTuck, 46);
    c.upperOuter = Lamps(p, ids.upperOuter, x0 + 4, 60);
    c.upperStitch = action(ids.upperStitch, 84);
    c.upperInner = Lamps(p, ids.upperInner, x0 + 4, 98);
    // Ids and vector positions count from 0, labels from 1: k = 0 is carrier 1, at carriers[0].
    for (int k = 0; k < 8; ++k) {
        const wxRect r = p.Rect(x0 + 4 + 12 * k, 122, 11, 10);
        c.carriers.push_back(new simpanel::CStateButton(p.parent(), ids.carriers + k,
                                                        r.GetPosition(), r.GetSize(),
                                                        simpanel::CarrierLabel(k + 1)));
        c.carriers.back()->SetReadOnly(true);
    }
    c.lowerStitch = action(ids.lowerStitch, 136);
    c.lowerInner = Lamps(p, ids.lowerInner, x0 + 4, 150);
    c.lowerTuck = action(ids.lowerTuck, 174);
    c.lowerOuter = Lamps(p, ids.lowerOuter, x0 + 4, 188);
    c.bottom = rowField(ids.bottom, 214);
    return c;
}

}  // namespace

PanelControls LayOutPanel(wxWindow* panel) {
    const DluPlacer p(panel);
    PanelControls c;

    // The top line.
    p.Text(simpanel::kIdSizeLabel, "", 20, 2, 115, 10);
    p.Text(simpanel::kIdTimeLabel, "估计单片时间：", 138, 2, 105, 10);
    p.Text(kIdEfficiencyLabel, "效率：", 246, 2, 75, 10);
    p.Text(kIdModelLabel, "", 324, 2, 65, 10);
    p.Text(wxID_ANY, "结束", 392, 2, 18, 10);
    // This button stands apart from kRows but is filed in the same map, so it is found by id like
    // the others.
    Value(p, c, 1516, 412, 1, 24);

    // Stepping, left of the columns.
    p.Button(simpanel::kIdStepUp, "+", 2, 14, 15, 16);
    const wxRect bar = p.Rect(4, 32, 11, 186);
    c.scroll = new wxScrollBar(panel, simpanel::kIdScroll, bar.GetPosition(), bar.GetSize(),
                               wxSB_VERTICAL);
    p.Button(simpanel::kIdStepDown, "-", 2, 220, 15, 16);
    p.Text(simpanel::kIdRowLabel, "行数", 2, 240, 100, 10);

    for (int j = 0; j < 2; ++j) c.columns[j] = LayOutColumn(p, kColumnIds[j], kHeaderTexts[j], 20 + kPanelColumnStep * j);
    // Placed after the columns because it lies over column 0's box: it covers 80-120 within
    // 20-126.
    p.Text(kIdArrow, ">>>>>>", 20 + 60, 19, 40, 10);

    // The density index and its nine looked-up densities under their labels (the middle
    // one, the "all" value, has none).
    p.Text(wxID_ANY, "度目1", kRight, 16, 40, 10);
    Value(p, c, 1501, kRight, 27, 232);
    for (int k = 0; k < 9; ++k) {
        // Label ids run on without a gap across the skipped middle: k = 3 takes offset 3 and k = 5
        // takes offset 4.
        if (k != 4)
            p.Text(simpanel::kIdFirstDensityLabel + (k < 4 ? k : k - 1), "", kRight + 26 * k, 41,
                   24, 10, wxALIGN_CENTRE_HORIZONTAL);
        // Nine buttons at steps of 26 end at 208 + 24 = 232 units from kRight, flush with the wide
        // button above. Their ids, 1181-1189, stop just before the lookup ids of the first
        // parameter row.
        Value(p, c, 1181 + k, kRight + 26 * k, 52, 24);
    }
    for (int row = 0; row < 4; ++row) {
        // The first row carries a second line of buttons at y + 24, so the later rows move down by
        // 13 more. The rows start at 68, 108, 135 and 162.
        const int y = 68 + 27 * row + (row > 0 ? 13 : 0);
        for (int i = 0; i < 5; ++i) {
            const ParameterCell& cell = kRows[row][i];
            if (cell.button == 0) continue;
            p.Text(wxID_ANY, cell.label, kRight + kCellStep * i, y, 46, 10, wxALIGN_CENTRE_HORIZONTAL);
            Value(p, c, cell.button, kRight + kCellStep * i, y + 11, 46);
            // The looked-up speed, take-down, auxiliary take-downs and turning distance.
            if (row == 0) Value(p, c, 1190 + i, kRight + kCellStep * i, y + 24, 46);
        }
    }
    const char* const repeatLabels[3] = {"节约起始", "节约终止", "节约次数"};
    for (int i = 0; i < 3; ++i) {
        p.Text(wxID_ANY, repeatLabels[i], kRight + 80 * i, 198, 34, 10);
        // These three fields are not in the returned struct; they can be reached only through the
        // panel, by their ids.
        p.Edit(kIdRepeatFirst + i, kRight + 34 + 80 * i, 196, 40, 13, false)->SetEditable(false);
    }
    return c;
}

}  // namespace ztd

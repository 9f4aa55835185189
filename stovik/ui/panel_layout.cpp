/*
 * Places the panel's controls from fixed tables of ids and dialog-unit coordinates. Edits,
 * buttons, boxes and the ruler become child windows of the panel, while labels, lamps and carriers
 * are entries in the shared text and switch lists, kept here by index. LayOutPanel makes the
 * common controls and the first two columns through LayOutColumn. LayOutLaterColumns runs the same
 * routine for the other two and fits them into the earlier result, so it needs a PanelControls
 * that LayOutPanel has filled.
 */
#include "stovik/ui/panel_layout.h"

#include <string>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/scrolbar.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "libs/simpanel/core/panel_labels.h"
#include "platform/ui/utf8_text.h"
#include "stovik/core/panel_labels.h"
#include "stovik/ui/panel_ruler.h"
#include "stovik/ui/value_button.h"

namespace stovik {
namespace {

// The ids of one column, top to bottom.
struct ColumnIds {
    int header, arrow, yarn, top;
    int upperTuck, upperOuter, upperStitch, upperInner;
    int carriers1, carriers9;  // carriers 1-8 and 9-16 (labels 11-18)
    int lowerStitch, lowerInner, lowerTuck, lowerOuter, bottom;
};
// Each lamp id starts a run of sixteen: in the first column 1002 covers 1002-1017, and 1018 starts
// the next group. An arrow id of 0 means the column gets no arrow.
constexpr ColumnIds kColumnIds[4] = {
    {1154, 1232, 1165, 1131, 1161, 1002, 1162, 1018, 1133, 11401, 1159, 1034, 1158, 1050, 1150},
    {1153, 1687, 1166, 1151, 1164, 1066, 1163, 1082, 1142, 11491, 1160, 1098, 1157, 1114, 1152},
    {1682, 1703, 1167, 1664, 1685, 1600, 1686, 1616, 1666, 1674, 1684, 1632, 1683, 1648, 1665},
    {1700, 0, 1168, 2050, 1708, 1750, 1709, 1766, 1900, 1908, 1707, 1782, 1706, 1798, 2051},
};

// The labels above the parameter buttons, in two rows of buttons.
struct ParameterCell {
    int button;
    const char* label;
    int labelId;
};
constexpr ParameterCell kRowA[] = {
    {1502, "速度", wxID_ANY},   {1503, "主拉布", wxID_ANY},   {1504, "高罗拉", wxID_ANY},
    {1505, "开合", wxID_ANY},   {1506, "动态度目", wxID_ANY}, {1507, "摇床", wxID_ANY},
    {1508, "纱嘴停放", wxID_ANY}, {1509, "暂停", wxID_ANY},   {1510, "辛克2", kIdSinkerLabel},
    {1511, "辛克1", wxID_ANY},  {1512, "副程式", wxID_ANY},
};
constexpr ParameterCell kRowB[] = {
    {1513, "度目2", wxID_ANY},  {1514, "引塔夏", wxID_ANY}, {1515, "度目补正", wxID_ANY},
    {1516, "结束", wxID_ANY},   {1517, "起底板", wxID_ANY}, {1518, "度目4", wxID_ANY},
    {1519, "剪刀", wxID_ANY},   {1520, "夹纱闭", wxID_ANY}, {1521, "夹纱开", wxID_ANY},
    {1522, "度目3", wxID_ANY},
};

class Placer {
public:
    Placer(wxWindow* panel, PanelTexts& texts, PanelSwitches& switches)
        : panel_(panel), texts_(texts), switches_(switches) {}

    // A rectangle in dialog units.
    wxRect R(int x, int y, int w, int h) const {
        // The conversion uses the panel's font, so the font must be set before anything is placed;
        // changing it later does not move what is already made.
        return {panel_->ConvertDialogToPixels(wxPoint(x, y)), panel_->ConvertDialogToPixels(wxSize(w, h))};
    }
    size_t Text(int id, std::string_view text, const wxRect& r, bool centred = false) const {
        return texts_.Add(id, text, r, centred);
    }
    wxTextCtrl* Edit(int id, const wxRect& r) const {
        // The panel, as the wx parent, owns and deletes the window; the pointers handed out here
        // must not be deleted.
        return new wxTextCtrl(panel_, id, "0", r.GetPosition(), r.GetSize());
    }
    CValueButton* Value(int id, const wxRect& r) const {
        return new CValueButton(panel_, id, r.GetPosition(), r.GetSize());
    }
    wxWindow* panel() const { return panel_; }
    PanelSwitches& switches() const { return switches_; }

private:
    wxWindow* panel_;
    PanelTexts& texts_;
    PanelSwitches& switches_;
};

// Sixteen lamps in two rows of eight from (x, y).
SwitchRow Lamps(const Placer& p, int firstId, int x, int y) {
    SwitchRow lamps{};
    // Ids run along the upper row, then the lower: n = 9 is the second lamp of the lower row, at
    // (x + 12, y + 9).
    for (int n = 0; n < 16; ++n)
        lamps[n] = p.switches().Add(firstId + n, PanelSwitches::Kind::Lamp,
                                    p.R(x + 12 * (n % 8), y + 9 * (n / 8), 11, 8), simpanel::LampLabel(n));
    return lamps;
}

PanelColumnControls LayOutColumn(const Placer& p, const ColumnIds& ids, int x0) {
    PanelColumnControls c;
    std::vector<wxWindow*>& all = c.all;
    // The box first, so that the controls over it stay on top.
    auto* box = new wxStaticBox(p.panel(), wxID_ANY, "", p.R(x0, 14, 106, 214).GetPosition(),
                                p.R(x0, 14, 106, 214).GetSize());
    // The lamps and carriers under the box are not windows, so a press that lands on the box has
    // to be handed to the switches.
    p.switches().PassPresses(box);
    all.push_back(box);
    c.header = p.Text(ids.header, "", p.R(x0 + 3, 22, 30, 9));
    c.yarn = p.Text(ids.yarn, "", p.R(x0 + 35, 22, 24, 9));
    c.texts.push_back(c.header);
    c.texts.push_back(c.yarn);
    // The arrow stays out of this column's texts: it stands in the gap to the next column, and the
    // callers decide which columns show it.
    if (ids.arrow != 0) c.arrow = p.Text(ids.arrow, "", p.R(x0 + 66, 22, 38, 9));
    const auto rowField = [&](int id, int y) {
        c.texts.push_back(p.Text(wxID_ANY, "花板行", p.R(x0 + 3, y + 2, 26, 9)));
        wxTextCtrl* edit = p.Edit(id, p.R(x0 + 30, y, 40, 12));
        all.push_back(edit);
        return edit;
    };
    const auto action = [&](int id, int y) {
        CValueButton* b = p.Value(id, p.R(x0 + 3, y, 44, 11));
        all.push_back(b);
        return b;
    };
    c.topId = ids.top;
    c.top = rowField(ids.top, 33);
    c.upperTuck = action(ids.upperTuck, 48);
    c.upperOuter = Lamps(p, ids.upperOuter, x0 + 3, 61);
    c.upperStitch = action(ids.upperStitch, 81);
    c.upperInner = Lamps(p, ids.upperInner, x0 + 3, 94);
    for (int k = 0; k < 16; ++k) {
        // The two rows of carriers have separate id runs: in the first column k = 7 gives 1133 + 7
        // = 1140 and k = 8 gives 11401.
        const int id = k < 8 ? ids.carriers1 + k : ids.carriers9 + k - 8;
        c.carriers[k] = p.switches().Add(id, PanelSwitches::Kind::Carrier,
                                         p.R(x0 + 3 + 12 * (k % 8), 115 + 11 * (k / 8), 11, 10),
                                         zt::ui::Utf8(simpanel::CarrierLabel(k + 1)));
    }
    c.lowerStitch = action(ids.lowerStitch, 140);
    c.lowerInner = Lamps(p, ids.lowerInner, x0 + 3, 153);
    c.lowerTuck = action(ids.lowerTuck, 173);
    c.lowerOuter = Lamps(p, ids.lowerOuter, x0 + 3, 186);
    c.bottomId = ids.bottom;
    c.bottom = rowField(ids.bottom, 208);
    return c;
}

}  // namespace

PanelControls LayOutPanel(wxWindow* panel, PanelTexts& texts, PanelSwitches& switches,
                          std::function<RackingRuler(int, int)> ruler) {
    const Placer p(panel, texts, switches);
    PanelControls c;

    p.Text(simpanel::kIdRowLabel, "行数", p.R(2, 3, 64, 9));
    p.Text(simpanel::kIdSizeLabel, "", p.R(70, 3, 160, 9));
    p.Text(simpanel::kIdTimeLabel, "估计单片时间：", p.R(240, 3, 150, 9));

    const wxRect up = p.R(2, 16, 15, 14), down = p.R(2, 212, 15, 14), bar = p.R(4, 32, 11, 178);
    // The step buttons are not kept in the result; afterwards they are known by their ids alone.
    new wxButton(panel, simpanel::kIdStepUp, "+", up.GetPosition(), up.GetSize(), wxBU_EXACTFIT);
    c.scroll = new wxScrollBar(panel, simpanel::kIdScroll, bar.GetPosition(), bar.GetSize(),
                               wxSB_VERTICAL);
    new wxButton(panel, simpanel::kIdStepDown, "-", down.GetPosition(), down.GetSize(),
                 wxBU_EXACTFIT);

    // A column is 106 units wide in a step of 108, so these start at x = 20 and 128, and the later
    // two at 236 and 344.
    for (int j = 0; j < 2; ++j) c.columns[j] = LayOutColumn(p, kColumnIds[j], 20 + 108 * j);
    // The arrow between two columns goes with the right-hand one.
    for (int j = 1; j < 3; ++j) c.columns[j].texts.push_back(*c.columns[j - 1].arrow);
    // The first arrow is thus listed with both of its neighbours. The third column already lists
    // the second's arrow, though it has no controls yet.
    c.columns[0].texts.push_back(*c.columns[0].arrow);

    // The density row: eight labels around "度目", the wide index button, the nine values.
    for (int k = 0; k < 9; ++k) {
        // The middle caption has its own id and takes no number, so the labels after it count on
        // without a gap: k = 3 is label 4, k = 5 is label 5 with the first id + 4.
        const int id = k < 4 ? simpanel::kIdFirstDensityLabel + k
                             : (k == 4 ? 1204 : simpanel::kIdFirstDensityLabel + k - 1);
        const std::string text = k == 4 ? "度目" : "度目" + std::to_string(k < 4 ? k + 1 : k);
        p.Text(id, text, p.R(20 + 26 * k, 232, 24, 9), true);
        // Slots must equal the id less 1181, since Lookup finds a button by that difference.
        c.lookups[k] = p.Value(1181 + k, p.R(20 + 26 * k, 255, 24, 11));
    }
    // As wide as the nine cells together: the last one ends at 20 + 26 * 8 + 24 = 252.
    c.buttons[0] = p.Value(1501, p.R(20, 242, 232, 11));

    const auto parameterRow = [&](const auto& cells, int y) {
        int i = 0;
        for (const ParameterCell& cell : cells) {
            const int x = 20 + 39 * i++;
            p.Text(cell.labelId, cell.label, p.R(x, y, 37, 9), true);
            // The table's order sets the position, the id sets the slot: 1510 is the ninth cell,
            // at x = 20 + 39 * 8 = 332, but goes to slot 1510 - 1501 = 9.
            c.buttons[static_cast<size_t>(cell.button - simpanel::PanelRow::kFirstButton)] =
                p.Value(cell.button, p.R(x, y + 10, 36, 11));
        }
    };
    parameterRow(kRowA, 272);
    // The looked-up speed, take-down, roller, open/close and density section.
    for (int k = 0; k < 5; ++k) c.lookups[9 + k] = p.Value(1190 + k, p.R(20 + 39 * k, 295, 36, 11));
    parameterRow(kRowB, 312);

    const char* const repeatLabels[3] = {"节约起始", "节约终止", "节约次数"};
    for (int i = 0; i < 3; ++i) {
        p.Text(wxID_ANY, repeatLabels[i], p.R(262, 234 + 14 * i, 36, 9));
        // Relies on the three repeat ids being consecutive, 1228 to 1230.
        p.Edit(kIdRepeatFirst + i, p.R(300, 232 + 14 * i, 44, 12));
    }

    const wxRect choice = p.R(20, 342, 60, 12);
    // Only the width comes from the template; -1 leaves the height to the platform.
    c.programs = new wxChoice(panel, kIdPrograms, choice.GetPosition(), wxSize(choice.width, -1));
    const wxRect place = p.R(90, 338, 232, 26);
    c.ruler = new CRackingRuler(panel, kIdRuler, place.GetPosition(), place.GetSize(), std::move(ruler));
    p.Text(kIdCursorX, CursorLabelX(0), p.R(330, 342, 50, 9));
    p.Text(kIdCursorY, CursorLabelY(0), p.R(330, 354, 50, 9));
    return c;
}

void LayOutLaterColumns(wxWindow* panel, PanelTexts& texts, PanelSwitches& switches, PanelControls& c) {
    // A second call would otherwise add every switch and text again.
    if (c.LaterColumnsMade()) return;
    const Placer p(panel, texts, switches);
    // In the tab order the columns come before the density row, as if made with the others.
    wxWindow* next = c.lookups.front();
    for (size_t j = 2; j < 4; ++j) {
        PanelColumnControls made = LayOutColumn(p, kColumnIds[j], 20 + 108 * static_cast<int>(j));
        // New windows start at the end of the tab order. Each is put directly before the same one,
        // hence after the one moved before it, which keeps the column's own order.
        for (wxWindow* w : made.all) w->MoveBeforeInTabOrder(next);
        // Keeps the arrow of the column to the left, taken in when the panel was made.
        made.texts.insert(made.texts.end(), c.columns[j].texts.begin(), c.columns[j].texts.end());
        // This sets the column's top field, which for the third column is what LaterColumnsMade
        // tests.
        c.columns[j] = std::move(made);
    }
    // Possible only now, since the third column had no arrow until the loop replaced it.
    c.columns[3].texts.push_back(*c.columns[2].arrow);
}

}  // namespace stovik

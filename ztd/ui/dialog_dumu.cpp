/*
 * Lays out the nine density bars and moves values between them and the current page of the table.
 * Reading the bars needs the page's stored values as well, so Current() must still be the page on
 * display when ShownBars runs.
 */
#include "ztd/ui/dialog_dumu.h"

#include "ztd/ui/dialog_units.h"

namespace ztd {
namespace {

constexpr int kBarW = 150;
constexpr int kBarH = 12;
constexpr int kColumn1 = 40;
constexpr int kColumn2 = 200;

}  // namespace

CDialogDumu::CDialogDumu(wxWindow* parent, DumuTable& table) : BarPage(parent), m_page(table) {}

void CDialogDumu::CreateControls() {
    const DluPlacer p(this);
    p.Text(wxID_ANY, "全选", 8, 10, 30, 10);
    // The "all" bar has to be added first, because ShowBars pairs bars with values by position and
    // value 0 is the "all" value.
    AddBar(p, kFirstBar, kColumn1, 8, kBarW, kBarH);

    // Carriage moving left: system 1 then system 2; back bed over front bed.
    p.Text(wxID_ANY, "<--------------------------------------------------", kColumn1, 28, 310, 10);
    p.Text(wxID_ANY, "第一口", kColumn1, 40, 40, 10);
    p.Text(wxID_ANY, "第二口", kColumn2, 40, 40, 10);
    p.Text(wxID_ANY, "后", 8, 54, 20, 10);
    p.Text(wxID_ANY, "前", 8, 70, 20, 10);
    // Carriage moving right: system 2 then system 1.
    p.Text(wxID_ANY, "-------------------------------------------------->", kColumn1, 92, 310, 10);
    p.Text(wxID_ANY, "第二口", kColumn1, 104, 40, 10);
    p.Text(wxID_ANY, "第一口", kColumn2, 104, 40, 10);
    p.Text(wxID_ANY, "后", 8, 118, 20, 10);
    p.Text(wxID_ANY, "前", 8, 134, 20, 10);

    // In id order: leftward system 1 front, back, system 2 front, back; rightward system 1
    // back, front, system 2 back, front.
    const struct {
        int x, y;
    } places[8] = {{kColumn1, 68}, {kColumn1, 52}, {kColumn2, 68}, {kColumn2, 52},
                   {kColumn2, 116}, {kColumn2, 132}, {kColumn1, 116}, {kColumn1, 132}};
    // k = 4 makes bar 1209 at (200, 116), which shows value 5: rightward, system 1, back bed.
    for (int k = 0; k < 8; ++k) AddBar(p, kFirstBar + 1 + k, places[k].x, places[k].y, kBarW, kBarH);
    AddPaging(p, kColumn1, 156);
}

// Flag 1 takes the bars into the page; other flags refresh the bars from it.
void CDialogDumu::StorePage(int flag) {
    if (flag == 1)
        m_page.Store(ShownBars(m_page.Current()));
    else
        ShowBars(m_page.Current());
}

void CDialogDumu::StoreShownInto(ParamTables& tables) {
    m_page.StoreInto(tables.dumu, ShownBars(m_page.Current()));
}

void CDialogDumu::StepPage(int delta) {
    // The bars are read before Step runs, so the old page's values are captured before the new
    // ones are shown.
    ShowBars(m_page.Step(delta, ShownBars(m_page.Current())));
    ShowPageLabel(m_page.Label());
}

}  // namespace ztd

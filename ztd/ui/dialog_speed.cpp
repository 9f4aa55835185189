/*
 * Shows one page of the speed table on bars and carries their values back through m_page, which
 * keeps track of the current page.
 */
#include "ztd/ui/dialog_speed.h"

#include "ztd/ui/dialog_units.h"

namespace ztd {

CDialogSpeed::CDialogSpeed(wxWindow* parent, SpeedTable& table) : BarPage(parent), m_page(table) {}

void CDialogSpeed::CreateControls() {
    const DluPlacer p(this);
    const char* const labels[kSpeedValues] = {"速度", "卷布", "副卷布", "副卷布关闭"};
    for (int k = 0; k < kSpeedValues; ++k) {
        p.Text(wxID_ANY, labels[k], 8, 10 + 20 * k, 50, 10);
        AddBar(p, kFirstBar + k, 60, 8 + 20 * k, 160, 12);
    }
    // The paging controls go one step below the last bar: with four bars, y is 8 + 20 * 4 = 88.
    AddPaging(p, 60, 8 + 20 * kSpeedValues);
}

void CDialogSpeed::StorePage(int flag) {
    if (flag == 1)
        m_page.Store(ShownBars(m_page.Current()));
    else
        ShowBars(m_page.Current());
}

void CDialogSpeed::StoreShownInto(ParamTables& tables) {
    m_page.StoreInto(tables.speed, ShownBars(m_page.Current()));
}

void CDialogSpeed::StepPage(int delta) {
    // The bars are read before Step runs, so it receives the values of the page being left and
    // returns those to show next.
    ShowBars(m_page.Step(delta, ShownBars(m_page.Current())));
    ShowPageLabel(m_page.Label());
}

}  // namespace ztd

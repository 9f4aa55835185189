#pragma once
// CDialogSpeed (dialog 136): speed and take-down, 24 pages of four bars.

#include "ztd/core/param_pages.h"
#include "ztd/core/param_tables.h"
#include "ztd/ui/bar_page.h"

namespace ztd {

class CDialogSpeed : public BarPage {
public:
    enum : int { IDD = 136 };
    // Bar 1204 + k shows value k of a page of the table.
    static constexpr int kFirstBar = 1204;

    CDialogSpeed(wxWindow* parent, SpeedTable& table);

    void StorePage(int flag) override;
    void StoreShownInto(ParamTables& tables) override;
    void StepPage(int delta) override;

protected:
    void CreateControls() override;

private:
    SpeedPage m_page;
};

}  // namespace ztd

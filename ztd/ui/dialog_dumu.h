#pragma once
// CDialogDumu (dialog 135): the stitch densities, 24 pages of nine bars: "全选" (all
// systems), then the carriage moving left and moving right, each by system and bed.

#include "ztd/core/param_pages.h"
#include "ztd/core/param_tables.h"
#include "ztd/ui/bar_page.h"

namespace ztd {

class CDialogDumu : public BarPage {
public:
    enum : int { IDD = 135 };
    // Bar 1204 + k shows value k of a page of the table.
    static constexpr int kFirstBar = 1204;

    CDialogDumu(wxWindow* parent, DumuTable& table);

    void StorePage(int flag) override;
    void StoreShownInto(ParamTables& tables) override;
    void StepPage(int delta) override;

protected:
    void CreateControls() override;

private:
    DumuPage m_page;
};

}  // namespace ztd

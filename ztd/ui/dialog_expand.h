#pragma once
// CDialogExpand (dialog 134): the expansion (row read-order) table, 32 pages of 16
// rows, each a command box and its start point, end point, start and end; rows 1-8 in
// the left half, 9-16 in the right.

#include <array>

#include "ztd/core/param_pages.h"
#include "ztd/core/param_tables.h"
#include "ztd/ui/param_page.h"

class wxChoice;

namespace ztd {

class CDialogExpand : public EditPage {
public:
    enum : int { IDD = 134 };
    // Row r (1-16): command box 1200 + r, fields 1002 + 4r (start point) to 1005 + 4r (end).
    static constexpr int kFirstCommand = 1201;
    static constexpr int kFirstEdit = 1006;

    CDialogExpand(wxWindow* parent, ExpandTable& table);

    void StorePage(int flag) override;
    void StoreShownInto(ParamTables& tables) override;
    void StepPage(int delta) override;

protected:
    void CreateControls() override;

private:
    using Slot = std::array<ExpandRow, kExpandRows>;
    Slot Shown();
    void Show(const Slot& slot);

    ExpandPage m_page;
    std::array<wxChoice*, kExpandRows> m_commands{};
};

}  // namespace ztd

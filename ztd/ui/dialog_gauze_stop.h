#pragma once
// CDialogGauzeStop (dialog 137): the carrier parking points, 8 pages of 256 fields: one
// group per carrier 1-16, each with eight rows (8 at the top) of a left and a right
// point.

#include "ztd/core/param_pages.h"
#include "ztd/core/param_tables.h"
#include "ztd/ui/param_page.h"

namespace ztd {

class CDialogGauzeStop : public EditPage {
public:
    enum : int { IDD = 137 };
    // Value i (0-255) of a page in the field 1006 + i: carrier i / 16 + 1, row
    // 8 − (i mod 16) / 2, left when i is even.
    static constexpr int kFirstEdit = 1006;

    CDialogGauzeStop(wxWindow* parent, GauzeStopTable& table);

    void StorePage(int flag) override;
    void StoreShownInto(ParamTables& tables) override;
    void StepPage(int delta) override;

protected:
    void CreateControls() override;

private:
    using Slot = std::array<uint16_t, kGauzeStopValues>;
    Slot Shown();
    void Show(const Slot& slot);

    GauzeStopPage m_page;
};

}  // namespace ztd

#pragma once
// CDialogEconomy (dialog 133): the 64 economiser loops, each with its start, end and
// repeat count, in four columns of sixteen; one page, no paging.

#include "ztd/core/param_tables.h"
#include "ztd/ui/param_page.h"

namespace ztd {

class CDialogEconomy : public EditPage {
public:
    enum : int { IDD = 133 };
    // Loop n (1-64) has its start, end and repeat in the fields 1003 + 3n to 1005 + 3n.
    static constexpr int kFirstEdit = 1006;

    CDialogEconomy(wxWindow* parent, EconomyTable& table);

    void StorePage(int flag) override;
    void StoreShownInto(ParamTables& tables) override;

protected:
    void CreateControls() override;

private:
    EconomyTable& m_table;
};

}  // namespace ztd

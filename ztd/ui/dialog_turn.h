#pragma once
// CDialogTurn (dialog 132): the turning distance of systems 1-4 and the carrier lead,
// eight rows of nine columns (leftward systems 1-4, "全部", rightward systems 4-1);
// one page, no paging.

#include "ztd/core/param_tables.h"
#include "ztd/ui/param_page.h"

namespace ztd {

class CDialogTurn : public EditPage {
public:
    enum : int { IDD = 132 };
    // Systems 1-4 in the fields 1006-1009; lead row r (1-8), column c (0-8) in 1001 + 9r + c.
    static constexpr int kFirstEdit = 1006;

    CDialogTurn(wxWindow* parent, TurnTable& table);

    void StorePage(int flag) override;
    void StoreShownInto(ParamTables& tables) override;

protected:
    void CreateControls() override;

private:
    TurnTable& m_table;
};

}  // namespace ztd

/*
 * Builds the grid of loop fields and copies it to or from the flat economy table. Field order
 * equals table order, so the fields are passed as one span without any mapping.
 */
#include "ztd/ui/dialog_economy.h"

#include <string>

#include "ztd/ui/dialog_units.h"

namespace ztd {
namespace {

constexpr int kColumnWidth = 120;
constexpr int kEconomyRowHeight = 13;
constexpr int kLoopsPerColumn = 16;

}  // namespace

CDialogEconomy::CDialogEconomy(wxWindow* parent, EconomyTable& table)
    : EditPage(parent, kFirstEdit, kEconomyValues, kEditMax), m_table(table) {}

void CDialogEconomy::CreateControls() {
    const DluPlacer p(this);
    for (int column = 0; column < kEconomyLoops / kLoopsPerColumn; ++column) {
        const int x0 = 4 + kColumnWidth * column;
        const char* const heads[3] = {"开始", "结束", "重复"};
        for (int k = 0; k < 3; ++k) p.Text(wxID_ANY, heads[k], x0 + 15 + 34 * k, 4, 32, 10);
        for (int row = 0; row < kLoopsPerColumn; ++row) {
            // Column 1, row 0 is loop 17: its fields are 1054-1056 and its values table[48] to
            // table[50].
            const int loop = column * kLoopsPerColumn + row + 1;
            const int y = 15 + kEconomyRowHeight * row;
            p.Text(wxID_ANY, std::to_string(loop), x0, y + 1, 13, 10);
            for (int k = 0; k < 3; ++k) p.Edit(1003 + 3 * loop + k, x0 + 15 + 34 * k, y, 32, 12, true);
        }
    }
}

// Flag 1 writes straight into the table given to the constructor, which must outlive the page.
void CDialogEconomy::StorePage(int flag) {
    if (flag == 1)
        ReadFields(std::span<uint16_t>(m_table));
    else
        ShowFields(std::span<const uint16_t>(m_table));
}

// Reads the fields into the caller's tables and does not assign to m_table.
void CDialogEconomy::StoreShownInto(ParamTables& tables) { ReadFields(std::span<uint16_t>(tables.economy)); }

}  // namespace ztd

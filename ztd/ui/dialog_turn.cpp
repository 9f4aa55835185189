/*
 * Places the turning distances and the carrier lead as number fields and copies them to and from
 * one flat table. The fields are addressed by consecutive ids from kFirstEdit, so the id order
 * must match the table order.
 */
#include "ztd/ui/dialog_turn.h"

#include <string>

#include "ztd/ui/dialog_units.h"

namespace ztd {
namespace {

constexpr int kEditWidth = 36;
constexpr int kTurnColumnStep = 40;

}  // namespace

CDialogTurn::CDialogTurn(wxWindow* parent, TurnTable& table)
    : EditPage(parent, kFirstEdit, kTurnValues, kEditMax), m_table(table) {}

void CDialogTurn::CreateControls() {
    const DluPlacer p(this);
    p.Group("回转距", 4, 2, 190, 40);
    for (int s = 0; s < kTurnSystems; ++s) {
        p.Text(wxID_ANY, std::to_string(s + 1) + " 口", 12 + 44 * s, 14, kEditWidth, 10);
        p.Edit(kFirstEdit + s, 12 + 44 * s, 24, kEditWidth, 12, true);
    }

    p.Group("沙嘴前置量", 4, 48, 400, 170);
    const int x0 = 24;
    p.Text(wxID_ANY, "<-------------", x0, 60, 4 * kTurnColumnStep, 10);
    // The second arrow starts at column 5, so the middle column, 4, has no direction above it.
    p.Text(wxID_ANY, "------------>", x0 + 5 * kTurnColumnStep, 60, 4 * kTurnColumnStep, 10);
    const char* const heads[kLeadColumns] = {"1 口", "2 口", "3 口", "4 口", "全部", "4 口", "3 口", "2 口", "1 口"};
    for (int c = 0; c < kLeadColumns; ++c) p.Text(wxID_ANY, heads[c], x0 + kTurnColumnStep * c, 72, kEditWidth, 10);
    for (int r = 1; r <= kLeadRows; ++r) {
        const int y = 70 + 16 * r;
        p.Text(wxID_ANY, std::to_string(r), 10, y + 2, 12, 10);
        // Row 1 starts at 1001 + 9 = 1010, right after the last system field, 1009; row 8 ends at
        // 1081.
        for (int c = 0; c < kLeadColumns; ++c) p.Edit(1001 + 9 * r + c, x0 + kTurnColumnStep * c, y, kEditWidth, 12, true);
    }
}

void CDialogTurn::StorePage(int flag) {
    if (flag == 1)
        ReadFields(std::span<uint16_t>(m_table));
    else
        ShowFields(std::span<const uint16_t>(m_table));
}

// Fills only the caller's tables; m_table stays as it was, which the tab's check for edits relies
// on.
void CDialogTurn::StoreShownInto(ParamTables& tables) { ReadFields(std::span<uint16_t>(tables.turn)); }

}  // namespace ztd

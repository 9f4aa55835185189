/*
 * Shows one page of gauze stop values as sixteen groups of eight rows with a left and a right
 * field. Shown and Show copy the fields to and from a slot in id order, so the id formula in
 * CreateControls alone decides which value appears where.
 */
#include "ztd/ui/dialog_gauze_stop.h"

#include <string>

#include "ztd/ui/dialog_units.h"

namespace ztd {
namespace {

constexpr int kGroups = 16;
constexpr int kGroupsPerHalf = 8;
constexpr int kGroupWidth = 61;
constexpr int kGroupHeight = 118;
constexpr int kGauzeStopRowHeight = 12;
constexpr int kEditWidth = 25;

}  // namespace

CDialogGauzeStop::CDialogGauzeStop(wxWindow* parent, GauzeStopTable& table)
    : EditPage(parent, kFirstEdit, kGauzeStopValues, kGauzeStopMax), m_page(table) {}

void CDialogGauzeStop::CreateControls() {
    const DluPlacer p(this);
    for (int g = 0; g < kGroups; ++g) {
        // Groups run eight to a line: g = 9 is the second group of the lower line, at x = 4 + 61 =
        // 65 and y = 2 + 120 = 122.
        const int x0 = 4 + kGroupWidth * (g % kGroupsPerHalf);
        const int y0 = 2 + (kGroupHeight + 2) * (g / kGroupsPerHalf);
        p.Group(std::to_string(g + 1), x0, y0, kGroupWidth - 2, kGroupHeight);
        p.Text(wxID_ANY, "左", x0 + 8, y0 + 9, kEditWidth, 10);
        p.Text(wxID_ANY, "右", x0 + 8 + kEditWidth, y0 + 9, kEditWidth, 10);
        // Row 8 at the top holds values 16g and 16g + 1.
        for (int k = 0; k < 8; ++k) {
            const int y = y0 + 20 + kGauzeStopRowHeight * k;
            // Labels count down while ids count up: g = 1, k = 7, side = 1 is value 16 + 14 + 1 =
            // 31, the right field of row 1 in group 2.
            p.Text(wxID_ANY, std::to_string(8 - k), x0 + 3, y + 1, 6, 10);
            for (int side = 0; side < 2; ++side)
                p.Edit(kFirstEdit + 16 * g + 2 * k + side, x0 + 8 + kEditWidth * side, y, kEditWidth - 1, 12, true);
        }
    }
    AddPaging(p, 4, 2 + 2 * (kGroupHeight + 2));
}

void CDialogGauzeStop::StorePage(int flag) {
    if (flag == 1)
        m_page.Store(Shown());
    else
        Show(m_page.Current());
}

void CDialogGauzeStop::StoreShownInto(ParamTables& tables) { m_page.StoreInto(tables.gauzeStop, Shown()); }

void CDialogGauzeStop::StepPage(int delta) {
    // The fields are read before Step changes the page, then overwritten with the slot it returns.
    Show(m_page.Step(delta, Shown()));
    ShowPageLabel(m_page.Label());
}

CDialogGauzeStop::Slot CDialogGauzeStop::Shown() {
    Slot slot{};
    ReadFields(std::span<uint16_t>(slot));
    return slot;
}

void CDialogGauzeStop::Show(const Slot& slot) { ShowFields(std::span<const uint16_t>(slot)); }

}  // namespace ztd

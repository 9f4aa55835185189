/*
 * Lists the carriers with their shares and colours and lets a click change a colour. The shares
 * are read through a reference at each filling, while the colours live in the program's pens,
 * which the build-up view draws with too; a new colour therefore refreshes both the view and the
 * list.
 */
#include "dezad/ui/dialog_guaze.h"

#include <wx/sizer.h>

#include "dezad/core/buildup_pens.h"
#include "dezad/core/info_panel.h"
#include "dezad/ui/bar_paint.h"
#include "dezad/ui/buildup_view.h"
#include "dezad/ui/main_frame.h"
#include "platform/ui/dialog_runner.h"

namespace dezad {
namespace {

// The template's size in dialog units, the list inset by 7.
const wxSize kDialogUnits(143, 163);
constexpr int kInsetUnits = 7;

}  // namespace

CGuazeList::CGuazeList(wxWindow* parent, wxWindowID id) : ZtListCtrl(parent, id) {}

wxColour CGuazeList::CellBackground(long row, int column) const {
    // Of the three columns only index 2 passes, as (2 + 1) % 3 is 0. Other cells get an invalid
    // colour, meaning none of their own.
    if ((column + 1) % 3 != 0 || row < 0 || row >= kCarriers) return wxColour();
    return Colour(ProgramPens().CarrierColour(static_cast<int>(row) + 1));
}

CDialogGuaze::CDialogGuaze(wxWindow* parent, const CarrierShares& shares)
    : ZtDialog(parent, IDD, wxString::FromUTF8("纱嘴配置"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_shares(shares) {
    m_list = new CGuazeList(this, IDC_LIST);
    // The columns are inserted once: inserting them at every Enter would add three more
    // each time.
    const struct {
        const char* title;
        int width;
    } columns[] = {{"纱嘴", 50}, {"所占比例(%)", 90}, {"颜色", 50}};
    for (const auto& column : columns)
        m_list->AppendColumn(wxString::FromUTF8(column.title), wxLIST_FORMAT_CENTRE, column.width);
    // Bound to the inner window that holds the rows, so the point is in the coordinates
    // OnClickList expects.
    m_list->MainWindow()->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        event.Skip();
        OnClickList(event.GetPosition());
    });
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Only the converted width is used, so the border is equally wide on all four sides.
    sizer->Add(m_list, 1, wxEXPAND | wxALL, ConvertDialogToPixels(wxSize(kInsetUnits, 0)).x);
    SetSizer(sizer);
    SetClientSize(ConvertDialogToPixels(kDialogUnits));
}

void CDialogGuaze::FillShares() {
    // Emptied first, or a second filling would add its rows to the old ones.
    m_list->DeleteAllItems();
    for (const CarrierRow& row : CarrierRows(m_shares)) {
        // Carrier 1 goes to row 0, so CellBackground and OnClickList get the carrier back as row +
        // 1.
        const long item = m_list->InsertItem(row.carrier - 1, row.number);
        m_list->SetItemText(item, 1, row.share);
    }
}

void CDialogGuaze::OnClickList(const wxPoint& point) {
    const zt::ui::ZtListCtrl::CellHit hit = m_list->HitTestCell(point);
    if (hit.column == kColourColumn && hit.row >= 0 && hit.row < kCarriers) {
        const zt::ui::ColourDialogAnswer answer = zt::ui::DialogRunner::RunColourDialog({.parent = this});
        if (answer.button == wxID_OK && answer.colour.IsOk()) {
            ProgramPens().SetColour(CarrierPen(static_cast<int>(hit.row) + 1),
                         draw::Xrgb(answer.colour.Red(), answer.colour.Green(), answer.colour.Blue()));
            if (CMainFrame* frame = TheMainFrame(); frame != nullptr && frame->GetView() != nullptr)
                frame->GetView()->Refresh(true, true);
            m_list->RedrawRows();
            Refresh(true);
            Update();
        }
    }
    m_list->SetFocus();
}

}  // namespace dezad

/*
 * Shows the density sections of one program in two lists, the right one depending on the row
 * chosen in the left. The constructor takes the inputs from the document into m_in and builds the
 * lists, OnInitDialog fills the headers and the section rows, and each mouse release over the row
 * list refills the details. A row's position in the left list is also its section index, so the
 * rows must stay in the order DensitySectionLines gave them.
 */
#include "stovik/ui/dialog_density.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <string>
#include <vector>

#include "platform/ui/mfc/zt_list_ctrl.h"
#include "stovik/core/stovik_doc.h"

namespace stovik {
namespace {

// Left-aligned columns as wide as their headers (the lists are still empty).
void AddColumns(zt::ui::ZtListCtrl* list, const std::vector<const char*>& headers) {
    for (const char* header : headers) {
        const long column = list->AppendColumn(wxString::FromUTF8(header), wxLIST_FORMAT_LEFT);
        list->SetColumnWidth(static_cast<int>(column), wxLIST_AUTOSIZE_USEHEADER);
    }
}

}  // namespace

CDialogDensity::CDialogDensity(const CStovikDoc& doc, wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("动态度目")), m_in(DensityInputsOf(doc)) {
    m_listRows = new zt::ui::ZtListCtrl(this, IDC_ROWS, wxDefaultPosition,
                                        ConvertDialogToPixels(wxSize(72, 157)), wxLC_SINGLE_SEL);
    m_listDetails =
        new zt::ui::ZtListCtrl(this, IDC_DETAILS, wxDefaultPosition,
                               ConvertDialogToPixels(wxSize(157, 157)), wxLC_SINGLE_SEL);
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    lists->Add(m_listRows, 0, wxEXPAND | wxRIGHT, 8);
    lists->Add(m_listDetails, 1, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(lists, 1, wxEXPAND | wxALL, 8);
    column->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALIGN_CENTER | wxBOTTOM, 8);
    SetSizerAndFit(column);
    SetMinClientSize(ConvertDialogToPixels(wxSize(249, 191)));
    Fit();

    // The list reports a click when the press has chosen the row: on the release.
    m_listRows->MainWindow()->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        // Skipping lets the list go on with its own handling of the release.
        event.Skip();
        OnClickSections();
    });
}

bool CDialogDensity::OnInitDialog() {
    ZtDialog::OnInitDialog();
    AddColumns(m_listRows, {"   #   ", "行"});
    AddColumns(m_listDetails, {"   #   ", " 系统 ", " 开始 ", " 结束 ", " 度目 "});
    const std::vector<uint16_t> lines = DensitySectionLines(m_in);
    // With lines {3, 7} the rows read "1, 3" and "2, 7"; clicking the second asks for section 1.
    for (size_t i = 0; i < lines.size(); ++i) {
        const long row = m_listRows->InsertItem(static_cast<long>(i), std::to_string(i + 1));
        m_listRows->SetItemText(row, 1, std::to_string(lines[i]));
    }
    return true;
}

void CDialogDensity::OnClickSections() {
    const long index = m_listRows->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // With nothing selected the index is -1, and the ranges already listed stay.
    if (index < 0 || index >= m_listRows->GetItemCount()) return;
    m_listDetails->DeleteAllItems();
    for (const DensityRange& range : ListDensitySection(m_in, static_cast<int>(index))) {
        const long row =
            m_listDetails->InsertItem(m_listDetails->GetItemCount(), std::to_string(range.number));
        // Column 0 was filled by InsertItem, so the values start at column 1, in the order of the
        // headers set in OnInitDialog.
        for (int c = 1;
             const unsigned value : {range.system, range.start, range.end, range.density})
            m_listDetails->SetItemText(row, c++, std::to_string(value));
    }
}

}  // namespace stovik

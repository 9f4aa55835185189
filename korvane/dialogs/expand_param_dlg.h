#pragma once
// CExpandParamDlg "展开参数设置": the design's expansion table, per segment 1-12 a command
// ("顺读" or "续片") and the needle-bed and pattern ranges. OK checks the rows, stores the
// table in the design and writes template.spr; the close box asks after a change and
// stores into the design only; Cancel and Escape store nothing.

#include <wx/dialog.h>

#include "korvane/document/document_params.h"
#include "platform/ui/mfc/zt_dialog.h"

class wxCloseEvent;

namespace korvane {

class CKorvaneDoc;

class CExpandParamDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 245,
        IDC_FIRST_EDIT = 1117,     // column c (bed start, bed end, pattern start, pattern end),
                                   // segment r + 1 at 1117 + 12 × c + r
        IDC_FIRST_COMMAND = 1215,  // "指令" of segments 1-12: 1215-1226
    };

    // `doc` is the design whose command opened the dialog; without one the table starts
    // as zeros and OK stores nothing.
    explicit CExpandParamDlg(CKorvaneDoc* doc, wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(zt::ui::CDataExchange* pDX) override;

private:
    // The working table into the controls.
    void ShowTable();
    // The controls into the working table; false when an edit's text was refused (told).
    bool ReadTable();
    // The working table's rows valid; otherwise the first invalid row is told.
    bool CheckRows();
    void OnCellChange(int id);
    void OnClose(wxCloseEvent& event);

    CKorvaneDoc* doc_;
    tagEXPANDPARAM table_{};
};

}  // namespace korvane

#pragma once
// CNextPieceDlg "续片设定": the design's continuation pieces 1-7, each with its needle
// range, eight carrier numbers and an enable flag. OK stores the block in the design
// when every number fits its field; Cancel, Escape and the close box store nothing.

#include <wx/dialog.h>

#include "korvane/document/document_params.h"
#include "platform/ui/mfc/zt_dialog.h"


namespace korvane {

class CKorvaneDoc;

class CNextPieceDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 256,
        IDC_FIRST_EDIT = 1117,  // column c (0-10), piece k + 1 at 1117 + 7 × c + k: 1117-1193
    };

    // `doc` is the design whose command opened the dialog; without one the block starts
    // as zeros and OK stores nothing.
    explicit CNextPieceDlg(CKorvaneDoc* doc, wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(zt::ui::CDataExchange* pDX) override;

private:

    CKorvaneDoc* doc_;
    tagNEXTPIECE block_{};
};

}  // namespace korvane

#pragma once
// CCompileOptionDlg: the compile host's option sheet (template 328), a notebook with
// the machine-type page "常规", the structure page "组织" and the multi-piece page
// "多片". The start button checks the sheet, then saves its pages.

#include <wx/panel.h>

#include "platform/ui/mfc/zt_dialog.h"

class wxNotebook;

namespace korvane {

class CKorvaneDoc;
class CMachineTypePage;
class CStructPage;
class CMultiPiecePage;

class CCompileOptionDlg : public zt::ui::ZtDialog<wxPanel> {
public:
    enum : int { IDD = 328, IDC_TAB = 1401 };

    // doc: the document the pages load from and save to; null allowed.
    CCompileOptionDlg(wxWindow* parent, CKorvaneDoc* doc);

    // The structure page's numbers and the multi-piece table: false, after the
    // framework's message with the refused field shown and focused, or after the box
    // "多片编织设置有误" when the table cannot be applied.
    bool Validate() override;
    // Stores the machine type, the structure settings and the multi-piece table, in
    // this order.
    void SaveAll();
    // The machine-type page's box "解译成功后自动关闭对话框".
    int GetCloseAfterSuccess() const;
    // The multi-piece page reloads from the document; the other pages keep what the
    // user typed.
    void RefreshMultiPiece();
    // The machine-type page shows the document's option word and the settings again.
    void RefreshMachineType();

    // Page 0 the machine type, 1 the structure, 2 the multi-piece table; null beyond.
    wxWindow* GetPage(int index) const;

private:
    wxNotebook* tab_ = nullptr;
    CMachineTypePage* machineType_ = nullptr;
    CStructPage* structure_ = nullptr;
    CMultiPiecePage* multiPiece_ = nullptr;
};

}  // namespace korvane

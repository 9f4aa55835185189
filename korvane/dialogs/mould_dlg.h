#pragma once
// CMouldDlg "简易成型": the window of a design's shaping form (CMould). It shows the form's
// controls, tables and figures, hands every change to the form's handler and then shows
// the form again; it holds no values of its own. OK runs the form's execution and hides on
// success; Cancel, Escape and the close box hide. The form stays with the design.

#include <map>
#include <memory>
#include <string>
#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"
#include "platform/win/messages.h"

class wxMenu;
class wxNotebook;

namespace zt::ui {
class ZtDocument;
}

namespace korvane {

class CKorvaneDoc;
class CMould;
class CShapeListCtrl;

class CMouldDlg : public zt::ui::ZtDialog<wxDialog>, public zt::MessageTarget {
public:
    enum : int {
        IDD = 277,
        IDC_LIST = 1412,
        IDC_PREVIEW = 1215,
        IDC_SAVE = 1501,
        IDC_LOAD = 1502,
        IDC_CHECK = 1503,
        IDC_SETTINGS = 1505,
        IDC_SWAP = 1506,
        IDC_NEW = 1507,
    };

    // The window of `form`; `doc` is what "执行" makes the piece into; `page` (may be
    // null) is the design's page, whose title names saved files.
    CMouldDlg(CMould& form, CKorvaneDoc& doc, zt::ui::ZtDocument* page = nullptr,
              wxWindow* parent = nullptr);
    ~CMouldDlg() override;
    // Keeps the head-yarn style chosen last for the next new form ([TAIL] TAIL) and
    // lets go of the form, which goes with the design.
    bool Destroy() override;

    // Showing refills the custom-rib list (modules may have been added meanwhile).
    bool Show(bool show = true) override;

    CMould& Form() { return form_; }
    CShapeListCtrl* GetList() const { return list_; }
    // The window of control `id` of the form; null for an id it does not show.
    wxWindow* Control(int id) const;

    // WM_USER+107 from the list: the cell (wParam row, lParam column) was typed into.
    zt::LRESULT Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) override;

    // Shows the form: every control, the tabs, the list and the caption.
    void RefreshFromForm();

protected:
    void OnOK() override;
    void OnCancel() override;

private:
    void BuildControls();
    // The list's current row and selection into the form, before a handler reads them.
    void PassListState();
    // Runs `handler` on the form, then shows the form again.
    template <class Handler>
    void Run(Handler handler);
    void OnEditText(int id);
    void OnRadio(int id);
    void OnCheckBox(int id);
    void OnChoice(int id);
    void OnTab(int id);
    void OnRowCommand(int id);
    void OnSaveArt();
    void OnLoadArt();
    // "检查": the check figures of the form's current tables.
    void OnCheck();
    // The preview frame: black, with the picture of the form placed in it.
    void PaintPreview(wxWindow* preview);

    CMould& form_;
    CKorvaneDoc& doc_;
    zt::ui::ZtDocument* page_;
    std::map<int, wxWindow*> controls_;
    CShapeListCtrl* list_ = nullptr;
    std::unique_ptr<wxMenu> menu_;
    // True while the window writes the form's state into its controls.
    bool refreshing_ = false;
};

}  // namespace korvane

#pragma once
// The section selector (dialog template 327) in the pane above the function-strip
// view: a drop-down list of the strip's 27 numbered sections, "201.节约与小图" to
// "227.预备". Choosing one sends WM_USER+107 (section index, 0) to its target, the
// main frame, which scrolls the strip view there; the strip view keeps the
// selection in step with its left edge through SetCurSect.

#include <wx/choice.h>
#include <wx/panel.h>

#include "platform/ui/mfc/zt_dialog.h"
#include "platform/win/messages.h"

namespace korvane {

class COptSectDlg : public zt::ui::ZtDialog<wxPanel> {
public:
    enum : int {
        IDD = 327,
        IDC_SECTIONS = 1273,
    };
    static constexpr uint32_t kStripSectionMessage = zt::WM_USER + 107;
    // The section the strip view shows first, "215.纱嘴(1)".
    static constexpr int kFirstSection = 14;

    // `target` receives the choices; null sends nothing.
    COptSectDlg(wxWindow* parent, zt::MessageTarget* target);

    void SetTarget(zt::MessageTarget* target) { target_ = target; }
    // Selects entry `index` unless it is selected already; an index that is no
    // entry (the strip's trailing groups, 27-29) leaves no entry selected.
    void SetCurSect(int index);
    // The selected entry, -1 for none.
    int GetCurSect() const { return list_->GetSelection(); }
    wxChoice* GetList() const { return list_; }

protected:
    bool OnInitDialog() override;

private:
    void OnSelendok(wxCommandEvent& event);

    wxChoice* list_ = nullptr;
    zt::MessageTarget* target_;
};

}  // namespace korvane

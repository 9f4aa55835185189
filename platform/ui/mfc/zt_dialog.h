#pragma once
// ZtDialog<Base>: a dialog in MFC's shape on a wxDialog (or, for a child template such
// as a page, a wxPanel). OnInitDialog runs when the dialog is initialised; IDOK and
// IDCANCEL (wxID_OK, wxID_CANCEL) call OnOK and OnCancel; UpdateData runs
// DoDataExchange. Notifications of the controls stop at the dialog
// (wxWS_EX_BLOCK_EVENTS), and while UpdateData runs the dialog ignores them, so that
// loading the controls does not look like the user typing.

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <wx/dialog.h>
#include <wx/panel.h>

#include "platform/ui/mfc/zt_data_exchange.h"
#include "platform/ui/mfc/zt_dialog_items.h"

namespace zt::ui {

template <typename Base>
class ZtDialog : public Base {
    static_assert(std::is_base_of_v<wxDialog, Base> || std::is_base_of_v<wxPanel, Base>);

public:
    template <typename... Args>
    explicit ZtDialog(Args&&... args) : Base(std::forward<Args>(args)...) {
        this->SetExtraStyle(this->GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
        this->Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { OnInitDialog(); });
        this->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
        this->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
        if constexpr (std::is_base_of_v<wxDialog, Base>) {
            // Escape is Cancel, as in a Win32 dialog, also where there is no Cancel button
            // (wx would press OK then). Handlers a subclass binds see the key first.
            this->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
                if (event.GetKeyCode() == WXK_ESCAPE)
                    OnCancel();
                else
                    event.Skip();
            });
        }
    }

    // save: controls -> variables, with the checks; false when a value was refused, and
    // then no deferred change is made. Otherwise variables -> controls.
    bool UpdateData(bool save = true) {
        const bool wasLocked = lockNotifications_;
        lockNotifications_ = true;
        CDataExchange dx(this, save);
        DoDataExchange(&dx);
        if (!dx.Failed()) dx.Commit();
        lockNotifications_ = wasLocked;
        return !dx.Failed();
    }

    wxWindow* GetDlgItem(int id) const { return FindDlgItem(this, id); }
    void SetDlgItemText(int id, std::string_view text) { ui::SetDlgItemText(this, id, text); }
    // Virtual: a dialog that draws some of its texts itself finds those by their ids
    // too, whichever type its caller holds.
    virtual std::string GetDlgItemText(int id) const { return ui::GetDlgItemText(this, id); }
    uint32_t GetDlgItemInt(int id, bool* translated = nullptr, bool isSigned = true) const {
        return ui::GetDlgItemInt(this, id, translated, isSigned);
    }
    void SetDlgItemInt(int id, uint32_t value, bool isSigned = true) { ui::SetDlgItemInt(this, id, value, isSigned); }
    void CheckRadioButton(int first, int last, int check) { ui::CheckRadioButton(this, first, last, check); }
    int GetCheckedRadioButton(int first, int last) const { return ui::GetCheckedRadioButton(this, first, last); }
    int GetCheckedRadioIndex(int first, int last, int whenNone) const {
        return ui::GetCheckedRadioIndex(this, first, last, whenNone);
    }
    uint32_t IsDlgButtonChecked(int id) const { return ui::IsDlgButtonChecked(this, id); }
    void CheckDlgButton(int id, uint32_t check) { ui::CheckDlgButton(this, id, check); }
    void EnableDlgItem(int id, bool enable) { ui::EnableDlgItem(this, id, enable); }
    void ShowDlgItem(int id, bool show) { ui::ShowDlgItem(this, id, show); }

    // A dialog coming up is first made wide enough for its title bar to show the caption.
    bool Show(bool show = true) override {
        if constexpr (std::is_base_of_v<wxDialog, Base>) {
            if (show && !this->IsShown()) WidenForTitle(this, this->GetTitle());
        }
        return Base::Show(show);
    }

protected:
    // Loads the controls from the variables.
    virtual bool OnInitDialog() {
        UpdateData(false);
        return true;
    }
    // Takes the values; the dialog ends with wxID_OK only when all were accepted.
    virtual void OnOK() {
        if (UpdateData(true)) EndWith(wxID_OK);
    }
    virtual void OnCancel() { EndWith(wxID_CANCEL); }
    virtual void DoDataExchange(CDataExchange*) {}

    // A modal dialog returns `result` from ShowModal, a modeless one is hidden; a child
    // panel has nothing to end.
    void EndWith(int result) {
        if constexpr (std::is_base_of_v<wxDialog, Base>) this->EndDialog(result);
    }

    bool TryBefore(wxEvent& event) override {
        if (lockNotifications_ && event.IsCommandEvent() && event.GetEventObject() != this) return true;
        return Base::TryBefore(event);
    }

private:
    bool lockNotifications_ = false;
};

}  // namespace zt::ui

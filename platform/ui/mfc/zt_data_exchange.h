#pragma once
// Dialog data exchange in the shape of MFC's: DoDataExchange lists the transfers
// (DDX_*) and checks (DDV_*) once, and UpdateData runs them towards the controls
// (load) or towards the variables (save and validate). A value that does not parse or
// is out of range is reported with the framework's message, the focus goes back to
// its control and the exchange stops: every later DDX/DDV call of that pass does
// nothing, and UpdateData returns false.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class wxWindow;

namespace zt {
class Settings;
struct SettingKey;
}  // namespace zt

namespace zt::ui {

class CDataExchange {
public:
    CDataExchange(wxWindow* dialog, bool saveAndValidate);

    // The control `id` for the next transfer; a failure later puts the focus back on it
    // (and selects its whole text when it is an edit). nullptr when the dialog lacks it.
    wxWindow* PrepareCtrl(int id);
    wxWindow* PrepareEditCtrl(int id);
    // Reports nothing itself: the caller has shown its message already.
    void Fail();
    bool Failed() const { return failed_; }
    // The control whose value was refused, null before a failure: a page shown only
    // after the pass gives it the focus again.
    wxWindow* FailedControl() const { return failed_ ? lastControl_ : nullptr; }

    // A change the saving pass makes only at its end, so that a refused value leaves
    // everything the pass would have changed as it was.
    void Defer(std::function<void()> change);
    // Makes the deferred changes in order and forgets them; UpdateData calls it when no
    // value was refused.
    void Commit();

    const bool m_bSaveAndValidate;
    wxWindow* const m_pDlgWnd;

private:
    wxWindow* lastControl_ = nullptr;
    bool lastIsEdit_ = false;
    bool failed_ = false;
    std::vector<std::function<void()>> deferred_;
};

// Edits: the text as it is, or a number. A number must be the whole text (blanks
// around it allowed) and fit the variable; otherwise the framework's message.
void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int16_t& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int32_t& value);
void DDX_Text(CDataExchange* pDX, int nIDC, uint32_t& value);
void DDX_Text(CDataExchange* pDX, int nIDC, uint8_t& value);
// A check box's state: 0, 1, or 2 (indeterminate).
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// A radio group that starts at nIDC: the position of its checked button, -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

// A declared setting, by the control's kind: a check box holds a number as "not 0", a
// choice or a radio group starting at nIDC a list's entry, an edit a number (checked
// against the declared range, the framework's message when outside) or a text. A value
// the user left as it was shown is not set again, so a stored value outside its range
// or list stays as read. Saving sets the value in `settings` when the pass commits; the
// caller saves the file.
void DDX_Setting(CDataExchange* pDX, int nIDC, Settings& settings, const SettingKey& key);
// An edit showing `shown`, a number the program keeps elsewhere, in place of the stored
// one: saving checks it against the declared range of `key` and sets it, also when left
// as shown.
void DDX_SettingShowing(CDataExchange* pDX, int nIDC, Settings& settings, const SettingKey& key,
                        int32_t shown);

// Range checks of the value just transferred (only when saving).
void DDV_MinMaxInt(CDataExchange* pDX, int32_t value, int32_t minVal, int32_t maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, uint32_t value, uint32_t minVal, uint32_t maxVal);

}  // namespace zt::ui

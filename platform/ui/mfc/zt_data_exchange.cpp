/*
 * Moves values between dialog controls and variables, one control per call, with CDataExchange
 * carrying the direction, the control prepared last and the failure flag. A transfer prepares its
 * control first, so that a refusal found there or in the range check after it returns the focus to
 * the right place. Number edits share ExchangeNumber, which parses, checks and reports; the typed
 * overloads only narrow its result. Plain variables are written at once, while changes to settings
 * wait in the deferred list until Commit, which belongs at the end of a pass without a refusal.
 */
#include "platform/ui/mfc/zt_data_exchange.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textentry.h>
#include <wx/window.h>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/mfc/zt_dialog_items.h"
#include "platform/win/message_box.h"
#include "platform/win/settings.h"

namespace zt::ui {
namespace {

// The framework's own texts for data exchange.
constexpr std::string_view kParseInt = "请输入一个整数。";
constexpr std::string_view kParseUInt = "请输入一个正整数。";
constexpr std::string_view kParseByte = "请输入一个介于 0 和 255 之间的整数。";
constexpr const char* kParseIntRange = "请输入一个介于 %s 和 %s 之间的整数。";

// The framework's message boxes carry the caption of every other notice of the
// programs and the exclamation icon.
constexpr std::string_view kCaption = "信息";

void Complain(std::string_view text) { zt::MessageBox(text, kCaption, zt::MB_OK | zt::MB_ICONEXCLAMATION); }

void FailRange(CDataExchange* pDX, int64_t minVal, int64_t maxVal) {
    char text[160];
    std::snprintf(text, sizeof text, kParseIntRange, std::to_string(minVal).c_str(),
                  std::to_string(maxVal).c_str());
    // The box comes before Fail because it takes the focus, which Fail then gives back to the
    // refused control.
    Complain(text);
    pDX->Fail();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A whole text read as one decimal number: blanks, an optional sign ('-' only when
// signed), digits, blanks. False for anything else and for a number beyond 32 bits.
bool ScanNumber(std::string_view text, bool isSigned, int64_t* value) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        if (negative && !isSigned) return false;
        ++i;
    }
    const size_t first = i;
    int64_t n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        n = n * 10 + (text[i] - '0');
        // Stopping here keeps n far from overflowing int64_t however many digits follow; the exact
        // limit for the sign is checked at the end.
        if (n > 0xFFFFFFFFll) return false;
    }
    if (i == first) return false;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i != text.size()) return false;
    if (negative) n = -n;
    // The sign decides the limit: -2147483648 passes as signed and 2147483648 does not, though
    // unsigned accepts it.
    if (isSigned ? (n < INT32_MIN || n > INT32_MAX) : n > UINT32_MAX) return false;
    *value = n;
    return true;
}

// The number of edit nIDC into *value when it parses and lies in [minVal, maxVal];
// otherwise the exchange fails: with `message` for text that is no number, with the
// range for a number that does not fit. When loading, `shown` goes into the edit.
bool ExchangeNumber(CDataExchange* pDX, int nIDC, bool isSigned, int64_t minVal, int64_t maxVal,
                    std::string_view message, int64_t shown, int64_t* value) {
    // Checked before the control is prepared: preparing another one after a failure would move
    // FailedControl away from the refused edit.
    if (pDX->Failed()) return false;
    wxWindow* edit = pDX->PrepareEditCtrl(nIDC);
    if (edit == nullptr) return false;
    if (!pDX->m_bSaveAndValidate) {
        const std::string text = std::to_string(shown);
        // Setting equal text again would still send wxEVT_TEXT and disturb the caret, so it is
        // written only when it differs.
        if (GetDlgItemText(pDX->m_pDlgWnd, nIDC) != text)
            SetDlgItemText(pDX->m_pDlgWnd, nIDC, text);
        // False here means only that the caller has nothing to store.
        return false;
    }
    int64_t n = 0;
    if (!ScanNumber(GetDlgItemText(pDX->m_pDlgWnd, nIDC), isSigned, &n)) {
        Complain(message);
        pDX->Fail();
        return false;
    }
    // For an int16_t, 70000 parses and gets the range message with -32768 and 32767; 3000000000 is
    // already refused by the scan and gets `message`.
    if (n < minVal || n > maxVal) {
        FailRange(pDX, minVal, maxVal);
        return false;
    }
    *value = n;
    return true;
}

// The radio buttons of the group that starts with `first`, in order.
std::vector<wxRadioButton*> RadioGroup(wxRadioButton* first) {
    std::vector<wxRadioButton*> group;
    // The walk runs forward only, so `first` must be the group's first button for positions to
    // count from 0.
    for (wxRadioButton* b = first; b != nullptr; b = b->GetNextInGroup()) group.push_back(b);
    return group;
}

}  // namespace

CDataExchange::CDataExchange(wxWindow* dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

wxWindow* CDataExchange::PrepareCtrl(int id) {
    lastControl_ = FindDlgItem(m_pDlgWnd, id);
    lastIsEdit_ = false;
    return lastControl_;
}

wxWindow* CDataExchange::PrepareEditCtrl(int id) {
    wxWindow* control = PrepareCtrl(id);
    // Set after PrepareCtrl, which clears the flag.
    lastIsEdit_ = true;
    return control;
}

void CDataExchange::Fail() {
    failed_ = true;
    if (lastControl_ == nullptr) return;
    lastControl_->SetFocus();
    if (wxTextEntry* entry = lastIsEdit_ ? dynamic_cast<wxTextEntry*>(lastControl_) : nullptr)
        entry->SelectAll();
}

void CDataExchange::Defer(std::function<void()> change) { deferred_.push_back(std::move(change)); }

void CDataExchange::Commit() {
    // The list is taken out first, so a change that calls Defer adds to a fresh list instead of
    // growing the one being walked; such an addition waits for another Commit.
    const auto changes = std::move(deferred_);
    deferred_.clear();
    for (const auto& change : changes) change();
}

void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value) {
    if (pDX->Failed() || pDX->PrepareEditCtrl(nIDC) == nullptr) return;
    if (pDX->m_bSaveAndValidate) {
        value = GetDlgItemText(pDX->m_pDlgWnd, nIDC);
    } else if (GetDlgItemText(pDX->m_pDlgWnd, nIDC) != value) {
        SetDlgItemText(pDX->m_pDlgWnd, nIDC, value);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int16_t& value) {
    int64_t n = 0;
    if (ExchangeNumber(pDX, nIDC, true, INT16_MIN, INT16_MAX, kParseInt, value, &n))
        value = static_cast<int16_t>(n);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int32_t& value) {
    int64_t n = 0;
    if (ExchangeNumber(pDX, nIDC, true, INT32_MIN, INT32_MAX, kParseInt, value, &n))
        value = static_cast<int32_t>(n);
}

void DDX_Text(CDataExchange* pDX, int nIDC, uint32_t& value) {
    int64_t n = 0;
    if (ExchangeNumber(pDX, nIDC, false, 0, UINT32_MAX, kParseUInt, value, &n))
        value = static_cast<uint32_t>(n);
}

void DDX_Text(CDataExchange* pDX, int nIDC, uint8_t& value) {
    int64_t n = 0;
    // A byte gets the same wording either way: -1 fails the unsigned scan and gets kParseByte, 300
    // parses and gets the range text filled with 0 and 255.
    if (ExchangeNumber(pDX, nIDC, false, 0, 255, kParseByte, value, &n))
        value = static_cast<uint8_t>(n);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    if (pDX->Failed() || pDX->PrepareCtrl(nIDC) == nullptr) return;
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(IsDlgButtonChecked(pDX->m_pDlgWnd, nIDC));
    } else {
        CheckDlgButton(pDX->m_pDlgWnd, nIDC, static_cast<uint32_t>(value));
    }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    if (pDX->Failed()) return;
    auto* first = dynamic_cast<wxRadioButton*>(pDX->PrepareCtrl(nIDC));
    if (first == nullptr) return;
    const std::vector<wxRadioButton*> group = RadioGroup(first);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i) {
            if (group[i]->GetValue()) {
                value = static_cast<int>(i);
                break;
            }
        }
        return;
    }
    if (value >= 0 && static_cast<size_t>(value) < group.size()) {
        group[static_cast<size_t>(value)]->SetValue(true);
    } else {
        for (wxRadioButton* b : group) b->SetValue(false);
    }
}

// Picks the transfer by the control's actual class and compares with what was shown, so an
// untouched control defers nothing. The deferred lambdas hold `settings` by reference, so it must
// live until Commit; the key and the new value are copied.
void DDX_Setting(CDataExchange* pDX, int nIDC, Settings& settings, const SettingKey& key) {
    const SettingDef* def = settings.Find(key);
    if (pDX->Failed() || def == nullptr) return;
    wxWindow* control = pDX->PrepareCtrl(nIDC);
    if (control == nullptr) return;
    if (auto* check = dynamic_cast<wxCheckBox*>(control)) {
        // Compared as on or off, not as numbers: a stored 5 shows as checked and stays 5 unless
        // the box is cleared when saving, which stores 0.
        const bool stored = settings.Int(key) != 0;
        if (!pDX->m_bSaveAndValidate) {
            check->SetValue(stored);
        } else if (const bool on = check->GetValue(); on != stored) {
            pDX->Defer([&settings, key, on] { settings.SetInt(key, on ? 1 : 0); });
        }
        return;
    }
    if (auto* choice = dynamic_cast<wxChoice*>(control)) {
        const int shown = settings.Index(key);
        if (!pDX->m_bSaveAndValidate) {
            choice->SetSelection(shown);
        } else if (const int index = choice->GetSelection(); index != shown) {
            pDX->Defer([&settings, key, index] { settings.SetIndex(key, index); });
        }
        return;
    }
    if (auto* first = dynamic_cast<wxRadioButton*>(control)) {
        // A group cannot show "none": it shows its first button instead. What it showed
        // is kept on that button, so that leaving it is told from choosing it.
        int index = settings.Index(key);
        DDX_Radio(pDX, nIDC, index);
        if (!pDX->m_bSaveAndValidate) {
            // A second, saving exchange reads the group back, since the direction of pDX is fixed.
            // If an index of -1 left button 0 on, 0 + 1 = 1 is kept; saving with button 0 still on
            // gives 1 again and defers nothing, while button 2 gives 3 and sets index 2. The added
            // 1 lets null stand for no button.
            CDataExchange read(pDX->m_pDlgWnd, true);
            int shown = -1;
            DDX_Radio(&read, nIDC, shown);
            first->SetClientData(reinterpret_cast<void*>(static_cast<intptr_t>(shown) + 1));
        } else if (index + 1 != reinterpret_cast<intptr_t>(first->GetClientData())) {
            pDX->Defer([&settings, key, index] { settings.SetIndex(key, index); });
        }
        return;
    }
    if (def->type == SettingType::kText) {
        const std::string shown = settings.Text(key);
        std::string text = shown;
        DDX_Text(pDX, nIDC, text);
        if (pDX->m_bSaveAndValidate && text != shown)
            pDX->Defer([&settings, key, text] { settings.SetText(key, text); });
        return;
    }
    const int32_t stored = settings.Int(key);
    int32_t value = stored;
    // Prepares the control again, this time as an edit, so that a refusal also selects its text.
    DDX_Text(pDX, nIDC, value);
    // Leaving before the range check lets an untouched value through: with a range of 1 to 10, a
    // stored 50 left alone passes, and a typed 60 is refused.
    if (!pDX->m_bSaveAndValidate || pDX->Failed() || value == stored) return;
    DDV_MinMaxInt(pDX, value, def->min, def->max);
    if (!pDX->Failed()) pDX->Defer([&settings, key, value] { settings.SetInt(key, value); });
}

void DDX_SettingShowing(CDataExchange* pDX, int nIDC, Settings& settings, const SettingKey& key,
                        int32_t shown) {
    const SettingDef* def = settings.Find(key);
    if (pDX->Failed() || def == nullptr) return;
    int32_t value = shown;
    DDX_Text(pDX, nIDC, value);
    if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
    DDV_MinMaxInt(pDX, value, def->min, def->max);
    if (!pDX->Failed()) pDX->Defer([&settings, key, value] { settings.SetInt(key, value); });
}

// Call it right after the transfer of its value: a refusal focuses the control prepared last,
// whichever that is.
void DDV_MinMaxInt(CDataExchange* pDX, int32_t value, int32_t minVal, int32_t maxVal) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate) return;
    if (value < minVal || value > maxVal)
        FailRange(pDX, minVal, maxVal);
}

void DDV_MinMaxUInt(CDataExchange* pDX, uint32_t value, uint32_t minVal, uint32_t maxVal) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate) return;
    // FailRange takes int64_t, so an upper bound of 4294967295 is printed unchanged.
    if (value < minVal || value > maxVal) FailRange(pDX, minVal, maxVal);
}

}  // namespace zt::ui

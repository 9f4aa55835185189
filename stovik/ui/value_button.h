#pragma once
// A value button of the machine panel: shows one value of the control row in the form
// of its kind, and opens the kind's entry dialog on a double click.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "libs/simpanel/core/value_texts.h"
#include "platform/ui/mfc/zt_owner_button.h"
#include "stovik/core/value_buttons.h"

namespace stovik {

class CValueButton : public zt::ui::ZtOwnerButton {
public:
    CValueButton(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize);

    void SetKind(int kind);  // a simpanel::ValueKind
    void SetLimit(int limit);
    void SetCaption(const std::string& caption);
    // The button this one fills (the first of a lookup's row, or the other button of an
    // action pair); null none.
    void SetLink(CValueButton* link);
    // Shows `value` (repaints).
    void SetValue(int value);
    int GetValue() const { return m_nValue; }
    int GetKind() const { return m_nKind; }
    CValueButton* GetLink() const { return m_pLink; }

    // Told each value an entry dialog accepted (within the button's range), after the
    // button took it; the panel then updates its row and the lookups.
    std::function<void(CValueButton& button, int value)> onEdited;

protected:
    void DrawItem(wxDC& dc, const wxRect& rect, uint32_t itemState) override;
    void OnLButtonDblClk(const wxPoint& pt) override;

private:
    ValueButtonSetup Setup() const;
    // The entry dialog of the kind at screen point `at`: the accepted value, or none when
    // it was cancelled or its entry lies outside the button's range.
    std::optional<int> RunEntryDialog(const wxPoint& at);

    int m_nKind = simpanel::kNumber;
    int m_nLimit = 32;
    int m_nValue = 0;
    std::string m_strCaption;
    CValueButton* m_pLink = nullptr;
};

}  // namespace stovik

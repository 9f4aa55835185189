#pragma once
// CNumDlg: a keypad for entering a whole number by clicking digit buttons.

#include <cstdint>
#include <string>
#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace number {

class CNumDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    // No caption and no position.
    explicit CNumDlg(wxWindow* parent = nullptr);
    // `caption` (UTF-8) for the title; the dialog opens at screen point (x, y).
    CNumDlg(const std::string& caption, int x, int y, wxWindow* parent = nullptr);

    int32_t GetResult() const { return value_; }

protected:
    bool OnInitDialog() override;

private:
    void OnKey(int id);
    void ShowValue();

    int32_t value_ = 0;
    std::string caption_;
    int x_ = -1;
    int y_ = -1;
};

}  // namespace number

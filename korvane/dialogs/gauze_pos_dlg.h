#pragma once
// CGauzePosDlg "纱嘴起始位置设定": the end of the needle bed each of the 16 carriers starts
// from, a left/right pair per carrier; the numbers of the carriers the design uses are
// red. OK stores the choice into the design; the close box asks first when it differs.

#include <array>
#include <cstdint>
#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

class wxCloseEvent;

namespace korvane {

class CKorvaneDoc;

class CGauzePosDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 246,
        IDC_LEFT_FIRST = 1233,   // "左" of carrier 1, carrier i + 1 at + i
        IDC_RIGHT_FIRST = 1249,  // "右"
        IDC_NAME_FIRST = 1327,   // "1".."8" for carriers 1-8, "11".."18" for 9-16
    };
    using Sides = std::array<uint8_t, 16>;

    // Without a design the dialog shows every carrier on the left and OK stores nothing.
    explicit CGauzePosDlg(CKorvaneDoc* doc, wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;
    // Stores the choice into the design and closes; without a design it says so and stays.
    void OnOK() override;

private:
    // save: the radio buttons into the copy (1 where "左" is not checked); otherwise the
    // copy into the radio buttons.
    void ExchangeSides(bool save);
    void OnClose(wxCloseEvent& event);
    void Store();

    CKorvaneDoc* doc_;
    Sides sides_{};
    uint16_t used_ = 0;  // bit n - 1 for carrier n
};

}  // namespace korvane

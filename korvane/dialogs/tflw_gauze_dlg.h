#pragma once
// CTflwGauzeDlg "提花纱嘴设置": per carrier its system lock and its jacquard partner, from
// and into the design's carrier lock and pair tables. The pair choices keep to the
// pair rule (TflwPairChoices): the partner of a carrier shows it in a closed choice.
// OK writes both tables as one edit of the design; Cancel changes nothing.

#include <wx/dialog.h>

#include "korvane/document/tflw_pairs.h"
#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CKorvaneDoc;

class CTflwGauzeDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 335,
        IDC_LOCK_FIRST = 1273,  // "系统锁定" of carriers 1-16: 1273-1288
        IDC_PAIR_FIRST = 1289,  // "开领配对纱嘴" of carriers 1-16: 1289-1304
    };

    // `doc` is the design whose command opened the dialog (the active one).
    explicit CTflwGauzeDlg(CKorvaneDoc& doc, wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // Carrier `carrier`'s pair choice changed.
    void OnPairChanged(int carrier);
    // The pair choices show the model.
    void ShowPairs();

    CKorvaneDoc& doc_;
    TflwPairChoices pairs_;
};

}  // namespace korvane

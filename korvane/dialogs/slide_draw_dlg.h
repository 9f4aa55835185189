#pragma once
// CSlideDrawDlg "滑动描绘": a design's modeless dialog that slides the codes inside the
// pattern view's box to one side in one step and back again ("回复"), with a list of
// codes the slide to the right leaves out ("除此颜色", or all others with "以外").

#include <cstdint>
#include <vector>

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CColorCellList;
class CKorvaneView;

class CSlideDrawDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 362,
        IDC_LIST = 1412,
        IDC_ADD = 1501,
        IDC_DELETE = 1502,
        IDC_CENTRE = 1503,
        IDC_UP = 1504,
        IDC_LEFT = 1505,
        IDC_DOWN = 1506,
        IDC_RIGHT = 1507,
        IDC_OTHERS = 1265,  // "以外"
    };
    // The last slide done.
    enum : int { kNone, kLeft, kRight, kUp, kDown };

    explicit CSlideDrawDlg(wxWindow* parent = nullptr);

    // Whether the slide to the right treats the code as empty: while "回复" runs only 0;
    // else, with "以外", every code not listed, without it every listed code.
    bool IsExcluded(uint8_t code) const;

    const std::vector<uint8_t>& GetCodes() const { return codes_; }
    int GetDirection() const { return direction_; }
    CColorCellList* GetList() const { return list_; }

protected:
    // "回复": the slide opposite to the last one; the dialog stays open.
    void OnOK() override;
    // "取消" hides the dialog; the list, the check box and the last slide are kept.
    void OnCancel() override { Hide(); }

private:
    void OnAdd();
    void OnDelete();
    void OnSlide(int id);
    void EnableSlides(bool enable);
    void FitColumn();

    CColorCellList* list_ = nullptr;
    std::vector<uint8_t> codes_;
    int direction_ = kNone;
    bool restoring_ = false;
};

}  // namespace korvane

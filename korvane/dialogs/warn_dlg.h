#pragma once
// CWarnDlg "危险针法": the pattern view's modeless list of the last compile's warnings
// (row, needle, explanation), filtered by kind, with an overview at the right. A click
// on a line marks the warning's cell in the active pattern view and scrolls there; a
// click on the overview near a warning's point selects its line. "确定" and the close
// box hide it.

#include <string_view>
#include <vector>

#include <wx/choice.h>
#include <wx/dialog.h>

#include "korvane/document/korvane_doc.h"
#include "platform/ui/mfc/zt_dialog.h"
#include "platform/ui/mfc/zt_list_ctrl.h"
#include "platform/win/types.h"

namespace korvane {

class COverviewDlg;

class CWarnDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 348,
        IDC_KIND = 1273,
        IDC_LIST = 1413,
    };

    explicit CWarnDlg(wxWindow* parent);

    // The design whose warnings are listed; not owned.
    void SetDocument(CKorvaneDoc* doc) { doc_ = doc; }
    // The dialog's own copy of the design's warnings.
    void LoadWarnings();
    // "全部警告" and every warning, in order.
    void FillWarnList();
    // The combo's choice: every warning (0) or those of kind k - 1 (k = 1-4); the
    // overview shows the same.
    void OnKindChange();
    // A click on line `line` (-1: below the lines): its cell marked and the views
    // scrolled there; nothing when it reads no needle or row.
    void OnListClick(long line);
    // The overview point of a warning; (-1, -1) without an active pattern view.
    zt::POINT WarnToOverview(int needle, int row) const;
    // Selects the first listed warning at needles firstNeedle .. needleLimit - 1 and
    // rows firstRow .. rowLimit - 1, needle by needle, and marks its cell.
    void SelectWarningIn(int firstNeedle, int needleLimit, int firstRow, int rowLimit);

    // The text of a warning kind; empty for an unknown kind.
    static std::string_view GetKindText(int kind);
    // The combo's choice: 0 all, k kind k - 1.
    int GetKindSelection() const;

    COverviewDlg* GetOverview() const { return overview_; }
    zt::ui::ZtListCtrl* GetList() const { return list_; }
    const std::vector<tagWarnInfo>& GetWarnings() const { return warnings_; }

protected:
    // Shown again, it keeps its lines until the next preview fills them.
    bool OnInitDialog() override { return true; }
    void OnOK() override { Hide(); }
    void OnCancel() override { Hide(); }

private:
    void AddLine(const tagWarnInfo& warning);

    COverviewDlg* overview_ = nullptr;
    wxChoice* kind_ = nullptr;
    zt::ui::ZtListCtrl* list_ = nullptr;
    CKorvaneDoc* doc_ = nullptr;
    std::vector<tagWarnInfo> warnings_;
};

}  // namespace korvane

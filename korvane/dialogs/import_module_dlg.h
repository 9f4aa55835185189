#pragma once
// CImportModuleDlg "导入模块": browses a module library with a stitch preview and picks a
// module and the width and height to which the module tool repeats it. "执行" leaves the
// choice in GetPlacement (a rib is stretched into UserRib.mdl first).

#include <memory>
#include <wx/dialog.h>
#include <wx/menu.h>

#include "korvane/document/module_placement.h"
#include "platform/ui/mfc/zt_dialog.h"

class wxChoice;
class wxListBox;
class wxMouseEvent;
class wxScrollBar;
class wxScrollEvent;

namespace korvane {

class CStitchPreview;

class CImportModuleDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 273,
        IDC_WIDTH = 1117,
        IDC_HEIGHT = 1118,
        IDC_PREVIEW = 1215,
        IDC_WRITE_OPT = 1265,
        IDC_CATEGORY = 1273,
        IDC_VSCROLL = 1410,
        IDC_HSCROLL = 1411,
        IDC_MODULE_LIST = 1412,
        ID_DELETE_MODULE = 36036,
    };

    explicit CImportModuleDlg(wxWindow* parent = nullptr);

    const ModulePlacement& GetPlacement() const { return placement_; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(zt::ui::CDataExchange* dx) override;
    void OnOK() override;

private:
    int Category() const;
    std::string SelectedName() const;
    void FillList();
    void OnCategoryChanged();
    // Loads the selected module into the preview and its size into the edits.
    void OnModuleChanged();
    void ResetPreview();
    // Shows the bars the preview's buffer needs, at its bottom-left corner.
    void SetupScrollBars();
    void OnHScroll(wxScrollEvent& event);
    void OnVScroll(wxScrollEvent& event);
    void OnWidthChanged();
    void OnListKey(wxKeyEvent& event);
    void OnListRightUp(wxMouseEvent& event);
    // Deletes the selected module's file and refills the list; false without a selection.
    bool DeleteSelected();

    wxChoice* category_ = nullptr;
    wxListBox* list_ = nullptr;
    CStitchPreview* preview_ = nullptr;
    wxScrollBar* hBar_ = nullptr;
    wxScrollBar* vBar_ = nullptr;
    std::unique_ptr<wxMenu> popup_;  // menu 431
    int width_ = 30;
    int height_ = 25;
    ModulePlacement placement_;
};

}  // namespace korvane

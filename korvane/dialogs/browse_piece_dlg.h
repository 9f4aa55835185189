#pragma once
// CBrowsePieceDlg: finds a garment piece by looking at it. A folder tree of the
// computer lists the folders and the .bmp pictures, read when a folder is expanded and
// dropped when it is collapsed; a preview shows the selected piece in the plane its tab
// chooses. OK ("打开") hands the selected file to the caller.

#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/treectrl.h>

#include "korvane/frame/core/piece_tree.h"
#include "platform/ui/mfc/zt_dialog.h"

class wxBookCtrlEvent;

namespace korvane {

class CBrowsePieceDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int { IDD = 316, IDC_PREVIEW = 1315, IDC_TAB = 1401, IDC_TREE = 1403 };

    // `roots`: what "My Computer" holds (tests give a folder of their own).
    explicit CBrowsePieceDlg(wxWindow* parent = nullptr, std::vector<PieceRoot> roots = ComputerRoots());

    // The selected file; empty when none is selected.
    const std::string& GetSelectedFile() const { return selectedFile_; }
    // The picture the preview stretches over its area; invalid when there is none.
    const wxImage& GetPreviewPicture() const { return preview_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    wxTreeCtrl* Tree() const;
    std::string ItemPath(const wxTreeItemId& item) const;
    // Adds the empty child that gives an unread folder its expand button.
    void AddPlaceholder(const wxTreeItemId& item);
    // Reads the folder of `item` into its children.
    void ListFolder(const wxTreeItemId& item);
    // Reads the preview of the selected file and repaints the preview area.
    void ShowPreview();

    void OnItemExpanding(wxTreeEvent& event);
    void OnSelChanging(wxTreeEvent& event);
    void OnTabChanged(wxBookCtrlEvent& event);
    void OnPaintPreview();

    std::vector<PieceRoot> roots_;
    std::string selectedFile_;
    wxImage preview_;
};

}  // namespace korvane

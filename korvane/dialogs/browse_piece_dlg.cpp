/*
 * Lets the user walk a tree that is filled folder by folder, and previews the selected picture in
 * one of three planes. Tree items carry raw names, not paths; ItemPath joins them from the root
 * down whenever a path is needed. A new selection or tab updates selectedFile_, then ShowPreview
 * rebuilds preview_, which the paint handler merely stretches. selectedFile_ is also the dialog's
 * result, so OnOK refuses to end while it is empty.
 */
#include "korvane/dialogs/browse_piece_dlg.h"

#include <optional>
#include <utility>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "korvane/dialogs/piece_tree_images.h"
#include "korvane/edit/bmp_picture.h"
#include "korvane/frame/core/piece_preview.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

// The name an item stands for, kept as the file system spells it: a text shown in the
// tree need not convert back to the same bytes.
class ItemName : public wxTreeItemData {
public:
    explicit ItemName(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// For display only: wxConvWhateverWorks falls back to other conversions when the bytes are not
// valid UTF-8, so such a name still shows as some text. Paths are built from ItemName instead.
wxString Shown(const std::string& name) { return wxString(name.data(), wxConvWhateverWorks, name.size()); }

// Unpacks 32-bit pixels into wxImage's three bytes a pixel, red first: 0x00336699 becomes 0x33,
// 0x66, 0x99, and the top byte is dropped.
wxImage ToImage(const draw::Raster& raster) {
    // The false skips clearing the new image, as the loops below write each pixel.
    wxImage image(raster.width(), raster.height(), false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < raster.height(); ++y) {
        const uint32_t* row = raster.Row(y);
        for (int x = 0; x < raster.width(); ++x) {
            *rgb++ = static_cast<unsigned char>(row[x] >> 16);
            *rgb++ = static_cast<unsigned char>(row[x] >> 8);
            *rgb++ = static_cast<unsigned char>(row[x]);
        }
    }
    return image;
}

}  // namespace

CBrowsePieceDlg::CBrowsePieceDlg(wxWindow* parent, std::vector<PieceRoot> roots)
    : ZtDialog(parent, IDD, wxString::FromUTF8("浏览衣片"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      roots_(std::move(roots)) {
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("文件夹")), 0, wxBOTTOM, 4);
    left->Add(new wxTreeCtrl(this, IDC_TREE, wxDefaultPosition, wxSize(260, 380),
                             wxTR_DEFAULT_STYLE | wxTR_HAS_BUTTONS | wxTR_SINGLE),
              1, wxEXPAND);

    // The tabs only choose the plane; their pages stay empty above the preview.
    auto* tabs = new wxNotebook(this, IDC_TAB);
    for (const char* label : {"花样图", "引塔夏", "复合图"})
        tabs->AddPage(new wxPanel(tabs, wxID_ANY, wxDefaultPosition, wxSize(1, 1)), wxString::FromUTF8(label));
    // The picture is stretched over the whole area, so a resize must repaint all of it; repainting
    // just the newly uncovered strip would leave the old scale beside the new one.
    auto* preview = new wxPanel(this, IDC_PREVIEW, wxDefaultPosition, wxSize(380, 340),
                                wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE);
    preview->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaintPreview(); });
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(tabs, 0, wxEXPAND);
    right->Add(preview, 1, wxEXPAND);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(left, 0, wxEXPAND | wxALL, 8);
    row->Add(right, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, wxString::FromUTF8("打开")));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消")));
    buttons->Realize();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 1, wxEXPAND);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(column);

    Bind(wxEVT_TREE_ITEM_EXPANDING, &CBrowsePieceDlg::OnItemExpanding, this, IDC_TREE);
    // Collapsing shares the handler of expanding, which tells the two apart by the event type.
    Bind(wxEVT_TREE_ITEM_COLLAPSING, &CBrowsePieceDlg::OnItemExpanding, this, IDC_TREE);
    Bind(wxEVT_TREE_SEL_CHANGING, &CBrowsePieceDlg::OnSelChanging, this, IDC_TREE);
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CBrowsePieceDlg::OnTabChanged, this, IDC_TAB);
}

wxTreeCtrl* CBrowsePieceDlg::Tree() const { return static_cast<wxTreeCtrl*>(GetDlgItem(IDC_TREE)); }

bool CBrowsePieceDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    wxTreeCtrl* tree = Tree();
    if (tree->GetRootItem().IsOk()) return true;  // shown again: the tree is built
    // AssignImageList gives the list to the tree, which deletes it; SetImageList would leave that
    // to the dialog.
    tree->AssignImageList(MakePieceTreeImages());
    const wxTreeItemId root = tree->AddRoot(kComputerItemText, kComputerImage, kComputerImage,
                                            new ItemName(kComputerItemText));
    for (const PieceRoot& place : roots_) {
        const wxTreeItemId item = tree->AppendItem(root, Shown(place.path), place.image, place.image,
                                                   new ItemName(place.path));
        // The place itself is not read yet. The placeholder makes it expandable, and
        // OnItemExpanding swaps it for the real content.
        AddPlaceholder(item);
    }
    tree->Expand(root);
    return true;
}

// Climbs from the item to the root, putting each name in front of those found so far, so the list
// ends up root first. The loop stops at the invalid parent of the root. An item without data, such
// as a placeholder, adds an empty name.
std::string CBrowsePieceDlg::ItemPath(const wxTreeItemId& item) const {
    std::vector<std::string> texts;
    const wxTreeCtrl* tree = Tree();
    for (wxTreeItemId at = item; at.IsOk(); at = tree->GetItemParent(at)) {
        // The cast relies on each item of this tree having either an ItemName or no data at all;
        // data of another type must not be attached.
        const auto* name = static_cast<const ItemName*>(tree->GetItemData(at));
        texts.insert(texts.begin(), name != nullptr ? name->Name() : std::string());
    }
    return PieceItemPath(texts);
}

void CBrowsePieceDlg::AddPlaceholder(const wxTreeItemId& item) {
    Tree()->AppendItem(item, wxString(), kOpticalDriveImage);
}

void CBrowsePieceDlg::ListFolder(const wxTreeItemId& item) {
    wxTreeCtrl* tree = Tree();
    const std::optional<std::vector<PieceEntry>> entries = ListPieceFolder(ItemPath(item));
    // No list is not the same as an empty list. Without one the item keeps a child, and so its
    // expand button for another try; an empty list adds no children, and the button goes.
    if (!entries) {
        if (tree->GetChildrenCount(item, false) == 0) AddPlaceholder(item);
        return;
    }
    // The entries come sorted.
    for (const PieceEntry& entry : *entries) {
        if (!entry.folder) {
            tree->AppendItem(item, Shown(entry.name), kPictureImage, kPictureImage, new ItemName(entry.name));
            continue;
        }
        const wxTreeItemId folder =
            tree->AppendItem(item, Shown(entry.name), kFolderImage, kOpenFolderImage, new ItemName(entry.name));
        if (entry.hasContent) AddPlaceholder(folder);
    }
}

void CBrowsePieceDlg::OnItemExpanding(wxTreeEvent& event) {
    wxBusyCursor wait;
    wxTreeCtrl* tree = Tree();
    const wxTreeItemId item = event.GetItem();
    if (!IsExpandablePath(ItemPath(item))) {
        // The folder has gone since it was listed.
        tree->Delete(item);
        event.Veto();
        return;
    }
    // The root's children are the places given to the constructor, not a folder's listing. Nothing
    // would add them again after the deletion below.
    if (item == tree->GetRootItem()) return;
    // A collapsed folder is read again when it is next expanded.
    tree->DeleteChildren(item);
    // The old children, placeholder included, are already gone here, so a listing does not double
    // up and a collapsed folder is left with a single placeholder.
    if (event.GetEventType() == wxEVT_TREE_ITEM_EXPANDING)
        ListFolder(item);
    else
        AddPlaceholder(item);
}

void CBrowsePieceDlg::OnSelChanging(wxTreeEvent& event) {
    // This event comes before the selection changes, so the item is taken from the event; the tree
    // itself would still report the old one.
    const std::string path = ItemPath(event.GetItem());
    // Selecting a folder clears the earlier file, so OK cannot return a piece that is no longer
    // selected.
    selectedFile_ = OpensAsFile(path) ? path : std::string();
    ShowPreview();
}

void CBrowsePieceDlg::OnTabChanged(wxBookCtrlEvent& event) {
    // The path itself is replaced, so the tab decides which file OK hands over as well as what the
    // preview shows.
    if (!selectedFile_.empty()) selectedFile_ = PlaneFileForTab(selectedFile_, event.GetSelection());
    ShowPreview();
}

void CBrowsePieceDlg::ShowPreview() {
    // Reset first, so that each way of reading nothing below leaves an invalid image, which the
    // paint handler skips.
    preview_ = wxImage();
    if (!selectedFile_.empty()) {
        const PiecePreview read = ReadPiecePreview(selectedFile_);
        if (read.lowDepth) {
            // Read here, as the name's bytes need not convert to a wx file name. A
            // picture the toolkit cannot read shows nothing, without a message.
            if (const std::optional<std::vector<uint8_t>> bytes = zt::ReadFileNoCase(selectedFile_, kPictureLargestFile)) {
                wxLogNull quiet;
                // The stream reads the buffer in place without copying it, so the bytes must
                // outlive LoadFile.
                wxMemoryInputStream stream(bytes->data(), bytes->size());
                preview_.LoadFile(stream, wxBITMAP_TYPE_BMP);
            }
        } else if (read.picture.width() > 0) {
            preview_ = ToImage(read.picture);
        }
    }
    wxWindow* area = GetDlgItem(IDC_PREVIEW);
    area->Refresh();
    // Repaints at once instead of waiting for the next paint event from the event loop.
    area->Update();
}

void CBrowsePieceDlg::OnPaintPreview() {
    wxWindow* area = GetDlgItem(IDC_PREVIEW);
    // Created before the early return on purpose: a paint handler has to construct a wxPaintDC
    // even when it draws nothing, or on Windows the area stays invalid and paint events keep
    // coming.
    wxPaintDC dc(area);
    const wxSize size = area->GetClientSize();
    if (!preview_.IsOk() || size.x <= 0 || size.y <= 0) return;
    // Cells stay sharp: each is repeated, not blended.
    dc.DrawBitmap(wxBitmap(preview_.Scale(size.x, size.y, wxIMAGE_QUALITY_NEAREST)), 0, 0);
}

void CBrowsePieceDlg::OnOK() {
    if (selectedFile_.empty()) {
        zt::MessageBox("请选择一个衣片", "信息", zt::MB_OK);
        return;
    }
    EndWith(wxID_OK);
}

}  // namespace korvane

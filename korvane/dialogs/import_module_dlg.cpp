/*
 * Lets the user choose a module from a category's folder, shows it and resolves how it is to be
 * imported. The category leads through FillList to the list box, and the selected name through
 * OnModuleChanged to the preview, the scroll bars and the size fields. width_ follows its field
 * while the user types, whereas the height is read from its field on OK, where both go into
 * placement_. ResetPreview hides the scroll bars and has to run before SetupScrollBars, which only
 * ever shows them.
 */
#include "korvane/dialogs/import_module_dlg.h"

#include <array>
#include <filesystem>
#include <string>
#include <system_error>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>

#include "korvane/controls/stitch_preview.h"
#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/module_library.h"
#include "korvane/document/module_transfer.h"
#include "korvane/res/string_catalogue.h"
#include "korvane/settings/zt_settings.h"
#include "platform/ui/res_tables.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

constexpr int kShownColumns = StitchPreviewBuffer::kShownColumns;
constexpr int kShownRows = StitchPreviewBuffer::kShownRows;
constexpr int kPage = 4;

constexpr std::array kModuleListMenu = {
    zt::ui::MenuCommand(CImportModuleDlg::ID_DELETE_MODULE, "删除"),
};

// Sizes are 16-bit: a width or height the module tool takes lies in 1..32767.
int SizeFromText(const wxWindow* dialog, int id) {
    bool translated = false;
    const auto value = static_cast<int32_t>(zt::ui::GetDlgItemInt(dialog, id, &translated));
    // 0 stands for a refused text, which no accepted size can be: "32767" gives 32767, while "0",
    // "32768" and a text that is no number all give 0.
    return translated && value > 0 && value <= 0x7FFF ? value : 0;
}

}  // namespace

CImportModuleDlg::CImportModuleDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("导入模块")) {
    category_ = new wxChoice(this, IDC_CATEGORY);
    // The entries keep the order of ModuleCategories, because the selection index is used directly
    // as the category number when the folder is looked up.
    for (const ModuleCategory& category : ModuleCategories()) category_->Append(wxString::FromUTF8(category.label));
    list_ = new wxListBox(this, IDC_MODULE_LIST, wxDefaultPosition, wxSize(160, 300), 0, nullptr, wxLB_SINGLE);
    preview_ = new CStitchPreview(this, IDC_PREVIEW);
    vBar_ = new wxScrollBar(this, IDC_VSCROLL, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
    hBar_ = new wxScrollBar(this, IDC_HSCROLL, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);

    auto* library = new wxBoxSizer(wxVERTICAL);
    library->Add(category_, 0, wxEXPAND | wxBOTTOM, 4);
    library->Add(list_, 1, wxEXPAND);
    auto* picture = new wxFlexGridSizer(2, 0, 0);
    picture->Add(preview_);
    picture->Add(vBar_, 0, wxEXPAND);
    picture->Add(hBar_, 0, wxEXPAND);
    auto* sizes = new wxFlexGridSizer(2, 4, 6);
    sizes->Add(NewLabel(this, "宽度"), 0, wxALIGN_CENTER_VERTICAL);
    sizes->Add(NewEdit(this, IDC_WIDTH, true));
    sizes->Add(NewLabel(this, "高度"), 0, wxALIGN_CENTER_VERTICAL);
    sizes->Add(NewEdit(this, IDC_HEIGHT, true));
    auto* ok = new wxButton(this, wxID_OK, wxString::FromUTF8("执行(&O)"));
    ok->SetDefault();
    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(sizes, 0, wxBOTTOM, 8);
    side->Add(new wxCheckBox(this, IDC_WRITE_OPT, wxString::FromUTF8("写选项信息(功能条)")), 0, wxBOTTOM, 12);
    side->Add(ok, 0, wxEXPAND | wxBOTTOM, 4);
    side->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消(&C)")), 0, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(library, 0, wxEXPAND | wxALL, 8);
    row->Add(picture, 0, wxTOP | wxBOTTOM, 8);
    row->Add(side, 0, wxALL, 8);
    SetSizerAndFit(row);

    // Built once and owned by popup_; showing it with PopupMenu does not pass the ownership on.
    popup_.reset(zt::ui::BuildMenu(kModuleListMenu));

    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnCategoryChanged(); }, IDC_CATEGORY);
    Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnModuleChanged(); }, IDC_MODULE_LIST);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnWidthChanged(); }, IDC_WIDTH);
    hBar_->Bind(wxEVT_SCROLL_LINEUP, &CImportModuleDlg::OnHScroll, this);
    hBar_->Bind(wxEVT_SCROLL_LINEDOWN, &CImportModuleDlg::OnHScroll, this);
    hBar_->Bind(wxEVT_SCROLL_PAGEUP, &CImportModuleDlg::OnHScroll, this);
    hBar_->Bind(wxEVT_SCROLL_PAGEDOWN, &CImportModuleDlg::OnHScroll, this);
    hBar_->Bind(wxEVT_SCROLL_THUMBTRACK, &CImportModuleDlg::OnHScroll, this);
    // This event matches no branch of OnHScroll, so the first column stays and the thumb is put
    // back on the position the preview really has. The vertical bar does the same.
    hBar_->Bind(wxEVT_SCROLL_CHANGED, &CImportModuleDlg::OnHScroll, this);
    vBar_->Bind(wxEVT_SCROLL_LINEUP, &CImportModuleDlg::OnVScroll, this);
    vBar_->Bind(wxEVT_SCROLL_LINEDOWN, &CImportModuleDlg::OnVScroll, this);
    vBar_->Bind(wxEVT_SCROLL_PAGEUP, &CImportModuleDlg::OnVScroll, this);
    vBar_->Bind(wxEVT_SCROLL_PAGEDOWN, &CImportModuleDlg::OnVScroll, this);
    vBar_->Bind(wxEVT_SCROLL_THUMBTRACK, &CImportModuleDlg::OnVScroll, this);
    vBar_->Bind(wxEVT_SCROLL_CHANGED, &CImportModuleDlg::OnVScroll, this);
    list_->Bind(wxEVT_KEY_DOWN, &CImportModuleDlg::OnListKey, this);
    list_->Bind(wxEVT_RIGHT_UP, &CImportModuleDlg::OnListRightUp, this);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            // False means that nothing was selected, and the preview is then left alone.
            if (DeleteSelected()) ResetPreview();
        },
        ID_DELETE_MODULE);
}

bool CImportModuleDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    hBar_->Hide();
    vBar_->Hide();
    category_->SetSelection(0);
    // Fills the list without selecting an entry, so the size fields start with the initial values
    // of width_ and height_ and not with those of a module.
    FillList();
    SetDlgItemInt(IDC_WIDTH, static_cast<uint32_t>(width_));
    SetDlgItemInt(IDC_HEIGHT, static_cast<uint32_t>(height_));
    return true;
}

void CImportModuleDlg::DoDataExchange(zt::ui::CDataExchange* dx) {
    zt::ui::DDX_Setting(dx, IDC_WRITE_OPT, TheSettings(), setting::kModuleWriteOpt);
}

int CImportModuleDlg::Category() const { return category_->GetSelection(); }

std::string CImportModuleDlg::SelectedName() const {
    // An empty string means no selection; the callers test for that before they build a path.
    const int selection = list_->GetSelection();
    return selection == wxNOT_FOUND ? std::string() : list_->GetString(selection).utf8_string();
}

void CImportModuleDlg::FillList() {
    list_->Clear();
    for (const std::string& name : ListModules(ModuleFolderPath(Category()))) list_->Append(wxString::FromUTF8(name));
}

void CImportModuleDlg::OnCategoryChanged() {
    FillList();
    if (list_->GetCount() > 0) list_->SetSelection(0);
    list_->SetFocus();
    // Called directly, since wxWidgets sends no list box event for a selection made by code. With
    // an empty category it clears the preview of the module shown before.
    OnModuleChanged();
}

void CImportModuleDlg::OnModuleChanged() {
    ResetPreview();
    const std::string name = SelectedName();
    if (!name.empty()) {
        // Without a path or readable data the preview stays reset, and width_ and height_ keep
        // their former values, which are written back to the fields below.
        if (const auto path = ModuleFilePath(ModuleFolderPath(Category()), name)) {
            if (const std::optional<MdlData> module = ReadMdlData(*path)) {
                width_ = module->width;
                height_ = module->height;
                preview_->SetModule(module->codes.data(), module->width, module->height);
            }
        }
    }
    SetupScrollBars();
    SetDlgItemInt(IDC_WIDTH, static_cast<uint32_t>(width_));
    SetDlgItemInt(IDC_HEIGHT, static_cast<uint32_t>(height_));
    preview_->Refresh();
}

void CImportModuleDlg::ResetPreview() {
    preview_->ResetSample();
    hBar_->Hide();
    vBar_->Hide();
    preview_->Refresh();
}

// The bars count from 1 as the positions the designer sees: the wx position is one less.
void CImportModuleDlg::SetupScrollBars() {
    const int width = preview_->GetBufferWidth();
    const int height = preview_->GetBufferHeight();
    if (width > kShownColumns) {
        // With a thumb of 1, a range of the hidden columns plus one gives the positions 0 to the
        // number of hidden columns: 40 columns too many give a range of 41 and the positions 0 to
        // 40.
        hBar_->SetScrollbar(0, 1, width - kShownColumns + 1, kPage);
        hBar_->Show();
    }
    if (height > kShownRows) {
        // The bar starts at its lower end, which stands for offset 0, the bottom rows. With 40
        // rows too many that is position 40.
        vBar_->SetScrollbar(height - kShownRows, 1, height - kShownRows + 1, kPage);
        vBar_->Show();
    }
    // Lays the sizers out again, as a bar just shown needs its place beside the preview.
    Layout();
}

void CImportModuleDlg::OnHScroll(wxScrollEvent& event) {
    int first = preview_->GetFirstColumn();
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SCROLL_LINEUP) first -= 1;
    else if (type == wxEVT_SCROLL_LINEDOWN) first += 1;
    else if (type == wxEVT_SCROLL_PAGEUP) first -= kPage;
    else if (type == wxEVT_SCROLL_PAGEDOWN) first += kPage;
    else if (type == wxEVT_SCROLL_THUMBTRACK) first = event.GetPosition();
    preview_->SetFirstColumn(first);
    // The thumb is set from what the preview reports, not from the requested column, so the two
    // agree even if the preview did not take the value as given.
    hBar_->SetThumbPosition(preview_->GetFirstColumn());
    preview_->Refresh();
}

// The vertical bar's top is the buffer's top: the offset counts rows up from the bottom.
void CImportModuleDlg::OnVScroll(wxScrollEvent& event) {
    // Position and offset add up to top, so each converts into the other by subtraction. With 40
    // hidden rows, position 0 is offset 40, position 40 is offset 0, and a line up from offset 5
    // gives offset 6 and position 34.
    const int top = preview_->GetBufferHeight() - kShownRows;
    int offset = preview_->GetFirstRow();
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SCROLL_LINEUP) offset += 1;
    else if (type == wxEVT_SCROLL_LINEDOWN) offset -= 1;
    else if (type == wxEVT_SCROLL_PAGEUP) offset += kPage;
    else if (type == wxEVT_SCROLL_PAGEDOWN) offset -= kPage;
    else if (type == wxEVT_SCROLL_THUMBTRACK) offset = top - event.GetPosition();
    preview_->SetFirstRow(offset);
    vBar_->SetThumbPosition(top - preview_->GetFirstRow());
    preview_->Refresh();
}

void CImportModuleDlg::OnWidthChanged() {
    // A field being retyped is empty for a moment, which is no reason for a message; width_ keeps
    // the last accepted width meanwhile.
    if (GetDlgItemText(IDC_WIDTH).empty()) return;
    if (const int width = SizeFromText(this, IDC_WIDTH)) {
        width_ = width;
        return;
    }
    // Reached only with a refused text, and width_ is not changed. Typing 50000 digit by digit
    // accepts 5, 50, 500 and 5000, then warns at the last digit with width_ still 5000.
    zt::MessageBox(LoadString(IDS_STRING40681), LoadString(IDS_STRING40001), zt::MB_OK | zt::MB_ICONWARNING);
}

void CImportModuleDlg::OnOK() {
    const int height = SizeFromText(this, IDC_HEIGHT);
    const std::string name = SelectedName();
    if (name.empty()) {
        zt::MessageBox("请选择一个模块", "信息", zt::MB_OK | zt::MB_ICONINFORMATION);
        return;
    }
    // Runs after the check for a name, so an OK without a selected module does not take the check
    // box into the settings.
    if (!UpdateData(true)) return;
    // Resolved while the list still holds the selection and before the dialog ends, so that the
    // result is ready when the caller gets control back.
    placement_ = ResolveModuleImport(Category(), name, width_, height);
    korvane::SaveSettings();
    EndWith(wxID_OK);
}

void CImportModuleDlg::OnListKey(wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_DELETE) {
        // Other keys have to go on to the list box, or moving through it with the arrow keys would
        // stop working.
        event.Skip();
        return;
    }
    const int position = list_->GetSelection();
    // The refilled list has no selection, so the entry that moved up is selected: after deleting
    // position 2 of 5 the former position 3 is at 2. After deleting the last entry the position
    // equals the count, and nothing is selected.
    if (DeleteSelected() && position < static_cast<int>(list_->GetCount())) list_->SetSelection(position);
}

void CImportModuleDlg::OnListRightUp(wxMouseEvent& event) {
    // An empty list has no entry to fall back on below: the count less one would be -1.
    if (list_->GetCount() == 0) return;
    int item = list_->HitTest(event.GetPosition());
    if (item == wxNOT_FOUND) item = static_cast<int>(list_->GetCount()) - 1;  // below the last entry
    list_->SetSelection(item);
    list_->PopupMenu(popup_.get(), event.GetPosition());
}

bool CImportModuleDlg::DeleteSelected() {
    const std::string name = SelectedName();
    if (name.empty()) return false;
    if (const auto path = ModuleFilePath(ModuleFolderPath(Category()), name)) {
        // Selects the overload of remove that reports a failure through ec instead of throwing out
        // of the event handler.
        std::error_code ec;
        std::filesystem::remove(*path, ec);
    }
    // Read again from the folder, so the list shows the files that are there after the attempt.
    // The result true says that a name was selected, not that its file is gone.
    FillList();
    return true;
}

}  // namespace korvane

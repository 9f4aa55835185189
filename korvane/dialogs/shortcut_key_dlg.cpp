/*
 * Fills a dialog with one edit per tool slot and a grid of disabled Ctrl letters, and carries the
 * tool letters between the edits, the main frame and key files. The edits hold the working state:
 * ShowKeys fills them from the frame or from an imported file, and CheckedKeys reads them back. OK
 * and export both pass through CheckedKeys first, so no letters are handed on while the check
 * fails. Import only refills the edits, and the frame learns of the new letters at OK.
 */
#include "korvane/dialogs/shortcut_key_dlg.h"

#include <array>
#include <string>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/frame/core/file_preview.h"
#include "korvane/frame/main_frame.h"
#include "libs/number/value_dialog.h"
#include "platform/ui/dialog_runner.h"
#include "platform/win/message_box.h"
#include "platform/win/open_failed.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

// Counts label-and-field pairs, so both grids get 2 * 4 = 8 columns; the 26 tool slots then fill
// six rows and half of a seventh.
constexpr int kKeysPerRow = 4;

struct CtrlKey {
    const char* name;
    char letter;
};
// These entries only feed the disabled fields built in the constructor. Editing a letter here
// changes what the user reads, not which key does the work.
constexpr CtrlKey kCtrlKeys[] = {
    {"全选", 'A'},     {"框内插行", 'L'}, {"框内删行", 'E'},   {"框内插列", 'J'}, {"框内删列", 'G'},
    {"圈内擦除", 'I'}, {"圈外擦除", 'U'}, {"全部擦除", 'D'},   {"水平镜像", 'H'}, {"垂直镜像", 'Q'},
    {"换色", 'R'},     {"小图填充", 'M'}, {"非当前颜色", 'W'}, {"当前颜色", 'K'}, {"边框", 'F'},
    {"上边框", 'T'},   {"下边框", 'B'},
};

constexpr const char* kKeyFileFilter = "ack(*.ack)|*.ack|";

// The chosen path of a key-file dialog; a name typed without an extension takes ".ack".
std::optional<std::string> AskKeyFile(wxWindow* parent, long style) {
    zt::ui::FileDialogRequest request;
    request.parent = parent;
    request.filter = kKeyFileFilter;
    request.style = style;
    const std::optional<std::string> path = zt::ui::DialogRunner::RunFileDialog(request).Chosen();
    // A cancelled dialog gives nullopt, which both callers take as a silent end with no error
    // message.
    if (!path) return std::nullopt;
    return WithDefaultExtension(*path, "ack");
}

void SaveFailed(const std::string& path) {
    zt::MessageBox(path + "\n保存文件失败", "信息", zt::MB_OK | zt::MB_ICONERROR);
}

}  // namespace

CShortcutKeyDlg::CShortcutKeyDlg(wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("快捷键")) {
    auto* keys = new wxFlexGridSizer(2 * kKeysPerRow, 4, 8);
    // Label and edit are added in turn so that each pair lands in neighbouring columns. The edit's
    // id carries its slot, for example 1117 + 25 = 1142 for the last one, and ShowKeys and
    // CheckedKeys find it by the same sum.
    for (int slot = 0; slot < kToolKeyCount; ++slot) {
        keys->Add(NewLabel(this, kToolKeyNames[static_cast<size_t>(slot)].data()), 0,
                  wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
        keys->Add(NewEdit(this, IDC_FIRST_KEY + slot, false));
    }
    // The Ctrl letters are the frame's own: shown, never edited.
    auto* ctrlKeys = new wxFlexGridSizer(2 * kKeysPerRow, 4, 8);
    for (const CtrlKey& key : kCtrlKeys) {
        ctrlKeys->Add(NewLabel(this, key.name), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
        auto* letter = new wxTextCtrl(this, wxID_ANY, std::string(1, key.letter));
        letter->Disable();
        ctrlKeys->Add(letter);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, IDC_EXPORT, wxString::FromUTF8("导出")), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, IDC_IMPORT, wxString::FromUTF8("导入")));
    // Takes up the spare width, which the row has because it is added with wxEXPAND, and so pushes
    // OK and Cancel to the right edge.
    buttons->AddStretchSpacer();
    buttons->Add(number::CreateOkCancel(this));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(keys, 0, wxALL, 10);
    column->Add(
        NewLabel(this,
                 "下列键值为Ctrl+对应的字母，考虑到ctrl键也是Windows功能键，建议不要随意修改"),
        0, wxLEFT | wxRIGHT, 10);
    column->Add(ctrlKeys, 0, wxALL, 10);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(column);

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnExport(); }, IDC_EXPORT);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnImport(); }, IDC_IMPORT);
}

bool CShortcutKeyDlg::OnInitDialog() {
    if (CMainFrame* frame = GetMainFrame()) ShowKeys(frame->GetToolKeys());
    return true;
}

void CShortcutKeyDlg::ShowKeys(const ToolKeyLetters& letters) {
    for (int slot = 0; slot < kToolKeyCount; ++slot)
        SetDlgItemText(IDC_FIRST_KEY + slot, ToolKeyText(letters[static_cast<size_t>(slot)]));
}

// Gathers all texts before checking, so CheckKeys judges them as one set. The result is empty
// after a fault, and the callers must then stop.
std::optional<ToolKeyLetters> CShortcutKeyDlg::CheckedKeys() {
    std::array<std::string, kToolKeyCount> texts;
    for (int slot = 0; slot < kToolKeyCount; ++slot)
        texts[static_cast<size_t>(slot)] = GetDlgItemText(IDC_FIRST_KEY + slot);
    const ToolKeyCheck check = CheckKeys(texts);
    if (!check.letters) {
        zt::MessageBox(check.message, "信息", zt::MB_OK | zt::MB_ICONWARNING | zt::MB_TOPMOST);
        // The cast gives null if the id belongs to no text control; the message is then the only
        // response.
        if (auto* edit = dynamic_cast<wxTextCtrl*>(GetDlgItem(IDC_FIRST_KEY + check.badSlot))) {
            edit->SetFocus();
            edit->SelectAll();
        }
    }
    return check.letters;
}

void CShortcutKeyDlg::OnOK() {
    const std::optional<ToolKeyLetters> letters = CheckedKeys();
    // Returning without EndWith keeps the dialog open for the user to correct the letter.
    if (!letters) return;
    // The frame takes the letters even when the file cannot keep them for the next start.
    if (CMainFrame* frame = GetMainFrame()) frame->SetToolKeys(*letters);
    const std::string path = zt::WritePathNoCase(ToolKeysPath());
    // A failed save is reported, yet the dialog still ends with OK, since the frame already has
    // the letters.
    if (!SaveToolKeys(path, *letters)) SaveFailed(path);
    EndWith(wxID_OK);
}

// The letters are checked before a path is asked for, so the user never picks a file for a set
// that cannot be written. The frame's own letters stay as they are.
void CShortcutKeyDlg::OnExport() {
    const std::optional<ToolKeyLetters> letters = CheckedKeys();
    if (!letters) return;
    const std::optional<std::string> path = AskKeyFile(this, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (path && !SaveToolKeys(*path, *letters)) SaveFailed(*path);
}

void CShortcutKeyDlg::OnImport() {
    const std::optional<std::string> path = AskKeyFile(this, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (!path) return;
    // A short or unreadable file changes no edit; the letters are checked at OK or export.
    const std::optional<ToolKeyLetters> letters = ReadToolKeyFile(*path);
    if (!letters) {
        zt::MessageBox(zt::kOpenFailed, "信息", zt::MB_OK | zt::MB_ICONERROR);
        return;
    }
    ShowKeys(*letters);
}

}  // namespace korvane

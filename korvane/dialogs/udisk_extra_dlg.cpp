/*
 * Asks which parameter side files have to go along to the removable drive and keeps the answers in
 * the settings. The table kExtraFiles ties a check box to its mask bit and its settings key; the
 * constructor, OnInitDialog and DoDataExchange each walk it, so they agree on the boxes. The file
 * mask has to be set before the dialog opens, because it decides which boxes are enabled and which
 * keys are cleared on OK.
 */
#include "korvane/dialogs/udisk_extra_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>

#include "korvane/settings/zt_settings.h"

namespace korvane {
namespace {

struct ExtraFile {
    int id;
    const char* label;
    uint8_t bit;
    zt::SettingKey key;
};
constexpr ExtraFile kExtraFiles[] = {
    {CUdiskExtraDlg::IDC_SPEED, "速度", 1, setting::kWriteToUdiskSpeed},
    {CUdiskExtraDlg::IDC_DUMU, "度目", 2, setting::kWriteToUdiskDumu},
    {CUdiskExtraDlg::IDC_YARN_STOP, "回转距与纱嘴停放点", 4, setting::kWriteToUdiskYarnStop},
};

// The header picture: a removable drive beside the machine's needle bed, drawn here
// as there is no artwork.
wxBitmap HeaderPicture() {
    wxBitmap bitmap(200, 48, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(255, 255, 255)));
    dc.Clear();
    dc.SetPen(wxPen(wxColour(0, 0, 128), 2));
    dc.SetBrush(wxBrush(wxColour(64, 96, 192)));
    dc.DrawRoundedRectangle(16, 14, 44, 22, 4);  // the drive's body
    dc.SetBrush(wxBrush(wxColour(192, 192, 192)));
    dc.DrawRectangle(60, 19, 12, 12);  // its plug
    dc.SetPen(wxPen(wxColour(0, 0, 0), 2));
    dc.DrawLine(84, 25, 112, 25);  // the copy, drive to machine
    dc.DrawLine(106, 19, 112, 25);
    dc.DrawLine(106, 31, 112, 25);
    dc.SetPen(wxPen(wxColour(96, 96, 96), 1));
    dc.SetBrush(wxBrush(wxColour(224, 224, 224)));
    dc.DrawRectangle(122, 10, 64, 30);  // the machine's bed with its needles
    // Ten needles, at x = 128, 134 .. 182, inside the bed, which spans x 122 to 186.
    for (int x = 128; x < 184; x += 6) dc.DrawLine(x, 14, x, 36);
    // The bitmap has to be selected out of the DC before it is handed on: a bitmap still selected
    // cannot be relied on elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

}  // namespace

CUdiskExtraDlg::CUdiskExtraDlg(const std::string& caption, wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8(caption)) {
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("机器还需要"));
    for (const ExtraFile& file : kExtraFiles) {
        group->Add(new wxCheckBox(group->GetStaticBox(), file.id, wxString::FromUTF8(file.label)), 0, wxALL, 4);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, wxString::FromUTF8("确定"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消")), 0, wxALL, 4);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticBitmap(this, IDB_HEADER, HeaderPicture()), 0, wxALIGN_CENTER | wxALL, 8);
    column->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    column->Add(buttons, 0, wxALIGN_CENTER | wxALL, 6);
    SetSizerAndFit(column);
}

bool CUdiskExtraDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    // With mask 5 (binary 101) the boxes of bits 1 and 4 are enabled and that of bit 2 is
    // disabled, as 5 & 2 is 0.
    for (const ExtraFile& file : kExtraFiles) EnableDlgItem(file.id, (fileMask_ & file.bit) != 0);
    return true;
}

void CUdiskExtraDlg::DoDataExchange(zt::ui::CDataExchange* dx) {
    zt::Settings& settings = TheSettings();
    for (const ExtraFile& file : kExtraFiles) {
        if ((fileMask_ & file.bit) != 0) {
            zt::ui::DDX_Setting(dx, file.id, settings, file.key);
        } else if (!dx->m_bSaveAndValidate) {
            CheckDlgButton(file.id, 0);
        } else if (settings.Flag(file.key)) {
            // The clearing is handed to Defer rather than done on the spot, and only for a key
            // that is set. The key is copied into the lambda; the settings are held by reference.
            dx->Defer([&settings, key = file.key] { settings.SetInt(key, 0); });
        }
    }
}

void CUdiskExtraDlg::OnOK() {
    // The exchange has to succeed before the settings are saved; when it fails the dialog is not
    // ended.
    if (!UpdateData(true)) return;
    korvane::SaveSettings();
    EndWith(wxID_OK);
}

}  // namespace korvane

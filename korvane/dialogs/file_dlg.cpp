/*
 * Runs the file dialog with a panel that previews the selected picture and, in insert mode, edits
 * the colour choice and output size. DoModal lends its lastPreviewed_ to the panel through a
 * global pointer, since the panel is created by a plain function. While the dialog is open, the
 * panel's timer notices a new selection and SetSelectedPath converts, loads and paints it.
 * Afterwards DoModal uses the same lastPreviewed_ to tell whether the chosen file still has to be
 * converted. The insert controls write straight into the shared settings, so cancelling does not
 * undo them.
 */
#include "korvane/dialogs/file_dlg.h"

#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "korvane/edit/bmp_picture.h"
#include "platform/ui/convert_to_bmp.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/picture_file.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

// Converts `selected` into `target`. A failed conversion removes the copy of an
// earlier picture, so that nobody takes that picture for the one selected.
bool ConvertPicture(const std::string& selected, const std::string& target) {
    if (zt::ui::ConvertToBmp(selected, target, kPictureLargestFile) == 0) return true;
    // The error_code form keeps a missing or locked target from throwing; the result is false
    // either way.
    std::error_code ec;
    std::filesystem::remove(target, ec);
    return false;
}

// The dialog being shown: the creator of its panel is a plain function.
std::string* g_lastPreviewed = nullptr;

// Works only while DoModal has g_lastPreviewed set, as the pointer is null otherwise. The panel
// keeps a reference to that string, which belongs to the CFileDlg and so outlives the panel.
wxWindow* CreatePreviewPanel(wxWindow* parent) {
    return new CFilePreviewPanel(parent, TheFileDlgSettings(), *g_lastPreviewed);
}

}  // namespace

CFilePreviewPanel::CFilePreviewPanel(wxWindow* parent, FileDlgSettings& settings, std::string& lastPreviewed)
    : ZtDialog(parent, settings.insertMode ? IDD_INSERT : IDD_OPEN),
      settings_(settings),
      lastPreviewed_(lastPreviewed) {
    const bool insert = settings_.insertMode != 0;
    auto text = [](const char* utf8) { return wxString::FromUTF8(utf8); };

    // The picture's size: "0" until a picture shows.
    auto* info = new wxStaticBoxSizer(wxVERTICAL, this, text(insert ? "位图信息" : "预览"));
    wxWindow* infoBox = info->GetStaticBox();
    // In insert mode the preview stands beside the size box and is a child of the panel. Otherwise
    // it is laid out inside the box and so has to be the box's child.
    preview_ = new wxWindow(insert ? static_cast<wxWindow*>(this) : infoBox, IDC_PREVIEW, wxDefaultPosition,
                            wxSize(160, 120), wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE);
    preview_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintPreview(); });
    auto* sizes = new wxFlexGridSizer(2, 4, 8);
    sizes->Add(new wxStaticText(infoBox, wxID_ANY, text("宽度")));
    sizes->Add(new wxStaticText(infoBox, IDC_PICTURE_WIDTH, "0", wxDefaultPosition, wxSize(48, -1)));
    sizes->Add(new wxStaticText(infoBox, wxID_ANY, text("高度")));
    sizes->Add(new wxStaticText(infoBox, IDC_PICTURE_HEIGHT, "0", wxDefaultPosition, wxSize(48, -1)));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (!insert) {
        info->Add(preview_, 0, wxALL, 4);
        info->Add(sizes, 0, wxALL, 4);
        row->Add(info, 0, wxALL, 4);
    } else {
        row->Add(preview_, 0, wxALL, 8);
        info->Add(sizes, 0, wxALL, 4);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(info, 0, wxEXPAND | wxBOTTOM, 4);

        auto* output = new wxStaticBoxSizer(wxVERTICAL, this, text("输出位图大小"));
        auto* edits = new wxFlexGridSizer(2, 4, 8);
        for (auto [id, label] : {std::pair{IDC_OUTPUT_WIDTH, "宽度"}, std::pair{IDC_OUTPUT_HEIGHT, "高度"}}) {
            edits->Add(new wxStaticText(output->GetStaticBox(), wxID_ANY, text(label)), 0, wxALIGN_CENTER_VERTICAL);
            edits->Add(new wxTextCtrl(output->GetStaticBox(), id, wxString()));
        }
        output->Add(edits, 0, wxALL, 4);
        column->Add(output, 0, wxEXPAND);
        row->Add(column, 0, wxALL, 4);

        auto* colours = new wxStaticBoxSizer(wxVERTICAL, this, text("色素设置"));
        const char* labels[] = {"原图", "二色素", "三色素", "四色素", "五色素", "六色素", "七色素", "八色素"};
        auto* grid = new wxGridSizer(2, 2, 8);
        for (int id = IDC_COLOUR_FIRST; id <= IDC_COLOUR_LAST; ++id) {
            // wxRB_GROUP on the first button starts one group for all eight, so choosing one
            // clears the others.
            grid->Add(new wxRadioButton(colours->GetStaticBox(), id, text(labels[id - IDC_COLOUR_FIRST]),
                                        wxDefaultPosition, wxDefaultSize,
                                        id == IDC_COLOUR_FIRST ? wxRB_GROUP : 0));
        }
        colours->Add(grid, 0, wxALL, 4);
        row->Add(colours, 0, wxALL, 4);

        Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) {
            // The choice is stored as the offset from the first button: ID 1235 gives 2, which is
            // "三色素", and 0 keeps "原图".
            settings_.colourChoice = static_cast<int16_t>(event.GetId() - IDC_COLOUR_FIRST);
        }, IDC_COLOUR_FIRST, IDC_COLOUR_LAST);
        Bind(wxEVT_TEXT, [this](wxCommandEvent& event) { OnOutputSizeChanged(event.GetId()); }, IDC_OUTPUT_WIDTH,
             IDC_OUTPUT_HEIGHT);
    }
    SetSizerAndFit(row);
    // Comes after the layout because OnInitDialog fills controls that must already exist.
    InitDialog();

    if (dynamic_cast<wxFileDialog*>(parent) != nullptr) {
        poll_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Poll(); });
        poll_.Start(kPollMs);
    }
}

bool CFilePreviewPanel::OnInitDialog() {
    ZtDialog::OnInitDialog();
    if (settings_.insertMode) {
        // The reverse of the radio handler: a stored choice of 2 checks button 1235.
        CheckRadioButton(IDC_COLOUR_FIRST, IDC_COLOUR_LAST, IDC_COLOUR_FIRST + settings_.colourChoice);
        SetDlgItemText(IDC_OUTPUT_WIDTH, std::to_string(settings_.outputWidth));
        SetDlgItemText(IDC_OUTPUT_HEIGHT, std::to_string(settings_.outputHeight));
    }
    return true;
}

void CFilePreviewPanel::Poll() {
    const auto* dialog = dynamic_cast<const wxFileDialog*>(GetParent());
    if (dialog == nullptr) return;
    const std::string selected = dialog->GetCurrentlySelectedFilename().utf8_string();
    // The timer fires every 200 ms, so an unchanged selection must stop here, or the picture would
    // be loaded again five times a second.
    if (selected == polled_) return;
    polled_ = selected;
    SetSelectedPath(selected);
}

void CFilePreviewPanel::SetSelectedPath(const std::string& path) {
    // The old picture and its size go first, so each early return below leaves an empty preview
    // with "0" by "0".
    picture_ = wxImage();
    SetDlgItemText(IDC_PICTURE_WIDTH, "0");
    SetDlgItemText(IDC_PICTURE_HEIGHT, "0");
    preview_->Refresh(false);
    if (path.empty()) return;

    const PreviewSource source = ChoosePreviewSource(path, lastPreviewed_);
    const bool converted = !source.convert || ConvertPicture(path, source.picture);
    // Recorded only after ChoosePreviewSource has compared the path with the previous one. It is
    // recorded after a failed conversion too, so that the same file counts as already tried.
    lastPreviewed_ = path;
    if (!converted) return;

    const std::optional<std::string> found = zt::FindPathNoCase(source.picture);
    if (!found) return;
    // A file that is no picture leaves the preview empty.
    wxImage picture;
    // Loads into a local image, so picture_ is replaced only by one that was read in full.
    if (!zt::ui::LoadPictureFile(*found, kPictureLargestFile, picture, wxBITMAP_TYPE_BMP)) return;
    picture_ = picture;
    SetDlgItemText(IDC_PICTURE_WIDTH, std::to_string(picture_.GetWidth()));
    SetDlgItemText(IDC_PICTURE_HEIGHT, std::to_string(picture_.GetHeight()));
    if (settings_.insertMode) {
        // Through the edits' change handling: the output size follows the picture.
        SetDlgItemText(IDC_OUTPUT_HEIGHT, std::to_string(picture_.GetHeight()));
        SetDlgItemText(IDC_OUTPUT_WIDTH, std::to_string(picture_.GetWidth()));
    }
}

void CFilePreviewPanel::OnOutputSizeChanged(int id) {
    const bool width = id == IDC_OUTPUT_WIDTH;
    // Held in 32 bits until the range is checked. Cut to 16 bits at once, 40000 would become
    // -25536 and be reported as too small.
    const auto value = static_cast<int32_t>(GetDlgItemInt(id));
    if (value <= 0) {
        zt::MessageBox(width ? "设置宽度过小" : "设置高度过小", "警告", zt::MB_OK | zt::MB_ICONWARNING);
        return;
    }
    // The size is kept in 16 bits: a larger number leaves the old value in force.
    if (value > INT16_MAX) return;
    (width ? settings_.outputWidth : settings_.outputHeight) = static_cast<int16_t>(value);
}

void CFilePreviewPanel::PaintPreview() {
    // The paint DC is created even when there is nothing to draw, because a paint handler without
    // one leaves the area invalid and can be called again and again.
    wxPaintDC dc(preview_);
    const wxSize area = preview_->GetClientSize();
    // Scale needs a valid image and a positive size, and a window squeezed to nothing has neither
    // width nor height.
    if (!picture_.IsOk() || area.x <= 0 || area.y <= 0) return;
    // The picture is stretched over the whole area without keeping its proportions, so a square
    // one looks wider than it is.
    dc.DrawBitmap(wxBitmap(picture_.Scale(area.x, area.y)), 0, 0);
}

CFileDlg::CFileDlg(bool bOpenFileDialog, std::string defaultExt, std::string fileName, std::string filter,
                   wxWindow* parent)
    : open_(bOpenFileDialog),
      defaultExt_(std::move(defaultExt)),
      fileName_(std::move(fileName)),
      filter_(std::move(filter)),
      parent_(parent) {}

// Shows the dialog and, on OK, leaves the completed path in path_. A cancel, or an answer without
// paths, returns before path_ is touched and so keeps the earlier value.
int CFileDlg::DoModal() {
    zt::ui::FileDialogRequest request;
    request.parent = parent_;
    request.fileName = fileName_;
    request.filter = filter_;
    request.style = open_ ? wxFD_OPEN : (wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    request.extraControls = CreatePreviewPanel;

    // The previous pointer is kept and put back after the run, so a file dialog opened while
    // another is showing does not take away the outer one's string.
    std::string* outer = std::exchange(g_lastPreviewed, &lastPreviewed_);
    const zt::ui::FileDialogAnswer answer = zt::ui::DialogRunner::RunFileDialog(request);
    g_lastPreviewed = outer;
    if (answer.button != wxID_OK || answer.paths.empty()) return wxID_CANCEL;

    // Must be set before the test below, as GetBmpPathName derives its answer from path_.
    path_ = WithDefaultExtension(answer.paths.front(), defaultExt_);
    // A name typed rather than selected was never previewed: the picture to insert
    // must still be the chosen one.
    if (TheFileDlgSettings().insertMode && GetBmpPathName() != path_ && path_ != lastPreviewed_) {
        // Reached for a typed "a.jpg": its picture is the converted copy, not the file itself, and
        // the last preview was of another path. A typed "a.bmp" stands for itself and needs no
        // conversion. A failure still returns OK, with the copy removed by ConvertPicture.
        ConvertPicture(path_, GetBmpPathName());
        lastPreviewed_ = path_;
    }
    return wxID_OK;
}

}  // namespace korvane

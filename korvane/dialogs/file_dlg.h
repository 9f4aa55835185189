#pragma once
// CFileDlg: the open-file dialog with a picture preview below the file list, for
// opening a design or picture (insert mode 0) and for inserting a picture into the
// pattern (insert mode 1, which adds the colour count and the output size in cells).
// It runs through zt::ui::DialogRunner, so tests script the chosen file; the preview
// panel is a window of its own that tests drive through SetSelectedPath.

#include <string>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include "korvane/frame/core/file_preview.h"
#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CFilePreviewPanel : public zt::ui::ZtDialog<wxPanel> {
public:
    enum : int {
        IDD_OPEN = 292,
        IDD_INSERT = 346,
        IDC_PREVIEW = 1215,
        IDC_PICTURE_WIDTH = 1216,
        IDC_PICTURE_HEIGHT = 1217,
        IDC_COLOUR_FIRST = 1233,  // "原图", "二色素" .. "八色素"
        IDC_COLOUR_LAST = 1240,
        IDC_OUTPUT_WIDTH = 1117,
        IDC_OUTPUT_HEIGHT = 1118,
    };
    static constexpr int kPollMs = 200;

    // The layout follows settings.insertMode; the colour choice and the output size
    // are read from and written to `settings` as the controls change; lastPreviewed is
    // the file dialog's memory of the last path shown. When `parent` is a file dialog,
    // its selection is watched every kPollMs (GTK's file chooser tells wx of no
    // selection change).
    CFilePreviewPanel(wxWindow* parent, FileDlgSettings& settings, std::string& lastPreviewed);

    // Shows the picture that stands for `path`, the selected file: a design's
    // companion picture, a BMP file itself, anything else converted to the program's
    // Src/convert.bmp first (again only when the path differs from the last one).
    void SetSelectedPath(const std::string& path);
    const std::string& LastPreviewed() const { return lastPreviewed_; }
    // The picture shown; not Ok() when there is none.
    const wxImage& Picture() const { return picture_; }

protected:
    bool OnInitDialog() override;

private:
    void Poll();
    void OnOutputSizeChanged(int id);
    void PaintPreview();

    FileDlgSettings& settings_;
    std::string& lastPreviewed_;
    std::string polled_;
    wxImage picture_;
    wxWindow* preview_ = nullptr;
    wxTimer poll_;
};

class CFileDlg {
public:
    // bOpenFileDialog: open (else save); defaultExt completes a typed name without an
    // extension; filter in the Windows form "sch(*.sch)|*.sch|bmp(*.bmp)|*.bmp|". The
    // insert mode of TheFileDlgSettings() chooses the panel.
    CFileDlg(bool bOpenFileDialog, std::string defaultExt, std::string fileName, std::string filter,
             wxWindow* parent = nullptr);

    // wxID_OK or wxID_CANCEL.
    int DoModal();
    // The chosen file (after OK).
    const std::string& GetPathName() const { return path_; }
    // The chosen file when its name, in capitals, contains ".BMP"; otherwise the
    // program's Src/convert.bmp, which in insert mode holds the chosen picture
    // converted (or is missing when it does not convert).
    std::string GetBmpPathName() const { return BmpPathName(path_); }

private:
    bool open_;
    std::string defaultExt_;
    std::string fileName_;
    std::string filter_;
    wxWindow* parent_;
    std::string path_;
    std::string lastPreviewed_;
};

}  // namespace korvane

#pragma once
// The common dialogs (file, folder, colour, font) behind one door that tests can script: while
// a ScriptedDialogs lives, no dialog is shown; each request is recorded and answered
// from its queue (Cancel once the queue is empty). Message boxes have their own door,
// zt::MessageBox, scripted by zt::ScriptedMessageBoxes.

#include <deque>
#include <optional>
#include <string>
#include <vector>
#include <wx/colour.h>
#include <wx/filedlg.h>
#include <wx/font.h>

class wxWindow;

namespace zt::ui {

struct FileDialogRequest {
    wxWindow* parent = nullptr;
    std::string title;
    std::string folder;
    std::string fileName;
    // Pairs of text and pattern: "sch(*.sch)|*.sch|bmp(*.bmp)|*.bmp|" (the trailing '|'
    // of the Windows form is allowed).
    std::string filter;
    long style = wxFD_OPEN;
    int filterIndex = 0;
    // Builds controls below the file list (the picture preview).
    wxFileDialog::ExtraControlCreatorFunction extraControls = nullptr;
};

// The wildcard a file dialog is given for `filter`: without the closing '|'; in an open
// dialog each letter of a pattern matches either case ("*.pat" gives "*.[pP][aA][tT]"),
// as GTK matches a pattern's case and the compiler and other programs spell extensions
// differently. A save dialog keeps its patterns: wx appends their extension to a name.
std::string DialogWildcard(const std::string& filter, long style);

struct FileDialogAnswer {
    int button = wxID_CANCEL;  // wxID_OK or wxID_CANCEL
    std::vector<std::string> paths;
    int filterIndex = 0;

    // The path chosen with OK; nothing when the dialog was cancelled or chose none.
    std::optional<std::string> Chosen() const {
        if (button != wxID_OK || paths.empty() || paths.front().empty()) return std::nullopt;
        return paths.front();
    }
};

struct FolderDialogRequest {
    wxWindow* parent = nullptr;
    std::string title;
    std::string folder;  // where the browsing starts
};

struct FolderDialogAnswer {
    int button = wxID_CANCEL;
    std::string path;
};

struct ColourDialogRequest {
    wxWindow* parent = nullptr;
    std::optional<wxColour> initial;
};

struct ColourDialogAnswer {
    int button = wxID_CANCEL;
    wxColour colour;
};

struct FontDialogRequest {
    wxWindow* parent = nullptr;
    wxFont initial;
    wxColour colour;
    bool effects = true;  // underline, strike-out and colour
};

struct FontDialogAnswer {
    int button = wxID_CANCEL;
    wxFont font;
    wxColour colour;
};

class DialogRunner {
public:
    // A request without a folder starts in FileDialogStartFolder() (project_folder.h).
    static FileDialogAnswer RunFileDialog(const FileDialogRequest& request);
    static FolderDialogAnswer RunFolderDialog(const FolderDialogRequest& request);
    static ColourDialogAnswer RunColourDialog(const ColourDialogRequest& request);
    static FontDialogAnswer RunFontDialog(const FontDialogRequest& request);
};

// For tests: answers the dialogs while alive; restores the one before it.
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void AnswerFile(FileDialogAnswer answer) { files_.push_back(std::move(answer)); }
    void AnswerFolder(FolderDialogAnswer answer) { folders_.push_back(std::move(answer)); }
    void AnswerColour(ColourDialogAnswer answer) { colours_.push_back(std::move(answer)); }
    void AnswerFont(FontDialogAnswer answer) { fonts_.push_back(std::move(answer)); }

    std::vector<FileDialogRequest> fileRequests;
    std::vector<FolderDialogRequest> folderRequests;
    std::vector<ColourDialogRequest> colourRequests;
    std::vector<FontDialogRequest> fontRequests;

private:
    friend class DialogRunner;

    std::deque<FileDialogAnswer> files_;
    std::deque<FolderDialogAnswer> folders_;
    std::deque<ColourDialogAnswer> colours_;
    std::deque<FontDialogAnswer> fonts_;
    ScriptedDialogs* previous_;
};

}  // namespace zt::ui

/*
 * Runs the common dialogs modally and copies what the user chose into plain answer structs. Each
 * runner first looks at g_scripted: when it is set, the request is recorded there and the next
 * queued answer returned, before any wx dialog is built. Otherwise the request fills a dialog on
 * the stack, and the results are read only after OK, so a cancelled answer keeps its default
 * fields.
 */
#include "platform/ui/dialog_runner.h"

#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/fontdlg.h>

#include "platform/ui/project_folder.h"

namespace zt::ui {
namespace {

// The innermost living script, or null when real dialogs are shown. It is not owned: the
// constructor and destructor of ScriptedDialogs set and restore it.
ScriptedDialogs* g_scripted = nullptr;

template <typename Answer>
Answer Next(std::deque<Answer>& queue) {
    // A default-built answer has its button at wxID_CANCEL, so an exhausted queue acts like a user
    // who cancels.
    if (queue.empty()) return Answer{};
    Answer answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

}  // namespace

std::string DialogWildcard(const std::string& filter, long style) {
    std::string w = filter;
    while (!w.empty() && w.back() == '|') w.pop_back();
    if (style & wxFD_SAVE) return w;
    std::string out;
    bool pattern = false;  // the fields alternate: text, pattern, text, ...
    for (const char c : w) {
        // The separator flips the state before the letter test and, being no letter itself, is
        // copied unchanged. Thus "bmp(*.bmp)|*.bmp|" becomes "bmp(*.bmp)|*.[bB][mM][pP]": the text
        // field keeps its letters.
        if (c == '|') pattern = !pattern;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!pattern || !letter) {
            out += c;
            continue;
        }
        // ASCII cases differ only in bit 0x20: 'P' (0x50) gives 'p' (0x70), and clearing the bit
        // gives 'P' back.
        const char lower = static_cast<char>(c | 0x20);
        out += {'[', lower, static_cast<char>(lower & ~0x20), ']'};
    }
    return out;
}

namespace {

// wx takes the pairs without the closing '|' of the Windows form.
wxString Wildcard(const std::string& filter, long style) {
    return wxString::FromUTF8(DialogWildcard(filter, style));
}

}  // namespace

// Scripts nest like a stack through previous_, so they must be destroyed in the reverse order of
// their creation.
ScriptedDialogs::ScriptedDialogs() : previous_(g_scripted) { g_scripted = this; }

ScriptedDialogs::~ScriptedDialogs() { g_scripted = previous_; }

FileDialogAnswer DialogRunner::RunFileDialog(const FileDialogRequest& asked) {
    FileDialogRequest request = asked;
    // Filled in before the script check, so a recorded request shows the folder the dialog would
    // have started in; its filter is recorded as given, without the case expansion.
    if (request.folder.empty()) request.folder = FileDialogStartFolder();
    if (g_scripted) {
        g_scripted->fileRequests.push_back(request);
        return Next(g_scripted->files_);
    }
    wxFileDialog dialog(request.parent, wxString::FromUTF8(request.title), wxString::FromUTF8(request.folder),
                        wxString::FromUTF8(request.fileName), Wildcard(request.filter, request.style), request.style);
    if (request.extraControls) dialog.SetExtraControlCreator(request.extraControls);
    dialog.SetFilterIndex(request.filterIndex);
    FileDialogAnswer answer;
    answer.button = dialog.ShowModal() == wxID_OK ? wxID_OK : wxID_CANCEL;
    if (answer.button != wxID_OK) return answer;
    wxArrayString paths;
    // wx wants GetPaths for a dialog with multiple selection and GetPath for a single one.
    if (request.style & wxFD_MULTIPLE) {
        dialog.GetPaths(paths);
    } else {
        paths.Add(dialog.GetPath());
    }
    for (const wxString& p : paths) answer.paths.push_back(p.utf8_string());
    answer.filterIndex = dialog.GetFilterIndex();
    return answer;
}

FolderDialogAnswer DialogRunner::RunFolderDialog(const FolderDialogRequest& request) {
    if (g_scripted) {
        g_scripted->folderRequests.push_back(request);
        return Next(g_scripted->folders_);
    }
    wxDirDialog dialog(request.parent, wxString::FromUTF8(request.title), wxString::FromUTF8(request.folder),
                       wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    FolderDialogAnswer answer;
    answer.button = dialog.ShowModal() == wxID_OK ? wxID_OK : wxID_CANCEL;
    if (answer.button == wxID_OK) answer.path = dialog.GetPath().utf8_string();
    return answer;
}

ColourDialogAnswer DialogRunner::RunColourDialog(const ColourDialogRequest& request) {
    if (g_scripted) {
        g_scripted->colourRequests.push_back(request);
        return Next(g_scripted->colours_);
    }
    wxColourData data;
    // Without an initial colour the dialog opens with the default of wxColourData.
    if (request.initial) data.SetColour(*request.initial);
    wxColourDialog dialog(request.parent, &data);
    ColourDialogAnswer answer;
    answer.button = dialog.ShowModal() == wxID_OK ? wxID_OK : wxID_CANCEL;
    if (answer.button == wxID_OK) answer.colour = dialog.GetColourData().GetColour();
    return answer;
}

FontDialogAnswer DialogRunner::RunFontDialog(const FontDialogRequest& request) {
    if (g_scripted) {
        g_scripted->fontRequests.push_back(request);
        return Next(g_scripted->fonts_);
    }
    wxFontData data;
    data.SetInitialFont(request.initial);
    data.SetColour(request.colour);
    data.EnableEffects(request.effects);
    wxFontDialog dialog(request.parent, data);
    FontDialogAnswer answer;
    answer.button = dialog.ShowModal() == wxID_OK ? wxID_OK : wxID_CANCEL;
    // After a cancel, font and colour stay default-built, so callers must look at button first.
    if (answer.button == wxID_OK) {
        answer.font = dialog.GetFontData().GetChosenFont();
        answer.colour = dialog.GetFontData().GetColour();
    }
    return answer;
}

}  // namespace zt::ui

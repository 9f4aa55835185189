/*
 * Takes project paths from the command line, the file dialog and other programs. The first is only
 * checked here; the other two end in the core's OpenProject.
 */
#include "dezad/ui/buildup_document.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <wx/app.h>

#include "platform/ui/dialog_runner.h"
#include "platform/win/ascii_case.h"
#include "platform/win/program_folder.h"

namespace dezad {

bool BuildupDocument::OnOpenDocument(const std::string& path) {
    const auto found = zt::FindPathNoCase(path);
    if (!found) return false;
    // With an error code passed in, is_regular_file answers false on a failure instead of
    // throwing, so the failure ends in the message below.
    std::error_code error;
    if (std::filesystem::is_regular_file(*found, error)) return true;
    // There, but no file to read (a FIFO, a link to a device): named, not passed over.
    CBuildupDoc::ShowUnreadProject(*found);
    return false;
}

void BuildupDocument::OnFileOpen() {
    const zt::ui::FileDialogAnswer answer = zt::ui::DialogRunner::RunFileDialog(
        {.parent = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr,
         .filter = "SCH(*.SCH)|*.SCH|",
         .style = wxFD_OPEN | wxFD_FILE_MUST_EXIST});
    if (answer.button == wxID_OK && !answer.paths.empty()) core_.OpenProject(answer.paths.front());
}

void BuildupDocument::OpenProjectMessage(std::span<const uint8_t> bytes) {
    // The bytes of "a.sch", a zero and leftovers give "a.sch"; empty data gives an empty path.
    const std::string path(bytes.begin(), std::find(bytes.begin(), bytes.end(), uint8_t{0}));
    if (zt::HasExtensionNoCase(path, "sch")) core_.OpenProject(path);
}

}  // namespace dezad

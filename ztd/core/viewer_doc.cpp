#include "ztd/core/viewer_doc.h"

#include "libs/machine_records/project_header.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"
#include "stovik/core/project_message.h"
#include "stovik/core/stovik_doc.h"
#include "ztd/core/file_access.h"
#include "ztd/core/machine_word.h"

namespace ztd {

CStovikDoc::OpenResult CStovikDoc::OpenProject(const std::string& named) {
    // The design program names its project ".SCH" whatever the file's case: the title and
    // the save show the file as it is spelt on disk.
    const std::string path = zt::FindPathNoCase(named).value_or(named);
    const FilePrefix header = ReadProjectHeader(path);
    if (header.status == ReadStatus::Missing) return OpenResult::Missing;
    // A file that is there but no project (no regular file, not a project's head) is
    // named as the folder spells it: no machine file beside it is to blame.
    if (header.status == ReadStatus::Failed || !IsProjectHeader(header.bytes)) {
        zt::MessageBox("读取工程文件失败: " + path, "错误", zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
        return OpenResult::Unreadable;
    }
    if (saveModified_ && !saveModified_()) return OpenResult::Kept;
    if (view_ != nullptr) {
        view_->ShowProjectPath(path);
        if (view_->ProjectOpened(zt::StripExtension(path), MachineWordFromHeader(header.bytes))) savePath_ = path;
    }
    return OpenResult::Opened;
}

CStovikDoc::OpenResult CStovikDoc::OpenSentProject(std::span<const uint8_t> bytes) {
    const std::string path = stovik::PathOfMessage(bytes);
    if (!stovik::IsProjectFile(path)) return OpenResult::Missing;
    return OpenProject(path);
}

std::string ProjectTitle(std::string_view currentTitle, std::string_view path) {
    return stovik::ProjectTitle(currentTitle, path);
}

void CStovikDoc::OnNewDocument() {
    savePath_.clear();
    if (view_ != nullptr) view_->NewParams();
}

bool CStovikDoc::OnFileSave(const AskSavePath& ask) {
    if (savePath_.empty()) return OnFileSaveAs(ask);
    return view_ == nullptr || view_->SaveParams(savePath_);
}

bool CStovikDoc::OnFileSaveAs(const AskSavePath& ask) {
    const std::optional<std::string> path = ask ? ask() : std::nullopt;
    if (!path) return false;
    savePath_ = *path;
    return view_ == nullptr || view_->SaveParams(savePath_);
}

}  // namespace ztd

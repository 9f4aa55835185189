#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// The viewer's document. It holds no data of its own beyond the path the parameters
// are saved under; opening a project reads the project header and hands the machine
// word and the base path to the view, which loads the machine and parameter files.
namespace ztd {

// What the document asks of its view (and the frame's title).
class ViewerDocSink {
public:
    virtual ~ViewerDocSink() = default;
    // The project's header was read: the title shows its path, as ProjectTitle makes it.
    virtual void ShowProjectPath(const std::string& path) = 0;
    // Whether the project's machine files were read (the project is the open one now).
    virtual bool ProjectOpened(const std::string& base, uint32_t word) = 0;
    // A new document: the parameter pages take the templates.
    virtual void NewParams() = 0;
    // True when both parameter files were written; a failure was shown.
    virtual bool SaveParams(const std::string& path) = 0;
    // Whether the parameter pages hold edits not saved yet.
    virtual bool ParamsModified() = 0;
};

// The frame's title for an opened project, as the simulation makes its own: the title up
// to its first '[' followed by "[" path "]" ("ZTD[path]", one bracketed part).
std::string ProjectTitle(std::string_view currentTitle, std::string_view path);

class CStovikDoc {
public:
    // Asked before a project replaces edits not saved yet: false keeps them (the user
    // cancelled, or the save failed).
    using SaveModified = std::function<bool()>;

    explicit CStovikDoc(ViewerDocSink* view = nullptr, SaveModified saveModified = {})
        : view_(view), saveModified_(std::move(saveModified)) {}

    enum class OpenResult {
        Missing,     // nothing happens and nothing is shown
        Unreadable,  // "读取工程文件失败" was shown; nothing else changes
        Kept,        // the edits not saved were kept: nothing else changes
        Opened,
    };
    // Opens a project by the path of its ".sch" file, once the edits not saved yet
    // were let go. Once its machine files were read the parameters are saved beside
    // it: the save path becomes the project's path.
    OpenResult OpenProject(const std::string& path);
    // A project path another program sent (to the frame's title), by the simulation's
    // rules (stovik/core/project_message.h): the bytes up to the first zero, opened only
    // when they name an existing project file (Missing otherwise).
    OpenResult OpenSentProject(std::span<const uint8_t> bytes);

    // New: the save path is cleared and the pages reload the templates.
    void OnNewDocument();

    // The file dialog of Save As: the chosen path, or nullopt when cancelled.
    using AskSavePath = std::function<std::optional<std::string>()>;
    // Save: Save As while no save path is known, else the parameters are saved there
    // (the ".PRM" and ".SET" of that path; the project file itself is never written).
    // False when cancelled or when a file could not be written.
    bool OnFileSave(const AskSavePath& ask);
    // Save As: the chosen path becomes the save path and the parameters are saved.
    bool OnFileSaveAs(const AskSavePath& ask);

    // The parameter pages hold edits not saved yet.
    bool IsModified() const { return view_ != nullptr && view_->ParamsModified(); }

    const std::string& SavePath() const { return savePath_; }

private:
    ViewerDocSink* view_;
    SaveModified saveModified_;
    std::string savePath_;
};

}  // namespace ztd

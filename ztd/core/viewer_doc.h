#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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
    virtual void SaveParams(const std::string& path) = 0;
};

// The frame's title for an opened project, as the simulation makes its own: the title up
// to its first '[' followed by "[" path "]" ("ZTD[path]", one bracketed part).
std::string ProjectTitle(std::string_view currentTitle, std::string_view path);

class CStovikDoc {
public:
    explicit CStovikDoc(ViewerDocSink* view = nullptr) : view_(view) {}

    enum class OpenResult {
        Missing,     // nothing happens and nothing is shown
        Unreadable,  // "读取工程文件失败" was shown; nothing else changes
        Opened,
    };
    // Opens a project by the path of its ".sch" file. Once its machine files were read
    // the parameters are saved beside it: the save path becomes the project's path.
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
    bool OnFileSave(const AskSavePath& ask);
    // Save As: the chosen path becomes the save path and the parameters are saved.
    bool OnFileSaveAs(const AskSavePath& ask);

    const std::string& SavePath() const { return savePath_; }

private:
    ViewerDocSink* view_;
    std::string savePath_;
};

}  // namespace ztd

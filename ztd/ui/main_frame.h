#pragma once
// The viewer's main window: 770 × 600 pixels at the top right of the screen, of a fixed
// size (no maximise box, no size grip), menu 128,
// a status bar of four panes and the one scrolling view. While its title is the bare
// program name, the design program finds it by that title and sends it project paths.
// It is the document's sink: it names the open project in the title and hands the
// project and the parameter files to the view.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/ui/title_mailbox.h"
#include "platform/ui/mfc/zt_main_frame.h"
#include "platform/ui/mfc/zt_single_doc.h"
#include "ztd/core/viewer_doc.h"

namespace ztd {

class CStovikView;
class ViewerDocument;

// The frame's title without a project, and the name other programs look it up by.
inline constexpr const char* kProgramTitle = "ZTD";
inline constexpr int kFrameWidth = 770;
// The name the save question gives a document that has no save path yet.
inline constexpr const char* kUntitled = "无标题";
// The status bar's message pane when there is nothing to say.
inline constexpr const char* kIdleMessage = "就绪";
inline constexpr int kFrameHeight = 600;

class CMainFrame : public zt::ui::ZtMainFrame, public ViewerDocSink {
public:
    // Hidden; its view is made, but only the document's first New or Open gives the
    // view its initial update.
    CMainFrame();
    ~CMainFrame() override;

    // Binds the title's mailbox while the title is the bare program name; drops it
    // otherwise.
    void SetTitle(const wxString& title) override;
    // A message to the frame's title: its bytes up to the first zero are a project
    // path, opened when it names an existing project file. While edits wait to be
    // saved, the project is opened (and the question asked) once the sender has its
    // answer: the design program does not wait on the user.
    intptr_t OnCopyData(std::span<const uint8_t> bytes);

    ViewerDocument& GetDocument() { return *document_; }
    zt::ui::ZtSingleDoc& GetSingleDoc() { return *singleDoc_; }
    CStovikView* GetView() const { return view_; }
    bool IsTitleListening() const { return titleBox_.IsListening(); }

    // ViewerDocSink. The title names a project only once its machine files were read;
    // a project whose machine files cannot be read is reported, naming the file, and the
    // title and the shown program stay those of the project open before.
    void ShowProjectPath(const std::string& path) override;
    bool ProjectOpened(const std::string& base, uint32_t word) override;
    void NewParams() override;
    bool SaveParams(const std::string& path) override;
    bool ParamsModified() override;

private:
    // Closing asks whether to save edits not saved yet; Cancel, or a save that failed,
    // keeps the window open.
    void OnClose(wxCloseEvent& event);
    // The lock-key indicators of the status bar follow the keyboard.
    void OnIdle(wxIdleEvent& event);

    std::unique_ptr<ViewerDocument> document_;
    std::unique_ptr<zt::ui::ZtSingleDoc> singleDoc_;
    CStovikView* view_ = nullptr;
    zt::ui::TitleMailbox titleBox_;
    // The path of the project whose header was just read, until its files are.
    std::string openingPath_;
};

}  // namespace ztd

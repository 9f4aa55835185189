#pragma once
// The program's main window: no menu; the build-up view between the row ruler on the
// left and the information panel on the right, the header bar and the needle ruler in
// one row below. While its title is the bare program name, other programs find it by
// that title.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "dezad/core/buildup_doc.h"
#include "dezad/core/carrier_shares.h"
#include "platform/ui/mfc/zt_main_frame.h"
#include "platform/ui/mfc/zt_single_doc.h"
#include "platform/ui/title_mailbox.h"

namespace dezad {

class BuildupDocument;
class CBuildupView;
class CHeaderBar;
class CInfoBar;
class CNeedleRulerBar;
class CRowRulerBar;

// The frame's title without a project, and the name other programs look it up by.
inline constexpr const char* kProgramTitle = "Dezad";

class CMainFrame : public zt::ui::ZtMainFrame {
public:
    // The frame of the given size (the display's work area by default) with its bars,
    // the view and the mailbox's tip window; hidden.
    explicit CMainFrame(const wxSize& size = wxDefaultSize);
    ~CMainFrame() override;

    // False when the tip window could not be made.
    bool IsCreated() const { return created_; }

    // Binds the title's mailbox while the title is the bare program name; drops it
    // otherwise.
    void SetTitle(const wxString& title) override;
    // A message to the frame's title: the data is a project path (dwData is not
    // looked at).
    intptr_t OnCopyData(std::span<const uint8_t> bytes);
    // Opens a project path of a message once the message is answered: a box its open
    // may show never keeps the sender waiting.
    void OpenProjectMessage(std::span<const uint8_t> bytes);

    // The main frame's carrier shares, which a load fills and the panel shows.
    CarrierShares& Shares() { return shares_; }

    BuildupDocument& GetDocument() { return *document_; }
    zt::ui::ZtSingleDoc& GetSingleDoc() { return *singleDoc_; }
    CBuildupView* GetView() const { return view_; }
    CRowRulerBar* GetRowRuler() const { return rowRuler_; }
    CInfoBar* GetInfoBar() const { return infoBar_; }
    CNeedleRulerBar* GetNeedleRuler() const { return needleRuler_; }
    CHeaderBar* GetHeaderBar() const { return headerBar_; }
    bool IsTitleListening() const { return titleBox_.IsListening(); }

private:
    // What the document asks of the frame: the title and the shares, and the view's
    // layout after a load.
    class Shell : public BuildupShell {
    public:
        explicit Shell(CMainFrame& frame) : frame_(frame) {}
        std::string GetTitle() const override;
        void SetTitle(const std::string& title) override;
        CarrierShares& Shares() override { return frame_.shares_; }
        void LayoutAfterLoad() override;

    private:
        CMainFrame& frame_;
    };

    void CreateBars();

    CarrierShares shares_;
    Shell shell_{*this};
    std::unique_ptr<BuildupDocument> document_;
    std::unique_ptr<zt::ui::ZtSingleDoc> singleDoc_;
    CNeedleRulerBar* needleRuler_ = nullptr;
    CRowRulerBar* rowRuler_ = nullptr;
    CInfoBar* infoBar_ = nullptr;
    CHeaderBar* headerBar_ = nullptr;
    CBuildupView* view_ = nullptr;
    zt::ui::TitleMailbox titleBox_;
    bool created_ = false;
};

// The program's main frame while it lives; null before and after.
CMainFrame* TheMainFrame();

}  // namespace dezad

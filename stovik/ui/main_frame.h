#pragma once
// The program's main window: menu 128, the flat tool bar of the view's tools and
// colours, and the fixed 2 × 3 grid of the six panes around the one document. While
// its title is the bare program name, other programs find it by that title.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/ui/mfc/zt_main_frame.h"
#include "platform/ui/mfc/zt_single_doc.h"
#include "platform/ui/mfc/zt_splitter_grid.h"
#include "platform/ui/title_mailbox.h"

namespace stovik {

class CConView;
class StovikDocument;

// The frame's title without a project, and the name other programs look it up by.
inline constexpr const char* kProgramTitle = "Stovik";

// The pane grid: only the bar between the view's column and the panel's may be
// dragged, and only by a press right of the narrow first column and below the short
// first row of the main window.
class CSplitterWndEx : public zt::ui::ZtSplitterGrid {
public:
    CSplitterWndEx(wxWindow* parent, const wxSize& size);

    // Whether a press at a client point of the grid reaches the grid's own handling.
    bool AcceptsPress(const wxPoint& pos) const;

protected:
    bool TryBefore(wxEvent& event) override;
};

class CMainFrame : public zt::ui::ZtMainFrame {
public:
    // The frame of the given size (the display's work area by default) with its bars,
    // the mailbox's tip window and the panes, each initialised; hidden.
    explicit CMainFrame(const wxSize& size = wxDefaultSize);
    ~CMainFrame() override;

    // False when the tool bar, the tip window or the panes could not be made.
    bool IsCreated() const { return created_; }

    // Binds the title's mailbox while the title is the bare program name; drops it
    // otherwise.
    void SetTitle(const wxString& title) override;
    // Shows the frame, always maximised.
    void ActivateFrame();
    // A message to the frame's title: the data is a project path, opened without
    // bringing the frame forward.
    intptr_t OnCopyData(std::span<const uint8_t> bytes);

    StovikDocument& GetDocument() { return *document_; }
    zt::ui::ZtSingleDoc& GetSingleDoc() { return *singleDoc_; }
    CSplitterWndEx* GetSplitter() const { return splitter_; }
    // The columns' widths at the frame's present size.
    const std::array<int, 3>& ColumnWidths() const { return columnWidths_; }
    bool IsTitleListening() const { return titleBox_.IsListening(); }

private:
    bool CreateBars();
    bool OnCreateClient();
    // The machine panel's column widens to the width the panel needs while the view's
    // column keeps 45 % of the width; the panel scrolls in its column where it is
    // still larger.
    void FitPanelColumn(const CConView* panel);
    void OnSize(wxSizeEvent& event);
    // Sets the columns' widths and keeps their shares of `width`.
    void SetColumnWidths(const std::array<int, 3>& widths, int width);

    std::unique_ptr<StovikDocument> document_;
    std::unique_ptr<zt::ui::ZtSingleDoc> singleDoc_;
    CSplitterWndEx* splitter_ = nullptr;
    std::array<int, 3> columnWidths_{};
    // Each column's share of the width, which every resize keeps: shares taken again from
    // rounded widths would collapse once a window manager's first, near-empty size passed.
    std::array<double, 3> columnShares_{};
    zt::ui::TitleMailbox titleBox_;
    bool created_ = false;
};

}  // namespace stovik

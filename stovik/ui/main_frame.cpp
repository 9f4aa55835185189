#include "stovik/ui/main_frame.h"

#include <algorithm>
#include <cmath>

#include <wx/accel.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "libs/zttip/zt_tooltip.h"
#include "platform/ui/raster_printout.h"
#include "platform/ui/res_tables.h"
#include "platform/ui/title_mailbox.h"
#include "stovik/ui/app_messages.h"
#include "stovik/ui/con_view.h"
#include "stovik/ui/count0.h"
#include "stovik/ui/knit_tip.h"
#include "stovik/ui/line_number_view.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/res_about.h"
#include "stovik/ui/res_menu.h"
#include "stovik/ui/res_toolbar.h"
#include "stovik/ui/row_number_view.h"
#include "stovik/ui/selected_color_view.h"
#include "stovik/ui/stovik_document.h"
#include "stovik/ui/stovik_view.h"

namespace stovik {
namespace {

// The shares of the client area: columns in hundredths of the width, the first row in
// hundredths of the height; presses in the strips of 3 % and 4 % never reach the grid.
constexpr std::array<int, 3> kColumnShares = {2, 65, 33};
constexpr int kFirstRowShare = 4;
// The view's column keeps this share of the width or more when the panel's widens.
constexpr int kViewShareAtLeast = 45;
constexpr double kPressStripX = 0.03;
constexpr double kPressStripY = 0.04;
// The one bar that may be dragged: between the view's column and the panel's.
constexpr int kDraggableColumnBar = 1;

wxSize DisplayWorkArea() { return wxDisplay(0u).GetClientArea().GetSize(); }

}  // namespace

CSplitterWndEx::CSplitterWndEx(wxWindow* parent, const wxSize& size)
    : ZtSplitterGrid(parent, wxID_ANY, 2, 3, wxPoint(0, 0), size) {}

bool CSplitterWndEx::AcceptsPress(const wxPoint& pos) const {
    const wxWindow* top = wxGetTopLevelParent(const_cast<CSplitterWndEx*>(this));
    const wxSize client = top != nullptr ? top->GetClientSize() : GetClientSize();
    return pos.x > client.x * kPressStripX && pos.y > client.y * kPressStripY;
}

bool CSplitterWndEx::TryBefore(wxEvent& event) {
    if (event.GetEventType() == wxEVT_LEFT_DOWN && event.GetEventObject() == this &&
        !AcceptsPress(static_cast<wxMouseEvent&>(event).GetPosition()))
        return true;
    return ZtSplitterGrid::TryBefore(event);
}

CMainFrame::CMainFrame(const wxSize& size)
    : ZtMainFrame(nullptr, wxID_ANY, kProgramTitle, wxDefaultPosition, size == wxDefaultSize ? DisplayWorkArea() : size),
      document_(std::make_unique<StovikDocument>()),
      singleDoc_(std::make_unique<zt::ui::ZtSingleDoc>(*document_, "")),
      titleBox_(kProgramTitle, [this](std::span<const uint8_t> bytes) { return OnCopyData(bytes); }) {
    SetIcon(ProgramIcon());
    wxMenuBar* menu = zt::ui::BuildMenuBar(MainMenu128());
    for (const MenuHelp& help : MainMenuHelp()) menu->SetHelpString(help.id, wxString::FromUTF8(help.status.data(), help.status.size()));
    SetMenuBar(menu);
    // The framework's print key; the menu's own keys come with its labels.
    wxAcceleratorEntry print(wxACCEL_CTRL, 'P', zt::ui::kIdFilePrint);
    SetAcceleratorTable(wxAcceleratorTable(1, &print));
    // The view prints whichever pane has the focus; the page setup is the program's.
    const auto printView = [this](wxCommandEvent& event) {
        CStovikView* view = FindStovikView();
        if (view == nullptr) return;
        if (event.GetId() == zt::ui::kIdFilePrintPreview)
            zt::ui::ShowPrintPreview(view, view->PrintedPicture());
        else
            zt::ui::PrintPictureWithDialog(view, view->PrintedPicture());
    };
    Bind(wxEVT_MENU, printView, zt::ui::kIdFilePrint);
    Bind(wxEVT_MENU, printView, zt::ui::kIdFilePrintPreview);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { zt::ui::ShowPrintSetup(this); }, zt::ui::kIdFilePrintSetup);
    // The tool bar's and the menu's status texts show here.
    CreateStatusBar(1);
    created_ = CreateBars() && CreateKnitTip(*this) && OnCreateClient();
    Bind(wxEVT_SIZE, &CMainFrame::OnSize, this);
    SetTitle(kProgramTitle);
}

CMainFrame::~CMainFrame() {
    titleBox_.Close();
    SetMainSplitter(nullptr);
    // The tip outlives the frame: no message may reach the panes any more.
    KnitTip().SetHooks({});
    // The panes go before the document they show.
    if (splitter_ != nullptr) splitter_->Destroy();
}

bool CMainFrame::CreateBars() {
    wxToolBar* bar = wxFrame::CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL);
    if (bar == nullptr) return false;
    bar->SetToolBitmapSize(wxSize(kToolImageSize, kToolImageSize));
    return zt::ui::FillToolBar(bar, MainToolBar(), ToolBarImages());
}

bool CMainFrame::OnCreateClient() {
    const wxSize client = GetClientSize();
    const int firstRow = client.y * kFirstRowShare / 100;
    const int secondRow = client.y * (100 - kFirstRowShare) / 100;

    splitter_ = new CSplitterWndEx(this, client);
    StovikDocument* document = document_.get();
    // The order of creation is the panes' order in the document's view list.
    auto* corner = new CSelectedColorView(splitter_, document);
    splitter_->SetPane(0, 0, corner);
    splitter_->SetPane(0, 1, new CRowNumberView(splitter_, document));
    splitter_->SetPane(0, 2, new CCount0(splitter_, document));
    auto* view = new CStovikView(splitter_, document);
    splitter_->SetPane(1, 1, view);
    splitter_->SetPane(1, 0, new CLineNumberView(splitter_, document));
    auto* panel = new CConView(splitter_, document);
    splitter_->SetPane(1, 2, panel);
    std::array<int, 3> widths{};
    for (size_t i = 0; i < kColumnShares.size(); ++i) widths[i] = client.x * kColumnShares[i] / 100;
    SetColumnWidths(widths, client.x);
    splitter_->SetRowHeight(0, firstRow);
    splitter_->SetRowHeight(1, secondRow);
    splitter_->SetColumnBarDraggable(kDraggableColumnBar, true);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(splitter_, 1, wxEXPAND);
    SetSizer(sizer);
    splitter_->RecalcLayout();

    SetMainSplitter(splitter_);
    // Commands and their update-UI reach the view first, then the document.
    SetActiveView(view);
    const std::vector<zt::ui::ZtView*> views = document_->GetViews();
    for (zt::ui::ZtView* pane : views) pane->OnInitialUpdate();
    FitPanelColumn(panel);
    return true;
}

void CMainFrame::FitPanelColumn(const CConView* panel) {
    if (panel->GetForm() == nullptr) return;
    const int width = GetClientSize().x;
    // The grid gives the last column what the two bars leave.
    const int needed = panel->GetForm()->GetBestSize().x + 2 * zt::ui::kSplitterGap;
    const int widest = width - columnWidths_[0] - width * kViewShareAtLeast / 100;
    const int column = std::min(needed, widest);
    if (column <= columnWidths_[2]) return;
    SetColumnWidths({columnWidths_[0], width - columnWidths_[0] - column, column}, width);
    splitter_->RecalcLayout();
}

void CMainFrame::SetColumnWidths(const std::array<int, 3>& widths, int width) {
    columnWidths_ = widths;
    for (size_t i = 0; i < widths.size(); ++i) {
        columnShares_[i] = width > 0 ? static_cast<double>(widths[i]) / width : 0.0;
        splitter_->SetColumnWidth(static_cast<int>(i), widths[i]);
    }
}

void CMainFrame::OnSize(wxSizeEvent& event) {
    event.Skip();
    const wxSize client = GetClientSize();
    if (splitter_ == nullptr || client.x == 0 || client.y == 0) return;
    // Each column keeps its share of the width; the rows keep their heights.
    for (size_t i = 0; i < columnWidths_.size(); ++i) {
        columnWidths_[i] = std::max(static_cast<int>(std::lround(client.x * columnShares_[i])), 0);
        splitter_->SetColumnWidth(static_cast<int>(i), columnWidths_[i]);
    }
    Layout();
    splitter_->RecalcLayout();
}

void CMainFrame::SetTitle(const wxString& title) {
    ZtMainFrame::SetTitle(title);
    titleBox_.FollowTitle(title);
}

void CMainFrame::ActivateFrame() { ShowMaximised(); }

intptr_t CMainFrame::OnCopyData(std::span<const uint8_t> bytes) {
    OpenProjectMessage(bytes);
    return 0;
}

}  // namespace stovik

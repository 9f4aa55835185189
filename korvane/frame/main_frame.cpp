/*
 * Builds the main window and joins documents, notebook pages, bars, settings, timers and
 * clipboard. The document manager asks for pages through the callbacks given in the constructor;
 * pages_ ties a page window to its document, and the active document is found from the notebook's
 * selection through that list. Menu commands arrive in OnCommand, while OnUpdateCommand supplies
 * their enabled and checked states. The bar switches share displayFlags_ and viewFlags_, which
 * must be filled before the bars are shown. The free functions at the end reach the active design
 * through g_mainFrame.
 */
#include "korvane/frame/main_frame.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include <wx/aui/auibook.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <wx/clipbrd.h>
#include <wx/image.h>

#include "korvane/app/korvane_document.h"
#include "korvane/compile/yarn_dumu.h"
#include "korvane/dialogs/about_dlg.h"
#include "korvane/dialogs/browse_piece_dlg.h"
#include "korvane/dialogs/mirror_code_dlg.h"
#include "korvane/dialogs/options_dlg.h"
#include "korvane/dialogs/overview_dlg.h"
#include "korvane/dialogs/shadow_dlg.h"
#include "korvane/dialogs/shortcut_key_dlg.h"
#include "korvane/dialogs/upgrade_record_dlg.h"
#include "korvane/dialogs/user_macro_dlg.h"
#include "korvane/dialogs/yarn_dumu_dlg.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/dec_table.h"
#include "korvane/document/project_file.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/frame/child_frame.h"
#include "korvane/frame/core/auto_save.h"
#include "korvane/frame/core/clipboard_codes.h"
#include "korvane/frame/core/design_size.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/core/factory_reset.h"
#include "korvane/frame/core/file_preview.h"
#include "korvane/frame/core/main_frame_presence.h"
#include "korvane/frame/core/piece_tree.h"
#include "korvane/frame/desktop_commands.h"
#include "korvane/frame/mdi_client.h"
#include "korvane/frame/status_panes.h"
#include "korvane/res/string_catalogue.h"
#include "korvane/res/ui/menus.h"
#include "korvane/res/ui/toolbars.h"
#include "korvane/settings/zt_settings.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "platform/ui/mfc/zt_child_frame.h"
#include "platform/ui/paint_under_children.h"
#include "platform/ui/project_folder.h"
#include "platform/ui/res_tables.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/utf8_text.h"
#include "platform/win/ascii_case.h"
#include "platform/ui/raster_printout.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

// Set near the end of the constructor and cleared by the destructor, so GetMainFrame() returns
// null while the frame is still being built.
CMainFrame* g_mainFrame = nullptr;

// Commands of the framework's menus.
constexpr int kFileNew = 57600;
constexpr int kFileOpen = 57601;
constexpr int kFileClose = 57602;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
constexpr int kAppExit = 57665;
constexpr int kViewToolBar = 59392;
constexpr int kViewStatusBar = 59393;
constexpr int kStartPaint = 32845;
constexpr int kStartCalculator = 32846;
constexpr int kOpenComputer = 32850;
constexpr int kOpenManual = 32832;
constexpr int kOpenBrowser = 32851;
constexpr int kOpenFolder = 32888;
constexpr int kOnlineUpgrade = 32891;
constexpr int kUpgradeRecord = 32908;
constexpr int kFactoryReset = 32919;
constexpr int kBrowsePieces = 32942;
constexpr int kMirrorPairs = 32890;
constexpr int kShadow = 32941;
constexpr int kOptions = 32701;
constexpr int kYarnDumu = 32967;
constexpr int kShortcutKeys = 32889;
constexpr int kUserMacro = 36018;

// The lowest and highest command ids the frame's menus and bars carry.
constexpr int kFirstCommand = 32601;
// OnUpdateCommand is bound to this range only; an id outside it gets no enabled or checked state
// from the frame.
constexpr int kLastCommand = 59999;

std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The format gives 19 characters for a four-digit year, which fit with the terminator.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// The size of the largest display: what the screen rasters start at.
wxSize LargestDisplaySize() {
    // Starting from 1 x 1 keeps the size positive even if no display is reported. Width and height
    // are maximised separately: displays of 1920 x 1080 and 1080 x 1920 give 1920 x 1920.
    wxSize largest(1, 1);
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxSize size = wxDisplay(i).GetGeometry().GetSize();
        largest.x = std::max(largest.x, size.x);
        largest.y = std::max(largest.y, size.y);
    }
    return largest;
}

// What another program may have opened: an existing regular file of a kind File > Open
// takes, a project or a picture (a folder or a pipe would hang or fail the readers).
bool IsOpenableFile(const std::string& path) {
    // stat follows links, so a link to a regular file passes, but the extension is tested on the
    // link's own name.
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           (zt::HasExtensionNoCase(path, "sch") || zt::HasExtensionNoCase(path, "bmp"));
}

// The path as the document manager compares it: absolute, "." and ".." resolved. A link
// keeps its own name: a project is read, and named, by the name in its folder, never by
// what the link points to.
std::string NormalPath(const std::string& path) {
    // The error code keeps absolute() from throwing; on failure the path goes on as it was given.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return path;
    // Works on the text alone, without reading the disk: "/work/a/../b.sch" becomes "/work/b.sch".
    return absolute.lexically_normal().string();
}

// 32604 is left out of the range, so OnCommand and OnUpdateCommand treat it in their switches like
// an ordinary command.
bool IsViewBarCommand(int id) { return id >= kIdShowTips && id <= kIdOverview && id != 32604; }

}  // namespace

// The order of the steps matters: the menu bar must exist before the recent files are put in it,
// the flags before the bars are shown by them, and the bars before the macro dialog and the
// notebook bindings that use them.
CMainFrame::CMainFrame(CZTTooltip* tip)
    : ZtMainFrame(nullptr, wxID_ANY, zt::ui::Utf8(LoadString(IDS_STRING40010))),
      docManager_({.createDocument = [] { return std::make_unique<CKorvaneDocument>(); },
                   .createFrame = [this](zt::ui::ZtDocument& document) { return CreateChildFrame(document); },
                   .activateFrame = [this](zt::ui::ZtDocument& document) { ActivateChildFrame(document); },
                   .untitledBase = "Draw"}) {
    SetMenuBar(zt::ui::BuildMenuBar(MainMenu129()));
    // The folder last used by the file dialogs is kept in the settings. The two functions hold no
    // pointer to the frame, and the destructor replaces them with an empty store.
    zt::ui::SetProjectFolderStore(
        {.load = [] { return TheSettings().Text(setting::kFileDialogFolder); },
         .save =
             [](const std::string& folder) {
                 // A program folder that cannot be written only costs the memory of the folder.
                 if (TheSettings().SetText(setting::kFileDialogFolder, folder))
                     TheSettings().Save();
             }});
    docManager_.LoadRecentFileList(kRecentFileListKey);
    UpdateRecentFileMenu();

    displayFlags_ = LoadDisplayFlags(TheSettings());
    // Must come before LoadGlobalSettings(), which adds further bits to viewFlags_; resetting
    // afterwards could lose them.
    ResetMirrorViewFlags(viewFlags_);
    CreateBars();
    CreateStatusPanes();
    SetTimer(kClockTimer, 1000);
    panorama_ = new CPanoramaDlg(this);
    // Leaves one panel width free at the right edge of the screen: on a screen 1920 wide a panel
    // of 200 goes to x = 1920 - 400 = 1520.
    panorama_->Move(wxGetDisplaySize().x - 2 * panorama_->GetSize().x, 80);
    userMacro_ = new CUserMacroDlg(this, colorBar_);
    ShowFlaggedBars();
    StartAutoSave(TheSettings().Int(setting::kSaveAutoTime));
    LoadGlobalSettings();
    settingsListener_.emplace(TheSettings(),
                              [this](const zt::SettingDef& def) { OnSettingChanged(def); });
    tip_ = tip;
    // When the tip cannot be created, tip_ becomes null so that FilterEvent() and the destructor
    // leave it alone, and created_ records the failure.
    if (tip_ != nullptr && !CreateTip()) {
        tip_ = nullptr;
        created_ = false;
    }
    // The built-in pairs go in first and the file is then loaded into the same list; the other way
    // round they would replace what the file gave.
    mirrorPairs_ = BuiltinMirrorPairs();
    LoadMirrorPairs(MirrorPairsPath(), mirrorPairs_);
    // GTK hands clipboard pictures over as PNG.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    // Started after the PNG handler is in place, since OnDrawClipboard() may need it to read a
    // picture.
    clipboard_.Start([this] { OnDrawClipboard(); });

    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_MENU, &CMainFrame::OnCommand, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this, kFirstCommand, kLastCommand);
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnToolKeyHook, this);
    toolKeys_ = LoadToolKeys(ToolKeysPath());
    client_->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &CMainFrame::OnPageClose, this);
    client_->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &CMainFrame::OnPageChanged, this);

    // Supplies the window that gets the focus after a dialog: the active design's view, or null
    // when no design is open.
    focusAfterDialog_.emplace(this, [this]() -> wxWindow* {
        const zt::ui::ZtChildFrame* child = GetActiveChildFrame();
        return child != nullptr ? child->GetActiveView() : nullptr;
    });
    g_mainFrame = this;
    SetMainFramePresent(true);
    // A filter sees the events of the whole application, not just the frame's. It has to be
    // removed before the frame is gone, which the destructor does.
    wxEvtHandler::AddFilter(this);
}

CMainFrame::~CMainFrame() {
    // Its callback looks up the active page through client_, so it goes before the pages and the
    // rest are taken down.
    focusAfterDialog_.reset();
    wxEvtHandler::RemoveFilter(this);
    // An empty store cuts the link to the settings made in the constructor.
    zt::ui::SetProjectFolderStore({});
    settingsListener_.reset();
    clipboard_.Stop();
    // The tip outlives the frame: no message may reach it any more.
    if (tip_ != nullptr) tip_->SetHooks({});
    panorama_->Destroy();
    panorama_ = nullptr;
    userMacro_->Destroy();
    userMacro_ = nullptr;
    // As before, a settings file that cannot be written keeps its flags, without a message.
    SaveDisplayFlags(TheSettings(), displayFlags_);
    SaveMirrorPairs(MirrorPairsPath(), mirrorPairs_);
    // The recent files, the flags and the mirror pairs are written here, not when they change, so
    // they reach the disk only when the frame is destroyed in the normal way.
    docManager_.SaveRecentFileList(kRecentFileListKey);
    // The pages go before their documents: views must not outlive what they show.
    client_->DeleteAllPages();
    pages_.clear();
    SetMainFramePresent(false);
    // The test keeps a frame that is going away from clearing a pointer that names another frame.
    if (g_mainFrame == this) g_mainFrame = nullptr;
}

// Stacks three rows: the two toolbars, then the paint bar beside the notebook, then the colour
// bar. Only the middle row has a stretch factor, so it takes up the height the others leave.
void CMainFrame::CreateBars() {
    auto* rows = new wxBoxSizer(wxVERTICAL);

    topRow_ = new wxBoxSizer(wxHORIZONTAL);
    const auto makeToolBar = [this](int id, std::span<const zt::ui::ToolDef> tools) {
        auto* bar = new wxToolBar(this, id, wxDefaultPosition, wxDefaultSize,
                                  wxTB_FLAT | wxTB_HORIZONTAL | wxTB_NODIVIDER);
        bar->SetToolBitmapSize(wxSize(16, 16));
        zt::ui::FillToolBar(bar, tools, ToolBarImages(tools));
        return bar;
    };
    standardBar_ = makeToolBar(kStandardToolBarId, StandardToolBar398());
    toolsBar_ = makeToolBar(kToolsToolBarId, ToolsToolBar195());
    topRow_->Add(standardBar_, 0, wxALIGN_CENTER_VERTICAL);
    topRow_->Add(toolsBar_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 1);
    rows->Add(topRow_, 0, wxEXPAND);

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    // The bar asks for the keys through a function because toolKeys_ is loaded later in the
    // constructor; a copy taken here would be empty.
    paintBar_ = new CPaintToolBar(this, kPaintToolBarId, [this] { return toolKeys_; });
    paintBar_->SetColumns(kPaintToolBarColumns);
    middle->Add(paintBar_, 0, wxALIGN_TOP);
    client_ = new CMdiClient(this);
    // Factor 1 gives the notebook the width beside the paint bar, and all of it when that bar is
    // hidden.
    middle->Add(client_, 1, wxEXPAND);
    rows->Add(middle, 1, wxEXPAND);

    // The colour bar spans the frame's width, so that the cells the screen width allows
    // are all shown.
    colorBar_ = new CColorToolBar(this, kColorToolBarId);
    colorBar_->SetMinSize(wxSize(kColorToolBarWidth, kColorToolBarHeight));
    colorBar_->SetCodesPerRow(ColorBarModel::CodesPerRowForScreen(wxGetDisplaySize().x));
    rows->Add(colorBar_, 0, wxEXPAND);

    SetSizer(rows);
    // The bars and the designs paint themselves: a change inside one leaves the frame's
    // own paint out.
    zt::ui::PaintOnlyBesideChildren(*this);
}

// The pane count comes from kStatusPaneWidths, while the widths are worked out from the finished
// status bar, so the bar has to be created first.
void CMainFrame::CreateStatusPanes() {
    wxStatusBar* status = zt::ui::CreateZtStatusBar(*this, static_cast<int>(kStatusPaneWidths.size()),
                                                    wxSTB_DEFAULT_STYLE & ~wxSTB_SIZEGRIP);
    const std::array<int, 7> widths = StatusPaneWidths(*status);
    status->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
    // Menu help texts go to pane 0, which keeps them from overwriting the clock and the supplier
    // text.
    SetStatusBarPane(0);
    SetStatusText(zt::ui::Utf8(LocalTimeText()), kClockPane);
    SetStatusText(zt::ui::Utf8(LoadString(IDS_STRING40009)), kSupplierPane);
}

// Returns one of two shared rasters, at least as large as asked. A raster only grows, and growing
// replaces it with a new one, so what was drawn in it before is lost and pointers to its pixels
// must not be kept across calls.
draw::Raster& CMainFrame::GetScreenRaster(int index, wxSize atLeast) {
    // Index 0 picks the first raster and any other value the second, so the index cannot run out
    // of the array.
    draw::Raster& raster = screenRasters_[index == 0 ? 0 : 1];
    // Made on first use: two display-sized frames cost every start 16 MB of white pages.
    if (raster.width() == 0) atLeast.IncTo(LargestDisplaySize());
    // Each side keeps the larger value: a raster of 1920 x 1080 asked for 2000 x 500 becomes 2000
    // x 1080, so alternating requests do not make it shrink and grow again.
    if (atLeast.x > raster.width() || atLeast.y > raster.height())
        raster = draw::Raster(std::max(atLeast.x, raster.width()), std::max(atLeast.y, raster.height()));
    return raster;
}

// Fills the shared tool, file dialog and view settings from the settings store and adds the
// built-in shoe modules. The constructor calls it before it starts listening for changed settings.
void CMainFrame::LoadGlobalSettings() {
    const zt::Settings& settings = TheSettings();
    LoadLineSet(settings);
    LoadPointSet(settings);
    LoadRhombusSet(settings);
    LoadRotateSet(settings);
    LoadDecMissFlag(settings, viewFlags_);
    LoadDecFile();
    LoadZoomSet(settings);
    LoadYarnDumu();
    const DesignSize size = LoadDesignSize(settings);
    TheFileDlgSettings().outputWidth = static_cast<int16_t>(size.width);
    TheFileDlgSettings().outputHeight = static_cast<int16_t>(size.height);
    // The bit is only ever set here, which relies on the earlier ResetMirrorViewFlags() for its
    // starting value.
    if (size.shoeKnit) viewFlags_ |= kViewShoeKnit;
    LoadFillSet(settings);
    LoadFillPicSet(settings);
    AddBuiltinShoeModules();
}

// Hiding a window does not move its neighbours; Layout() hands the freed space to them or takes it
// back.
void CMainFrame::ShowBar(wxWindow* bar, bool show) {
    bar->Show(show);
    Layout();
}

// Brings the windows in line with displayFlags_. The overview is a separate window outside the
// sizers, so it is shown directly and needs no new layout.
void CMainFrame::ShowFlaggedBars() {
    ShowBar(toolsBar_, (displayFlags_ & kShowToolsBar) != 0);
    ShowBar(paintBar_, (displayFlags_ & kShowPaintBar) != 0);
    ShowBar(colorBar_, (displayFlags_ & kShowColorBar) != 0);
    panorama_->Show((displayFlags_ & kShowOverview) != 0);
}

// Reacts to two keys: the autosave interval restarts its timer, and the tip switch reloads the
// display flags. Other keys end at the second test.
void CMainFrame::OnSettingChanged(const zt::SettingDef& def) {
    if (zt::SameKey(def.key, setting::kSaveAutoTime))
        StartAutoSave(TheSettings().Int(setting::kSaveAutoTime));
    if (!zt::SameKey(def.key, setting::kTipShow)) return;
    displayFlags_ = LoadDisplayFlags(TheSettings());
    ShowFlaggedBars();
    // The views draw the grid and arm the tips by the flags.
    for (const auto& document : docManager_.GetDocuments()) document->UpdateAllViews(nullptr);
}

// --- Documents and pages

bool CMainFrame::CreateChildFrame(zt::ui::ZtDocument& document) {
    auto* page = new CChildFrame(client_, document, static_cast<CKorvaneDocument&>(document).Doc());
    // Entered in pages_ before AddPage(), because selecting the new page can raise a page change,
    // and ActivatePage() then looks up the document here.
    pages_.push_back({page, &document});
    // Both steps must succeed. AddPage() is tried first, so CreateClient() runs on a page that is
    // already in the notebook.
    if (!client_->AddPage(page, zt::ui::Utf8(document.GetTitle()), true) || !page->CreateClient()) {
        // The page may or may not have got into the notebook, so its index is checked.
        // RemovePage() only detaches the window; Destroy() then deletes it. pop_back() relies on
        // the entry just pushed still being the last.
        const int index = client_->GetPageIndex(page);
        if (index != wxNOT_FOUND) client_->RemovePage(static_cast<size_t>(index));
        pages_.pop_back();
        page->Destroy();
        return false;
    }
    // A design's frame is always shown maximised, which resizes it once it exists: its
    // panes are laid out for the page's own size, not the notebook's with its tabs.
    page->SendSizeEvent();
    ActivatePage();
    // The design's keys work at once, without a click into it first.
    if (zt::ui::ZtView* view = page->GetActiveView()) view->SetFocus();
    return true;
}

void CMainFrame::ActivateChildFrame(zt::ui::ZtDocument& document) {
    for (const Page& page : pages_) {
        if (page.document == &document) client_->SetSelection(static_cast<size_t>(client_->GetPageIndex(page.window)));
    }
}

// Returns null for a window that is not in pages_, a null window included, so callers can pass
// GetActivePage() on unchecked.
zt::ui::ZtDocument* CMainFrame::DocumentOfPage(const wxWindow* window) const {
    const auto it = std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) { return p.window == window; });
    return it == pages_.end() ? nullptr : it->document;
}

CKorvaneDocument* CMainFrame::OpenDocumentFile(const std::string& path) {
    wxBusyCursor busy;
    // The cast holds because the manager's createDocument callback makes CKorvaneDocument objects.
    // The path is normalised first so that two spellings of one file compare equal.
    auto* document = static_cast<CKorvaneDocument*>(docManager_.OpenDocumentFile(NormalPath(path)));
    if (document != nullptr) UpdateRecentFileMenu();
    return document;
}

wxWindow* CMainFrame::GetActivePage() const {
    // While a page is being removed the selection may still name it.
    const int selection = client_->GetSelection();
    if (selection == wxNOT_FOUND || static_cast<size_t>(selection) >= client_->GetPageCount()) return nullptr;
    return client_->GetPage(static_cast<size_t>(selection));
}

// Null when no page is open or the selected page has no entry in pages_.
CKorvaneDocument* CMainFrame::GetActiveDocument() const {
    return static_cast<CKorvaneDocument*>(DocumentOfPage(GetActivePage()));
}

zt::ui::ZtChildFrame* CMainFrame::GetActiveChildFrame() const {
    return dynamic_cast<zt::ui::ZtChildFrame*>(GetActivePage());
}

// Rebuilds the recent files in the File menu: the old items and their separator go, then the
// current history is inserted. Needs the menu bar, and relies on the last item of the menu being
// the exit command.
void CMainFrame::UpdateRecentFileMenu() {
    // The history's own menu handling cannot be used: wx asserts on menu ids above
    // 32767, which the recent files' 57616-57619 are. The items go before "退出".
    wxMenu* menu = GetMenuBar()->GetMenu(kFileMenuIndex);
    for (int i = 0; i < zt::ui::kRecentFileCount; ++i) {
        if (wxMenuItem* item = menu->FindItem(zt::ui::kRecentFileFirstId + i)) menu->Destroy(item);
    }
    if (recentSeparator_ != nullptr) menu->Destroy(recentSeparator_);
    recentSeparator_ = nullptr;
    const wxFileHistory& history = docManager_.GetRecentFileList();
    // Counted after the old entries are gone. With 10 items left the position is 9; two files then
    // take 9 and 10, the separator 11, and the exit command ends at 12.
    size_t position = menu->GetMenuItemCount() - 1;  // before "退出", the last item
    for (size_t i = 0; i < history.GetCount(); ++i) {
        // Created with id 0 and given its real id afterwards, so the constructor does not see an
        // id above 32767. The "&" makes the number the item's access key.
        auto* item = new wxMenuItem(menu, 0, wxString::Format("&%zu %s", i + 1, history.GetHistoryFile(i)));
        item->SetId(zt::ui::kRecentFileFirstId + static_cast<int>(i));
        menu->Insert(position++, item);
    }
    // An empty history gets no separator, and recentSeparator_ stays null so that the next rebuild
    // does not destroy an item twice.
    if (history.GetCount() > 0) recentSeparator_ = menu->InsertSeparator(position);
}

// Gives 0 x 0 when there is no pattern view or no valid selection; a negative width or height is
// raised to 0.
wxSize CMainFrame::GetSelSize() {
    CKorvaneView* view = ActivePatternView();
    if (view == nullptr || !view->GetSelectBox().IsValid()) return {0, 0};
    const CSelectBox& box = view->GetSelectBox();
    return {std::max(box.GetWidth(), 0), std::max(box.GetHeight(), 0)};
}

// Renews the window title and the text of each tab, so one call is enough after a rename, a page
// change or a close.
void CMainFrame::UpdateFrameTitle() {
    wxString title = zt::ui::Utf8(LoadString(IDS_STRING40010));
    if (const CKorvaneDocument* document = GetActiveDocument()) title += " - [" + zt::ui::Utf8(document->GetTitle()) + "]";
    SetTitle(title);
    for (const Page& page : pages_) {
        // An entry can lack a notebook page for a moment: while a page is being added, or when
        // CloseActivePage() has deleted the page but not yet its entry.
        const int index = client_->GetPageIndex(page.window);
        if (index != wxNOT_FOUND) client_->SetPageText(static_cast<size_t>(index), zt::ui::Utf8(page.document->GetTitle()));
    }
}

void CMainFrame::OnDocumentRenamed() {
    UpdateFrameTitle();
    UpdateRecentFileMenu();
}

// Returns false only when SaveModified() refuses, in which case nothing has been changed. With no
// page open there is nothing to close, and the result is true.
bool CMainFrame::CloseActivePage() {
    const int selection = client_->GetSelection();
    wxWindow* window = GetActivePage();
    if (window == nullptr) return true;
    zt::ui::ZtDocument* document = DocumentOfPage(window);
    if (document != nullptr && !document->SaveModified()) return false;
    // The page goes before its document, because its views show that document. From here on window
    // is only compared as an address, never used as an object.
    client_->DeletePage(static_cast<size_t>(selection));
    std::erase_if(pages_, [&](const Page& p) { return p.window == window; });
    if (document != nullptr) docManager_.RemoveDocument(document);
    ActivatePage();
    return true;
}

void CMainFrame::OnPageClose(wxAuiNotebookEvent& event) {
    // The notebook would delete the page itself; close it the frame's way instead.
    event.Veto();
    // Only a request for the selected page is carried out, since CloseActivePage() works on the
    // selection.
    if (event.GetSelection() == client_->GetSelection()) CloseActivePage();
}

void CMainFrame::OnPageChanged(wxAuiNotebookEvent& event) {
    ActivatePage();
    event.Skip();
}

// Tells the child frames about a change of page. It may be called more than once for the same
// page: the notification is sent only when the page differs from activeChild_, while the title is
// renewed each time.
void CMainFrame::ActivatePage() {
    auto* active = dynamic_cast<CChildFrame*>(GetActivePage());
    if (active != activeChild_.get()) {
        // The page left first, then the one that takes its place.
        if (CChildFrame* old = activeChild_.get()) old->OnMDIActivate(false);
        activeChild_ = active;
        if (active != nullptr) active->OnMDIActivate(true);
    }
    UpdateFrameTitle();
}

void CMainFrame::OnClose(wxCloseEvent& event) {
    // The question about unsaved designs is asked only if the close can still be refused; a forced
    // close goes straight on.
    if (event.CanVeto() && !docManager_.SaveAllModified()) {
        event.Veto();
        return;
    }
    // Only a close that goes through empties the shoe modules: a cancelled one keeps
    // them for the designs that stay open.
    FreeShoeModules();
    // A top-level window is deleted later, once pending events are handled; the destructor then
    // stores the flags, pairs and recent files.
    Destroy();
}

// --- Mailbox

intptr_t CMainFrame::OnCopyData(uint32_t dwData, std::span<const uint8_t> bytes) {
    // Bit 1 of dwData keeps the window as it is, and bit 0 tells a course from a path. So 0 raises
    // the window and opens a path, 1 raises it and goes to a course, and 2 and 3 do the same
    // without raising.
    if ((dwData & 2) == 0) {
        ShowMaximised();
        Raise();
    }
    // Without data the message does no more than bring up the window.
    if (bytes.empty()) return 0;
    if ((dwData & 1) != 0) {
        // A course: 16 bits, little-endian; shorter data and a frame without a design drop it.
        if (bytes.size() < 2) return 0;
        // The low byte comes first: 0x2C, 0x01 gives 0x012C, course 300.
        if (CKorvaneDocument* document = GetActiveDocument())
            document->GotoCourse(static_cast<uint16_t>(bytes[0] | bytes[1] << 8));
        return 0;
    }
    // The path ends at the first zero byte, or at the end of the data when there is none, so no
    // terminator is required.
    const auto end = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    // The text is copied because bytes only views the caller's data. Opening waits until this
    // handler has returned, so the sender is not held up by loading or by a dialog.
    CallAfter([this, path = std::string(bytes.begin(), end)] {
        if (IsOpenableFile(path)) OpenDocumentFile(path);
    });
    return 0;
}

// --- Timers and events

void CMainFrame::OnTimer(uint32_t id) {
    // Runs once a second, as set by SetTimer() in the constructor.
    if (id == kClockTimer) {
        SetStatusText(zt::ui::Utf8(LocalTimeText()), kClockPane);
        // The band of a simulation's course blinks with the clock.
        if (const CKorvaneDocument* document = GetActiveDocument()) {
            if (auto* view = PatternViewOf(*document)) view->TickRowHighlight();
        }
    }
    if (id == kAutoSaveTimer) AutoSaveAll();
}

// Sees each event before its normal handling: the tip gets it first, then key releases go to
// OnKeyReleased(). Event_Skip lets the event carry on to its own window as usual.
int CMainFrame::FilterEvent(wxEvent& event) {
    if (tip_ != nullptr) tip_->RelayEvent(event);
    if (event.GetEventType() == wxEVT_KEY_UP) OnKeyReleased(static_cast<const wxKeyEvent&>(event));
    return Event_Skip;
}

// Restarts the autosave timer. The old one is stopped first, so 0 or a negative number of minutes
// switches autosave off.
void CMainFrame::StartAutoSave(long minutes) {
    KillTimer(kAutoSaveTimer);
    if (minutes <= 0) return;
    // Computed in 64 bits and then capped: 10 minutes give 600,000 ms, 35,791 minutes still fit,
    // and 35,792 would pass 0x7FFFFFFF and are cut to it.
    const unsigned long long ms = static_cast<unsigned long long>(minutes) * 60'000ULL;
    SetTimer(kAutoSaveTimer, static_cast<uint32_t>(std::min<unsigned long long>(ms, 0x7FFFFFFF)));
}

void CMainFrame::AutoSaveAll() {
    for (const auto& open : docManager_.GetDocuments()) {
        CKorvaneDoc& doc = static_cast<CKorvaneDocument&>(*open).Doc();
        // A design that has not been saved yet has no path to derive the autosave name from, and
        // an unchanged one has nothing new to write.
        if (doc.GetSavePath().empty() || !doc.IsModified()) continue;
        if (WriteSchFile(doc, AutoSaveBaseName(doc.GetSavePath())) != 0) doc.SetModifiedFlag(false);
    }
}

// --- Clipboard

void CMainFrame::OnDrawClipboard() {
    // Keeps the latest clipboard picture as colour codes in pasteBuffer_. The early returns leave
    // the buffer alone, so text copied later does not wipe out a picture taken before.
    wxImage picture;
    {
        // The inner block limits how long the clipboard stays open: it is closed again before the
        // conversion to codes, and other programs can use it meanwhile.
        wxClipboardLocker open(wxTheClipboard);
        if (!open || !wxTheClipboard->IsSupported(wxDF_BITMAP)) return;
        wxBitmapDataObject data;
        if (!wxTheClipboard->GetData(data) || !data.GetBitmap().IsOk()) return;
        picture = data.GetBitmap().ConvertToImage();
    }
    if (!picture.IsOk() || picture.GetWidth() <= 0 || picture.GetHeight() <= 0) return;
    // GetData() holds three bytes per pixel, red, green and blue, row by row. The codes and both
    // sizes are replaced together, since the codes can only be read with the matching width.
    pasteBuffer_.codes = PictureToCodes(picture.GetData(), picture.GetWidth(), picture.GetHeight());
    pasteBuffer_.width = picture.GetWidth();
    pasteBuffer_.height = picture.GetHeight();
}

// --- Display switches and outside programs

void CMainFrame::OnViewBars(int id) {
    // ToggleViewBar() works on both flag words and returns what is left to do: which window to
    // show or hide, and whether the overviews need a refresh. The views of the active design are
    // updated after any switch.
    const ViewBarAction action = ToggleViewBar(id, displayFlags_, viewFlags_);
    switch (action.bar) {
    case ViewBar::ToolsBar:
        ShowBar(toolsBar_, action.show);
        break;
    case ViewBar::PaintBar:
        ShowBar(paintBar_, action.show);
        break;
    case ViewBar::ColorBar:
        ShowBar(colorBar_, action.show);
        break;
    case ViewBar::Overview:
        panorama_->Show(action.show);
        break;
    default:
        // Switching mirror drawing on does not compute the pattern view's centre line
        // here yet (action.computeCenterLine).
        break;
    }
    if (CKorvaneDocument* document = GetActiveDocument()) {
        if (auto* view = PatternViewOf(*document); view != nullptr && action.refreshOverview)
            view->RefreshOverviews();
        document->UpdateAllViews(nullptr);
    }
}

// The folder of the active design: "/work/a/b.sch" gives "/work/a". Without a design, or with one
// that has no save path yet, no slash is found and the program folder is used.
std::string CMainFrame::FolderToLocate() const {
    const CKorvaneDocument* document = GetActiveDocument();
    const std::string path = document != nullptr ? document->Doc().GetSavePath() : std::string();
    const size_t slash = path.rfind('/');
    return slash != std::string::npos ? path.substr(0, slash) : zt::ProgramFolder();
}

void CMainFrame::OnOutsideProgram(int id) {
    switch (id) {
    case kStartPaint:
        StartProgramOrSay("paint");
        break;
    case kStartCalculator:
        StartProgramOrSay("Calculator");
        break;
    case kOpenComputer:
        OpenOnDesktopOrSay("/", true);
        break;
    case kOpenManual: {
        const std::string manual = zt::ProgramPath("PLAIVO.pdf");
        // If no spelling of the name is found, the original path is passed on, so the message can
        // name the file.
        OpenOnDesktopOrSay(zt::FindPathNoCase(manual).value_or(manual), true);
        break;
    }
    case kOpenBrowser:
        // An address is not a path on the disk, so the existence test has to be off.
        OpenOnDesktopOrSay(std::string(kAboutSettings.homePage), false);
        break;
    case kOpenFolder:
        OpenOnDesktopOrSay(FolderToLocate(), true);
        break;
    default:
        break;
    }
}

// --- Commands

void CMainFrame::OnOptions() {
    COptionsDlg options(this);
    options.ShowModal();
}

// Decides in OnUpdateCommand() whether a command is enabled. A new case in OnCommand() needs its
// id here too, or its menu item stays disabled unless it has a state of its own there.
bool CMainFrame::HandlesCommand(int id) {
    switch (id) {
    case kFileOpen:  // the application's
    case kFileClose:
    case kFileNew:
    case kFileSave:
    case kFileSaveAs:
    case zt::ui::kIdFilePrintSetup:
    case zt::ui::kIdFilePrint:
    case zt::ui::kIdFilePrintDirect:
    case zt::ui::kIdFilePrintPreview:
    case kAppExit:
    case 57664:  // the application's about box
    case kViewToolBar:
    case kViewStatusBar:
    case kStartPaint:
    case kStartCalculator:
    case kOpenComputer:
    case kOpenManual:
    case kOpenBrowser:
    case kOpenFolder:
    case kUpgradeRecord:
    case kOnlineUpgrade:
    case kFactoryReset:
    case kBrowsePieces:
    case kMirrorPairs:
    case kShadow:
    case kOptions:
    case kYarnDumu:
    case kShortcutKeys:
    case kUserMacro:
        return true;
    default:
        return id >= zt::ui::kRecentFileFirstId && id < zt::ui::kRecentFileFirstId + zt::ui::kRecentFileCount;
    }
}

bool CMainFrame::IsLongCommand(int id) const {
    return id == kFileNew || id == kFileSave || id == kFileSaveAs;
}

void CMainFrame::OnCommand(wxCommandEvent& event) {
    const int id = event.GetId();
    CKorvaneDocument* document = GetActiveDocument();
    // Recent files and view bars are ranges of ids, so they are tested before the switch over
    // single commands.
    if (id >= zt::ui::kRecentFileFirstId && id < zt::ui::kRecentFileFirstId + zt::ui::kRecentFileCount) {
        const size_t index = static_cast<size_t>(id - zt::ui::kRecentFileFirstId);
        // Guards against an id whose place in the history is empty; such a command does nothing.
        if (index < docManager_.GetRecentFileList().GetCount())
            OpenDocumentFile(docManager_.GetRecentFileList().GetHistoryFile(index).utf8_string());
        return;
    }
    if (IsViewBarCommand(id)) {
        OnViewBars(id);
        return;
    }
    switch (id) {
    case kFileNew:
        docManager_.OpenNewDocument();
        return;
    case kFileClose:
        CloseActivePage();
        return;
    case zt::ui::kIdFilePrintSetup:
        zt::ui::ShowPrintSetup(this);
        return;
    case zt::ui::kIdFilePrint:
    case zt::ui::kIdFilePrintDirect:
    case zt::ui::kIdFilePrintPreview:
        // The pattern view prints whichever pane of the design has the focus.
        if (CKorvaneView* pattern = ActivePatternView()) {
            if (id == zt::ui::kIdFilePrintPreview)
                zt::ui::ShowPrintPreview(pattern, pattern->PrintedPicture());
            else
                zt::ui::PrintPictureWithDialog(pattern, pattern->PrintedPicture());
        }
        return;
    case kStartPaint:
    case kStartCalculator:
    case kOpenComputer:
    case kOpenManual:
    case kOpenBrowser:
    case kOpenFolder:
        OnOutsideProgram(id);
        return;
    case kUpgradeRecord: {
        CUpgradeRecordDlg record(this);
        record.ShowModal();
        return;
    }
    case kOnlineUpgrade:
        zt::MessageBox("您的软件已经是最新版本", "信息", zt::MB_OK | zt::MB_ICONINFORMATION);
        return;
    case kFactoryReset: RestoreFactorySettings(TheSettings()); return;
    case kBrowsePieces: {
        CBrowsePieceDlg browse;
        if (browse.ShowModal() == wxID_OK) OpenDocumentFile(PieceFileToOpen(browse.GetSelectedFile()));
        return;
    }
    case kMirrorPairs: {
        CMirrorCodeDlg mirror(mirrorPairs_, displayFlags_);
        mirror.ShowModal();
        return;
    }
    case kShadow:
        ShowShadowDlg(*this);
        return;
    case kOptions:
        OnOptions();
        return;
    case kYarnDumu: {
        CYarnDumuDlg densities(this);
        densities.ShowModal();
        return;
    }
    case kShortcutKeys: {
        CShortcutKeyDlg keys(this);
        keys.ShowModal();
        return;
    }
    case kUserMacro:
        // The macro dialog is created once with the frame and shown without blocking, so this only
        // brings it back up and redraws its panels.
        userMacro_->Show();
        userMacro_->Raise();
        userMacro_->RedrawPanels();
        return;
    case kFileSave:
    case kFileSaveAs:
        // Only a successful save refreshes the title, the tabs and the recent files; a cancelled
        // or failed one leaves them as they were.
        if (document != nullptr && (id == kFileSave ? document->OnFileSave() : document->OnFileSaveAs()))
            OnDocumentRenamed();
        return;
    case kAppExit:
        // Close() goes through OnClose(), where unsaved designs can still stop it.
        Close();
        return;
    case kViewToolBar:
        ShowBar(standardBar_, !standardBar_->IsShown());
        return;
    case kViewStatusBar:
        GetStatusBar()->Show(!GetStatusBar()->IsShown());
        // Showing or hiding the status bar changes the frame's client area; the size event makes
        // the frame lay out its rows again.
        SendSizeEvent();
        return;
    default:
        // Passes the command on to other handlers, such as the application's for opening files and
        // the about box.
        event.Skip();
    }
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event) {
    const int id = event.GetId();
    // Bar switches take both states from the flags, not from the windows, so they must be handled
    // before the switch.
    if (IsViewBarCommand(id)) {
        const ViewBarUpdate state = ViewBarState(id, displayFlags_, viewFlags_);
        event.Enable(state.enabled);
        event.Check(state.checked);
        return;
    }
    switch (id) {
    case kFileClose:
    case kFileSave:
    case kFileSaveAs:
        event.Enable(GetActiveDocument() != nullptr);
        return;
    case zt::ui::kIdFilePrint:
    case zt::ui::kIdFilePrintDirect:
    case zt::ui::kIdFilePrintPreview:
        event.Enable(ActivePatternView() != nullptr);
        return;
    case kViewToolBar:
        event.Check(standardBar_->IsShown());
        return;
    case kViewStatusBar:
        event.Check(GetStatusBar()->IsShown());
        return;
    default:
        // A command nobody handles shows disabled, as the framework does.
        event.Enable(HandlesCommand(id));
    }
}

// Entry for messages sent to the frame: WM_USER + 107 scrolls the strip to the section in wParam,
// WM_USER + 109 scales the selection. Other messages are ignored, and the result is 0 in each
// case.
zt::LRESULT CMainFrame::Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM) {
    if (msg == zt::WM_USER + 107) OnStripSection(static_cast<int>(wParam));
    if (msg == zt::WM_USER + 109) OnScaleSelection();
    return 0;
}

// The target size is not passed in: it is read from the shared tool settings, which must be filled
// before the message is sent.
void CMainFrame::OnScaleSelection() {
    CKorvaneView* pattern = ActivePatternView();
    if (pattern == nullptr) return;
    const ToolSettings& settings = TheToolSettings();
    pattern->ScaleSelection(settings.g_nZoomWidth, settings.g_nZoomHeight);
}

void CMainFrame::OnStripSection(int section) {
    auto* child = dynamic_cast<CChildFrame*>(GetActiveChildFrame());
    if (child == nullptr) return;
    auto* strip = StripViewOf(child->Document());
    if (strip == nullptr) return;
    // Only the low 8 bits count as the section: 0x0102 scrolls to section 2.
    strip->ScrollToSect(section & 0xFF);
    // Refresh(false) marks the view without erasing its background, and Update() paints it at once
    // instead of at the next idle moment.
    strip->Refresh(false);
    strip->Update();
}

CMainFrame* GetMainFrame() { return g_mainFrame; }

// Null when there is no frame or no active design, so callers have to test the result.
CKorvaneDoc* GetActiveDoc() {
    CMainFrame* frame = GetMainFrame();
    CKorvaneDocument* document = frame != nullptr ? frame->GetActiveDocument() : nullptr;
    return document != nullptr ? &document->Doc() : nullptr;
}

// Adds one more way to get null to those of GetActiveDoc(): the design may have no pattern view.
CKorvaneView* ActivePatternView() {
    CMainFrame* frame = GetMainFrame();
    CKorvaneDocument* document = frame != nullptr ? frame->GetActiveDocument() : nullptr;
    return document != nullptr ? PatternViewOf(*document) : nullptr;
}

}  // namespace korvane

#pragma once
// The design program's main window: menu 129, the two top tool bars side by side,
// the paint bar on the left, the colour bar and the seven-pane status bar at the
// bottom, and the notebook whose pages are the open designs. It owns the documents
// (through the document manager), the clock and the program's start-up settings.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/eventfilter.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include "korvane/frame/color_tool_bar.h"
#include "korvane/frame/core/mirror_pairs.h"
#include "korvane/frame/core/tool_keys.h"
#include "korvane/frame/paint_tool_bar.h"
#include "libs/draw/raster.h"
#include "libs/zttip/zt_tooltip.h"
#include "platform/ui/clipboard_watch.h"
#include "platform/ui/focus_after_dialog.h"
#include "platform/ui/mfc/zt_doc_manager.h"
#include "platform/ui/mfc/zt_main_frame.h"
#include "platform/ui/mfc/zt_timers.h"
#include "platform/win/messages.h"
#include "platform/win/settings.h"

namespace korvane {

class CKorvaneDoc;
class CChildFrame;
class CKorvaneDocument;
class CKorvaneView;
class CMdiClient;
class CPanoramaDlg;
class CUserMacroDlg;

// Window ids of the bars (the tool bars' resource ids).
inline constexpr int kPaintToolBarId = 128;
inline constexpr int kColorToolBarId = 432;
// The paint bar: 66 buttons of 22 x 18 in 3 columns. The colour bar: one 512 x 60 button.
inline constexpr int kPaintToolBarColumns = 3;
inline constexpr int kPaintToolBarButtons = 66;
inline constexpr int kPaintButtonWidth = 22;
inline constexpr int kPaintButtonHeight = 18;
inline constexpr int kColorToolBarWidth = 512;
inline constexpr int kColorToolBarHeight = 60;

// The status bar's panes, left to right, in pixels; the clock is pane 5. Panes 2-5 widen
// to their widest text (StatusPaneWidths).
inline constexpr std::array<int, 7> kStatusPaneWidths = {200, 150, 100, 150, 150, 120, 304};
inline constexpr int kClockPane = 5;
inline constexpr int kSupplierPane = 6;

// The frame's timers: the clock, every second, and the auto-save, every [Save]
// AutoTime minutes when that is not 0.
inline constexpr uint32_t kClockTimer = 0;
inline constexpr uint32_t kAutoSaveTimer = 2;

// The block of colour codes the paste tool places: width x height codes, rows
// packed; replaced by every picture copied to the clipboard.
struct PasteBuffer {
    std::vector<uint8_t> codes;
    int width = 0;
    int height = 0;
};

// The recent-file list between runs (the framework's key).
inline constexpr const char* kRecentFileListKey =
    "Software\\Local AppWizard-Generated Applications\\Korvane\\Recent File List";

class CMainFrame : public zt::ui::ZtMainFrame,
                   public zt::ui::ZtTimers,
                   public zt::MessageTarget,
                   private wxEventFilter {
public:
    // `tip`: the program's tip window, created here for the frame with its images and
    // given the mailbox's messages; null runs without one.
    explicit CMainFrame(CZTTooltip* tip = nullptr);
    ~CMainFrame() override;

    // False when a part the frame needs could not be made (the tip window): the
    // program's start then ends.
    bool IsCreated() const { return created_; }

    // Opens a design as a page (an open one is brought to the front instead); the path
    // is made absolute first, and the busy cursor shows while it is read. Null when it
    // cannot be opened (the reader has said why).
    CKorvaneDocument* OpenDocumentFile(const std::string& path);

    // A message from another program (or a second start): dwData bit 0 set = a course
    // number, clear = a path; bit 1 set = leave the window as it is. A course (16 bits,
    // little-endian; shorter data is dropped) goes to the active design's GotoCourse. A
    // path is taken only when it names an existing file, and opened once the message is
    // answered: a box its open may show never keeps the sender waiting.
    intptr_t OnCopyData(uint32_t dwData, std::span<const uint8_t> bytes);

    zt::ui::ZtDocManager& GetDocManager() { return docManager_; }
    CMdiClient* GetClient() const { return client_; }
    // The design of the active page; null without one.
    CKorvaneDocument* GetActiveDocument() const;
    // The folder command 32888 opens: that of the active design's save path, else the
    // program folder.
    std::string FolderToLocate() const;
    zt::ui::ZtChildFrame* GetActiveChildFrame() const override;

    wxToolBar* GetStandardToolBar() const { return standardBar_; }
    wxToolBar* GetToolsToolBar() const { return toolsBar_; }
    CPaintToolBar* GetPaintToolBar() const { return paintBar_; }
    CColorToolBar* GetColorToolBar() const { return colorBar_; }

    // The width and height of the active pattern view's selection box; 0 x 0 without an
    // active design or a valid box.
    wxSize GetSelSize();

    // The title: "PLAIVO", with the active design's name as "PLAIVO - [Draw1]".
    void UpdateFrameTitle();
    // A design took another path or name: the titles and the recent-file menu follow.
    void OnDocumentRenamed();

    // The switch words: display flags ([Tip] Show, taken again when the setting changes,
    // written back when the frame goes) and the view flags the views draw by.
    uint32_t GetDisplayFlags() const { return displayFlags_; }
    void SetDisplayFlags(uint32_t flags) { displayFlags_ = flags; }
    // Command 32701 "选项(&O)": the options sheet, modal.
    void OnOptions();
    uint32_t& ViewFlags() { return viewFlags_; }
    // The two scratch frames the views draw through, shared by every view (0 the frame
    // being drawn, 1 the overlay scratch): as large as the largest display when first asked
    // for, grown when a view's client area is larger.
    draw::Raster& GetScreenRaster(int index, wxSize atLeast);
    // The program's tip window; null when the frame runs without one.
    CZTTooltip* GetTip() const { return tip_; }
    const MirrorPairTable& GetMirrorPairs() const { return mirrorPairs_; }
    MirrorPairTable& MirrorPairs() { return mirrorPairs_; }
    const PasteBuffer& GetPasteBuffer() const { return pasteBuffer_; }

    // Timer 2: every modified design that has a save path is written under its save
    // path's base name; a design that cannot be written stays modified, silently.
    void AutoSaveAll();
    // (Re)starts timer 2 every `minutes` minutes; stops it for 0 or less. A huge
    // interval is cut to what a timer can wait.
    void StartAutoSave(long minutes);
    // The clipboard changed: a picture on it becomes the paste buffer.
    void OnDrawClipboard();

    // Messages of the program's windows: WM_USER+107 (wParam a section index) from
    // the section selector goes to OnStripSection.
    zt::LRESULT Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) override;
    // Scrolls the active design's strip view to a section (the low byte counts) and
    // repaints it.
    void OnStripSection(int section);
    // WM_USER+109 after the zoom dialog: the active design's pattern view scales its
    // boxed block to the zoom size.
    void OnScaleSelection();

    // ---- Keys (main_frame_keys.cpp) ----
    // A key the focused window left: tool letters, Ctrl letters and digits, digits, ','
    // and the page keys act on the active design. False when the key is not used here.
    bool TranslateToolKey(int keyCode, bool ctrl);
    // The 26 tool letters, slot 0 first; they apply at once.
    const ToolKeyLetters& GetToolKeys() const { return toolKeys_; }
    void SetToolKeys(const ToolKeyLetters& letters) { toolKeys_ = letters; }

    // The panorama "全景窗口": made with the frame at x = screen width - 2 x its width,
    // y = 80, shown while display-flag bit 8 is set (32609), destroyed with the frame.
    CPanoramaDlg* GetPanorama() const { return panorama_; }
    // The user-macro window "使用者巨集": made hidden with the frame (reading
    // template.unn), shown by 36018, destroyed with the frame.
    CUserMacroDlg* GetUserMacroDlg() const { return userMacro_; }

protected:
    // New, save and save as: on the largest canvas they take seconds. Opening shows the
    // busy cursor in OpenDocumentFile, whichever way a design comes.
    bool IsLongCommand(int id) const override;

private:
    CPanoramaDlg* panorama_ = nullptr;
    CUserMacroDlg* userMacro_ = nullptr;
    struct Page {
        wxWindow* window;
        zt::ui::ZtDocument* document;
    };

    void CreateBars();
    void CreateStatusPanes();
    bool CreateChildFrame(zt::ui::ZtDocument& document);
    void ActivateChildFrame(zt::ui::ZtDocument& document);
    zt::ui::ZtDocument* DocumentOfPage(const wxWindow* page) const;
    wxWindow* GetActivePage() const;
    // The recent files as items 57616-57619 of the file menu, with a separator after.
    void UpdateRecentFileMenu();
    // Closes the page of the active design after asking to save it; false when the
    // design stays open.
    bool CloseActivePage();
    void ShowBar(wxWindow* bar, bool show);
    // The bars and the overview as the display flags say.
    void ShowFlaggedBars();
    // A setting changed: the display flags and the auto-save interval follow it.
    void OnSettingChanged(const zt::SettingDef& def);
    // The program's start-up settings: the carriers' density sections, the size of
    // inserted pictures and the shoe-knitting switch.
    void LoadGlobalSettings();
    void OnViewBars(int id);
    void OnOutsideProgram(int id);
    // Makes the tip window with its hooks and named pictures (main_frame_tips.cpp).
    bool CreateTip();
    // The text of a tip tool for a point of its window: the colour bar names the code
    // under the point, the views describe their cell there; other tools show their own
    // text.
    std::string TipText(const zttip::tagToolInfo& tool, zttip::TipPoint client) const;
    // Tells the page that stopped being active and the one that became active.
    void ActivatePage();

    void OnToolKeyHook(wxKeyEvent& event);
    // A key went up: with Ctrl up the Ctrl-digit count starts over.
    void OnKeyReleased(const wxKeyEvent& event);

    void OnTimer(uint32_t id) override;
    // Sees every event of the program before its window does, as long as the frame
    // lives: the tip window is shown each input.
    int FilterEvent(wxEvent& event) override;
    void OnClose(wxCloseEvent& event);
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnPageClose(wxAuiNotebookEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);
    // Whether the frame (or the application) has a handler for command `id`.
    static bool HandlesCommand(int id);

    zt::ui::ZtDocManager docManager_;
    std::vector<Page> pages_;
    CMdiClient* client_ = nullptr;
    wxToolBar* standardBar_ = nullptr;
    wxToolBar* toolsBar_ = nullptr;
    CPaintToolBar* paintBar_ = nullptr;
    CColorToolBar* colorBar_ = nullptr;
    wxSizer* topRow_ = nullptr;
    wxMenuItem* recentSeparator_ = nullptr;
    uint32_t displayFlags_ = 0;
    uint32_t viewFlags_ = 0;
    MirrorPairTable mirrorPairs_;
    std::array<draw::Raster, 2> screenRasters_;
    PasteBuffer pasteBuffer_;
    zt::ui::ClipboardWatch clipboard_;
    CZTTooltip* tip_ = nullptr;
    bool created_ = true;
    // The page that was active last, told when another takes its place.
    wxWeakRef<CChildFrame> activeChild_;
    ToolKeyLetters toolKeys_ = kDefaultToolKeys;
    // The digits typed with Ctrl held, as one number.
    uint16_t toolKeyCount_ = 0;
    std::optional<zt::SettingsListener> settingsListener_;
    // After a modal dialog the focus goes back to the view that had it (else to the
    // active design's active view): its keys work without a click.
    std::optional<zt::ui::FocusAfterDialog> focusAfterDialog_;
};

// The main frame of the running program; null before it exists and after it went.
CMainFrame* GetMainFrame();
// The design shown in the active page of the main frame, or null.
CKorvaneDoc* GetActiveDoc();
// The pattern view of that design, or null.
CKorvaneView* ActivePatternView();

}  // namespace korvane

#pragma once
// CCompileHostDlg: a design's compile dialog (template 326). One dialog per document,
// owned by the main window, showing one of three pages by its mode: 1 "解译" the option
// sheet with "取消(&C)" and "开始(&S)", 2 "展开小图" the progress page, 3 "信息视窗" the
// information window, after the compile with "关闭(&O)". The compile driver and the
// small-figure command talk to it as their CCompileHost.
//
// While it is shown the rest of the program takes no command: every other window is
// disabled, as under a modal dialog, so that its design can neither close nor be
// hidden behind a window opened meanwhile. The dialog itself is not run modally,
// because the compile driver hides and shows it again during a run.

#include <memory>
#include <wx/dialog.h>
#include <wx/utils.h>

#include "korvane/compile/compile_host.h"
#include "platform/ui/busy_painter.h"
#include "platform/ui/mfc/zt_dialog.h"

class wxSizerItem;

namespace korvane {

class CCompileOptionDlg;
class CInfoDlg;
class CKorvaneDocument;
class CProgressDlg;

class CCompileHostDlg : public zt::ui::ZtDialog<wxDialog>, public CCompileHost {
public:
    enum : int { IDD = 326, IDC_START = 1502 };
    // The progress page sits this far below the other pages.
    static constexpr int kProgressTop = 50;

    // Owned by the main window (none without one), so that it stays in front of it; it
    // belongs to its document, which destroys it. The progress page and the information
    // window are made here, the option sheet with the document.
    CCompileHostDlg();

    // Shown, it disables every other window of the program; hidden or destroyed, it
    // gives them back.
    bool Show(bool show = true) override;

    // The document whose compile the start button runs; the option sheet is made for
    // it on the first call.
    void SetDocument(CKorvaneDocument* document);
    // The compile command on a host that exists: the multi-piece and the machine-type
    // pages show the document again.
    void RefreshOptions();

    // ---- CCompileHost ----
    // Switches the pages, the caption and the buttons for mode 1-3, then shows the
    // dialog at once; any other mode leaves every page and button hidden.
    void ShowMode(int mode) override;
    void Hide() override;
    void StepProgress() override;
    void ShowCloseButton() override;
    void AddLine(const std::string& text, InfoColour colour) override;
    // Field 1344 of the information window; above 0 also its button "...".
    void SetWarnCount(int count) override;
    bool CloseAfterSuccess() const override;
    // Bit 14 of the main frame's option word; false without a frame.
    bool ShoeKnitting() const override;
    zt::MessageTarget* OutputWindow() override;

    CInfoDlg* GetInfo() const { return info_; }
    CProgressDlg* GetProgress() const { return progress_; }
    // Null before SetDocument.
    CCompileOptionDlg* GetOptionSheet() const { return sheet_; }

protected:
    // "关闭(&O)", "取消(&C)" and the close box only hide the dialog.
    void OnOK() override { Hide(); }
    void OnCancel() override { Hide(); }

private:
    // "开始(&S)": checks and saves the option sheet, then compiles the document.
    void OnStart();
    // The page area holds every page at its place in its own size.
    void FitPages();

    CKorvaneDocument* document_ = nullptr;
    CProgressDlg* progress_ = nullptr;
    CCompileOptionDlg* sheet_ = nullptr;
    CInfoDlg* info_ = nullptr;
    wxSizerItem* pageArea_ = nullptr;
    // Only paint events while the figures expand: nothing the user does runs meanwhile.
    zt::ui::BusyPainter progressPainter_;
    // The other windows, disabled while the dialog is shown.
    std::unique_ptr<wxWindowDisabler> othersDisabled_;
};

}  // namespace korvane

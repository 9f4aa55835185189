#pragma once
// The window layer's document of a design: a zt::ui::ZtDocument that owns the
// design's core document and leaves the modified flag, reading and writing to it.

#include <cstdint>
#include <string>

#include <wx/weakref.h>

#include "korvane/app/modeless_window.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "korvane/starts/form_piece_shaping.h"
#include "korvane/shaping/piece_state.h"
#include "platform/ui/mfc/zt_document.h"
#include "platform/win/messages.h"

namespace korvane {

class CCompileHost;
class CCompileHostDlg;
class CGauzeFillDlg;
class CGauzeGroupDlg;
class CMouldDlg;
class CReplaceColorDlg;
class CSlideDrawDlg;
class CTflwUserWnd;

class CKorvaneDocument : public zt::ui::ZtDocument {
public:
    // Binds the tool and mode commands, undo and redo.
    CKorvaneDocument();
    // The design's modeless dialogs go with it.
    ~CKorvaneDocument() override;

    CKorvaneDoc& Doc() { return doc_; }
    const CKorvaneDoc& Doc() const { return doc_; }

    // The core's flag is the design's only modified flag.
    bool IsModified() const override { return doc_.IsModified(); }
    void SetModifiedFlag(bool modified = true) override { doc_.SetModifiedFlag(modified); }

    // A new design: its size from [NewDocument] or else the canvas-size dialog; false
    // (no document) when the dialog is cancelled.
    bool OnNewDocument() override;
    // Reads the project (or the companion pictures of another path); a file that cannot
    // be read shows the reader's message and leaves the document empty.
    bool OnOpenDocument(const std::string& path) override;
    void SetPathName(const std::string& path, bool addToRecentFiles = true) override;

    // Save and Save As (57603, 57604). Save As asks for the path with the file dialog;
    // a path without an extension gets ".sch". True when the design was written.
    bool OnFileSave();
    bool OnFileSaveAs();
    // How a save of this design asks for its path: the save dialog (AskSavePath), a path
    // of another open design refused (RefuseOtherDesignsFile), which its next save would
    // overwrite. Every save that asks for a path asks with this.
    SavePathAsk FreeSavePathAsk();
    // True when `path` is the file of another open design, after a message naming it: a
    // save or a retitle onto it would put this design over that one, in two tabs of the
    // same name. Opening that file again only brings its tab.
    bool RefuseOtherDesignsFile(const std::string& path);
    // RefuseOtherDesignsFile for the design's own save path, which another open design
    // may hold under another spelling (a link): asked by every save that writes there
    // without asking for a path.
    bool RefuseOwnFileHeldElsewhere();

    // The design's replace-colour dialog, made on the first call and kept: `owner`
    // receives its result; mode 1 shows only the list for picking, any other mode the
    // replace buttons too; `table` holds a byte per code, 1 for each code to list.
    void ShowReplaceColorDlg(zt::MessageTarget* owner, const uint8_t* table, int length, int mode,
                             bool selection);
    // Null before the first ShowReplaceColorDlg.
    CReplaceColorDlg* GetReplaceColorDlg() const { return replaceColorDlg_; }

    // ---- The main frame's keys (document_commands.cpp) ----
    // A tool key: runs the tool command `id` as its menu item would.
    void DoToolCommand(int id);
    // A document key (insert or delete in the box, compile, knitting simulation,
    // shaping): the document's own handler of command `id`.
    void DoKeyCommand(int id);
    // The code the tools draw with: the colour bar's current code.
    uint8_t GetCurColorCode() const;

    // ---- The sibling programs (sibling_programs.cpp) ----
    // Commands 36002, 32834 and 32842: start ZTD, Stovik or Dezad from the program
    // folder and, once it answers, hand it the saved project's path.
    void OnRunZtd();
    void OnKnitSimulation();
    void OnControlSimulation();
    // The design became the active page: the knitting simulation, when it runs, is
    // told the project's path without coming to the front.
    void NotifyKnitSim();

    // The slide-drawing dialog command 33017 made; null before (document_slides.cpp).
    CSlideDrawDlg* GetSlideDrawDlg() const { return slideDrawDlg_.Get(); }
    // The back-jacquard window command 36011 made; null before (document_back_jacquard.cpp).
    CTflwUserWnd* GetTflwUserWnd() const { return tflwUserWnd_.Get(); }
    // The carrier-group dialog command 36009 made; null before (document_carrier_dialogs.cpp).
    CGauzeGroupDlg* GetGauzeGroupDlg() const { return gauzeGroupDlg_.Get(); }
    // The carrier-fill dialog command 36043 made; null before (document_carrier_dialogs.cpp).
    CGauzeFillDlg* GetGauzeFillDlg() const { return gauzeFillDlg_.Get(); }

    // ---- Shaping (document_shaping.cpp) ----
    // The shaping form and the pieces it made; the form is made on first use.
    DesignShaping& Shaping() { return shaping_; }
    // What the pattern view places and moves pieces through.
    PieceShaping& PlacedPieces() { return placedPieces_; }
    // The "简易成型" window command 36014 made; null before.
    CMouldDlg* GetMouldDlg() const { return mouldDlg_.Get(); }

    // ---- Compiling (document_compile.cpp) ----
    // Command 32780 "解译(&C)": the design's compile dialog, made on first use (else its
    // multi-piece page reloads), shows its option sheet.
    void OnCompile();
    // The compile dialog's start button, after its pages were saved: compiles with the
    // save command's title and path question; on success the strip view shows its
    // carrier section. Every view redraws. True when the machine files were written.
    bool RunCompile(CCompileHost& host);
    // Null before the first compile or small-figure command.
    CCompileHostDlg* GetCompileHost() const { return compileHost_; }

    // ---- A simulation's course (document_course.cpp) ----
    // Selects, scrolls to and blinks the pattern rows the last compile made into
    // control line `course`; nothing when no row was.
    void GotoCourse(uint16_t course);

protected:
    bool DoFileSave() override { return OnFileSave(); }
    std::string AskToSaveText() const override;

private:
    // After a save that wrote the design at the core's save path (maybe a new one): the
    // title follows it and the recent-file list holds it.
    void TakeSavePath();
    // Before a save: a shape still pending in the strip view goes into the strip, so that
    // what the strip shows is what is saved (and compiled).
    void CommitPendingStripAction();
    // The save dialog's path for a design without one, ".sch" added when it has no extension.
    static bool AskSavePath(const std::string& proposedName, std::string& path);
    // Commands 32780, 32895 and 32920 (document_compile.cpp).
    void BindCompileCommands();
    // The compile dialog, made on the first call.
    CCompileHostDlg& CompileHost();
    // Binds the sibling programs' commands (sibling_programs.cpp).
    void BindSiblingPrograms();
    // Command 36014 "成型" with the shaping window the design keeps (document_shaping.cpp).
    void BindShapingCommand();
    // The commands on the placed pieces (document_pieces.cpp).
    void BindPieceCommands();
    // Command 36019 "修边" on layer 0: plans the carrier directions up to the top of the
    // shown pieces and trims their edges as one step of plane 0; false when nothing ran.
    bool TrimPieceEdges();
    // The shaping form's check figures; zero before the form was made.
    tagSHAPECHECK PieceCheckInfo();
    // Commands 33017 and 32910 with the slide-drawing dialog the design keeps (document_slides.cpp).
    void BindSlideDrawing();
    // Commands 32882 and 32883, select all and cancel the box (document_selection.cpp).
    void BindSelectionCommands();
    // Commands 36024 and 36025, module import and export (document_modules.cpp).
    void BindModuleCommands();
    // The box and whole-pattern commands (document_pattern_ops.cpp).
    void BindPatternOpsCommands();
    // The carrier, merge-needle and outside-program commands (document_carriers.cpp).
    void BindCarrierCommands();
    // Commands 36009, 36043 and 32922 with their carrier dialogs (document_carrier_dialogs.cpp).
    void BindCarrierDialogs();
    // Command 36011 with the back-jacquard window (document_back_jacquard.cpp).
    void BindBackJacquard();
    // Commands 36003-36008 and 36020, the knitting-parameter and clear-edge settings
    // dialogs (document_param_dialogs.cpp).
    void BindParamDialogCommands();
    // Commands 32806 and 32884: needle-file import and block export (document_needle_files.cpp).
    void BindNeedleFileCommands();
    // Command 32943, a machine program back into the design (document_mac_import.cpp).
    void BindMacImportCommand();
    // Command 33008, the shoe-outline import (document_shoe.cpp).
    void BindShoeImportCommand();
    // Commands 37001-37006, the machine files to a drive or folder (document_drive_export.cpp).
    void BindDriveExportCommands();

    // ---- Tool and mode commands (document_commands.cpp) ----
    void BindToolCommands();
    // 32763-32821 (the hub), with the enabling and ticks of 32720-32821; nothing
    // without both the pattern view and the function-strip view.
    void OnToolCommand(wxCommandEvent& event);
    void OnUpdateToolCommand(wxUpdateUIEvent& event);

    CKorvaneDoc doc_;
    CReplaceColorDlg* replaceColorDlg_ = nullptr;
    // Weak: the main window, its owner, may destroy it first.
    wxWeakRef<CCompileHostDlg> compileHost_;
    // The design's modeless windows.
    ModelessWindow<CSlideDrawDlg> slideDrawDlg_;
    ModelessWindow<CTflwUserWnd> tflwUserWnd_;
    ModelessWindow<CGauzeGroupDlg> gauzeGroupDlg_;
    ModelessWindow<CGauzeFillDlg> gauzeFillDlg_;
    // Before its window: the window lets go of the form when destroyed.
    DesignShaping shaping_;
    FormPieceShaping placedPieces_{doc_, shaping_};
    ModelessWindow<CMouldDlg> mouldDlg_;
};

}  // namespace korvane

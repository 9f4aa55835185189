// The shaping window "简易成型": command 36014 and the key M on a new design, the same
// window again with what was typed, hidden when the page loses activation; typed edits,
// cells, row commands and the unit through the form; "保存" and "加载"; and [TAIL] TAIL
// written when the design closes.

#include "korvane/dialogs/mould_dlg.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/combobox.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/controls/core/shape_keys.h"
#include "korvane/controls/shape_list_ctrl.h"
#include "korvane/dialogs/shape_check_dlg.h"
#include "korvane/dialogs/shape_option_dlg.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/gauze_fill.h"
#include "korvane/document/project_file.h"
#include "korvane/settings/zt_settings.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/mould_preview.h"
#include "korvane/shaping/shape_outline.h"
#include "korvane/view/document_view.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/win/atomic_file.h"
#include "tests/korvane/controls/list_cells.h"
#include "tests/korvane/shaping/straight_piece.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace mould_dlg_test {

using number_test::Press;
using namespace mould_id;

class MouldDlgTest : public korvane_test::FrameWithDesign {
protected:
    CMouldDlg* Open() {
        EXPECT_TRUE(zt::ui::SendCommand(36014, frame_));
        return frame_->GetActiveDocument()->GetMouldDlg();
    }
    std::string Shown(CMouldDlg* dialog, int id) {
        wxWindow* window = dialog->Control(id);
        if (auto* text = dynamic_cast<wxTextCtrl*>(window)) return text->GetValue().utf8_string();
        if (auto* figure = dynamic_cast<wxStaticText*>(window))
            return figure->GetLabel().utf8_string();
        if (auto* list = dynamic_cast<wxChoice*>(window))
            return list->GetStringSelection().utf8_string();
        return "?";
    }
    // Clicks a cell of the table list, which opens its editor, and types `text` over it.
    void TypeInto(CMouldDlg* dialog, long row, int column, const std::string& text) {
        CShapeListCtrl* list = dialog->GetList();
        zt_test::SendClick(list->MainWindow(), list_test::CellPoint(list, row, column));
        wxTextCtrl* editor = nullptr;
        for (wxWindow* child : list->GetChildren())
            if (auto* edit = dynamic_cast<wxTextCtrl*>(child); edit != nullptr && edit->IsShown())
                editor = edit;
        ASSERT_NE(editor, nullptr);
        editor->SelectAll();
        if (column == kShapeTypeColumn) {
            // The type column takes its letter from the key itself.
            for (char c : text) zt_test::SendKey(editor, c);
            ASSERT_EQ(editor->GetValue().utf8_string(), text);
            return;
        }
        list_test::Typist typist(editor);
        for (char c : text) ASSERT_TRUE(typist.Type(c));
    }

    zt_test::TempFolder files_;
};

TEST_F(MouldDlgTest, TheCommandShowsTheFormOfANewDesignAndKeyMTheSameWindow) {
    ASSERT_TRUE(TheSettings().SetText(setting::kTailTail, "XYQ"));
    CMouldDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    // Owned by the main window: it stays in front of it, and so does a dialog opened later.
    EXPECT_EQ(dialog->GetParent(), frame_);
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "简易成型");
    const std::vector<std::pair<int, std::string>> initial = {
        {kStartWidth, "200"}, {kTailMaxWidth, "200"}, {kTopWidth, "200"}, {kIdleTurns, "1.5"},
        {kRibTurns, "10"},    {kRibType, "圆筒"},     {kUnit, "2"},       {kTailStyle, "XYQ"},
        {kLeftOverhang, "0"}, {kRightShoulder, "0"}};
    for (const auto& [id, text] : initial) EXPECT_EQ(Shown(dialog, id), text) << id;
    EXPECT_EQ(dialog->GetList()->GetItemCount(), 50);
    EXPECT_EQ(dialog->GetList()->GetColumnCount(), 11);
    // At least the template's size.
    const wxSize du = dialog->ConvertDialogToPixels(wxSize(634, 330));
    EXPECT_GE(dialog->GetSize().x, du.x);
    EXPECT_GE(dialog->GetSize().y, du.y);

    // The start width typed: the head-yarn width follows and the figures with it.
    static_cast<wxTextCtrl*>(dialog->Control(kStartWidth))->SetValue("150");
    EXPECT_EQ(dialog->Form().Text(kStartWidth), "150");
    EXPECT_EQ(Shown(dialog, kTailMaxWidth), "150");
    // Typing over the number empties the field for a moment (GTK deletes the selection,
    // then inserts): no complaint; a field left empty gets one.
    auto* start = static_cast<wxTextCtrl*>(dialog->Control(kStartWidth));
    const size_t boxes = messages_.shown.size();
    start->SetValue("");
    start->SetValue("24");
    zt_test::PumpUntil([] { return false; }, 100);
    EXPECT_EQ(messages_.shown.size(), boxes);
    EXPECT_EQ(dialog->Form().Text(kStartWidth), "24");
    messages_.Answer(zt::IDOK);
    start->SetValue("");
    EXPECT_TRUE(zt_test::PumpUntil([&] { return messages_.shown.size() == boxes + 1; }));
    ASSERT_EQ(messages_.shown.size(), boxes + 1);
    EXPECT_EQ(messages_.shown.back().text, "数据必须大于0");
    EXPECT_EQ(Shown(dialog, kTailMaxWidth), "24");
    start->SetValue("150");

    Press(dialog, wxID_CANCEL);
    EXPECT_FALSE(dialog->IsShown());

    zt_test::SendKey(PatternViewOf(*frame_->GetActiveDocument()), 'M');
    EXPECT_EQ(frame_->GetActiveDocument()->GetMouldDlg(), dialog);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(Shown(dialog, kStartWidth), "150");
}

TEST_F(MouldDlgTest, NoListEntryOrColumnTitleIsCut) {
    CMouldDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(zt_test::PumpUntil([&] { return dialog->IsShown(); }));
    int lists = 0;
    for (wxWindow* child : dialog->GetChildren()) {
        if (dynamic_cast<wxChoice*>(child) == nullptr && dynamic_cast<wxComboBox*>(child) == nullptr) continue;
        ++lists;
        // The window system's own measure of the longest entry with the box around it.
        EXPECT_GE(child->GetSize().x, child->GetBestSize().x) << child->GetId();
        auto* items = dynamic_cast<wxItemContainer*>(child);
        for (unsigned i = 0; i < items->GetCount(); ++i) {
            // The entry's text beside the drop-down arrow, about as wide as the box is high.
            const int needed = child->GetTextExtent(items->GetString(i)).x + child->GetSize().y;
            EXPECT_GE(child->GetSize().x, needed) << items->GetString(i).utf8_string();
        }
    }
    EXPECT_GE(lists, 10);
    CShapeListCtrl* list = dialog->GetList();
    for (int c = 0; c < list->GetColumnCount(); ++c) {
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(c, column);
        EXPECT_GE(list->GetColumnWidth(c), list->GetTextExtent(column.GetText()).x + 12)
            << column.GetText().utf8_string();
    }
}

TEST_F(MouldDlgTest, AnotherPageHidesItAndClosingTheDesignKeepsTheHeadYarn) {
    CMouldDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* tail = static_cast<wxChoice*>(dialog->Control(kTailStyle));
    tail->SetSelection(3);
    wxCommandEvent chosen(wxEVT_CHOICE, kTailStyle);
    chosen.SetEventObject(tail);
    tail->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(dialog->Form().Selection(kTailStyle), 3);

    EXPECT_TRUE(zt::ui::SendCommand(57600, frame_));
    ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetClient()->GetPageCount() == 2; }));
    frame_->GetClient()->SetSelection(1);
    EXPECT_TRUE(zt_test::PumpUntil([&] { return !dialog->IsShown(); }));

    frame_->GetClient()->SetSelection(0);
    messages_.Answer(zt::IDNO);
    EXPECT_TRUE(zt::ui::SendCommand(57602, frame_));
    ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetClient()->GetPageCount() == 1; }));
    EXPECT_EQ(TheSettings().Text(setting::kTailTail), "QDB");
}

TEST_F(MouldDlgTest, CellsRowCommandsAndTheUnitGoThroughTheForm) {
    CMouldDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const CMould& form = dialog->Form();
    // 1.5 turns, narrowed once: the needles make the figures.
    TypeInto(dialog, 0, 1, "1.5");
    TypeInto(dialog, 0, 2, "-");
    TypeInto(dialog, 0, 4, "1");
    const auto figures = [&] {
        std::vector<std::string> shown;
        for (int id : {kTopWidth, kLeftOverhang, kRightOverhang, kLeftShoulder, kRightShoulder})
            shown.push_back(Shown(dialog, id));
        return shown;
    };
    const std::vector<std::string> before = figures();
    TypeInto(dialog, 0, 3, "2");
    EXPECT_EQ(form.TableList().cells[0][3], "2");
    EXPECT_NE(figures(), before);
    // The figures and the list show the form after the change.
    for (int id : {kTopWidth, kLeftOverhang, kRightOverhang, kLeftShoulder, kRightShoulder})
        EXPECT_EQ(Shown(dialog, id), form.Text(id)) << id;
    for (int c = 1; c < MouldTableList::kColumns; ++c)
        EXPECT_EQ(dialog->GetList()->GetItemText(0, c), form.TableList().cells[0][c]) << c;

    TypeInto(dialog, 4, 1, "5");
    ASSERT_EQ(form.TableList().cells[4][1], "5");
    const auto fresh = form.TableList().cells[10];
    wxCommandEvent insert(wxEVT_MENU, 36015);
    dialog->ProcessWindowEvent(insert);
    for (int c = 1; c < MouldTableList::kColumns - 1; ++c) {
        EXPECT_EQ(form.TableList().cells[4][c], fresh[c]) << c;
        EXPECT_EQ(dialog->GetList()->GetItemText(4, c), fresh[c]) << c;
    }
    EXPECT_EQ(form.TableList().cells[5][1], "5");

    const std::string heightBefore = dialog->GetList()->GetItemText(0, 10);
    auto* unit = static_cast<wxChoice*>(dialog->Control(kUnit));
    unit->SetSelection(2);
    wxCommandEvent chosen(wxEVT_CHOICE, kUnit);
    chosen.SetEventObject(unit);
    unit->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(ShapeUnit(), 3);
    EXPECT_EQ(dialog->GetList()->GetItemText(0, 10), form.TableList().cells[0][10]);
    EXPECT_NE(dialog->GetList()->GetItemText(0, 10), heightBefore);
    SetShapeUnit(2);
}

TEST_F(MouldDlgTest, SaveWritesTheFileAndNamesTheDesignLoadRefusesADamagedFile) {
    CMouldDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    CKorvaneDocument* document = frame_->GetActiveDocument();
    static_cast<wxTextCtrl*>(dialog->Control(kStartWidth))->SetValue("180");
    const std::string path = files_.Path() + "/piece.art";
    zt::ui::ScriptedDialogs files;
    files.AnswerFile({wxID_OK, {path}});
    Press(dialog, CMouldDlg::IDC_SAVE);
    ASSERT_EQ(files.fileRequests.size(), 1u);
    EXPECT_EQ(files.fileRequests[0].filter, "*.art(*.art)|*.art|");
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 5149u);
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "简易成型" + path);
    EXPECT_EQ(document->GetTitle(), "piece.sch");
    // The window shows the new name: the frame's title and the design's tab.
    EXPECT_TRUE(frame_->GetTitle().utf8_string().ends_with(" - [piece.sch]")) << frame_->GetTitle();
    CMdiClient* client = frame_->GetClient();
    EXPECT_EQ(client->GetPageText(client->GetSelection()).utf8_string(), "piece.sch");
    // No file of the design was written, and it still has no save path nor a place in
    // the recent-file list.
    EXPECT_TRUE(document->Doc().GetSavePath().empty());
    EXPECT_FALSE(std::filesystem::exists(files_.Path() + "/piece.sch"));
    const wxFileHistory& recent = frame_->GetDocManager().GetRecentFileList();
    for (size_t i = 0; i < recent.GetCount(); ++i)
        EXPECT_NE(recent.GetHistoryFile(i).utf8_string(), files_.Path() + "/piece.sch");

    static_cast<wxTextCtrl*>(dialog->Control(kStartWidth))->SetValue("90");
    files.AnswerFile({wxID_OK, {path}});
    Press(dialog, CMouldDlg::IDC_LOAD);
    EXPECT_EQ(Shown(dialog, kStartWidth), "180");

    // Turns that are no numbers.
    const std::vector<uint8_t> bytes(5149, 0xFF);
    ASSERT_TRUE(zt::WriteFileAtomic(files_.Path() + "/short.art", bytes));
    static_cast<wxTextCtrl*>(dialog->Control(kStartWidth))->SetValue("90");
    files.AnswerFile({wxID_OK, {files_.Path() + "/short.art"}});
    messages_.Answer(zt::IDYES);  // the 1x1 rib on 12 needles: go on
    messages_.Answer(zt::IDOK);
    const size_t boxes = messages_.shown.size();
    Press(dialog, CMouldDlg::IDC_LOAD);
    ASSERT_EQ(messages_.shown.size(), boxes + 1);
    EXPECT_EQ(messages_.shown.back().text, files_.Path() + "/short.art: 打开文件失败");
    EXPECT_EQ(Shown(dialog, kStartWidth), "90");
}

// A shaping file loaded with a carrier scheme beside it: its fill tables become the
// design's in one edit, which marks the design changed and one undo takes back.
TEST_F(MouldDlgTest, FillTablesLoadedWithAShapingFileAreOneUndoableEdit) {
    CMouldDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    CKorvaneDoc& doc = frame_->GetActiveDocument()->Doc();
    const std::string path = files_.Path() + "/piece.art";
    zt::ui::ScriptedDialogs files;
    files.AnswerFile({wxID_OK, {path}});
    Press(dialog, CMouldDlg::IDC_SAVE);
    GauzeFillTables loaded = BlankGauzeFillTables();
    loaded.pieces[kFillFront][0] = {3, 5, 0, {}, 1, 1, 6};
    std::vector<uint8_t> yms(kFillBlockOffset, 0);
    WriteFillData(loaded, yms);
    ASSERT_TRUE(zt::WriteFileAtomic(files_.Path() + "/piece.yms", yms));
    GauzeFillTables held = BlankGauzeFillTables();
    held.pieces[kFillBack][2] = {1, 2, 0, {}, 1, 1, 0};
    doc.GauzeFill() = held;
    doc.SetModifiedFlag(false);

    files.AnswerFile({wxID_OK, {path}});
    Press(dialog, CMouldDlg::IDC_LOAD);
    ASSERT_TRUE(doc.GauzeFill().has_value());
    EXPECT_EQ(*doc.GauzeFill(), loaded);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(OnUndo(doc));
    ASSERT_TRUE(doc.GauzeFill().has_value());
    EXPECT_EQ(*doc.GauzeFill(), held);
}

// The form saved beside another open design: the file is written, but the design does
// not take that design's name, which its next save would write over.
TEST_F(MouldDlgTest, SaveBesideAnotherOpenDesignKeepsTheDesignsName) {
    CKorvaneDoc back;
    ASSERT_TRUE(back.CreateCanvas(12, 6));
    ASSERT_EQ(WriteSchFile(back, files_.Path() + "/back"), 1);
    CKorvaneDocument* design = frame_->GetActiveDocument();
    ASSERT_NE(frame_->OpenDocumentFile(files_.Path() + "/back.sch"), nullptr);
    frame_->GetClient()->SetSelection(0);
    ASSERT_EQ(frame_->GetActiveDocument(), design);
    const std::string title = design->GetTitle();

    CMouldDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    zt::ui::ScriptedDialogs files;
    files.AnswerFile({wxID_OK, {files_.Path() + "/back.art"}});
    const size_t boxes = messages_.shown.size();
    Press(dialog, CMouldDlg::IDC_SAVE);
    EXPECT_TRUE(std::filesystem::exists(files_.Path() + "/back.art"));
    ASSERT_EQ(messages_.shown.size(), boxes + 1);
    EXPECT_EQ(messages_.shown.back().text, files_.Path() + "/back.sch\n已在另一个窗口中打开,不能保存到这个文件。");
    EXPECT_EQ(design->GetTitle(), title);
    EXPECT_TRUE(design->GetPathName().empty());
}

TEST_F(MouldDlgTest, SettingsRunsTheOptionsSheetOverTheWindow) {
    CMouldDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> tabs;
    wxWindow* owner = nullptr;
    wxTheApp->CallAfter([&] {
        for (wxWindow* top : wxTopLevelWindows) {
            auto* sheet = dynamic_cast<CShapeOptionDlg*>(top);
            if (sheet == nullptr || !sheet->IsModal()) continue;
            owner = sheet->GetParent();
            for (size_t i = 0; i < sheet->GetTab()->GetPageCount(); ++i)
                tabs.push_back(sheet->GetTab()->GetPageText(i).utf8_string());
            sheet->EndModal(wxID_CANCEL);
        }
    });
    Press(dialog, CMouldDlg::IDC_SETTINGS);
    EXPECT_EQ(owner, dialog);
    EXPECT_EQ(tabs, (std::vector<std::string>{"收针符号", "纱嘴", "工艺相关", "段数"}));
    EXPECT_TRUE(dialog->IsShown());
}

// Fifty turns on both edges (the tables are symmetric) give a body of 100 rows, 200
// needles wide: its edges on black where the placement puts the picture (squeezed a
// little and smoothed when the frame is narrower than the picture plus its margins),
// red because the current row 0 is that step's.
TEST_F(MouldDlgTest, TypedTurnsDrawTheBodyInThePreview) {
    CMouldDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    wxWindow* preview = dialog->FindWindow(CMouldDlg::IDC_PREVIEW);
    ASSERT_NE(preview, nullptr);
    const wxSize frame = preview->GetClientSize();
    const auto shown = [&](int x, int y) {
        const wxPoint at = zt_test::ScreenPoint(preview, {x, y});
        return zt_test::SampleScreen(at.x, at.y);
    };
    // An edge column of the picture: some pixel around x is mostly the highlight's red.
    const auto edgeAround = [&](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx) {
            const uint32_t pixel = shown(x + dx, y);
            if (pixel != zt_test::kNoPixel && (pixel >> 16) >= 0x80 && (pixel & 0xFFFF) < 0x4040)
                return true;
        }
        return false;
    };
    zt_test::PumpUntil([] { return false; }, 100);
    EXPECT_EQ(shown(frame.x / 2, frame.y / 2), 0x000000u);

    TypeInto(dialog, 0, 1, "50");
    ASSERT_EQ(dialog->Form().TableList().cells[0][1], "50");
    const MouldPreviewRect at = PlaceMouldPreview(frame.x, frame.y, 200, 100);
    const int middle = at.y + at.height / 2;
    EXPECT_TRUE(zt_test::PumpUntil([&] { return edgeAround(at.x, middle); }, 3000));
    EXPECT_TRUE(edgeAround(at.x + at.width - 1, middle));
    EXPECT_EQ(shown(at.x + at.width / 2, middle), 0x000000u);
    EXPECT_EQ(shown(at.x + at.width / 2, at.y - 3), 0x000000u);
}

TEST_F(MouldDlgTest, CheckShowsTheFiguresOfTheForm) {
    CMouldDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    TypeInto(dialog, 0, 1, "50");
    std::string totalRows;
    wxTheApp->CallAfter([&] {
        for (wxWindow* top : wxTopLevelWindows) {
            auto* check = dynamic_cast<CShapeCheckDlg*>(top);
            if (check == nullptr || !check->IsModal()) continue;
            if (auto* field =
                    dynamic_cast<wxTextCtrl*>(check->FindWindow(CShapeCheckDlg::IDC_TOTAL_ROWS)))
                totalRows = field->GetValue().utf8_string();
            check->EndModal(wxID_OK);
        }
    });
    Press(dialog, CMouldDlg::IDC_CHECK);
    tagSHAPECHECK expected;
    dialog->Form().GetCheckInfo(expected);
    EXPECT_EQ(expected.totalRows, 100);
    EXPECT_EQ(totalRows, std::to_string(expected.totalRows));
    EXPECT_TRUE(dialog->IsShown());
}

// The tab "记号" shows the mark table, whose column 5 is "隔针"; "外形" gives the
// narrowing column its title back.
TEST_F(MouldDlgTest, TheMarkTabRetitlesTheNarrowingColumn) {
    CMouldDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* tabs = static_cast<wxNotebook*>(dialog->Control(kTableTab));
    const auto title = [&] {
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT);
        dialog->GetList()->GetColumn(5, column);
        return column.GetText().utf8_string();
    };
    EXPECT_EQ(title(), "收针目数");
    for (const auto& [tab, expected] : {std::pair{2, "隔针"}, {0, "收针目数"}}) {
        tabs->SetSelection(static_cast<size_t>(tab));
        zt_test::PumpUntil([&] { return title() == expected; }, 2000);
        EXPECT_EQ(title(), expected) << tab;
        EXPECT_EQ(dialog->Form().CurrentTableKind(), tab == 2 ? kMarkKind : kOutlineKind) << tab;
    }
}

// "执行" on the straight piece hides the window and leaves the placing tool current; a
// piece taller than any canvas names why and the window stays with the tool unchanged.
TEST_F(MouldDlgTest, ExecuteHidesOnAGoodPieceAndStaysOnABadOne) {
    std::filesystem::create_directories(program_ / "Rib/Standard");
    CMouldDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    CKorvaneDoc& doc = frame_->GetActiveDocument()->Doc();
    // The straight piece, its first step `turns` long, shown as it is.
    const auto setPiece = [&](float turns) {
        CMould& form = dialog->Form();
        straight_piece::SetStraightPiece(form);
        for (int side = 0; side < 2; ++side) form.Table(kOutlineKind, side)[0].turns = turns;
        form.RefreshTableList(kOutlineKind, 0);
        dialog->RefreshFromForm();
    };
    setPiece(16400.0F);
    const uint8_t tool = doc.GetCurTool();
    messages_.Answer(zt::IDYES);  // the 1x1 rib on 12 needles: go on
    messages_.Answer(zt::IDOK);
    const size_t boxes = messages_.shown.size();
    Press(dialog, wxID_OK);
    ASSERT_GT(messages_.shown.size(), boxes);
    EXPECT_EQ(messages_.shown.back().text, "超出画布范围");
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(doc.GetCurTool(), tool);

    setPiece(50.0F);
    zt_test::PumpUntil([] { return false; }, 700);  // painted before the screen is kept
    zt_test::KeepScreenshot("mould_dlg_straight_piece.png");
    // No to the form's question: nothing more is shown and nothing is made.
    messages_.Answer(zt::IDNO);
    const size_t asked = messages_.shown.size();
    Press(dialog, wxID_OK);
    ASSERT_EQ(messages_.shown.size(), asked + 1);
    EXPECT_EQ(messages_.shown.back().text, "起针宽度与罗纹不匹配，是否继续(对角针)？");
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(doc.GetCurTool(), tool);
    messages_.Answer(zt::IDYES);  // the 1x1 rib on 12 needles: go on
    Press(dialog, wxID_OK);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(doc.GetCurTool(), kShapePieceTool);
    ASSERT_NE(doc.Pieces()[0].outline, nullptr);
    EXPECT_FALSE(doc.Pieces()[0].outline->m_stripCodes.empty());
}

// The window shows the form again after every typed character: the field typed into
// keeps the keyboard, so a number can be typed digit after digit.
TEST_F(MouldDlgTest, TheFieldTypedIntoKeepsTheFocus) {
    CMouldDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* start = static_cast<wxTextCtrl*>(dialog->Control(kStartWidth));
    start->SetFocus();
    ASSERT_TRUE(zt_test::PumpUntil([&] { return wxWindow::FindFocus() == start; }));
    start->SetValue("2");
    start->AppendText("4");
    zt_test::PumpUntil([] { return false; }, 200);
    EXPECT_EQ(dialog->Form().Text(kStartWidth), "24");
    EXPECT_EQ(wxWindow::FindFocus(), start);
}

TEST_F(MouldDlgTest, EscapeInACellEndsItsEditAndTheWindowStays) {
    CMouldDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    TypeInto(dialog, 0, 1, "3");
    CShapeListCtrl* list = dialog->GetList();
    ASSERT_TRUE(list->IsEditVisible());
    wxWindow* editor = wxWindow::FindFocus();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->GetParent(), list);
    zt_test::SendKey(editor, WXK_ESCAPE);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_FALSE(list->IsEditVisible());
    // What was typed stays, as when the editor leaves the cell.
    EXPECT_EQ(dialog->Form().TableList().cells[0][1], "3");

    // With no cell edited, Escape closes the window.
    zt_test::SendKey(list->MainWindow(), WXK_ESCAPE);
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(MouldDlgTest, TheWindowReopensWhereItWas) {
    CMouldDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(zt_test::PumpUntil([&] { return dialog->IsShown(); }));
    const wxPoint first = dialog->GetPosition();
    for (const wxPoint& at : {first, first + wxPoint(37, 23)}) {
        dialog->Move(at);
        ASSERT_TRUE(zt_test::PumpUntil([&] { return dialog->GetPosition() == at; }));
        for (int again = 0; again < 3; ++again) {
            Press(dialog, wxID_CANCEL);
            ASSERT_FALSE(dialog->IsShown());
            ASSERT_EQ(Open(), dialog);
            EXPECT_TRUE(zt_test::PumpUntil([&] { return dialog->GetPosition() == at; }))
                << at.x << "," << at.y << " shown at " << dialog->GetPosition().x << "," << dialog->GetPosition().y;
        }
    }
}

}  // namespace mould_dlg_test
}  // namespace korvane

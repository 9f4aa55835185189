// The machine panel in the program's panes: a loaded project's first line, stepping,
// sub-programs and row messages, edits that reach the control file, a refused field,
// how fast a four-system row is shown, and the third and fourth columns made once a
// program needs them.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include <wx/choice.h>
#include <wx/scrolbar.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "platform/win/message_box.h"
#include "stovik/core/machine_files_read.h"
#include "stovik/ui/dialog_panel.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/res_menu.h"
#include "stovik/ui/value_button.h"
#include "tests/stovik/core/machine_files_fixtures.h"
#include "tests/stovik/ui/stovik_windows.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"
#include "tests/support/program_run.h"

namespace ui_panel_window_test {

using Line = CntLineBytes;

constexpr int kWidth = 24;
constexpr int kHeight = 40;
constexpr uint8_t kKnit = 8;  // action byte of display code 1

// Half-block hb (0-7) knits needle row `row` with the two selectors; both action bytes
// are set, as the compiler writes them.
void SetBlock(Line& line, int hb, int row, uint8_t action, uint16_t first, uint16_t second = 0) {
    uint8_t* b = line.data() + 10 * hb;
    zt::PutU16LE(b, static_cast<uint16_t>(row));
    b[2] = b[6] = action;
    zt::PutU16LE(b + 3, first);
    zt::PutU16LE(b + 7, second);
}

// Line r of a two-system program: system 1 knits needle row r with colour r, carrier r,
// density index r.
Line SimpleLine(int r) {
    Line line{};
    SetBlock(line, 0, r, kKnit, static_cast<uint16_t>(1u << r));
    line[81] = static_cast<uint8_t>(0x80 >> (r - 1));
    line[92] = static_cast<uint8_t>(r);
    line[98] = 0xAA;
    return line;
}

stovik_test::Bytes RecordOf(const Line& line) { return {line.begin(), line.end()}; }

class PanelWindowTest : public ::testing::Test {
protected:
    // Writes project "p" (controller type 0) of the machine kind and opens it.
    void Open(uint8_t kind, const std::vector<Line>& lines, const std::vector<Line>& aux = {}) {
        stovik_test::Bytes dat =
            stovik_test::PackedNeedleFile(kWidth, kHeight, stovik_test::Cells(kWidth, kHeight), 16);
        if (!aux.empty()) {
            stovik_test::Bytes head(32, 0);
            head[0] = 0xAA;
            head[1] = 'f';
            zt::PutU16LE(head.data() + 18, static_cast<uint16_t>(aux.size()));
            dat.insert(dat.end(), head.begin(), head.end());
            for (const Line& a : aux) dat.insert(dat.end(), a.begin(), a.end());
        }
        std::vector<stovik_test::Bytes> records;
        for (const Line& l : lines) records.push_back(RecordOf(l));
        ASSERT_TRUE(zt_test::WriteBinaryFile(m_dir / "p.sch", stovik_test::Header(0, kind)));
        ASSERT_TRUE(zt_test::WriteBinaryFile(m_dir / "p.dat", dat));
        ASSERT_TRUE(zt_test::WriteBinaryFile(m_dir / "p.con", stovik_test::Con128(records)));
        m_windows.Open(m_dir / "p.sch");
        ASSERT_NE(stovik::FindPanel(), nullptr);
        ASSERT_TRUE(m_boxes.shown.empty()) << m_boxes.shown.front().text;
    }
    std::string Base() const { return m_dir / "p"; }

    stovik::CDialogPanel& Panel() const { return *stovik::FindPanel(); }
    template <typename T>
    T* Item(int id) const {
        return dynamic_cast<T*>(Panel().GetDlgItem(id));
    }
    std::string Text(int id) const { return Panel().GetDlgItemText(id); }
    // The index of lamp or carrier `id` among the panel's switches.
    size_t Switch(int id) const {
        const std::optional<size_t> index = Panel().Switches().Find(id);
        EXPECT_TRUE(index.has_value()) << id;
        return index.value_or(0);
    }
    bool LampOn(int id) const { return Panel().Switches().on(Switch(id)) != 0; }
    bool CarrierOn(int id) const { return LampOn(id); }
    int Value(int id) const { return Item<stovik::CValueButton>(id)->GetValue(); }

    // A command as the control sends it to the panel.
    void Command(wxEventType type, int id, int selection = 0) const {
        wxWindow* control = Panel().GetDlgItem(id);
        wxCommandEvent event(type, id);
        event.SetEventObject(control);
        event.SetInt(selection);
        control->GetEventHandler()->ProcessEvent(event);
    }
    void Scroll(wxEventType type, int position = 0) const {
        wxWindow* bar = Panel().GetDlgItem(simpanel::kIdScroll);
        wxScrollEvent event(type, simpanel::kIdScroll, position, wxVERTICAL);
        event.SetEventObject(bar);
        bar->GetEventHandler()->ProcessEvent(event);
    }
    void Arrow(bool up) const { zt_test::SendKey(&Panel(), up ? WXK_UP : WXK_DOWN); }
    void ChooseProgram(int index) const {
        Item<wxChoice>(stovik::kIdPrograms)->SetSelection(index);
        Command(wxEVT_CHOICE, stovik::kIdPrograms, index);
    }

    zt_test::ScopedProgramFolder m_dir;
    zt::ScriptedMessageBoxes m_boxes;
    stovik_test::StovikWindows m_windows{wxSize(1900, 1000)};
};

TEST_F(PanelWindowTest, ShowsTheFirstLineAndStepsStoppingAtTheEnds) {
    Open(2, {SimpleLine(1), SimpleLine(2), SimpleLine(3)});
    EXPECT_EQ(Text(simpanel::kIdRowLabel), "第1/3行");
    // Row 1 of a first record without the direction bit: system 2 left, system 1 right.
    EXPECT_EQ(Text(1154), "第二口");
    EXPECT_EQ(Text(1153), "第一口");
    EXPECT_EQ(Text(1232), ">>>>>>");
    EXPECT_EQ(Text(1152), "1");     // system 1's lower needle row
    EXPECT_EQ(Value(1160), 1);      // its stitch button: knit
    EXPECT_EQ(Value(1157), 1);      // and the tuck button of the pair
    EXPECT_TRUE(LampOn(1098 + 1));  // colour 1 in the lower inner lamps
    EXPECT_FALSE(LampOn(1098 + 2));
    EXPECT_TRUE(CarrierOn(1142));   // carrier 1
    EXPECT_EQ(Value(1501), 1);
    const std::optional<size_t> third = Panel().Texts().Find(1682);
    EXPECT_TRUE(!third || !Panel().Texts().IsShown(*third));  // no third system on kind 2

    const auto row = [&] { return Text(simpanel::kIdRowLabel); };
    Command(wxEVT_BUTTON, simpanel::kIdStepUp);
    EXPECT_EQ(row(), "第2/3行");
    EXPECT_EQ(Text(1154), "第一口");  // the carriage turns
    EXPECT_TRUE(LampOn(1034 + 2));
    EXPECT_TRUE(CarrierOn(1134));     // carrier 2 in column 1
    EXPECT_FALSE(CarrierOn(1142));
    Command(wxEVT_BUTTON, simpanel::kIdStepUp);
    Command(wxEVT_BUTTON, simpanel::kIdStepUp);
    EXPECT_EQ(row(), "第3/3行");
    EXPECT_EQ(Value(1501), 3);
    for (int i = 0; i < 3; ++i) Command(wxEVT_BUTTON, simpanel::kIdStepDown);
    EXPECT_EQ(row(), "第1/3行");

    Arrow(true);
    EXPECT_EQ(row(), "第2/3行");
    Arrow(false);
    Arrow(false);
    EXPECT_EQ(row(), "第1/3行");

    // Row 1 sits at the bottom of the bar.
    auto* bar = Item<wxScrollBar>(simpanel::kIdScroll);
    EXPECT_EQ(bar->GetThumbPosition(), 2);
    Scroll(wxEVT_SCROLL_LINEUP);
    EXPECT_EQ(row(), "第2/3行");
    EXPECT_EQ(bar->GetThumbPosition(), 1);
    Scroll(wxEVT_SCROLL_THUMBTRACK, 0);
    EXPECT_EQ(row(), "第3/3行");
    Scroll(wxEVT_SCROLL_PAGEDOWN);
    EXPECT_EQ(row(), "第1/3行");
    EXPECT_EQ(bar->GetThumbPosition(), 2);
}

// A caller holding the panel as a dialog reads its drawn texts as well.
TEST_F(PanelWindowTest, ADrawnTextIsReadByItsIdThroughTheDialogToo) {
    Open(2, {SimpleLine(1), SimpleLine(2), SimpleLine(3)});
    const zt::ui::ZtDialog<wxPanel>& dialog = Panel();
    EXPECT_EQ(dialog.GetDlgItemText(simpanel::kIdRowLabel), "第1/3行");
    EXPECT_EQ(dialog.GetDlgItemText(1153), "第一口");
}

TEST_F(PanelWindowTest, SubProgramReturnsToItsCallingRowAndRowMessagesStayInside) {
    std::vector<Line> main;
    for (int r = 1; r <= 5; ++r) {
        main.push_back(SimpleLine(r));
        if (r == 2 || r == 4) main.back()[114] = 2;  // calls sub-program 2
    }
    Line sub1 = SimpleLine(6), sub2a = SimpleLine(7), sub2b = SimpleLine(8);
    sub1[116] = 1;
    sub2b[116] = 1;
    Open(2, main, {sub1, sub2a, sub2b});

    auto* programs = Item<wxChoice>(stovik::kIdPrograms);
    ASSERT_EQ(programs->GetCount(), 3u);
    EXPECT_EQ(programs->GetString(0).utf8_string(), "主程式");
    EXPECT_EQ(programs->GetString(2).utf8_string(), "2");

    ChooseProgram(2);
    EXPECT_EQ(Text(simpanel::kIdRowLabel), "第1/2行");
    EXPECT_EQ(Value(1501), 7);
    ChooseProgram(0);
    EXPECT_EQ(Text(simpanel::kIdRowLabel), "第4/5行");
    EXPECT_EQ(Value(1501), 4);

    EXPECT_TRUE(Panel().GoToRow(5));
    EXPECT_EQ(Text(simpanel::kIdRowLabel), "第5/5行");
    for (int row : {0, 6, 0x10000}) {
        EXPECT_FALSE(Panel().GoToRow(row)) << row;
        EXPECT_EQ(Text(simpanel::kIdRowLabel), "第5/5行") << row;
    }
}

TEST_F(PanelWindowTest, DensityEditedThenArrowKeyThenSaveIsInTheControlFile) {
    // Stitch densities: word n of the .stp holds 100 + n.
    stovik_test::Bytes stp(576, 0);
    for (size_t n = 0; n < 288; ++n) zt::PutU16LE(stp.data() + 2 * n, static_cast<uint16_t>(100 + n));
    ASSERT_TRUE(zt_test::WriteBinaryFile(m_dir / "p.stp", stp));
    Open(2, {SimpleLine(1), SimpleLine(2)});
    EXPECT_EQ(Value(1181), 100);  // index 1: entry 0 of the first row

    // What the keypad does on an accepted entry.
    auto* density = Item<stovik::CValueButton>(1501);
    density->SetValue(4);
    density->onEdited(*density, 4);
    EXPECT_EQ(Value(1181), 103);
    EXPECT_EQ(Value(1182), 135);  // entry 3 of the second row

    Arrow(true);
    EXPECT_EQ(Text(simpanel::kIdRowLabel), "第2/2行");
    // The save command: the needle rows from the view, the control file through the panel.
    wxCommandEvent save(wxEVT_MENU, stovik::kIdFileSave);
    EXPECT_TRUE(m_windows.Document().ProcessEvent(save));

    stovik::CStovikDoc saved;
    saved.OpenProject(m_dir / "p.sch");
    ASSERT_EQ(saved.LineCount(), 2);
    EXPECT_EQ(stovik::Bytes(saved.m_pLines[0])[92], 4);
    EXPECT_EQ(stovik::Bytes(saved.m_pLines[1])[92], 2);
}

TEST_F(PanelWindowTest, RowFieldOutOfRangeKeepsThePanelAndTheRecord) {
    Open(2, {SimpleLine(1), SimpleLine(2)});
    stovik::CStovikDoc& doc = m_windows.Document().Core();
    const stovik_test::Bytes before = zt_test::RecordBytes(doc.m_pLines[0]);

    // A needle row is one of the needle file's 40 rows (0: none): a row beyond would
    // write a program naming a needle row that is not there.
    for (const char* beyond : {"10000", "41"}) {
        m_boxes.shown.clear();
        Item<wxTextCtrl>(1152)->ChangeValue(beyond);  // system 1's lower needle row
        Arrow(true);
        ASSERT_EQ(m_boxes.shown.size(), 1u) << beyond;
        EXPECT_EQ(m_boxes.shown[0].text, "请输入一个介于 0 和 40 之间的整数。") << beyond;
        EXPECT_EQ(Text(simpanel::kIdRowLabel), "第1/2行") << beyond;
        EXPECT_EQ(zt_test::RecordBytes(doc.m_pLines[0]), before) << beyond;
    }

    m_boxes.shown.clear();
    Item<wxTextCtrl>(1152)->ChangeValue("40");
    Arrow(true);
    EXPECT_EQ(Text(simpanel::kIdRowLabel), "第2/2行");
    EXPECT_EQ(zt::GetU16LE(stovik::Bytes(doc.m_pLines[0])), 40);
    EXPECT_TRUE(m_boxes.shown.empty());
}

// Four systems, each half-block with its own needle row, colours and carriers, so that
// every step changes lamps, carriers, values and labels.
Line FourSystemLine(int r) {
    Line line{};
    for (int hb = 0; hb < 8; ++hb) {
        const auto mask = static_cast<uint16_t>(0x1111u << ((r + hb) % 4));
        SetBlock(line, hb, 1 + (r + hb) % kHeight, r % 2 ? kKnit : 13, mask, static_cast<uint16_t>(~mask));
    }
    for (int s = 0; s < 4; ++s) {
        line[80 + 3 * s] = static_cast<uint8_t>(0x11 << ((r + s) % 4));
        line[81 + 3 * s] = static_cast<uint8_t>(0x80 >> ((r + s) % 8));
        line[82 + 3 * s] = static_cast<uint8_t>(1 + r % 2);
    }
    line[92] = static_cast<uint8_t>(1 + r % 32);
    line[93] = static_cast<uint8_t>(1 + (r + 3) % 32);
    line[98] = 0xAA;
    line[100] = r % 2 ? 0xC0 : 0x80;
    line[101] = static_cast<uint8_t>(r % 8);
    return line;
}

TEST_F(PanelWindowTest, FourSystemRowsStepThroughToTheLast) {
    constexpr int kLines = 24;
    std::vector<Line> lines;
    for (int r = 1; r <= kLines; ++r) lines.push_back(FourSystemLine(r));
    Open(4, lines);
    ASSERT_TRUE(Panel().Texts().IsShown(Panel().Texts().Find(1700).value()));
    ASSERT_TRUE(Panel().Switches().IsShown(Switch(1750)));
    zt_test::PumpFor(200);

    // Each step shows the row and repaints the view, the panel and the line ruler at once.
    for (int r = 2; r <= kLines; ++r) Command(wxEVT_BUTTON, simpanel::kIdStepUp);
    EXPECT_EQ(Panel().State().Row(), kLines);

    // The screen as it shows the panel, kept beside the tests' output.
    zt_test::PumpFor(200);
    zt_test::KeepScreenshot("stovik_panel.png");
}

TEST_F(PanelWindowTest, APressRightAfterTheThirdColumnFirstShowsLandsOnItsLamp) {
    Open(2, {SimpleLine(1)});
    // The first lamp of the third column's upper outer row, where it comes (dialog units).
    const wxPoint corner = Panel().ConvertDialogToPixels(wxPoint(20 + 108 * 2 + 3, 61));
    const wxSize cell = Panel().ConvertDialogToPixels(wxSize(11, 8));
    const int side = std::min(cell.x, cell.y);
    ASSERT_TRUE(zt_test::MovePointerToScreen(Panel().ClientToScreen(corner + wxSize(side / 2, side / 2))));

    wxUIActionSimulator input;
    Panel().ShowThirdSystem(true);
    input.MouseDown();  // no events are handled between the showing and the press
    input.MouseUp();
    ASSERT_TRUE(Panel().Switches().Find(1600).has_value());
    EXPECT_TRUE(zt_test::PumpUntil([&] { return LampOn(1600); }, 2000));
}

TEST_F(PanelWindowTest, APressOnALampByTheColumnsFrameFlipsTheLamp) {
    Open(2, {SimpleLine(1)});
    // The left of the first lamp of column 1, a few pixels inside the column's box,
    // where wxGTK hands presses to the box.
    const wxRect lamp = Panel().Switches().Rect(Switch(1002));
    const wxPoint box = Panel().ConvertDialogToPixels(wxPoint(20, 14));
    const wxPoint press(lamp.x + 2, lamp.y + lamp.height / 2);
    ASSERT_LT(press.x - box.x, 10);
    ASSERT_TRUE(zt_test::MovePointerToScreen(Panel().ClientToScreen(press)));
    const bool before = LampOn(1002);

    wxUIActionSimulator input;
    input.MouseClick();
    EXPECT_TRUE(zt_test::PumpUntil([&] { return LampOn(1002) != before; }, 2000));
}

TEST_F(PanelWindowTest, TheThirdAndFourthColumnsComeBetweenTheSecondAndTheDensityRowInTabOrder) {
    std::vector<Line> lines;
    for (int r = 1; r <= 2; ++r) lines.push_back(FourSystemLine(r));
    Open(4, lines);
    const wxWindowList& children = Panel().GetChildren();
    const auto place = [&](int id) {
        const wxWindow* control = Panel().GetDlgItem(id);
        return control == nullptr ? -1 : children.IndexOf(const_cast<wxWindow*>(control));
    };
    // Row fields top and bottom of each column, then the repeat block's first field.
    const int order[] = {1131, 1150, 1151, 1152, 1664, 1665, 2050, 2051, stovik::kIdRepeatFirst};
    for (size_t i = 1; i < std::size(order); ++i) {
        ASSERT_GE(place(order[i - 1]), 0) << order[i - 1];
        EXPECT_LT(place(order[i - 1]), place(order[i])) << order[i - 1] << " before " << order[i];
    }
}

}  // namespace ui_panel_window_test

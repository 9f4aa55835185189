/*
 * Drives the simulation's control panel without a window: control lines go in, rows are stepped
 * through, values are entered, and both the shown state and the line bytes are checked. Entered
 * values stay in the panel until a successful move, a step refused at the end of the program, or
 * an explicit write-back puts them into the line. Most tests use numbered lines whose needle rows
 * and density reveal which row and system a column came from.
 */
#include "stovik/core/panel_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "libs/simpanel/core/panel_labels.h"
#include "libs/simpanel/core/value_texts.h"
#include "stovik/core/panel_labels.h"
#include "stovik/core/value_buttons.h"
#include "tests/stovik/core/control_line_bytes.h"
#include "tests/support/program_folder.h"

namespace core_panel_state_test {

using namespace stovik;
using simpanel::ArrowText;
using simpanel::kCarrierSet;
using simpanel::PanelColumn;
using simpanel::ParameterFiles;
using simpanel::SystemHeader;
using stovik_test::LineBytes;
using stovik_test::SetHalfBlock;
using stovik_test::ToLines;

// The machine kind sits in bits 24-27 of the system word. In these tests kind 1 shows two columns
// and kind 3 shows three.
constexpr uint32_t kKind1 = 0x01000000;
constexpr uint32_t kKind3 = 0x03000000;

// Row r of a program: system s knits needle rows 10r + s (lower) and 10r + s + 5 (upper),
// density index r.
LineBytes NumberedLine(int r) {
    // For r = 2, system 3 gets lower row 23 in half-block 4 and upper row 28 in half-block 5.
    LineBytes line{};
    for (int s = 1; s <= 4; ++s) {
        SetHalfBlock(line, 2 * (s - 1), static_cast<uint16_t>(10 * r + s), 8, 0);
        SetHalfBlock(line, 2 * (s - 1) + 1, static_cast<uint16_t>(10 * r + s + 5), 8, 0);
    }
    line[92] = static_cast<uint8_t>(r);
    // This mark makes the panel read the high carrier byte and take the clamp bytes as bit sets;
    // the test of old records clears it.
    line[98] = 0xAA;
    return line;
}

// Keeps the lines beside the panel, because write-backs land in these very lines and the tests
// read the bytes there.
class PanelStateTest : public ::testing::Test {
protected:
    void Load(uint32_t system, std::vector<LineBytes> lines, std::vector<LineBytes> aux = {}) {
        m_lines = ToLines(lines);
        m_aux = ToLines(aux);
        PanelState::Project p;
        p.lines = m_lines;
        p.auxLines = m_aux;
        p.system = system;
        p.files = m_files;
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(m_panel.Load(std::move(p)));
    }
    // Lists the systems from left to right and stops at the shown columns.
    std::vector<std::string_view> Headers() const {
        std::vector<std::string_view> h;
        for (int j = 0; j < m_panel.Shown().columnCount; ++j)
            h.push_back(SystemHeader(m_panel.Shown().columns[static_cast<size_t>(j)].system));
        return h;
    }
    // Rows count from 1, as in the panel, while the byte offset counts from 0. An edit is visible
    // here only after it was written back.
    uint8_t Byte(int row, int at) const {
        return reinterpret_cast<const uint8_t*>(&m_lines[static_cast<size_t>(row - 1)])[at];
    }

    ParameterFiles m_files;
    std::vector<tagCNTLINE> m_lines;
    std::vector<tagCNTLINE> m_aux;
    PanelState m_panel;
};

TEST_F(PanelStateTest, ThreeSystemRowsTurnTheColumnsRoundEachRow) {
    Load(kKind3, {NumberedLine(1), NumberedLine(2)});
    EXPECT_EQ(Headers(), (std::vector<std::string_view>{"第三口", "第二口", "第一口"}));
    EXPECT_EQ(ArrowText(m_panel.Shown()), ">>>>>>");
    // Column 3 shows system 1's blocks.
    EXPECT_EQ(m_panel.Shown().columns[2].bottomRow, 11u);
    EXPECT_EQ(m_panel.Shown().columns[2].topRow, 16u);

    ASSERT_TRUE(m_panel.StepUp());
    EXPECT_EQ(Headers(), (std::vector<std::string_view>{"第一口", "第二口", "第三口"}));
    EXPECT_EQ(ArrowText(m_panel.Shown()), "<<<<<<");
    // The same system has moved to column 0, and row 2 gives it needle row 10 * 2 + 1 = 21.
    EXPECT_EQ(m_panel.Shown().columns[0].bottomRow, 21u);
}

TEST_F(PanelStateTest, FirstRecordsDirectionBitChoosesTheColumnOfSystemTwo) {
    LineBytes first = NumberedLine(1);
    Load(kKind1, {first, NumberedLine(2)});
    EXPECT_EQ(Headers(), (std::vector<std::string_view>{"第二口", "第一口"}));
    EXPECT_EQ(ArrowText(m_panel.Shown()), ">>>>>>");
    // Needle row 12 is 10 * 1 + 2, so the left column really holds system 2's data and not just
    // its header.
    EXPECT_EQ(m_panel.Shown().columns[0].bottomRow, 12u);
    ASSERT_TRUE(m_panel.StepUp());  // row 2 turns round
    EXPECT_EQ(ArrowText(m_panel.Shown()), "<<<<<<");

    // Bit 5 of byte 111 in the first record reverses the starting direction. Load copied the
    // earlier bytes, so the change needs a new Load.
    first[111] = 0x20;
    Load(kKind1, {first, NumberedLine(2)});
    EXPECT_EQ(Headers(), (std::vector<std::string_view>{"第一口", "第二口"}));
    EXPECT_EQ(ArrowText(m_panel.Shown()), "<<<<<<");
}

TEST_F(PanelStateTest, OldRecordsShowEightCarriersAndAClampNumberAsASet) {
    LineBytes line = NumberedLine(1);
    line[98] = 0;
    line[80] = 0xFF;  // high carrier byte of system 1, not read without 0xAA
    line[81] = 0x81;  // carriers 1 and 8
    line[82] = 0x01;  // 纱入
    line[105] = 3;    // clamp: carrier 3
    line[106] = 9;    // beyond the four a set can show
    Load(kKind1 | 0x00200000, {line});
    const PanelColumn& system1 = m_panel.Shown().columns[1];
    // Row 1 runs with system 2 on the left, which puts system 1 in column 1.
    ASSERT_EQ(system1.system, 1);
    std::array<bool, 16> carriers{};
    carriers[0] = carriers[7] = true;
    EXPECT_EQ(system1.carriers, carriers);
    EXPECT_EQ(YarnText(system1.yarnMark), "纱入");
    EXPECT_EQ(simpanel::FaceOf(kCarrierSet, m_panel.Shown().Button(1520), RackingText).text, "3");
    EXPECT_EQ(simpanel::FaceOf(kCarrierSet, m_panel.Shown().Button(1521), RackingText).text, "");

    // The clamp byte is still 3: as an old record it named carrier 3, now its bits 0 and 1 name 1
    // and 2, hence "12".
    line[98] = 0xAA;  // a set: bits 0 and 1
    Load(kKind1, {line});
    EXPECT_EQ(simpanel::FaceOf(kCarrierSet, m_panel.Shown().Button(1520), RackingText).text, "12");
    // Index 8 is the ninth carrier, lit by the high byte 0xFF that was ignored before.
    EXPECT_TRUE(m_panel.Shown().columns[1].carriers[8]);
}

TEST_F(PanelStateTest, RulerMarkFollowsTheShownRackingAndTransfer) {
    // Expected distance of the mark from the centre for rows 1 to 3: a racking of 3 moves it by 3
    // * 10 to the left, a transfer by half of one such step, and a plain row leaves it centred.
    const int centreOffset[] = {-30, 0, -5};
    LineBytes left3 = NumberedLine(1);
    left3[100] = 0xC0;
    left3[101] = 0x03;
    LineBytes transfer = NumberedLine(2);
    SetHalfBlock(transfer, 0, 21, 1, 0);  // system 1 transfers (code 3)
    LineBytes plain = NumberedLine(3);
    Load(kKind1, {left3, transfer, plain});
    for (int r = 1; r <= 3; ++r) {
        if (r > 1) {
            ASSERT_TRUE(m_panel.StepUp());
        }
        const RackingRuler ruler = m_panel.Ruler(464, 52);
        EXPECT_EQ(ruler.mark.x - ruler.CentreX(), centreOffset[r - 1]) << r;
    }
}

TEST_F(PanelStateTest, EntriesOutsideTheRangeKeepTheOldValueAndLookup) {
    m_files.spd.emplace();
    // Within 50 neighbouring bytes each value is different, so a looked-up value tells which byte
    // was read.
    for (size_t i = 0; i < simpanel::kSpdBytes; ++i)
        (*m_files.spd)[i] = static_cast<uint8_t>(200 + i % 50);
    LineBytes line = NumberedLine(1);
    line[93] = 2;
    line[107] = 4;
    Load(kKind1, {line});
    EXPECT_EQ(m_panel.Shown().Lookup(1190), 233);  // .spd byte 33

    // The refused entry must leave both the button and the value looked up through it alone.
    EXPECT_FALSE(m_panel.EnterNumber(1502, 40));
    EXPECT_EQ(m_panel.Shown().Button(1502), 2);
    EXPECT_EQ(m_panel.Shown().Lookup(1190), 233);
    EXPECT_TRUE(m_panel.EnterNumber(1502, 8));
    // The lookup follows the entry: 2 read byte 33, so 8 reads byte 39, which holds 200 + 39 =
    // 239.
    EXPECT_EQ(m_panel.Shown().Lookup(1190), 239);

    EXPECT_FALSE(m_panel.EnterNumber(1508, 9));
    EXPECT_EQ(m_panel.Shown().Button(1508), 4);
    EXPECT_TRUE(m_panel.EnterNumber(1508, 8));
    EXPECT_EQ(m_panel.Shown().Button(1508), 8);

    m_panel.EnterRacking({2, false, 4});
    EXPECT_EQ(m_panel.Shown().Button(1507), 0x8802);
    m_panel.WriteBack();
    // The racking value 0x8802 is stored high byte first, unlike the needle rows of the same line.
    EXPECT_EQ(Byte(1, 100), 0x88);
    EXPECT_EQ(Byte(1, 101), 0x02);
    EXPECT_EQ(Byte(1, 93), 8);
}

// Goes through the different ways to leave a row. Every edit uses a new density, so a value
// written to the wrong row or left from an earlier step would show.
TEST_F(PanelStateTest, EveryMoveOffARowKeepsItsEdits) {
    Load(kKind1, {NumberedLine(1), NumberedLine(2), NumberedLine(3)});
    const auto edit = [&](int density) { ASSERT_TRUE(m_panel.EnterNumber(1501, density)); };

    edit(20);
    ASSERT_TRUE(m_panel.ArrowKey(true));
    EXPECT_EQ(m_panel.Row(), 2);
    EXPECT_EQ(Byte(1, 92), 20);
    edit(21);
    ASSERT_TRUE(m_panel.GoToRow(3));
    EXPECT_EQ(Byte(2, 92), 21);
    edit(22);
    ASSERT_TRUE(m_panel.ShowLine(1));
    EXPECT_EQ(Byte(3, 92), 22);
    edit(23);
    // The main program is already selected, yet selecting it again still writes the edit back.
    ASSERT_TRUE(m_panel.SelectProgram(0));
    EXPECT_EQ(Byte(1, 92), 23);
    // The last row: "+" writes back and stays.
    ASSERT_TRUE(m_panel.GoToRow(3));
    edit(24);
    // False says only that the row did not change; the edit has reached the line all the same.
    EXPECT_FALSE(m_panel.StepUp());
    EXPECT_EQ(m_panel.Row(), 3);
    EXPECT_EQ(Byte(3, 92), 24);
    EXPECT_EQ(m_panel.Shown().Button(1501), 24);
}

TEST_F(PanelStateTest, ActionsWithoutDisplayCodeSurviveUntilChosen) {
    LineBytes odd = NumberedLine(1);
    // Bytes 2 and 6 hold the two copies of the command in half-block 0. They differ here to prove
    // that each is kept as it was, not rebuilt from the other.
    odd[2] = 3;  // system 1, lower half: no display code, and a different copy
    odd[6] = 5;
    Load(0x02000000, {odd, NumberedLine(2)});
    PanelColumn& system1 = m_panel.Controls().columns[1];
    ASSERT_EQ(system1.system, 1);
    EXPECT_TRUE(system1.lower.keep);
    ASSERT_TRUE(m_panel.StepUp());
    EXPECT_EQ(Byte(1, 2), 3);
    EXPECT_EQ(Byte(1, 6), 5);

    ASSERT_TRUE(m_panel.StepDown());
    // Choosing an action ends the keeping, so the next write-back puts command 8 into both copies.
    ASSERT_TRUE(ChooseAction(m_panel.Controls().columns[1].lower, 1));  // 编织
    ASSERT_TRUE(m_panel.StepUp());
    EXPECT_EQ(Byte(1, 2), 8);
    EXPECT_EQ(Byte(1, 6), 8);
}

TEST_F(PanelStateTest, RowMessagesOutsideTheProgramChangeNothing) {
    Load(kKind1, {NumberedLine(1), NumberedLine(2), NumberedLine(3)});
    ASSERT_TRUE(m_panel.EnterNumber(1501, 30));
    // Cut to 16 bits, 0x10002 would be the valid row 2, so the range must be checked on the full
    // value.
    for (const int row : {0, 4, 0x10000, -1, 0x10002}) EXPECT_FALSE(m_panel.GoToRow(row)) << row;
    EXPECT_EQ(m_panel.Row(), 1);
    // A refused move has no side effect: the line keeps density 1 while the entered 30 stays
    // pending on the panel.
    EXPECT_EQ(Byte(1, 92), 1);  // not written back either
    EXPECT_EQ(m_panel.Shown().Button(1501), 30);
}

TEST_F(PanelStateTest, ScrollBarMovesFromTheShownRowWithinTheProgram) {
    std::vector<LineBytes> lines;
    for (int r = 1; r <= 12; ++r) lines.push_back(NumberedLine(r));
    Load(kKind1, lines);
    using S = PanelState::Scroll;
    // The steps run on from one another, starting at row 1. "Up" codes raise the row number; a
    // page is five rows and stops at the ends. The thumb runs the other way: position 3 of 12 rows
    // is row 12 - 3 + 1 = 10.
    const struct {
        S code;
        int thumb;
        int row;
    } steps[] = {
        {S::LineUp, 0, 2},      {S::PageUp, 0, 7},   {S::PageUp, 0, 12},     {S::LineUp, 0, 12},
        {S::LineDown, 0, 11},   {S::PageDown, 0, 6}, {S::PageDown, 0, 1},    {S::LineDown, 0, 1},
        {S::ThumbTrack, 3, 10}, {S::Other, 7, 10},   {S::ThumbTrack, 12, 1},
    };
    for (const auto& s : steps) {
        // The result is true even when the row stays, as for LineUp on row 12.
        EXPECT_TRUE(m_panel.ScrollBar(s.code, s.thumb));
        EXPECT_EQ(m_panel.Row(), s.row);
        EXPECT_EQ(m_panel.ScrollPosition(), 12 - s.row + 1);
        // Density equals the row number, so this proves that the row's contents were loaded too.
        EXPECT_EQ(m_panel.Shown().Button(1501), s.row);
    }
    EXPECT_EQ(RowLabel(m_panel.Row(), m_panel.RowCount()), "第1/12行");
}

TEST_F(PanelStateTest, LeavingASubProgramReturnsToTheLastRowCallingIt) {
    std::vector<LineBytes> main;
    for (int r = 1; r <= 5; ++r) main.push_back(NumberedLine(r));
    // Byte 114 names the sub-program a row calls: rows 2 and 4 call number 2, row 5 calls number
    // 1.
    main[1][114] = 2;
    main[3][114] = 2;
    main[4][114] = 1;
    std::vector<LineBytes> aux = {NumberedLine(11), NumberedLine(12), NumberedLine(13),
                                  NumberedLine(14)};
    // A nonzero byte 116 marks the last line of a sub-program, and the next one starts on the line
    // after it.
    aux[1][116] = 1;          // sub-program 1: aux 1-2
    aux[2][116] = 1;          // sub-program 2: aux 3
    Load(kKind1, main, aux);  // aux 4 ends no sub-program
    EXPECT_EQ(m_panel.ProgramNames(), (std::vector<std::string>{"主程式", "1", "2"}));

    ASSERT_TRUE(m_panel.SelectProgram(2));
    EXPECT_EQ(m_panel.RowCount(), 1);
    EXPECT_EQ(m_panel.Shown().Button(1501), 13);
    ASSERT_TRUE(m_panel.SelectProgram(0));
    EXPECT_EQ(m_panel.RowCount(), 5);
    // Row 2 calls sub-program 2 as well, but the later caller, row 4, is the one returned to.
    EXPECT_EQ(m_panel.Row(), 4);

    ASSERT_TRUE(m_panel.SelectProgram(1));
    EXPECT_EQ(m_panel.RowCount(), 2);
    ASSERT_TRUE(m_panel.StepUp());
    EXPECT_EQ(m_panel.Shown().Button(1501), 12);
    // The refused choice leaves sub-program 1 selected, so going back to the main program lands on
    // its caller, row 5.
    EXPECT_FALSE(m_panel.SelectProgram(3));
    ASSERT_TRUE(m_panel.SelectProgram(0));
    EXPECT_EQ(m_panel.Row(), 5);
}

// With a single row both steps are refused, but each still writes the pending value to the line.
TEST_F(PanelStateTest, AProgramOfOneRowStaysButWritesBack) {
    Load(kKind1, {NumberedLine(1)});
    ASSERT_TRUE(m_panel.EnterNumber(1511, 7));  // sinker, byte 120
    EXPECT_FALSE(m_panel.StepUp());
    EXPECT_EQ(Byte(1, 120), 7);
    ASSERT_TRUE(m_panel.EnterNumber(1511, 6));
    EXPECT_FALSE(m_panel.StepDown());
    EXPECT_EQ(Byte(1, 120), 6);
    EXPECT_EQ(m_panel.ScrollPosition(), 1);
}

// After a failed Load each move is refused, a write-back does nothing, and the row number stays 1.
TEST_F(PanelStateTest, WithoutLinesNothingMoves) {
    PanelState panel;
    EXPECT_FALSE(panel.Load({}));
    EXPECT_FALSE(panel.StepUp());
    EXPECT_FALSE(panel.ArrowKey(false));
    EXPECT_FALSE(panel.ScrollBar(PanelState::Scroll::LineUp, 0));
    EXPECT_FALSE(panel.GoToRow(1));
    EXPECT_FALSE(panel.SelectProgram(0));
    panel.WriteBack();
    EXPECT_EQ(panel.Row(), 1);
}

TEST_F(PanelStateTest, RowMarksOfTheShownColumnsOnly) {
    Load(kKind1, {NumberedLine(1)});
    std::array<int, 8> marks;
    // The array starts uninitialised, and the entries of the two hidden columns are expected to be
    // -1 afterwards.
    marks.fill(-1);
    m_panel.PutRowMarks(marks);
    // The first four entries are the upper needle rows by column, the last four the lower ones.
    // System 2 stands on the left, so 17 comes before 16 and 12 before 11.
    EXPECT_EQ(marks, (std::array<int, 8>{17, 16, -1, -1, 12, 11, -1, -1}));
}

TEST(PanelStateDocumentTest, OneSystemMachineShowsTheMergedPassAsSystemTwoWhileMergingIsOn) {
    zt_test::ScopedProgramFolder dir;
    CStovikDoc doc;
    LineBytes line = NumberedLine(1);
    // Replaces needle row 13, so 77 can only come from system 3's block.
    SetHalfBlock(line, 4, 77, 8, 0);  // system 3's lower half: the merged pass
    doc.m_pLines = ToLines({line});
    doc.m_dwSystem = kKind1;
    const struct {
        int compress;
        unsigned shown;
    } cases[] = {{0, 77}, {1, 12}};
    // Merging is on when the field is 0: column 0 then shows 77 under system 2's name. With 1 it
    // shows system 2's own row, 12.
    for (const auto& c : cases) {
        doc.m_nRockCompress = c.compress;
        PanelState panel;
        ASSERT_TRUE(panel.Load(PanelState::FromDocument(doc, {})));
        ASSERT_EQ(panel.Shown().columns[0].system, 2);
        EXPECT_EQ(panel.Shown().columns[0].bottomRow, c.shown) << c.compress;
    }
}

TEST(PanelLabelsTest, LabelsOfTheSimulationsPanel) {
    EXPECT_EQ(CursorLabelX(7) + CursorLabelY(0), "X: 7Y: 0");
    EXPECT_EQ(SinkerLabel(0x01000000), "展开");
    // Bit 21 of the system word switches this label.
    EXPECT_EQ(SinkerLabel(0x01200000), "辛克2");
    EXPECT_EQ(YarnText(2), "纱出");
    EXPECT_EQ(YarnText(3), "");
    // A column is shown when its number, counted from 1, does not exceed the second argument.
    EXPECT_TRUE(ColumnShown(3, 3));
    EXPECT_FALSE(ColumnShown(4, 3));
    EXPECT_TRUE(ColumnShown(4, 4));
    EXPECT_FALSE(ColumnShown(3, 2));
}

}  // namespace core_panel_state_test

/*
 * Feeds PanelState control records, a parameter word and table buffers, then checks the row it
 * shows, its labels and its time estimate. Records are handed over before Load or LoadProject,
 * which brings up row 1; stepping and scrolling then move through the rows and refresh the
 * PanelRow behind Shown. Button values come from the row's own record, while lookups use those
 * values as indexes into tables read from the project's files. Which files are read depends on the
 * controller type in the parameter word.
 */
#include "ztd/core/panel_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "libs/simpanel/core/panel_labels.h"
#include "libs/simpanel/core/value_texts.h"
#include "platform/win/byte_order.h"
#include "tests/stovik/core/control_line_bytes.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"
#include "ztd/core/panel_buttons.h"

namespace ztd {
namespace core_panel_state_test {

using simpanel::FaceOf;
using stovik_test::LineBytes;
using zt_test::WriteBinaryFile;

// The top hex digit of the word is the controller type and the next one the kind, so these two
// words differ in type alone.
constexpr uint32_t kType0Kind1 = 0x01000000;
constexpr uint32_t kType1Kind1 = 0x11000000;

// Records are joined without separators in row order, so the first line becomes row 1.
std::vector<uint8_t> RecordBytes(const std::vector<LineBytes>& lines) {
    std::vector<uint8_t> bytes;
    for (const LineBytes& l : lines) bytes.insert(bytes.end(), l.begin(), l.end());
    return bytes;
}

// A panel given `lines` over ten needles of six rows, loaded with `buffers`.
void Give(PanelState& panel, const std::vector<LineBytes>& lines, uint32_t word = kType0Kind1,
          PanelBuffers buffers = {}) {
    // Sixty codes are ten needles times six rows. Both vectors die when this function returns
    // while callers go on stepping, so the tests rely on the panel not reading through these
    // pointers later.
    const std::vector<uint8_t> needles(60, 0);
    const std::vector<uint8_t> records = RecordBytes(lines);
    panel.SetNeedleRows(needles.data(), 10, 6);
    panel.SetControlRecords(records.data(), static_cast<int>(lines.size()));
    panel.Load(word, std::move(buffers));
}

// Column 0 is the left one and column 1 the right one; the text depends on which system that
// column shows at the moment.
std::string Header(const PanelState& panel, int column) {
    return std::string(
        simpanel::SystemHeader(panel.Shown().columns[static_cast<size_t>(column)].system));
}

TEST(ZtdPanel, ColumnsFollowTheParityOfTheRow) {
    // Half blocks 0 and 1 are the lower and upper bed of system 1, and 2 and 3 those of system 2.
    // The four different row numbers reveal any mix-up of bed or system.
    LineBytes line{};
    stovik_test::SetHalfBlock(line, 0, 11, 0, 0);
    stovik_test::SetHalfBlock(line, 1, 12, 0, 0);
    stovik_test::SetHalfBlock(line, 2, 21, 0, 0);
    stovik_test::SetHalfBlock(line, 3, 22, 0, 0);
    line[81] = 0x80;  // system 1: carrier 1
    line[84] = 0x01;  // system 2: carrier 8
    PanelState panel;
    // Both rows get the same record, so any difference between them comes from the parity of the
    // row alone.
    Give(panel, {line, line});

    struct Expected {
        int system;
        unsigned top;
        unsigned bottom;
        size_t carrier;
    };
    const Expected sys1{1, 12, 11, 0};
    const Expected sys2{2, 22, 21, 7};
    const auto check = [&](int column, const Expected& e) {
        const simpanel::PanelColumn& c = panel.Shown().columns[static_cast<size_t>(column)];
        EXPECT_EQ(c.system, e.system);
        EXPECT_EQ(c.topRow, e.top);
        EXPECT_EQ(c.bottomRow, e.bottom);
        // Carrier bits count from the high end, so 0x80 lights index 0 and 0x01 index 7. Comparing
        // all sixteen also proves that the others stay dark.
        for (size_t k = 0; k < 16; ++k) EXPECT_EQ(c.carriers[k], k == e.carrier) << k;
    };

    // Row 1 (odd): system 2 on the left, the carriage running right.
    check(0, sys2);
    check(1, sys1);
    EXPECT_EQ(Header(panel, 0), "第二口");
    EXPECT_EQ(Header(panel, 1), "第一口");
    EXPECT_EQ(simpanel::ArrowText(panel.Shown()), ">>>>>>");

    ASSERT_TRUE(panel.StepUp());
    check(0, sys1);
    check(1, sys2);
    EXPECT_EQ(Header(panel, 0), "第一口");
    EXPECT_EQ(Header(panel, 1), "第二口");
    EXPECT_EQ(simpanel::ArrowText(panel.Shown()), "<<<<<<");
}

TEST(ZtdPanel, LampsOneToFifteenFollowTheSelectors) {
    LineBytes line{};
    // Bit n of a selector drives lamp n. 0x0003 sets bits 0 and 1 but lights only lamp 1, and
    // 0x8000 lights lamp 15 alone.
    stovik_test::SetHalfBlock(line, 0, 1, 0, 0xFFFF, 0x0003);  // system 1, lower
    stovik_test::SetHalfBlock(line, 3, 1, 0, 0x8000, 0x0000);  // system 2, upper
    PanelState panel;
    Give(panel, {line, line});
    // On row 1 the left column would be system 2, and the checks below would read the wrong
    // blocks.
    ASSERT_TRUE(panel.StepUp());  // system 1 on the left
    const simpanel::PanelColumn& c1 = panel.Shown().columns[0];
    const simpanel::PanelColumn& c2 = panel.Shown().columns[1];
    EXPECT_FALSE(c1.lowerInner[0]);  // lamp 0 is never set
    for (size_t n = 1; n < 16; ++n) EXPECT_TRUE(c1.lowerInner[n]) << n;
    EXPECT_FALSE(c1.lowerOuter[0]);
    EXPECT_TRUE(c1.lowerOuter[1]);
    EXPECT_FALSE(c1.lowerOuter[2]);
    EXPECT_TRUE(c2.upperInner[15]);
    EXPECT_FALSE(c2.upperInner[14]);
}

// The pair keeps what it showed for the previous row, which was the other system's.
TEST(ZtdPanel, ActionsWithoutADisplayCodeLeaveThePairAsItWas) {
    // The order of the cases matters: action 20 expects the 3 left by action 1 on the row before,
    // and 255 expects the 2 left by 13. Inserting or moving a case can change what the following
    // ones should show.
    struct Case {
        uint8_t action;
        int code;  // what the left lower pair shows after the row
    } const cases[] = {
        {8, 1},  {11, 1}, {0, 0},  {1, 3},  {20, 3}, {4, 8},   {6, 4},
        {7, 5},  {2, 5},  {10, 6}, {12, 7}, {13, 2}, {255, 2}, {16, 9},
    };
    std::vector<LineBytes> lines;
    for (const Case& c : cases) {
        LineBytes line{};
        // Both systems start with action 13, which shows as code 2. Only the system on the left is
        // overwritten below, so the right column must read 2 on every row.
        line[2] = 13;  // system 1, lower block: shown on the left on even rows
        line[20 + 2] = 13;
        // The size is taken before the push, so an even size means an odd row, where system 2 at
        // offset 20 is on the left. For an odd size system 1 at offset 0 is.
        line[(lines.size() % 2 == 0 ? 20 : 0) + 2] = c.action;
        lines.push_back(line);
    }
    PanelState panel;
    Give(panel, lines);
    for (const Case& c : cases) {
        EXPECT_EQ(panel.Shown().columns[0].lower.code, c.code) << int(c.action);
        EXPECT_EQ(panel.Shown().columns[1].lower.code, 2) << int(c.action);
        // The result is not checked because the step after the last case has no row to go to.
        panel.StepUp();
    }
}

TEST(ZtdPanel, ParameterButtonsShowTheirBytes) {
    LineBytes line{};
    // Each byte holds its own offset, so the value a button shows names the byte it was read from.
    // The fill stays below 128, so a dropped top bit can only be seen on the bytes raised above
    // that next.
    for (size_t at = 92; at < 128; ++at) line[at] = static_cast<uint8_t>(at);
    line[95] = 0xFF;
    line[96] = 0x85;
    line[113] = 0x90;
    // These two bytes form one value with the high byte first, 0xC203, unlike the repeat fields
    // below, which are stored low byte first.
    line[100] = 0xC2;
    line[101] = 0x03;
    // 300 and 301 don't fit in one byte, so reading only the low byte would give 44 and 45 and
    // fail.
    zt::PutU16LE(line.data() + 122, 300);
    zt::PutU16LE(line.data() + 124, 301);
    zt::PutU16LE(line.data() + 126, 2);
    PanelState panel;
    Give(panel, {line});
    const simpanel::PanelRow& s = panel.Shown();
    const std::pair<int, int> buttons[] = {
        {1501, 92},   {1502, 93},  {1503, 94},  {1504, 0x7F}, {1505, 0x05},  {1506, 108},
        {1507, 0xC203}, {1508, 107}, {1509, 0},  {1510, 97},   {1511, 120},   {1512, 98},
        {1513, 102},  {1514, 0x10}, {1515, 119}, {1516, 116}, {1517, 111},   {1518, 112},
        {1519, 110},  {1520, 105}, {1521, 106},
    };
    for (const auto& [id, value] : buttons) EXPECT_EQ(s.Button(id), value) << id;
    EXPECT_EQ(s.repeatFirst, 300u);
    EXPECT_EQ(s.repeatLast, 301u);
    EXPECT_EQ(s.repeatCount, 2u);
}

TEST(ZtdPanel, ButtonSetups) {
    // The link is the id of the lookup that belongs to a button: 1501 holds a density index, and
    // 1181 shows the density found with it. A link of 0 means there is none.
    struct Case {
        int id;
        int kind;
        std::string_view caption;
        int link;
    } const cases[] = {
        {1501, 32, "度目", 1181},     {1502, 32, "速度", 1190},   {1503, 32, "拉布", 1191},
        {1504, 32, "副拉布", 1192},   {1505, 32, "副拉布关闭", 1193}, {1506, 32, "回转距", 1194},
        {1507, 8, "", 0},             {1181, 16, "", 0},          {1194, 16, "", 0},
        {1162, 2, "", 0},             {1159, 2, "", 0},           {1163, 2, "", 0},
        {1160, 2, "", 0},             {1161, 4, "", 0},           {1158, 4, "", 0},
        {1164, 4, "", 0},             {1157, 4, "", 0},           {1508, 1, "纱嘴停放点", 0},
        {1510, 1, "展开", 0},         {1516, 1, "结束", 0},       {1509, 1, "", 0},
        {1521, 1, "", 0},
    };
    for (const Case& c : cases) {
        const PanelButtonSetup setup = PanelButton(c.id);
        EXPECT_EQ(setup.kind, c.kind) << c.id;
        EXPECT_EQ(setup.caption, c.caption) << c.id;
        EXPECT_EQ(setup.link, c.link) << c.id;
    }
}

TEST(ZtdPanel, FacesOfThisBuild) {
    // Racking values are a set of flags over a number in the low byte: 0x8000 gives a side letter,
    // 0x4000 makes it L instead of R, and 0x0100, 0x0200, 0x0400 and 0x0800 stand for *, +, - and
    // T. So 0xC203 is L, + and 3. A value of 0, or one without a text, leaves the face unfilled.
    struct Case {
        int kind;
        int value;
        std::string text;
        bool filled;
    } const cases[] = {
        {8, 0xC203, "L+3", true}, {8, 0x8001, "R1", true},  {8, 0, "0", false},
        {8, 0x8805, "RT5", true}, {8, 0xC10F, "L*15", true}, {8, 0x8402, "R-2", true},
        {8, 0x0003, "3", true},   {16, 250, "(250)", true}, {16, 0, "(0)", false},
        {32, 7, "7", true},       {2, 1, "编织", true},     {2, 9, "挑半目", true},
        {4, 7, "粗目", true},     {4, 9, "", false},
    };
    for (const Case& c : cases) {
        const simpanel::ValueFace face = FaceOf(c.kind, c.value, RackingText);
        EXPECT_EQ(face.text, c.text) << c.kind << " " << std::hex << c.value;
        EXPECT_EQ(face.interior.has_value(), c.filled) << c.kind << " " << std::hex << c.value;
    }
    EXPECT_EQ(FaceOf(8, 0xC203, RackingText).interior, zt::RGB(0, 100, 255));
}

// Projects written into a folder of their own; zt.ini of a program folder of their own.
class ZtdPanelFiles : public ::testing::Test {
protected:
    // The project path without an extension; the tests append one for each file they write, and
    // the loader gets the bare path.
    std::string Base() const { return folder_ / "coat"; }

    zt_test::ScopedProgramFolder program_;
    zt_test::TempFolder folder_;
};

TEST_F(ZtdPanelFiles, SideFileLookupsOfControllerType0) {
    // Nine tables of 32 two-byte entries make 576 bytes. Indexes count from 1, so density 3 is
    // entry 2: byte 4 in table 0 and byte 516 in table 8.
    std::vector<uint8_t> stp(576, 0);
    zt::PutU16LE(stp.data() + 2 * 2, 250);             // table 0, density 3
    zt::PutU16LE(stp.data() + 2 * (32 * 8 + 2), 999);  // table 8, density 3
    std::vector<uint8_t> spd(192, 0);
    // Speed index 1 sits at byte 32, so index n is at 31 + n. The three other indexes use runs of
    // 32 that begin at bytes 96, 128 and 160.
    spd[31 + 3] = 61;
    spd[95 + 3] = 62;
    spd[127 + 3] = 63;
    spd[159 + 3] = 64;
    spd[64] = 77;  // what index 33 would read
    std::vector<uint8_t> yrn(580, 0);
    yrn[2] = 65;
    // The extensions differ in case on purpose, since the loader has to find each file as it is
    // spelled on disk.
    ASSERT_TRUE(WriteBinaryFile(Base() + ".STP", stp));
    ASSERT_TRUE(WriteBinaryFile(Base() + ".spd", spd));
    ASSERT_TRUE(WriteBinaryFile(Base() + ".yrn", yrn));

    LineBytes three{};
    for (const int at : {92, 93, 94, 95, 96, 108}) three[static_cast<size_t>(at)] = 3;
    LineBytes beyond = three;
    // 31 + 33 is byte 64, just past the last speed entry. The other indexes stay at 3, so only the
    // speed lookup may drop to 0.
    beyond[93] = 33;
    PanelState panel;
    const std::vector<uint8_t> records = RecordBytes({three, beyond, LineBytes{}});
    panel.SetControlRecords(records.data(), 3);
    panel.LoadProject(Base(), kType0Kind1);

    // This reference is kept across steps and a second load, so the panel has to update the shown
    // row in place instead of handing out a new object.
    const simpanel::PanelRow& s = panel.Shown();
    EXPECT_EQ(FaceOf(PanelButton(1181).kind, s.Lookup(1181), RackingText).text, "(250)");
    EXPECT_EQ(s.Lookup(1189), 999);
    EXPECT_EQ(s.Lookup(1182), 0);
    const std::pair<int, int> others[] = {{1190, 61}, {1191, 62}, {1192, 63}, {1193, 64}, {1194, 65}};
    for (const auto& [id, value] : others) EXPECT_EQ(s.Lookup(id), value) << id;

    ASSERT_TRUE(panel.StepUp());  // speed index 33 lies beyond the table
    EXPECT_EQ(s.Lookup(1190), 0);
    EXPECT_EQ(s.Lookup(1181), 250);
    ASSERT_TRUE(panel.StepUp());  // every index 0
    for (int id = 1181; id <= 1194; ++id) EXPECT_EQ(s.Lookup(id), 0) << id;

    std::filesystem::remove(Base() + ".STP");  // a missing file shows 0
    // Loading again also returns to row 1: the speed of 61 expected below belongs to index 3,
    // while rows 2 and 3 both show 0.
    panel.LoadProject(Base(), kType0Kind1);
    EXPECT_EQ(s.Lookup(1181), 0);
    EXPECT_EQ(s.Lookup(1190), 61);
}

TEST_F(ZtdPanelFiles, PrmLookupsOfOtherControllerTypes) {
    std::vector<uint8_t> prm(7296, 0);
    // Density records are 32 bytes long and start at 1664 with index 1, so index 2 lies 32 bytes
    // further on.
    const size_t density2 = 1664 + 32;
    const uint8_t densityBytes[14] = {0xFF, 90, 1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8};
    std::copy(std::begin(densityBytes), std::end(densityBytes), prm.begin() + density2);
    // Speed records are 16 bytes long from 512 on, which puts index 2 at 528. The value 0x0155 has
    // a high byte only to show that it is ignored.
    zt::PutU16LE(prm.data() + 512 + 16 + 2, 0x0155);  // speed record 2: the low byte shows
    zt::PutU16LE(prm.data() + 512 + 16 + 8, 40);      // its take-down
    ASSERT_TRUE(WriteBinaryFile(Base() + ".PRM", prm));

    // A type-0 project first fills 1192-1194, which the .PRM does not look up.
    std::vector<uint8_t> spd(192, 0);
    // The index in byte 95 is 2, so lookup 1192 reads byte 129 of this file.
    spd[127 + 2] = 33;
    ASSERT_TRUE(WriteBinaryFile(Base() + ".spd", spd));
    LineBytes two{};
    for (const int at : {92, 93, 94, 95}) two[static_cast<size_t>(at)] = 2;
    PanelState panel;
    const std::vector<uint8_t> records = RecordBytes({two});
    panel.SetControlRecords(records.data(), 1);
    panel.LoadProject(Base(), kType0Kind1);
    const simpanel::PanelRow& s = panel.Shown();
    ASSERT_EQ(s.Lookup(1192), 33);

    panel.LoadProject(Base(), kType1Kind1);
    // Lookups 1181 to 1184 take record bytes 2 to 5, and 1185 takes byte 1. The last four come
    // from bytes 11, 10, 13 and 12, each pair swapped, and the 0xFF in byte 0 must not appear.
    const int densities[9] = {1, 2, 3, 4, 90, 6, 5, 8, 7};
    for (int j = 0; j < 9; ++j) EXPECT_EQ(s.Lookup(1181 + j), densities[j]) << j;
    EXPECT_EQ(s.Lookup(1190), 0x55);
    EXPECT_EQ(s.Lookup(1191), 40);
    EXPECT_EQ(s.Lookup(1192), 33);

    // The compiler's 512 bytes carry no parameters: every lookup of them shows 0.
    prm.resize(512);
    ASSERT_TRUE(WriteBinaryFile(Base() + ".PRM", prm));
    panel.LoadProject(Base(), kType1Kind1);
    // The file exists, yet its buffer is absent. The length of 512 matters here, since a longer
    // partial file and even an empty one do yield a buffer.
    EXPECT_FALSE(panel.Buffers().prm);
    for (const int id : {1181, 1185, 1189, 1190, 1191})
        EXPECT_EQ(FaceOf(16, s.Lookup(id), RackingText).text, "(0)") << id;
}

TEST_F(ZtdPanelFiles, BuffersByControllerType) {
    // At 600 bytes the file goes past the loops but ends early, so byte 599 is its last real one
    // and byte 600 must come back as zero fill.
    std::vector<uint8_t> prm(600, 0);
    prm[599] = 9;
    ASSERT_TRUE(WriteBinaryFile(Base() + ".prm", prm));
    ASSERT_TRUE(WriteBinaryFile(Base() + ".SET", std::vector<uint8_t>(10, 4)));
    ASSERT_TRUE(WriteBinaryFile(Base() + ".SPD", std::vector<uint8_t>(192, 1)));

    PanelBuffers type1 = LoadPanelBuffers(Base(), kType1Kind1);
    ASSERT_TRUE(type1.prm);
    EXPECT_EQ((*type1.prm)[599], 9);
    EXPECT_EQ((*type1.prm)[600], 0);
    ASSERT_TRUE(type1.set);
    EXPECT_EQ((*type1.set)[9], 4);
    EXPECT_EQ((*type1.set)[10], 0);
    // The file is on disk, but controller type 1 doesn't read it; type 0 in turn leaves the .prm
    // and .SET alone.
    EXPECT_FALSE(type1.sideFiles.spd);

    const PanelBuffers type0 = LoadPanelBuffers(Base(), kType0Kind1);
    EXPECT_TRUE(type0.sideFiles.spd);
    EXPECT_FALSE(type0.sideFiles.stp);
    EXPECT_FALSE(type0.prm);
    EXPECT_FALSE(type0.set);

    ASSERT_TRUE(WriteBinaryFile(Base() + ".prm", {}));  // empty, but read: all zero
    EXPECT_TRUE(LoadPanelBuffers(Base(), kType1Kind1).prm);
    // A missing file has to stay distinguishable from an empty one, so the buffer is now absent
    // and not zeroed.
    std::filesystem::remove(Base() + ".prm");
    EXPECT_FALSE(LoadPanelBuffers(Base(), kType1Kind1).prm);
}

TEST(ZtdPanel, Stepping) {
    // Before anything is loaded every move is refused. A load without records gives the label of
    // row 1 with no total.
    PanelState empty;
    EXPECT_EQ(empty.RowLabel(), "行数");
    EXPECT_FALSE(empty.StepUp());
    EXPECT_FALSE(empty.StepDown());
    EXPECT_FALSE(empty.ScrollBar(PanelState::Scroll::LineUp, 0));
    EXPECT_FALSE(empty.ArrowKey(true));
    empty.LoadProject("", kType0Kind1);
    EXPECT_EQ(empty.RowLabel(), "第1行");

    std::vector<LineBytes> lines(8);
    // Each record carries its own row number in byte 92, so button 1501 proves that the shown
    // record belongs to the current row.
    for (size_t i = 0; i < lines.size(); ++i) lines[i][92] = static_cast<uint8_t>(i + 1);
    PanelState panel;
    Give(panel, lines);
    const auto at = [&panel](int row) {
        EXPECT_EQ(panel.Row(), row);
        EXPECT_EQ(panel.Shown().Button(1501), row);
        // The scroll position runs against the row numbers: row 1 is at 8 and row 8 at 1. Tracking
        // the thumb to 6 therefore lands on row 3.
        EXPECT_EQ(panel.ScrollPosition(), 8 - row + 1);
        EXPECT_EQ(panel.RowLabel(), "第" + std::to_string(row) + " / 8行");
    };
    at(1);
    EXPECT_FALSE(panel.StepDown());
    at(1);
    EXPECT_TRUE(panel.StepUp());
    at(2);
    // A page is five rows and stops at the ends: 2 goes to 7, the next page to 8 and not 12, and a
    // page down from 2 goes to 1.
    EXPECT_TRUE(panel.ScrollBar(PanelState::Scroll::PageUp, 0));
    at(7);
    EXPECT_TRUE(panel.ScrollBar(PanelState::Scroll::PageUp, 0));
    at(8);
    EXPECT_FALSE(panel.StepUp());
    at(8);
    EXPECT_TRUE(panel.ScrollBar(PanelState::Scroll::ThumbTrack, 6));
    at(3);
    EXPECT_TRUE(panel.ScrollBar(PanelState::Scroll::LineDown, 0));
    at(2);
    EXPECT_TRUE(panel.ScrollBar(PanelState::Scroll::PageDown, 0));
    at(1);
    // At row 1 this returns true without moving, whereas StepDown returns false there. The same
    // holds for an unhandled scroll code, so true from these two calls does not mean that the row
    // changed.
    EXPECT_TRUE(panel.ArrowKey(false));
    at(1);
    EXPECT_TRUE(panel.ArrowKey(true));
    at(2);
    EXPECT_TRUE(panel.ScrollBar(PanelState::Scroll::Other, 0));
    at(2);
}

TEST(ZtdPanel, ProgramLabels) {
    PanelState panel;
    Give(panel, {LineBytes{}, LineBytes{}, LineBytes{}, LineBytes{}});
    EXPECT_EQ(panel.SizeLabel(), "花样宽度: 10 花样高度: 6");
    // Six needle rows over four control records give 1.5.
    EXPECT_EQ(panel.EfficiencyLabel(), "编织效率：1.5000");

    // The label depends on both type and kind: types 0 and 4 with kind 2 give the same model, and
    // combinations without a name fall back to ZT-XXX.
    const std::pair<uint32_t, std::string_view> models[] = {
        {0x01000000, "机型：ZT-611"}, {0x02000000, "机型：ZT-612"}, {0x03000000, "机型：ZT-XXX"},
        {0x05020000, "机型：ZT-XXX"}, {0x11000000, "机型：T1.0"},   {0x23000000, "机型：T2.06"},
        {0x32000000, "机型：T5.01"},  {0x42000000, "机型：ZT-612"}, {0x53000000, "机型：ZT-XXX"},
    };
    for (const auto& [word, label] : models) {
        // Only the word changes between cases; the records set by Give stay in place.
        panel.Load(word, {});
        EXPECT_EQ(panel.ModelLabel(), label) << std::hex << word;
    }
}

TEST(ZtdPanel, ProgramWithoutSpeedsTakesNoTime) {
    PanelBuffers buffers;
    buffers.sideFiles.spd.emplace();
    buffers.sideFiles.spd->fill(0);
    (*buffers.sideFiles.spd)[32] = 50;  // speed index 1
    buffers.sideFiles.spr.emplace();
    buffers.sideFiles.spr->fill(0);

    LineBytes line{};  // speed index 0
    PanelState panel;
    // Speed index 0 has no speed, so a row contributes no time instead of dividing by zero. Give
    // takes the buffers by value and moves from its own copy, which leaves them usable for the
    // second call.
    Give(panel, std::vector<LineBytes>(10, line), 0x0200000C, buffers);
    EXPECT_EQ(panel.PieceSeconds(), 0);
    EXPECT_EQ(panel.TimeLabel(), "估计单片时间：0 : 0 : 0");

    line[93] = 1;
    // First and last row are both 1, so the loop covers a single row, and its count is enough to
    // take the estimate past an hour.
    zt::PutU16LE(line.data() + 122, 1);
    zt::PutU16LE(line.data() + 124, 1);
    zt::PutU16LE(line.data() + 126, 10000);  // row 1 ten thousand times more
    Give(panel, std::vector<LineBytes>(10, line), 0x0200000C, buffers);
    EXPECT_GT(panel.PieceSeconds(), 3600);
    // The label is compared with the shared formatter's output, so this checks that the panel
    // passes its own seconds on, not how the text is laid out.
    EXPECT_EQ(panel.TimeLabel(), simpanel::PieceTimeLabel(panel.PieceSeconds()));
}

}  // namespace core_panel_state_test
}  // namespace ztd

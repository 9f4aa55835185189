// The expansion table of the expansion dialog: its layout, the commands of the command
// boxes, the notices while typing, the row check with its messages, and what OK leaves
// in the design and in template.spr.

#include "korvane/document/expand_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/side_files.h"
#include "korvane/document/undo_ring.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace expand_table_test {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Copies the whole struct as raw bytes, so one comparison covers every column. The result can be
// set directly against what ReadAll returns, because template.spr begins with this same image.
Bytes BytesOf(const tagEXPANDPARAM& table) {
    const auto* p = reinterpret_cast<const uint8_t*>(&table);
    return Bytes(p, p + sizeof table);
}

// One segment as the dialog shows it.
struct Row {
    int16_t command, bedStart, bedEnd, flwStart, flwEnd;
};

// Segments count from 1, as in the messages, and the arrays from 0, so segment 12 lands at index
// 11. The segment is not checked: a number outside 1-12 would write outside its column.
void SetRow(tagEXPANDPARAM& t, int segment, const Row& row) {
    const int i = segment - 1;
    t.nCommand[i] = row.command;
    t.nBedStart[i] = row.bedStart;
    t.nBedEnd[i] = row.bedEnd;
    t.nFlwStart[i] = row.flwStart;
    t.nFlwEnd[i] = row.flwEnd;
}

TEST(ExpandTable, EditColumnsAreTheFileArraysAndTheProjectFileAddsTheContinuationPieces) {
    tagEXPANDPARAM t{};
    // The 24 bytes of commands, three position columns of 24 bytes each and 11 entries of 2 bytes
    // give offset 24 + 72 + 22 = 118. The differing bytes 0x34 and 0x12 also pin the little-endian
    // order.
    ExpandPositions(t, 3)[11] = 0x1234;  // pattern end of segment 12
    ExpandPositions(t, 0)[0] = 7;        // bed start of segment 1
    const Bytes bytes = BytesOf(t);
    EXPECT_EQ(bytes[118], 0x34);
    EXPECT_EQ(bytes[119], 0x12);
    EXPECT_EQ(bytes[24], 7);

    zt_test::TempFolder folder;
    CKorvaneDoc doc;
    // The path is passed without an extension and the file is read back as piece.spr. Its 211
    // bytes are 91 more than the 120 of the table.
    ASSERT_EQ(WriteSprFile(doc, folder / "piece"), 1);
    const auto spr = zt_test::ReadAll(folder / "piece.spr");
    ASSERT_TRUE(spr.has_value());
    EXPECT_EQ(spr->size(), 211u);
}

TEST(ExpandTable, CommandBoxesShowCommandsOneAndTwoAndNothingElse) {
    EXPECT_EQ(ExpandCommandItem(0), "顺读");
    EXPECT_EQ(ExpandCommandItem(1), "续片");
    const struct {
        int16_t command;
        int selection;
    } cases[] = {{0, -1}, {1, 0}, {2, 1}, {3, -1}, {-1, -1}};
    // A command without an entry gives no selection, and no selection turns back into command 0,
    // so the round trip loses such a value: 3 gives -1 and then 0. Commands 1 and 2 come back
    // unchanged.
    for (const auto& c : cases) {
        EXPECT_EQ(ExpandSelectionOf(c.command), c.selection) << c.command;
        EXPECT_EQ(ExpandCommandOf(c.selection), c.command < 0 || c.command > 2 ? 0 : c.command) << c.command;
    }
}

// The limit depends on the command: with 1 or 2 a value of 0 or below warns, with 0 only a
// negative one does. With command 0 a lone minus sign or an empty field stays silent, and spaces
// around a 0 do not hide it from the check.
TEST(ExpandTable, TypingWarnsOfValuesTheRowCheckWouldRefuse) {
    const struct {
        int16_t command;
        const char* text;
        const char* warning;
    } cases[] = {
        {0, "-5", "数据不能小于0"}, {0, "0", ""},  {0, "-", ""},  {0, "", ""},
        {1, "0", "数据必须大于0"},  {2, "-3", "数据必须大于0"}, {1, "1", ""}, {2, "12a", ""},
        {1, " 0 ", "数据必须大于0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandTypingWarning(c.command, c.text), c.warning) << c.command << " '" << c.text << "'";
}

// Order matters where a row breaks several rules: in "bed ends first" both ends lie below their
// starts and the bed is reported. A continuation is compared with sequential pieces by bed gap and
// bed width only, so "gap of 40" passes with a pattern of 1-5 beside a bed of 100 needles.
TEST(ExpandTable, RowCheckGivesTheFirstInvalidRowsMessage) {
    // Bed and pattern both span 100, which makes this a valid sequential piece for the
    // continuations to be measured against. A bed start of 120 lies only 20 after its end and is
    // refused, while 140 lies 40 after it and passes.
    const Row first{1, 1, 100, 1, 100};
    const struct {
        const char* name;
        std::vector<std::pair<int, Row>> rows;
        const char* message;  // nullptr: the rows pass
    } cases[] = {
        {"zero rows", {}, nullptr},
        {"gap below 32", {{1, first}, {2, {2, 120, 219, 1, 100}}}, "No.2针板起点要大于No.1针板终点32针以上"},
        {"gap of 40", {{1, first}, {2, {2, 140, 239, 1, 5}}}, nullptr},
        {"other width", {{1, first}, {2, {2, 140, 200, 1, 100}}}, "No.2针板续片宽度与No.1针板顺读宽度不一致"},
        {"pattern end below start", {{5, {0, 0, 0, 9, 8}}}, "NO.5花样终点小于花样起点"},
        {"bed end below start", {{3, {0, 10, 9, 0, 0}}}, "No.3针板终点小于针板起点"},
        {"bed ends first", {{4, {1, 10, 9, 9, 8}}}, "No.4针板终点小于针板起点"},
        {"sequential with a zero", {{7, {1, 0, 99, 1, 100}}}, "No.7数据必须大于0"},
        {"sequential widths differ", {{2, {1, 1, 100, 1, 50}}}, "No.2针板宽度和花样宽度不一致"},
        {"continuation with a zero", {{1, first}, {2, {2, 140, 239, 0, 5}}}, "No.2数据必须大于0"},
        {"no command, negatives", {{6, {0, -5, -5, -9, -9}}}, nullptr},
        // The nearest sequential piece is checked first.
        {"nearest first",
         {{1, first}, {2, {1, 200, 249, 1, 50}}, {3, {2, 300, 399, 1, 100}}},
         "No.3针板续片宽度与No.2针板顺读宽度不一致"},
        {"a later continuation against both",
         {{1, first}, {2, {1, 200, 299, 1, 100}}, {3, {2, 340, 439, 1, 100}}},
         nullptr},
        {"continuation without a sequential piece", {{1, {2, 5, 9, 1, 1}}}, nullptr},
    };
    for (const auto& c : cases) {
        // Each case starts from a zeroed table, so segments it does not set have command 0 and
        // zero positions, which pass the check, as "zero rows" shows.
        tagEXPANDPARAM t{};
        for (const auto& [segment, row] : c.rows) SetRow(t, segment, row);
        const std::optional<std::string> message = CheckExpandRows(t);
        if (c.message == nullptr)
            EXPECT_FALSE(message.has_value()) << c.name << ": " << message.value_or("");
        else
            EXPECT_EQ(message.value_or("(passed)"), c.message) << c.name;
    }
}

// The program folder is declared first, so it exists before the document and is removed after it.
// The scripted boxes collect messages in shown, where the tests can count and read them.
class ExpandTemplateTest : public ::testing::Test {
protected:
    ExpandTemplateTest() {
        // EXPECT is needed here because the ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(doc.CreateCanvas(8, 8));
        SetRow(table, 1, {1, 1, 100, 1, 100});
        // Filling the first and the last segment puts values at both ends of each column, so a
        // copy or write that stops short would show.
        SetRow(table, 12, {2, 140, 239, 1, 100});
    }
    std::string TemplatePath() const { return program / "template/template.spr"; }

    zt_test::ScopedProgramFolder program{{"template"}};
    zt::ScriptedMessageBoxes boxes;
    CKorvaneDoc doc;
    tagEXPANDPARAM table{};
};

TEST_F(ExpandTemplateTest, OkWritesTheTableYetANewDesignStartsWithZeros) {
    SaveExpandParam(doc, table);
    EXPECT_EQ(BytesOf(doc.ExpandParam()), BytesOf(table));
    EXPECT_TRUE(doc.IsModified());
    // Storing the table marks the design as modified but records no undo step, so undo cannot take
    // it back.
    EXPECT_FALSE(doc.UndoRing().CanUndo());
    const auto written = zt_test::ReadAll(TemplatePath());
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, BytesOf(table));
    EXPECT_TRUE(boxes.shown.empty());

    CKorvaneDoc fresh;
    // The callback stands in for the size dialog: it fills in rows and columns, and returning true
    // lets the creation go on.
    ASSERT_TRUE(fresh.OnNewDocument([](int32_t& rows, int32_t& cols) {
        rows = 10;
        cols = 10;
        return true;
    }));
    EXPECT_EQ(BytesOf(fresh.ExpandParam()), BytesOf(tagEXPANDPARAM{}));
}

TEST_F(ExpandTemplateTest, ALongerTemplateKeepsItsBytesBeyondTheTable) {
    Bytes old(300);
    // Neighbouring bytes differ, so a tail that was shifted or overwritten would be noticed. The
    // first 120 bytes are replaced by the table and the other 180 must stay as they were.
    for (size_t i = 0; i < old.size(); ++i) old[i] = static_cast<uint8_t>(i * 3 + 1);
    ASSERT_TRUE(zt::WriteFileAtomic(TemplatePath(), old));
    SaveExpandParam(doc, table);
    const auto written = zt_test::ReadAll(TemplatePath());
    ASSERT_TRUE(written.has_value());
    Bytes expected = BytesOf(table);
    expected.insert(expected.end(), old.begin() + 120, old.end());
    EXPECT_EQ(*written, expected);
}

TEST_F(ExpandTemplateTest, AnUnwritableFolderIsToldAndTheDesignKeepsTheTable) {
    // Removing the folder makes the write fail. The design is still updated and the failure is
    // told in a single box; the save neither rolls the table back nor creates the folder again.
    fs::remove_all(program / "template");
    SaveExpandParam(doc, table);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "写展开数据失败");
    EXPECT_EQ(boxes.shown[0].caption, "信息");
    EXPECT_EQ(BytesOf(doc.ExpandParam()), BytesOf(table));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(fs::exists(program / "template"));
}

}  // namespace expand_table_test
}  // namespace korvane

// The main frame's one-key shortcuts and the tool letters of zt.ack.

#include "korvane/frame/core/tool_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/atomic_file.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace tool_keys_test {

using A = ToolKeyAction;

ToolKeyState ReadyState() {
    ToolKeyState state;
    state.hasActiveChild = true;
    state.hasViews = true;
    return state;
}

TEST(ToolKeysTest, EachKeyDoesWhatItsTableSays) {
    struct Case {
        int key;
        bool ctrl;
        ToolKeyResult expected;
    };
    const Case cases[] = {
        {'P', false, {A::kToolCommand, 32786}},      // slot 0 "画点"
        {'L', false, {A::kToolCommand, 32787}},      // slot 1 "画线"
        {'I', false, {A::kToolCommand, 32770}},      // slot 19 "魔术棒"
        {'M', false, {A::kDocumentCommand, 36014}},  // slot 23 "成型"
        {'V', false, {A::kToolCommand, 32767}},      // slot 25 "拉伸目标"
        {'l', false, {}},                            // only capitals match
        {'A', true, {A::kFrameCommand, 32882}},      // "全选(&A)" to the frame
        {'F', true, {A::kToolCommand, 32772}},       // "边框"
        {'E', true, {A::kDocumentCommand, 36033}},   // "框内删行"
        {'L', true, {A::kDocumentCommand, 36032}},   // "框内插行"
        {'R', true, {A::kToolCommand, 32763}},       // "换色对话框"
        {'W', true, {A::kToolCommand, 32814}},       // "复制所选色码以外的色码"
        {'C', true, {}},                             // copy: the view's accelerator
        {'S', true, {}},
        {'V', true, {}},
        {'X', true, {}},
        {'Y', true, {}},  // redo
        {'Z', true, {}},  // undo
        {'7', false, {A::kTypeDigit, 7}},
        {kKeyNumpad0 + 3, false, {A::kTypeDigit, 3}},
        {kKeyNumpad0 + 9, true, {A::kWriteCount, 9}},
        {',', false, {A::kClearStrip, 0}},
        {kKeyPageDown, false, {A::kPageStrip, kKeyPageDown}},
        {kKeyPageUp, true, {A::kPageStrip, kKeyPageUp}},
        {'.', false, {}},
        {' ', false, {}},
        {340, false, {}},  // a function key
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TranslateToolKey(c.key, c.ctrl, ReadyState()), c.expected)
            << "key " << c.key << " ctrl " << c.ctrl;
    }
}

TEST(ToolKeysTest, CtrlDigitsAppendToTheCountModulo65536) {
    struct Case {
        std::vector<int> digits;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {{'1', '2', '0'}, {1, 12, 120}},
        {{'6', '5', '5', '3', '6'}, {6, 65, 655, 6553, 0}},
        {{'9', '9', '9', '9', '9'}, {9, 99, 999, 9999, 34463}},  // 99999 - 65536
    };
    for (const Case& c : cases) {
        ToolKeyState state = ReadyState();
        for (size_t i = 0; i < c.digits.size(); ++i) {
            const ToolKeyResult result = TranslateToolKey(c.digits[i], true, state);
            ASSERT_EQ(result.action, A::kWriteCount);
            EXPECT_EQ(result.value, c.counts[i]) << "digit " << i;
            state.count = static_cast<uint16_t>(result.value);
        }
    }
}

TEST(ToolKeysTest, TheLowestSlotWithALetterWins) {
    ToolKeyState state = ReadyState();
    state.letters[4] = 'L';  // slot 4 "空心矩形" has the letter of slot 1 "画线"
    EXPECT_EQ(TranslateToolKey('L', false, state), (ToolKeyResult{A::kToolCommand, 32787}));
    state.letters[1] = 'Q';
    EXPECT_EQ(TranslateToolKey('L', false, state), (ToolKeyResult{A::kToolCommand, 32788}));
    // Slot 18's own letter now stands in slot 1 before it.
    EXPECT_EQ(TranslateToolKey('Q', false, state), (ToolKeyResult{A::kToolCommand, 32787}));
}

TEST(ToolKeysTest, KeysPassWithoutADesignOrWhileTheTextBoxIsOpen) {
    ToolKeyState noChild = ReadyState();
    noChild.hasActiveChild = false;
    ToolKeyState noViews = ReadyState();
    noViews.hasViews = false;
    ToolKeyState textBox = ReadyState();
    textBox.curTool = 14;
    textBox.textBoxVisible = true;
    ToolKeyState hiddenBox = ReadyState();
    hiddenBox.textBoxVisible = true;  // another tool: the box is not typed into
    for (int key : {int('P'), int('5'), int(','), kKeyPageDown}) {
        EXPECT_EQ(TranslateToolKey(key, false, noChild).action, A::kPass) << key;
        EXPECT_EQ(TranslateToolKey(key, false, noViews).action, A::kPass) << key;
        EXPECT_EQ(TranslateToolKey(key, false, textBox).action, A::kPass) << key;
        EXPECT_NE(TranslateToolKey(key, false, hiddenBox).action, A::kPass) << key;
    }
}

TEST(ToolKeysTest, LoadToolKeysTakesTheLettersAfterFourBytes) {
    zt_test::TempFolder folder;
    const std::string path = folder / "zt.ack";
    std::vector<uint8_t> bytes = {1, 0, 0, 0};
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    bytes.insert(bytes.end(), letters.begin(), letters.end());
    ASSERT_TRUE(zt_test::WriteBinaryFile(folder / "ZT.ACK", bytes));
    const ToolKeyLetters loaded = LoadToolKeys(path);  // found whatever its case
    EXPECT_EQ(std::string(loaded.begin(), loaded.end()), letters);

    EXPECT_EQ(LoadToolKeys(folder / "none.ack"), kDefaultToolKeys);
    // One letter short: none of them is taken.
    bytes.pop_back();
    ASSERT_TRUE(zt_test::WriteBinaryFile(folder / "ZT.ACK", bytes));
    EXPECT_EQ(LoadToolKeys(path), kDefaultToolKeys);
}

using Texts = std::array<std::string, kToolKeyCount>;

// The default letters as the edits show them.
Texts DefaultTexts() {
    Texts texts;
    for (size_t slot = 0; slot < texts.size(); ++slot) texts[slot] = std::string(1, kDefaultToolKeys[slot]);
    return texts;
}

TEST(ToolKeysTest, CheckKeysTakesOneLetterASlotInCapitalsOnce) {
    struct Case {
        std::vector<std::pair<size_t, std::string>> edits;  // slot, text
        int badSlot;
        std::string message;
    };
    const auto kPencilAndDeleteColumn = [](const std::string& letter) {
        return "快捷键设置重复：" + letter + " 已用于“画笔”，不能再用于“删除列”";
    };
    const Case cases[] = {
        {{}, -1, {}},
        {{{0, "p"}}, -1, {}},           // taken as "P"
        {{{0, "x"}, {24, "P"}}, -1, {}},  // "画笔" and "旋转" swap
        {{{3, ""}}, 3, std::string(kToolKeyInvalid)},
        {{{3, "CC"}}, 3, std::string(kToolKeyInvalid)},
        {{{0, "PP"}}, 0, std::string(kToolKeyInvalid)},
        {{{5, "1"}}, 5, std::string(kToolKeyInvalid)},
        {{{5, " "}}, 5, std::string(kToolKeyInvalid)},
        {{{5, "画"}}, 5, std::string(kToolKeyInvalid)},
        {{{18, "P"}}, 18, kPencilAndDeleteColumn("P")},  // "删除列" takes the letter of "画笔"
        {{{18, "p"}}, 18, kPencilAndDeleteColumn("P")},
        {{{0, "Q"}}, 18, kPencilAndDeleteColumn("Q")},  // the later of the two is reported
        {{{19, "z"}}, 19, "快捷键设置重复：Z 已用于“行复制”，不能再用于“魔术棒”"},
        {{{2, ""}, {7, "P"}}, 2, std::string(kToolKeyInvalid)},  // the first fault in slot order
    };
    for (const Case& c : cases) {
        Texts texts = DefaultTexts();
        for (const auto& [slot, text] : c.edits) texts[slot] = text;
        const ToolKeyCheck check = CheckKeys(texts);
        EXPECT_EQ(check.badSlot, c.badSlot) << testing::PrintToString(c.edits);
        EXPECT_EQ(check.message, c.message) << testing::PrintToString(c.edits);
        EXPECT_EQ(check.letters.has_value(), c.badSlot < 0);
    }
    Texts swapped = DefaultTexts();
    swapped[0] = "q";
    swapped[18] = "p";
    ToolKeyLetters expected = kDefaultToolKeys;
    std::swap(expected[0], expected[18]);
    EXPECT_EQ(CheckKeys(swapped).letters, expected);
}

TEST(ToolKeysTest, SavedKeysAreThirtyBytesThatLoadToolKeysReadsBack) {
    zt_test::TempFolder folder;
    const std::string path = folder / "zt.ack";
    const std::string letters = "QLSCJRHEGDFTAZBKNWPIUYOMXV";
    ToolKeyLetters table{};
    std::copy(letters.begin(), letters.end(), table.begin());
    ASSERT_TRUE(SaveToolKeys(path, table));
    std::vector<uint8_t> expected = {1, 0, 0, 0};
    expected.insert(expected.end(), letters.begin(), letters.end());
    EXPECT_EQ(zt_test::ReadAll(path), expected);
    EXPECT_EQ(LoadToolKeys(path), table);
    EXPECT_EQ(ReadToolKeyFile(path), table);
    // A folder where the file should be: nothing is written.
    EXPECT_FALSE(SaveToolKeys(folder / "none/zt.ack", table));
}

TEST(ToolKeysTest, AKeyFileIsReadOnlyWhole) {
    zt_test::TempFolder folder;
    const std::string path = folder / "keys.ack";
    std::vector<uint8_t> bytes = {7, 7, 7, 7};  // the version is not looked at
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    bytes.insert(bytes.end(), letters.begin(), letters.end());
    bytes.push_back('!');  // more than 30 bytes: the rest is ignored
    ASSERT_TRUE(zt_test::WriteBinaryFile(path, bytes));
    const std::optional<ToolKeyLetters> read = ReadToolKeyFile(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::string(read->begin(), read->end()), letters);

    bytes.resize(kToolKeyFileSize - 1);
    ASSERT_TRUE(zt_test::WriteBinaryFile(path, bytes));
    EXPECT_EQ(ReadToolKeyFile(path), std::nullopt);
    EXPECT_EQ(ReadToolKeyFile(folder / "none.ack"), std::nullopt);
}

TEST(ToolKeysTest, OnlyPrintableBytesShowAndAnEmptyEditIsReported) {
    struct Case {
        char byte;
        std::string shown;
    };
    const Case cases[] = {{'P', "P"}, {'p', "p"}, {' ', " "}, {'~', "~"}, {'\0', ""},
                          {'\n', ""}, {'\x7F', ""}, {static_cast<char>(0xC8), ""}};
    for (const Case& c : cases) EXPECT_EQ(ToolKeyText(c.byte), c.shown) << int(c.byte);

    ToolKeyLetters read = kDefaultToolKeys;
    read[6] = static_cast<char>(0xC8);
    Texts texts;
    for (size_t slot = 0; slot < texts.size(); ++slot) texts[slot] = ToolKeyText(read[slot]);
    const ToolKeyCheck check = CheckKeys(texts);
    EXPECT_EQ(check.badSlot, 6);
    EXPECT_EQ(check.message, kToolKeyInvalid);
}

}  // namespace tool_keys_test
}  // namespace korvane

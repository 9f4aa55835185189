#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The main frame's one-key shortcuts: 26 configurable tool letters, the fixed Ctrl+letter
// commands, digits (with Ctrl a count for the row and column insert/delete, without it a
// colour code), the comma and the page keys. What a key does is decided here from the key
// and the frame's state alone; the frame carries it out.
namespace korvane {

inline constexpr int kToolKeyCount = 26;
using ToolKeyLetters = std::array<char, kToolKeyCount>;

// The letters of slots 0-25 before zt.ack replaces them.
inline constexpr ToolKeyLetters kDefaultToolKeys = {'P', 'L', 'S', 'C', 'J', 'R', 'H', 'E', 'G',
                                                    'D', 'F', 'T', 'A', 'Z', 'B', 'K', 'N', 'W',
                                                    'Q', 'I', 'U', 'Y', 'O', 'M', 'X', 'V'};
// The tools' names, in slot order, as the shortcut dialog labels them.
inline constexpr std::array<std::string_view, kToolKeyCount> kToolKeyNames = {
    "画笔",     "直线",     "折线",     "曲线",     "空心矩形", "实心矩形", "空心椭圆",
    "实心椭圆", "空心菱形", "实心菱形", "填充",     "文字",     "区域选择", "行复制",
    "线性复制", "矩形复制", "插入空列", "插入实列", "删除列",   "魔术棒",   "插入空行",
    "插入实行", "删除行",   "成型",     "旋转",     "拉伸",
};

// Key codes other than characters, with the values of the window toolkit's codes
// (the frame checks that they agree).
inline constexpr int kKeyPageUp = 366;
inline constexpr int kKeyPageDown = 367;
inline constexpr int kKeyNumpad0 = 324;  // to kKeyNumpad0 + 9

// A key file (zt.ack and the files exported beside it): a 32-bit little-endian version,
// written as 1 and read by nobody, then the 26 letters, slot 0 first.
inline constexpr size_t kToolKeyFileSize = 4 + kToolKeyCount;

// Src/zt.ack of the program folder.
std::string ToolKeysPath();

// The tool letters of zt.ack, found whatever its case. A missing or shorter file gives
// the default letters.
ToolKeyLetters LoadToolKeys(const std::string& path);

// The 26 bytes after the version of the key file at path, as they stand; nothing when the
// file cannot be read or is shorter than kToolKeyFileSize.
std::optional<ToolKeyLetters> ReadToolKeyFile(const std::string& path);

// Writes the version 1 and the letters to path, replacing the file as a whole; false when
// it cannot be written (the old file is then unchanged).
bool SaveToolKeys(const std::string& path, const ToolKeyLetters& letters);

// What a slot's edit shows for its byte: the character when it is printable ASCII, else
// nothing (CheckKeys then reports the slot).
std::string ToolKeyText(char letter);

inline constexpr std::string_view kToolKeyInvalid = "快捷键设置有误";
inline constexpr std::string_view kToolKeyRepeated = "快捷键设置重复";

// The edits' texts checked in slot order: each must be one letter, either case, and no
// letter may serve two slots. Either `letters` (in capitals) or the first slot at fault and
// the message for it; a repeated letter's message names the letter and both tools.
struct ToolKeyCheck {
    std::optional<ToolKeyLetters> letters;
    int badSlot = -1;
    std::string message;
};
ToolKeyCheck CheckKeys(const std::array<std::string, kToolKeyCount>& texts);

enum class ToolKeyAction {
    kPass,             // not used here: the key goes on
    kPageStrip,        // the strip view pages; value: the key (kKeyPageUp or kKeyPageDown)
    kWriteCount,       // value: the new count, to be kept and written to zt.ini
    kTypeDigit,        // the colour bar takes the digit in value
    kClearStrip,       // the strip view clears the strip
    kFrameCommand,     // the command in value goes to the frame
    kToolCommand,      // the document's tool command in value
    kDocumentCommand,  // the document's own handler of the command in value
};

struct ToolKeyResult {
    ToolKeyAction action = ToolKeyAction::kPass;
    int value = 0;

    bool operator==(const ToolKeyResult&) const = default;
};

// What the frame knows when a key arrives.
struct ToolKeyState {
    bool hasActiveChild = false;
    bool hasViews = false;        // the active design's pattern and strip views both exist
    uint8_t curTool = 0;          // the design's current tool
    bool textBoxVisible = false;  // the pattern view's text entry box is shown
    ToolKeyLetters letters = kDefaultToolKeys;
    uint16_t count = 0;  // the digits typed with Ctrl so far
};

// `keyCode`: the toolkit's key code (capitals for letter keys, the page and numeric-pad
// codes above); `ctrl`: whether Ctrl is down.
ToolKeyResult TranslateToolKey(int keyCode, bool ctrl, const ToolKeyState& state);

}  // namespace korvane

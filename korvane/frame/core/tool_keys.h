#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// Key codes other than characters, with the values of the window toolkit's codes
// (the frame checks that they agree).
inline constexpr int kKeyPageUp = 366;
inline constexpr int kKeyPageDown = 367;
inline constexpr int kKeyNumpad0 = 324;  // to kKeyNumpad0 + 9

// The tool letters of zt.ack (in the Src folder): 4 bytes the frame skips, then the 26
// letters, slot 0 first. A missing or shorter file gives the default letters.
ToolKeyLetters LoadToolKeys(const std::string& path);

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

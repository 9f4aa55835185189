/*
 * Decides what a key press means and looks after the letters that can be configured for it. The
 * letters come from a key file through LoadToolKeys, are shown by ToolKeyText, checked by
 * CheckKeys and written back by SaveToolKeys. TranslateToolKey takes them in a ToolKeyState
 * together with the rest of the frame's state and returns an action and a value, without carrying
 * anything out. A slot number indexes the letters, the names and kSlotCommands alike, so the three
 * must keep the same order.
 */
#include "korvane/frame/core/tool_keys.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/win/atomic_file.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

// A value of ToolKeyState::curTool, not a slot: the text tool's slot is 11.
constexpr uint8_t kTextTool = 14;

// The key file: a 32-bit word, then the letters.
constexpr size_t kToolKeysOffset = 4;
// Written on saving only; ReadToolKeyFile skips the word without testing it.
constexpr uint8_t kToolKeyFileVersion = 1;

constexpr ToolKeyResult Tool(int id) { return {ToolKeyAction::kToolCommand, id}; }
constexpr ToolKeyResult DocumentKey(int id) { return {ToolKeyAction::kDocumentCommand, id}; }

// Indexed by slot. With the default letters, L is slot 1 and sends 32787. Slot 23 alone goes to
// the document's own handler instead of being a tool command.
constexpr std::array<ToolKeyResult, kToolKeyCount> kSlotCommands = {
    Tool(32786), Tool(32787), Tool(32769), Tool(32768), Tool(32788), Tool(32789),
    Tool(32790), Tool(32791), Tool(32792), Tool(32793), Tool(32794), Tool(32799),
    Tool(32785), Tool(32821), Tool(32795), Tool(32796), Tool(32801), Tool(32802),
    Tool(32800), Tool(32770), Tool(32804), Tool(32805), Tool(32803), DocumentKey(36014),
    Tool(32764), Tool(32767),
};

// Ctrl with 'A' to 'W'; a pass entry has no command.
constexpr ToolKeyResult kNone{};
// Indexed by the letter's distance from 'A', so an entry must stay even where it is kNone, or the
// later letters would shift to other commands.
constexpr std::array<ToolKeyResult, 'W' - 'A' + 1> kCtrlCommands = {
    ToolKeyResult{ToolKeyAction::kFrameCommand, 32882},  // A "全选(&A)"
    Tool(32774),                                         // B "下边框"
    kNone,                                               // C: copy, the view's accelerator
    Tool(32783),                                         // D "全部擦除"
    DocumentKey(36033),                                  // E "框内删行"
    Tool(32772),                                         // F "边框"
    DocumentKey(36035),                                  // G "框内删列"
    Tool(32809),                                         // H "左右交换"
    Tool(32781),                                         // I "圈内擦除"
    DocumentKey(36034),                                  // J "框内插列"
    Tool(32815),                                         // K "复制所选色码"
    DocumentKey(36032),                                  // L "框内插行"
    Tool(32820),                                         // M "小图填充"
    kNone,                                               // N: new design
    kNone,                                               // O: open
    kNone,                                               // P: print
    Tool(32810),                                         // Q "上下交换"
    Tool(32763),                                         // R "换色对话框"
    kNone,                                               // S: save
    Tool(32773),                                         // T "上边框"
    Tool(32782),                                         // U "圈外擦除"
    kNone,                                               // V: paste
    Tool(32814),                                         // W "复制所选色码以外的色码"
};

// The character a key types without Shift; 0 for keys that type none.
int KeyCharacter(int keyCode) {
    // The numeric pad's codes lie above ASCII, so they are mapped to digits here: 324 gives '0'
    // and 333 gives '9'. Without this they would count as keys that type nothing.
    if (keyCode >= kKeyNumpad0 && keyCode <= kKeyNumpad0 + 9) return '0' + (keyCode - kKeyNumpad0);
    return keyCode > 0 && keyCode < 128 ? keyCode : 0;
}

bool IsLetter(int ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

}  // namespace

std::string ToolKeysPath() { return zt::ProgramPath("Src/zt.ack"); }

// The defaults replace the whole set, never single letters. The letters of a file that is long
// enough are taken unchecked.
ToolKeyLetters LoadToolKeys(const std::string& path) {
    const std::optional<std::string> found = zt::FindPathNoCase(path);
    if (!found) return kDefaultToolKeys;
    return ReadToolKeyFile(*found).value_or(kDefaultToolKeys);
}

// Needs 30 bytes, of which 4 to 29 are the letters. They are not checked or put in capitals, so a
// byte that is no capital letter leaves its slot without a key.
std::optional<ToolKeyLetters> ReadToolKeyFile(const std::string& path) {
    const std::optional<std::vector<uint8_t>> bytes = zt::ReadFileStart(path, kToolKeyFileSize);
    if (!bytes || bytes->size() < kToolKeyFileSize) return std::nullopt;
    ToolKeyLetters letters{};
    std::copy_n(bytes->begin() + kToolKeysOffset, kToolKeyCount, letters.begin());
    return letters;
}

bool SaveToolKeys(const std::string& path, const ToolKeyLetters& letters) {
    // The version as four little-endian bytes. The letters follow as given, so the caller has to
    // pass a set that CheckKeys accepted.
    std::vector<uint8_t> file = {kToolKeyFileVersion, 0, 0, 0};
    file.insert(file.end(), letters.begin(), letters.end());
    return zt::WriteFileAtomic(path, file);
}

std::string ToolKeyText(char letter) {
    const auto byte = static_cast<unsigned char>(letter);
    // A space counts as printable and is shown, though CheckKeys then refuses it.
    return byte >= 0x20 && byte < 0x7F ? std::string(1, letter) : std::string();
}

// Stops at the first slot at fault, so later faults show only once it is corrected. The letters
// are returned only when all 26 pass.
ToolKeyCheck CheckKeys(const std::array<std::string, kToolKeyCount>& texts) {
    ToolKeyLetters letters{};
    for (int slot = 0; slot < kToolKeyCount; ++slot) {
        const std::string& text = texts[static_cast<size_t>(slot)];
        // The size test also keeps an empty text from being indexed, and refuses a character of
        // several UTF-8 bytes.
        if (text.size() != 1 || !IsLetter(text[0])) return {std::nullopt, slot, std::string(kToolKeyInvalid)};
        const char letter = static_cast<char>(text[0] & ~0x20);  // ASCII upper case
        // Searches only the slots already accepted. "P" in slot 0 and "p" in slot 3 are equal
        // after the capitals step, so slot 3 is reported and the message names slot 0's tool
        // first.
        const auto* earlier = std::find(letters.begin(), letters.begin() + slot, letter);
        if (earlier != letters.begin() + slot) {
            std::string message(kToolKeyRepeated);
            message += "：";
            message += letter;
            message += " 已用于“";
            message += kToolKeyNames[static_cast<size_t>(earlier - letters.begin())];
            message += "”，不能再用于“";
            message += kToolKeyNames[static_cast<size_t>(slot)];
            message += "”";
            return {std::nullopt, slot, message};
        }
        letters[static_cast<size_t>(slot)] = letter;
    }
    return {letters, -1, {}};
}

ToolKeyResult TranslateToolKey(int keyCode, bool ctrl, const ToolKeyState& state) {
    // The order of the tests matters: without a design and its views nothing is taken, and an open
    // text box then keeps even digits and page keys for itself.
    if (!state.hasActiveChild || !state.hasViews) return {};
    // Typing goes to the open text box.
    if (state.curTool == kTextTool && state.textBoxVisible) return {};
    // Taken with or without Ctrl, and before KeyCharacter, which would turn these codes into 0.
    if (keyCode == kKeyPageUp || keyCode == kKeyPageDown)
        return {ToolKeyAction::kPageStrip, keyCode};

    const int ch = KeyCharacter(keyCode);
    if (!IsLetter(ch)) {
        if (ch >= '0' && ch <= '9') {
            const int digit = ch - '0';
            if (!ctrl) return {ToolKeyAction::kTypeDigit, digit};
            // The count is 16 bits and wraps.
            const auto count = static_cast<uint16_t>(state.count * 10 + digit);
            // Only the new count is returned; the caller must put it in state.count before the
            // next digit. A count of 12 and the digit 3 give 123, while 6553 and 6 make 65536,
            // which wraps to 0.
            return {ToolKeyAction::kWriteCount, count};
        }
        if (ch == ',') return {ToolKeyAction::kClearStrip, 0};
        return {};
    }
    // Ctrl commands ignore the configured letters. X, Y and Z lie beyond the table and pass on, as
    // do its kNone entries.
    if (ctrl)
        return ch >= 'A' && ch <= 'W' ? kCtrlCommands[static_cast<size_t>(ch - 'A')]
                                      : ToolKeyResult{};
    // The lowest slot with the letter wins.
    for (int slot = 0; slot < kToolKeyCount; ++slot) {
        if (static_cast<unsigned char>(state.letters[static_cast<size_t>(slot)]) == ch)
            return kSlotCommands[static_cast<size_t>(slot)];
    }
    // A letter that no slot holds is passed on.
    return {};
}

}  // namespace korvane

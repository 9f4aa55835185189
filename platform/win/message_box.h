#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Message boxes: one function with a pluggable handler. The GUI installs a handler that
// shows a window; tests script the answers and record what was shown.
namespace zt {

inline constexpr uint32_t MB_OK = 0x0;
inline constexpr uint32_t MB_OKCANCEL = 0x1;
inline constexpr uint32_t MB_YESNOCANCEL = 0x3;
inline constexpr uint32_t MB_YESNO = 0x4;
inline constexpr uint32_t MB_RETRYCANCEL = 0x5;
inline constexpr uint32_t MB_ICONERROR = 0x10;
inline constexpr uint32_t MB_ICONSTOP = 0x10;
inline constexpr uint32_t MB_ICONQUESTION = 0x20;
inline constexpr uint32_t MB_ICONWARNING = 0x30;
inline constexpr uint32_t MB_ICONEXCLAMATION = 0x30;
inline constexpr uint32_t MB_ICONINFORMATION = 0x40;
inline constexpr uint32_t MB_DEFBUTTON2 = 0x100;
inline constexpr uint32_t MB_DEFBUTTON3 = 0x200;
inline constexpr uint32_t MB_TOPMOST = 0x40000;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDRETRY = 4;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

using MessageBoxHandler =
    std::function<int(std::string_view text, std::string_view caption, uint32_t type)>;

// Shows a message box through the installed handler and returns the button chosen.
// Without a handler it writes "caption: text" to stderr and returns the default button.
int MessageBox(std::string_view text, std::string_view caption, uint32_t type);

// Installs handler (an empty one removes it) and returns the previous one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// The button a box of this type answers when the user just presses Enter: the first
// button, or the second or third with MB_DEFBUTTON2/3 when the box has that many.
int DefaultButton(uint32_t type);

// For tests: while alive, records every message box and answers them with the scripted
// answers in order, then with the default button. Restores the previous handler.
class ScriptedMessageBoxes {
public:
    struct Shown {
        std::string text;
        std::string caption;
        uint32_t type;
    };

    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // Queues the answer to the next unanswered box.
    void Answer(int button);

    std::vector<Shown> shown;

private:
    std::vector<int> answers_;
    size_t nextAnswer_ = 0;
    MessageBoxHandler previous_;
};

}  // namespace zt

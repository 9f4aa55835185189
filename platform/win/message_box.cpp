/*
 * Hands each message box to one process-wide handler kept under a mutex, and falls back to stderr
 * and the type's default button when none is installed. ScriptedMessageBoxes installs itself on
 * construction and puts the earlier handler back on destruction, so instances that overlap must
 * end in reverse order.
 */
#include "platform/win/message_box.h"

#include <cstdio>
#include <mutex>

namespace zt {
namespace {

std::mutex g_mutex;
MessageBoxHandler g_handler;

}  // namespace

int DefaultButton(uint32_t type) {
    std::vector<int> buttons;
    switch (type & 0xF) {
        case MB_OKCANCEL: buttons = {IDOK, IDCANCEL}; break;
        case MB_YESNOCANCEL: buttons = {IDYES, IDNO, IDCANCEL}; break;
        case MB_YESNO: buttons = {IDYES, IDNO}; break;
        case MB_RETRYCANCEL: buttons = {IDRETRY, IDCANCEL}; break;
        default: buttons = {IDOK}; break;
    }
    // The low four bits choose the button set and bits 8 to 11 the default's index: MB_YESNO with
    // MB_DEFBUTTON2 is 0x104, so index 1 gives IDNO; with MB_DEFBUTTON3 index 2 is past the end
    // and gives IDYES.
    const size_t index = (type & 0xF00) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

int MessageBox(std::string_view text, std::string_view caption, uint32_t type) {
    MessageBoxHandler handler;
    {
        std::lock_guard lock(g_mutex);
        handler = g_handler;
    }
    // Called outside the lock: a handler may itself show a message box.
    if (handler) return handler(text, caption, type);
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(text.size()), text.data());
    return DefaultButton(type);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    std::lock_guard lock(g_mutex);
    std::swap(g_handler, handler);
    return handler;
}

ScriptedMessageBoxes::ScriptedMessageBoxes() {
    previous_ = SetMessageBoxHandler([this](std::string_view text, std::string_view caption,
                                            uint32_t type) {
        shown.push_back({std::string(text), std::string(caption), type});
        return nextAnswer_ < answers_.size() ? answers_[nextAnswer_++] : DefaultButton(type);
    });
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() { SetMessageBoxHandler(std::move(previous_)); }

void ScriptedMessageBoxes::Answer(int button) { answers_.push_back(button); }

}  // namespace zt

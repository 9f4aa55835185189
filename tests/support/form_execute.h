#pragma once
// The shaping form's messages and "执行" as its window shows and asks them, through the
// message boxes a test scripts.

#include <optional>

#include "korvane/shaping/form_message.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/mould_execute.h"
#include "platform/win/message_box.h"

namespace zt_test {

inline void ShowFormMessage(const korvane::FormMessage& message) {
    const bool error = message.kind == korvane::FormMessage::Kind::kError;
    zt::MessageBox(message.text, "信息", zt::MB_OK | (error ? zt::MB_ICONERROR : zt::MB_ICONINFORMATION));
}

// True when the piece was made.
inline bool ExecuteForm(korvane::CMould& form, korvane::CKorvaneDoc& doc) {
    using Kind = korvane::FormMessage::Kind;
    std::optional<korvane::FormMessage> message = korvane::ExecutePiece(form, doc);
    if (message && message->kind == Kind::kQuestion &&
        zt::MessageBox(message->text, "信息", zt::MB_YESNOCANCEL | zt::MB_ICONQUESTION) == zt::IDYES)
        message = korvane::ExecutePiece(form, doc, true);
    if (message && message->kind != Kind::kQuestion) ShowFormMessage(*message);
    return !message;
}

}  // namespace zt_test

#pragma once
// A message of the shaping form for its window to show: the form itself shows nothing.

#include <string>

namespace korvane {

struct FormMessage {
    enum class Kind { kInformation, kError, kQuestion };
    std::string text;
    // A question is asked Yes/No/Cancel; the form is then asked again with the answer.
    Kind kind = Kind::kInformation;
};

inline FormMessage FormInformation(std::string text) { return {std::move(text), FormMessage::Kind::kInformation}; }
inline FormMessage FormError(std::string text) { return {std::move(text), FormMessage::Kind::kError}; }

}  // namespace korvane

#pragma once

#include <string>
#include <string_view>

// A design's note is stored as GBK bytes and shown as UTF-8 text. Neither direction
// refuses a note: what the other encoding cannot hold becomes one '?'.
namespace korvane {

// The text of note bytes: every byte that does not start a valid GBK character (a
// lone lead byte, 0x80, 0xFF) shows as '?'.
std::string NoteTextFromBytes(std::string_view bytes);

// The GBK bytes of a note text: every character GBK lacks becomes '?'.
std::string NoteBytesFromText(std::string_view text);

}  // namespace korvane

#pragma once
// Numbers in the shaping form's texts, read and written in the C locale whatever the
// program's locale: a text without a leading number reads as 0.

#include <string>
#include <string_view>

namespace korvane {

// The leading optionally signed decimal integer after any blanks; 0 without one.
int FormLeadingInt(std::string_view text);
// The leading real number after any blanks (as "1.5", "-.5", "2e1"); 0 without one.
float FormLeadingReal(std::string_view text);
// rows per turn × turns truncated towards zero, kept within 16 bits; 0 for no number.
int FormRows(float rowsPerTurn, float turns);
// The value as "%g" writes it: "1.5", "10", "2.33333".
std::string FormReal(double value);

}  // namespace korvane

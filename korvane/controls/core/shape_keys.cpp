/*
 * Looks up keys and menu commands in fixed tables; a key or command that is not listed yields no
 * letter.
 */
#include "korvane/controls/core/shape_keys.h"

#include <array>
#include <string_view>

namespace korvane {
namespace {

struct ShapeAction {
    int command;
    char letter;
};

// In menu order, commands 32927..32940.
constexpr std::array<ShapeAction, 14> kActions = {{
    {32927, '0'}, {32928, '-'}, {32929, 'P'}, {32930, '+'}, {32931, 'B'}, {32932, 'G'}, {32933, 'K'},
    {32934, 'T'}, {32935, 'J'}, {32936, 'L'}, {32937, 'D'}, {32938, 'N'}, {32939, 'W'}, {32940, 'F'},
}};

constexpr std::string_view kLetterKeys = "-0=BDFGJKLNPTW";
// Differs from the letter keys: it has '+' but neither G nor J. The editor in letters mode writes
// those two itself, before the grid asks this filter.
constexpr std::string_view kTypeColumnKeys = "0=-P+BLTKDNWF";

}  // namespace

std::optional<char> ShapeLetterForKey(char key) {
    if (key == 0 || kLetterKeys.find(key) == std::string_view::npos) return std::nullopt;
    return key == '=' ? '+' : key;
}

std::optional<char> ShapeLetterForCommand(int command) {
    for (const ShapeAction& action : kActions)
        if (action.command == command) return action.letter;
    return std::nullopt;
}

// Digits and the point are judged one key at a time, so the number as a whole is not checked here.
bool ShapeKeyPasses(char key, int column) {
    if (key == 0) return false;
    if (column == kShapeTypeColumn) return kTypeColumnKeys.find(key) != std::string_view::npos;
    return (key >= '0' && key <= '9') || key == '.';
}

}  // namespace korvane

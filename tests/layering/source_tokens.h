#pragma once
// The tokens of a C++ source as far as the layering scan needs them: comments and
// preprocessor lines dropped, every string and character literal one opaque token, so
// that neither can be mistaken for code.

#include <string>
#include <string_view>
#include <vector>

namespace layering {

struct Token {
    enum Kind { kName, kNumber, kLiteral, kPunct };
    Kind kind;
    // The name or the punctuation ("::", "->" and "..." are one token, every other
    // punctuation character one of its own); empty for a literal.
    std::string text;
    int line;
};

std::vector<Token> Tokenize(std::string_view source);

}  // namespace layering

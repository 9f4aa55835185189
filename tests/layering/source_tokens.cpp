/*
 * Turns source text into a flat list of tokens in one forward pass. Run drops white space,
 * comments and preprocessor lines and hands each other character to Next, which consumes one whole
 * token from there. The helpers share the cursor i_ and the line counter line_, so a helper that
 * skips a stretch of text also accounts for the newlines in it. Literals are stored without their
 * text.
 */
#include "source_tokens.h"

namespace layering {
namespace {

// Bytes from 0x80 up count as name characters, so a UTF-8 identifier stays one token. The cast is
// needed because plain char may be signed, and such bytes would then compare as negative. Digits
// pass too, so Next has to test for a number first.
bool IsNameChar(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           u >= 0x80;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Lexer {
public:
    explicit Lexer(std::string_view s) : s_(s) {}

    std::vector<Token> Run() {
        // Stays true while only blanks and comments have been seen on the line, so an indented #
        // still opens a directive, while a # after a token is plain punctuation.
        bool lineStart = true;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == '\n') {
                ++line_;
                ++i_;
                lineStart = true;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++i_;
            } else if (Starts("//")) {
                SkipLine();
            } else if (Starts("/*")) {
                SkipBlockComment();
            } else if (c == '#' && lineStart) {
                SkipLine();
            } else {
                lineStart = false;
                Next();
            }
        }
        // The tokens are moved out of a member, so a Lexer is good for one Run.
        return std::move(out_);
    }

private:
    // substr throws when i_ is beyond the end, so this may be called only while i_ < s_.size(), as
    // Run's loop ensures.
    bool Starts(std::string_view p) const { return s_.substr(i_).starts_with(p); }
    char At(size_t k) const { return k < s_.size() ? s_[k] : '\0'; }

    // To the end of the line, following backslash continuations; the newline stays.
    void SkipLine() {
        while (i_ < s_.size() && s_[i_] != '\n') {
            // A continued line goes on past its newline: the branch steps onto the newline, or
            // over the backslash and CR of a CRLF ending, and the shared ++i_ below passes it. A
            // macro of several lines is thus dropped whole.
            if (s_[i_] == '\\' && At(i_ + 1) == '\n') {
                ++line_;
                ++i_;
            } else if (s_[i_] == '\\' && At(i_ + 1) == '\r' && At(i_ + 2) == '\n') {
                ++line_;
                i_ += 2;
            }
            ++i_;
        }
    }

    void SkipBlockComment() {
        const size_t end = s_.find("*/", i_ + 2);
        const size_t stop = end == std::string_view::npos ? s_.size() : end + 2;
        CountLines(i_, stop);
        i_ = stop;
    }

    void CountLines(size_t from, size_t to) {
        for (size_t k = from; k < to; ++k) line_ += s_[k] == '\n';
    }

    void Push(Token::Kind kind, std::string text, int line) {
        out_.push_back({kind, std::move(text), line});
    }

    // A quoted literal from its opening quote, escapes honoured.
    void QuotedLiteral(int line) {
        // The opening quote is kept, so an apostrophe inside a string is plain content. A
        // backslash steps over two characters, so in "a\"b" the middle quote does not end the
        // literal.
        const char quote = s_[i_++];
        while (i_ < s_.size() && s_[i_] != quote && s_[i_] != '\n') i_ += s_[i_] == '\\' ? 2 : 1;
        ++i_;
        Push(Token::kLiteral, "", line);
    }

    // R"delim( ... )delim" from its opening quote.
    void RawLiteral(int line) {
        const size_t open = s_.find('(', i_);
        if (open == std::string_view::npos) {
            i_ = s_.size();
            return;
        }
        // The delimiter is what stands between the quote and the parenthesis: for R"x(a)x" the
        // closing text is )x", and a lone )" inside does not end it.
        const std::string close = ")" + std::string(s_.substr(i_ + 1, open - i_ - 1)) + "\"";
        const size_t end = s_.find(close, open);
        const size_t stop = end == std::string_view::npos ? s_.size() : end + close.size();
        CountLines(i_, stop);
        i_ = stop;
        Push(Token::kLiteral, "", line);
    }

    void Next() {
        const int line = line_;
        const char c = s_[i_];
        if (IsDigit(c) || (c == '.' && IsDigit(At(i_ + 1)))) {
            const size_t start = i_;
            while (i_ < s_.size()) {
                const char d = s_[i_];
                // A sign belongs to the number only right after an exponent letter: 1e+5 is one
                // token, 1+2 is three.
                const char prev = i_ > start ? s_[i_ - 1] : '\0';
                if (IsNameChar(d) || d == '.') {
                    ++i_;
                } else if (d == '\'' && IsNameChar(At(i_ + 1))) {  // a digit separator
                    ++i_;
                } else if ((d == '+' || d == '-') &&
                           (prev == 'e' || prev == 'E' || prev == 'p' || prev == 'P')) {
                    ++i_;
                } else {
                    break;
                }
            }
            Push(Token::kNumber, std::string(s_.substr(start, i_ - start)), line);
        } else if (IsNameChar(c)) {
            const size_t start = i_;
            while (i_ < s_.size() && IsNameChar(s_[i_])) ++i_;
            const std::string name(s_.substr(start, i_ - start));
            const char next = At(i_);
            // These names count as prefixes only when a quote follows at once, so a variable
            // called u or L stays a name.
            const bool prefix = name == "u8" || name == "u" || name == "U" || name == "L";
            const bool raw =
                name == "R" || name == "u8R" || name == "uR" || name == "UR" || name == "LR";
            if (raw && next == '"') {
                RawLiteral(line);
            } else if (prefix && (next == '"' || next == '\'')) {
                QuotedLiteral(line);
            } else {
                Push(Token::kName, name, line);
            }
        } else if (c == '"' || c == '\'') {
            QuotedLiteral(line);
        } else {
            // None of these begins another, so their order is free. Other operators fall apart
            // into single characters: >> gives two > tokens.
            for (std::string_view p : {"::", "->", "..."}) {
                if (!Starts(p)) continue;
                i_ += p.size();
                Push(Token::kPunct, std::string(p), line);
                return;
            }
            ++i_;
            Push(Token::kPunct, std::string(1, c), line);
        }
    }

    std::string_view s_;
    size_t i_ = 0;
    int line_ = 1;
    std::vector<Token> out_;
};

}  // namespace

// The tokens own their text, so the source need only live for the call.
std::vector<Token> Tokenize(std::string_view source) { return Lexer(source).Run(); }

}  // namespace layering

#include "source_scan.h"

#include <optional>
#include <set>

#include "source_tokens.h"

namespace layering {
namespace {

constexpr std::string_view kAnonymous = "(anonymous)";
constexpr size_t kNone = static_cast<size_t>(-1);

// Names that take parentheses without being the function's own name.
const std::set<std::string, std::less<>> kNotDeclarators = {
    "noexcept",   "decltype", "alignas",  "alignof", "sizeof",   "__attribute__",
    "__declspec", "throw",    "requires", "typeid",  "explicit", "static_assert",
    "if",         "while",    "for",      "switch",  "return"};

// Words that may stand before a "::" that starts a name at the global namespace.
const std::set<std::string, std::less<>> kNotQualifiers = {
    "void",   "bool",    "char",      "int",    "long",     "short",    "unsigned",
    "signed", "float",   "double",    "auto",   "const",    "volatile", "static",
    "inline", "virtual", "constexpr", "friend", "typename", "extern",   "explicit"};

// What the head of a function (the tokens before its body or its ';') tells.
struct Declarator {
    ScannedFunction function;
    bool isStatic = false;
    // A ':' after the parameters: a constructor's initializer list follows.
    bool initializers = false;
    // Written "= default" after the parameters.
    bool defaulted = false;
};

class Scanner {
public:
    explicit Scanner(std::string_view source) : t_(Tokenize(source)) {}

    SourceFacts Run() {
        // A stray '}' (a brace under a preprocessor branch) ends no more than itself.
        for (size_t k = 0; k < t_.size();) k = Namespace({}, k);
        return std::move(facts_);
    }

private:
    bool Punct(size_t k, std::string_view p) const {
        return k < t_.size() && t_[k].kind == Token::kPunct && t_[k].text == p;
    }
    bool Word(size_t k, std::string_view w) const {
        return k < t_.size() && t_[k].kind == Token::kName && t_[k].text == w;
    }
    bool IsName(size_t k) const { return k < t_.size() && t_[k].kind == Token::kName; }
    bool Opens(size_t k) const { return Punct(k, "(") || Punct(k, "[") || Punct(k, "{"); }
    bool Closes(size_t k) const { return Punct(k, ")") || Punct(k, "]") || Punct(k, "}"); }

    // From an opening bracket to just past its closing one.
    size_t SkipGroup(size_t k) const {
        int depth = 0;
        for (; k < t_.size(); ++k) {
            if (Opens(k)) ++depth;
            if (Closes(k) && --depth == 0) return k + 1;
        }
        return k;
    }

    // From a '<' that opens template arguments to just past its '>'.
    size_t SkipAngles(size_t k, size_t end) const {
        int depth = 0;
        while (k < end) {
            if (Punct(k, "(") || Punct(k, "[")) {
                k = SkipGroup(k);
                continue;
            }
            if (Punct(k, "<")) ++depth;
            if (Punct(k, ">") && --depth == 0) return k + 1;
            ++k;
        }
        return k;
    }

    // Whether a '<' at k opens template arguments rather than comparing.
    bool OpensAngles(size_t k, size_t begin) const {
        return Punct(k, "<") && k > begin && IsName(k - 1) && !Word(k - 1, "operator");
    }

    // The ';', '{' or '}' that ends the statement starting at k; brackets are passed whole.
    size_t StatementEnd(size_t k) const {
        while (k < t_.size()) {
            if (Punct(k, "(") || Punct(k, "[")) {
                k = SkipGroup(k);
                continue;
            }
            if (Punct(k, ";") || Punct(k, "{") || Punct(k, "}")) return k;
            ++k;
        }
        return k;
    }

    size_t SkipTemplatePrefix(size_t k, size_t end) const {
        while (Word(k, "template")) k = Punct(k + 1, "<") ? SkipAngles(k + 1, end) : k + 1;
        return k;
    }

    // The statements of a namespace (or of the file) from k; returns just past its '}'.
    size_t Namespace(const std::vector<std::string>& scope, size_t k) {
        while (k < t_.size()) {
            const size_t end = StatementEnd(k);
            if (end >= t_.size()) return end;
            if (Punct(end, "}")) return end + 1;
            if (Punct(end, ";")) {
                Declaration(scope, k, end);
                k = end + 1;
            } else {
                k = Block(scope, k, end);
            }
        }
        return k;
    }

    // A statement of [b, brace) opening a brace at namespace scope; returns past what it opens.
    size_t Block(const std::vector<std::string>& scope, size_t b, size_t brace) {
        b = SkipTemplatePrefix(b, brace);
        const size_t n = Word(b, "inline") ? b + 1 : b;
        if (Word(n, "namespace")) {
            std::vector<std::string> inner = scope;
            const size_t before = inner.size();
            for (size_t k = n + 1; k < brace; ++k)
                if (IsName(k)) inner.push_back(t_[k].text);
            if (inner.size() == before) inner.emplace_back(kAnonymous);
            return Namespace(inner, brace + 1);
        }
        if (Word(b, "extern") && b + 2 == brace && t_[b + 1].kind == Token::kLiteral)
            return Namespace(scope, brace + 1);
        if (std::optional<std::vector<std::string>> name = ClassHead(b, brace)) {
            return name->empty() ? SkipGroup(brace) : Class(Path(scope, *name), brace);
        }
        if (Word(b, "enum")) return SkipGroup(brace);
        const std::optional<Declarator> d = FindDeclarator(b, brace, scope);
        if (!d) return SkipGroup(brace);
        if (!d->function.qualifier.empty() || !(d->isStatic || Anonymous(scope)))
            facts_.definitions.push_back(d->function);
        return d->initializers ? SkipInitializersAndBody(brace) : SkipGroup(brace);
    }

    // A statement of [b, end) ending in ';' at namespace scope.
    void Declaration(const std::vector<std::string>& scope, size_t b, size_t end) {
        b = SkipTemplatePrefix(b, end);
        if (Word(b, "using") && Word(b + 1, "namespace")) {
            std::string name;
            for (size_t k = b + 2; k < end; ++k) name += t_[k].text;
            facts_.usings.push_back(name);
            return;
        }
        for (std::string_view skip : {"typedef", "using", "friend", "static_assert", "namespace",
                                      "class", "struct", "union", "enum"})
            if (Word(b, skip)) return;
        const std::optional<Declarator> d = FindDeclarator(b, end, scope);
        if (!d) return;
        if (d->defaulted && !d->function.qualifier.empty()) {
            facts_.definitions.push_back(d->function);
        } else if (!d->defaulted && d->function.qualifier.empty() && !d->function.global &&
                   !d->isStatic && !Anonymous(scope)) {
            facts_.declarations.push_back(d->function);
        }
    }

    // The members of a class whose body opens at brace: only the classes nested in it
    // matter. Returns past its '}'.
    size_t Class(const std::vector<std::string>& path, size_t brace) {
        facts_.classes.push_back(JoinedName(path));
        size_t k = brace + 1;
        while (k < t_.size()) {
            size_t end = StatementEnd(k);
            if (end >= t_.size()) return end;
            if (Punct(end, "}")) return end + 1;
            if (Punct(end, ";")) {
                k = end + 1;
                continue;
            }
            while ((Word(k, "public") || Word(k, "protected") || Word(k, "private")) &&
                   Punct(k + 1, ":"))
                k += 2;
            k = SkipTemplatePrefix(k, end);
            const std::optional<std::vector<std::string>> name = ClassHead(k, end);
            k = name && !name->empty() ? Class(Path(path, *name), end) : SkipGroup(end);
        }
        return k;
    }

    static std::vector<std::string> Path(std::vector<std::string> outer,
                                         const std::vector<std::string>& name) {
        outer.insert(outer.end(), name.begin(), name.end());
        return outer;
    }

    static bool Anonymous(const std::vector<std::string>& scope) {
        for (const std::string& s : scope)
            if (s == kAnonymous) return true;
        return false;
    }

    // The name of the class whose head is [b, end) ("class X final : public Y"), empty
    // for an unnamed one; nothing when [b, end) is no class head.
    std::optional<std::vector<std::string>> ClassHead(size_t b, size_t end) const {
        if (!(Word(b, "class") || Word(b, "struct") || Word(b, "union"))) return std::nullopt;
        size_t stop = b + 1;
        while (stop < end && !Punct(stop, ":")) {
            if (Punct(stop, "[") || Word(stop, "alignas")) {
                stop = SkipGroup(Word(stop, "alignas") ? stop + 1 : stop);
                continue;
            }
            if (Punct(stop, "(") || Punct(stop, "=")) return std::nullopt;
            stop = OpensAngles(stop, b) ? SkipAngles(stop, end) : stop + 1;
        }
        std::vector<std::string> name;
        size_t k = stop;
        if (k > b + 1 && Word(k - 1, "final")) --k;
        while (k > b + 1) {
            if (Punct(k - 1, ">")) k = OpeningAngle(k - 1, b + 1);
            if (k <= b + 1 || !IsName(k - 1)) break;
            name.insert(name.begin(), t_[k - 1].text);
            --k;
            if (!Punct(k - 1, "::")) break;
            --k;
        }
        return name;
    }

    // The index of the '<' matching the '>' at k, searching no further back than begin.
    size_t OpeningAngle(size_t k, size_t begin) const {
        int depth = 0;
        for (; k > begin; --k) {
            if (Punct(k, ">")) ++depth;
            if (Punct(k, "<") && --depth == 0) return k;
        }
        return begin;
    }

    // The function named in the head [b, end), if the head declares or defines one: the
    // name before the last parameter list that follows a name, at the head's top level
    // (not inside brackets or template arguments), before any initializer list.
    std::optional<Declarator> FindDeclarator(size_t b, size_t end,
                                             const std::vector<std::string>& scope) const {
        Declarator d;
        size_t paren = kNone;
        size_t nameAt = kNone;
        std::string opName;
        bool equalsFirst = false;
        size_t k = b;
        while (k < end) {
            if (OpensAngles(k, b)) {
                k = SkipAngles(k, end);
            } else if (Word(k, "operator")) {
                const size_t at = k;
                std::string name = "operator";
                ++k;
                if (Punct(k, "(") && Punct(k + 1, ")")) {
                    name += "()";
                    k += 2;
                }
                while (k < end && !Punct(k, "(")) {
                    if (IsName(k) && IsName(k - 1)) name += ' ';
                    name += t_[k].text;
                    k = OpensAngles(k + 1, b) ? SkipAngles(k + 1, end) : k + 1;
                }
                if (k >= end) return std::nullopt;
                paren = k;
                nameAt = at;
                opName = name;
                k = SkipGroup(k);
            } else if (Punct(k, "(") || Punct(k, "[")) {
                if (Punct(k, "(") && k > b && IsName(k - 1) &&
                    !kNotDeclarators.contains(t_[k - 1].text)) {
                    paren = k;
                    nameAt = k - 1;
                    opName.clear();
                }
                k = SkipGroup(k);
            } else if (Punct(k, "=")) {
                if (paren == kNone) equalsFirst = true;
                d.defaulted = Word(k + 1, "default");
                ++k;
            } else if (Punct(k, ":") && paren != kNone) {
                d.initializers = true;
                break;
            } else {
                if (Word(k, "static") && paren == kNone) d.isStatic = true;
                ++k;
            }
        }
        if (paren == kNone || equalsFirst) return std::nullopt;
        ScannedFunction& f = d.function;
        f.scope = scope;
        f.line = t_[nameAt].line;
        f.arity = Arity(paren);
        f.name = opName.empty() ? t_[nameAt].text : opName;
        if (opName.empty() && nameAt > b && Punct(nameAt - 1, "~")) {
            f.name = "~" + f.name;
            --nameAt;
        }
        size_t q = nameAt;
        while (q > b && Punct(q - 1, "::")) {
            size_t part = q - 1;
            if (part > b && Punct(part - 1, ">")) part = OpeningAngle(part - 1, b);
            if (part <= b || !IsName(part - 1) || kNotQualifiers.contains(t_[part - 1].text)) {
                f.global = true;
                break;
            }
            f.qualifier.insert(f.qualifier.begin(), t_[part - 1].text);
            q = part - 1;
        }
        return d;
    }

    // The number of parameters of the list opening at k ("()" and "(void)" have none).
    int Arity(size_t k) const {
        const size_t close = SkipGroup(k) - 1;
        if (close == k + 1 || (close == k + 2 && Word(k + 1, "void"))) return 0;
        int commas = 0;
        for (size_t i = k + 1; i < close;) {
            if (Opens(i)) {
                i = SkipGroup(i);
            } else if (OpensAngles(i, k + 1)) {
                i = SkipAngles(i, close);
            } else {
                commas += Punct(i, ",");
                ++i;
            }
        }
        return commas + 1;
    }

    // From the '{' that ended a constructor's head: member initializers braced after a
    // name are passed, then the body, which follows ')', '}' or "...".
    size_t SkipInitializersAndBody(size_t k) const {
        while (k < t_.size()) {
            if (Punct(k, "{")) {
                if (IsName(k - 1) || Punct(k - 1, ">")) {
                    k = SkipGroup(k);
                    continue;
                }
                return SkipGroup(k);
            }
            if (Punct(k, "(") || Punct(k, "[")) {
                k = SkipGroup(k);
                continue;
            }
            if (Punct(k, ";") || Punct(k, "}")) return k;
            ++k;
        }
        return k;
    }

    std::vector<Token> t_;
    SourceFacts facts_;
};

}  // namespace

SourceFacts ScanSource(std::string_view source) { return Scanner(source).Run(); }

std::string JoinedName(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : "::") + p;
    return out;
}

std::string SpelledName(const ScannedFunction& f) {
    std::vector<std::string> parts = f.scope;
    parts.insert(parts.end(), f.qualifier.begin(), f.qualifier.end());
    parts.push_back(f.name);
    return JoinedName(parts);
}

}  // namespace layering

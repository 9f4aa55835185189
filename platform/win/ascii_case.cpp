/*
 * Compares names byte by byte after folding A to Z, without consulting the locale.
 */
#include "platform/win/ascii_case.h"

#include <algorithm>

namespace zt {

char ToLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    }
    return true;
}

bool LessNoCase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char la = ToLowerAscii(a[i]);
        const char lb = ToLowerAscii(b[i]);
        // Unsigned, so UTF-8 bytes sort after ASCII even where char is signed.
        if (la != lb) return static_cast<unsigned char>(la) < static_cast<unsigned char>(lb);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    // Here the bytes decide: "A" comes before "a", and identical names give false, as a strict
    // ordering needs.
    return a < b;
}

bool HasExtensionNoCase(std::string_view name, std::string_view ext) {
    const size_t dot = name.rfind('.');
    // ext comes without its dot: "p.CNT" matches "cnt".
    return dot != std::string_view::npos && EqualsNoCase(name.substr(dot + 1), ext);
}

bool EqualsButExtensionCase(std::string_view a, std::string_view b) {
    const size_t dot = b.rfind('.');
    if (dot == std::string_view::npos) return a == b;
    // The size check must come first: it keeps dot within a, where substr would otherwise throw.
    return a.size() == b.size() && a.substr(0, dot) == b.substr(0, dot) && EqualsNoCase(a.substr(dot), b.substr(dot));
}

}  // namespace zt

#include "platform/win/gbk.h"

#include <iconv.h>

#include <cerrno>

namespace zt {
namespace {

std::optional<std::string> Convert(const char* to, const char* from, std::string_view text) {
    const iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    // Each GBK byte becomes at most 3 bytes of UTF-8 and each UTF-8 byte at most one of
    // GBK, so this room is enough; E2BIG is still handled.
    out.resize(text.size() * 3 + 16);
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* dst = out.data();
    size_t outLeft = out.size();
    bool ok = true;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<size_t>(-1)) continue;
        if (errno != E2BIG) {
            ok = false;  // EILSEQ: invalid or unconvertible; EINVAL: cut-off sequence
            break;
        }
        const size_t used = out.size() - outLeft;
        out.resize(out.size() * 2);
        dst = out.data() + used;
        outLeft = out.size() - used;
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

std::optional<std::string> GbkToUtf8(std::string_view gbk) { return Convert("UTF-8", "GBK", gbk); }

std::optional<std::string> Utf8ToGbk(std::string_view utf8) { return Convert("GBK", "UTF-8", utf8); }

}  // namespace zt

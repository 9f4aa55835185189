#pragma once
// The text every program shows for a file it cannot open or read: alone, or after the
// file's path where the path is known.

#include <string>
#include <string_view>

namespace zt {

inline constexpr std::string_view kOpenFailed = "打开文件失败";

// "<path>: 打开文件失败".
inline std::string OpenFailedText(std::string_view path) {
    std::string text(path);
    text += ": ";
    text += kOpenFailed;
    return text;
}

}  // namespace zt

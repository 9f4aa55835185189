#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text is UTF-8 inside the suite; file formats that hold GBK text are converted at
// the boundary. A conversion either succeeds whole or gives nullopt.
namespace zt {

std::optional<std::string> GbkToUtf8(std::string_view gbk);
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

}  // namespace zt

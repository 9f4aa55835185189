#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Profile strings with Win32 semantics on any .ini file. Nothing is cached: every call
// reads the file, so a write is seen by the next read. The file is found
// case-insensitively; a write updates the file found, or creates file as spelt.
namespace zt {

// The largest settings file read: a file larger than this is no settings file, reads as
// missing without being read and is never rewritten.
inline constexpr size_t kProfileLargest = size_t{4} << 20;

// The value of key in section, or def when the file, section or key is missing.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view def, const std::string& file);

// The value of key in section, or nullopt when the file, section or key is missing
// (which GetPrivateProfileString cannot tell from an empty value).
std::optional<std::string> FindProfileValue(std::string_view section, std::string_view key,
                                            const std::string& file);

// The leading optionally signed decimal number of the value; def when there is none.
int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, int32_t def,
                             const std::string& file);

// Sets key in section, creating file, section and key as needed; every other line
// is kept as it was. False when the file cannot be read or written, or when a name or
// the value would break the file's lines (a line break anywhere, ']' in the section,
// '=' in the key, a key starting with ';' or '[').
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::string& file);

}  // namespace zt

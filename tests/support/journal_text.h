#pragma once
// Test helper: the text of a set commit's journal with a good checksum, as a crafted
// journal needs it to be taken for one.

#include <cstdint>
#include <string>

namespace zt_test {

// CRC-32 of text, a bit at a time.
inline uint32_t Crc32(const std::string& text) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char c : text) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The journal of lines, its head before them and its checksum after.
inline std::string JournalText(const std::string& lines) {
    const std::string body = "ZTSET 2\n" + lines;
    return body + "END " + std::to_string(Crc32(body)) + "\n";
}

}  // namespace zt_test

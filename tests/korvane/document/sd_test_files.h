#pragma once
// Test helper: SD picture files made the way their writer makes them, through a small
// LZSS encoder of the SD stream.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace korvane_test {

inline constexpr size_t kSdRing = 4096;

// A small LZSS encoder of the SD stream: at each byte the longest match of 3 to 18 bytes
// the decoder's ring would copy (a copy may read what it writes itself), else a literal.
inline std::vector<uint8_t> EncodeSds(const std::vector<uint8_t>& input) {
    std::vector<uint8_t> out;
    uint8_t ring[kSdRing] = {};
    size_t r = kSdRing - 18;
    size_t flagAt = 0;
    int bit = 8;
    for (size_t i = 0; i < input.size();) {
        if (bit == 8) {
            flagAt = out.size();
            out.push_back(0);
            bit = 0;
        }
        size_t best = 0, bestPos = 0;
        const size_t most = std::min<size_t>(18, input.size() - i);
        for (size_t pos = 0; pos < kSdRing && most >= 3; ++pos) {
            size_t k = 0;
            for (; k < most; ++k) {
                const size_t q = (pos + k) % kSdRing;
                const size_t ahead = (q + kSdRing - r) % kSdRing;
                const uint8_t c = ahead < k ? input[i + ahead] : ring[q];
                if (c != input[i + k]) break;
            }
            if (k > best) best = k, bestPos = pos;
        }
        if (best >= 3) {
            out.push_back(static_cast<uint8_t>(bestPos & 0xFF));
            out.push_back(static_cast<uint8_t>(((bestPos >> 8) << 4) | (best - 3)));
        } else {
            out[flagAt] |= static_cast<uint8_t>(1u << bit);
            out.push_back(input[i]);
            best = 1;
        }
        for (size_t k = 0; k < best; ++k) {
            ring[r] = input[i + k];
            r = (r + 1) % kSdRing;
        }
        i += best;
        ++bit;
    }
    return out;
}

// The decoded data of a width × height picture with the given runs.
inline std::vector<uint8_t> PictureData(uint16_t widthLess1, uint16_t heightLess1,
                                        const std::vector<std::pair<uint8_t, uint8_t>>& runs) {
    std::vector<uint8_t> data(1536, 0);
    data[4] = static_cast<uint8_t>(widthLess1), data[5] = static_cast<uint8_t>(widthLess1 >> 8);
    data[6] = static_cast<uint8_t>(heightLess1), data[7] = static_cast<uint8_t>(heightLess1 >> 8);
    for (size_t i = 8; i < 1536; ++i) data[i] = static_cast<uint8_t>(i * 13);  // not interpreted
    for (const auto& [code, run] : runs) {
        data.push_back(code);
        data.push_back(run);
    }
    return data;
}

// An SD picture file of the data: S, D, `third`, 65 bytes not interpreted, the stream.
inline std::vector<uint8_t> SdFile(const std::vector<uint8_t>& data, uint8_t third = 'S') {
    std::vector<uint8_t> file = {'S', 'D', third};
    for (int i = 3; i < 68; ++i) file.push_back(static_cast<uint8_t>(0xA0 + i));
    const std::vector<uint8_t> stream = EncodeSds(data);
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

}  // namespace korvane_test

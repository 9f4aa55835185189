#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Byte order of the file formats: little-endian throughout, with a few big-endian
// 16-bit fields.
namespace zt {

inline uint16_t GetU16LE(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline int16_t GetI16LE(const uint8_t* p) { return static_cast<int16_t>(GetU16LE(p)); }
inline uint32_t GetU32LE(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline int32_t GetI32LE(const uint8_t* p) { return static_cast<int32_t>(GetU32LE(p)); }
inline uint16_t GetU16BE(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
inline uint32_t GetU32BE(const uint8_t* p) { return uint32_t{GetU16BE(p)} << 16 | GetU16BE(p + 2); }

inline void PutU16LE(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void PutI16LE(uint8_t* p, int16_t v) { PutU16LE(p, static_cast<uint16_t>(v)); }
inline void PutU32LE(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}
inline void PutI32LE(uint8_t* p, int32_t v) { PutU32LE(p, static_cast<uint32_t>(v)); }
inline void PutU16BE(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

// The byte with its bit order reversed (bit 7 becomes bit 0): the controllers' carrier
// bytes count their carriers from the other end.
inline uint8_t ReverseBits(uint8_t v) {
    uint8_t r = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (v & (1u << bit)) r = static_cast<uint8_t>(r | (0x80u >> bit));
    }
    return r;
}

// Reads little-endian fields in sequence from a byte span. A read that runs past the
// end yields 0 (or an empty span), moves to the end and makes Ok() false for good, so a
// reader can read a whole record and check once whether the file was long enough.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    uint8_t U8();
    uint16_t U16();
    int16_t I16();
    uint32_t U32();
    // The next n bytes; empty when fewer remain.
    std::span<const uint8_t> Bytes(size_t n);
    void Skip(size_t n);
    bool Ok() const { return ok_; }

private:
    // The next n bytes, or nullptr (and the reader failed) when fewer remain.
    const uint8_t* Take(size_t n);

    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace zt

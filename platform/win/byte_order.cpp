/*
 * Each read goes through Take, which alone moves the position and records failure; the readers
 * turn its nullptr into zero or an empty span.
 */
#include "platform/win/byte_order.h"

namespace zt {

const uint8_t* ByteReader::Take(size_t n) {
    // Compared with what remains, because pos_ + n could overflow.
    if (n > data_.size() - pos_) {
        // A U32 with 3 bytes left gives those up, so a following U8 fails too.
        pos_ = data_.size();
        ok_ = false;
        return nullptr;
    }
    const uint8_t* p = data_.data() + pos_;
    pos_ += n;
    return p;
}

uint8_t ByteReader::U8() {
    const uint8_t* p = Take(1);
    return p ? p[0] : 0;
}

uint16_t ByteReader::U16() {
    const uint8_t* p = Take(2);
    return p ? GetU16LE(p) : 0;
}

int16_t ByteReader::I16() {
    const uint8_t* p = Take(2);
    return p ? GetI16LE(p) : 0;
}

uint32_t ByteReader::U32() {
    const uint8_t* p = Take(4);
    return p ? GetU32LE(p) : 0;
}

std::span<const uint8_t> ByteReader::Bytes(size_t n) {
    const uint8_t* p = Take(n);
    return p ? std::span<const uint8_t>(p, n) : std::span<const uint8_t>();
}

void ByteReader::Skip(size_t n) { Take(n); }

}  // namespace zt

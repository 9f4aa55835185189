#pragma once
// Hand-made machine files for the tests of the programs that read them: needle files
// and control files of 128- and 182-byte records, in the layouts the compiler writes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "platform/win/byte_order.h"

namespace zt_test {

using FileBytes = std::vector<uint8_t>;

inline tagCNTLINE ZeroCntLine() {
    tagCNTLINE line;
    std::memset(&line, 0, sizeof line);
    return line;
}

inline tagCONLINE ZeroConLine() {
    tagCONLINE line;
    std::memset(&line, 0, sizeof line);
    return line;
}

// The bytes of a record, or the bytes themselves.
inline FileBytes RecordBytes(const FileBytes& bytes) { return bytes; }
inline FileBytes RecordBytes(const tagCNTLINE& line) {
    const auto* p = reinterpret_cast<const uint8_t*>(&line);
    return FileBytes(p, p + sizeof line);
}
inline FileBytes RecordBytes(const tagCONLINE& line) {
    const auto* p = reinterpret_cast<const uint8_t*>(&line);
    return FileBytes(p, p + sizeof line);
}

// Needle file of one byte per needle: 16-bit width and height, the cells from byte 4.
inline FileBytes NeedleBytesFile(int width, int height, const FileBytes& cells) {
    FileBytes f(4, 0);
    zt::PutU16LE(f.data(), static_cast<uint16_t>(width));
    zt::PutU16LE(f.data() + 2, static_cast<uint16_t>(height));
    f.insert(f.end(), cells.begin(), cells.end());
    return f;
}

// Packed needle rows from `start`, (width + 1) / 2 bytes each, the even needle in the
// high nibble; width and height at bytes 0 and 2.
inline FileBytes PackedNeedleFile(int width, int height, const FileBytes& cells, size_t start) {
    const size_t rowBytes = static_cast<size_t>(width + 1) / 2;
    FileBytes f(start + rowBytes * static_cast<size_t>(height), 0);
    zt::PutU16LE(f.data(), static_cast<uint16_t>(width));
    zt::PutU16LE(f.data() + 2, static_cast<uint16_t>(height));
    for (int r = 0; r < height; ++r)
        for (int j = 0; j < width; ++j) {
            const uint8_t c = cells[static_cast<size_t>(r * width + j)] & 0x0F;
            f[start + rowBytes * static_cast<size_t>(r) + static_cast<size_t>(j / 2)] |=
                j % 2 == 0 ? static_cast<uint8_t>(c << 4) : c;
        }
    return f;
}

// A .pat: the packed rows from byte max(width / 2, 16).
inline FileBytes PatNeedleFile(int width, int height, const FileBytes& cells) {
    return PackedNeedleFile(width, height, cells, std::max<size_t>(static_cast<size_t>(width / 2), 16));
}

// `head` (zeros when shorter) with the records' bytes after it.
template <typename Record>
FileBytes HeadAndRecords(FileBytes head, size_t headSize, const std::vector<Record>& records) {
    head.resize(headSize, 0);
    for (const Record& r : records) {
        const FileBytes bytes = RecordBytes(r);
        head.insert(head.end(), bytes.begin(), bytes.end());
    }
    return head;
}

// 182-byte records behind the 4-byte head with their count at byte 2; `head` gives
// the head's other bytes.
template <typename Record>
FileBytes ConFile182Of(const std::vector<Record>& records, const FileBytes& head) {
    FileBytes f = HeadAndRecords(head, kConFileHead, records);
    zt::PutU16LE(f.data() + kConFileCountAt, static_cast<uint16_t>(records.size()));
    return f;
}
inline FileBytes ConFile182(const std::vector<FileBytes>& records, const FileBytes& head = {}) {
    return ConFile182Of(records, head);
}
inline FileBytes ConFile182(const std::vector<tagCONLINE>& records, const FileBytes& head = {}) {
    return ConFile182Of(records, head);
}

// 128-byte records behind a 128-byte head (`head`, zeros beyond it).
inline FileBytes CntFile128(const std::vector<FileBytes>& records, const FileBytes& head = {}) {
    return HeadAndRecords(head, kCntFileHead, records);
}
inline FileBytes CntFile128(const std::vector<tagCNTLINE>& records, const FileBytes& head = {}) {
    return HeadAndRecords(head, kCntFileHead, records);
}

}  // namespace zt_test

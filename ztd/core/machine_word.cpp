/*
 * Packs a few bytes of a project header into the 32-bit machine word, whose fields are taken apart
 * again by shifts and masks.
 */
#include "ztd/core/machine_word.h"

namespace ztd {
namespace {

constexpr size_t kControllerTypeByte = 4;
constexpr size_t kMachineKindByte = 5;
constexpr size_t kRdfByte = 6;
constexpr size_t kOptionByte = 7;
constexpr size_t kGaugeByte = 21;

uint32_t HeaderByte(std::span<const uint8_t> header, size_t index) {
    return index < header.size() ? header[index] : 0u;
}

}  // namespace

uint32_t MachineWordFromHeader(std::span<const uint8_t> header) {
    // The masks keep a large byte out of its neighbour's field. Header bytes 4 = 1, 5 = 3, 6 = 0,
    // 7 = 1 and 21 = 12 give 0x1301000C.
    return (HeaderByte(header, kControllerTypeByte) & 0x0F) << 28 |
           (HeaderByte(header, kMachineKindByte) & 0x0F) << 24 |
           (HeaderByte(header, kRdfByte) & 0x0F) << 20 |
           (HeaderByte(header, kOptionByte) & 0x01) << 16 |
           HeaderByte(header, kGaugeByte);
}

FilePrefix ReadProjectHeader(const std::string& schPath) {
    return ReadFilePrefix(schPath, kProjectHeaderSize);
}

}  // namespace ztd

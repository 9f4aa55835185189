/*
 * Loads a control file whole, checks its size against the record size, and only then copies lines
 * out for conversion. The two readers differ in where the line count comes from: the head for
 * 182-byte lines, the file size for 128-byte ones.
 */
#include "dezad/core/control_files.h"

#include <climits>
#include <cstring>
#include <span>

#include "dezad/core/control_lines.h"
#include "libs/machine_records/machine_file_sizes.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"

namespace dezad {
namespace {

constexpr size_t kConHead = kConFileHead;
constexpr size_t kConLine = kConLineSize;
constexpr size_t kCntLine = kCntLineSize;

}  // namespace

std::optional<ControlPasses> ReadConLong(const std::string& path) {
    const std::optional<std::vector<uint8_t>> bytes = zt::ReadWholeFile(path, kControlFileLargest);
    // The test against the head size must come first, as the unsigned subtraction after it would
    // wrap on a shorter file.
    if (!bytes || bytes->size() < kConHead || (bytes->size() - kConHead) % kConLine != 0)
        return std::nullopt;
    const size_t count = zt::GetU16LE(bytes->data() + 2);
    // Whole lines beyond the count are accepted and ignored.
    if (count == 0 || (bytes->size() - kConHead) / kConLine < count) return std::nullopt;

    ControlPasses out;
    out.passes.resize(count);
    for (size_t i = 0; i < count; ++i) {
        tagCONLINE line;
        std::memcpy(&line, bytes->data() + kConHead + i * kConLine, kConLine);
        ConvertConLine(out.passes[i], line, static_cast<int>(i));
    }
    return out;
}

std::optional<ControlPasses> ReadConFile(const std::string& path, int controllerType) {
    const std::optional<std::vector<uint8_t>> bytes = zt::ReadWholeFile(path, kControlFileLargest);
    if (!bytes || bytes->size() % kCntLine != 0 || bytes->size() < 2 * kCntLine)
        return std::nullopt;
    // The head takes one record, so 384 bytes hold two lines.
    const size_t count = bytes->size() / kCntLine - 1;
    if (count > static_cast<size_t>(INT_MAX)) return std::nullopt;

    std::vector<tagCNTLINE> lines(count);
    std::memcpy(lines.data(), bytes->data() + kCntLine, count * kCntLine);

    ControlPasses out;
    // Also fails when no line names a needle row.
    if (!ConvertCntLines(lines, controllerType, out.passes, out.lineMap)) return std::nullopt;
    return out;
}

}  // namespace dezad

/*
 * Loads the parameter files that a project's panel needs, chosen by controller type. Outside type
 * 0 the two buffers are read independently, so either can be absent while the other is present.
 */
#include "ztd/core/panel_buffers.h"

#include <algorithm>

#include "ztd/core/file_access.h"
#include "ztd/core/machine_word.h"

namespace ztd {
namespace {

// N bounds the read as well as the array, so the copy cannot overrun.
template <size_t N>
std::optional<std::array<uint8_t, N>> ReadBuffer(const std::string& path, size_t* got = nullptr) {
    const FilePrefix file = ReadFilePrefix(path, N);
    if (file.status != ReadStatus::Ok) return std::nullopt;
    std::array<uint8_t, N> buffer{};
    std::copy(file.bytes.begin(), file.bytes.end(), buffer.begin());
    if (got != nullptr) *got = file.bytes.size();
    return buffer;
}

}  // namespace

PanelBuffers LoadPanelBuffers(const std::string& base, uint32_t word) {
    PanelBuffers buffers;
    if (ControllerType(word) == 0) {
        buffers.sideFiles = simpanel::LoadParameterFiles(base);
        return buffers;
    }
    size_t got = 0;
    buffers.prm = ReadBuffer<kPrmFileSize>(base + ".prm", &got);
    // The length must come from got, because the buffer has its full size whatever was read; after
    // a failed read got is still 0.
    if (got == kPrmLoopBlockSize) buffers.prm.reset();
    buffers.set = ReadBuffer<kSetFileSize>(base + ".set");
    return buffers;
}

}  // namespace ztd

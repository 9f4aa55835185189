#include "libs/density/active_dumu.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "libs/density/dst_format.h"
#include "libs/density/section_start.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/program_folder.h"

namespace {

constexpr size_t kRecordSectionIndex = 108;  // 16-bit section number in the file
constexpr size_t kRecordFlags = cnt_at::kEnd;
constexpr uint8_t kHasSectionFlag = 0x10;

// Removes the file a reader would find under `path`; true when none is left.
bool RemoveStaleFile(const std::string& path) {
    const std::optional<std::string> found = zt::FindPathNoCase(path);
    if (!found) return true;
    return std::remove(found->c_str()) == 0 || errno == ENOENT;
}

}  // namespace

int CActiveDumu::WriteDstFile(const std::string& path, tagCNTLIST* head) {
    // Oldest node first: the list runs from the newest node to the oldest.
    std::vector<tagCNTLIST*> nodes;
    for (tagCNTLIST* node = head; node != nullptr; node = node->pNext) {
        if (!node->vDumu.empty()) nodes.push_back(node);
    }
    if (nodes.empty()) return RemoveStaleFile(path) ? 0 : 1;

    // Section numbers and entry counts are read back as 16-bit values, the data
    // length as a 32-bit one: refuse what they cannot hold rather than wrap.
    if (nodes.size() > 0x10000u) return -1;
    uint64_t length = 0;
    for (const tagCNTLIST* node : nodes) {
        if (node->vDumu.size() > 0xFFFFu) return -1;
        length += density::kDstMarkerSize + density::kDstEntrySize * node->vDumu.size();
    }
    if (length > 0xFFFFFFFFu) return -1;

    std::vector<uint8_t> bytes(density::kDstHeadSize + length, 0);
    std::memcpy(bytes.data(), density::kDstMagic, sizeof density::kDstMagic);
    zt::PutU32LE(bytes.data() + density::kDstLengthOffset, static_cast<uint32_t>(length));
    uint8_t* out = bytes.data() + density::kDstHeadSize;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        zt::PutU32LE(out, density::kDstSectionMarker);
        out += density::kDstMarkerSize;
        for (const tagDUMUENTRY& entry : (*it)->vDumu) {
            zt::PutU16LE(out, entry.wNeedle);
            zt::PutU16LE(out + 2, entry.wZero);
            out[4] = entry.bSlot;
            out[5] = entry.bDumu;
            out += density::kDstEntrySize;
        }
    }

    zt::AtomicFile file;
    if (!file.Open(path)) return -1;
    if (!file.Write(bytes.data(), bytes.size()) || !file.Commit()) return 1;

    // Stamp only once the file is in place, so that no record names a section of a
    // file that was not written.
    uint16_t section = 0;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it, ++section) {
        zt::PutU16LE((*it)->bRecord + kRecordSectionIndex, section);
        (*it)->bRecord[kRecordFlags] |= kHasSectionFlag;
    }
    return 0;
}

std::optional<std::vector<uint8_t>> CActiveDumu::ReadDstFile(const std::string& path,
                                                             std::vector<uint16_t>& counts) {
    counts.clear();
    const std::optional<std::string> found = zt::FindPathNoCase(path);
    if (!found) return std::nullopt;
    std::optional<std::vector<uint8_t>> file = zt::ReadWholeFile(*found, density::kDstLargestFile);
    if (!file || file->size() < density::kDstHeadSize) return std::nullopt;
    if (std::memcmp(file->data(), density::kDstMagic, sizeof density::kDstMagic) != 0) {
        return std::nullopt;
    }
    const uint32_t length = zt::GetU32LE(file->data() + density::kDstLengthOffset);
    if (file->size() - density::kDstHeadSize != length) return std::nullopt;

    // A sequence of sections, each a marker and at least one entry. An entry's
    // bytes 2-3 are 0, so it can never be taken for a marker.
    std::vector<uint16_t> sectionCounts;
    const uint8_t* data = file->data() + density::kDstHeadSize;
    size_t pos = 0;
    while (pos < length) {
        if (length - pos < density::kDstMarkerSize ||
            zt::GetU32LE(data + pos) != density::kDstSectionMarker) {
            return std::nullopt;
        }
        pos += density::kDstMarkerSize;
        uint32_t count = 0;
        while (pos < length && !(length - pos >= density::kDstMarkerSize &&
                                 zt::GetU32LE(data + pos) == density::kDstSectionMarker)) {
            if (length - pos < density::kDstEntrySize || zt::GetU16LE(data + pos + 2) != 0 ||
                data[pos + 4] > 5 || count == 0xFFFF) {
                return std::nullopt;
            }
            pos += density::kDstEntrySize;
            ++count;
        }
        if (count == 0) return std::nullopt;
        sectionCounts.push_back(static_cast<uint16_t>(count));
    }
    counts = std::move(sectionCounts);
    return std::vector<uint8_t>(data, data + length);
}

int CActiveDumu::GetSelectLineStart(SectionTable table, int index) {
    const uint64_t offset = density::SectionStart(table, index);
    return offset > INT32_MAX ? INT32_MAX : static_cast<int>(offset);
}

/*
 * Lists the folders where removable disks are mounted by joining the mounts table with the block
 * device tree. Each table line gives a source and a target; the source is reduced to a device
 * name, DiskOf maps that to its disk, and IsRemovableDisk reads the disk's flag. Lines that fail a
 * step are skipped.
 */
#include "platform/win/removable_drives.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace zt {
namespace {

namespace fs = std::filesystem;

// The mounts table writes space, tab, newline and backslash as \ooo.
std::string DecodeMountField(const std::string& field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() &&
            std::all_of(field.begin() + i + 1, field.begin() + i + 4,
                        [](char c) { return c >= '0' && c <= '7'; })) {
            // Three octal digits make one byte: "\040" is (0 << 6) | (4 << 3) | 0 = 32, a space. A
            // backslash without three such digits after it is copied as it is.
            out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool IsFolder(const fs::path& p) {
    // The error_code overload makes a missing or unreadable path count as no folder instead of
    // throwing.
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// The disk a block device belongs to: the device itself when it is a whole disk,
// else the disk whose folder holds the partition's folder (sdb1 in sdb).
std::optional<std::string> DiskOf(const std::string& device, const std::string& sysBlock) {
    if (IsFolder(fs::path(sysBlock) / device)) return device;
    std::error_code ec;
    for (fs::directory_iterator it(sysBlock, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsFolder(it->path() / device)) return it->path().filename().string();
    }
    return std::nullopt;
}

bool IsRemovableDisk(const std::string& disk, const std::string& sysBlock) {
    if (disk.rfind("sr", 0) == 0) return false;  // optical drives report removable too
    std::ifstream in(fs::path(sysBlock) / disk / "removable");
    char flag = 0;
    // A missing or empty flag file makes get fail, and the disk counts as not removable.
    return in.get(flag) && flag == '1';
}

}  // namespace

std::vector<std::string> RemovableMounts(const std::string& procMounts, const std::string& sysBlock) {
    std::vector<std::string> mounts;
    std::ifstream in(procMounts);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string source, target;
        // The fields are split before they are decoded, so a target such as "/media/My\040Stick"
        // stays in one piece.
        if (!(fields >> source >> target)) continue;
        source = DecodeMountField(source);
        if (source.rfind("/dev/", 0) != 0) continue;
        const std::string device = source.substr(5);
        // A name with a further slash, such as "mapper/x", is no single folder name to look up
        // under sysBlock.
        if (device.empty() || device.find('/') != std::string::npos) continue;
        const auto disk = DiskOf(device, sysBlock);
        if (disk && IsRemovableDisk(*disk, sysBlock)) mounts.push_back(DecodeMountField(target));
    }
    std::sort(mounts.begin(), mounts.end());
    // unique drops only neighbouring duplicates, so the sort has to come first.
    mounts.erase(std::unique(mounts.begin(), mounts.end()), mounts.end());
    return mounts;
}

}  // namespace zt

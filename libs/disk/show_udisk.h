#pragma once
// The Disk library: which removable media are present, for the export to a drive.

#include <string>

namespace disk {

// Writes the mount folders of the removable media present, in path order, into
// names[0..max-1] and returns how many were written. With none present, or max < 1,
// the array is untouched and the result is 0.
int ShowUdisk(std::string* names, int max);

// The same, reading the mounts table and the block-device tree from the given files.
int ShowUdisk(std::string* names, int max, const std::string& procMounts, const std::string& sysBlock);

}  // namespace disk

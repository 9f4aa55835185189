#pragma once

#include <span>
#include <string>

// The design program's "restore factory settings": a fixed list of zt.ini keys is put
// back to the values the system ships with. Every other key is left alone.
namespace korvane {

struct FactorySetting {
    const char* section;
    const char* key;
    const char* value;
};

// The 107 keys in 18 sections, in the order they are written.
std::span<const FactorySetting> FactorySettings();

// Writes every key of FactorySettings() into iniPath with the profile writer, which
// creates a missing file, section or key. A row that cannot be written does not stop
// the others; false when any failed.
bool RestoreFactorySettings(const std::string& iniPath);

}  // namespace korvane

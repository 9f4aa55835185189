/*
 * Keeps the table of sibling programs, finds a row by menu command and builds the zero-terminated
 * path bytes.
 */
#include "korvane/document/sibling_link.h"

#include <algorithm>
#include <array>

#include "platform/win/program_folder.h"

namespace korvane {
namespace {

constexpr std::array kSiblingPrograms = {
    SiblingProgram{36002, "ZTD", ".SCH", "ZTD", ""},
    SiblingProgram{32834, "Stovik", ".sch", "Stovik", "CZTKnitTip", true},
    SiblingProgram{32842, "Dezad", ".sch", "Dezad", "CZTBuildupTip"},
};

}  // namespace

std::span<const SiblingProgram> SiblingPrograms() { return kSiblingPrograms; }

const SiblingProgram* FindSiblingProgram(int command) {
    const auto it = std::find_if(kSiblingPrograms.begin(), kSiblingPrograms.end(),
                                 [command](const SiblingProgram& p) { return p.command == command; });
    // The result points into the constant table, so it stays valid and the caller frees nothing.
    return it == kSiblingPrograms.end() ? nullptr : &*it;
}

std::vector<uint8_t> SiblingPathPayload(const std::string& savePath, std::string_view extension) {
    // Returning here keeps the extension out; an unsaved design would otherwise send a path made
    // of the extension instead of an empty one.
    if (savePath.empty()) return {0};
    const std::string path = zt::StripExtension(savePath) + std::string(extension);
    std::vector<uint8_t> bytes(path.begin(), path.end());
    bytes.push_back(0);
    return bytes;
}

}  // namespace korvane

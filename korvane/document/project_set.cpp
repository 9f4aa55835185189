#include "korvane/document/project_set.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/win/file_set.h"

namespace korvane {
namespace {

// Every file a save of either controller family writes.
constexpr std::array<std::string_view, 17> kSetExtensions = {
    ".sch", ".bmp", ".flw", ".tlz", ".lst", ".INA", ".JQD", ".OPT", ".PXP",
    ".spr", ".yrn", ".spd", ".stp", ".yms", ".unn", ".YSY", ".UWD"};

std::string JournalPath(const std::string& base) { return base + ".savejournal"; }

}  // namespace

void RecoverProjectSet(const std::string& base) {
    std::vector<std::string> targets;
    for (const std::string_view ext : kSetExtensions) targets.push_back(base + std::string(ext));
    zt::RecoverFileSet(JournalPath(base), targets);
}

bool CommitProjectSet(const std::string& base, std::vector<SideFileImage> files,
                      std::string& reason) {
    RecoverProjectSet(base);
    zt::FileSetCommit commit(JournalPath(base));
    for (SideFileImage& f : files) commit.Add(std::move(f.path), std::move(f.bytes), f.body);
    if (commit.Commit()) return true;
    reason = commit.Error();
    return false;
}

}  // namespace korvane

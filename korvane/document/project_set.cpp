#include "korvane/document/project_set.h"

#include <array>
#include <string_view>
#include <utility>

#include "libs/machine_records/machine_set.h"
#include "platform/win/file_set.h"

namespace korvane {
namespace {

// Every file a save of either controller family writes.
constexpr std::array<std::string_view, 17> kSetExtensions = {
    ".sch", ".bmp", ".flw", ".tlz", ".lst", ".INA", ".JQD", ".OPT", ".PXP",
    ".spr", ".yrn", ".spd", ".stp", ".yms", ".unn", ".YSY", ".UWD"};

std::string JournalPath(const std::string& base) { return base + ".savejournal"; }

std::vector<std::string> Targets(const std::string& base) {
    std::vector<std::string> targets;
    for (const std::string_view ext : kSetExtensions) targets.push_back(base + std::string(ext));
    return targets;
}

// The journal, what became of it, and the copies kept, one a line. A damaged journal
// stays until the person removes it, and every save and compile of the project is
// refused until then: nothing but the person can tell which copy to keep, and a save
// that went on would let the next open sweep the copies away. The message says so.
std::string RecoveryMessage(const std::string& journal, const zt::FileSetRecovery& r) {
    const bool damaged = r.state == zt::FileSetRecovery::State::Damaged;
    std::string text = journal + (damaged ? ": 保存日志已损坏,未按其恢复。项目文件"
                                          : ": 上次保存中断后未能恢复。项目文件");
    if (r.kept.empty()) {
        text += "均保持原样。";
    } else {
        text += "和以下副本均保持原样,上一版本的文件在其中:";
        for (const std::string& path : r.kept) text += "\n" + path;
    }
    if (damaged) {
        text += r.kept.empty() ? "\n请删除 " : "\n请先从副本中取回需要的文件,再删除 ";
        text += journal + ",之后才能保存和解译。";
    }
    return text;
}

}  // namespace

std::string RecoverProjectSet(const std::string& base, zt::Sweep sweep) {
    // The compile's machine files first: their journal names temporaries of the ".spr",
    // which the project's recovery would take for its own.
    const zt::FileSetRecovery machine = RecoverMachineSet(base, sweep);
    if (machine.state != zt::FileSetRecovery::State::Whole) {
        return RecoveryMessage(MachineJournalPath(base), machine);
    }
    const std::string journal = JournalPath(base);
    const zt::FileSetRecovery r = zt::RecoverFileSet(journal, Targets(base), false, {}, sweep);
    return r.state == zt::FileSetRecovery::State::Whole ? std::string()
                                                        : RecoveryMessage(journal, r);
}

bool CommitProjectSet(const std::string& base, std::vector<SideFileImage> files,
                      std::string& reason) {
    // The temporaries a crash left without a journal went at the project's open.
    reason = RecoverProjectSet(base, zt::Sweep::WithJournal);
    if (!reason.empty()) return false;
    zt::FileSetCommit commit(JournalPath(base));
    for (SideFileImage& f : files) commit.Add(std::move(f.path), std::move(f.bytes), f.body);
    if (commit.Commit()) return true;
    reason = commit.Error();
    return false;
}

}  // namespace korvane

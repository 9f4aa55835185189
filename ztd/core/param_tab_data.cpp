/*
 * Keeps the parameter tables of the open project together with two baselines: saved_ decides
 * whether anything is modified, opened_ which of the project's own files need writing.
 * LoadMachineFiles feeds the panel, reads the parameter files and records opened_ and the file
 * digests. SaveParams later compares against these, and each baseline advances only for a file
 * that was saved.
 */
#include "ztd/core/param_tab_data.h"

#include "libs/machine_records/machine_file_sizes.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"
#include "ztd/core/file_access.h"
#include "ztd/core/machine_files.h"
#include "ztd/core/param_files.h"

namespace ztd {
namespace {

// The tables the .PRM file holds (all but the expansion, which is the .SET's).
void CopyPrmTables(ParamTables& to, const ParamTables& from) {
    // Leaving expand out lets a baseline advance for the ".PRM" alone, so a failed ".SET" still
    // counts as modified.
    to.dumu = from.dumu;
    to.speed = from.speed;
    to.economy = from.economy;
    to.turn = from.turn;
    to.gauzeStop = from.gauzeStop;
}

}  // namespace

void ParamTabData::LoadTemplates() {
    // With no opened base, the next SaveParams writes both files whole, whatever the name.
    openedBase_.clear();
    TakeParamFiles(TemplateBase());
}

void ParamTabData::TakeParamFiles(const std::string& base) {
    ParamFilesRead read = ReadParamFiles(base);
    tables_ = read.tables;
    saved_ = tables_;
    prmHasParams_ = read.prmHasParams;
    notice_ = std::move(read.notice);
}

// Changes tables_ but not saved_, so values that differ from the last load or save count as
// modified.
bool ParamTabData::LoadPrmFile(const std::string& base) { return ztd::LoadPrmFile(tables_, base); }

bool ParamTabData::LoadSetFile(const std::string& base) { return ztd::LoadSetFile(tables_, base); }

bool ParamTabData::SavePrmFile(const std::string& base) const {
    return ztd::SavePrmFile(tables_, base);
}

bool ParamTabData::SaveSetFile(const std::string& base) const {
    return ztd::SaveSetFile(tables_, base);
}

bool ParamTabData::LoadMachineFiles(const std::string& base, uint32_t word, std::string* unread) {
    // Everything is read before any member changes; a failure here leaves word, panel and tables
    // as they were.
    const std::optional<MachineProgram> program = ReadMachineFiles(base, word, unread);
    if (!program) return false;
    machineWord_ = word;
    if (panel_ != nullptr) {
        panel_->SetNeedleRows(program->rows.codes.data(), program->rows.width, program->rows.height);
        panel_->SetControlRecords(program->records.bytes.data(), program->records.count);
        // Comes after the rows and records, since the panel loads the side files for a program it
        // already holds.
        panel_->LoadProject(base);
    }
    TakeParamFiles(base);
    opened_ = tables_;
    openedBase_ = base;
    openedDigests_ = ParamFileDigests(base);
    return true;
}

ParamTabData::ParamDigests ParamTabData::ParamFileDigests(const std::string& base) {
    return {zt::FileDigestNoCase(base + ".PRM", kParamFileLargest),
            zt::FileDigestNoCase(base + ".SET", kParamFileLargest)};
}

bool ParamTabData::SaveParams(const std::string& path) {
    const std::string base = zt::StripExtension(path);
    SavedFiles saved;
    if (!openedBase_.empty() && base == openedBase_) {
        saved = SaveOpenedParams(base);
    } else {
        saved.prm = SavePrmFile(base);
        saved.set = SaveSetFile(base);
    }
    if (saved.prm) CopyPrmTables(saved_, tables_);
    if (saved.set) saved_.expand = tables_.expand;
    return saved.prm && saved.set;
}

ParamTabData::SavedFiles ParamTabData::SaveOpenedParams(const std::string& base) {
    const ParamDigests onDisk = ParamFileDigests(base);
    // A missing file has the digest nullopt, so one that appeared or vanished since opening also
    // counts as changed.
    if (onDisk != openedDigests_) {
        const char* changed = onDisk.first != openedDigests_.first ? ".PRM" : ".SET";
        zt::MessageBox("参数文件在打开后已被改写, 未保存: " + base + changed +
                           "\n请用\"文件 > 打开\"重新打开该工程, 再修改后保存。",
                       "错误", zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
        // Both flags are false here, so SaveParams leaves saved_ alone and returns false.
        return {};
    }
    // A file left as it was holds the tables already.
    SavedFiles saved{.prm = true, .set = true};
    const ParamTables& t = tables_;
    const bool paramsChanged = t.dumu != opened_.dumu || t.speed != opened_.speed ||
                               t.turn != opened_.turn || t.gauzeStop != opened_.gauzeStop;
    const bool loopsChanged = t.economy != opened_.economy;
    // Changed loops alone go out as the loop block when the ".PRM" held nothing more; a changed
    // turn value, say, forces the whole file.
    if (paramsChanged || (loopsChanged && prmHasParams_)) {
        saved.prm = SavePrmFile(base);
        if (saved.prm) {
            // The file now holds the parameter block, so a later change of the loops rewrites it
            // whole.
            prmHasParams_ = true;
            CopyPrmTables(opened_, t);
        }
    } else if (loopsChanged) {
        saved.prm = SavePrmLoops(t, base);
        if (saved.prm) opened_.economy = t.economy;
    }
    if (t.expand != opened_.expand) {
        saved.set = SaveSetFile(base);
        if (saved.set) opened_.expand = t.expand;
    }
    // Taken anew because this save's own writes would otherwise look like another program's at the
    // next save.
    openedDigests_ = ParamFileDigests(base);
    return saved;
}

}  // namespace ztd

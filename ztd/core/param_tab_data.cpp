#include "ztd/core/param_tab_data.h"

#include "platform/win/program_folder.h"
#include "ztd/core/file_access.h"
#include "ztd/core/machine_files.h"
#include "ztd/core/param_files.h"

namespace ztd {

void ParamTabData::LoadTemplates() { ztd::LoadTemplates(tables_); }

bool ParamTabData::LoadPrmFile(const std::string& base) { return ztd::LoadPrmFile(tables_, base); }

bool ParamTabData::LoadSetFile(const std::string& base) { return ztd::LoadSetFile(tables_, base); }

bool ParamTabData::SavePrmFile(const std::string& base) const {
    return ztd::SavePrmFile(tables_, base);
}

bool ParamTabData::SaveSetFile(const std::string& base) const {
    return ztd::SaveSetFile(tables_, base);
}

bool ParamTabData::LoadMachineFiles(const std::string& base, uint32_t word, std::string* unread) {
    const std::optional<MachineProgram> program = ReadMachineFiles(base, word, unread);
    if (!program) return false;
    machineWord_ = word;
    if (panel_ != nullptr) {
        panel_->SetNeedleRows(program->rows.codes.data(), program->rows.width, program->rows.height);
        panel_->SetControlRecords(program->records.bytes.data(), program->records.count);
        panel_->LoadProject(base);
    }
    LoadPrmFile(base);
    LoadSetFile(base);
    return true;
}

void ParamTabData::SaveParams(const std::string& path) const {
    const std::string base = zt::StripExtension(path);
    SavePrmFile(base);
    SaveSetFile(base);
}

}  // namespace ztd

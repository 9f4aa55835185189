#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "ztd/core/machine_word.h"
#include "ztd/core/param_tables.h"

// What the parameter tab dialog holds apart from its windows: the machine word of the
// open project, the parameter pages' tables, and the loading of a project's machine
// files into the machine panel.
namespace ztd {

// The machine panel as the loading feeds it; each call hands over a copy to keep.
class MachinePanelSink {
public:
    virtual ~MachinePanelSink() = default;
    virtual void SetNeedleRows(const uint8_t* rows, int width, int height) = 0;
    virtual void SetControlRecords(const uint8_t* records, int count) = 0;
    // Both machine files were handed over: the panel loads the project's side files.
    virtual void LoadProject(const std::string& base) = 0;
};

class ParamTabData {
public:
    explicit ParamTabData(MachinePanelSink* panel = nullptr) : panel_(panel) {}

    uint32_t MachineWord() const { return machineWord_; }
    ParamTables& Tables() { return tables_; }
    const ParamTables& Tables() const { return tables_; }

    // The parameter files; see param_files.h. The templates and a project's files are
    // read into fresh tables: what they do not hold shows as zero.
    void LoadTemplates();
    // The files the last of those loads found missing or short, for the status bar;
    // empty when both were whole.
    const std::string& LoadNotice() const { return notice_; }
    bool LoadPrmFile(const std::string& base);
    bool LoadSetFile(const std::string& base);
    bool SavePrmFile(const std::string& base) const;
    bool SaveSetFile(const std::string& base) const;

    // Reads the machine files named by base that the word calls for. Only when both
    // were read does anything change: the word is kept, the panel receives the needle
    // rows and the control records and loads the project, and the project's ".PRM" and
    // ".SET" are read into the tables. A missing or malformed file changes nothing
    // (the panel keeps showing the previous program, with the previous word); `unread`
    // (when given) then names the file that could not be read.
    bool LoadMachineFiles(const std::string& base, uint32_t word, std::string* unread = nullptr);

    // Saves the parameter files under the path without its extension. Over the open
    // project's own files only what was changed since they were read or saved (a file
    // the pages left as read stays as it is; a ".PRM" that held only the compiler's
    // loops gets no parameter block unless one of those pages was changed), and only
    // while they hold what was read from them or saved there last: files another
    // program (a new compile) rewrote meanwhile are left, with a message that names the
    // first and says how to go on. Under any other name both files are written whole.
    // True when both files hold the tables now; a failure was shown.
    bool SaveParams(const std::string& path);

    // Whether the tables differ from what was last loaded (templates or a project) or
    // saved: the tables of a file that failed to save stay changed.
    bool IsModified() const { return IsModified(tables_); }
    // The same for `shown`, the tables with the values the pages show.
    bool IsModified(const ParamTables& shown) const { return shown != saved_; }

private:
    // Digests of the ".PRM" and ".SET" files of a base (nullopt: no file).
    using ParamDigests = std::pair<std::optional<size_t>, std::optional<size_t>>;
    static ParamDigests ParamFileDigests(const std::string& base);
    // Which of the two files hold the tables after a save.
    struct SavedFiles {
        bool prm = false;
        bool set = false;
    };
    // Replaces the tables by base's parameter files (or the templates').
    void TakeParamFiles(const std::string& base);
    SavedFiles SaveOpenedParams(const std::string& base);

    MachinePanelSink* panel_;
    uint32_t machineWord_ = kInitialMachineWord;
    ParamTables tables_;
    std::string openedBase_;      // the open project's base; empty after New
    ParamDigests openedDigests_;  // its parameter files as read or last saved
    ParamTables opened_;          // the tables as read from its files or last saved there
    ParamTables saved_;           // the tables as last loaded or saved, under any name
    bool prmHasParams_ = false;   // its ".PRM" holds the block beyond the loops
    std::string notice_;
};

}  // namespace ztd

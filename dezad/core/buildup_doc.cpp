/*
 * Turns a project's machine files into the document's picture and line map. The header's
 * controller type picks either a .dat and .con pair or a .pat and .cnt pair. Opening and reloading
 * both go through LoadMachineFiles, which returns a complete Load or shows a message and returns
 * nothing. The members change only after that has succeeded, so a failed load leaves the open
 * project untouched. Commit then stores the result and passes it on to the shell, if one is set.
 */
#include "dezad/core/buildup_doc.h"

#include <array>
#include <cerrno>
#include <limits>
#include <utility>

#include "dezad/core/control_files.h"
#include "dezad/core/needle_files.h"
#include "libs/machine_records/machine_set.h"
#include "libs/machine_records/project_header.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"
#include "platform/win/regular_file.h"

namespace dezad {
namespace {

constexpr uint32_t kErrorBox = zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST;
constexpr const char* kCaption = "信息";
constexpr const char* kHeaderFailed = "读取工程文件失败";
constexpr const char* kNeedleFailed = "读取花样文件失败";
constexpr const char* kControlFailed = "读取控制文件失败";
constexpr const char* kFilesMismatch = "控制文件与花样文件不符";

void ShowFailure(const char* text, const std::string& path) {
    zt::MessageBox(std::string(text) + "\n" + path, kCaption, kErrorBox);
}

// Controller types 0 and 5 use the .dat and .con pair, the others .pat and .cnt.
bool IsDatCon(const ProjectHeader& h) { return h.byControllerType == 0 || h.byControllerType == 5; }

// One byte per needle with 182-byte control lines: the one-system files of controller
// type 0, and those of controller type 5 in projects of the old header format.
bool IsOneSystemForm(const ProjectHeader& h) {
    if (h.byMachineKind != 1) return false;
    if (h.byControllerType == 0) return true;
    // For type 5 both conditions must hold: byHeader2 0 with version 3 is the one-system form, but
    // version 4 or a nonzero byHeader2 is not.
    return h.byControllerType == 5 && h.byHeader2 == 0 && h.byVersion <= 3;
}

std::optional<std::string> Find(const std::string& path) { return zt::FindPathNoCase(path); }

std::optional<NeedleGrid> ReadNeedles(const std::string& path, bool pat, bool packed) {
    // A missing file and one its reader refuses both come back as nullopt, so the callers show the
    // same message for either.
    const std::optional<std::string> found = Find(path);
    if (!found) return std::nullopt;
    return pat ? ReadPatFile(*found) : ReadDatFile(*found, packed);
}

// Every machine row a pass names is in the needle file.
bool RowsFit(const std::vector<tagPASSDATA>& passes, const NeedleGrid& grid) {
    for (const tagPASSDATA& pass : passes) {
        // A row equal to Rows() still fits: with 100 rows in the grid, 100 is accepted and 101
        // refused.
        if (pass.wBackRow > grid.Rows() || pass.wFrontRow > grid.Rows()) return false;
    }
    return true;
}

}  // namespace

void CBuildupDoc::ShowUnreadProject(const std::string& path) { ShowFailure(kHeaderFailed, path); }

ProjectHeader CBuildupDoc::CurrentHeader() const {
    // Rebuilt from the stored fields, so that a reload chooses the same file pair and form as the
    // open did.
    return {m_byHeader2, m_byVersion, static_cast<uint8_t>(ControllerType()),
            static_cast<uint8_t>(MachineKind())};
}

bool CBuildupDoc::OpenProject(const std::string& path) {
    const std::optional<std::string> found = Find(path);
    if (!found) return false;
    // Checked on what was opened: a FIFO or a folder, also one put in the file's place
    // after the look above, is no project and is never waited on.
    // A file that is there but no project (no regular file, too short, not a project's
    // head) is named as the folder spells it: no machine file beside it is to blame. A
    // folder is no file at all: nothing happens, as for a missing project.
    zt::RegularFile file;
    if (!file.Open(*found, std::numeric_limits<uint64_t>::max(), zt::RegularFile::Links::Follow)) {
        // errno still belongs to the failed Open here; another call placed before this test could
        // overwrite it.
        if (errno != EISDIR) ShowUnreadProject(*found);
        return false;
    }
    std::array<uint8_t, kProjectHeaderSize> h{};
    if (!zt::PreadAll(file.Fd(), h.data(), h.size(), 0) || !IsProjectHeader(h)) {
        ShowUnreadProject(*found);
        return false;
    }
    file.Close();

    ProjectHeader header;
    header.byHeader2 = h[2];
    header.byVersion = h[3];
    // Only the low four bits count, so a byte of 0x25 gives type 5; this also keeps both values
    // within their four-bit places in the system word.
    header.byControllerType = h[4] & 0x0F;
    header.byMachineKind = h[5] & 0x0F;
    std::optional<Load> load = LoadMachineFiles(zt::StripExtension(path), header);
    if (!load) return false;

    // Type 5 with machine kind 1 gives 0x51000000, which ControllerType() and MachineKind() take
    // apart again. The word and the two header bytes are set before Commit, because Commit calls
    // the shell, which may then ask the document for them.
    m_dwSystem = (static_cast<uint32_t>(header.byControllerType) << 28) |
                 (static_cast<uint32_t>(header.byMachineKind) << 24);
    m_byHeader2 = header.byHeader2;
    m_byVersion = header.byVersion;
    Commit(std::move(*load), path);
    return true;
}

bool CBuildupDoc::ReloadProject(const std::string& path) {
    const std::string base = zt::StripExtension(path);
    std::optional<Load> load = LoadMachineFiles(base, CurrentHeader());
    if (!load) return false;
    Commit(std::move(*load), base);
    return true;
}

void CBuildupDoc::ShowProjectName(const std::string& path) {
    if (m_pShell == nullptr) return;
    std::string title = m_pShell->GetTitle();
    // "App[old.sch]" is cut back to "App", so names don't pile up from load to load; with no '['
    // find gives npos and the whole title stays.
    title = title.substr(0, title.find('['));
    m_pShell->SetTitle(title + "[" + path + "]");
    m_pShell->Shares().Clear();
}

void CBuildupDoc::Commit(Load load, const std::string& shownName) {
    // Must come before ComputeCarrierShares, since it clears the shares that call fills in. The
    // layout comes last, when picture and shares are both new.
    ShowProjectName(shownName);
    m_Picture = std::move(load.picture);
    m_vecLineMap = std::move(load.lineMap);
    if (m_pShell == nullptr) return;
    ComputeCarrierShares(m_Picture, m_pShell->Shares());
    m_pShell->LayoutAfterLoad();
}

std::optional<CBuildupDoc::Load> CBuildupDoc::LoadMachineFiles(const std::string& base,
                                                               const ProjectHeader& header) {
    // A journal found for this base stops the load before either machine file is read, and the
    // message names the journal.
    if (const std::string journal = MachineJournalLeft(base); !journal.empty()) {
        ShowFailure(kNeedleFailed, journal);
        return std::nullopt;
    }
    return IsDatCon(header) ? LoadDatCon(base, header) : LoadPatCnt(base, header);
}

std::optional<CBuildupDoc::Load> CBuildupDoc::LoadDatCon(const std::string& base,
                                                         const ProjectHeader& header) {
    const bool oneSystem = IsOneSystemForm(header);
    const std::string datPath = base + ".dat";
    // oneSystem decides both readers: an unpacked .dat goes with ReadConLong, a packed one with
    // ReadConFile. Change the two choices together, or the files are read in forms that don't
    // match.
    std::optional<NeedleGrid> grid = ReadNeedles(datPath, false, !oneSystem);
    if (!grid) {
        ShowFailure(kNeedleFailed, datPath);
        return std::nullopt;
    }

    const std::string conPath = base + ".con";
    std::optional<ControlPasses> control;
    // If the file isn't found, control stays empty and falls into the same message as a failed
    // read.
    if (const std::optional<std::string> found = Find(conPath)) {
        control = oneSystem ? ReadConLong(*found)
                            : ReadConFile(*found, header.byControllerType);
    }
    if (!control) {
        ShowFailure(kControlFailed, conPath);
        return std::nullopt;
    }
    if (!RowsFit(control->passes, *grid)) {
        ShowFailure(kFilesMismatch, conPath);
        return std::nullopt;
    }
    return Load{{std::move(*grid), std::move(control->passes)}, std::move(control->lineMap)};
}

std::optional<CBuildupDoc::Load> CBuildupDoc::LoadPatCnt(const std::string& base,
                                                         const ProjectHeader& header) {
    const std::string patPath = base + ".pat";
    // The last argument has no effect here, as ReadPatFile takes only the path.
    std::optional<NeedleGrid> grid = ReadNeedles(patPath, true, true);
    if (!grid) {
        ShowFailure(kNeedleFailed, patPath);
        return std::nullopt;
    }

    const std::string cntPath = base + ".cnt";
    std::optional<ControlPasses> control;
    if (const std::optional<std::string> found = Find(cntPath))
        control = ReadConFile(*found, header.byControllerType);
    if (!control) {
        ShowFailure(kControlFailed, cntPath);
        return std::nullopt;
    }
    // Checked while grid and passes are still in place; the return below moves both out.
    if (!RowsFit(control->passes, *grid)) {
        ShowFailure(kFilesMismatch, cntPath);
        return std::nullopt;
    }
    return Load{{std::move(*grid), std::move(control->passes)}, std::move(control->lineMap)};
}

}  // namespace dezad

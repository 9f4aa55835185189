#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dezad/core/buildup_picture.h"
#include "dezad/core/carrier_shares.h"
#include "dezad/core/pass_data.h"

// The build-up program's document: a project's machine files turned into the needle
// grid and the pass list, the project's system word and the line map from passes back
// to control lines.
namespace dezad {

// What the document needs of the windows that show it.
class BuildupShell {
public:
    virtual ~BuildupShell() = default;
    // The main window's title.
    virtual std::string GetTitle() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // The main frame's carrier shares.
    virtual CarrierShares& Shares() = 0;
    // A new picture is in the document: the view lays itself out and repaints.
    virtual void LayoutAfterLoad() = 0;
};

// The header fields that choose the machine files.
struct ProjectHeader {
    uint8_t byHeader2 = 0;
    uint8_t byVersion = 0;
    uint8_t byControllerType = 0;
    uint8_t byMachineKind = 1;
};

class CBuildupDoc {
public:
    CBuildupDoc() = default;
    CBuildupDoc(const CBuildupDoc&) = delete;
    CBuildupDoc& operator=(const CBuildupDoc&) = delete;

    // Null (the default) leaves title and shares alone.
    void SetShell(BuildupShell* shell) { m_pShell = shell; }

    // Opens the project file `path` (.sch) and loads its machine files. A missing
    // project does nothing; a project file that cannot be read or is no project, or
    // unsound machine files show a message naming the file and leave the open project
    // as it was. True when the project was loaded.
    bool OpenProject(const std::string& path);
    // The message of a project file that is there but cannot be read as one.
    static void ShowUnreadProject(const std::string& path);
    // Loads the machine files of `path` again under the current system word, without
    // reading the project header; the title shows the base name. Failures as above.
    bool ReloadProject(const std::string& path);
    // Title "<title before any '['>[path]"; the carrier shares back to 0.
    void ShowProjectName(const std::string& path);

    uint32_t System() const { return m_dwSystem; }
    int ControllerType() const { return static_cast<int>(m_dwSystem >> 28); }
    int MachineKind() const { return static_cast<int>((m_dwSystem >> 24) & 0x0F); }
    uint8_t Header2() const { return m_byHeader2; }
    uint8_t Version() const { return m_byVersion; }
    const std::vector<tagLINEPASS>& LineMap() const { return m_vecLineMap; }
    const BuildupPicture& Picture() const { return m_Picture; }

private:
    struct Load {
        BuildupPicture picture;
        std::vector<tagLINEPASS> lineMap;
    };

    ProjectHeader CurrentHeader() const;
    // The file pair of the header's controller type; nullopt after a message.
    static std::optional<Load> LoadMachineFiles(const std::string& base, const ProjectHeader& header);
    static std::optional<Load> LoadDatCon(const std::string& base, const ProjectHeader& header);
    static std::optional<Load> LoadPatCnt(const std::string& base, const ProjectHeader& header);
    void Commit(Load load, const std::string& shownName);

    uint32_t m_dwSystem = 0x01000000;  // machine kind 1, controller type 0
    uint8_t m_byHeader2 = 0;
    uint8_t m_byVersion = 0;
    std::vector<tagLINEPASS> m_vecLineMap;
    BuildupPicture m_Picture;
    BuildupShell* m_pShell = nullptr;
};

}  // namespace dezad

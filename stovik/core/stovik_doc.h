#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "libs/machine_records/control_records.h"

// The knitting simulation's document: one compiled project as the compiler left it on
// disk (needle rows, control lines, the auxiliary lines of controller type 5, the
// density sections) and the simulation settings of zt.ini.
namespace stovik {

// Which pair of machine files a project was read from (and is saved to).
enum class MachineLayout {
    DatBytesCon182,   // .dat one byte per needle, .con of 182-byte records
    DatPackedCon128,  // packed .dat, .con of 128-byte records
    PatCnt,           // .pat and .cnt of 128-byte records
};

// The control file a save writes, by controller type and machine kind.
enum class ControlFileForm { Con182, Con128, CntType1, CntType2 };

// The view's image: rows of `stride` cells, machine row r at image row r - 1.
struct NeedleImage {
    std::span<const uint8_t> cells;
    int stride = 0;
};

// The pair of machine files that the compiler left for a project with this system word
// and these header bytes (2 and 3, the version).
MachineLayout ChooseLayout(uint32_t systemWord, uint8_t header2, uint8_t version);

// The decimal number at the start of a setting's text, as atof reads it (blanks and a
// '+' first, the C locale's point); 0 when there is none.
float LeadingDecimal(std::string_view text);

// The main frame's title for an opened project: the title up to its first '[' followed
// by "[" path "]".
std::string ProjectTitle(std::string_view currentTitle, std::string_view path);


class CStovikDoc {
public:
    static constexpr uint32_t kInitialSystem = 0x01000000;  // machine kind 1, type 0
    static constexpr int kHeaderBytes = 100;

    // Told the base path once a project's machine files are loaded (title, view, panel).
    using LoadedHook = std::function<void(const std::string& base)>;
    // Told the project's path when a handed-over project had no machine files, or an
    // empty path for a design never saved, and the document was emptied.
    using UncompiledHook = std::function<void(const std::string& path)>;
    // The machine panel writes its shown row back and then the control file.
    using ControlFileSaver = std::function<void(ControlFileForm form, const std::string& base)>;

    // Reads the settings of zt.ini in the program folder.
    CStovikDoc();

    void SetLoadedHook(LoadedHook hook) { m_loaded = std::move(hook); }
    void SetUncompiledHook(UncompiledHook hook) { m_uncompiled = std::move(hook); }

    // Opens a project by its .sch path. A project that cannot be read in whole, or whose
    // control lines name needle rows its needle file lacks (files of two projects),
    // leaves the open one as it was; the failure is shown in a message box.
    void OpenProject(const std::string& path);
    // A project another program handed over: as OpenProject, except that a project
    // without either of its machine files (never compiled) is no error: the document
    // empties and the uncompiled hook is told, with no message box.
    void OpenHandedOver(const std::string& path);

    // The save command: the needle rows from the view's image, then the control file
    // through the panel. Nothing without an open project, and nothing over machine files
    // that another program (a new compile) rewrote since they were read: a message names
    // the first such file.
    void OnFileSave(const NeedleImage& image, const ControlFileSaver& saveControl);

    int ControllerType() const { return static_cast<int>(m_dwSystem >> 28); }
    int MachineKind() const { return static_cast<int>((m_dwSystem >> 24) & 0x0F); }
    int LineCount() const { return static_cast<int>(m_pLines.size()); }
    int AuxCount() const { return static_cast<int>(m_pAuxLines.size()); }
    int SectCount() const { return static_cast<int>(m_pSectTable.size()); }
    MachineLayout Layout() const { return m_layout; }

    // The machine data, read by the view, the panel and the dialogs.
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<uint8_t> m_pRows;            // m_nWidth × m_nHeight colour indices
    std::vector<tagCNTLINE> m_pLines;        // the main control lines
    std::vector<tagCNTLINE> m_pAuxLines;     // auxiliary lines of a type-5 .dat
    std::optional<std::vector<uint8_t>> m_pDstData;  // the data part of the .dst
    // Per density section: the 1-based control line that uses it (0 none), its count.
    std::vector<std::pair<uint16_t, uint16_t>> m_pSectTable;
    std::string m_strPath;
    uint8_t m_byHeader2 = 0;
    uint8_t m_byVersion = 0;
    float m_fHeadLength = 27.5f;
    int m_nRockType = 0;
    int m_nGauge = 0;
    int m_nRockCompress = 0;
    uint32_t m_dwSystem = kInitialSystem;

private:
    struct Fresh {};
    // An empty document with the settings and hooks of another.
    CStovikDoc(const CStovikDoc& settings, Fresh);

    void Open(const std::string& path, bool handedOver);
    // The needle file and the control file of the project's layout.
    std::pair<std::string, std::string> MachineFilePaths(const std::string& base) const;
    // Reads the files of the project's layout into this (fresh) document.
    bool LoadMachineFiles(const std::string& base);
    bool ReadDatBytes(const std::string& path);
    bool ReadDatPacked(const std::string& path);
    bool ReadPatFile(const std::string& path);
    bool ReadConLong(const std::string& path);
    bool ReadConFile(const std::string& path);
    bool ReadCntFile(const std::string& path);
    void ReadDensity(const std::string& path);
    void NumberSections();
    // Merges the transfer passes of the lines just read, unless the settings forbid it.
    void MergeTransferPasses(bool singleSystem);

    // A digest of the needle file's and the control file's bytes (nullopt: no file);
    // the digests of the machine files as this document read or last wrote them.
    using FileDigests = std::pair<std::optional<size_t>, std::optional<size_t>>;
    FileDigests MachineFileDigests(const std::string& base) const;
    // The writers of the layout: the needle file, then the control file.
    void WriteMachineFiles(const std::string& base, const NeedleImage& image,
                           const ControlFileSaver& saveControl) const;

    MachineLayout m_layout = MachineLayout::DatBytesCon182;
    FileDigests m_readDigests;
    LoadedHook m_loaded;
    UncompiledHook m_uncompiled;
};

}  // namespace stovik

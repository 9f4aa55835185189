/*
 * Opens a project by reading the start of its file, deriving the system word and the layout from
 * that header, and loading the needle, control and density data the layout calls for. The work is
 * done in a second document object, which is moved over the current one once loading has
 * succeeded; then the loaded hook runs. The layout steers the later steps: file names, parsers,
 * whether transfer passes are merged, and the form a save writes. Digests of the machine files,
 * taken after loading and again after saving, let OnFileSave notice files that changed in between.
 */
#include "stovik/core/stovik_doc.h"

#include <charconv>
#include <cstring>

#include "libs/density/active_dumu.h"
#include "libs/draw/convert_mac.h"
#include "libs/machine_records/machine_file_sizes.h"
#include "libs/machine_records/machine_set.h"
#include "libs/machine_records/project_header.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"
#include "stovik/core/machine_files_read.h"
#include "stovik/core/machine_files_write.h"
#include "stovik/core/stovik_settings.h"
#include "stovik/core/transfer_merge.h"

namespace stovik {
namespace {

constexpr uint32_t kInfoBox = zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST;
constexpr size_t kMaxHeadLengthChars = 7;
constexpr uint8_t kSectionFlag = 0x10;
constexpr size_t kFlagsByte = 116;

// The head length as the settings store it: read into a buffer of 8 characters.
float ParseDecimal(std::string text) {
    if (text.size() > kMaxHeadLengthChars) text.resize(kMaxHeadLengthChars);
    return LeadingDecimal(text);
}

// The top four bits hold the controller type and the next four the machine kind, which
// ControllerType and MachineKind shift out again. With header[4] = 5 and header[5] = 1 the word
// begins 0x51: type 5, kind 1. The low byte is the same header byte that Open stores as the gauge.
uint32_t SystemWord(const uint8_t* header) {
    uint32_t word = static_cast<uint32_t>(header[4] & 0x0F) << 28;
    word |= static_cast<uint32_t>(header[5] & 0x0F) << 24;
    word |= static_cast<uint32_t>(header[7]) << 16;
    word |= static_cast<uint32_t>(header[6] & 0x0E) << 20;
    word |= header[21];
    return word;
}

}  // namespace

float LeadingDecimal(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // from_chars accepts neither leading blanks nor a '+', so both are removed before the call.
    // When no number follows, it leaves value at its initial 0.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The tests run from the widest exclusion to the narrowest. A word of 0x20000000 is type 2 and
// gives PatCnt whatever its kind; 0x01000000 is type 0, kind 1 and gives DatBytesCon182;
// 0x51000000 gives DatBytesCon182 too while header2 is 0 and the version is at most 3, but
// DatPackedCon128 from version 4 on.
MachineLayout ChooseLayout(uint32_t systemWord, uint8_t header2, uint8_t version) {
    const int type = static_cast<int>(systemWord >> 28);
    const int kind = static_cast<int>((systemWord >> 24) & 0x0F);
    if (type != 0 && type != 5) return MachineLayout::PatCnt;
    if (kind != 1) return MachineLayout::DatPackedCon128;
    if (type == 5 && (header2 != 0 || version > 3)) return MachineLayout::DatPackedCon128;
    return MachineLayout::DatBytesCon182;
}

std::string ProjectTitle(std::string_view currentTitle, std::string_view path) {
    // Cutting at the first '[' keeps paths from piling up over repeated opens. Without a '[' find
    // returns npos and substr keeps the whole title.
    std::string title(currentTitle.substr(0, currentTitle.find('[')));
    title += '[';
    title += path;
    title += ']';
    return title;
}

CStovikDoc::CStovikDoc() {
    const zt::Settings& settings = TheSettings();
    // The settings are read here once; the documents that Open builds copy these members instead
    // of reading zt.ini again.
    m_fHeadLength = ParseDecimal(settings.Text(setting::kParameterSetMacLength));
    m_nRockType = settings.Int(setting::kParameterSetRockType);
    m_nRockCompress = settings.Int(setting::kParameterSetRockCompress);
}

void CStovikDoc::OpenProject(const std::string& path) { Open(path, false); }

// For an empty path, the temporary copies the settings and hooks out of this document before the
// assignment overwrites it, so m_uncompiled is still set when it is called. The emptied document
// has no path, which makes OnFileSave do nothing.
void CStovikDoc::OpenHandedOver(const std::string& path) {
    if (!path.empty()) return Open(path, true);
    *this = CStovikDoc(*this, Fresh{});
    if (m_uncompiled) m_uncompiled(path);
}

void CStovikDoc::Open(const std::string& path, bool handedOver) {
    // The header is all of the project file the simulation uses. A file that is there
    // but no project (no regular file, too short, not a project's head) is named as the
    // folder spells it: no machine file beside it is to blame.
    const std::optional<std::string> found = zt::FindPathNoCase(path);
    if (!found) {
        zt::MessageBox("打开工程文件失败", "信息", kInfoBox);
        return;
    }
    const auto project = zt::ReadFileStart(*found, kHeaderBytes);
    if (!project || project->size() < static_cast<size_t>(kHeaderBytes) || !IsProjectHeader(*project)) {
        zt::MessageBox("读取工程文件失败: " + *found, "信息", kInfoBox);
        return;
    }
    const std::vector<uint8_t>& header = *project;

    // The project is read into a document of its own and taken over only when all of
    // it could be read, so a bad file never leaves a mix of two projects.
    CStovikDoc fresh(*this, Fresh{});
    fresh.m_strPath = path;
    fresh.m_byHeader2 = header[2];
    fresh.m_byVersion = header[3];
    fresh.m_dwSystem = SystemWord(header.data());
    fresh.m_nGauge = header[21];
    // The layout has to be set before MachineFilePaths or LoadMachineFiles is called on this
    // document, since both choose by m_layout.
    fresh.m_layout = ChooseLayout(fresh.m_dwSystem, fresh.m_byHeader2, fresh.m_byVersion);
    const std::string base = zt::StripExtension(path);
    // A compile cut off is finished or undone before any machine file is looked at.
    if (const std::string journal = MachineJournalLeft(base); !journal.empty()) {
        zt::MessageBox("读取机器文件失败: " + journal, "信息", kInfoBox);
        return;
    }
    if (handedOver) {
        // Both files must be absent for the project to count as never compiled. If just one is
        // missing, loading goes on, fails on that file and names it in a message.
        const auto [needles, control] = fresh.MachineFilePaths(base);
        if (!zt::FindPathNoCase(needles) && !zt::FindPathNoCase(control)) {
            *this = CStovikDoc(*this, Fresh{});
            if (m_uncompiled) m_uncompiled(path);
            return;
        }
    }
    if (!fresh.LoadMachineFiles(base)) return;

    *this = std::move(fresh);
    // The hook came across with the move, and it runs last so that it finds the new project in
    // place.
    if (m_loaded) m_loaded(base);
}

CStovikDoc::CStovikDoc(const CStovikDoc& settings, Fresh)
    : m_fHeadLength(settings.m_fHeadLength),
      m_nRockType(settings.m_nRockType),
      m_nRockCompress(settings.m_nRockCompress),
      m_loaded(settings.m_loaded),
      m_uncompiled(settings.m_uncompiled) {}

std::pair<std::string, std::string> CStovikDoc::MachineFilePaths(const std::string& base) const {
    if (m_layout == MachineLayout::PatCnt) return {base + ".pat", base + ".cnt"};
    return {base + ".dat", base + ".con"};
}

bool CStovikDoc::LoadMachineFiles(const std::string& base) {
    bool ok = false;
    const auto [needles, control] = MachineFilePaths(base);
    std::string failed = needles;
    switch (m_layout) {
    case MachineLayout::DatBytesCon182:
        // The assignment inside the argument runs only after the needle file was read, so failed
        // names whichever of the two files stopped the load.
        ok = ReadDatBytes(needles) && ReadConLong(failed = control);
        break;
    case MachineLayout::DatPackedCon128:
        ok = ReadDatPacked(needles) && ReadConFile(failed = control);
        break;
    case MachineLayout::PatCnt:
        ok = ReadPatFile(needles) && ReadCntFile(failed = control);
        break;
    }
    if (!ok) {
        zt::MessageBox("读取机器文件失败: " + failed, "信息", kInfoBox);
        return false;
    }
    if (!RowsFitNeedles(m_pLines, m_nHeight)) {
        zt::MessageBox("控制文件与花样文件不符: " + control, "信息", kInfoBox);
        return false;
    }
    // The lines are checked as the file holds them, before the merge reworks them.
    if (m_layout == MachineLayout::DatBytesCon182) MergeTransferPasses(false);
    // Machine kind 1 takes the single-system merge and other kinds the two-system one. Lines of
    // the PatCnt layout are not merged at all.
    if (m_layout == MachineLayout::DatPackedCon128) MergeTransferPasses(MachineKind() == 1);
    // Records of 128 bytes name their density sections, which the compiler writes to the
    // .dst for every controller type that uses them.
    if (m_layout != MachineLayout::DatBytesCon182) {
        ReadDensity(base + ".dst");
        // Sections are numbered by line position, so this has to follow the merge, which can
        // shorten the list. A .dst that yields no sections is no error: the table stays empty and
        // loading still succeeds.
        if (!m_pSectTable.empty()) NumberSections();
    }
    // These digests are the baseline that OnFileSave compares with the disk before it writes.
    m_readDigests = MachineFileDigests(base);
    return true;
}

CStovikDoc::FileDigests CStovikDoc::MachineFileDigests(const std::string& base) const {
    const auto [needles, control] = MachineFilePaths(base);
    return {zt::FileDigestNoCase(needles, kNeedleFileLargest),
            zt::FileDigestNoCase(control, kControlFileLargest)};
}

namespace {

// Takes its return type from the parser, which must return an optional: a file that could not be
// read and one that could not be parsed both come back as nullopt.
template <typename Parse>
auto ReadWith(const std::string& path, size_t maxBytes, Parse parse)
    -> decltype(parse(std::span<const uint8_t>{})) {
    const auto file = zt::ReadFoundFile(path, maxBytes);
    if (!file) return std::nullopt;
    return parse(std::span<const uint8_t>(file->bytes));
}

// The needle rows of a file that was read whole; only a packed .dat carries auxiliary
// lines.
bool TakeNeedleRows(CStovikDoc& doc, std::optional<NeedleRows> rows) {
    // Nothing in the document is touched until the rows are known to be there.
    if (!rows) return false;
    doc.m_nWidth = rows->width;
    doc.m_nHeight = rows->height;
    doc.m_pRows = std::move(rows->rows);
    doc.m_pAuxLines = std::move(rows->auxLines);
    return true;
}

}  // namespace

bool CStovikDoc::ReadDatBytes(const std::string& path) {
    return TakeNeedleRows(*this, ReadWith(path, kNeedleFileLargest, ParseDatBytes));
}

bool CStovikDoc::ReadDatPacked(const std::string& path) {
    return TakeNeedleRows(*this, ReadWith(path, kNeedleFileLargest, ParseDatPacked));
}

bool CStovikDoc::ReadPatFile(const std::string& path) {
    return TakeNeedleRows(*this, ReadWith(path, kNeedleFileLargest, ParsePatFile));
}

bool CStovikDoc::ReadConLong(const std::string& path) {
    const auto file = zt::ReadFoundFile(path, kControlFileLargest);
    if (!file) return false;
    auto lines = ParseConLong(file->bytes);
    if (!lines) return false;
    m_pLines = std::move(*lines);
    return true;
}

bool CStovikDoc::ReadConFile(const std::string& path) {
    const auto file = zt::ReadFoundFile(path, kControlFileLargest);
    if (!file) return false;
    auto lines = ParseCon128(file->bytes);
    if (!lines) return false;
    m_pLines = std::move(*lines);
    return true;
}

bool CStovikDoc::ReadCntFile(const std::string& path) {
    auto records = ReadWith(path, kControlFileLargest, ParseCon128);
    if (!records) return false;
    // ConvertMac reworks this copy in place; the records as read are kept because RestoreCntClamps
    // needs both versions.
    std::vector<tagCNTLINE> lines = *records;
    draw::ConvertMac(Bytes(lines.front()), static_cast<int>(lines.size()), ControllerType());
    RestoreCntClamps(lines, *records, ControllerType());
    m_pLines = std::move(lines);
    return true;
}

void CStovikDoc::MergeTransferPasses(bool singleSystem) {
    // Merging is on when the compress setting is 0, and racking type 2 switches it off whatever
    // that setting says.
    if (m_nRockCompress != 0 || m_nRockType == 2) return;
    // A failed merge leaves the lines as read.
    const NeedleRowsView rows{m_pRows, m_nWidth, m_nHeight};
    const TransferMergeSettings settings{m_fHeadLength, m_nRockType, m_nGauge};
    if (singleSystem) {
        // The stovik:: prefix matters on the two-system call below: inside this member function
        // the plain name would find the member itself, not the free function.
        stovik::MergeTransferPassesSingle(m_pLines, rows, settings);
    } else {
        stovik::MergeTransferPasses(m_pLines, rows, settings);
    }
}

void CStovikDoc::ReadDensity(const std::string& path) {
    // Old density data is dropped first, so a failed read or an empty count list leaves both
    // members empty and SectCount at 0.
    m_pDstData.reset();
    m_pSectTable.clear();
    std::vector<uint16_t> counts;
    std::optional<std::vector<uint8_t>> data = CActiveDumu::ReadDstFile(path, counts);
    if (!data || counts.empty()) return;
    m_pDstData = std::move(data);
    for (const uint16_t count : counts) m_pSectTable.emplace_back(uint16_t{0}, count);
}

void CStovikDoc::NumberSections() {
    size_t next = 0;
    for (size_t k = 0; k < m_pLines.size() && next < m_pSectTable.size(); ++k) {
        if (Bytes(m_pLines[k])[kFlagsByte] & kSectionFlag)
            m_pSectTable[next++].first = static_cast<uint16_t>(k + 1);
    }
}

void CStovikDoc::OnFileSave(const NeedleImage& image, const ControlFileSaver& saveControl) {
    if (m_strPath.empty()) return;
    const std::string base = zt::StripExtension(m_strPath);
    // The digests are taken from the disk at the moment of saving. A machine file that has been
    // deleted since also differs, because its digest is then nullopt.
    const FileDigests onDisk = MachineFileDigests(base);
    if (onDisk != m_readDigests) {
        const auto [needles, control] = MachineFilePaths(base);
        // When both files changed, the needle file is the one named.
        const std::string& changed = onDisk.first != m_readDigests.first ? needles : control;
        zt::MessageBox("机器文件在打开后已被改写, 未保存: " + changed, "信息", kInfoBox);
        return;
    }
    WriteMachineFiles(base, image, saveControl);
    // What this save left on disk is the program as shown now.
    m_readDigests = MachineFileDigests(base);
}

// Writes the needle file before it asks the panel for the control file; an empty saveControl
// leaves the control file alone. The form passed on has to match the layout, since the next open
// picks its parser by the layout from the project header.
void CStovikDoc::WriteMachineFiles(const std::string& base, const NeedleImage& image,
                                   const ControlFileSaver& saveControl) const {
    switch (m_layout) {
    case MachineLayout::DatBytesCon182:
        WriteDatBytes(base, m_nWidth, m_nHeight, image);
        if (saveControl) saveControl(ControlFileForm::Con182, base);
        return;
    case MachineLayout::DatPackedCon128:
        WriteDatPacked(base, m_nWidth, m_nHeight, image);
        if (saveControl) saveControl(ControlFileForm::Con128, base);
        return;
    case MachineLayout::PatCnt:
        // ChooseLayout gives PatCnt to every type other than 0 and 5, but only types 1 and 2 have
        // a control form to save. For the others a message is shown and neither file is written.
        if (ControllerType() == 1 || ControllerType() == 2) {
            WritePatFile(base, m_nWidth, m_nHeight, image);
            if (saveControl)
                saveControl(ControllerType() == 1 ? ControlFileForm::CntType1 : ControlFileForm::CntType2,
                            base);
            return;
        }
        zt::MessageBox("未知的系统类型", "信息", kInfoBox);
        return;
    }
}

}  // namespace stovik

#include <algorithm>
#include <cstring>

#include "libs/machine_records/machine_file_sizes.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/program_folder.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/model/status_codes.h"

namespace {

constexpr int kCntBytes = kCntLineSize;
constexpr int kConBytes = kConLineSize;
constexpr int kConHead = kConFileHead;
constexpr int kLinkByte = 114;
constexpr size_t kPrmTable = 512;

// Takes every node of the list and lays its first `size` record bytes at `offset` +
// size * (number - 1). The file holds as many records as the highest number; false
// when a node has no number (its place is unknown).
bool TakeRecords(CntList& list, int size, int offset, std::vector<uint8_t>& out, int& count) {
    count = 0;
    bool ok = true;
    for (const tagCNTLIST* node = list.Head(); node != nullptr; node = node->pNext) {
        if (node->nNumber == 0) ok = false;
        count = std::max<int>(count, node->nNumber);
    }
    out.assign(static_cast<size_t>(offset) + static_cast<size_t>(size) * count, 0);
    for (const tagCNTLIST* node = list.Head(); node != nullptr; node = node->pNext) {
        if (node->nNumber == 0) continue;
        std::memcpy(out.data() + offset + static_cast<size_t>(size) * (node->nNumber - 1),
                    node->bRecord, static_cast<size_t>(size));
    }
    list.Clear();
    return ok;
}

}  // namespace

int CCompile::WriteConFile(const std::string& path) {
    CRunFile file(m_pRunFiles);
    if (!file.Open(path)) return ZT_ST_CREATE_CON_FAILED;
    if (m_pConList.Head() == nullptr) return file.Commit() ? 0 : ZT_ST_WRITE_CON_FAILED;

    std::vector<uint8_t> buffer;
    int count = 0;
    const bool placed = TakeRecords(m_pConList, kConBytes, kConHead, buffer, count);
    zt::PutU16LE(buffer.data() + 2, static_cast<uint16_t>(count));
    if (!placed || !file.Write(buffer.data(), buffer.size()) || !file.Commit())
        return ZT_ST_WRITE_CON_FAILED;
    return 0;
}

int CCompile::WriteCntFile(const std::string& path) {
    CRunFile file(m_pRunFiles);
    if (!file.Open(path)) return ZT_ST_CREATE_CON_FAILED;
    if (m_pConList.Head() == nullptr) return file.Commit() ? 0 : ZT_ST_WRITE_CON_FAILED;

    // The 128-byte head stays zero; the compile driver fills it for some types.
    std::vector<uint8_t> buffer;
    int count = 0;
    const bool placed = TakeRecords(m_pConList, kCntBytes, kCntBytes, buffer, count);
    uint8_t* records = buffer.data() + kCntBytes;

    // Program links of controller type 5: start, end, then auxiliary programs.
    if (count > 0 && !m_StartPro.vRecords.empty()) records[kLinkByte] = 1;
    if (!m_EndPro.vRecords.empty() && m_nEndConIndex < count)
        records[static_cast<size_t>(m_nEndConIndex) * kCntBytes + kLinkByte] = 2;
    for (int k = 0; k < count; ++k) {
        const int link = GetAuxConIndex(k);
        if (link != 0)
            records[static_cast<size_t>(k) * kCntBytes + kLinkByte] = static_cast<uint8_t>(link);
    }

    const bool ok = placed && file.Write(buffer.data(), buffer.size()) && file.Commit();
    m_MacImage.SetCntRecords(records, count);
    return ok ? 0 : ZT_ST_WRITE_CON_FAILED;
}

int CCompile::WritePrmFile(const std::string& path) { return WritePrmFile(path, path); }

int CCompile::WritePrmFile(const std::string& path, const std::string& keepFrom) {
    // The machine parameters after the loop table belong to the parameter editor:
    // they are carried over, and a file that exists but cannot be read is left alone.
    // The editor may have saved the file under another letter case: that file is the
    // one to update, so that its block is kept and no twin appears beside it.
    std::string target = path;
    std::vector<uint8_t> content;
    if (const std::optional<std::string> found = zt::FindPathNoCase(keepFrom)) {
        if (keepFrom == path) target = *found;
        auto old = zt::ReadWholeFile(*found, kParamFileLargest);
        if (!old) return ZT_ST_CREATE_PRM_FAILED;
        content = std::move(*old);
    }
    if (content.size() < kPrmTable) content.resize(kPrmTable, 0);
    std::memcpy(content.data(), m_bPrm, kPrmTable);

    CRunFile file(m_pRunFiles);
    if (!file.Open(target)) return ZT_ST_CREATE_PRM_FAILED;
    if (!file.Write(content.data(), content.size()) || !file.Commit())
        return ZT_ST_WRITE_PRM_FAILED;
    return 0;
}

/*
 * Builds the .dat file of a program as one row section followed by one control-record section, and
 * has the .dst and .con files written in between. Rows are stacked as main, start, end, then the
 * added programs from the back of m_pAuxList, and ShiftLines moves the line numbers in the records
 * past the rows stacked before them. WriteAuxCntFile uses up its input: it shifts records in place
 * and empties the row lists and m_pAuxList, so GetAuxConIndex and GetAuxDatLine find nothing after
 * a successful run.
 */
#include <algorithm>
#include <cstring>

#include "libs/density/active_dumu.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/nibble_rows.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/model/status_codes.h"

namespace {

constexpr int kHeadBytes = 16;
constexpr int kShiftedBlocks = 4;  // bed blocks of cam systems 1 and 2
constexpr int kBedBlockBytes = 10;
using CntRecord = std::array<uint8_t, kCntLineSize>;

// Adds offset to every non-zero .dat line of bed blocks 0-3; false when a line would
// leave 16 bits.
bool ShiftLines(CntRecord& rec, int offset) {
    for (int b = 0; b < kShiftedBlocks; ++b) {
        uint8_t* field = rec.data() + b * kBedBlockBytes;
        const int line = zt::GetU16LE(field);
        if (line == 0) continue;
        // The test comes before the store, since the cast would wrap 65530 + 10 to 4. Blocks
        // before this one are already shifted, so a caller has to give up the records on false.
        if (line + offset > 0xFFFF) return false;
        zt::PutU16LE(field, static_cast<uint16_t>(line + offset));
    }
    return true;
}

// Appends the first rows of the nodes to rows, width bytes each.
void LayRows(const std::vector<tagLINEDATA>& nodes, size_t width, std::vector<uint8_t>& rows) {
    for (const tagLINEDATA& node : nodes) {
        const size_t at = rows.size();
        // Rows shorter than width end in zeros and longer ones are cut, so that the rows stay
        // width bytes apart.
        rows.resize(at + width, 0);
        std::copy_n(node.pRow1.begin(), std::min(node.pRow1.size(), width), rows.begin() + at);
    }
}

// Packs `count` rows of width codes, doubled first in the doubled layout.
std::vector<uint8_t> PackRows(const uint8_t* rows, int width, int count, bool doubled) {
    std::vector<uint8_t> source;
    int rowWidth = width;
    if (doubled) {
        source = CMacImage::DoubleRowWidth(rows, width, count, 15);
        // rows points into source from here on, which is why source is declared outside this
        // block.
        rows = source.data();
        rowWidth = 2 * width;
    }
    const int packed = zt::PackedRowBytes(rowWidth);
    std::vector<uint8_t> out(static_cast<size_t>(packed) * count, 0);
    for (int r = 0; r < count; ++r)
        zt::PackNibbleRow(rows + static_cast<size_t>(r) * rowWidth, rowWidth,
                      out.data() + static_cast<size_t>(r) * packed);
    return out;
}

void AppendRecords(std::vector<CntRecord>& records, std::vector<uint8_t>& out) {
    for (const CntRecord& rec : records) out.insert(out.end(), rec.begin(), rec.end());
}

}  // namespace

int CCompile::GetAuxConIndex(int index) const {
    int place = 0;
    // Counts from the back because WriteAuxCntFile writes the programs in that order. With three
    // entries, a match on the last gives place 1, or 3 when the start and end programs both have
    // records; 0 means not found.
    for (auto pro = m_pAuxList.rbegin(); pro != m_pAuxList.rend(); ++pro) {
        ++place;
        if (pro->nConIndex != index) continue;
        return place + (m_StartPro.vRecords.empty() ? 0 : 1) +
               (m_EndPro.vRecords.empty() ? 0 : 1);
    }
    return 0;
}

tagAUXCON* CCompile::GetAuxDatLine(int line) {
    for (tagAUXCON& pro : m_pAuxList)
        if (pro.nDatLine == line) return &pro;
    return nullptr;
}

int CCompile::WriteAuxCntFile(const std::string& basePath) {
    CRunFile file(m_pRunFiles);
    if (!file.Open(basePath + ".dat")) return ZT_ST_CREATE_DAT_FAILED;

    const bool doubled = (m_nModeFlags & 1u) != 0;
    const int width = std::max<int>(m_nWidth, 0);
    const size_t w = static_cast<size_t>(width);
    // The main rows come from the single-layout .dat image.
    int mainLines = 0;
    // An image whose head gives another width is left out whole. Otherwise the row count is cut to
    // what the image holds: 300 rows claimed at width 200 with 50000 bytes after the head leave
    // 250. The divisor of at least 1 covers width 0.
    if (m_pDatImage.size() >= kDatHead && zt::GetU16LE(m_pDatImage.data()) == width) {
        mainLines = zt::GetU16LE(m_pDatImage.data() + 2);
        mainLines = std::min<int>(mainLines, static_cast<int>((m_pDatImage.size() - kDatHead) /
                                                              std::max<size_t>(w, 1)));
    }
    std::vector<uint8_t> body;  // the row blocks
    int total = 0;
    if (width != 0 && mainLines != 0) {
        body = PackRows(m_pDatImage.data() + kDatHead, width, mainLines, doubled);
        total = mainLines;
    }

    // Taken now because vLines is cleared below, while the end records still need the count for
    // their shift.
    const int startRows = static_cast<int>(m_StartPro.vLines.size());
    if (!m_StartPro.vLines.empty() && !m_EndPro.vLines.empty()) {
        std::vector<uint8_t> rows;
        LayRows(m_StartPro.vLines, w, rows);
        LayRows(m_EndPro.vLines, w, rows);
        const int count = startRows + static_cast<int>(m_EndPro.vLines.size());
        m_StartPro.vLines.clear();
        m_EndPro.vLines.clear();
        // The image gets the rows unpacked and at single width; doubling and packing apply to the
        // file.
        m_MacImage.SetAuxDatRows1(rows.data(), width, count);
        const std::vector<uint8_t> packed = PackRows(rows.data(), width, count, doubled);
        body.insert(body.end(), packed.begin(), packed.end());
        total += count;
    }

    if (!m_pAuxList.empty()) {
        // These programs all move by the same total, so their line numbers must already count
        // through the joined block laid out below. The shift has to come before that block is
        // added to total.
        for (tagAUXCON& pro : m_pAuxList)
            for (CntRecord& rec : pro.vRecords)
                if (!ShiftLines(rec, total)) return ZT_ST_WRITE_DAT_FAILED;
        std::vector<uint8_t> rows;
        for (auto pro = m_pAuxList.rbegin(); pro != m_pAuxList.rend(); ++pro) {
            LayRows(pro->vLines, w, rows);
            pro->vLines.clear();
        }
        const int count = w == 0 ? 0 : static_cast<int>(rows.size() / w);
        m_MacImage.SetAuxDatRows2(rows.data(), width, count);
        const std::vector<uint8_t> packed = PackRows(rows.data(), width, count, doubled);
        body.insert(body.end(), packed.begin(), packed.end());
        total += count;
    }
    // The head holds the row count in 16 bits.
    if (total > 0xFFFF) return ZT_ST_WRITE_DAT_FAILED;

    uint8_t head[kHeadBytes] = {};
    // Doubled rows hold 2 * width codes in width bytes, so width 200 goes into the head as 400.
    const int packedWidth = doubled ? width : zt::PackedRowBytes(width);
    zt::PutU16LE(head, static_cast<uint16_t>(2 * packedWidth));
    zt::PutU16LE(head + 2, static_cast<uint16_t>(total));
    const uint8_t blockHead[kHeadBytes] = {170, 'f', 0, 1};
    if (!file.Write(head, sizeof head) || !file.Write(body.data(), body.size()))
        return ZT_ST_WRITE_DAT_FAILED;
    if (!file.Write(blockHead, sizeof blockHead)) return ZT_ST_WRITE_BLOCK_HEAD_FAILED;

    // Runs after the rows are laid out and before the records are collected, so the list tested
    // below is the one this call leaves.
    DeleteExtraAuxPro();
    // The density sections and the main records: a failure of either stops the set,
    // so the program file is never replaced beside a missing control file.
    if (CActiveDumu::WriteDstFile(basePath + ".dst", m_pConList.Head()) != 0)
        return ZT_ST_WRITE_CON_FAILED;
    const int con = WriteCntFile(basePath + ".con");
    if (con != 0) return con;

    std::vector<uint8_t> records;
    if (!m_StartPro.vRecords.empty() && !m_EndPro.vRecords.empty()) {
        for (CntRecord& rec : m_StartPro.vRecords)
            if (!ShiftLines(rec, mainLines)) return ZT_ST_WRITE_DAT_FAILED;
        for (CntRecord& rec : m_EndPro.vRecords)
            if (!ShiftLines(rec, mainLines + startRows)) return ZT_ST_WRITE_DAT_FAILED;
        AppendRecords(m_StartPro.vRecords, records);
        AppendRecords(m_EndPro.vRecords, records);
        m_MacImage.SetAuxCntRecords1(records.data(),
                                     static_cast<int>(records.size() / kCntLineSize));
    }
    if (!m_pAuxList.empty()) {
        std::vector<uint8_t> aux;
        for (auto pro = m_pAuxList.rbegin(); pro != m_pAuxList.rend(); ++pro)
            AppendRecords(pro->vRecords, aux);
        m_MacImage.SetAuxCntRecords2(aux.data(), static_cast<int>(aux.size() / kCntLineSize));
        records.insert(records.end(), aux.begin(), aux.end());
        // The carriers' take-out programs go with the list.
        std::fill(std::begin(m_pGauzeAuxPro), std::end(m_pGauzeAuxPro), nullptr);
        // Cleared after the carrier pointers are reset, so that none is left pointing at a
        // destroyed entry.
        m_pAuxList.clear();
    }
    const size_t recordCount = records.size() / kCntLineSize;
    if (recordCount > 0xFFFF) return ZT_ST_WRITE_DAT_FAILED;

    uint8_t recordHead[kHeadBytes] = {};
    zt::PutU16LE(recordHead, kCntLineSize);
    zt::PutU16LE(recordHead + 2, static_cast<uint16_t>(recordCount));
    // Commit runs last, and not at all when a write fails; a staged .dat that was not committed is
    // unlinked by the CRunFile destructor.
    if (!file.Write(recordHead, sizeof recordHead) ||
        !file.Write(records.data(), records.size()) || !file.Commit())
        return ZT_ST_WRITE_DAT_FAILED;
    return 0;
}

/*
 * Walks the control records in file order and turns each cam system that works into one target
 * row, so a record makes up to three. DrawConData draws the row and moves the row counter on; the
 * helpers here refine what it left and so must run after it: one pair recolours its stitches by
 * carrier, another helper fills plane 1, the last puts the record's closing bytes on the newest
 * row. Target does the row addressing in the caller's buffers, which must come in cleared because
 * codes of 0 are not written.
 */
#include <algorithm>

#include "libs/machine_records/control_records.h"
#include "platform/win/byte_order.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/quor.h"

namespace {

constexpr int kRecordSize = kCntLineSize;
constexpr int kConRecordSize = kConLineSize;
constexpr uint8_t kVNeckGroup = 192;

struct Loop {
    int start;  // 1-based first record
    int end;    // 1-based last record
    uint8_t count;
};

// One target row: its plane-0 and plane-1 bytes and its option record.
struct Target {
    uint8_t* plane0;
    uint8_t* plane1;
    uint8_t* opt;
    int stride;
    int optWidth;
    int rows;

    uint8_t* Row0(int row) const { return plane0 + static_cast<size_t>(row) * stride; }
    uint8_t* Row1(int row) const { return plane1 + static_cast<size_t>(row) * stride; }
    uint8_t* Opt(int row) const { return opt + static_cast<size_t>(row) * optWidth; }
};

// Density sections of one system: those of its first motor, else of its second.
std::vector<DST_SECT> SystemDumu(const uint8_t* record, int system,
                                 std::span<const uint8_t> data, int sectionCount,
                                 CActiveDumu::SectionTable sections) {
    std::vector<DST_SECT> out;
    const int index = zt::GetU16LE(record + 108);
    // An empty result is no error: WriteOptions then takes the density from the record itself. The
    // index counts from 0, so sectionCount is already outside.
    if ((record[116] & 0x10) == 0 || index >= sectionCount) return out;
    std::vector<DST_SECT> all;
    CActiveDumu::GetDumuSectForLine(all, data, sections, index);
    const int motor = 2 * (system - 1);
    CActiveDumu::GetEachDumuMotorSect(out, all, motor);
    if (out.empty()) CActiveDumu::GetEachDumuMotorSect(out, all, motor + 1);
    return out;
}

// Plane 1 of a V-neck row: needles whose value is among the first n distinct values
// of the needle-data row (left to right for odd records) get the first carrier,
// the others the second; with fewer values the row stays empty.
void DrawVNeck(uint8_t* row1, const uint8_t* record, const uint8_t* con, int i,
               const uint8_t* needleData, int needleWidth, int needleRows, int needles) {
    const int line = zt::GetU16LE(record + 10);
    if (needleData == nullptr || line == 0 || line > needleRows) return;
    const uint8_t* values = needleData + static_cast<size_t>(line - 1) * needleWidth;
    std::vector<uint8_t> distinct;
    for (int k = 0; k < needles; ++k) {
        const uint8_t v = values[(i % 2 == 1) ? k : needles - 1 - k];
        if (v != 0 && std::find(distinct.begin(), distinct.end(), v) == distinct.end())
            distinct.push_back(v);
    }
    // The highest set bit gives n: 0x80 gives 0, 0x20 gives 7 - 5 = 2. A byte of 0 must skip the
    // search, which would find no bit to stop at; n stays 0 and the second carrier fills the row.
    int n = 0;
    if (con[172] != 0) {
        int high = 7;
        while ((con[172] & (1u << high)) == 0) --high;
        n = 7 - high;
    }
    if (static_cast<int>(distinct.size()) < n) return;
    for (int k = 0; k < needles; ++k) {
        const bool first = std::find(distinct.begin(), distinct.begin() + n, values[k]) !=
                           distinct.begin() + n;
        row1[k] = first ? con[70] : con[71];
    }
}

// The carrier list of a system in the two coded carrier formats; empty otherwise.
std::vector<uint8_t> CodedCarriers(const uint8_t* record, int system, int i) {
    std::vector<uint8_t> list;
    if (system > 2) return list;  // only systems 1 and 2 have carrier tables
    const bool first =
        record[cnt_at::kCarrierForm] == cnt_at::kSixteenCarriers && (record[121] & 0x80) != 0;
    const bool second = !first && (record[121] & 0x01) != 0;
    if (!first && !second) return list;
    // System 1 uses bytes 5, 15 up to 75, system 2 bytes 9, 19 up to 79: the places in the
    // ten-byte bed blocks that ReadBed passes over.
    const int base = system == 1 ? 5 : 9;
    for (int k = 0; k < 8; ++k) {
        const int place = (i % 2 == 1) ? 7 - k : k;
        const uint8_t byte = record[base + 10 * place];
        if (first) {
            // Four bits reach carriers 2 to 16, as 0 marks an unused place. Carrier 1 is named by
            // position instead: the low five bits of byte 121 count places from 1 through both
            // systems, so 12 is place 3 of system 2 (8 + 3 + 1).
            const int t = byte & 0x0F;
            if (t != 0)
                list.push_back(static_cast<uint8_t>(t + 1));
            else if ((record[121] & 0x1F) == 8 * (system - 1) + place + 1)
                list.push_back(1);
        } else if (byte != 0) {
            // The highest set bit names the carrier, bit 7 being carrier 1: 0x20 gives 8 - 5 = 3.
            int high = 7;
            while ((byte & (1u << high)) == 0) --high;
            list.push_back(static_cast<uint8_t>(8 - high));
        }
    }
    return list;
}

// Gives the stitches of the row the carrier colours of the list and sets the row's
// knit type by the number of carriers.
void ApplyCarrierList(uint8_t* row0, uint8_t* opt, const std::vector<uint8_t>& list,
                      const uint8_t* record, int i, int needles) {
    const bool stepAtFloats = (record[116] & 0x80) != 0;
    const bool odd = i % 2 == 1;
    const int last = static_cast<int>(list.size()) - 1;
    // CodedCarriers lists the places of an odd record backwards. Starting at the end and stepping
    // down brings the carriers back into place order along the needles; without the float bit the
    // list is used from its front.
    int index = (odd && stepAtFloats) ? last : 0;
    int floats = 0;
    for (int n = 0; n < needles && index >= 0 && index <= last; ++n) {
        const uint8_t code = row0[n];
        if (code == 8 || code == 9 || code == 10) {
            const int base = code == 8 ? 160 : code == 9 ? 140 : 120;
            // Code 8 with carrier 3 becomes 163, code 10 becomes 123.
            row0[n] = static_cast<uint8_t>(base + list[index]);
            // A run of stitches ends before a needle still 0 or at the last needle; testing the
            // end first keeps the read inside the row.
            if (!stepAtFloats && (n + 1 >= needles || row0[n + 1] == 0)) ++index;
        } else if (code == 16 && stepAtFloats && ++floats % 2 == 0) {
            index += odd ? -1 : 1;
        }
    }
    if (list.size() == 2) {
        opt[ZT_OPT::kKnitType] = ZtKnit::kVNeck;
        opt[ZT_OPT::kStyle] = 2;
        opt[ZT_OPT::kGauze1] = 0;
    } else if (list.size() == 1) {
        opt[ZT_OPT::kKnitType] = ZtKnit::kPlain;
        opt[ZT_OPT::kGauze1] = list[0];
    } else {
        opt[ZT_OPT::kKnitType] = ZtKnit::kFastIntasia;
    }
    opt[ZT_OPT::kWideGauze1] = 0;
}

// Clamp and cutter bytes and the end mark of the record, on the last row made.
void WriteRecordEnd(const Target& target, int lastRow, const uint8_t* record) {
    static constexpr int kSource[3] = {105, 106, 110};
    static constexpr int kDest[3] = {ZT_OPT::kClampClose, ZT_OPT::kClampOpen, ZT_OPT::kCutter};
    for (int f = 0; f < 3; ++f) {
        // In the other carrier form the byte is copied unchanged. In the sixteen-carrier form bits
        // 0 to 3 stand for the numbers 1 to 4, and a row holds one number, so set bits are spread
        // two rows apart: 0x05 puts 1 on lastRow and 3 on lastRow + 2. Those rows may lie past the
        // target, hence the bound.
        if (record[cnt_at::kCarrierForm] != cnt_at::kSixteenCarriers) {
            target.Opt(lastRow)[kDest[f]] = record[kSource[f]];
            continue;
        }
        int row = lastRow;
        for (int b = 0; b < 4; ++b) {
            if ((record[kSource[f]] & (1u << b)) == 0) continue;
            if (row < target.rows) target.Opt(row)[kDest[f]] = static_cast<uint8_t>(b + 1);
            row += 2;
        }
    }
    // The result is 0 or 1, or with bit 3 set 6 or 16: 0x09 gives 10 * 1 + 6 = 16.
    uint8_t mark = record[116] & 0x01;
    if ((record[116] & 0x08) != 0) mark = static_cast<uint8_t>(10 * mark + 6);
    target.Opt(lastRow)[ZT_OPT::kEndMark] = mark;
}

}  // namespace

int CQUOR::Incompile(uint8_t* plane0, uint8_t* plane1, int width, int rows, uint8_t* opt,
                     int optWidth, const uint8_t* needleData, int needleWidth, int needleRows,
                     const uint8_t* records, int count, const uint8_t* header,
                     const uint8_t* conRecords, int fileKind, std::span<const uint8_t> dumuData,
                     int sectionCount, CActiveDumu::SectionTable sections) {
    if (plane0 == nullptr || plane1 == nullptr || opt == nullptr || records == nullptr ||
        width <= 0 || rows <= 0 || optWidth < ZT_OPT::kSize || count < 0 || needleWidth < 0 ||
        needleRows < 0 || (fileKind == 1 && conRecords == nullptr))
        return 0;
    const Target target{plane0, plane1, opt, (width + 3) & ~3, optWidth, rows};
    const int needles = std::min(width, needleWidth);

    // Gathered in a pass of its own, so that a loop also reaches records standing before the one
    // that names it.
    std::vector<Loop> loops;
    for (int i = 0; i < count; ++i) {
        const uint8_t* record = records + static_cast<size_t>(i) * kRecordSize;
        const int start = zt::GetU16LE(record + 122);
        if (start != 0) loops.push_back({start, zt::GetU16LE(record + 124), record[126]});
    }

    int row = 0;
    for (int i = 0; i < count; ++i) {
        const uint8_t* record = records + static_cast<size_t>(i) * kRecordSize;
        const uint8_t* con =
            conRecords != nullptr ? conRecords + static_cast<size_t>(i) * kConRecordSize
                                  : nullptr;
        // A full target ends the import with the rows made so far; the record's end
        // bytes still go to its last row.
        bool full = false;
        for (int j = 1; j <= 3; ++j) {
            if (row >= rows) {
                full = true;
                break;
            }
            const std::vector<DST_SECT> dumu =
                SystemDumu(record, j, dumuData, sectionCount, sections);
            // Both pointers are taken before DrawConData moves row on. Afterwards they still name
            // the row just drawn while row is the next one, which is why plane 1 below uses row -
            // 1.
            uint8_t* row0 = target.Row0(row);
            uint8_t* o = target.Opt(row);
            if (DrawConData(row0, o, record, needleData, needleWidth, needleRows, width, j, row,
                            header, dumu) == 0) {
                // An idle system makes no row and leaves row where it was, so the count gathers in
                // the option record of the next row to be made.
                if (j <= 2) ++o[ZT_OPT::kEmptyPasses];
                continue;
            }
            if (conRecords == nullptr) {
                o[ZT_OPT::kImportCam] = static_cast<uint8_t>(j);
                zt::PutU16BE(o + ZT_OPT::kImportLine, static_cast<uint16_t>(i + 1));
            }
            for (const Loop& loop : loops) {
                // Start 3 and end 5 cover i = 2 to 4. Where ranges overlap, the loop found last
                // wins.
                if (loop.start - 1 <= i && i < loop.end) o[ZT_OPT::kEconomy1] = loop.count;
            }
            if (fileKind == 1 && con != nullptr && con[170] == kVNeckGroup) {
                o[ZT_OPT::kKnitType] = ZtKnit::kVNeck;
                o[ZT_OPT::kStyle] = 2;
                o[ZT_OPT::kGauze1] = 0;
                o[ZT_OPT::kWideGauze1] = 0;
                DrawVNeck(target.Row1(row - 1), record, con, i, needleData, needleWidth,
                          needleRows, needles);
            }
            if (fileKind == 2) {
                // Has to follow DrawConData, since it replaces the codes 8, 9 and 10 and the
                // carrier fields written there.
                const std::vector<uint8_t> list = CodedCarriers(record, j, i);
                if (!list.empty()) ApplyCarrierList(row0, o, list, record, i, needles);
            }
        }
        // Until a first row exists there is none to take the end bytes.
        if (row > 0) WriteRecordEnd(target, row - 1, record);
        if (full) break;
    }
    return row;
}

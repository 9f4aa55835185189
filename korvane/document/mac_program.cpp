#include "korvane/document/mac_program.h"

#include <algorithm>
#include <cstring>

#include "korvane/document/needle_files.h"
#include "libs/density/active_dumu.h"
#include "libs/draw/convert_mac.h"
#include "libs/machine_records/con_to_cnt.h"
#include "libs/machine_records/machine_file_sizes.h"
#include "platform/win/ascii_case.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

constexpr int kFormRows182 = 20;  // rows the import allows beyond the 182-byte records
constexpr int kRowsPer128 = 4;    // a 128-byte record makes up to three rows, and one spare

// The import reads every colour value of a list (an unused place is 0 and sets bit 0),
// the racking flags of nibble 0xB, and keeps the panel bytes; the carrier group goes to
// byte 86, not 121 (ConvertConRecord).
constexpr ConToCntOptions kImportConToCnt{
    ConToCntOptions::ColourList::kEveryByte,
    {ConRackingRule::OverRack::kByHighNibble, 0xB},
    true,
    false,
};

// The needle values of a needle file, checked against its size: one byte per needle
// beside 182-byte records, else packed rows of a .dat or a .PAT. The canvas limits are
// the resize's to check.
bool ReadNeedles(const std::vector<uint8_t>& file, bool packed, bool pat, MacProgram& out) {
    const NeedleFileForm form = !packed ? NeedleFileForm::kByteDat : pat ? NeedleFileForm::kPat : NeedleFileForm::kPackedDat;
    NeedleRead read = DecodeNeedleFile(file, form);
    if (read.status != NeedleRead::Status::kRead) return false;
    out.needleWidth = read.block.width;
    out.needleRows = read.block.height;
    out.needles = std::move(read.block.codes);
    return true;
}

// The control records after the head, in both forms.
bool ReadRecords(const std::vector<uint8_t>& file, MacProgram& out) {
    size_t count = 0;
    if (out.form == ConFileForm::kCon182) {
        count = zt::GetU16LE(file.data() + kConFileCountAt);
        if (count == 0 || file.size() < kConFileHead + count * kConLineSize) return false;
        out.conRecords.assign(file.begin() + kConFileHead, file.begin() + kConFileHead + count * kConLineSize);
        out.records.resize(count * kCntLineSize);
        ConvertConRecord(out.records.data(), out.conRecords.data(), static_cast<int>(count));
        out.rowsNeeded = static_cast<int64_t>(count) + kFormRows182;
    } else {
        count = file.size() / kCntLineSize;
        if (count < 2) return false;
        --count;
        out.records.assign(file.begin() + kCntFileHead, file.begin() + kCntFileHead + count * kCntLineSize);
        out.conRecords.assign(count * kConLineSize, 0);
        out.rowsNeeded = static_cast<int64_t>(count) * kRowsPer128;
    }
    out.count = static_cast<int>(count);
    std::memcpy(out.header.data(), file.data(), out.header.size());
    return true;
}

// The density sections beside a ".con": none without a .dst; a .dst that does not read
// refuses the program rather than import it without its densities.
bool ReadSections(const std::string& path, MacProgram& out) {
    if (!zt::FindPathNoCase(path)) return true;
    std::vector<uint16_t> counts;
    std::optional<std::vector<uint8_t>> data = CActiveDumu::ReadDstFile(path, counts);
    if (!data) return false;
    out.dumu = std::move(*data);
    for (const uint16_t n : counts) out.sections.emplace_back(0, n);
    return true;
}

}  // namespace

ConFileForm DetectConForm(size_t size, uint16_t count) {
    if (size % kCntLineSize != 0 || size == kConFileHead + static_cast<size_t>(count) * kConLineSize)
        return ConFileForm::kCon182;
    return ConFileForm::kCnt128;
}

void ConvertConRecord(uint8_t* out, const uint8_t* in, int count) {
    for (int i = 0; i < count; ++i) {
        tagCONLINE con;
        std::memcpy(&con, in + static_cast<size_t>(i) * kConLineSize, sizeof con);
        tagCNTLINE cnt = ConToCntLine(con, kImportConToCnt);
        // The intarsia carrier word, the carrier in/out mark and the carrier group go to
        // the carrier bytes of the first systems, where the import reads them.
        cnt.gauze[0].bHigh = con.bYintaHigh;
        cnt.gauze[0].bMark = static_cast<uint8_t>(con.bGauzeIO | 0x80);
        cnt.gauze[1].bHigh = con.bYintaLow;
        cnt.gauze[2].bHigh = con.bGauzeGroup;
        std::memcpy(out + static_cast<size_t>(i) * kCntLineSize, &cnt, sizeof cnt);
    }
}

std::optional<MacProgram> ReadMacProgram(const std::string& controlPath) {
    const std::string base = zt::StripExtension(controlPath);
    const bool cnt = zt::HasExtensionNoCase(controlPath, "CNT");
    const std::optional<std::vector<uint8_t>> control = zt::ReadWholeFile(controlPath, kControlFileLargest);
    const std::optional<std::vector<uint8_t>> needles = zt::ReadFileNoCase(base + (cnt ? ".PAT" : ".dat"), kNeedleFileLargest);
    if (!control || !needles || control->size() < kConFileHead) return std::nullopt;

    MacProgram program;
    program.form = DetectConForm(control->size(), zt::GetU16LE(control->data() + kConFileCountAt));
    if (cnt && program.form == ConFileForm::kCon182) return std::nullopt;
    if (!ReadNeedles(*needles, program.form == ConFileForm::kCnt128, cnt, program)) return std::nullopt;
    if (!ReadRecords(*control, program)) return std::nullopt;
    if (cnt) {
        draw::ConvertMac(program.records.data(), program.count, 0);
    } else if (!ReadSections(base + ".dst", program)) {
        return std::nullopt;
    }
    return program;
}

}  // namespace korvane

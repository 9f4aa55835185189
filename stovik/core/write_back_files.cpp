#include "stovik/core/write_back_files.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"
#include "stovik/core/machine_files_read.h"

namespace stovik {
namespace {

constexpr size_t kConHead = kConFileHead;
constexpr size_t kCntHead = kCntFileHead;
constexpr uint8_t kSixteenCarriers = 0xAA;
constexpr int kCheckByte = 118;

void ShowError(const char* text) {
    zt::MessageBox(text, "信息", zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
}

// The control file to rewrite; it must exist.
std::optional<zt::FoundFile> OpenControlFile(const std::string& path) {
    std::optional<zt::FoundFile> file = zt::ReadFoundFile(path);
    if (!file) ShowError("创建控制文件失败");
    return file;
}

bool Replace(const zt::FoundFile& file, const std::vector<uint8_t>& content) {
    if (zt::WriteFileAtomic(file.path, content)) return true;
    ShowError("写控制数据失败");
    return false;
}

// The file's head (zero-padded to `head` bytes) followed by the records.
std::vector<uint8_t> HeadAndRecords(const std::vector<uint8_t>& old, size_t head,
                                    const std::vector<tagCNTLINE>& lines) {
    std::vector<uint8_t> out(head, 0);
    std::copy_n(old.begin(), std::min(old.size(), head), out.begin());
    const size_t size = lines.size() * kCntLineSize;
    out.resize(head + size);
    if (size != 0) std::memcpy(out.data() + head, lines.data(), size);
    return out;
}

// The colour indices 1-15 of a selector, ascending, into a 15-byte list.
void PutColourList(uint8_t* list, const uint8_t* selector) {
    const uint16_t mask = zt::GetU16LE(selector);
    std::memset(list, 0, 15);
    int place = 0;
    for (int n = 1; n <= 15; ++n)
        if (mask & (1u << n)) list[place++] = static_cast<uint8_t>(n);
}

// The 182-byte record holds one clamp number; a line in the sixteen-carrier form holds
// a set there (clamp n = bit n - 1), of which the lowest clamp is kept.
uint8_t ClampNumber(const uint8_t* r, int at) {
    if (r[98] != kSixteenCarriers) return r[at];
    for (int n = 1; n <= 8; ++n)
        if (r[at] & (1u << (n - 1))) return static_cast<uint8_t>(n);
    return 0;
}

// A pass only 128-byte records can carry: blocks of systems 2-4 or a second racking.
bool NeedsWideRecord(const tagCNTLINE& line) {
    const uint8_t* r = Bytes(line);
    return std::any_of(r + 20, r + 80, [](uint8_t b) { return b != 0; }) || r[113] != 0 ||
           r[117] != 0;
}

bool SaveCnt(const std::string& base, const std::vector<tagCNTLINE>& lines, int controllerType) {
    auto file = OpenControlFile(base + ".cnt");
    if (!file) return false;
    std::vector<tagCNTLINE> copy = lines;
    for (tagCNTLINE& line : copy) ConvertCntRecord(line, controllerType);
    return Replace(*file, HeadAndRecords(file->bytes, kCntHead, copy));
}

}  // namespace

void ConvertToConLine(const tagCNTLINE& line, uint8_t* d) {
    const uint8_t* s = Bytes(line);
    d[0] = s[10];
    d[1] = s[11];
    d[2] = s[111];
    d[3] = s[110];
    d[6] = ClampNumber(s, 105);
    d[7] = ClampNumber(s, 106);
    d[8] = s[16];
    PutColourList(d + 9, s + 17);
    PutColourList(d + 40, s + 13);
    std::memset(d + 70, 0, 8);
    int place = 0;
    for (int b = 7; b >= 0; --b)
        if (s[81] & (1u << b)) d[70 + place++] = static_cast<uint8_t>(8 - b);
    d[86] = s[6];
    PutColourList(d + 87, s + 3);
    PutColourList(d + 118, s + 7);
    d[148] = s[0];
    d[149] = s[1];
    std::memcpy(d + 156, s + 92, 5);
    d[161] = s[108];

    const int flags = s[100] >> 4;
    const int low = s[100] & 0x0F;
    d[162] = (flags == 0xC || flags == 0xD || flags == 0xE) ? 0x80 : 0x40;
    int h = 0;
    if (flags == 0x9 || flags == 0xD) h = 0xC;
    else if (flags == 0xA || flags == 0xE) h = 0xD;
    else if (low == 1) h = 0xF;
    else if (low == 8) h = 0xB;
    else if ((s[101] >> 6) == 1) h = 0xE;
    d[163] = static_cast<uint8_t>((h << 4) | (s[101] & 0x0F));

    d[165] = s[115];
    d[167] = s[112];
    d[168] = s[97];
    d[169] = s[120];
    d[171] = s[107];
    d[174] = s[119];
    d[175] = s[116];
    std::memcpy(d + 176, s + 122, 6);

    // The second copy of each bed that the compiler writes beside the first.
    std::memcpy(d + 4, d + 0, 2);
    d[24] = d[8];
    std::memcpy(d + 25, d + 9, 15);
    std::memcpy(d + 55, d + 40, 15);
    std::memcpy(d + 78, d + 70, 8);
    d[102] = d[86];
    std::memcpy(d + 103, d + 87, 15);
    std::memcpy(d + 133, d + 118, 15);
    std::memcpy(d + 152, d + 148, 2);
}

void ConvertCntRecord(tagCNTLINE& line, int controllerType) {
    uint8_t* r = Bytes(line);
    r[95] |= 0x80;
    r[96] |= 0x80;
    r[113] |= 0x80;
    r[81] = zt::ReverseBits(r[81]);
    r[84] = zt::ReverseBits(r[84]);
    if (controllerType == 1) {
        // The controller keeps the loop as (first line - 1, count) and the second
        // density in byte 125, which reading moved to 122-126 and 102.
        const uint16_t first = zt::GetU16LE(r + 122);
        zt::PutU16LE(r + 117, static_cast<uint16_t>(first != 0 ? first - 1 : 0));
        r[119] = r[126];
        std::memset(r + 122, 0, 6);
        r[125] = r[102];
        const uint8_t b = r[100];
        r[100] = static_cast<uint8_t>((b & 0xF0) | ((b & 0x01) << 1) | ((b & 0x02) >> 1));
    } else {
        std::memset(r + 122, 0, 6);
        r[100] &= static_cast<uint8_t>(~0x08u);
    }
}

bool SaveConFile182(const std::string& base, const std::vector<tagCNTLINE>& lines) {
    auto file = OpenControlFile(base + ".con");
    if (!file) return false;
    const std::vector<uint8_t>& old = file->bytes;
    const size_t oldCount = old.size() >= kConHead ? zt::GetU16LE(old.data() + 2) : 0;
    if (lines.size() > 0xFFFF || old.size() != kConHead + oldCount * kConLineSize ||
        lines.size() != oldCount || std::any_of(lines.begin(), lines.end(), NeedsWideRecord)) {
        ShowError("写控制数据失败");
        return false;
    }
    std::vector<uint8_t> out = old;
    for (size_t k = 0; k < lines.size(); ++k)
        ConvertToConLine(lines[k], out.data() + kConHead + k * kConLineSize);
    return Replace(*file, out);
}

bool SaveConFile128(const std::string& base, const std::vector<tagCNTLINE>& lines) {
    auto file = OpenControlFile(base + ".con");
    if (!file) return false;
    std::vector<uint8_t> out = HeadAndRecords(file->bytes, kCntHead, lines);
    if (out[4] == 0xAA && out[5] == 0x01 && out[6] == 0x01) {
        for (size_t at = kCntHead; at < out.size(); at += kCntLineSize) {
            out[at + kCheckByte] = 0;
            uint8_t check = 0;
            for (int i = 0; i < kCntLineSize; ++i) check ^= out[at + i];
            out[at + kCheckByte] = check;
        }
    }
    return Replace(*file, out);
}

bool SaveCntFileType1(const std::string& base, const std::vector<tagCNTLINE>& lines) {
    return SaveCnt(base, lines, 1);
}

bool SaveCntFileType2(const std::string& base, const std::vector<tagCNTLINE>& lines) {
    return SaveCnt(base, lines, 2);
}

bool SaveControlFile(ControlFileForm form, const std::string& base,
                     const std::vector<tagCNTLINE>& lines) {
    switch (form) {
    case ControlFileForm::Con182: return SaveConFile182(base, lines);
    case ControlFileForm::Con128: return SaveConFile128(base, lines);
    case ControlFileForm::CntType1: return SaveCntFileType1(base, lines);
    case ControlFileForm::CntType2: return SaveCntFileType2(base, lines);
    }
    return false;
}

}  // namespace stovik

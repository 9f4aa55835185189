/*
 * Writes edited control lines back into an existing .con or .cnt file. SaveControlFile picks the
 * writer by file form; each writer reads the old file first, builds the whole new content in
 * memory and passes it to Replace, so a file that cannot be read or is refused stays untouched.
 * The 182-byte form patches the old records through ConvertToConLine, while the 128-byte forms
 * take over only the old head and lay out the records anew. The caller's lines are never changed,
 * since the .cnt writers convert a copy.
 */
#include "stovik/core/write_back_files.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "libs/machine_records/machine_file_sizes.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"
#include "stovik/core/machine_files_read.h"

namespace stovik {
namespace {

constexpr size_t kConHead = kConFileHead;
constexpr size_t kCntHead = kCntFileHead;
constexpr int kCheckByte = 118;

void ShowError(const char* text) {
    zt::MessageBox(text, "信息", zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
}

// The control file to rewrite; it must exist.
std::optional<zt::FoundFile> OpenControlFile(const std::string& path) {
    std::optional<zt::FoundFile> file = zt::ReadFoundFile(path, kControlFileLargest);
    if (!file) ShowError("创建控制文件失败");
    return file;
}

bool Replace(const zt::FoundFile& file, const std::vector<uint8_t>& content) {
    // Goes to the path the read returned, so the file replaced is the one whose head was taken.
    if (zt::WriteFileAtomic(file.path, content)) return true;
    ShowError("写控制数据失败");
    return false;
}

// The file's head (zero-padded to `head` bytes) followed by the records.
std::vector<uint8_t> HeadAndRecords(const std::vector<uint8_t>& old, size_t head,
                                    const std::vector<tagCNTLINE>& lines) {
    std::vector<uint8_t> out(head, 0);
    // An old file shorter than the head leaves zeros after its last byte. Whatever followed the
    // head is dropped, so a file that held more records shrinks.
    std::copy_n(old.begin(), std::min(old.size(), head), out.begin());
    const size_t size = lines.size() * kCntLineSize;
    out.resize(head + size);
    // Without lines data() may be null, which memcpy does not accept even for zero bytes.
    if (size != 0) std::memcpy(out.data() + head, lines.data(), size);
    return out;
}

// The colour indices 1-15 of a selector, ascending, into a 15-byte list.
void PutColourList(uint8_t (&list)[15], uint16_t mask) {
    std::memset(list, 0, sizeof list);
    int place = 0;
    // Bit n stands for colour n and bit 0 is passed over: 0x0025 gives 2, 5 and then zeros.
    // Fifteen set bits just fill the list.
    for (int n = 1; n <= 15; ++n)
        if (mask & (1u << n)) list[place++] = static_cast<uint8_t>(n);
}

// The 182-byte record holds one clamp number; a line in the sixteen-carrier form holds
// a set there (clamp n = bit n - 1), of which the lowest clamp is kept.
uint8_t ClampNumber(const tagCNTLINE& line, int at) {
    const uint8_t value = CntParam(line, at);
    if (CntParam(line, cnt_at::kCarrierForm) != cnt_at::kSixteenCarriers) return value;
    // The set 0x14 (clamps 3 and 5) gives 3; an empty set falls through to 0.
    for (int n = 1; n <= 8; ++n)
        if (value & (1u << (n - 1))) return static_cast<uint8_t>(n);
    return 0;
}

// The 182-byte racking word (side in the low byte) of the 128-byte racking bytes.
uint16_t ConRackingWord(uint8_t flags, uint8_t amount) {
    const int group = flags >> 4;
    const int low = flags & 0x0F;
    const uint8_t side = (group == 0xC || group == 0xD || group == 0xE) ? 0x80 : 0x40;
    int h = 0;
    // The order of the tests is a priority: groups 9, D, A and E settle the upper nibble alone,
    // the low flag nibble counts only for other groups, and bits 6-7 of the amount come last.
    // Flags 0xD1 with amount 0x03 give side 0x80 and h 0xC, so the word is 0xC380, although low is
    // 1.
    if (group == 0x9 || group == 0xD) h = 0xC;
    else if (group == 0xA || group == 0xE) h = 0xD;
    else if (low == 1) h = 0xF;
    else if (low == 8) h = 0xB;
    else if ((amount >> 6) == 1) h = 0xE;
    return static_cast<uint16_t>(side | (((h << 4) | (amount & 0x0F)) << 8));
}

// A pass only 128-byte records can carry: blocks of systems 2-4 or a second racking.
bool NeedsWideRecord(const tagCNTLINE& line) {
    const uint8_t* r = Bytes(line);
    // Bytes 20-79 hold the three blocks in one run. ConvertToConLine reads only the first two beds
    // and one racking, so a line with anything here would lose it without notice.
    return std::any_of(r + 20, r + 80, [](uint8_t b) { return b != 0; }) || r[113] != 0 ||
           r[117] != 0;
}

bool SaveCnt(const std::string& base, const std::vector<tagCNTLINE>& lines, int controllerType) {
    auto file = OpenControlFile(base + ".cnt");
    if (!file) return false;
    // The conversion works in place and must run once per line, because a second run would turn
    // the reversed bytes back. Converting the caller's lines would spoil them for the next save.
    std::vector<tagCNTLINE> copy = lines;
    for (tagCNTLINE& line : copy) ConvertCntRecord(line, controllerType);
    return Replace(*file, HeadAndRecords(file->bytes, kCntHead, copy));
}

}  // namespace

void ConvertToConLine(const tagCNTLINE& line, uint8_t* out) {
    tagCONLINE d;
    // Loading the old record first is what lets fields not set below survive. The copy in and out
    // also avoids using the struct through an address that may not be aligned for it.
    std::memcpy(&d, out, sizeof d);
    const tagCNTBED& front = line.bed[0];
    const tagCNTBED& back = line.bed[1];
    d.wBackLine = back.wLine;
    d.bQidi = CntParam(line, cnt_at::kQidi);
    d.bScissors = CntParam(line, cnt_at::kScissors);
    d.bClamp = ClampNumber(line, cnt_at::kClampClose);
    d.bRelease = ClampNumber(line, cnt_at::kClampOpen);
    d.bBackCmd = back.bCmd2;
    PutColourList(d.bBackColor3, back.wColor2);
    PutColourList(d.bBackColor2, back.wColor1);
    std::memset(d.bGauze, 0, sizeof d.bGauze);
    int place = 0;
    // Bit 7 gives number 1 and bit 0 number 8, so 0xA0 becomes 1, 3; the memset above supplies the
    // zeros after them.
    for (int b = 7; b >= 0; --b)
        if (line.gauze[0].bLow & (1u << b)) d.bGauze[place++] = static_cast<uint8_t>(8 - b);
    d.bFrontCmd = front.bCmd2;
    PutColourList(d.bFrontColor0, front.wColor1);
    PutColourList(d.bFrontColor1, front.wColor2);
    d.wFrontLine = front.wLine;
    d.bDumu = CntParam(line, cnt_at::kDumu);
    d.bSpeed = CntParam(line, cnt_at::kSpeed);
    d.bLabu = CntParam(line, cnt_at::kLabu);
    d.bFulabu = CntParam(line, cnt_at::kFulabu);
    d.bKaihe = CntParam(line, cnt_at::kKaihe);
    d.bRetLen = CntParam(line, cnt_at::kRetLen);
    d.wRock = ConRackingWord(CntParam(line, cnt_at::kRacking), CntParam(line, cnt_at::kRackingAmount));
    d.bConMark = CntParam(line, cnt_at::kConMark);
    d.bQdLali = CntParam(line, cnt_at::kQdLali);
    d.bSpread = CntParam(line, cnt_at::kSpread);
    d.bSink = CntParam(line, cnt_at::kSink);
    d.bStopPos = CntParam(line, cnt_at::kStopPos);
    d.bDumuAdjust = CntParam(line, cnt_at::kDumuAdjust);
    d.bEnd = CntParam(line, cnt_at::kEnd);
    d.wLoopFirst = CntParamU16(line, cnt_at::kLoopFirst);
    d.wLoopLast = CntParamU16(line, cnt_at::kLoopLast);
    d.wLoopCount = CntParamU16(line, cnt_at::kLoopCount);

    // The second copy of each bed that the compiler writes beside the first.
    d.wBackLine2 = d.wBackLine;
    // The copies are taken from the finished fields of d, so these lines must stay below the ones
    // that set the first copies.
    d.bBackCmd2 = d.bBackCmd;
    std::memcpy(d.bBackColor3b, d.bBackColor3, sizeof d.bBackColor3b);
    std::memcpy(d.bBackColor2b, d.bBackColor2, sizeof d.bBackColor2b);
    std::memcpy(d.bGauze2, d.bGauze, sizeof d.bGauze2);
    d.bFrontCmd2 = d.bFrontCmd;
    std::memcpy(d.bFrontColor0b, d.bFrontColor0, sizeof d.bFrontColor0b);
    std::memcpy(d.bFrontColor1b, d.bFrontColor1, sizeof d.bFrontColor1b);
    d.wFrontLine2 = d.wFrontLine;
    std::memcpy(out, &d, sizeof d);
}

void ConvertCntRecord(tagCNTLINE& line, int controllerType) {
    uint8_t* r = Bytes(line);
    r[95] |= 0x80;
    r[96] |= 0x80;
    r[113] |= 0x80;
    // These are the low carrier bytes of systems 1 and 2. PutCarriers puts carrier 1 in bit 7; the
    // .cnt file gets it in bit 0.
    r[81] = zt::ReverseBits(r[81]);
    r[84] = zt::ReverseBits(r[84]);
    if (controllerType == 1) {
        // The controller keeps the loop as (first line - 1, count) and the second
        // density in byte 125, which reading moved to 122-126 and 102.
        const uint16_t first = zt::GetU16LE(r + 122);
        zt::PutU16LE(r + 117, static_cast<uint16_t>(first != 0 ? first - 1 : 0));
        r[119] = r[126];
        // Must come after bytes 122, 123 and 126 are read and before byte 125 receives the
        // density, which it would otherwise wipe.
        std::memset(r + 122, 0, 6);
        r[125] = r[102];
        const uint8_t b = r[100];
        // Keeps the high nibble, swaps bits 0 and 1 and drops bits 2-3: 0x91 becomes 0x92.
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
    // The head holds the record count in bytes 2-3, low byte first. A file too short for a head
    // counts as 0 records and then fails the size test below.
    const size_t oldCount = old.size() >= kConHead ? zt::GetU16LE(old.data() + 2) : 0;
    // Line k overwrites record k in place, so head count, file size and number of lines must all
    // agree; otherwise a line would inherit the kept bytes of an unrelated record or land past the
    // end.
    if (lines.size() > 0xFFFF || old.size() != kConHead + oldCount * kConLineSize ||
        lines.size() != oldCount || std::any_of(lines.begin(), lines.end(), NeedsWideRecord)) {
        ShowError("写控制数据失败");
        return false;
    }
    // As the number of records is unchanged, the old head stays valid, its count included.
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
            // Zeroed first so that the old check value does not enter the sum. Afterwards the XOR
            // over the whole record, check byte included, is 0.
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
    // Reached for a value that no case handles; no file is opened and no message shown.
    return false;
}

}  // namespace stovik

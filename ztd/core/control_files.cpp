#include "ztd/core/control_files.h"

#include <cstring>
#include <span>

#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/program_folder.h"

namespace ztd {
namespace {

constexpr size_t kConHead = 4;
constexpr size_t kRecord = kControlRecordSize;
constexpr int kCarrierBytes[] = {81, 84, 87, 90};
constexpr int kRackingByte = 100;
constexpr int kRackingAmountByte = 101;
constexpr uint8_t kCarriers = 8;

uint8_t& Param(tagCNTLINE& line, int recordByte) {
    return line.bParam[recordByte - tagCNTLINE::kParamStart];
}

// Bit v set for every listed value v of 0-15.
uint16_t ColourSet(std::span<const uint8_t> values) {
    uint16_t set = 0;
    for (const uint8_t v : values)
        if (v <= 15) set = static_cast<uint16_t>(set | (1u << v));
    return set;
}

// Carrier c of 1-8 in bit 8 - c (carrier 1 in bit 7); other numbers set nothing.
uint8_t CarrierSet(std::span<const uint8_t> carriers) {
    uint8_t set = 0;
    for (const uint8_t c : carriers)
        if (c >= 1 && c <= kCarriers) set = static_cast<uint8_t>(set | (1u << (kCarriers - c)));
    return set;
}

// Racking flags from the side byte and the amount-and-flags byte of a 182-byte record.
uint8_t RackingFlags(uint8_t side, uint8_t t) {
    const uint8_t high = t >> 4;
    uint8_t flags = 0;
    if (side == 0x80) flags = high == 0xD ? 224 : high == 0xC ? 208 : 192;
    else if (side == 0x40) flags = high == 0xD ? 160 : high == 0xC ? 144 : 128;
    if (t >= 240) flags |= 0x01;
    if (high == 0xA) flags |= 0x08;
    return flags;
}

uint8_t RackingAmount(uint8_t t) {
    return static_cast<uint8_t>((t & 0x0F) | ((t >> 4) == 0xE ? 0x40 : 0));
}

ControlRecords TakeRecords(const uint8_t* first, size_t count) {
    ControlRecords out;
    out.count = static_cast<int>(count);
    out.bytes.assign(first, first + count * kRecord);
    return out;
}

}  // namespace

tagCNTLINE ConvertConLine(const tagCONLINE& s) {
    tagCNTLINE d;
    std::memset(&d, 0, sizeof d);
    tagCNTBED& front = d.bed[0];
    front.wLine = s.wFrontLine;
    front.bCmd = front.bCmd2 = s.bFrontCmd;
    front.wColor1 = ColourSet(s.bFrontColor0);
    front.wColor2 = ColourSet(s.bFrontColor1);
    tagCNTBED& back = d.bed[1];
    back.wLine = s.wBackLine;
    back.bCmd = back.bCmd2 = s.bBackCmd;
    back.wColor1 = ColourSet(s.bBackColor2);
    back.wColor2 = ColourSet(s.bBackColor3);
    d.gauze[0].bLow = CarrierSet(s.bGauze);

    const uint8_t side = static_cast<uint8_t>(s.wRock & 0xFF);
    const uint8_t t = static_cast<uint8_t>(s.wRock >> 8);
    Param(d, 92) = s.bDumu;
    Param(d, 93) = s.bSpeed;
    Param(d, 94) = s.bLabu;
    Param(d, 95) = s.bFulabu;
    Param(d, 96) = s.bKaihe;
    Param(d, 97) = s.bSpread;
    Param(d, kRackingByte) = RackingFlags(side, t);
    Param(d, kRackingAmountByte) = RackingAmount(t);
    Param(d, 107) = s.bStopPos;
    Param(d, 108) = s.bRetLen;
    Param(d, 116) = s.bEnd;
    Param(d, 119) = s.bDumuAdjust;
    Param(d, 120) = s.bSink;
    Param(d, 121) = s.bGauzeGroup;
    zt::PutU16LE(&Param(d, 122), s.wLoopFirst);
    zt::PutU16LE(&Param(d, 124), s.wLoopLast);
    zt::PutU16LE(&Param(d, 126), s.wLoopCount);
    return d;
}

void CorrectCntRecords(uint8_t* records, int count, int controllerType) {
    for (int k = 0; k < count; ++k) {
        uint8_t* r = records + static_cast<size_t>(k) * kRecord;
        for (const int offset : kCarrierBytes)
            if (r[offset] != 0) r[offset] = zt::ReverseBits(r[offset]);
        if (controllerType == 1) {
            uint8_t& b = r[kRackingByte];
            b = static_cast<uint8_t>((b & ~0x03u) | ((b & 0x01u) << 1) | ((b & 0x02u) >> 1));
        }
    }
}

std::optional<ControlRecords> ReadConLong(const std::string& path) {
    const std::optional<std::vector<uint8_t>> file = zt::ReadFileNoCase(path);
    if (!file || file->size() < kConHead) return std::nullopt;
    const size_t count = zt::GetU16LE(file->data() + 2);
    if (count == 0 || file->size() != kConHead + count * kConLineSize) return std::nullopt;

    ControlRecords out;
    out.count = static_cast<int>(count);
    out.bytes.resize(count * kRecord);
    for (size_t k = 0; k < count; ++k) {
        tagCONLINE in;
        std::memcpy(&in, file->data() + kConHead + k * kConLineSize, sizeof in);
        const tagCNTLINE line = ConvertConLine(in);
        std::memcpy(out.bytes.data() + k * kRecord, &line, sizeof line);
    }
    return out;
}

std::optional<ControlRecords> ReadConFile(const std::string& path) {
    const std::optional<std::vector<uint8_t>> file = zt::ReadFileNoCase(path);
    if (!file || file->size() % kRecord != 0 || file->size() < 2 * kRecord) return std::nullopt;
    return TakeRecords(file->data() + kRecord, file->size() / kRecord - 1);
}

std::optional<ControlRecords> ReadCntFile(const std::string& path, int controllerType) {
    std::optional<ControlRecords> records = ReadConFile(path);
    if (records) CorrectCntRecords(records->bytes.data(), records->count, controllerType);
    return records;
}

}  // namespace ztd

#include "dezad/core/control_lines.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace dezad {
namespace {

constexpr int kSystems = 4;
constexpr int kMaxCarriers = 8;
constexpr uint8_t kExtendedCarriers = 0xAA;  // byte 98: bytes 80, 83, 86, 89 hold carriers 9-16

template <typename T>
const uint8_t* Raw(const T& record) {
    return reinterpret_cast<const uint8_t*>(&record);
}

uint8_t Param(const tagCNTLINE& line, int offset) {
    return line.bParam[offset - tagCNTLINE::kParamStart];
}

bool In(int value, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), value) != codes.end();
}

// Action byte of a 182-byte command.
uint8_t ConCommandAction(uint8_t command) {
    switch (command) {
        case 1: return 0x02;
        case 4: return 0x50;
        case 6: return 0x52;
        case 7: return 0x51;
        case 8: return 0x01;
        case 10: return 0x30;
        case 12: return 0x61;
        case 13: return 0x31;
        case 16: return 0x04;
        default: return 0x00;
    }
}

// 128-byte racking of a 182-byte line (bytes 162 and 163).
uint8_t ConRackingGroup(uint8_t side, uint8_t rock) {
    const bool far = (rock & 0xD0) != 0;
    uint8_t group = 0;
    if (side == 0x80) group = far ? 0xE0 : 0xC0;
    else if (side == 0x40) group = far ? 0xA0 : 0x80;
    const int high = rock >> 4;
    if (high == 0xF) group |= 0x01;
    if (high == 0xB) group |= 0x08;
    return group;
}

int MainActionOf(uint8_t command, int type) {
    if (type == 1) {
        if (In(command, {8, 13, 14, 24})) return kActKnit;
        if (command == 1) return kActTransfer;
        return 0;
    }
    if (In(command, {7, 8, 12, 13, 24})) return kActKnit;
    if (command == 1 || (type != 2 && command == 6)) return kActTransfer;
    if (type != 2 && command == 16) return kActKnitArrow;
    return 0;
}

int SecondaryActionOf(uint8_t command, int type) {
    if (In(command, {10, 13})) return kActTuck;
    if (In(command, {22, 24})) return kActTuck2;
    if (type == 1) return In(command, {11, 14}) ? kActThick : 0;
    if (command == 12) return kActThick;
    if (type == 2) return command == 7 ? kActCarried : 0;
    return In(command, {4, 6, 7}) ? kActCarried : 0;
}

uint8_t ActionByte(uint8_t mainCommand, uint8_t secondCommand, int type) {
    return static_cast<uint8_t>(MainActionOf(mainCommand, type) |
                                (SecondaryActionOf(secondCommand, type) << 4));
}

// Selection values 1-15 of a 16-bit selector; bit 0 means nothing here.
void FillValues(uint8_t (&values)[15], uint16_t selector) {
    for (int k = 1; k <= 15; ++k) {
        if ((selector & (1u << k)) != 0) values[k - 1] = static_cast<uint8_t>(k);
    }
}

class CarrierList {
public:
    explicit CarrierList(tagPASSDATA& record) : m_rRecord(record) {}
    void Restart() {
        std::fill(std::begin(m_rRecord.bGauze), std::end(m_rRecord.bGauze), 0);
        m_nCount = 0;
    }
    bool Full() const { return m_nCount == kMaxCarriers; }
    void Add(int carrier) {
        if (!Full()) m_rRecord.bGauze[m_nCount++] = static_cast<uint8_t>(carrier);
    }

private:
    tagPASSDATA& m_rRecord;
    int m_nCount = 0;
};

void FillCarriers(tagPASSDATA& record, const tagCNTLINE& line, int system, int index,
                  int type) {
    CarrierList carriers(record);
    const tagCNTGAUZE& gauze = line.gauze[system - 1];
    const bool extended = Param(line, 98) == kExtendedCarriers;
    if (type == 0 || type == 5) {
        const uint16_t mask = static_cast<uint16_t>((gauze.bLow << 8) | (extended ? gauze.bHigh : 0));
        for (int bit = 15; bit >= 0 && !carriers.Full(); --bit) {
            if ((mask & (1u << bit)) != 0) carriers.Add(16 - bit);
        }
    } else {
        for (int bit = 0; bit < 8; ++bit) {
            if ((gauze.bLow & (1u << bit)) != 0) carriers.Add(bit + 1);
        }
    }

    const uint8_t slotByte = Param(line, 121);
    if (system > 2 || slotByte == 0) return;
    // Per-system carrier form: one carrier byte per half-block names the carrier of
    // each needle run, right to left on odd lines.
    record.bYintaHigh = slotByte;
    record.bYintaLow = kPerSystemForm;
    carriers.Restart();
    for (int n = 0; n < kMaxCarriers; ++n) {
        const int k = index % 2 == 0 ? n : kMaxCarriers - 1 - n;
        const uint8_t v = system == 1 ? line.bed[k].bGauze1 : line.bed[k].bGauze2;
        const int slot = k + 1 + (system == 2 ? kMaxCarriers : 0);
        if (extended) {
            if (v >= 1 && v <= 15) carriers.Add(v + 1);
            else if (v == 0 && slot == (slotByte & 0x1F)) carriers.Add(1);
        } else if (v != 0) {
            carriers.Add(8 - (std::bit_width(v) - 1));
        }
    }
}

void FillParams(tagPASSDATA& record, const tagCNTLINE& line, int type) {
    record.bParam[0] = Param(line, 92);
    record.bParam[1] = Param(line, 93);
    record.bParam[2] = Param(line, 94);
    record.bParam[3] = Param(line, 95) & 0x7F;
    record.bParam[4] = Param(line, 96) & 0x7F;
    record.bRock = Param(line, 100);
    record.bParam85 = Param(line, 107);
    record.bParam89 = Param(line, 116);
    switch (type) {
        case 1:
            record.bRockNum = Param(line, 101);
            record.wEconomiser[0] = static_cast<uint16_t>(Param(line, 117) | (Param(line, 118) << 8));
            record.wEconomiser[1] = 0;
            record.wEconomiser[2] = Param(line, 119);
            break;
        case 2:
            record.bRockNum = Param(line, 101) & 0x0F;
            break;
        default:
            record.bRockNum = Param(line, 101);
            std::memcpy(record.wEconomiser, &line.bParam[122 - tagCNTLINE::kParamStart], 6);
            break;
    }
}

void FillPass(tagPASSDATA& record, const tagCNTLINE& line, int system, int index, int type) {
    const tagCNTBED& front = line.bed[2 * (system - 1)];
    const tagCNTBED& back = line.bed[2 * (system - 1) + 1];
    record.wBackRow = back.wLine;
    record.bBackAct = ActionByte(back.bCmd, back.bCmd2, type);
    FillValues(record.bBackSecond, back.wColor2);
    FillValues(record.bBackMain, back.wColor1);
    record.bFrontAct = ActionByte(front.bCmd, front.bCmd2, type);
    FillValues(record.bFrontMain, front.wColor1);
    FillValues(record.bFrontSecond, front.wColor2);
    record.wFrontRow = front.wLine;
    FillParams(record, line, type);
    FillCarriers(record, line, system, index, type);
    record.bDirection = index % 2 == 0 ? 1 : 2;
    record.wLine = static_cast<uint16_t>(index + 1);
}

}  // namespace

void ConvertConLine(tagPASSDATA& record, const tagCONLINE& line, int index) {
    record = tagPASSDATA{};
    const uint8_t* raw = Raw(line);
    record.wBackRow = line.wBackLine;
    record.bBackAct = ConCommandAction(line.bBackCmd);
    std::memcpy(record.bBackSecond, line.bBackColor3, 15);
    std::memcpy(record.bBackMain, line.bBackColor2, 15);
    std::memcpy(record.bGauze, line.bGauze, 8);
    record.bFrontAct = ConCommandAction(line.bFrontCmd);
    std::memcpy(record.bFrontMain, line.bFrontColor0, 15);
    std::memcpy(record.bFrontSecond, line.bFrontColor1, 15);
    std::memcpy(record.bParam, raw + 156, 6);  // 72-77
    record.bRock = ConRackingGroup(raw[162], raw[163]);
    record.bRockNum = static_cast<uint8_t>((raw[163] & 0x0F) | ((raw[163] >> 4) == 0xE ? 0x40 : 0));
    record.bParam80[0] = line.bGauzeIO;
    record.bParam80[1] = line.bConFlag;
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + 82, raw + 168, 14);  // 82-95
    record.bDirection = index % 2 == 0 ? 1 : 2;
    record.wLine = static_cast<uint16_t>(index + 1);
    record.wFrontRow = line.wFrontLine;
}

bool SystemTakesPart(const tagCNTLINE& line, int system) {
    return line.bed[2 * (system - 1)].wLine != 0 || line.bed[2 * (system - 1) + 1].wLine != 0;
}

int BuildLineMap(std::span<const tagCNTLINE> lines, std::vector<tagLINEPASS>& map) {
    map.clear();
    int pass = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        tagLINEPASS entry{static_cast<int32_t>(i), {0, 0, 0, 0}};
        for (int s = 1; s <= kSystems; ++s) {
            if (SystemTakesPart(lines[i], s)) entry.nPass[s - 1] = ++pass;
        }
        map.push_back(entry);
    }
    return pass;
}

bool ConvertCntLines(std::span<const tagCNTLINE> lines, int controllerType,
                     std::vector<tagPASSDATA>& passes, std::vector<tagLINEPASS>& map) {
    std::vector<tagLINEPASS> newMap;
    const int count = BuildLineMap(lines, newMap);
    if (count == 0) return false;
    std::vector<tagPASSDATA> newPasses(static_cast<size_t>(count), tagPASSDATA{});
    size_t next = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        for (int s = 1; s <= kSystems; ++s) {
            if (SystemTakesPart(lines[i], s))
                FillPass(newPasses[next++], lines[i], s, static_cast<int>(i), controllerType);
        }
    }
    passes = std::move(newPasses);
    map = std::move(newMap);
    return true;
}

}  // namespace dezad

/*
 * Turns control lines of two sizes into one common pass record. A 182-byte line gives exactly one
 * pass and is largely copied field by field. A 128-byte line holds four systems of two beds and
 * gives one pass for each system that names a needle row, so ConvertCntLines first numbers the
 * passes through BuildLineMap and then fills them in the same order. Commands, carrier bits and
 * parameters of these lines are decoded by controller type. The fill helpers write only what is
 * set and rely on a record that starts zeroed.
 */
#include "dezad/core/control_lines.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "libs/machine_records/con_to_cnt.h"

namespace dezad {
namespace {

constexpr int kSystems = 4;
constexpr int kMaxCarriers = 8;
constexpr uint8_t kExtendedCarriers = 0xAA;  // carrier form: bytes 80, 83, 86, 89 hold carriers 9-16

bool In(int value, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), value) != codes.end();
}

// Action byte of a 182-byte command.
uint8_t ConCommandAction(uint8_t command) {
    // The low half of the byte is the main action, the high half the secondary one: command 12
    // gives 0x61, main action 1 with secondary action 6. Commands not listed give no action.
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

// Commands 6 and 16 have a main action only outside types 1 and 2. Type 1 also knits on 14 but not
// on 7 or 12.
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

// The tuck codes hold for every type and are tested first. The thick codes are 11 and 14 for type
// 1, but 12 for the others.
int SecondaryActionOf(uint8_t command, int type) {
    if (In(command, {10, 13})) return kActTuck;
    if (In(command, {22, 24})) return kActTuck2;
    if (type == 1) return In(command, {11, 14}) ? kActThick : 0;
    if (command == 12) return kActThick;
    if (type == 2) return command == 7 ? kActCarried : 0;
    return In(command, {4, 6, 7}) ? kActCarried : 0;
}

// Unlike a 182-byte line, a bed here has a command for each half of the byte: for type 0, main
// command 8 with second command 12 gives 0x61.
uint8_t ActionByte(uint8_t mainCommand, uint8_t secondCommand, int type) {
    return static_cast<uint8_t>(MainActionOf(mainCommand, type) |
                                (SecondaryActionOf(secondCommand, type) << 4));
}

// Selection values 1-15 of a 16-bit selector; bit 0 means nothing here.
void FillValues(uint8_t (&values)[15], uint16_t selector) {
    // Value k goes to place k - 1 and the other places are left alone, so the array must be zero
    // beforehand. Selector 0x000A fills the first place with 1 and the third with 3.
    for (int k = 1; k <= 15; ++k) {
        if ((selector & (1u << k)) != 0) values[k - 1] = static_cast<uint8_t>(k);
    }
}

// Appends carriers to the record's own slots and drops whatever comes after the eighth. Restart
// also zeroes the slots, so that a shorter second list leaves nothing of the first behind it.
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
    const bool extended = CntParam(line, cnt_at::kCarrierForm) == kExtendedCarriers;
    if (type == 0 || type == 5) {
        // Bit 15 is carrier 1, so bLow 0x05 names carriers 6 and 8; bHigh adds carriers 9-16 in
        // the extended form only.
        const uint16_t mask = static_cast<uint16_t>((gauze.bLow << 8) | (extended ? gauze.bHigh : 0));
        for (int bit = 15; bit >= 0 && !carriers.Full(); --bit) {
            if ((mask & (1u << bit)) != 0) carriers.Add(16 - bit);
        }
    } else {
        // The other types count from the low end: the same 0x05 names carriers 1 and 3.
        for (int bit = 0; bit < 8; ++bit) {
            if ((gauze.bLow & (1u << bit)) != 0) carriers.Add(bit + 1);
        }
    }

    const uint8_t slotByte = CntParam(line, cnt_at::kGauzeGroup);
    // A half-block has carrier bytes for systems 1 and 2 only. On this return the carriers taken
    // from the mask stand.
    if (system > 2 || slotByte == 0) return;
    // Per-system carrier form: one carrier byte per half-block names the carrier of
    // each needle run, right to left on odd lines.
    record.bYintaHigh = slotByte;
    record.bYintaLow = kPerSystemForm;
    // The carrier bytes replace the mask's carriers and do not add to them.
    carriers.Restart();
    for (int n = 0; n < kMaxCarriers; ++n) {
        const int k = index % 2 == 0 ? n : kMaxCarriers - 1 - n;
        const uint8_t v = system == 1 ? line.bed[k].bGauze1 : line.bed[k].bGauze2;
        const int slot = k + 1 + (system == 2 ? kMaxCarriers : 0);
        if (extended) {
            // Values 1-15 mean carriers 2-16. Zero would be ambiguous, so it means carrier 1 only
            // in the slot that slotByte names: with slotByte 0x03, a zero in the third half-block
            // of system 1 is carrier 1, while other zeros are skipped.
            if (v >= 1 && v <= 15) carriers.Add(v + 1);
            else if (v == 0 && slot == (slotByte & 0x1F)) carriers.Add(1);
        } else if (v != 0) {
            // The highest set bit names the carrier: 0x80 is carrier 1, 0x01 is carrier 8.
            carriers.Add(8 - (std::bit_width(v) - 1));
        }
    }
}

void FillParams(tagPASSDATA& record, const tagCNTLINE& line, int type) {
    record.bParam[0] = CntParam(line, cnt_at::kDumu);
    record.bParam[1] = CntParam(line, cnt_at::kSpeed);
    record.bParam[2] = CntParam(line, cnt_at::kLabu);
    record.bParam[3] = CntParam(line, cnt_at::kFulabu) & 0x7F;
    record.bParam[4] = CntParam(line, cnt_at::kKaihe) & 0x7F;
    record.bRock = CntParam(line, cnt_at::kRacking);
    record.bParam85 = CntParam(line, cnt_at::kStopPos);
    record.bParam89 = CntParam(line, cnt_at::kEnd);
    switch (type) {
        case 1:
            record.bRockNum = CntParam(line, cnt_at::kRackingAmount);
            // Type 1 keeps the economiser start at 117-118 and its count at 119.
            record.wEconomiser[0] = CntParamU16(line, 117);
            record.wEconomiser[1] = 0;
            record.wEconomiser[2] = CntParam(line, 119);
            break;
        case 2:
            // Type 2 keeps only the low four bits, and its economiser fields stay zero.
            record.bRockNum = CntParam(line, cnt_at::kRackingAmount) & 0x0F;
            break;
        default:
            record.bRockNum = CntParam(line, cnt_at::kRackingAmount);
            record.wEconomiser[0] = CntParamU16(line, cnt_at::kLoopFirst);
            record.wEconomiser[1] = CntParamU16(line, cnt_at::kLoopLast);
            record.wEconomiser[2] = CntParamU16(line, cnt_at::kLoopCount);
            break;
    }
}

void FillPass(tagPASSDATA& record, const tagCNTLINE& line, int system, int index, int type) {
    // Beds lie in pairs, front before back: system 3 uses bed[4] and bed[5].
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
    // Direction and line number come from the line, so all systems of one line share them.
    record.bDirection = index % 2 == 0 ? 1 : 2;
    record.wLine = static_cast<uint16_t>(index + 1);
}

}  // namespace

void ConvertConLine(tagPASSDATA& record, const tagCONLINE& line, int index) {
    record = tagPASSDATA{};
    record.wBackRow = line.wBackLine;
    record.bBackAct = ConCommandAction(line.bBackCmd);
    // The colour fields run in opposite orders on the two beds: 3 is secondary and 2 main on the
    // back, 0 is main and 1 secondary on the front.
    std::memcpy(record.bBackSecond, line.bBackColor3, sizeof record.bBackSecond);
    std::memcpy(record.bBackMain, line.bBackColor2, sizeof record.bBackMain);
    std::memcpy(record.bGauze, line.bGauze, sizeof record.bGauze);
    record.bFrontAct = ConCommandAction(line.bFrontCmd);
    std::memcpy(record.bFrontMain, line.bFrontColor0, sizeof record.bFrontMain);
    std::memcpy(record.bFrontSecond, line.bFrontColor1, sizeof record.bFrontSecond);
    record.bParam[0] = line.bDumu;
    record.bParam[1] = line.bSpeed;
    record.bParam[2] = line.bLabu;
    record.bParam[3] = line.bFulabu;
    record.bParam[4] = line.bKaihe;
    record.bParam77 = line.bRetLen;
    // The low byte holds the side; the high byte holds the amount together with flags, so it goes
    // to both helpers below.
    const uint8_t side = static_cast<uint8_t>(line.wRock & 0xFF);
    const uint8_t amountAndFlags = static_cast<uint8_t>(line.wRock >> 8);
    record.bRock = ConRackingFlags(side, amountAndFlags, kBuildUpConRacking);
    record.bRockNum = ConRackingAmount(amountAndFlags);
    record.bParam80[0] = line.bGauzeIO;
    record.bParam80[1] = line.bConFlag;
    record.bParam80[2] = line.bSpread;
    record.bParam80[3] = line.bSink;
    // IntarsiaSegments reads this mask to match carrier slots to areas.
    record.bSlotMask = line.bGauzeGroup;
    record.bParam85 = line.bStopPos;
    record.bYintaHigh = line.bYintaHigh;
    record.bYintaLow = line.bYintaLow;
    record.bParam88 = line.bDumuAdjust;
    record.bParam89 = line.bEnd;
    record.wEconomiser[0] = line.wLoopFirst;
    record.wEconomiser[1] = line.wLoopLast;
    record.wEconomiser[2] = line.wLoopCount;
    record.bDirection = index % 2 == 0 ? 1 : 2;
    record.wLine = static_cast<uint16_t>(index + 1);
    record.wFrontRow = line.wFrontLine;
}

// A row number on either bed is enough. BuildLineMap and ConvertCntLines must share this test,
// because the count from the first sizes the vector that the second fills.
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
    // Both results are built aside and moved over at the end, so a false return leaves the
    // caller's vectors as they were.
    std::vector<tagLINEPASS> newMap;
    const int count = BuildLineMap(lines, newMap);
    if (count == 0) return false;
    std::vector<tagPASSDATA> newPasses(static_cast<size_t>(count), tagPASSDATA{});
    // Lines outside and systems inside, as in BuildLineMap, so that pass number p lands at index p
    // - 1.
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

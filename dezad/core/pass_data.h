#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// One pass of one cam system over the needle bed, the unit the build-up picture is
// drawn, traced and counted in, and the line map that leads from passes back to the
// control lines they came from.
namespace dezad {

static_assert(std::endian::native == std::endian::little,
              "the packed records keep their 16-bit fields little-endian");

#pragma pack(push, 1)

struct tagPASSDATA {
    uint16_t wBackRow;          // 0-1 needle-grid row of the back bed, 1-based, 0 none
    uint8_t bBackAct;           // 2 low nibble main action, high nibble secondary action
    uint8_t bBackSecond[15];    // 3-17 selection values taking the back secondary action
    uint8_t bBackMain[15];      // 18-32 selection values taking the back main action
    uint8_t bGauze[8];          // 33-40 carriers 1-16 in pass order, 0 empty
    uint8_t bFrontAct;          // 41 as byte 2
    uint8_t bFrontMain[15];     // 42-56
    uint8_t bFrontSecond[15];   // 57-71
    uint8_t bParam[5];          // 72-76 density, speed, take-down, second take-down, roller
    uint8_t bParam77;           // 77 (182-byte lines only)
    uint8_t bRock;              // 78 high nibble racking group, low nibble racking flags
    uint8_t bRockNum;           // 79 low nibble racking amount, high nibble racking mode
    uint8_t bParam80[4];        // 80-83 (182-byte lines only)
    uint8_t bSlotMask;          // 84 carrier slots of an intarsia pass, bit 7 = slot 1
    uint8_t bParam85;           // 85
    uint8_t bYintaHigh;         // 86 intarsia colour mask high byte, or the slot number
    uint8_t bYintaLow;          // 87 intarsia colour mask low byte, or kPerSystemForm
    uint8_t bParam88;           // 88 (182-byte lines only)
    uint8_t bParam89;           // 89
    uint16_t wEconomiser[3];    // 90-95 economiser start, end, count
    uint8_t bDirection;         // 96 1 even control line (">>>>"), 2 odd ("<<<<")
    uint16_t wLine;             // 97-98 1-based control line
    uint16_t wFrontRow;         // 99-100 needle-grid row of the front bed
};

#pragma pack(pop)

static_assert(sizeof(tagPASSDATA) == 101);
static_assert(offsetof(tagPASSDATA, bGauze) == 33);
static_assert(offsetof(tagPASSDATA, bFrontAct) == 41);
static_assert(offsetof(tagPASSDATA, bParam) == 72);
static_assert(offsetof(tagPASSDATA, bSlotMask) == 84);
static_assert(offsetof(tagPASSDATA, wEconomiser) == 90);
static_assert(offsetof(tagPASSDATA, wFrontRow) == 99);

// One line-map entry: a control line (0-based) and, per cam system 1-4, the 1-based
// number of the pass it made in that line, 0 when it took no part.
struct tagLINEPASS {
    int32_t nLine;
    int32_t nPass[4];
};

// Byte 87 of a pass whose carriers come one per needle run (byte 86 then holds the
// slot number).
inline constexpr uint8_t kPerSystemForm = 0xAA;

// Main actions (low nibble of the action bytes).
inline constexpr int kActKnit = 1;      // knit; a pass without carrier drops the loops
inline constexpr int kActTransfer = 2;  // transfer to the other bed
inline constexpr int kActKnitArrow = 4; // knit, drawn with an arrow to the other bed
// Secondary actions (high nibble).
inline constexpr int kActTuck = 3;
inline constexpr int kActCarried = 5;
inline constexpr int kActThick = 6;     // "粗目"
inline constexpr int kActTuck2 = 7;     // tuck at the second density

inline int MainAction(uint8_t act) { return act & 0x0F; }
inline int SecondaryAction(uint8_t act) { return act >> 4; }

inline bool IsPerSystemForm(const tagPASSDATA& r) { return r.bYintaLow == kPerSystemForm; }
inline uint16_t IntarsiaMask(const tagPASSDATA& r) {
    return static_cast<uint16_t>((r.bYintaHigh << 8) | r.bYintaLow);
}

// The one carrier that stands for the whole pass; 0 when it has none.
uint8_t PassCarrier(const tagPASSDATA& r);

// Which selection values (1-15) a 15-byte value list selects; 0 and values above 15
// select nothing.
class SelectTable {
public:
    explicit SelectTable(const uint8_t (&values)[15]);
    bool Selects(uint8_t needleValue) const { return m_bOn[needleValue & 0x0F]; }

private:
    std::array<bool, 16> m_bOn{};
};

}  // namespace dezad

#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"

namespace ulmo {

// A carrier number names a carrier when it is 1-16.
inline bool IsValidGauze(int n) { return n >= 1 && n <= 16; }
// A side is 0 (left) or 1 (right); a side byte that is neither reads as the left.
inline uint8_t SideFromByte(uint8_t side) { return side == 1 ? 1 : 0; }
// Yarn groups are 1-32.
inline constexpr int kYarnGroups = 32;

}  // namespace ulmo

// One record of a yarn group: colour key (0 marks an empty record), carrier 1-16
// and second carrier (0 or 1-16).
struct tagYARNINFO {
    uint8_t bColor;
    uint8_t bGauze;
    uint8_t bGauze2;
};
static_assert(sizeof(tagYARNINFO) == 3);

// State of the 16 yarn carriers while one design is compiled: the side each stands
// at (0 left: its next pass runs to the right; 1 right), its needle position, whether
// it was brought in (1) or taken out (2), and the start values every compile pass
// returns to. Carrier n (1-16) occupies index n-1; a carrier mask has bit n-1 for
// carrier n. The yarn table is 32 groups of 32 records; group g (1-based) starts at
// record (g-1) * 32.
class CGauze {
public:
    // Every member starts at 0.
    CGauze();
    virtual ~CGauze();
    CGauze(const CGauze&) = default;
    CGauze& operator=(const CGauze&) = default;

    // Per-carrier getters return 0 (sides, in/out state) or -1 (positions) and the
    // setters do nothing for a carrier outside 1-16.
    uint8_t GetYarnDrt(uint8_t n) const;
    int GetGauzeSrcDrt(uint8_t n) const;
    int16_t GetGauzePos(uint8_t n) const;
    int16_t GetGauzeSrcPos(uint8_t n) const;
    int IsGauzeOut(uint8_t n) const;
    void SetGauzeIO(uint8_t n, uint8_t state);
    // After a pass: side 0 becomes 1, any other side 0.
    void ShiftGauzeDrt(uint8_t n);
    // Inline: the walks move the carriers on at every stitch.
    void ChangeGauzePos(uint8_t n, int16_t pos) {
        if (ulmo::IsValidGauze(n)) m_nGauzePos[n - 1] = pos;
    }
    // 2 when n is 1-16 and its side differs from side, otherwise 1.
    int CheckGauzePos(uint8_t n, uint8_t side) const;
    // pair: a carrier and its partner. 0 when both are 1-16 and stand on different
    // sides; otherwise 2 when the first is 1-16 and its side differs from side;
    // otherwise 1.
    int CheckGauzePos(const uint8_t* pair, uint8_t side) const;

    // Copies of the 16 sides and positions; the setters take a byte other than 0 and 1
    // as the left (SideFromByte), so that every side the compile meets is 0 or 1.
    void GetGauzeDrt(uint8_t* out) const;
    void SetGauzeDrt(const uint8_t* in);
    void GetYarnSrcDrt(uint8_t* out) const;
    void SetGauzeSrcDrt(const uint8_t* in);
    // Every current side := its start side.
    void InitGauzeDrt();
    void GetGauzePos(int16_t* out) const;
    void GetGauzeSrcPos(int16_t* out) const;
    void SetGauzeSrcPos(const int16_t* in);
    // Every current position := its start position.
    void InitGauzePos();
    // Mask of the carriers whose side differs from their start side.
    uint16_t IsSameDrt() const;
    // Mask of the carriers brought in and not taken out (state 1).
    uint16_t IsAllOut() const;
    void SetGauzeBackupPos(int16_t first, int16_t second);
    // The second saved position when which is non-zero, else the first.
    int16_t GetGauzeBackupPos(int which) const;
    // Clears the work area.
    void InitData();

    // 1 when the carrier (1-16) of every section stands at the left; sections with
    // another carrier value are skipped.
    int IsAllGauzeLeft(std::vector<tagSUOGU> sections) const;
    // 1 when the carriers and second carriers (each when 1-16) of the sections all
    // stand on one side, also when they name none; else 0.
    int IsGauzeSameDrt(const std::vector<tagSUOGU>& sections) const;

    // The used records of a group (1-32): the first 24 in the pair order 1, 0, 2, 3,
    // 5, 4, 6, 7, ... (the pairs starting at a multiple of 4 swapped). Returns 0 at the
    // first used record with neither carrier or a carrier above 16 (the records
    // appended so far stay), or for a group outside 1-32; else 1.
    static int GetYarnGroup(std::vector<tagYARNINFO>& out, const uint8_t* yarnTable,
                            int group);
    // The used records 0-15 (left) or 16-31 (right) of a group, in order; 0 at the
    // first used record whose carrier is 0 or above 16 or whose second carrier is
    // above 16 (the records appended so far stay), or for a group outside 1-32.
    static int GetLeftYarnGroup(std::vector<tagYARNINFO>& out, const uint8_t* yarnTable,
                                int group);
    static int GetRightYarnGroup(std::vector<tagYARNINFO>& out, const uint8_t* yarnTable,
                                 int group);
    // 1 when a used record among the 24 that GetYarnGroup reads names the carrier,
    // also one that GetYarnGroup refuses (17 and above); 0 for a group outside 1-32.
    static int HasGroupGauze(const uint8_t* yarnTable, int group, uint8_t carrier);
    // Splits row[from..to] into runs of one non-zero value {value, start, end}; empty
    // positions neither end nor start a run and are trimmed from a run's end.
    static void ReadYintaGauze(const uint8_t* row, std::vector<tagSUOGU>& out, int from,
                               int to);
    // Carrier sections of a jacquard row: a section of value 1 adds the carrier runs
    // of the carrier line inside it; any other section adds {carrier, start, end} for
    // each yarn record whose carrier out does not hold yet.
    static void ReadTGauze(std::vector<tagSUOGU>& out, const std::vector<tagSUOGU>& sections,
                           const std::vector<tagYARNINFO>& yarns, const uint8_t* carrierLine);
    // Writes the section's carrier and then its second carrier, each only when 1-16,
    // into consecutive bytes from buffer.
    static void ReadGauze(uint8_t* buffer, const tagSUOGU& section);
    // OR of the first count masks; 0 for a count of 0 or less.
    static uint16_t GetGauzeUsed(const uint16_t* masks, int16_t count);

private:
    uint8_t m_bGauzeDrt[16];
    uint8_t m_bSrcDrt[16];
    uint8_t m_bGauzeIO[16];
    int16_t m_nSrcPos[16];
    int16_t m_nGauzePos[16];
    int16_t m_nBackupPos[2];
    uint8_t m_bData[100];
};

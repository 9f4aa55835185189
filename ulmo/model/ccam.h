#pragma once

#include <cstdint>
#include <vector>

// A code record of the machine row being built: the needle, its colour code and the
// cam value (0-15) given to it.
struct tagCODEINFO {
    int32_t nNeedle;
    uint8_t bCode;
    uint8_t bCam;
};
static_assert(sizeof(tagCODEINFO) == 8);

// A fake-transfer record: the cam value or code that the needle stands for, and the
// cam system.
struct tagJIAFZ {
    uint16_t wValue;
    uint8_t bSystem;
};
static_assert(sizeof(tagJIAFZ) == 4);

// Cam bookkeeping of the machine row a back end is building: which of a row's
// carriers (option bytes 59-61, wide carriers 67-69) the carriage took last, so that
// rows naming two or three carriers rotate through them pass by pass, and the code
// and fake-transfer records of the row. Rows are 0-based; record and plane rows lie
// at a stride of their width rounded up to a multiple of 4.
class CCam {
public:
    CCam();
    virtual ~CCam();
    CCam(const CCam&) = default;
    CCam& operator=(const CCam&) = default;

    // Carrier of the next pass of the row with a rotation of n (2 or 3): out[0] the
    // carrier, out[1] its wide carrier or 0; returns the slot taken (1-3). Asking
    // again for the row asked last gives the same carrier.
    int GetGauze(const uint8_t* records, int recordWidth, int row, uint8_t* out, int n);
    // Keeps one carrier of a bind-off row (record stride 132) by clearing the others;
    // returns the slot kept (1-3), or 0 when the row names fewer than two carriers.
    int SetTrocarGauze(uint8_t* records, int row);
    // out[i] := the carrier of every plain row i (knit type 0) that knits, rotating
    // two carriers row by row; the bytes of other rows are left as they are.
    void ReadGauzeMouth(const uint8_t* plane, int width, const uint8_t* records,
                        int recordWidth, int rows, const uint8_t (*actStep)[5], uint8_t* out);

    void ClearCodeInfo();
    void AddCodeInfo(tagCODEINFO info);
    // 1 with the record in out; 0 (out untouched) for an index outside the list.
    int GetCodeInfo(tagCODEINFO& out, int index) const;
    int GetCodeInfoSize() const;
    // The records in the order added, for a search that looks at many of them.
    const std::vector<tagCODEINFO>& CodeInfos() const { return m_vCodeInfo; }
    void ClearJiaFZ();
    void AddJiaFZ(tagJIAFZ info);
    int GetJiaFZ(tagJIAFZ& out, int index) const;
    int GetJiaFZSize() const;

    // Last slot := 0.
    void Reset();
    uint8_t GetLastCamGauze() const;
    void SetLastCamGauze(uint8_t slot);

    // Forgets the row that every CCam of the process asked for last, so that the
    // first request of a compile or preview is never taken for a repeat.
    static void ResetState();

    // The rotation alone: the slot (1-3) a row naming the carriers `carriers` (bytes
    // 59-61) takes after the slot `last` with a rotation of n, 0 when it takes none, and
    // the last slot it leaves.
    struct Turn {
        int slot;
        uint8_t last;
    };
    static Turn NextCamSlot(uint8_t last, const uint8_t* carriers, int n);

private:
    uint8_t m_bLastCamGauze;
    std::vector<tagCODEINFO> m_vCodeInfo;
    std::vector<tagJIAFZ> m_vJiaFZ;

    static int s_nLastGauzeRow;
};

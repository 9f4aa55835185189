#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ulmo/engine/line_data.h"

// The machine-file image: an in-memory copy of what a compile writes (needle rows,
// work rows, control records, start/end and auxiliary programs) and of the machine
// parameter tables handed to the compiler. The compile fills it; nothing reads it
// back. A copy owns copies of every block.
class CMacImage {
public:
    // Indexes of the six byte tables (SetSpeedParam ... SetRudeParam).
    enum ParamTable { SPEED, ROLL, RAB, KAIHE, PULL, RUDE, PARAM_TABLES };
    static constexpr int kParamBytes = 32;
    static constexpr int kDumuRows = 8;
    static constexpr int kDumuCols = 32;
    static constexpr int kYarnStopRows = 9;
    static constexpr int kYarnStopCols = 16;

    // The 256-byte header, zero at construction.
    struct tagMACHEAD {
        uint16_t wWidth;                  // needle count of the row blocks
        uint16_t wHeight;                 // rows of the pattern and work-row blocks
        uint8_t bParamLen[PARAM_TABLES];  // used length of each byte table (0-32)
        uint8_t bDumuRows;                // 0-8
        uint8_t bDumuCols;                // 0-32
        uint8_t bYarnStopCols;            // 0-16
        uint8_t bYarnStopRows;            // 0-9
        uint16_t wRecords;                // number of main control records
        uint8_t bReserved[240];
    };
    static_assert(sizeof(tagMACHEAD) == 256);

    CMacImage();
    virtual ~CMacImage();
    CMacImage(const CMacImage&) = default;
    CMacImage& operator=(const CMacImage&) = default;

    // Block setters: each replaces its block with a copy of the caller's rows or
    // records; a null source or a count of 0 or less leaves the block empty.
    // Pattern block: width x height bytes; width and height are taken when still 0. The
    // one block not copied: the image views the caller's rows (the compile's needle
    // image, megabytes), which must stay as they are while the image is read; a copy of
    // the image views them too. DoubleWidth makes the block the image's own.
    void SetDatRows(const uint8_t* rows, int width, int height);
    // Start and end program rows / auxiliary program rows, width bytes each; the
    // width is taken when still 0.
    void SetAuxDatRows1(const uint8_t* rows, int width, int count);
    void SetAuxDatRows2(const uint8_t* rows, int width, int count);
    // Work rows: the third row of each machine row, the newest (the list's back) in
    // the last of `count` block rows and each older one a row before it, until the
    // block or the list runs out. Width and height are taken when still 0.
    void SetLineRows(const std::vector<tagLINEDATA>& list, int width, int count);
    // 128-byte records: main, start and end, auxiliary.
    void SetCntRecords(const uint8_t* records, int count);
    void SetAuxCntRecords1(const uint8_t* records, int count);
    void SetAuxCntRecords2(const uint8_t* records, int count);
    // Doubles every row block (pattern and auxiliary rows with filler 15, work rows
    // with filler 255), then the stored width.
    void DoubleWidth();

    // A grid of `rows` rows of 2 * width bytes: needle i becomes byte 2i, and byte
    // 2i+1 becomes the filler (15) or a copy of the code (255) when the code and the
    // next needle's code are non-zero, else 0.
    static std::vector<uint8_t> DoubleRowWidth(const uint8_t* grid, int width, int rows,
                                               uint8_t filler);
    // The same into out, which holds 2 * width * rows bytes (zero where nothing goes).
    static void DoubleRowWidth(const uint8_t* grid, int width, int rows, uint8_t filler,
                               uint8_t* out);

    // Store min(count, 32) bytes of the table as its length and contents; nothing
    // for a null table; a negative count stores an empty table.
    void SetSpeedParam(const uint8_t* table, int count);
    void SetRollParam(const uint8_t* table, int count);
    void SetRabParam(const uint8_t* table, int count);
    void SetKaiheParam(const uint8_t* table, int count);
    void SetPullParam(const uint8_t* table, int count);
    void SetRudeParam(const uint8_t* table, int count);
    // Up to 8 rows of up to 32 values; source rows lie `columns` values apart.
    void SetDumuParam(const int16_t* table, int rows, int columns);
    // Up to 9 rows of up to 16 little-endian 16-bit values; source rows lie `columns`
    // values apart.
    void SetYarnStopParam(const uint8_t* table, int columns, int rows);

    const tagMACHEAD& GetHead() const { return m_Head; }
    const uint8_t* GetParam(ParamTable table) const { return m_bParam[table]; }
    using DumuRow = int16_t[kDumuCols];
    using YarnStopRow = uint16_t[kYarnStopCols];
    const DumuRow* GetDumuParam() const { return m_nDumu; }
    const YarnStopRow* GetYarnStopParam() const { return m_wYarnStop; }
    std::span<const uint8_t> GetPattern() const {
        return m_bOwnPattern ? std::span<const uint8_t>(m_Pattern) : m_PatternView;
    }
    const std::vector<uint8_t>& GetAuxRows1() const { return m_AuxRows1; }
    const std::vector<uint8_t>& GetAuxRows2() const { return m_AuxRows2; }
    const std::vector<uint8_t>& GetWorkRows() const { return m_WorkRows; }
    const std::vector<uint8_t>& GetRecords() const { return m_Records; }
    const std::vector<uint8_t>& GetAuxRecords1() const { return m_AuxRecords1; }
    const std::vector<uint8_t>& GetAuxRecords2() const { return m_AuxRecords2; }
    uint16_t GetAuxRowCount1() const { return m_nAuxRows1; }
    uint16_t GetAuxRowCount2() const { return m_nAuxRows2; }
    uint16_t GetAuxRecordCount1() const { return m_nAuxRecords1; }
    uint16_t GetAuxRecordCount2() const { return m_nAuxRecords2; }

private:
    void SetParam(ParamTable table, const uint8_t* source, int count);

    tagMACHEAD m_Head;
    std::vector<uint8_t> m_Pattern;     // width x height needle rows (.dat), when doubled here
    std::span<const uint8_t> m_PatternView;  // the caller's rows, as SetDatRows gave them
    bool m_bOwnPattern = false;              // the block is m_Pattern, not the view
    std::vector<uint8_t> m_AuxRows1;    // start and end program rows, width bytes each
    uint16_t m_nAuxRows1;
    std::vector<uint8_t> m_AuxRows2;    // auxiliary program rows
    uint16_t m_nAuxRows2;
    std::vector<uint8_t> m_WorkRows;    // width x height: third row of each machine row
    std::vector<uint8_t> m_Records;     // control records, 128 bytes each
    std::vector<uint8_t> m_AuxRecords1; // start and end program records
    uint16_t m_nAuxRecords1;
    std::vector<uint8_t> m_AuxRecords2; // auxiliary program records
    uint16_t m_nAuxRecords2;
    uint8_t m_bParam[PARAM_TABLES][kParamBytes];
    int16_t m_nDumu[kDumuRows][kDumuCols];
    uint16_t m_wYarnStop[kYarnStopRows][kYarnStopCols];
};

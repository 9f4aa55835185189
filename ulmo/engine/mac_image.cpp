#include "ulmo/engine/mac_image.h"

#include <algorithm>
#include <cstring>

#include "platform/win/byte_order.h"

CMacImage::CMacImage()
    : m_Head{}, m_nAuxRows1(0), m_nAuxRows2(0), m_nAuxRecords1(0), m_nAuxRecords2(0),
      m_bParam{}, m_nDumu{}, m_wYarnStop{} {}

CMacImage::~CMacImage() = default;

void CMacImage::SetParam(ParamTable table, const uint8_t* source, int count) {
    if (source == nullptr) return;
    const int length = std::clamp(count, 0, kParamBytes);
    m_Head.bParamLen[table] = static_cast<uint8_t>(length);
    std::memcpy(m_bParam[table], source, static_cast<size_t>(length));
}

void CMacImage::SetSpeedParam(const uint8_t* table, int count) { SetParam(SPEED, table, count); }
void CMacImage::SetRollParam(const uint8_t* table, int count) { SetParam(ROLL, table, count); }
void CMacImage::SetRabParam(const uint8_t* table, int count) { SetParam(RAB, table, count); }
void CMacImage::SetKaiheParam(const uint8_t* table, int count) { SetParam(KAIHE, table, count); }
void CMacImage::SetPullParam(const uint8_t* table, int count) { SetParam(PULL, table, count); }
void CMacImage::SetRudeParam(const uint8_t* table, int count) { SetParam(RUDE, table, count); }

void CMacImage::SetDumuParam(const int16_t* table, int rows, int columns) {
    if (table == nullptr) return;
    const int useRows = std::clamp(rows, 0, kDumuRows);
    const int useCols = std::clamp(columns, 0, kDumuCols);
    m_Head.bDumuRows = static_cast<uint8_t>(useRows);
    m_Head.bDumuCols = static_cast<uint8_t>(useCols);
    for (int r = 0; r < useRows; ++r)
        std::copy_n(table + static_cast<ptrdiff_t>(r) * columns, useCols, m_nDumu[r]);
}

void CMacImage::SetYarnStopParam(const uint8_t* table, int columns, int rows) {
    if (table == nullptr) return;
    const int useCols = std::clamp(columns, 0, kYarnStopCols);
    const int useRows = std::clamp(rows, 0, kYarnStopRows);
    m_Head.bYarnStopCols = static_cast<uint8_t>(useCols);
    m_Head.bYarnStopRows = static_cast<uint8_t>(useRows);
    for (int r = 0; r < useRows; ++r) {
        const uint8_t* source = table + static_cast<ptrdiff_t>(r) * columns * 2;
        for (int c = 0; c < useCols; ++c) m_wYarnStop[r][c] = zt::GetU16LE(source + 2 * c);
    }
}

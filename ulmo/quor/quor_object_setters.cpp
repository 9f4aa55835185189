/*
 * Hands the caller's settings to the compile object, where a later run can read them. Most values
 * land in fields of that one object, while those written through CCPL:: are static and hold for
 * every compile object. Tables are copied here, passed on to m_Gauze or m_MacImage, or kept as
 * bare pointers, and then the caller's memory must outlive their use. Create builds a new object,
 * so the settings held in fields must be made again after it.
 */
#include <cstring>
#include <utility>

#include "ulmo/engine/ccompile.h"
#include "ulmo/quor/quor.h"

// Every setter returns early without a compile object: settings made before Create
// are dropped, the library-wide ones included.

void CQUOR::SetWidth(int width) {
    // The width must fit in 16 signed bits: 40000 would be stored as -25536. SetHeight has the
    // same limit.
    if (m_pCompile) m_pCompile->m_nWidth = static_cast<int16_t>(width);
}

void CQUOR::SetHeight(int height) {
    if (m_pCompile) m_pCompile->m_nHeight = static_cast<int16_t>(height);
}

void CQUOR::SetGauzeDrt(const uint8_t* sides) {
    if (m_pCompile) m_pCompile->m_Gauze.SetGauzeSrcDrt(sides);
}

void CQUOR::SetGauzePos(const int16_t* positions) {
    if (m_pCompile) m_pCompile->m_Gauze.SetGauzeSrcPos(positions);
}

void CQUOR::SetGauzeBackupPos(int16_t first, int16_t second) {
    if (m_pCompile) m_pCompile->m_Gauze.SetGauzeBackupPos(first, second);
}

void CQUOR::SetOutputWnd(zt::MessageTarget* target) {
    // Create sets m_bCreated before it builds the object, so the target is also accepted when
    // building failed with an exception.
    if (m_pCompile || m_bCreated) CCPL::m_hOutputWnd = target;
}

void CQUOR::SetYarnData(const uint8_t* table) {
    // Reads as many bytes as m_YarnData holds, so the table must be at least that long. Null keeps
    // the old values.
    if (m_pCompile && table != nullptr)
        std::memcpy(m_pCompile->m_YarnData, table, sizeof m_pCompile->m_YarnData);
}

void CQUOR::SetYarnKnotMode(uint8_t mode) {
    if (m_pCompile) m_pCompile->m_nYarnKnotMode = mode;
}

void CQUOR::SetTFlwUserData(const uint8_t* data, uint8_t w, uint8_t h) {
    if (!m_pCompile) return;
    CCPL& c = *m_pCompile;
    // Null removes the user table; both sizes go to 0 with it so that they keep matching the data.
    if (data == nullptr) {
        c.m_TflwUser.clear();
        c.m_nTflwUserW = 0;
        c.m_nTflwUserH = 0;
        return;
    }
    // The source must hold w * h bytes, counted as int: 200 by 200 copies 40000.
    c.m_TflwUser.assign(data, data + static_cast<int>(w) * h);
    c.m_nTflwUserW = w;
    c.m_nTflwUserH = h;
}

void CQUOR::SetUnionData(const uint8_t* block1, const uint8_t* block2) {
    if (!m_pCompile) return;
    // Only the pointers are kept, so both blocks must stay alive while the object can read them. A
    // null argument leaves the old pointer, which lets the two be set in separate calls.
    if (block1 != nullptr) m_pCompile->m_pUnionData = block1;
    if (block2 != nullptr) m_pCompile->m_pUnionOpt = block2;
}

void CQUOR::SetRTModeNeedles(int16_t needles) {
    // Ten is the floor: 0, 7 and negative counts are stored as 10, while 11 stays 11.
    if (m_pCompile) m_pCompile->m_nRTModeNeedles = needles <= 10 ? int16_t{10} : needles;
}

void CQUOR::SetNullSpeed(uint8_t speed) {
    if (m_pCompile) m_pCompile->m_nNullSpeed = speed;
}

void CQUOR::SetKTFuLabu(uint8_t value) {
    if (m_pCompile) m_pCompile->m_nKTFuLabu = value;
}

void CQUOR::SetTranDumu(uint8_t dumu) {
    if (m_pCompile) m_pCompile->m_nTranDumu = dumu;
}

void CQUOR::SetTuckMode(uint8_t mode, uint8_t laikaTuckMode) {
    if (!m_pCompile) return;
    m_pCompile->m_nTuckMode = mode;
    CCPL::m_nLaikaTuckMode = laikaTuckMode;
}

void CQUOR::SetGauzeLength(int16_t length) {
    // Lengths below 4, negative ones included, become 3.
    if (m_pCompile) m_pCompile->m_nGauzeLength = length < 4 ? int16_t{3} : length;
}

void CQUOR::SetSprtTranMode(unsigned mode) {
    if (!m_pCompile) return;
    uint32_t& flags = m_pCompile->m_nModeFlags;
    // The two-bit mode goes into bits 1 and 2; bit 0 belongs to Set1x1Mode and must survive. With
    // flags at 0x1, mode 2 gives 0x5.
    flags = (flags & ~uint32_t{0x6}) | ((mode & 0x3u) << 1);
}

void CQUOR::SetSysCams(uint8_t cams) {
    if (m_pCompile) m_pCompile->m_nSysCams = cams;
}

void CQUOR::SetVMode(uint8_t mode) {
    if (m_pCompile) m_pCompile->m_nVMode = mode;
}

void CQUOR::SetVLen(int16_t length) {
    if (m_pCompile) m_pCompile->m_nVLen = length;
}

void CQUOR::SetGauzeSafeLen(uint8_t length) {
    if (m_pCompile) CCPL::m_nYintaSafe = length;
}

void CQUOR::SetTailYarn(int mask) {
    // The cast keeps the low 16 bits of the mask, as in the mast and neck setters below.
    if (m_pCompile) m_pCompile->m_wTailYarn = static_cast<uint16_t>(mask);
}

void CQUOR::SetMastYarn(int mask) {
    if (m_pCompile) m_pCompile->m_wMastYarn = static_cast<uint16_t>(mask);
}

void CQUOR::SetNeckYarn(int mask) {
    if (m_pCompile) m_pCompile->m_wNeckYarn = static_cast<uint16_t>(mask);
}

void CQUOR::SetCamLock(uint8_t lock) {
    if (m_pCompile) m_pCompile->m_nCamLock = lock;
}

void CQUOR::SetYarnLock(uint8_t lock) {
    if (m_pCompile) m_pCompile->m_nYarnLock = lock;
}

void CQUOR::Set1x1Mode(uint8_t mode) {
    if (!m_pCompile) return;
    // Two settings share one byte: bit 0 goes to m_n1x1Mode and bit 1 to bit 0 of m_nModeFlags.
    // Mode 2 thus stores 0 and sets the flag.
    m_pCompile->m_n1x1Mode = mode & 0x1;
    uint32_t& flags = m_pCompile->m_nModeFlags;
    flags = (flags & ~uint32_t{0x1}) | ((mode >> 1) & 0x1u);
}

void CQUOR::SetAutoMacDrop(uint8_t value) {
    if (!m_pCompile) return;
    uint32_t& drop = m_pCompile->m_nAutoMacDrop;
    drop = (drop & ~uint32_t{0x1}) | (value & 0x1u);
}

void CQUOR::SetMultiKnit(const tagMultiKnit& block) {
    if (m_pCompile) m_pCompile->m_MultiKnit = block;
}

void CQUOR::SetSpeedParam(const uint8_t* table, int count) {
    if (m_pCompile) m_pCompile->m_MacImage.SetSpeedParam(table, count);
}

void CQUOR::SetRollParam(const uint8_t* table, int count) {
    if (m_pCompile) m_pCompile->m_MacImage.SetRollParam(table, count);
}

void CQUOR::SetRabParam(const uint8_t* table, int count) {
    if (m_pCompile) m_pCompile->m_MacImage.SetRabParam(table, count);
}

void CQUOR::SetKaiheParam(const uint8_t* table, int count) {
    if (m_pCompile) m_pCompile->m_MacImage.SetKaiheParam(table, count);
}

void CQUOR::SetPullParam(const uint8_t* table, int count) {
    if (m_pCompile) m_pCompile->m_MacImage.SetPullParam(table, count);
}

void CQUOR::SetRudeParam(const uint8_t* table, int count) {
    if (m_pCompile) m_pCompile->m_MacImage.SetRudeParam(table, count);
}

void CQUOR::SetDumuParam(const int16_t* table, int rows, int columns) {
    if (m_pCompile) m_pCompile->m_MacImage.SetDumuParam(table, rows, columns);
}

void CQUOR::SetYarnStopParam(const uint8_t* table, int columns, int rows) {
    if (m_pCompile) m_pCompile->m_MacImage.SetYarnStopParam(table, columns, rows);
}

void CQUOR::SetSinkNum(uint8_t sinkers) {
    if (m_pCompile) m_pCompile->m_nSinkNum = sinkers;
}

void CQUOR::SetDrop4Tran(uint8_t value) {
    if (!m_pCompile) return;
    uint32_t& drop = m_pCompile->m_nDrop4Tran;
    // Bit 0 of value stays in place and bit 1 moves up to bit 2, so 3 sets 0x5. The other bits of
    // the field are kept.
    drop = (drop & ~uint32_t{0x5}) | (value & 0x1u) | ((value & 0x2u) << 1);
}

void CQUOR::SetLinePair(uint16_t** table, int count) {
    if (!m_pCompile) return;
    // The caller's table pointer is read once, here; the entries are not copied and must stay
    // alive. A null argument drops the table and sets the count to 0, so the two agree.
    m_pCompile->m_pLinePair = table != nullptr ? *table : nullptr;
    m_pCompile->m_nLinePairs = table != nullptr ? static_cast<uint16_t>(count) : 0;
}

void CQUOR::SetMacroModule(std::vector<tagSMALLPIC>* modules) {
    // The vector stays the caller's and must outlive its use, like the one given to SetWarnVct.
    if (m_pCompile) m_pCompile->m_pMacroModule = modules;
}

void CQUOR::SetKnitAgainstTran(uint8_t value) {
    if (m_pCompile) m_pCompile->m_nKnitAgainstTran = value & 0x3;
}

void CQUOR::SetStitchNum(uint8_t number) {
    // Only 3 to 16 are taken as given; 2 and 17 both become 12.
    if (m_pCompile) m_pCompile->m_nStitchNum = number < 3 || number > 16 ? 12 : number;
}

void CQUOR::SetMacType(int type) {
    if (m_pCompile) m_pCompile->m_nMacType = static_cast<uint8_t>(type);
}

void CQUOR::SetAutoGauze(const uint8_t* settings) {
    if (m_pCompile && settings != nullptr)
        std::memcpy(m_pCompile->m_nAutoGauze, settings, sizeof m_pCompile->m_nAutoGauze);
}

void CQUOR::SetWarnVct(std::vector<tagWarnInfo>* warnings) {
    if (m_pCompile) m_pCompile->m_pWarnVct = warnings;
}

void CQUOR::SetFinishFiles(std::function<bool(CFileSet&)> finish) {
    // The callback stays stored until it is replaced, so whatever it captures by reference must
    // live as long.
    if (m_pCompile) m_pCompile->m_finishFiles = std::move(finish);
}

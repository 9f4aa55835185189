#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ulmo/model/gauze_info.h"

// A row a smart pass generates before it is spliced into the design: plane-0 codes
// and the record bytes the splice writes from it.
struct tagINSROW {
    std::vector<uint8_t> row;     // plane-0 codes, one per needle
    std::vector<uint8_t> second;  // plane-1 codes when a pass fills them, else empty
    uint8_t bGauze = 0;           // carrier 1-16, 0 none
    uint8_t bSide = 0;            // the carrier's side before the pass + 1 (1 left, 2 right), 0 unset
    uint8_t bDumu = 0;            // knitting density, 0 none
    uint8_t bTranDumu = 0;        // transfer density, 0 none
    uint8_t bDumu2 = 0;           // second density, 0 none
    uint8_t bKnitType = 0;
    uint8_t bTag = 0;
    uint8_t bPartner = 0;         // a second carrier moved in the same pass
    uint8_t bFlag = 0;
    int32_t nMoveRow = 0;         // 1 for a carrier-move row
    uint16_t wGauze2 = 0;
};

// The rows generated for one source row in the order they were made, which is the
// order they are knitted in: pushing at the head is push_back.
using InsRowList = std::vector<tagINSROW>;

// One pending carrier section.
struct tagPENDSECT {
    int16_t nPending = 0;
    int16_t nStart = 0;
    int16_t nEnd = 0;
    int16_t nDone = 0;
};

// The carrier ring of one needle: nCount slots in a circle, each a carrier bit; the
// head slot is the needle's carrier.
struct tagGAUZERING {
    uint16_t nCount = 0;
    uint16_t wMask = 0;
    std::vector<uint16_t> slots;
};

// State the smart passes share. The per-run lists and arrays are empty between runs;
// the tables, masks and the neck span carry from run to run within one compile.
struct tagINSROWS {
    tagGAUZEINFO* m_pGauzeInfo = nullptr;  // the back end's carrier plan (not owned)
    std::vector<InsRowList> m_pInsRows;    // one list per canvas row
    std::vector<InsRowList> m_pDropRows;
    std::vector<std::optional<tagINSROW>> m_pMarkRows;  // one scratch row per canvas row
    std::vector<InsRowList> m_pInsRows2;
    std::vector<InsRowList> m_pGauzeRows;
    std::vector<InsRowList> m_pTrocarRecs;
    std::vector<std::optional<tagGAUZERING>> m_pNeedleLists;  // one per needle
    std::vector<uint8_t> m_pNeedleBuf;
    std::vector<uint16_t> m_pNeedleMask;
    std::vector<uint8_t> m_pNeedleBuf2;
    uint8_t m_nGauzeDrt[16] = {};   // sides of carriers 1-16 as the generated rows move them
    uint8_t m_nPassDrt = 0;         // direction of the current generated pass, 0 right
    int16_t m_nGauzePos[16] = {};   // 1-based needle of carriers 1-16
    tagPENDSECT m_stPendSect[16] = {};
    uint8_t m_nSrcGauzeDrt[16] = {};
    int16_t m_nSrcGauzePos[16] = {};
    int16_t m_nGauzeShift[16] = {};
    uint16_t m_wPassMask = 0;       // carriers whose side follows m_nPassDrt
    uint16_t m_wInMask = 0;         // carriers the running pass brought in
    uint8_t m_nNeckYarn = 0;
    int16_t m_nNeckStart = 0;       // 1-based neck span, -1 none
    int16_t m_nNeckEnd = 0;
    uint8_t m_bYarnLock = 0;        // the compile's carrier-lock setting
    uint16_t m_wAuxMask = 0;
    int32_t m_nSmartSystem = 0;     // 0 system 3, 1 system 2, 2 system 1, 3 system 7
    uint16_t m_wCarryMask = 0;
};

// The smart passes' state as one compile object owns it: the shared fields, the
// backing state of the jacquard passes, and the stop a pass may leave for the walk.
struct SmartContext : tagINSROWS {
    uint8_t m_nBackPhase[2] = {};   // backing phase of carriers 1-8 and 9-16
    int32_t m_nBackType = 0;
    uint8_t m_bHangInlay = 0;       // the inlay that runs is a hanging-thread one
    // A pass that must stop the compile leaves the status and the 0-based row it
    // concerns; 0 when it did not stop.
    int32_t m_nStopStatus = 0;
    int m_nStopRow = -1;

    // The backing phase of carrier c (1-16).
    uint8_t& BackPhase(int c) { return m_nBackPhase[c <= 8 ? 0 : 1]; }

    // Everything back to its state before the first compile.
    void Clear() { *this = SmartContext{}; }
    void Stop(int32_t status, int row) {
        m_nStopStatus = status;
        m_nStopRow = row;
    }
};

// A zeroed insertion row with a zeroed row of width codes.
tagINSROW NewInsRow(int width);

// Puts the back-bed drop 17 at needle n of the drop row of the 0-based row, made on
// first use; nothing for a row without a drop list.
void MarkDropNeedle(tagINSROWS& ctx, int row, int width, int n);

// Releases the per-run lists and arrays but m_pInsRows, which the pass entry holds
// until it is done with it.
void FreeSmartLists(tagINSROWS& ctx);

// Releases every per-run list and array, m_pInsRows included, when a pass leaves on
// any path.
class SmartRunLists {
public:
    explicit SmartRunLists(tagINSROWS& ctx) : ctx_(ctx) {}
    ~SmartRunLists() {
        FreeSmartLists(ctx_);
        ctx_.m_pInsRows = {};
    }
    SmartRunLists(const SmartRunLists&) = delete;
    SmartRunLists& operator=(const SmartRunLists&) = delete;

private:
    tagINSROWS& ctx_;
};

// The back end's carrier sides (16 bytes, 0 left) and 1-based positions (16 values)
// become the current tables and their start copies.
void SetSmartGauzeDrt(tagINSROWS& ctx, const uint8_t* sides);
void SetSmartGauzePos(tagINSROWS& ctx, const int16_t* positions);

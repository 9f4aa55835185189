#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/messages.h"
#include "ulmo/engine/mac_image.h"
#include "ulmo/model/ccam.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/compile_settings.h"
#include "ulmo/model/gauze_info.h"
#include "ulmo/model/suogu.h"
#include "ulmo/model/warn_info.h"
#include "ulmo/smart/ins_rows.h"

// The compiler's base class: what every colour code and every function-strip row
// means. Its static members are exported to the design program as well.
class CCPL {
public:
    // Action-step records, one of 5 bytes per colour code: the bed the loop must be
    // on, the actions of steps 1-3, the bed holding the loop afterwards. All zero
    // until the design program hands its table in.
    static uint8_t m_bActStep[256][5];
    // Jacquard partner of each carrier (entry n-1 for carrier n; 0 none).
    static uint8_t m_nGauzePair[16];

    // Colour codes
    // Carrier colours: 161-176 front bed, 141-156 back bed, 121-136 both beds
    // (carrier = code - 160 / 140 / 120). The carrier tests also read 241-255 as
    // air-layer carrier colours on both beds (carrier = code - 240).
    static int IsFrntKnitColor(uint8_t code);
    // flag 0 also counts the back-bed carrier colours.
    static int IsBackKnitColor(uint8_t code, int flag);
    static int IsFullKnitColor(uint8_t code);
    // Carrier 1-16 of a carrier colour, 0 for any other code.
    static uint8_t GetGauzeFromYarnColor(uint8_t code);
    // Plain knit code (8 / 9 / 10) of a front / back / both-bed carrier colour, else 0.
    static uint8_t GetKnitFromYarnColor(uint8_t code);
    // The carrier colour of the same carrier on bed 1 (front), 2 (back) or any other
    // bed (both); 0 when the code is not one of the three carrier ranges.
    static uint8_t GetYarnColor4KnitGauze(uint8_t code, int bed);
    static uint16_t GetGauzeMask(uint8_t code);
    // Mask bit of carrier n (1-16), 0 outside that range. Inline: the walks ask it at
    // every needle.
    static uint16_t GetMaskFromGauze(int n) {
        return n < 1 || n > 16 ? 0 : static_cast<uint16_t>(1u << (n - 1));
    }

    // Option rows and row-level functions
    // Option rows are ZT_OPT records (ulmo/model/zt_opt.h); a stride or record
    // width given for them is rounded up to a multiple of 4. `planes` are plane 0
    // (pattern) and plane 1 (structure / intarsia), rows padded to a multiple of 4.
    // Rows and needles are 1-based.

    // Copies len bytes of an option row and clears the per-row work bytes of the
    // copy (macro, small figure, knit type, knot carrier, direction, clamps, end
    // mark, start board, ...), so a row inserted after the source repeats none.
    static void CopyOpt(uint8_t* des, const uint8_t* src, int len);
    // The end row: the first row whose byte 95 is 1 or 10-19; -1 when none.
    static int GetHeight(const uint8_t* opt, int stride, int count);
    // The first row from `first` on whose byte 95 is 4 (body end); 0 when none.
    static int GetMastEnd(const uint8_t* opt, int stride, int first, int count);
    // Carrier of the first plain row that names one in byte 59 or else 60; 1 when
    // no row does. Rows of 132 bytes.
    static uint8_t GetFirstGauzeOfCloth(const uint8_t* opt, int count);
    // From row `first` on, the first carrier 1-16 of a row: a knit-type row's first
    // carrier colour in needles from..to of plane 0, else its first value 1-16 there
    // in plane 1; a plain row's byte 59. When no row gives one, the value of the
    // last row examined. Rows of 132 bytes.
    static uint8_t GetNextValidGauze(const uint8_t* const* planes, int width, int from,
                                     int to, int first, int count, const uint8_t* opt);
    // Mask of every carrier the pattern's rows 1..height use, by each row's knit
    // type; yarnTable is the 32 x 32 yarn-record table.
    static int GetGauzeUsed(const uint8_t* const* planes, int width, int height,
                            const uint8_t* opt, int stride, const uint8_t* yarnTable);
    // 1 when the row (plane 0) makes at least one stitch. macro1 and macro2 are the
    // user-macro blocks (null reads as empty columns).
    static int HasKnitInLine(const uint8_t* row, int width, const uint8_t* opt,
                             const uint8_t* macro1, const uint8_t* macro2,
                             const uint8_t (*actStep)[5]);
    // Writes into `out` the transfers (100 to the back, 110 to the front) that the
    // loops of `row` need before `next` knits; 1 when it wrote one.
    static int GetAutoTranData(uint8_t* out, const uint8_t* row, const uint8_t* next, int width,
                               const uint8_t (*actStep)[5]);
    // Normal-jacquard rows (59, 60) first..count that a neck gap splits into parts
    // with no carrier in common: marks[row - 1] = 1 (marks may be null); returns the
    // carriers of the right parts in the low and of the left parts in the high 16 bits.
    static uint32_t GetTflwNeckGauzeMask(const uint8_t* plane, int width, int first, int count,
                                         const uint8_t* opt, uint8_t* marks);
    // 1 when the byte at the 1-based column of a row first..count equals code.
    static int HasColorInCol(const uint8_t* grid, int width, int first, int count, int column,
                             uint8_t code);

    // Row scans and carrier masks
    // A row is a byte array of colour codes; needles are 1-based and a range from..to
    // inclusive (a start below 1 is read as 1). A scan "leftwards from `from` down to
    // `left`" visits from, from - 1, ..., left. A carrier colour is a code with a
    // carrier (121-136, 141-156, 161-176, 241-255). Masks have bit n-1 for carrier n.
    // Results are 0 when nothing is found unless said otherwise.

    // Carrier of the first colour from..to in 161-176, 141-156 or 121-136; failing
    // that, the carrier (code - 240) of the last code 241-255 in the range.
    static uint8_t HasYarnColor(const uint8_t* row, int from, int to);
    // Carrier of the rightmost carrier colour from..to.
    static uint8_t GetRghtEndYarn(const uint8_t* row, int from, int to);
    // Carrier of the first front (161-176), back (141-156), both-bed (121-136) carrier
    // colour of the whole row.
    static uint8_t HasFrontYarnColor(const uint8_t* row, int width);
    static uint8_t HasBackYarnColor(const uint8_t* row, int width);
    static uint8_t HasFBYarnColor(const uint8_t* row, int width);
    // Carrier (code - 240) of the first air-layer colour 241-255 from..to.
    static uint8_t HasAirYarnColor(const uint8_t* row, int from, int to);
    // The first carrier colour (the code) from..to / leftwards from `from`.
    static uint8_t GetLeftFirstYarnColor(const uint8_t* row, int from, int to);
    static uint8_t GetRghtFirstYarnColor(const uint8_t* row, int left, int from);
    // The needle of the first carrier colour from..to / leftwards from `from`.
    static int GetLeftFirstPosOfYarnColor(const uint8_t* row, int from, int to);
    static int GetRghtFirstPosOfYarnColor(const uint8_t* row, int left, int from);
    // Carriers of all carrier colours from..to.
    static uint16_t GetGauzeMaskFromLine(const uint8_t* row, int from, int to);
    // 1 when a carrier colour from..to belongs to a carrier of the mask.
    static int HasYarnColorForMask(const uint8_t* row, int from, int to, uint16_t mask);
    // Walking from..to, each needle belongs to the carrier of the last carrier colour
    // met (none before the first): the first / last needle whose carrier is in the mask.
    static int GetMaskMinStart(const uint8_t* row, int from, int to, uint16_t mask);
    static int GetMaskMaxEnd(const uint8_t* row, int from, int to, uint16_t mask);
    // Scanning leftwards from `from` with the carrier of the last carrier colour met:
    // the leftmost needle reached before the first stitch of a carrier of the mask
    // (empty needles and codes moving to the left are passed over); `from` when the
    // first stitch met is already masked.
    static int GetFirstPos4NotInMask(const uint8_t* row, int left, int from, uint16_t mask);
    // The first n distinct carriers met from `from` rightwards to `to`, completed when
    // fewer by carriers not found yet met leftwards from `from` down to 1.
    static uint16_t GetGauzeMaskBefore(const uint8_t* row, int from, int to, int n);
    // The first n distinct carriers met leftwards from `from` down to `left`.
    static uint16_t GetGauzeMaskAfter(const uint8_t* row, int left, int from, int n);
    // The first value 1-16 from..to of a structure (plane 1) row.
    static uint8_t GetFirstIntasiaYarn(const uint8_t* row, int from, int to);

    // The first needle from..to holding code; with flag set, the first whose low four
    // bits equal code.
    static int LineHasThisColor(const uint8_t* row, int from, int to, uint8_t code, int flag);
    // The first needle holding code, leftwards from `from` down to `left`.
    static int GetEndThisColor(const uint8_t* row, int left, int from, uint8_t code);
    // The first needle from..to / leftwards from `from` whose code differs.
    static int GetStartNoThisColor(const uint8_t* row, int from, int to, uint8_t code);
    static int GetEndNoThisColor(const uint8_t* row, int left, int from, uint8_t code);
    // The first needle from..to holding the bind-off colour 158.
    static int HasTrocarColor(const uint8_t* row, int from, int to);
    // 0-based: the index just after the run of 158 that begins at index start, not
    // past to.
    static int GetTrocarEndPos(const uint8_t* row, int start, int to);
    // The first needle from..to holding the neck marker 159.
    static int HasMacroDropColor(const uint8_t* row, int from, int to);
    // 0-based: the index just after the run of 159 that begins at index start, not
    // past to.
    static int GetMacroDropEndPos(const uint8_t* row, int start, int to);
    // 0-based index of the first empty needle from `from` on that begins a stretch of
    // at least four needles without a stitch (up to `to`); 0 when none.
    static int GetNeckMidPos(const uint8_t* row, int from, int to);
    // The same on the 1-based row of a plane; the last argument is not read.
    static int GetNeckMidPos(const uint8_t* plane, int width, int from, int to, int row, int);
    // Every run of one non-zero code as {code, start, end}; returns their number.
    static int GetCodeSection(std::vector<tagSUOGU>& sections, const uint8_t* row, int width);
    // One area {carrier, first, last} per carrier working in from..to, in carrier
    // order: a carrier colour makes its carrier current and every needle extends the
    // current carrier's area. Returns the number of areas.
    static uint8_t GetAreaForYarnColor(std::vector<tagSUOGU>& sections, const uint8_t* row,
                                       int from, int to);
    // For each v 1-14 whose bit 1 << v is in mask: needles from..to whose source byte
    // is v get code in the target row.
    static void InCplColor(uint8_t* target, const uint8_t* source, int from, int to,
                           uint16_t mask, uint8_t code);

    static int GetColorNum(uint16_t mask);
    // Lowest / highest carrier of the mask as a mask; 0 for an empty mask.
    static uint16_t GetMinMask(uint16_t mask);
    static uint16_t GetMaxMask(uint16_t mask);
    // Lowest carrier number in the mask; 17 for an empty mask.
    static int GetMinIndex(uint16_t mask);
    // Carrier number of the k-th carrier of the mask (k from 0); 0 when fewer.
    static uint8_t GetGauzeFromMask(uint16_t mask, int k);
    // Bit of the nearest carrier of the mask below `carrier` (n-1 down to 1, then 16
    // down), the carrier's own bit when none; 0 for a carrier outside 1-16.
    static uint16_t GetLowerGauzeMask(uint8_t carrier, uint16_t mask);
    // Partners both ways: for each pair (c, pairs[c-1]) with a partner 1-16 other than
    // c, the partner when c is in the mask and c when the partner is.
    static uint16_t GetPairMask(uint16_t mask, const uint8_t* pairs);
    // Partners pairs[c-1] (1-16) of the carriers c of the mask.
    static uint16_t GetTflwPairMask(uint16_t mask, const uint8_t* pairs);
    // 1-based index from..to of the first mask with more than one carrier.
    static int GetMoreThanOneColor(const uint16_t* masks, int from, int to);
    // 1-based index of the mask with the fewest carriers among those with more than
    // one (the first on ties).
    static int GetFewColors(const uint16_t* masks, int from, int to);
    // Carriers (values 1-16) of all sections.
    static uint16_t GetGauzeMaskFromGauzeVct(const std::vector<tagSUOGU>& sections);
    // 1 when the carrier is in the mask of a plan row from..to.
    static int IsGauzeUsed(const tagGAUZEINFO* plans, int from, int to, uint8_t carrier);
    // The byte with its bit order reversed.
    static uint8_t ShiftBit(uint8_t value);

    // User-macro colours and overlap rows
    // Macro block 1: [macro 0-63][code - 120][step 0-63], the code a macro colour
    // becomes at each step. Macro block 2: [macro][field 0-47][step], the option
    // values of each step. A macro number is 1-64 as in option byte 9; any other
    // value selects macro 0.
    static constexpr int kMacroCount = 64;
    static constexpr int kMacroSteps = 64;
    static constexpr int kMacroColors = 64;   // codes 120-183
    static constexpr int kMacroFields = 48;

    // The first macro colour from..to (120-183 except 157); the carrier colours count
    // only when the knit type is neither 40 nor 50. 0 when none.
    static uint8_t HasMacroColor(const uint8_t* row, int from, int to, uint8_t knitType);
    // Steps the row's macro colours need under the macro: the largest 1-based step
    // with a non-zero entry in their columns, limited to the macro's length.
    static int HasMacroColor(const uint8_t* row, int width, int macro, const uint8_t* macro1,
                             const uint8_t* macro2);
    // Replaces every row holding macro colours by its steps in the three planes and
    // the option rows (rows 0..rows-1 of buffers of `capacity` rows); the last row
    // gets the end mark. 0, or -110 when the result needs more than `capacity` rows
    // (nothing is changed then).
    static int SpreadUnion(uint8_t* const* planes, int width, int capacity, uint8_t* opt,
                           int optWidth, int rows, const uint8_t* macro1, const uint8_t* macro2);
    // Expands the overlap blocks of the 0-based row by inserting rows after it (in
    // buffers of `rows` rows, option rows of 132 bytes): 0 when the row holds no
    // overlap code, 1 when it expanded, -1 when its overlap codes form no valid
    // blocks, -2 (nothing changed) when the inserted rows do not fit.
    static int GetOverlapData(uint8_t* const* planes, int width, int rows, uint8_t* opt,
                              int row);

    // Carrier-direction planning
    // Plans rows 0..rows-1 in knitting order: picks each knitting row's carriers by
    // its knit type, reads their sides from m_Gauze, moves them, and writes the
    // direction (1 left to right, 2 right to left) into option byte 65. Rows that make
    // no stitch keep byte 65 and move no carrier. plans (rows records, or null) gets
    // each row's plan, cleared first. With check set, carriers n and n + 8 of one row
    // whose spans come closer than the minimum distance (m_nAutoGauze[3]) set
    // CQUOR::m_nPendingStatus to ZT_ST_GAUZE_TOO_CLOSE and bit n-1 of
    // CQUOR::m_stError.nCode. Starts from the start sides and leaves the carrier
    // sides, the jacquard state and the cam's last slot as it found them. Option rows
    // are ZT_OPT records (a width rounding up to 132). Returns 1; 0, with nothing
    // touched, for missing planes or option rows or another option-row width.
    int ShowGauzeDrt(const uint8_t* const* planes, uint8_t* opt, int width, int optWidth,
                     int rows, tagGAUZEINFO* plans, int check);

    // The row finders of ShowGauzeDrt. Each plans one row (0-based `index` into the
    // option rows `records`; `opt` is the row's own record; `row` its plane-0 row and
    // `line` its plane-1 carrier line, `width` needles), moves the row's carriers,
    // fills `plan` when given and returns the direction: 1, 2, or 0 when the carrier
    // that leads the row is not 1-16 (nothing moves then).
    // Plain rows: the carrier (and wide carrier) of this pass by the cam rotation (of
    // three with three cam systems, else of two); a non-zero byte 13 then becomes the
    // cam's last slot.
    int GetNormalFlwGauzeDrt(const uint8_t* row, int width, const uint8_t* records,
                             int optWidth, int index, tagGAUZEINFO* plan);
    // Jacquard of `colors` colours: one pass per colour (one more with a colour-17
    // record) through the records of the row's yarn group from the jacquard phase on.
    int GetTFlwGauzeDrt(const uint8_t* row, int width, const uint8_t* opt, int colors,
                        tagGAUZEINFO* plan);
    // Composite jacquard (plane 2 holds plain ranges of value 1); fills no plan.
    int GetCFlwGauzeDrt(const uint8_t* const* planes, int width, const uint8_t* records,
                        int rows, int index);
    // Intarsia and V-neck: one pass per run of the carrier line.
    int GetYintaGauzeDrt(const uint8_t* line, int width, const uint8_t* opt,
                         tagGAUZEINFO* plan);
    // Fast intarsia: alternates from 1 at the block's first row `first`.
    int GetYinta3GauzeDrt(const uint8_t* line, int width, int index, int first,
                          tagGAUZEINFO* plan);
    // Partial jacquard, by its carrier sections.
    int GetTflwSpreadGauzeDrt(const uint8_t* row, int width, tagGAUZEINFO* plan);
    // Inlay, by the carrier sections of the row's stitches.
    int GetAutoIntasiaGauzeDrt(const uint8_t* row, int width, tagGAUZEINFO* plan);
    // Automatic jacquard, split at a neck gap; code-70 needles take their carrier.
    int GetAutoTflwGauzeDrt(const uint8_t* const* planes, int width, const uint8_t* records,
                            int rows, int index, tagGAUZEINFO* plan);
    // Normal jacquard with the block's carriers and their partners.
    int GetTflwAllGauzeDrt(const uint8_t* row, int width, uint16_t block, uint16_t partners,
                           tagGAUZEINFO* plan);
    // Air layer: the first air-layer carrier; fills no plan.
    int GetTflwAirGauzeDrt(const uint8_t* row, int width);
    // Complex rows: the first carrier colour; the plan gets every carrier's area.
    int GetComplexGauzeDrt(const uint8_t* row, int width, tagGAUZEINFO* plan);

    // For each source row up to the end row: clears byte 65, then takes it from the
    // first expanded row of that source row (bytes 88-89) with a non-zero byte 65 (for
    // a partial-jacquard row, one of its first carrier, byte 59). Both sets hold `rows`
    // option rows; planes are the source planes.
    static void GetGauzeDrtFromSpread(const uint8_t* const* planes, int width, int rows,
                                      uint8_t* srcOpt, const uint8_t* expOpt, int optWidth);

    // Planning state that carries over from one call to the next: the carriers of the
    // left part of the last normal-jacquard row, and the side the first carrier of the
    // current composite-jacquard block had when the block began.
    uint16_t m_wTflwAllLeftMask = 0;
    uint8_t m_nCFlwBlockSide = 0;

    // Base object
    // The state one compile shares between its passes; the CQUOR setters fill it.
    // Every member starts at 0 (the macro blocks and the yarn table zeroed, no
    // jacquard user block); the compile engine's constructor sets its own defaults.
    // Not copyable: nothing copies a compile object, and the owned blocks must not
    // be shared.
    CCPL();
    virtual ~CCPL();
    CCPL(const CCPL&) = delete;
    CCPL& operator=(const CCPL&) = delete;

    // planes[3], option rows, needle count, option-row width, rows, output path
    // without extension. Does nothing and returns 0 here; the back ends compile.
    virtual tagUlmoRetMask Execute(uint8_t** planes, uint8_t* opt, int width, int optWidth,
                                   int rows, const std::string& basePath);

    // Status messages to m_hOutputWnd, sent synchronously; nothing when it is null.
    // code is one of ZT_ST_* (ulmo/model/status_codes.h) with the value it documents.
    static void SendStatus(int32_t code, int32_t value);
    static void SendDatLines(int count);  // machine rows of the needle data
    static void SendConLines(int count);  // control lines

    static constexpr int kYarnTableBytes = 32 * 32 * static_cast<int>(sizeof(tagYARNINFO));
    static constexpr int kUnionDataBytes = kMacroCount * kMacroColors * kMacroSteps;
    static constexpr int kUnionOptBytes = kMacroCount * kMacroFields * kMacroSteps;

    CCam m_Cam;                   // cam bookkeeping of the current machine row
    int16_t m_nWidth;             // needle count (SetWidth)
    int16_t m_nHeight;            // row count (SetHeight)
    CGauze m_Gauze;               // the 16 carriers
    int32_t m_n1x1Mode;           // 0 or 1 (Set1x1Mode bit 0)
    uint8_t m_nTranDumu;          // transfer density
    uint8_t m_nCamLock;           // 0: no cam lock
    uint8_t m_nYarnLock;          // carrier lock, 0 off
    uint8_t m_nMacType;           // controller type 0-5: selects the output file set
    uint8_t m_nStitchNum;         // 3-16
    uint8_t m_nSysCams;           // cam systems 1-3
    uint8_t m_YarnData[kYarnTableBytes];  // 32 groups of 32 tagYARNINFO
    // Jacquard state from one planned row to the next: [0] the next yarn record of
    // the group, [1] the last jacquard style, [2] the last yarn group.
    uint8_t m_nTflwPrev[3];
    // The memory of a planned jacquard row's lists, handed from one row to the next.
    struct PlanLists {
        std::vector<tagSUOGU> ranges, sections, runs;
        std::vector<tagYARNINFO> yarns;
    } m_PlanLists;
    std::vector<uint8_t> m_TflwUser;  // jacquard user block, w x h bytes (owned)
    uint8_t m_nTflwUserW;
    uint8_t m_nTflwUserH;
    // User-macro blocks (see "User-macro colours"): kUnionDataBytes stitch columns and
    // kUnionOptBytes option fields once set, empty before. Read them through
    // UnionData() and UnionOpt(), which give zeros for a block never set: a compile
    // object is made per compile, and most designs use no macro. The program's blocks
    // are read where they are (m_pUnionData, m_pUnionOpt) rather than copied per
    // compile; a block of the object's own takes their place.
    std::vector<uint8_t> m_UnionData;
    std::vector<uint8_t> m_UnionOpt;
    const uint8_t* m_pUnionData = nullptr;
    const uint8_t* m_pUnionOpt = nullptr;
    const uint8_t* UnionData() const;
    const uint8_t* UnionOpt() const;
    uint8_t m_nNullSpeed;         // empty-pass speed
    uint8_t m_nKTFuLabu;          // auxiliary take-down
    uint8_t m_nVMode;             // V-neck mode
    int16_t m_nRTModeNeedles;     // at least 10
    int16_t m_nGauzeLength;       // carrier length, at least 3
    uint8_t m_nTuckMode;
    int16_t m_nVLen;              // V-neck length
    int32_t m_nKnitAgainstTran;   // bits 0 and 1
    uint8_t m_nEngineByte;        // 3 from the compile engine; read by back end 2
    uint8_t m_nYarnKnotMode;      // 0, 1 or 2
    // Automatic carriers: switch, take-out rows 2, take-out rows 1, minimum distance
    // of two carriers of one rail.
    uint8_t m_nAutoGauze[4];
    uint16_t m_wTailYarn;         // carrier masks
    uint16_t m_wReserveYarn;
    uint16_t m_wMastYarn;
    uint16_t m_wNeckYarn;
    uint16_t m_nLinePairs;        // entries of the line table
    uint16_t* m_pLinePair;        // line table of the caller: control line per source row
    // Bit 0: 1x1 layout (Set1x1Mode bit 1); bits 1-2: separate-transfer mode.
    uint32_t m_nModeFlags;
    // Bits the type-5 records set: the second-piece start met, the width markers met.
    static constexpr uint32_t kSecondPieceMark = 1u << 3;  // m_nModeFlags bit 3
    static constexpr int kWidthMarkShift = 4;              // m_nModeFlags bits 4-5
    uint32_t m_nAutoMacDrop;      // bit 0: run the automatic drop check
    uint32_t m_nDrop4Tran;        // bits 0 and 2: drop for transfer
    std::vector<tagSMALLPIC>* m_pMacroModule;  // the caller's, not owned
    std::vector<tagWarnInfo>* m_pWarnVct;      // the caller's; the passes append
    tagMultiKnit m_MultiKnit;
    CMacImage m_MacImage;         // the machine-file image
    // The smart passes' state for this compile; the carrier planning reads its pass
    // direction. Emptied at the start of every compile and preview.
    SmartContext m_Smart;
    uint8_t m_nSinkNum;           // sinker 1 or 2

    // Library-wide settings: the same for every compile object, set for each compile
    // and preview by its CCompileSession (LibrarySettings) through the CQUOR static
    // setters.
    static zt::MessageTarget* m_hOutputWnd;  // receives the status messages; may be null
    static ST_DUMU m_stDumu;                 // 21, 9, 25, 17, 0, 0, 0, 31, 18, 16
    static uint8_t m_nYintaSafe;             // intarsia carrier safety length, 10
    static uint8_t m_nTrocarMode;            // bind-off mode, 1 (stored only)
    static uint8_t m_nIntasiaSafe;           // intarsia range, 3
    static uint8_t m_nNeckMode;              // 3
    static uint8_t m_nLaikaMode;             // jacquard elastic-yarn line mode, 1
    static uint8_t m_nForbidIntasiaDotTuck;  // no tuck at intarsia dots, 1
    static uint8_t m_nYarnDumu[16];          // density per carrier
    static uint8_t m_nEnableYarnDumu;        // use m_nYarnDumu
    static uint8_t m_nGauzeLock[16];         // jacquard carrier lock per carrier
    static uint8_t m_nTflwTuckSafe;          // jacquard tuck interval
    static uint8_t m_n1x1Tuck;
    static const uint8_t* m_pSrcData;        // the driver's unexpanded plane 0
    static const uint8_t* m_pSrcOpt;         // and its ZT_OPT rows (not owned)
    static uint8_t m_nNewTflwMode;           // new jacquard method
    static uint8_t m_bShoe;                  // shoe knitting
    static uint8_t m_bRDF;                   // RDF machine option
    static const ShoeModuleTable* m_pShoeModule;  // the caller's modules by colour code
    static uint8_t m_nLaikaTuckMode;         // tuck mode of the elastic-yarn line
    static uint8_t m_bOptmise;               // jacquard optimisation
};

namespace ulmo {

// Library-wide jacquard settings that belong to no class: the transfer delay (stored
// only), the yarn delay and the tuck-colour mode of partial jacquard.
extern uint8_t g_nTflwTranDelay;
extern uint8_t g_nTflwYarnDelay;
extern uint8_t g_nTflwTuckMode;

}  // namespace ulmo

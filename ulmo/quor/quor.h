#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "libs/density/active_dumu.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_error.h"

class CCompile;
class CFileSet;

// The compiler's front class: the compile object with its setters, the error record
// and the pending status of a run, and the static setters of the library-wide
// settings of CCPL. Those settings stay until set again; drivers hand them over through
// CCompileSession, which sets them for one compile or preview and puts the earlier ones
// back. A byte setter stores its argument as it is.
class CQUOR {
public:
    // The object
    // One CQUOR drives one compile: Create makes the compile object, the instance
    // setters fill it, Execute runs it. Every instance setter but SetOutputWnd does
    // nothing while there is no compile object. Not copyable: it owns the compile object.
    CQUOR();
    virtual ~CQUOR();
    CQUOR(const CQUOR&) = delete;
    CQUOR& operator=(const CQUOR&) = delete;

    // Makes the compile object of the back end for the machine kind: 1 on success, 0
    // (no compile object) when the back end cannot be made.
    virtual int Create(int type);

    // Compiles planes[3] and the option rows into the machine files at basePath (the
    // project path without extension). Starts from a clean run state
    // (ResetRunState). Without a compile object it sends ZT_ST_STOPPED and returns 0.
    tagUlmoRetMask Execute(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                           const std::string& basePath);
    // The needle file (.dat) as the last Execute wrote it, held by the compile object
    // until the next Execute; empty when none was written. The conversions for the
    // controller types take it from here rather than reading the file back.
    std::span<const uint8_t> NeedleFile() const;

    // Carrier-direction preview: the directions into option byte 65 and the plan rows
    // (may be null), from the carriers' start sides and a clean run state. 0, with
    // nothing touched, without a compile object; else the planner's result.
    int ShowGauzeDrt(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                     tagGAUZEINFO* plans, int check);

    void SetWidth(int width);    // 16 bits
    void SetHeight(int height);  // 16 bits
    // Start sides / start needles of the 16 carriers; a null table changes nothing.
    void SetGauzeDrt(const uint8_t* sides);
    void SetGauzePos(const int16_t* positions);
    void SetGauzeBackupPos(int16_t first, int16_t second);
    // The static CCPL::m_hOutputWnd once Create has run, whether or not it made a
    // compile object: a compile that cannot run must still report its stop. Before
    // Create it does nothing. Drivers use CCompileSession, which also takes the
    // window back when the compile ends.
    void SetOutputWnd(zt::MessageTarget* target);
    // Copies the 32 x 32 yarn records (CCPL::kYarnTableBytes); a null table changes
    // nothing.
    void SetYarnData(const uint8_t* table);
    void SetYarnKnotMode(uint8_t mode);
    // Replaces the jacquard user block by a copy of w x h bytes; a null data pointer
    // leaves the block empty (0 x 0).
    void SetTFlwUserData(const uint8_t* data, uint8_t w, uint8_t h);
    // The user-macro blocks (CCPL::kUnionDataBytes and kUnionOptBytes), read where they
    // are: they must outlive the compile object. A null block changes nothing.
    void SetUnionData(const uint8_t* block1, const uint8_t* block2);
    void SetRTModeNeedles(int16_t needles);  // values up to 10 become 10
    void SetNullSpeed(uint8_t speed);
    void SetKTFuLabu(uint8_t value);
    void SetTranDumu(uint8_t dumu);
    // The tuck mode, and the static CCPL::m_nLaikaTuckMode.
    void SetTuckMode(uint8_t mode, uint8_t laikaTuckMode);
    void SetGauzeLength(int16_t length);  // values below 4 become 3
    // The low two bits become bits 1-2 of the first mode-flag word.
    void SetSprtTranMode(unsigned mode);
    void SetSysCams(uint8_t cams);
    void SetVMode(uint8_t mode);
    void SetVLen(int16_t length);
    void SetGauzeSafeLen(uint8_t length);  // the static CCPL::m_nYintaSafe
    void SetTailYarn(int mask);  // carrier masks, 16 bits
    void SetMastYarn(int mask);
    void SetNeckYarn(int mask);
    void SetCamLock(uint8_t lock);
    void SetYarnLock(uint8_t lock);
    // Bit 0: the 1x1 mode (0/1); bit 1: bit 0 of the first mode-flag word.
    void Set1x1Mode(uint8_t mode);
    // Bit 0 becomes bit 0 of m_nAutoMacDrop.
    void SetAutoMacDrop(uint8_t value);
    void SetMultiKnit(const tagMultiKnit& block);
    // Tables for the output image (see CMacImage).
    void SetSpeedParam(const uint8_t* table, int count);
    void SetRollParam(const uint8_t* table, int count);
    void SetRabParam(const uint8_t* table, int count);
    void SetKaiheParam(const uint8_t* table, int count);
    void SetPullParam(const uint8_t* table, int count);
    void SetRudeParam(const uint8_t* table, int count);
    void SetDumuParam(const int16_t* table, int rows, int columns);
    void SetYarnStopParam(const uint8_t* table, int columns, int rows);
    void SetSinkNum(uint8_t sinkers);
    // Bit 0 becomes bit 0, bit 1 bit 2 of m_nDrop4Tran; its other bits are kept.
    void SetDrop4Tran(uint8_t value);
    // Keeps *table (the caller's, zeroed before Execute) and the count; a null table
    // pointer stores no table and a count of 0.
    void SetLinePair(uint16_t** table, int count);
    void SetMacroModule(std::vector<tagSMALLPIC>* modules);  // the caller's, not a copy
    void SetKnitAgainstTran(uint8_t value);                  // bits 0 and 1
    void SetStitchNum(uint8_t number);                       // outside 3-16 becomes 12
    void SetMacType(int type);
    // Switch, take-out rows 2, take-out rows 1, minimum distance of two carriers of
    // one rail; a null pointer changes nothing.
    void SetAutoGauze(const uint8_t* settings);
    void SetWarnVct(std::vector<tagWarnInfo>* warnings);  // the caller's, not a copy
    // Run on the staged files of a passed run before they are committed (the files it
    // writes or removes under the set's stage are moved into place with the rest); false
    // stops the run and the previous set stays. An empty step changes nothing.
    void SetFinishFiles(std::function<bool(CFileSet&)> finish);

    // Fault of the last check or carrier planning (see ZT_ERROR).
    static ZT_ERROR m_stError;
    // Status the carrier planning leaves for the back end (ZT_ST_GAUZE_TOO_CLOSE), 0
    // when none.
    static int32_t m_nPendingStatus;

    // Clears the state a check run, compile or preview must not inherit from an
    // earlier one: m_stError, m_nPendingStatus, the cam bookkeeping's remembered row
    // (CCam::ResetState). The settings above are kept. Call it where such a run starts.
    static void ResetRunState();

    // CCPL::m_stDumu bytes 0, 1, 2, 4-9 (byte 3 has no setter).
    static void SetYarnKnotDumu(uint8_t value);
    static void SetPingShouDumu(uint8_t value);
    static void SetTrocarTranDumu(uint8_t value);
    static void SetDigDumu(uint8_t value);
    static void SetTflwTransitDumu(uint8_t value);
    static void SetFullDumu(uint8_t value);
    static void SetTFlwTuck(uint8_t value);
    static void SetDropDumu(uint8_t value);
    static void SetNeckDumu(uint8_t value);

    static void SetTrocarMode(uint8_t value);      // m_nTrocarMode
    static void SetNeckMode(uint8_t value);        // m_nNeckMode
    static void SetTflwLaikaLine(uint8_t value);   // m_nLaikaMode
    static void SetNewTflwMode(uint8_t value);     // m_nNewTflwMode
    static void SetTuckLength(uint8_t value);      // m_nTflwTuckSafe
    static void Set1x1Tuck(uint8_t value);         // m_n1x1Tuck
    static void SetIntasiaSafe(uint8_t value);     // m_nIntasiaSafe
    static void SetIntasiaDotTuck(uint8_t value);  // m_nForbidIntasiaDotTuck
    static void SetTflwOptmise(uint8_t value);     // m_bOptmise
    static void SetTflwTranDelay(uint8_t value);   // g_nTflwTranDelay
    static void SetTflwYarnDelay(uint8_t value);   // g_nTflwYarnDelay
    static void SetTflwTuckMode(uint8_t value);    // g_nTflwTuckMode
    static void SetEnableYarnDumu(uint8_t value);  // m_nEnableYarnDumu
    static void SetShoeKnit(uint8_t value);        // m_bShoe

    // m_pSrcData and m_pSrcOpt: the pointers, not copies.
    static void SetSourceData(const uint8_t* plane, const uint8_t* opt);
    // Copy 16 bytes into m_nGauzePair / m_nGauzeLock / m_nYarnDumu; a null pointer
    // keeps the previous table.
    static void SetTflwGauzePair(const uint8_t* pairs);
    static void SetTflwGauzeLock(const uint8_t* locks);
    static void SetYarnDumu(const uint8_t* dumu);
    // m_pShoeModule: the caller's module lists, not a copy.
    static void SetShoeModule(const ShoeModuleTable* modules);
    // Copies the 256 x 5 action-step table into CCPL::m_bActStep and sets CCPL::m_bRDF
    // to rdf; in shoe mode (m_bShoe) codes 188-192 then get their shoe records. A null
    // table changes nothing, not even the RDF switch.
    static void SetActStepInfo(const uint8_t (*table)[5], uint8_t rdf);

    // Import
    // Rebuilds a pattern from a compiled machine program: plane 0, plane 1 (rows of
    // (width + 3) & ~3 bytes, `rows` of them) and the option rows (optWidth bytes apart,
    // at least ZT_OPT::kSize), all cleared by the caller, from row 0 on. needleData holds
    // needleRows rows of needleWidth values; records `count` 128-byte control records;
    // conRecords null or the same records in their 182-byte form (fileKind 1, else 2).
    // The header may be null. Rows and needles named by the file outside these sizes
    // select nothing; the import stops when the target has no row left. Returns the
    // number of rows made, 0 for unusable arguments.
    static int Incompile(uint8_t* plane0, uint8_t* plane1, int width, int rows, uint8_t* opt,
                         int optWidth, const uint8_t* needleData, int needleWidth, int needleRows,
                         const uint8_t* records, int count, const uint8_t* header,
                         const uint8_t* conRecords, int fileKind, std::span<const uint8_t> dumuData,
                         int sectionCount, CActiveDumu::SectionTable sections);
    // Decodes cam system 1-3 of one record into one plane-0 row (its first `width`
    // needles) and its option record. Returns 1 and counts the row when the system
    // does something, 0 (nothing written) when its four actions are 0.
    static int DrawConData(uint8_t* row0, uint8_t* opt, const uint8_t* record,
                           const uint8_t* needleData, int needleWidth, int needleRows, int width,
                           int system, int& rowCounter, const uint8_t* header,
                           const std::vector<DST_SECT>& dumu);

protected:
    // The compile object; null until Create makes one.
    std::unique_ptr<CCompile> m_pCompile;

private:
    bool m_bCreated = false;  // Create has run
};

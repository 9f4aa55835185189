#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korvane/document/doc_change.h"
#include "korvane/document/document_params.h"
#include "korvane/document/gauze_fill.h"
#include "korvane/document/module_placement.h"
#include "korvane/document/piece_undo.h"
#include "korvane/document/placed_pieces.h"
#include "korvane/document/shape_records.h"
#include "korvane/document/undo_ring.h"
#include "korvane/document/undo_steps.h"
#include "platform/win/zeroed_block.h"
#include "ulmo/model/warn_info.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

inline constexpr int kPlaneCount = 3;       // 0 "花样", 1 "引塔夏", 2 "度目图"
inline constexpr int32_t kStripWidth = 130;  // used columns of a function-strip row
inline constexpr int32_t kStripStride = ZT_OPT::kSize;
// The strip byte whose value 1 marks a hidden (empty) row.
inline constexpr size_t kHiddenRowByte = 13;
// The current tool when none is chosen: a press on the design selects.
inline constexpr uint8_t kNoTool = 0;

// The tool that places the piece the shaping form made last.
inline constexpr uint8_t kShapePieceTool = 26;

// The editor's canvas limits (the canvas-size dialog refuses anything larger).
inline constexpr int32_t kMaxCanvasWidth = 2048;
inline constexpr int32_t kMaxCanvasHeight = 32767;

// Option word: bits 28-31 controller type, 24-27 machine kind, and single bits.
inline constexpr int kControllerShift = 28;
inline constexpr int kMachineKindShift = 24;
inline constexpr uint32_t kOptDropForTran = 1u << 23;
inline constexpr uint32_t kOptProjectOnly = 1u << 22;  // only travels with the project file
inline constexpr uint32_t kOptKangt = 1u << 21;
inline constexpr uint32_t kOptRdf = 1u << 20;
inline constexpr uint32_t kOptSingleLock3 = 1u << 19;  // bit 3 of the single-lock setting
inline constexpr uint32_t kOptSingleLock2 = 1u << 18;  // bit 2
inline constexpr uint32_t kOptGauzeLock = 1u << 17;
inline constexpr uint32_t kOptSingleLock0 = 1u << 16;  // bit 0
inline constexpr uint32_t kOptAutoAddNeedle = 1u << 8;

// Mode bits.
inline constexpr uint32_t kModeReplaceColor = 1u << 0;
inline constexpr uint32_t kModeMaskColor = 1u << 1;
inline constexpr uint32_t kModeSkipHidden = 1u << 2;

// The option word of a new design, from zt.ini in the program folder.
uint32_t ReadMachineFlagsFromIni();

// One open design: three planes of width × height colour codes (rows padded to a
// multiple of 4, row 1 stored first), the function strip (height rows of 132 bytes),
// the option word and the parameter tables. GUI-free; the window commands live in the
// GUI layer, which also decides whether a view exists before it runs a data operation.
//
// The document is movable, so that a reader can fill a new one and move it over the
// open one only when everything was read.
class CKorvaneDoc {
public:
    CKorvaneDoc();
    CKorvaneDoc(CKorvaneDoc&&) noexcept = default;
    CKorvaneDoc& operator=(CKorvaneDoc&&) noexcept = default;
    CKorvaneDoc(const CKorvaneDoc&) = delete;
    CKorvaneDoc& operator=(const CKorvaneDoc&) = delete;

    // ---- Canvas ----
    // True when a canvas of width × height can be held: 1..65535 each (the project
    // file's 16-bit fields) and no more cells per plane than the editor's largest canvas.
    static bool IsValidCanvasSize(int32_t width, int32_t height);
    // Replaces the planes and the strip by new ones of the given size: plane 0 filled
    // with fill (padding included), planes 1 and 2 and the strip zero. False, and
    // nothing changed, when the size is not valid. The four share one block of fresh
    // zero memory, so a reader that fills them writes each page first.
    bool CreateCanvas(int32_t width, int32_t height, uint8_t fill = 0);
    bool HasCanvas() const { return m_nWidth > 0; }

    int32_t GetWidth() const { return m_nWidth; }
    int32_t GetHeight() const { return m_nHeight; }
    int32_t GetStripWidth() const { return kStripWidth; }
    // Stored bytes of a plane row: the width rounded up to a multiple of 4.
    int32_t GetRowStride() const;
    // Plane n (0-2): GetRowStride() × height bytes; null for another n or no canvas.
    uint8_t* GetPlane(int n);
    const uint8_t* GetPlane(int n) const;
    size_t GetPlaneSize() const;
    // The function strip: height rows of kStripStride bytes; null without a canvas.
    uint8_t* GetOptData();
    const uint8_t* GetOptData() const;
    size_t GetOptSize() const { return static_cast<size_t>(m_nHeight) * kStripStride; }
    // Counts the ways into the planes and the strip for writing: each call of the
    // writable GetPlane, GetOptData or GetUndoGrids, each new canvas and each design
    // moved in. While it stays the same no cell can have been written since it was read,
    // so a view need not compare what it shows. A writable pointer is therefore used at
    // once, never kept for a later event.
    uint64_t WriteCount() const { return m_writes.count; }

    // Layer copy, commands 32822-32827: one edit (DocEdit) of the target plane that
    // copies the whole source plane (padding included) over it. False (nothing done) for
    // another command or without a canvas. The GUI layer checks for the pattern view
    // first.
    bool OnLayerCopy(uint32_t nID);

    // ---- New design ----
    // Steps of a new design after the framework's own: the templates, the option word
    // from zt.ini, the size ([NewDocument] Auto, Rows, Cols, else askSize, which shows
    // the canvas-size dialog and returns false on cancel, giving rows and columns),
    // the planes (plane 0 filled with [NewDocument] Color) and the strip, which gets its
    // default entries when [AutoFill] AutoFill is set. False when the size is cancelled
    // or not valid; the document is then not created.
    using CanvasSizeAsk = std::function<bool(int32_t& rows, int32_t& cols)>;
    bool OnNewDocument(const CanvasSizeAsk& askSize);

    // ---- Option word ----
    uint32_t GetMachineFlags() const { return m_dwMachineFlags; }
    // Replaces the word; does not mark the document modified.
    void SetMachineFlags(uint32_t flags) { m_dwMachineFlags = flags; }
    int GetControllerType() const { return static_cast<int>(m_dwMachineFlags >> 28); }
    int GetMachineKind() const { return static_cast<int>((m_dwMachineFlags >> 24) & 0xF); }

    // ---- Document state ----
    // The design's one modified flag; the window layer's document reads it. Edits set
    // it through DocEdit; saving clears it.
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    const std::string& GetSavePath() const { return m_strSavePath; }
    void SetSavePath(std::string path) { m_strSavePath = std::move(path); }
    // The note as the project file stores it, GBK. Bytes that are not valid GBK are
    // kept as they were read, so that saving writes them back unchanged.
    const std::string& GetNoteBytes() const { return m_noteBytes; }
    void SetNoteBytes(std::string bytes) { m_noteBytes = std::move(bytes); }
    // The note as UTF-8 text for showing (bytes that are not GBK show as '?'), and set
    // from text (characters GBK lacks become '?').
    std::string GetNote() const;
    void SetNote(std::string_view text);

    int32_t GetHideFlag() const { return m_nHideFlag; }
    void SetHideFlag(int32_t flag) { m_nHideFlag = flag; }
    uint32_t GetModeBits() const { return m_dwMode; }
    void SetModeBits(uint32_t bits) { m_dwMode = bits; }
    uint8_t GetCellSize() const { return m_bCellSize; }
    void SetCellSize(uint8_t size) { m_bCellSize = size; }
    uint8_t GetCurTool() const { return m_bCurTool; }
    void SetCurTool(uint8_t tool) { m_bCurTool = tool; }
    uint8_t GetPrevTool() const { return m_bPrevTool; }
    void SetPrevTool(uint8_t tool) { m_bPrevTool = tool; }
    // The module the last import chose; the module tool places it.
    const ModulePlacement& GetModulePlacement() const { return m_modulePlacement; }
    void SetModulePlacement(ModulePlacement placement) { m_modulePlacement = std::move(placement); }
    uint8_t GetShowStitch() const { return m_bShowStitch; }
    void SetShowStitch(uint8_t on) { m_bShowStitch = on; }
    // 0 every code, 1 only the codes chosen in the replace-colour dialog, 2 all but those.
    uint8_t GetCopyMode() const { return m_bCopyMode; }
    void SetCopyMode(uint8_t mode) { m_bCopyMode = mode; }
    int32_t GetArrowRepeat() const { return m_nArrowRepeat; }
    void SetArrowRepeat(int32_t count) { m_nArrowRepeat = count; }

    // ---- Parameter blocks (side files) ----
    tagEXPANDPARAM& ExpandParam() { return m_expandParam; }
    const tagEXPANDPARAM& ExpandParam() const { return m_expandParam; }
    tagNEXTPIECE& NextPiece() { return m_nextPiece; }
    const tagNEXTPIECE& NextPiece() const { return m_nextPiece; }
    tagDUMUPARAM& DumuParam() { return m_dumuParam; }
    const tagDUMUPARAM& DumuParam() const { return m_dumuParam; }
    tagSPEEDPARAM& SpeedParam() { return m_speedParam; }
    const tagSPEEDPARAM& SpeedParam() const { return m_speedParam; }
    int32_t GetYarnHead() const { return m_nYarnHead; }
    void SetYarnHead(int32_t value) { m_nYarnHead = value; }
    // kYarnStopAreaSize bytes; the first kYarnStopTableSize are the parking table.
    std::array<uint8_t, kYarnStopAreaSize>& YarnStop() { return m_yarnStop; }
    const std::array<uint8_t, kYarnStopAreaSize>& YarnStop() const { return m_yarnStop; }
    std::array<uint8_t, kYarnTableSize>& YarnTable() { return m_yarnTable; }
    const std::array<uint8_t, kYarnTableSize>& YarnTable() const { return m_yarnTable; }
    // The carrier-fill tables, saved after the yarn table: none until the .yms gave a
    // block or the fill dialog was first shown.
    std::optional<GauzeFillTables>& GauzeFill() { return m_gauzeFill; }
    const std::optional<GauzeFillTables>& GauzeFill() const { return m_gauzeFill; }

    // ---- Carrier tables ----
    // Start side of carriers 1-16 (index carrier − 1): 0 left, 1 right.
    std::array<uint8_t, 16>& GauzeStartSides() { return m_gauzeSide; }
    const std::array<uint8_t, 16>& GauzeStartSides() const { return m_gauzeSide; }
    // System lock 0-2 of carriers 1-16.
    std::array<uint8_t, 16>& GauzeLockTable() { return m_gauzeLock; }
    const std::array<uint8_t, 16>& GauzeLockTable() const { return m_gauzeLock; }
    // Partner carrier 1-16 (0 none) of carriers 1-16.
    std::array<uint8_t, 16>& GauzePairTable() { return m_gauzePair; }
    const std::array<uint8_t, 16>& GauzePairTable() const { return m_gauzePair; }

    // ---- Back-jacquard table (width × height cells of 0 or 1) ----
    uint8_t GetBackJqdWidth() const { return m_bBackJqdWidth; }
    uint8_t GetBackJqdHeight() const { return m_bBackJqdHeight; }
    // Empty while there is no table.
    const std::vector<uint8_t>& GetBackJqd() const { return m_backJqd; }
    std::vector<uint8_t>& BackJqd() { return m_backJqd; }
    // A new zero table of width × height; width or height 0 removes the table.
    void SetBackJqdSize(uint8_t width, uint8_t height);

    // ---- Shaped pieces ----
    // The records of the piece the shaping form executed last as front (0) or back (1).
    ShapePiece& GetShapePiece(int piece) { return m_shapePieces[piece != 0 ? 1 : 0]; }
    const ShapePiece& GetShapePiece(int piece) const { return m_shapePieces[piece != 0 ? 1 : 0]; }
    // The pieces executed, and placed, in this design (changed only through DocEdit).
    ShapedPieces& Pieces() { return m_pieces; }
    const ShapedPieces& Pieces() const { return m_pieces; }

    // ---- Other tables ----
    tagMultiKnit& MultiKnit() { return m_multiKnit; }
    const tagMultiKnit& MultiKnit() const { return m_multiKnit; }
    // Density per colour code in shoe knitting.
    std::array<uint8_t, 256>& ShoeDumuTable() { return m_shoeDumu; }
    const std::array<uint8_t, 256>& ShoeDumuTable() const { return m_shoeDumu; }
    // The ZT_OPT rows the last carrier command built (MakeOptRows; height × 132 bytes),
    // empty before. The compile builds its own.
    std::vector<uint8_t>& CompileRows() { return m_compileRows; }
    // Control-line number per pattern row after a compile; empty before.
    std::vector<uint16_t>& LineTable() { return m_lineTable; }
    const std::vector<uint16_t>& LineTable() const { return m_lineTable; }
    // Warnings of the last compile.
    std::vector<tagWarnInfo>& Warnings() { return m_warnings; }
    const std::vector<tagWarnInfo>& Warnings() const { return m_warnings; }

    // ---- Undo ----
    CUndoRing& UndoRing() { return m_undoRing; }
    const CUndoRing& UndoRing() const { return m_undoRing; }
    CUndoSnapshots& UndoSnapshots() { return m_undoSnapshots; }
    const CUndoSnapshots& UndoSnapshots() const { return m_undoSnapshots; }
    CPieceSnapshots& PieceSnapshots() { return m_pieceSnapshots; }
    // The four parts as the undo steps see them (all null without a canvas).
    UndoGrids GetUndoGrids();

    // ---- Listeners (the views) ----
    // The document does not own them; a listener removes itself before it goes.
    void AddListener(DocListener* listener) { m_listeners.Add(listener); }
    void RemoveListener(DocListener* listener) { m_listeners.Remove(listener); }
    // Tells every listener of a change (DocEdit, undo and redo do).
    void NotifyChanged(const DocChange& change) const { m_listeners.Notify(change); }

private:
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nHideFlag = 0;
    // The three planes, then the strip.
    zt::ZeroedBlock m_canvas;
    size_t m_planeSize = 0;
    std::vector<uint8_t> m_compileRows;
    std::vector<uint16_t> m_lineTable;
    uint8_t m_bCellSize = 20;
    uint8_t m_bCurTool = 0;
    uint8_t m_bPrevTool = 0;
    ModulePlacement m_modulePlacement;
    uint8_t m_bShowStitch = 1;
    uint8_t m_bCopyMode = 0;
    tagEXPANDPARAM m_expandParam{};
    tagDUMUPARAM m_dumuParam{};
    tagSPEEDPARAM m_speedParam{};
    int32_t m_nYarnHead = 0;
    std::array<uint8_t, kYarnStopAreaSize> m_yarnStop{};
    std::array<uint8_t, kYarnTableSize> m_yarnTable{};
    std::optional<GauzeFillTables> m_gauzeFill;
    std::array<uint8_t, 16> m_gauzeSide{};
    std::vector<uint8_t> m_backJqd;
    uint8_t m_bBackJqdWidth = 0;
    uint8_t m_bBackJqdHeight = 0;
    tagNEXTPIECE m_nextPiece{};
    int32_t m_nArrowRepeat = 0;
    std::string m_strSavePath;
    uint32_t m_dwMachineFlags = 0;
    CUndoRing m_undoRing;
    CUndoSnapshots m_undoSnapshots;
    CPieceSnapshots m_pieceSnapshots;
    std::string m_noteBytes;
    uint32_t m_dwMode = kModeSkipHidden;
    std::array<uint8_t, 16> m_gauzeLock{};
    std::array<uint8_t, 16> m_gauzePair{};
    std::vector<tagWarnInfo> m_warnings;
    std::array<uint8_t, 256> m_shoeDumu{};
    tagMultiKnit m_multiKnit{};
    std::array<ShapePiece, 2> m_shapePieces;
    ShapedPieces m_pieces;
    bool m_bModified = false;
    DocListeners m_listeners;
    // A design moved in counts as a write of the document it moves into.
    struct WriteCounter {
        uint64_t count = 0;
        WriteCounter() = default;
        WriteCounter(WriteCounter&&) noexcept {}
        WriteCounter& operator=(WriteCounter&&) noexcept {
            ++count;
            return *this;
        }
    };
    WriteCounter m_writes;
};

}  // namespace korvane

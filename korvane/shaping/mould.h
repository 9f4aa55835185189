#pragma once
// CMould: the simple-shaping form "简易成型" without its window. It holds the five shaping
// tables and the piece parameters as the dialog's controls hold them (text, items,
// selection, check, enabled); every getter parses the controls when called, so a value
// always reflects what the form shows. The window only mirrors this state.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "korvane/document/module_file.h"
#include "korvane/document/shape_records.h"
#include "korvane/shaping/cell_code.h"
#include "korvane/shaping/piece_spec.h"
#include "korvane/shaping/shape_tables.h"
#include "platform/win/types.h"

namespace korvane {

class CKorvaneDoc;
struct GauzeFillTables;

// Table kinds of the table tab, as the form addresses its tables with a side.
inline constexpr int kOutlineKind = 0;
inline constexpr int kVNeckKind = 1;
inline constexpr int kMarkKind = 2;

// Controls of the form, by their dialog identifiers.
namespace mould_id {
inline constexpr int kTailMaxWidth = 1116;   // "最大宽度"
inline constexpr int kStartWidth = 1117;     // "起针宽度"
inline constexpr int kOffset = 1118;         // "水平偏移"
inline constexpr int kBaseWidth = 1119;      // "基础宽度"
inline constexpr int kNeckPosition = 1120;   // "开领位置", turns
inline constexpr int kLeftOverhang = 1121;   // "左超出"
inline constexpr int kRightOverhang = 1122;  // "右超出"
inline constexpr int kMarkSpacing = 1123;
inline constexpr int kIdleTurns = 1124;      // "空转"
inline constexpr int kRibTurns = 1125;       // "转数"
inline constexpr int kLeftShoulder = 1126;   // "左肩"
inline constexpr int kRightShoulder = 1127;  // "右肩"
inline constexpr int kLycraTurns = 1128;     // "罗纹加丝转数"
inline constexpr int kTopWidth = 1216;       // "收针宽度"
inline constexpr int kStandardRib = 1233;    // "标准"
inline constexpr int kCustomRibRadio = 1234; // "自定义"
inline constexpr int kSymmetric = 1235;      // "对称"
inline constexpr int kAsymmetric = 1236;     // "不对称"
inline constexpr int kBaseLeft = 1237;       // "左侧"
inline constexpr int kBaseRight = 1238;      // "右侧"
inline constexpr int kFrontPiece = 1239;     // "前片"
inline constexpr int kBackPiece = 1240;      // "后片"
inline constexpr int kSameRows = 1241;       // "左右同行"
inline constexpr int kSplitRows = 1242;      // "左右分行"
inline constexpr int kOneSystem = 1243;      // "1口"
inline constexpr int kTwoSystems = 1244;     // "2口"
inline constexpr int kStartBoard = 1265;     // "起底板"
inline constexpr int kCentreNeedle = 1266;   // "抽中心针"
inline constexpr int kTailStyle = 1273;      // head-yarn style
inline constexpr int kRibType = 1274;
inline constexpr int kNeckMode = 1275;       // "开领模式"
inline constexpr int kCastOff = 1276;        // "落布"
inline constexpr int kStartSetting = 1277;   // "起针设定"
inline constexpr int kCustomRib = 1279;
inline constexpr int kUnit = 1280;           // rows per turn
inline constexpr int kMarkStyle = 1281;      // "棉纱记号"
inline constexpr int kSizeMarks = 1282;
inline constexpr int kKnitType = 1283;
inline constexpr int kSideTab = 1401;
inline constexpr int kTableTab = 1402;
}  // namespace mould_id

// One control of the form as the window shows it.
struct MouldControl {
    std::string text;
    std::vector<std::string> items;
    int selection = -1;  // -1: nothing selected
    bool checked = false;
    bool enabled = true;
};

// The table grid (control 1412): 50 rows of 11 column texts.
struct MouldTableList {
    static constexpr int kColumns = 11;
    std::array<std::string, kColumns> titles;
    std::array<std::array<std::string, kColumns>, kShapeTableSteps> cells;
    int currentRow = -1;
    std::vector<int> selectedRows;  // ascending
};

// The rows-per-turn unit of every form (1-6, 2 at start) and the row clipboard that the
// forms of all designs share.
uint8_t ShapeUnit();
// Makes `unit` (1-6) the shared unit, as a loaded parameter file does.
void SetShapeUnit(uint8_t unit);
// Back to unit 2 and an empty clipboard.
void ResetShapeShared();

class CMould {
public:
    // The form of `doc`, initialised as a new dialog is; `decMiss` is the start-up
    // DECMISS flag (steals completed by the normalisation).
    CMould(const CKorvaneDoc& doc, bool decMiss);
    CMould(const CMould&) = delete;
    CMould& operator=(const CMould&) = delete;

    // Controls. Setting an edit's text runs its change handler, as typing does.
    const MouldControl& Control(int id) const;
    const std::string& Text(int id) const { return Control(id).text; }
    void SetText(int id, const std::string& text);
    bool IsChecked(int id) const { return Control(id).checked; }
    void SetCheck(int id, bool checked);
    // Checks `id` and clears the other radios first..last.
    void CheckRadio(int first, int last, int id);
    int Selection(int id) const { return Control(id).selection; }
    void SetSelection(int id, int index);
    bool IsEnabled(int id) const { return Control(id).enabled; }
    void Enable(int id, bool enabled);
    const MouldTableList& TableList() const { return m_list; }
    MouldTableList& TableList() { return m_list; }
    // Called when the form wants its window repainted.
    void SetRepaintHandler(std::function<void()> repaint) { m_repaint = std::move(repaint); }

    // The tables: kind 0 outline, 1 V-neck (side 0 left, 1 right), 2 the mark table.
    ShapeTable& Table(int kind, int side);
    const ShapeTable& Table(int kind, int side) const;
    uint8_t CurrentSide() const { return m_nSide; }
    uint8_t CurrentTableKind() const { return m_nTableKind; }
    uint32_t ModeFlags() const { return m_dwModeFlags; }
    bool IsSelvedgeCountMode() const { return (m_dwModeFlags & kSelvedgeCountMode) != 0; }
    bool IsAutoNeckMode() const { return (m_dwModeFlags & kAutoNeckMode) != 0; }
    bool IsDecMiss() const { return m_decMiss; }
    const CKorvaneDoc& Document() const { return m_doc; }

    // Parameters, read from the controls at each call.
    int16_t GetStartWidth() const;
    int16_t GetBaseWidth() const;
    int16_t GetOffset() const;
    int16_t GetTailMaxWidth() const;
    int16_t GetOverhang(int side) const;
    int16_t GetIdleRows() const;
    int16_t GetRibRows(uint8_t* innerAddStart = nullptr) const;
    uint8_t GetLycraRows() const;
    uint8_t GetKnitType() const;
    int16_t GetSystemNum() const;
    int16_t IsBackPiece() const;
    bool IsSplitRows() const;
    bool IsSymmetric() const;
    bool IsBaseRight() const;
    bool IsCustomRib() const;
    int16_t GetMarkKind() const;
    uint8_t GetMarkCode() const;
    uint8_t GetCentreMarkCode() const;
    int16_t GetCentreMarkSpacing() const;
    int16_t GetSizeMarkCount() const;
    int16_t GetLeftShoulderWidth() const;
    uint8_t GetRibKind() const;
    std::string GetRibName() const;
    std::string GetRibFileName() const;
    std::string GetRibFilePath() const;
    int16_t GetRibHeight() const;
    int16_t GetNeckMode() const;
    int16_t GetNeckRow() const;

    // Measures that combine tables with parameters.
    int16_t GetLeftExtension(const ShapeRowPair& outline, const ShapeRowPair& vneck) const;
    int16_t GetRightExtension(const ShapeRowPair& outline, const ShapeRowPair& vneck) const;
    int16_t GetNeckRightReach(const ShapeRowPair& vneck) const;
    int16_t GetTopWidth(const ShapeRowPair& outline) const;
    int16_t GetListRowHeight(const ShapeTable& table, int kind, int step) const;
    bool IsVNeckShoulderOnly() const;
    bool HasVNeckShoulder() const;

    // Normalisation of copies of the tables.
    void NormaliseOutline(ShapeTable& dst, const ShapeTable& src, int side);
    void NormaliseVNeck(ShapeTable& dst, const ShapeTable& src, int side) const;
    void AlignBindOffRows(ShapeTable& table, int side) const;
    void MergePlainSteps(ShapeTable& copy, const ShapeTable& src) const;
    void MergePlainStepsVNeck(ShapeTable& copy, const ShapeTable& src) const;
    void ExtractFlatShoulder(ShapeTable& table, ShapeRowList& shoulder, int side) const;
    void ExtractFinalShoulder(ShapeTable& table, ShapeRowList& shoulder, int side) const;
    // The row lists of normalised copies of the four edge tables (outline ones aligned),
    // as the figures, the check and the execution read them.
    void MakeRowLists(ShapeRowPair& outline, ShapeRowPair& vneck);

    // Validation and check figures.
    bool ValidateTables() const;
    bool ValidateRowLists(const ShapeRowPair& outline, const ShapeRowPair& vneck) const;
    // Whether the tables make a piece that can be knitted: the outline a needle wide at
    // every row and the neck inside the body; otherwise the message naming the step or
    // field at fault.
    std::optional<std::string> ShapeRefusal();
    int IsStartWidthRibMatch() const;
    void GetCheckInfo(tagSHAPECHECK& info);
    int GetNetChangeBeforeBindOff(const ShapeRowList& list) const;

    // The form's values as plain fields, parsed once.
    PieceSpec CurrentSpec() const;

    // The form.
    void OnInitDialog();
    void UpdateFigures();
    void OnChangeShapeEdit(int id);
    void OnChangeTailMaxWidth();
    int FillRibTypeList();
    int FillCustomRibList();
    void OnStandardRib();
    void OnCustomRib();
    void SetRibKind(uint8_t kind);
    void OnSwapSides();
    void OnNew();

    // Table editing.
    void InitTables();
    void InitTableList();
    void RefreshTableList(int kind, int side);
    void SetNarrowColumnTitle();
    void DeleteTableRow(int kind, int side, int row, bool symmetric);
    // The list's cell (row, column) changed to the text it now holds.
    void OnCellChanged(int row, int column);
    void OnSelchangeTableTab();
    void OnSelchangeSideTab();
    void OnClickTableList();
    void OnInsertRow();
    void OnDeleteRow();
    void OnResetRow();
    void OnResetPage();
    void OnResetAll();
    void OnCopyRows();
    void OnPasteRows();
    void OnSymmetric();
    void OnAsymmetric();
    void OnBaseLeft();
    void OnBaseRight();
    void OnSelchangeUnit();

    // The rib module of the piece, UserRib.mdl in the program's Rib/Standard folder
    // (korvane/starts/). MakeRibModule builds the module of the rib the form chooses
    // without writing it: the empty module (no rows) for "空", a standard type's module, or
    // the chosen custom rib stretched to the start width and rib rows. A failure is shown
    // ("请选择一个模块", "打开文件失败", "罗纹空转错误", "罗纹转数错误") and gives
    // nullopt. WriteRibModule writes a module whole (the empty one as its 4 size bytes) or
    // shows "保存文件失败" and keeps the old file. RibData does both; false after a shown
    // failure, with UserRib.mdl as it was.
    std::optional<ModuleFile> MakeRibModule() const;
    bool WriteRibModule(const ModuleFile& module) const;
    bool RibData() const;
    // The rib height (GetRibHeight) that `module` gives once written.
    int16_t GetRibHeight(const ModuleFile& module) const;
    // The standard rib types, built from the form's parameters and zt.ini.
    ModuleFile MakeRibTubular() const;
    ModuleFile MakeRib1x1() const;
    ModuleFile MakeRib2x1() const;
    ModuleFile MakeRib2x2() const;
    ModuleFile MakeRib3x2() const;
    ModuleFile MakeRib1x1T() const;
    ModuleFile MakeRib4P() const;
    // The shaping parameter file (.art), the form's content byte for byte.
    // Writes the version-3 image of what the form shows now, atomically; false after
    // "保存文件失败" when the file cannot be written (the old file stays).
    bool WriteArtFile(const std::string& path) const;
    // Loads a .art of any form into the form, then the companion .yms (same path,
    // extension ".yms") into `fill` when given. False when nothing was loaded: a missing
    // file silently, a damaged one after "打开文件失败"; the form is then unchanged.
    bool ReadArtFile(const std::string& path, std::optional<GauzeFillTables>* fill = nullptr);
    // The window's caption: "简易成型", followed by the path of the last .art read.
    const std::string& Caption() const { return m_caption; }
    // "保存" names the file it wrote in the caption.
    void SetCaption(std::string caption) { m_caption = std::move(caption); }

    // Shoulder lists of a two-system piece, per side (left first), from the last
    // normalisation of an outline table.
    ShapeRowPair m_vFlatShoulder;
    ShapeRowPair m_vFinalShoulder;

    // Piece geometry. Points are body cells: x a column from the left of the piece's
    // bounding box, y a row counted down from the body's top row (H − 1 is the first row
    // knitted). Each build empties the lists and walks the row lists once.
    using PointList = std::vector<zt::POINT>;
    // Rows of the body: the taller of the outline and the neck row + the V-neck.
    int GetBodyRows(const ShapeRowPair& outline, const ShapeRowPair& vneck) const;
    // The configured narrowing symbol of a narrowing of `needles` (1-7), kind 0 outline or
    // 1 V-neck, side 0 left or 1 right; 0 when none is set.
    uint8_t GetSignCode(int needles, int kind, int side, int cell) const;
    void BuildEdges(const ShapeRowPair& outline, const ShapeRowPair& vneck);
    void BuildLeftEdge(PointList& edge, PointList& steps, const ShapeRowPair& outline,
                       const ShapeRowPair& vneck);
    void BuildRightEdge(PointList& edge, PointList& steps, const ShapeRowPair& outline,
                        const ShapeRowPair& vneck);
    void BuildNeckLeftEdge(PointList& edge, PointList& steps, const ShapeRowPair& outline,
                           const ShapeRowPair& vneck);
    void BuildNeckRightEdge(PointList& edge, PointList& steps, const ShapeRowPair& outline,
                            const ShapeRowPair& vneck);
    void JoinNeckTops(PointList& neckLeft, PointList& neckRight);
    void JoinEdgeTops(PointList& left, PointList& right, PointList& edgeSteps, PointList& neckLeft,
                      PointList& neckRight, const ShapeRowPair& outline, const ShapeRowPair& vneck);
    void CloseEdgeBottom(PointList& left, PointList& right, PointList& edgeSteps);
    static void ShiftPoints(PointList& list, int rows);

    // The lists of the last build: one point per body row for each edge (first row
    // knitted first), the step cells where an edge moves, the V-neck's edges (the last
    // cell left of the opening and the first right of it) and the inner-add columns.
    PointList m_vLeftEdge;
    PointList m_vRightEdge;
    PointList m_vLeftSteps;
    PointList m_vRightSteps;
    PointList m_vEdgeSteps;  // both sides' steps, then the top and bottom lines
    PointList m_vNeckLeftEdge;
    PointList m_vNeckRightEdge;
    PointList m_vNeckLeftSteps;
    PointList m_vNeckRightSteps;
    PointList m_vNeckSteps;
    PointList m_vInnerLeft;
    PointList m_vInnerRight;
    PointList m_vInnerJoin;  // the inner adds' horizontal cells and the opening's top
    zt::POINT m_ptLeftEnd{0, 0};
    zt::POINT m_ptRightEnd{0, 0};
    zt::POINT m_ptNeckLeftEnd{0, 0};
    zt::POINT m_ptNeckRightEnd{0, 0};
    // Minus the shoulder needles that a one-turn shoulder hands to the flat bind-off's
    // first row, per side; the execution adds them to the bind-off totals.
    int32_t m_nLeftBindOffFix = 0;
    int32_t m_nRightBindOffFix = 0;

    // The tail section knitted with the head yarn above the body: its mode (0-30) picks
    // the tail writer, its height in rows, and its outline in the tail's own frame (x from
    // the left of the piece's bounding box, y down from the tail's top row). The outs of
    // GetTailMode receive the left and right overhang.
    std::string GetTailName() const;
    int GetTailMode(int16_t* leftOverhang = nullptr, int16_t* rightOverhang = nullptr) const;
    int16_t GetTailRows() const;
    int IsFsyn34Unset() const;
    // Empties the three tail lists and fills them for the current tail mode.
    void BuildTailOutline(const ShapeRowPair& outline, const ShapeRowPair& vneck);
    PointList m_vTailLeft;   // one point per tail row
    PointList m_vTailRight;  // one point per tail row
    PointList m_vTailLines;  // bottom line, steps and top line

    // The code lists of a piece, in body coordinates (x from the left of the bounding box,
    // y down from the top body row); every builder only appends. The edge builders must
    // have run for the same lists.
    // Narrowing symbols and shoulder, outer-add and widening marks of the outline edges.
    void MakeEdgeSigns(CellCodeList& codes, const ShapeRowPair& outline, const ShapeRowPair& vneck);
    // Narrowing symbols of the V-neck edges and the codes of the neck area.
    void MakeNeckSigns(CellCodeList& codes, const ShapeRowPair& outline, const ShapeRowPair& vneck);
    // Colour fills of the outline steps, selvedge marks and the mark table's marks.
    void MakeSelvedgeCodes(CellCodeList& codes, const ShapeRowPair& outline, const ShapeRowPair& vneck) const;
    // The function-strip values of every body row of the reference side.
    void MakeStripCodes(CellCodeList& codes, const ShapeRowPair& outline, const ShapeRowPair& vneck) const;
    // Moves every entry down by rows (16-bit).
    static void ShiftCellCodes(CellCodeList& codes, int rows);
    // The cells of symbols and marks, marked in the piece mask.
    PointList m_vSignCells;

    // "执行": makes the piece of the form's tables. Everything is computed and checked
    // first; a failure shows its message and leaves the document, the tool and the rib
    // module as they were. On success the rib module is written, the document takes the
    // piece in one undo step (ApplyPiece) and Src/zt.art keeps the form. True when the
    // piece was made (the window then hides).
    bool OnOK(CKorvaneDoc& doc);
    // The rib's edges (a point per rib row) and its top and bottom lines, below the body
    // and the tail.
    void BuildRibOutline(const ShapeRowPair& outline, const ShapeRowPair& vneck);
    PointList m_vRibLeft;
    PointList m_vRibRight;
    PointList m_vRibLines;
    // The edge column (bounding-box frame) of side 0 or 1 at its first flat bind-off,
    // final bind-off or hang-line step; -1 without one.
    int16_t GetFlatBindOffColumn(const ShapeRowPair& outline, const ShapeRowPair& vneck, int side) const;
    int16_t GetFinalBindOffColumn(const ShapeRowPair& outline, const ShapeRowPair& vneck, int side) const;
    int16_t GetHangLineColumn(const ShapeRowPair& outline, const ShapeRowPair& vneck, int side) const;
    // The carrier word of a side's bind-off in a normalised table; 0 without one.
    uint16_t GetFlatBindOffCarriers(const ShapeTable& table, int side) const;
    uint16_t GetFinalBindOffCarriers(const ShapeTable& table, int side) const;
    // Edge-pull start and stop rows of the last execution, per piece and side.
    std::array<std::array<int32_t, 2>, 2> m_nPullStart{};
    std::array<std::array<int32_t, 2>, 2> m_nPullStop{};

private:
    static constexpr uint32_t kSelvedgeCountMode = 0x1;  // [InitData] MUSHU
    static constexpr uint32_t kAutoNeckMode = 0x2;       // [InitData] AUTONECK

    MouldControl& Edit(int id);
    // [InitData] MUSHU and AUTONECK into the mode flags.
    void ReadModeFlags();
    // "左超出" and "右超出" from the outline's row lists.
    void ShowOverhangs(const ShapeRowPair& outline);
    // Automatic neck position: "开领位置" from the outline and V-neck heights.
    void ShowAutoNeckPosition();
    // The end of every table command: figures, list and window.
    void EndTableCommand();
    void Repaint() const;

    const CKorvaneDoc& m_doc;
    bool m_decMiss;
    std::map<int, MouldControl> m_controls;
    MouldTableList m_list;
    std::function<void()> m_repaint;
    uint8_t m_nSide = 0;
    uint8_t m_nTableKind = 0;
    // Mark table, outline left and right, V-neck left and right.
    std::array<ShapeTable, 5> m_tables{};
    uint32_t m_dwModeFlags = 0;
    std::string m_caption = "简易成型";
};

}  // namespace korvane

#pragma once
// CMould: the simple-shaping form "简易成型" without its window. It holds the five shaping
// tables and the piece parameters as the dialog's controls hold them (text, items,
// selection, check, enabled), their change handlers and the .art file. CurrentSpec parses
// the controls into plain values and Spec gives the values "执行" makes a piece of, or
// the message to show; what a piece is made of is read from those values (PieceBuilder,
// MakePiece), never from the controls. The window only mirrors this state and shows the form's messages.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "korvane/document/module_file.h"
#include "korvane/document/shape_records.h"
#include "korvane/shaping/cell_code.h"
#include "korvane/shaping/form_message.h"
#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/shaping/piece_spec.h"
#include "korvane/shaping/shape_tables.h"
#include "platform/win/types.h"

namespace korvane {

class CKorvaneDoc;
class CShapeOutline;
struct PieceState;
struct GauzeFillTables;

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

    // The form's values as plain fields, parsed once.
    PieceSpec CurrentSpec() const;
    // The values "执行" makes a piece of, or the message to show instead: the carriers', the tail's and
    // the inner adds' refusals, then the tables' and parameters' check. A start width that
    // does not match the rib is a question; asked again with its Yes, the form goes on.
    struct SpecOutcome {
        std::optional<PieceSpec> spec;
        FormMessage message;
    };
    SpecOutcome Spec(const ShapingSettings& settings, bool ribMismatchAccepted = false) const;
    // The making of the piece the form shows now, with the settings as zt.ini holds them.
    PieceBuilder Builder() const;

    // The piece the form works on: 0 "前片", 1 "后片".
    int16_t IsBackPiece() const;
    // The rib module of the piece, UserRib.mdl in the program's Rib/Standard folder, and
    // the rib height of the module written there.
    std::string GetRibFilePath() const;
    int16_t GetRibHeight() const;
    // The figures "检查" shows of the form as it stands.
    void GetCheckInfo(tagSHAPECHECK& info) const;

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
    // The form's messages (a refused edit, a file that cannot be read or written) go to
    // the window through this handler; those given before there is one wait for it.
    void SetMessageHandler(std::function<void(const FormMessage&)> show);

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
    void Show(const FormMessage& message) const;
    // The end of every table command: figures, list and window.
    void EndTableCommand();
    void Repaint() const;

    const CKorvaneDoc& m_doc;
    bool m_decMiss;
    std::map<int, MouldControl> m_controls;
    MouldTableList m_list;
    std::function<void()> m_repaint;
    std::function<void(const FormMessage&)> m_show;
    mutable std::vector<FormMessage> m_pending;
    uint8_t m_nSide = 0;
    uint8_t m_nTableKind = 0;
    // Mark table, outline left and right, V-neck left and right.
    std::array<ShapeTable, 5> m_tables{};
    uint32_t m_dwModeFlags = 0;
    std::string m_caption = "简易成型";
};

}  // namespace korvane

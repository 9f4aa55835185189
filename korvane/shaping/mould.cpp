/*
 * The form's state lives in a map from control identifier to text, items, selection and flags, and
 * small setters change it. Setting one of five texts also runs its change handler, while setting a
 * check or a selection runs none. The constructor fills in the starting state through
 * OnInitDialog, where tables and mode flags come before the texts whose handlers may need them.
 * Messages raised before a handler is set are queued and delivered once it is.
 */
#include "korvane/shaping/mould.h"

#include <algorithm>
#include <string_view>

#include "korvane/res/string_catalogue.h"
#include "korvane/shaping/mould_execute.h"
#include "korvane/shaping/shaping_settings.h"

namespace korvane {

namespace {

// The head-yarn styles of combo 1273; "STD" stands for any other stored word.
constexpr std::array<std::string_view, 5> kMouldTailStyles = {"NO", "STD", "XYQ", "QDB", "ZTT"};
constexpr int kMouldDefaultTailStyle = 1;

int MouldTailStyleIndex(std::string stored) {
    stored.resize(std::min<size_t>(stored.size(), 9));  // the reader's buffer holds nine
    const auto* found = std::find(kMouldTailStyles.begin(), kMouldTailStyles.end(), stored);
    // The match is exact, including case: "XYQ" gives 2, while "xyq" falls back to 1.
    return found == kMouldTailStyles.end() ? kMouldDefaultTailStyle
                                           : static_cast<int>(found - kMouldTailStyles.begin());
}

}  // namespace

// The document is held by reference, so it must outlive the form.
CMould::CMould(const CKorvaneDoc& doc, bool decMiss) : m_doc(doc), m_decMiss(decMiss) { OnInitDialog(); }

// An unknown identifier yields one shared blank control, so reading never adds an entry to the
// map.
const MouldControl& CMould::Control(int id) const {
    static const MouldControl none;
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? none : found->second;
}

// Creates a blank control on first use, unlike Control.
MouldControl& CMould::Edit(int id) { return m_controls[id]; }

// The text is stored before the handler runs, so the handler reads the new value. A handler that
// sets one of these texts itself comes back through here and must not do so endlessly.
void CMould::SetText(int id, const std::string& text) {
    Edit(id).text = text;
    // A text set by the program notifies like typing does.
    switch (id) {
        case mould_id::kStartWidth:
        case mould_id::kOffset:
        case mould_id::kBaseWidth:
        case mould_id::kNeckPosition: OnChangeShapeEdit(id); break;
        case mould_id::kTailMaxWidth: OnChangeTailMaxWidth(); break;
        default: break;
    }
}

void CMould::SetCheck(int id, bool checked) { Edit(id).checked = checked; }

void CMould::CheckRadio(int first, int last, int id) {
    // Both ends of the range are included; an id outside it leaves every radio cleared.
    for (int radio = first; radio <= last; ++radio) SetCheck(radio, radio == id);
}

void CMould::SetSelection(int id, int index) {
    // Items must therefore be filled in before the selection is set: index 0 on an empty list
    // gives -1.
    MouldControl& control = Edit(id);
    // As a list does: an index outside the items selects nothing.
    control.selection = index >= 0 && index < static_cast<int>(control.items.size()) ? index : -1;
}

void CMould::Enable(int id, bool enabled) { Edit(id).enabled = enabled; }

// Slot 0 is the mark table, whatever the side; the outline takes 1 and 2, the V-neck 3 and 4. The
// V-neck's right side is thus 3 + 1 = 4.
ShapeTable& CMould::Table(int kind, int side) {
    if (kind == kMarkKind) return m_tables[0];
    return m_tables[static_cast<size_t>((kind == kVNeckKind ? 3 : 1) + (side != 0 ? 1 : 0))];
}

const ShapeTable& CMould::Table(int kind, int side) const {
    // The cast is sound because the other overload only picks a reference and changes nothing.
    return const_cast<CMould*>(this)->Table(kind, side);
}

void CMould::SetMessageHandler(std::function<void(const FormMessage&)> show) {
    m_show = std::move(show);
    if (!m_show) return;
    std::vector<FormMessage> pending;
    // The queue is emptied before delivery, so a handler that causes new messages or is replaced
    // meanwhile does not disturb the loop.
    pending.swap(m_pending);
    for (const FormMessage& message : pending) m_show(message);
}

void CMould::Show(const FormMessage& message) const {
    if (m_show) {
        m_show(message);
    } else {
        m_pending.push_back(message);
    }
}

void CMould::Repaint() const {
    if (m_repaint) m_repaint();
}

void CMould::ReadModeFlags() {
    // Both bits are cleared first, so a setting switched off since the last reading takes effect;
    // other bits are kept.
    m_dwModeFlags &= ~(kSelvedgeCountMode | kAutoNeckMode);
    const ShapingSettings settings = CurrentShapingSettings();
    if (settings.selvedgeCount) m_dwModeFlags |= kSelvedgeCountMode;
    if (settings.autoNeck) m_dwModeFlags |= kAutoNeckMode;
}

void CMould::OnInitDialog() {
    using namespace mould_id;
    m_nSide = 0;
    m_nTableKind = 0;
    InitTables();
    Edit(kSideTab).items = {"左侧"};
    SetSelection(kSideTab, 0);
    Edit(kTableTab).items = {"外形", "V领", "记号"};
    SetSelection(kTableTab, 0);
    ReadModeFlags();

    m_list.titles = {std::string(LoadString(IDS_STRING40585)), std::string(LoadString(IDS_STRING40586)),
                     std::string(LoadString(IDS_STRING40587)), std::string(LoadString(IDS_STRING40588)),
                     std::string(LoadString(IDS_STRING40589)), std::string(),
                     std::string(LoadString(IDS_STRING40591)), "速度",
                     std::string(LoadString(IDS_STRING40592)), "节约",
                     std::string(LoadString(IDS_STRING40599))};
    SetNarrowColumnTitle();
    InitTableList();

    Edit(kTailStyle).items.assign(kMouldTailStyles.begin(), kMouldTailStyles.end());
    SetSelection(kTailStyle, MouldTailStyleIndex(CurrentShapingSettings().tailStyle));

    Edit(kNeckMode).items = {"空", "裁剪", "拉网", "普通开领", "提花(领/袖)", "嵌花(领/袖)"};
    SetSelection(kNeckMode, 0);
    SetCheck(kStandardRib, true);
    FillRibTypeList();
    FillCustomRibList();
    SetSelection(kRibType, 1);
    SetSelection(kCustomRib, 0);
    SetText(kLycraTurns, "0");
    Edit(kKnitType).items = {"普通编织", "双面编织", "1X1 天竺", "1X2 天竺", "1X3 天竺", "1X4 天竺", "1X5 天竺"};
    SetSelection(kKnitType, 0);
    Edit(kCastOff).items = {std::string(LoadString(IDS_STRING40628)), "前床落布", "后床落布"};
    SetSelection(kCastOff, 0);
    Edit(kStartSetting).items = {"正针", "反针", "正反针"};
    SetSelection(kStartSetting, 0);

    // Each of these is one half of a pair of radios; its partner starts unchecked by default.
    for (const int id : {kSymmetric, kSameRows, kOneSystem, kBaseLeft, kFrontPiece}) SetCheck(id, true);
    Enable(kBaseLeft, false);
    Enable(kBaseRight, false);

    // The handlers already run during this filling, while the later texts are still empty, so they
    // must cope with blank fields.
    SetText(kStartWidth, "200");
    SetText(kOffset, "0");
    SetText(kBaseWidth, "0");
    SetText(kNeckPosition, "0");
    // In automatic mode the form works out the position, so typing is blocked.
    Enable(kNeckPosition, !IsAutoNeckMode());
    SetText(kTopWidth, "200");
    SetText(kMarkSpacing, "0");
    Edit(kMarkStyle).items = {"无", "挑孔", "吊目"};
    SetSelection(kMarkStyle, 0);
    Edit(kSizeMarks).items = {"无", "XXS", "XS", "S", "M", "L", "XL", "XXL", "XXXL"};
    SetSelection(kSizeMarks, 0);
    SetText(kTailMaxWidth, "200");
    for (const int id : {kLeftOverhang, kRightOverhang, kLeftShoulder, kRightShoulder}) SetText(id, "0");
    SetText(kIdleTurns, "1.5");
    SetText(kRibTurns, "10");

    Edit(kUnit).items = {"1", "2", "3", "4", "5", "6"};
    // The unit is shared by every design's form: show the one the tables were made with.
    SetSelection(kUnit, ShapeUnit() - 1);
}

}  // namespace korvane

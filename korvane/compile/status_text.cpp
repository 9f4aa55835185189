/*
 * Turns a compiler status code and its 32-bit value into the line for the information window: a
 * text, a colour and whether it replaces the line before. CompileStatusLine finds the code's row
 * in a constant table, and Fill puts the value into the row's text in the way its Value kind
 * names. No state is kept between calls. A code whose value suits an existing kind needs only a
 * new row in the table.
 */
#include "korvane/compile/status_text.h"

#include "korvane/compile/compile_checks.h"
#include "ulmo/model/status_codes.h"

namespace korvane {
namespace {

// How a code's value fills its text.
enum class Value {
    // The text is returned as it stands and does not pass through FormatLine.
    None,
    Row,        // the whole value, signed
    RowColumn,  // low 16 bits unsigned, then the high 16 bits signed
    // The upper bits are masked off, so bit 31 can carry the replace flag without spoiling the
    // number: 0x80000032 shows 50.
    LowByte,
    RailPairs,  // bits 0-7: the rail pairs n+1 and n+11, " %d-%d" each
    Carriers,   // bits 0-15: the carriers' display numbers, " %d" each; with a carrier
                // 1-16 in bits 24-28 instead, its display number, then the rest as MacroRow
    MacroRow,   // bits 0-15: ": 第%d行", bits 16-23: " (巨集%d)"; nothing for 0
};

// For Row, RowColumn and LowByte the text is a format and must hold one, two and one %d, since
// Fill passes that many numbers. For the other kinds it is a plain beginning that Fill returns
// alone or appends to.
struct Entry {
    int32_t code;
    const char* text;
    Value value;
    InfoColour colour;
    bool replaceOnBit31;
};

constexpr InfoColour kRed = InfoColour::Red;
constexpr InfoColour kBlue = InfoColour::Blue;
constexpr InfoColour kNormal = InfoColour::Normal;

// Searched from the top, and the first row with the code wins, so a second row for the same code
// would have no effect.
constexpr Entry kEntries[] = {
    {ZT_ST_DROP_NO_BACK_WIDTH, "缺少后片宽度界定标志(自动行定落布)-6", Value::None, kBlue, false},
    {ZT_ST_DROP_NO_FRONT_WIDTH, "缺少前片宽度界定标志(自动行定落布)-6", Value::None, kBlue, false},
    {ZT_ST_DROP_NO_SECOND_START, "缺少第2片起点标志(自动行定落布)-5", Value::None, kBlue, false},
    {ZT_ST_GAUZE_TOO_CLOSE, "相同杠上的纱嘴太近会发生碰撞:", Value::RailPairs, kBlue, false},
    {ZT_ST_SMART_END, "智能系统%d关闭", Value::LowByte, kNormal, true},
    {ZT_ST_SMART_START, "搜索到特殊组织, 智能系统%d启动...", Value::LowByte, kNormal, true},
    {ZT_ST_LOCK_NECK_COLLIDE, "纱嘴锁定导致开领撞针(安全距离不够): 第%d行", Value::Row, kRed, false},
    {ZT_ST_PLEAT_ERROR, "打褶色码错误: 第%d行", Value::Row, kRed, false},
    {ZT_ST_CODE_UNDEFINED, "第%d行色码缺少定义", Value::Row, kRed, false},
    {ZT_ST_TFLW_BACK_EMPTY, "提花后床空针太多, 建议使用其他编织形式: 第%d行", Value::Row, kRed, false},
    {ZT_ST_BEYOND_HEIGHT, "超出画布高度", Value::None, kRed, false},
    {ZT_ST_NO_KNIT_BEFORE_PART_TFLW, "局部提花前没有编织可以起针: 第%d行", Value::Row, kRed, false},
    {ZT_ST_TFLW_GAUZE_REPEAT, "提花纱嘴重复%d行%d列", Value::RowColumn, kRed, false},
    {ZT_ST_MACRO_OUT_OF_RANGE, "第%d行使用者巨集超出范围", Value::Row, kRed, false},
    {ZT_ST_TOO_MANY_CODES, "解译后的色码过多(>15)，第%d行请使用一般模式", Value::Row, kRed, false},
    {ZT_ST_VNECK_DRT_DIFFER, "第%d行V领纱嘴方向不一致", Value::Row, kRed, false},
    {ZT_ST_CAM_ERROR, "三角错误 %d行 %d列", Value::RowColumn, kRed, false},
    {ZT_ST_YINTA_NOT_LEFT, "第%d行引塔夏纱嘴方向不全在左边", Value::Row, kRed, false},
    {ZT_ST_YINTA_DRT_DIFFER, "第%d行引塔夏纱嘴方向不一致", Value::Row, kRed, false},
    {ZT_ST_CABLE_ERROR, "索股错误: 第%d行, 第%d列", Value::RowColumn, kRed, false},
    {ZT_ST_GAUZE_POS_ERROR, "纱嘴位置错误: 第%d行", Value::Row, kRed, false},
    {ZT_ST_END_ON_RIGHT, "结束行机头运行在右边", Value::MacroRow, kRed, false},
    {ZT_ST_GAUZE_NOT_OUT, "严重警告,纱嘴没有带出", Value::Carriers, kBlue, false},
    {ZT_ST_GAUZE_NOT_HOME, "纱嘴没有回到原位:", Value::Carriers, kBlue, false},
    {ZT_ST_PROGRESS, "%d%", Value::LowByte, kNormal, true},
    {ZT_ST_STOPPED, "编译中止", Value::None, kRed, false},
    {ZT_ST_PASSED, "编译通过", Value::None, kNormal, false},
    {ZT_ST_MAKING_CON, "生成控制文件", Value::None, kNormal, false},
    {ZT_ST_MAKING_DAT, "生成花样文件", Value::None, kNormal, false},
    {ZT_ST_NO_COMMAND, "控制指令有误", Value::None, kRed, false},
    {ZT_ST_ECONOMY2_ROW, "节约2错误行: %d", Value::Row, kRed, false},
    {ZT_ST_ECONOMY1_ROW, "节约1错误行: %d", Value::Row, kRed, false},
    // Rows back end 2 does not compile yet: the check step's text for the same fault.
    {ZT_ST_KNIT_TYPE_ERROR, "编织形式错误: 第%d行", Value::Row, kRed, false},
    {ZT_ST_CREATE_DAT_FAILED, "创建花样文件失败", Value::None, kRed, false},
    {ZT_ST_CREATE_CON_FAILED, "创建控制文件失败", Value::None, kRed, false},
    {ZT_ST_WRITE_PRM_FAILED, "写PRM文件失败", Value::None, kRed, false},
    {ZT_ST_CREATE_PRM_FAILED, "创建PRM文件失败", Value::None, kRed, false},
    {ZT_ST_WRITE_CON_FAILED, "写控制文件失败", Value::None, kRed, false},
    {ZT_ST_WRITE_DAT_FAILED, "写花样文件失败", Value::None, kRed, false},
};

// Carriers 9-16 are shown as 11-18.
int CarrierDisplayNumber(int bit) { return bit < 8 ? bit + 1 : bit + 3; }

// The row that left the carriage or a carrier: ": 第%d行" for a row in bits 0-15 and
// " (巨集%d)" for a macro in bits 16-23, each only when not 0.
std::string MacroRowText(uint32_t bits) {
    // Bits 24-31 are ignored, so the Carriers kind can pass its whole value. For example
    // 0x0002000C gives ": 第12行 (巨集2)".
    std::string text;
    if (const int row = static_cast<int>(bits & 0xFFFFu)) text += FormatLine(": 第%d行", row);
    if (const int macro = static_cast<int>(bits >> 16 & 0xFFu)) text += FormatLine(" (巨集%d)", macro);
    return text;
}

std::string Fill(const Entry& e, int32_t value) {
    // Masks and right shifts work on this unsigned copy, which brings in no sign bits. Row and the
    // column of RowColumn use the signed value instead.
    const auto bits = static_cast<uint32_t>(value);
    switch (e.value) {
    case Value::None:
        return e.text;
    case Value::Row:
        return FormatLine(e.text, value);
    case Value::RowColumn:
        // The signed shift keeps the column's sign: 0x00050003 fills in 3 and 5, while 0xFFFF0003
        // fills in 3 and -1.
        return FormatLine(e.text, static_cast<int>(bits & 0xFFFFu), value >> 16);
    case Value::LowByte:
        return FormatLine(e.text, static_cast<int>(bits & 0xFFu));
    case Value::RailPairs: {
        std::string text = e.text;
        for (int n = 0; n < 8; ++n) {
            // Bits 0 and 2 set (value 5) append " 1-11 3-13".
            if (bits & (1u << n)) text += FormatLine(" %d-%d", n + 1, n + 11);
        }
        return text;
    }
    case Value::MacroRow:
        return e.text + MacroRowText(bits);
    case Value::Carriers: {
        std::string text = e.text;
        // A number of 0 or 17-31 here names no carrier, and the value is then read as the bit mask
        // below. For 0x0902000C the carrier is 9, shown as 11, and the text ends in " 11: 第12行
        // (巨集2)".
        if (const int carrier = static_cast<int>(bits >> 24 & 0x1Fu); carrier >= 1 && carrier <= 16) {
            return text + " " + std::to_string(CarrierDisplayNumber(carrier - 1)) + MacroRowText(bits);
        }
        // Mask 0x0101 has bits 0 and 8 set and appends " 1 11". With no bit set the text stays as
        // it is.
        for (int n = 0; n < 16; ++n) {
            if (bits & (1u << n)) text += " " + std::to_string(CarrierDisplayNumber(n));
        }
        return text;
    }
    }
    // Each kind returns in its own case, so this is reached only by a value outside the
    // enumeration.
    return {};
}

}  // namespace

StatusLine CompileStatusLine(int32_t code, int32_t value) {
    for (const Entry& e : kEntries) {
        if (e.code != code) continue;
        // Bit 31 is the sign bit, so a negative value asks for the replacement. Rows without the
        // flag ignore it, and a negative Row value there is just a number.
        return {Fill(e, value), e.colour, e.replaceOnBit31 && value < 0};
    }
    return {};
}

zt::COLORREF InfoColourRef(InfoColour colour) {
    switch (colour) {
    case InfoColour::Red:
        return zt::RGB(255, 0, 0);
    case InfoColour::Blue:
        return zt::RGB(0, 0, 255);
    // Shares the final 0 with any value outside the enumeration. CColorListBox draws 0 in the
    // window-text colour, so 0 does not ask for black.
    case InfoColour::Normal:
        break;
    }
    return 0;
}

}  // namespace korvane

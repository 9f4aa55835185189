#pragma once

#include <cstdint>

#include "platform/win/messages.h"

// Status messages of the compiler, sent to CCPL::m_hOutputWnd.
// wParam of ZT_MSG_STATUS is the (negative) status code, lParam its value; both are
// 32-bit values widened with their sign, so a receiver reads them back as int32_t.
inline constexpr uint32_t ZT_MSG_STATUS = zt::WM_USER + 103;
// lParam: number of machine rows of the needle data (.dat); wParam 0.
inline constexpr uint32_t ZT_MSG_DAT_LINES = zt::WM_USER + 109;
// lParam: number of control lines; wParam 0.
inline constexpr uint32_t ZT_MSG_CON_LINES = zt::WM_USER + 110;

// Status codes, each with the value its message carries. "row" is a 1-based pattern
// row; "row/column" packs the row into the low and the column into the high 16 bits
// (StatusRowCol); "mask" is a carrier mask (bit n-1 for carrier n).
inline constexpr int32_t ZT_ST_WRITE_DAT_FAILED = -104;      // "写花样文件失败"; 0
inline constexpr int32_t ZT_ST_WRITE_CON_FAILED = -105;      // "写控制文件失败"; 0
inline constexpr int32_t ZT_ST_CANVAS_FULL = -110;           // a rebuild outgrows the canvas; 0
inline constexpr int32_t ZT_ST_CREATE_PRM_FAILED = -114;     // creating the .PRM file; 0
inline constexpr int32_t ZT_ST_WRITE_PRM_FAILED = -115;      // writing the .PRM file; 0
inline constexpr int32_t ZT_ST_CREATE_CON_FAILED = -116;     // creating the control file; 0
inline constexpr int32_t ZT_ST_CREATE_DAT_FAILED = -117;     // creating the needle file; 0
inline constexpr int32_t ZT_ST_WRITE_BLOCK_HEAD_FAILED = -118;  // type-5 program block head; 0
inline constexpr int32_t ZT_ST_KNIT_TYPE_ERROR = -121;       // "编织形式错误: 第%d行"; row
inline constexpr int32_t ZT_ST_ECONOMY1_ROW = -126;          // "节约1错误行: "; row
inline constexpr int32_t ZT_ST_ECONOMY2_ROW = -127;          // "节约2错误行: "; row
inline constexpr int32_t ZT_ST_NO_COMMAND = -128;            // "控制指令有误"; 0
inline constexpr int32_t ZT_ST_MAKING_DAT = -129;            // "生成花样文件"; 0
inline constexpr int32_t ZT_ST_MAKING_CON = -130;            // "生成控制文件"; 0
inline constexpr int32_t ZT_ST_PASSED = -131;                // "编译通过"; 0
inline constexpr int32_t ZT_ST_STOPPED = -132;               // "编译中止"; 0
inline constexpr int32_t ZT_ST_PROGRESS = -134;              // StatusProgress
inline constexpr int32_t ZT_ST_GAUZE_NOT_HOME = -135;        // "纱嘴没有回到原位:"; mask
inline constexpr int32_t ZT_ST_GAUZE_NOT_OUT = -136;         // "严重警告,纱嘴没有带出"; mask
inline constexpr int32_t ZT_ST_END_ON_RIGHT = -137;          // "结束行机头运行在右边"; row | macro << 16
inline constexpr int32_t ZT_ST_GAUZE_POS_ERROR = -138;       // "纱嘴位置错误: 第%d行"; row
inline constexpr int32_t ZT_ST_CABLE_ERROR = -139;           // "索股错误"; row/column
inline constexpr int32_t ZT_ST_YINTA_DRT_DIFFER = -140;      // intarsia directions differ; row
inline constexpr int32_t ZT_ST_YINTA_NOT_LEFT = -141;        // intarsia not all left; row
inline constexpr int32_t ZT_ST_CAM_ERROR = -142;             // "三角错误"; row/column
inline constexpr int32_t ZT_ST_VNECK_DRT_DIFFER = -143;      // V-neck directions differ; row
inline constexpr int32_t ZT_ST_TOO_MANY_CODES = -144;        // more than 15 codes; row
inline constexpr int32_t ZT_ST_MACRO_OUT_OF_RANGE = -145;    // user macro out of range; row
inline constexpr int32_t ZT_ST_TFLW_GAUZE_REPEAT = -146;     // jacquard carrier repeated; row/column
inline constexpr int32_t ZT_ST_NO_KNIT_BEFORE_PART_TFLW = -147;  // partial jacquard; row
inline constexpr int32_t ZT_ST_BEYOND_HEIGHT = -148;         // "超出画布高度"; 0
inline constexpr int32_t ZT_ST_TFLW_BACK_EMPTY = -149;       // empty back needles; row
inline constexpr int32_t ZT_ST_CODE_UNDEFINED = -150;        // "第%d行色码缺少定义"; row
inline constexpr int32_t ZT_ST_PLEAT_ERROR = -151;           // "打褶色码错误"; row
inline constexpr int32_t ZT_ST_LOCK_NECK_COLLIDE = -152;     // carrier lock vs neck; row
inline constexpr int32_t ZT_ST_SMART_START = -153;           // smart system n starts; n
inline constexpr int32_t ZT_ST_SMART_END = -154;             // smart system n ends; n
inline constexpr int32_t ZT_ST_GAUZE_TOO_CLOSE = -155;       // one rail too close; pair mask
inline constexpr int32_t ZT_ST_DROP_NO_SECOND_START = -156;  // automatic drop; 0
inline constexpr int32_t ZT_ST_DROP_NO_FRONT_WIDTH = -157;   // automatic drop; 0
inline constexpr int32_t ZT_ST_DROP_NO_BACK_WIDTH = -158;    // automatic drop; 0

namespace ulmo {

// Value of the row/column codes: the row in the low, the column in the high 16 bits.
constexpr int32_t StatusRowCol(int row, int column) {
    return static_cast<int32_t>((static_cast<uint32_t>(row) & 0xFFFFu) |
                                ((static_cast<uint32_t>(column) & 0xFFFFu) << 16));
}

// Value of ZT_ST_PROGRESS: the percent in the low byte; with replace set, bit 31
// asks the window to replace its last progress line.
constexpr int32_t StatusProgress(int percent, bool replace) {
    return static_cast<int32_t>((static_cast<uint32_t>(percent) & 0xFFu) |
                                (replace ? 0x80000000u : 0u));
}

}  // namespace ulmo

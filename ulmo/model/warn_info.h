#pragma once

#include <cstdint>

// One warning of a compile, appended to the vector the caller hands over.
struct tagWarnInfo {
    uint16_t nNeedle;  // 1-based needle
    uint16_t nLine;    // 1-based pattern row
    int16_t nKind;     // see WarnKind
};

// Kinds of tagWarnInfo.
enum WarnKind : int16_t {
    WARN_HANGING_STITCH = 0,  // "挂针(未翻针)"
    WARN_NO_ACTION = 1,       // "色码未定义(无动作)"
    WARN_LONG_FLOAT = 2,      // "长虚线(勾线困难)"
    WARN_RACK_COLLISION = 3,  // "摇床*位撞针(前后同时出针)"
};

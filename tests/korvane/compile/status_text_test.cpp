// The information window's text, colour and replace flag of every compiler status.

#include "korvane/compile/status_text.h"

#include <gtest/gtest.h>

#include "ulmo/model/status_codes.h"

namespace korvane {
namespace status_text_test {

constexpr int32_t kBit31 = INT32_MIN;
constexpr InfoColour kRed = InfoColour::Red;
constexpr InfoColour kBlue = InfoColour::Blue;
constexpr InfoColour kNormal = InfoColour::Normal;

struct Case {
    int32_t code;
    int32_t value;
    const char* text;
    InfoColour colour;
    bool replace;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.code << " / " << c.value; }

class StatusText : public ::testing::TestWithParam<Case> {};

TEST_P(StatusText, GivesTheLineOfItsCode) {
    const Case& c = GetParam();
    const StatusLine line = CompileStatusLine(c.code, c.value);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.colour, c.colour);
    EXPECT_EQ(line.replace, c.replace);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, StatusText,
    ::testing::Values(
        // Progress: the low byte and "%", replacing the last line only with bit 31.
        Case{-134, kBit31 | 50, "50%", kNormal, true},
        Case{-134, 50, "50%", kNormal, false},
        Case{-134, 0x1234 << 8 | 7, "7%", kNormal, false},
        // Rail pairs of bits 0-7 only.
        Case{-155, 5, "相同杠上的纱嘴太近会发生碰撞: 1-11 3-13", kBlue, false},
        Case{-155, 0x180, "相同杠上的纱嘴太近会发生碰撞: 8-18", kBlue, false},
        Case{-155, 0, "相同杠上的纱嘴太近会发生碰撞:", kBlue, false},
        // Carriers 9-16 show as 11-18.
        Case{-136, 1 << 0 | 1 << 8, "严重警告,纱嘴没有带出 1 11", kBlue, false},
        Case{-135, 1 << 7 | 1 << 15 | 1 << 16, "纱嘴没有回到原位: 8 18", kBlue, false},
        Case{-135, 0, "纱嘴没有回到原位:", kBlue, false},
        // One carrier (1-16 in bits 24-28) with the row that left it, and its macro.
        Case{-135, 3 | 1 << 24, "纱嘴没有回到原位: 1: 第3行", kBlue, false},
        Case{-135, 412 | 3 << 16 | 9 << 24, "纱嘴没有回到原位: 11: 第412行 (巨集3)", kBlue, false},
        Case{-136, 16 << 24, "严重警告,纱嘴没有带出 18", kBlue, false},
        Case{-136, 70 | 8 << 24, "严重警告,纱嘴没有带出 8: 第70行", kBlue, false},
        // The row that left the carriage on the right, and its macro.
        Case{-137, 0, "结束行机头运行在右边", kRed, false},
        Case{-137, 412, "结束行机头运行在右边: 第412行", kRed, false},
        Case{-137, 412 | 3 << 16, "结束行机头运行在右边: 第412行 (巨集3)", kRed, false},
        // Row and column: low 16 bits unsigned, high 16 bits signed.
        Case{-142, 18 | 7 << 16, "三角错误 18行 7列", kRed, false},
        Case{-139, static_cast<int32_t>(0xFFFF8000u), "索股错误: 第32768行, 第-1列", kRed, false},
        Case{-146, 3 | 12 << 16, "提花纱嘴重复3行12列", kRed, false},
        // A row is the whole signed value.
        Case{-150, 70000, "第70000行色码缺少定义", kRed, false},
        Case{-138, -2, "纱嘴位置错误: 第-2行", kRed, false},
        Case{-127, 9, "节约2错误行: 9", kRed, false},
        Case{-121, 7, "编织形式错误: 第7行", kRed, false},
        // Smart systems: the low byte, replacing with bit 31.
        Case{-153, kBit31 | 0x0300 | 3, "搜索到特殊组织, 智能系统3启动...", kNormal, true},
        Case{-154, 5, "智能系统5关闭", kNormal, false},
        // Codes without a value ignore it; a percent or row in the value is no marker.
        Case{-148, 123, "超出画布高度", kRed, false},
        Case{-131, 0, "编译通过", kNormal, false},
        Case{-132, kBit31, "编译中止", kRed, false},
        Case{-158, 0, "缺少后片宽度界定标志(自动行定落布)-6", kBlue, false},
        Case{-104, 0, "写花样文件失败", kRed, false},
        // Unknown codes, also at the table's edges and with bit 31: an empty line.
        Case{-133, 5, "", kNormal, false},
        Case{-125, 5, "", kNormal, false},
        Case{-106, 5, "", kNormal, false},
        Case{-159, kBit31, "", kNormal, false},
        Case{-103, 0, "", kNormal, false},
        Case{0, 0, "", kNormal, false}));

TEST(StatusText, ColoursAreTheListsColourValues) {
    EXPECT_EQ(InfoColourRef(kNormal), 0u);
    EXPECT_EQ(InfoColourRef(kRed), 0x0000FFu);
    EXPECT_EQ(InfoColourRef(kBlue), 0xFF0000u);
}

}  // namespace status_text_test
}  // namespace korvane

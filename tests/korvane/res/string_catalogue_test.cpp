/*
 * Checks the string table through LoadString: the names of the 256 colour codes, found at
 * IDS_CODE_NAME_BASE plus the code, a few caption ids, and ids that hold no text. The tests on
 * code names back each other up: one asks that a name exists, one compares chosen names, one
 * builds the numbered names by rule, and one looks for names held twice. They share no state, so
 * they can run in any order.
 */
#include "korvane/res/string_catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace string_catalogue_test {

using korvane::IDS_CODE_NAME_BASE;
using korvane::LoadString;

// `code` must not be negative, as the cast would wrap it to a huge offset. The view owns no
// characters and is kept as a map key further down, so the text behind it has to outlive the call.
std::string_view CodeName(int code) {
    return LoadString(IDS_CODE_NAME_BASE + static_cast<uint32_t>(code));
}

TEST(StringCatalogue, EveryColourCodeHasAName) {
    for (int code = 0; code <= 255; ++code) {
        EXPECT_FALSE(CodeName(code).empty()) << "code " << code;
    }
}

TEST(StringCatalogue, NamesAtRangeEdgesAndSpecialCodes) {
    struct Case {
        int code;
        const char* name;
    };
    // Mostly the first and last codes of a run and the single names between runs, where a row
    // slipped by one shows up first.
    const Case cases[] = {
        {0, "无意义"},
        {1, "前编织"},
        {13, "前后粗目(两边)"},
        {18, "下索股(1)"},
        {19, "下索股(2)"},
        {20, "前编织,翻针至后"},
        {21, "前编织,翻针至后(左移1针)"},
        {27, "前编织,翻针至后(左移7针)"},
        {28, "前编织,下索股(1)"},
        {30, "前编织,翻针至前"},
        {38, "后编织,下索股(1)"},
        {39, "上索股(1)"},
        {49, "前编织,上索股(2)"},
        {59, "上索股(2)"},
        {60, "前编织,翻针至后,再翻针至前"},
        {70, "翻针至前,前编织"},
        {80, "后编织,翻针至前,再翻针至后"},
        {88, "前编织,翻针至后(右移1针),再翻针至前"},
        {90, "翻针至后,后编织"},
        {99, "前编织,翻针至后(右移4针),再翻针至前"},
        {100, "翻针至后"},
        {109, "后编织,翻针至前(左移1针),再翻针至后"},
        {110, "翻针至前"},
        {113, "后编织,翻针至前(左移2针),再翻针至后"},
        {115, "后编织,翻针至前(左移4针),再翻针至后"},
        {116, "前度目增加(左移1针)"},
        {119, "后度目增加(左移1针)"},
        {120, "使用者定义"},
        {121, "总针-1号纱嘴(指令集合)"},
        {128, "总针-8号纱嘴(指令集合)"},
        {129, "总针-11号纱嘴(指令集合)"},
        {136, "总针-18号纱嘴(指令集合)"},
        {140, "使用者定义"},
        {141, "后床(局部嵌花)-1号纱嘴(指令集合)"},
        {156, "后床(局部嵌花)-18号纱嘴(指令集合)"},
        {157, "后编织,假翻针至前"},
        {158, "平收(套针)"},
        {159, "圆领收针"},
        {160, "使用者定义"},
        {161, "前床-1号纱嘴(指令集合)"},
        {176, "前床-18号纱嘴(指令集合)"},
        {177, "前压针"},
        {187, "前编织后集"},
        {188, "前编织,翻针至后(左摇8针)"},
        {195, "前编织,翻针至后(左摇15针)"},
        {196, "前编织,翻针至后(左摇16针)-暂不支持"},
        {197, "前编织,假翻针至后"},
        {206, "前编织,翻针至后(右摇16针)-暂不支持"},
        {207, "前粗目后编织"},
        {216, "后编织,翻针至前(左摇16针)-暂不支持"},
        {217, "前编织后粗目"},
        {226, "后编织,翻针至前(右摇16针)-暂不支持"},
        {227, "前编织,前后右摇1针"},
        {234, "前后编织,前后左摇1针"},
        {235, "翻针至后(假翻针)"},
        {236, "翻针至前(假翻针)"},
        {237, "四平右边明收1针"},
        {242, "2x1左边明收针"},
        {243, "空讯息"},
        {244, "前吊目二度"},
        {248, "前后吊目二度"},
        {249, "空讯息"},
        {250, "前落布后压针"},
        {251, "后落布前压针"},
        {252, "前后编织,翻针至前(假翻针)"},
        {255, "后编织前吊目二度,翻针至后(假翻针)"},
    };
    // The view compares by content with the literal, not by address.
    for (const Case& c : cases) {
        EXPECT_EQ(CodeName(c.code), c.name) << "code " << c.code;
    }
}

// Numbered series: code first + i is prefix + (number + i) + suffix.
TEST(StringCatalogue, NumberedSeriesRunWithoutGaps) {
    struct Series {
        int first;
        int count;
        const char* prefix;
        int number;
        const char* suffix;
    };
    // A run is split where its numbers jump: 121 to 128 carry 1 to 8, while 129 to 136 carry 11 to
    // 18. The run at 188 stops after 195, because the name of 196 has a further ending, which the
    // cases above check.
    const Series series[] = {
        {21, 7, "前编织,翻针至后(左移", 1, "针)"},
        {31, 7, "前编织,翻针至后(右移", 1, "针)"},
        {41, 7, "后编织,翻针至前(左移", 1, "针)"},
        {51, 7, "后编织,翻针至前(右移", 1, "针)"},
        {61, 7, "前编织,翻针至后,再翻针至前(左移", 1, "针)"},
        {71, 7, "前编织,翻针至后,再翻针至前(右移", 1, "针)"},
        {81, 7, "后编织,翻针至前,再翻针至后(左移", 1, "针)"},
        {91, 7, "后编织,翻针至前,再翻针至后(右移", 1, "针)"},
        {101, 4, "前编织,翻针至后(左移", 1, "针),再翻针至前"},
        {105, 4, "后编织,翻针至前(右移", 1, "针),再翻针至后"},
        {113, 3, "后编织,翻针至前(左移", 2, "针),再翻针至后"},
        {121, 8, "总针-", 1, "号纱嘴(指令集合)"},
        {129, 8, "总针-", 11, "号纱嘴(指令集合)"},
        {141, 8, "后床(局部嵌花)-", 1, "号纱嘴(指令集合)"},
        {149, 8, "后床(局部嵌花)-", 11, "号纱嘴(指令集合)"},
        {161, 8, "前床-", 1, "号纱嘴(指令集合)"},
        {169, 8, "前床-", 11, "号纱嘴(指令集合)"},
        {188, 8, "前编织,翻针至后(左摇", 8, "针)"},
        {198, 8, "前编织,翻针至后(右摇", 8, "针)"},
        {208, 8, "后编织,翻针至前(左摇", 8, "针)"},
        {218, 8, "后编织,翻针至前(右摇", 8, "针)"},
    };
    for (const Series& s : series) {
        for (int i = 0; i < s.count; ++i) {
            // For the row starting at 129, i = 7 gives code 136 and the number 11 + 7 = 18.
            const std::string expected = s.prefix + std::to_string(s.number + i) + s.suffix;
            EXPECT_EQ(CodeName(s.first + i), expected) << "code " << s.first + i;
        }
    }
}

// A shifted or repeated row shows up as a name held by two codes; only the
// user-defined and empty-message codes share a name.
TEST(StringCatalogue, OnlyUserDefinedAndEmptyMessageCodesShareAName) {
    std::map<std::string_view, std::vector<int>> codes_by_name;
    // Codes go in ascending, so each list is sorted and can be compared directly with the lists in
    // `shared`.
    for (int code = 0; code <= 255; ++code) codes_by_name[CodeName(code)].push_back(code);

    const std::map<std::string_view, std::vector<int>> shared = {
        {"使用者定义", {120, 137, 138, 139, 140, 160}},
        {"空讯息", {243, 249}},
    };
    for (const auto& [name, codes] : codes_by_name) {
        if (codes.size() < 2) continue;
        const auto it = shared.find(name);
        // Has to be an ASSERT: the line after the message reads through `it`, which must not be
        // the end iterator.
        ASSERT_NE(it, shared.end())
            << "codes " << codes.front() << " and " << codes[1] << " share the name " << name;
        EXPECT_EQ(codes, it->second) << name;
    }
    // Six codes under one name cost five entries and two under another cost one, leaving 250. This
    // also catches a shared name that has split into single ones, which the loop skips.
    EXPECT_EQ(codes_by_name.size(), 256u - 5u - 1u);
}

TEST(StringCatalogue, MessageBoxCaptions) {
    struct Case {
        uint32_t constant;
        uint32_t id;
        const char* text;
    };
    // The id is written out beside its constant, so a renumbered constant fails even if its text
    // moved along with it.
    const Case cases[] = {
        {korvane::IDS_STRING40001, 40001, "信息"}, {korvane::IDS_STRING40003, 40003, "信息"},
        {korvane::IDS_STRING40004, 40004, "信息"}, {korvane::IDS_STRING40005, 40005, "询问"},
        {korvane::IDS_STRING40006, 40006, "信息"}, {korvane::IDS_STRING40016, 40016, "属性"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.constant, c.id);
        EXPECT_EQ(LoadString(c.id), c.text) << "id " << c.id;
    }
}

TEST(StringCatalogue, UnknownIdsGiveAnEmptyView) {
    // Gaps beside and between the caption ids, the first id past code 255, and both ends of the
    // 32-bit range.
    const uint32_t ids[] = {0,
                            1,
                            40000,
                            40002,
                            40007,
                            40011,
                            IDS_CODE_NAME_BASE + 256,
                            std::numeric_limits<uint32_t>::max()};
    for (uint32_t id : ids) {
        EXPECT_TRUE(LoadString(id).empty()) << "id " << id;
    }
}

}  // namespace string_catalogue_test

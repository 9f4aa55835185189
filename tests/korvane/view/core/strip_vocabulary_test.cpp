// Column names and the words for knit types and styles.

#include "korvane/view/core/strip_vocabulary.h"

#include <gtest/gtest.h>

namespace korvane {
namespace strip_vocabulary_test {

// Looks up column names, knit types and styles by number and compares the exact words, spacing and
// letter case included. Each test runs a table of cases through one lookup and puts the number in
// the failure message, since the cases share a single check. Type and style are separate lookups,
// and the style one needs both numbers.
TEST(StripVocabularyTest, ColumnNames) {
    struct Case {
        int column;
        const char* name;
    };
    const Case cases[] = {
        {1, "节约与小图"},     {2, "节约1(内节约)"}, {11, ""},          {23, ""},
        {25, "编织时度目"},    {27, "锁定度目补正"}, {38, ""},          {56, "式样"},
        {64, "纱嘴 入"},       {74, ""},             {76, "夹纱 闭"},   {79, ""},
        {93, "9-16号纱嘴停放点"}, {117, "翻针时起底板拉力"}, {118, ""}, {119, ""},
        {130, ""},             {0, ""},              {131, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GetOptColName(c.column), c.name) << "column " << c.column;
}

TEST(StripVocabularyTest, KnitTypes) {
    struct Case {
        uint8_t type;
        const char* words;
    };
    const Case cases[] = {{21, "2色提花"},  {40, "自动嵌花"},   {59, "全局提花"}, {60, "普通提花"},
                          {71, "快速嵌花"}, {76, "空气层鼓包"}, {81, "普通嵌花"}, {91, "开领"},
                          {92, "9色提花"},  {0, ""},            {2, ""},          {102, ""}};
    for (const Case& c : cases) EXPECT_EQ(GetKnitTypeText(c.type), c.words) << int(c.type);
}

TEST(StripVocabularyTest, StylesDependOnTheKnitType) {
    struct Case {
        uint8_t type;
        uint8_t style;
        const char* words;
    };
    // The same style number reads differently by type: style 1 is 虚线提花 under type 21 but 1X1 天竺
    // under type 59, where type 21 has those words at style 8.
    const Case cases[] = {
        {21, 8, "1X1 天竺"},  {21, 1, "虚线提花"},  {92, 17, "复合"},   {162, 13, "1X1X1 天竺"},
        {102, 3, "芝麻点A"},  {21, 18, ""},          {21, 0, ""},        {59, 8, ""},
        {59, 1, "1X1 天竺"},  {60, 15, "1X1 A"},     {60, 11, "鹿子"},   {59, 14, "全选"},
        {70, 1, ""},          {91, 1, ""},           {22, 8, ""},        {172, 8, ""},
    };
    for (const Case& c : cases) {
        // The casts matter: a uint8_t would be streamed as a character, not as a number.
        EXPECT_EQ(GetKnitStyleText(c.type, c.style), c.words) << int(c.type) << "/" << int(c.style);
    }
}

}  // namespace strip_vocabulary_test
}  // namespace korvane

/*
 * Translates column numbers, knit types and styles into display words through constant tables
 * searched from front to back. A number without an entry gives an empty text, not an error. The
 * style tables are chosen by knit type, because the same style number means different things under
 * different types.
 */
#include "korvane/view/core/strip_vocabulary.h"

#include <array>
#include <utility>

#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace {

template <typename Key>
using Words = std::pair<Key, std::string_view>;

// Key is deduced from both arguments, so the table's key type and the type of the number looked up
// must be identical; an int against a uint8_t table doesn't compile.
template <typename Key, size_t N>
std::string_view Lookup(const std::array<Words<Key>, N>& table, Key key) {
    for (const auto& [k, text] : table) {
        if (k == key) return text;
    }
    return {};
}

// The size is written out and must follow the entries: too many don't compile, too few leave zero
// keys with empty texts at the end. Numbers may be skipped, as 7 and 8 are, and neighbouring
// columns may share one name, as 9 and 10 do.
constexpr std::array<Words<int>, 81> kColumnNames = {{
    {1, "节约与小图"},        {2, "节约1(内节约)"},     {3, "节约2(外节约)"},
    {4, "小图模块标识"},      {5, "小图模块段数"},      {6, "小图偏移"},
    {9, "使用者巨集"},        {10, "使用者巨集"},       {12, "取消编织"},
    {13, "取消编织"},         {15, "禁止连接"},         {16, "禁止连接"},
    {18, "空行"},             {19, "空行"},             {21, "程式资源"},
    {22, "程式资源"},         {24, "度目"},             {25, "编织时度目"},
    {26, "翻针时度目"},       {27, "锁定度目补正"},     {28, "摇床"},
    {29, "摇床方向"},         {30, "摇床针数"},         {31, "摇床位"},
    {32, "摇床超过"},         {33, "摇床速度"},         {35, "速度"},
    {36, "编织时速度"},       {37, "翻针时速度"},       {39, "低罗拉"},
    {40, "编织时低罗拉"},     {41, "翻针时低罗拉"},     {43, "高罗拉"},
    {44, "编织时高罗拉"},     {45, "翻针时高罗拉"},     {47, "高罗拉开合"},
    {48, "编织时高罗拉开合"}, {49, "翻针时高罗拉开合"}, {51, "回转距"},
    {52, "回转距"},           {54, "编织形式"},         {55, "编织形式"},
    {56, "式样"},             {57, "纱嘴组"},           {58, "提花版面"},
    {59, "纱嘴1"},            {60, "1系统普通纱嘴"},    {61, "2系统普通纱嘴"},
    {62, "3系统普通纱嘴"},    {63, "纱嘴打结"},         {64, "纱嘴 入"},
    {65, "纱嘴 出"},          {66, "纱嘴方向"},         {67, "纱嘴2"},
    {68, "1系统宽纱嘴"},      {69, "2系统宽纱嘴"},      {70, "3系统宽纱嘴"},
    {75, "夹线放线"},         {76, "夹纱 闭"},          {77, "夹纱 开"},
    {78, "剪刀"},             {91, "停放点"},           {92, "1-8号纱嘴停放点"},
    {93, "9-16号纱嘴停放点"}, {95, "结束点"},           {96, "结束点"},
    {98, "启动两侧"},         {99, "启动两侧"},         {101, "分别翻针"},
    {102, "分别翻针"},        {104, "沉降片"},          {105, "编织时沉降片"},
    {106, "翻针时沉降片"},    {107, "集"},              {108, "展开"},
    {109, "展开"},            {112, "起底板"},          {113, "起底板"},
    {115, "起底板拉力"},      {116, "编织时起底板拉力"}, {117, "翻针时起底板拉力"},
}};

constexpr std::array<Words<uint8_t>, 17> kKnitTypes = {{
    {21, "2色提花"},  {31, "3色提花"},  {40, "自动嵌花"},  {41, "4色提花"},   {50, "吊线嵌花"},
    {51, "5色提花"},  {59, "全局提花"}, {60, "普通提花"},  {61, "6色提花"},   {70, "局部提花"},
    {71, "快速嵌花"}, {72, "7色提花"},  {76, "空气层鼓包"}, {81, "普通嵌花"}, {82, "8色提花"},
    {91, "开领"},     {92, "9色提花"},
}};

// Used for the types that ZtKnit::IsJacquard accepts. Style 0 and styles from 18 up have no words
// here and come back empty.
constexpr std::array<Words<uint8_t>, 17> kJacquardStyles = {{
    {1, "虚线提花"},    {2, "全选"},        {3, "芝麻点A"},     {4, "芝麻点B"},
    {5, "鹿子"},        {6, "袋子"},        {7, "袋(鹿)子"},    {8, "1X1 天竺"},
    {9, "1X2 天竺"},    {10, "1X3 天竺"},   {11, "1X4 天竺"},   {12, "1X5 天竺"},
    {13, "1X1X1 天竺"}, {14, "1X3X1 天竺"}, {15, "1X5X1 天竺"}, {16, "使用者"},
    {17, "复合"},
}};

// The numbering differs from the table above: style 11 is "鹿子" here but "1X4 天竺" there.
constexpr std::array<Words<uint8_t>, 10> kNormalJacquardStyles = {{
    {1, "1X1 天竺"}, {2, "1X2 天竺"}, {3, "1X3 天竺"}, {4, "1X4 天竺"}, {5, "1X5 天竺"},
    {11, "鹿子"},    {12, "袋子"},    {13, "袋(鹿)子"}, {14, "全选"},    {15, "1X1 A"},
}};

}  // namespace

// Returns an owned copy, while the other two functions return views of literals that stay valid
// throughout the program.
std::string GetOptColName(int column) { return std::string(Lookup(kColumnNames, column)); }

std::string_view GetKnitTypeText(uint8_t knitType) { return Lookup(kKnitTypes, knitType); }

std::string_view GetKnitStyleText(uint8_t knitType, uint8_t style) {
    // The type decides first, so style 1 reads "虚线提花" under a jacquard type and "1X1 天竺" under 59
    // or 60.
    if (ZtKnit::IsJacquard(knitType)) return Lookup(kJacquardStyles, style);
    if (knitType == ZtKnit::kTflwAll || knitType == ZtKnit::kTflwAuto) return Lookup(kNormalJacquardStyles, style);
    return {};
}

}  // namespace korvane

/*
 * Decides from a button's id how the panel sets it up, and spells out racking words. The setup
 * goes through two caption tables and then through id tests, and the first match wins. Only the
 * lookup table supplies a link, which is how the lookup code tells the buttons that fill others
 * from the rest.
 */
#include "ztd/core/panel_buttons.h"

namespace ztd {
namespace {

constexpr int kRight = 0x8;
constexpr int kLeft = 0xC;

struct LookupButton {
    int id;
    std::string_view caption;
    int link;
};
// The setups returned hold views of these literals, which live as long as the program. The
// captions are also compared as text by the lookup code, so a changed spelling here must be
// changed there too.
constexpr LookupButton kLookupButtons[] = {
    {1501, "度目", 1181},  {1502, "速度", 1190},       {1503, "拉布", 1191},
    {1504, "副拉布", 1192}, {1505, "副拉布关闭", 1193}, {1506, "回转距", 1194},
};

// Captions that name a button but select no lookup.
struct NamedButton {
    int id;
    std::string_view caption;
};
constexpr NamedButton kNamedButtons[] = {
    {1508, "纱嘴停放点"}, {1510, "展开"},     {1511, "沉降片"}, {1512, "副程式"},
    {1514, "引塔夏"},     {1515, "度目补正"}, {1516, "结束"},
};

bool IsStitchButton(int id) { return id == 1162 || id == 1159 || id == 1163 || id == 1160; }
bool IsTuckButton(int id) { return id == 1161 || id == 1158 || id == 1164 || id == 1157; }

}  // namespace

PanelButtonSetup PanelButton(int id) {
    for (const LookupButton& b : kLookupButtons)
        if (b.id == id) return {simpanel::kNumberWithLookup, b.caption, b.link};
    for (const NamedButton& b : kNamedButtons)
        if (b.id == id) return {simpanel::kNumber, b.caption, 0};
    if (id == 1507) return {simpanel::kRacking, {}, 0};
    if (id >= 1181 && id <= 1194) return {simpanel::kBracketedNumber, {}, 0};
    if (IsStitchButton(id)) return {simpanel::kStitchAction, {}, 0};
    if (IsTuckButton(id)) return {simpanel::kTuckAction, {}, 0};
    return {};
}

std::string RackingText(int value) {
    if (value == 0) return "0";
    std::string text;
    // 0x8105 splits into direction 8, mark 1 and count 5 and reads "R*5". A direction or mark with
    // no letter adds nothing, so 0x0003 reads "3".
    const int direction = (value >> 12) & 0xF;
    if (direction == kRight) text += 'R';
    if (direction == kLeft) text += 'L';
    switch ((value >> 8) & 0xF) {
        case 1: text += '*'; break;
        case 2: text += '+'; break;
        case 4: text += '-'; break;
        case 8: text += 'T'; break;
        default: break;
    }
    return text + std::to_string(value & 0xF);
}

}  // namespace ztd

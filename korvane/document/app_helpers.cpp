/*
 * Holds the fixed colour table with the lookups on colour codes, and owns the shoe-module table.
 * GetNearestCode searches the same colours that GetColorTable hands out, so a changed entry
 * affects both colour matching and every user of the table. GetShoeModules creates one table on
 * first use; AddBuiltinShoeModules and FreeShoeModules work on that same table, so their changes
 * show through any reference to it. The message box and program folder helpers only pass the call
 * on to the platform layer.
 */
#include "korvane/document/app_helpers.h"

#include "korvane/res/string_catalogue.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {

void ShowInfoBox(std::string_view text) {
    zt::MessageBox(text, "信息", zt::MB_OK | zt::MB_ICONINFORMATION | zt::MB_TOPMOST);
}
namespace {

// The position is the colour code, so entries cannot be reordered or dropped. Red is the lowest
// byte: entry 10, 0x0000DF, is red 223.
constexpr std::array<zt::COLORREF, 256> kColorTable = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0xC0DCC0, 0xF0CAA6, 0x0000DF, 0x00DFDF, 0xDFDF00, 0x00DF00, 0x00BFBF, 0xBFBF00,
    0xDF0000, 0x009F9F, 0x9F9F00, 0x9F009F, 0x00009F, 0x009FDF, 0x9FCD00, 0xDF009F,
    0x9FC691, 0xD80601, 0x454D40, 0x0000CA, 0x00B300, 0x4A5FBD, 0xDD0000, 0x009FBF,
    0x9FBF00, 0xBF009F, 0x055A23, 0xD76359, 0x007CB9, 0x8A8AE1, 0x9F9F9F, 0x7CBAB4,
    0x035C0C, 0x43C6E7, 0xE48172, 0x00DF9F, 0xDF9F00, 0x9F00DF, 0x9FDF00, 0x033C5C,
    0x3F5F00, 0xBB007E, 0xB82E9F, 0x00DFBF, 0xDFBF00, 0x00BFDF, 0xBFDF00, 0xDF00BF,
    0xA5D00F, 0x005F1F, 0xBB3D00, 0x1F005F, 0x031CC7, 0x5F9FDF, 0x9FDF5F, 0xDF5F9F,
    0xDF9F5F, 0x9F5FDF, 0x5FDF9F, 0x63C7DC, 0x6C224B, 0x298000, 0x308D0C, 0x5F3FBF,
    0x3FBF5F, 0xDDA67D, 0x59C1C1, 0x798DAC, 0x5EA489, 0x98BC4E, 0x9F1FBF, 0x5F1FBF,
    0xFF4848, 0x1F1FBF, 0x7EBE98, 0x9D5E48, 0xF2DDED, 0xD92B33, 0x269342, 0x1FDF9F,
    0x823FBE, 0xA5CBC5, 0x95AE97, 0x7BA9E1, 0xEF329E, 0x6657CE, 0xB4344E, 0x9D469D,
    0x603C5F, 0x817C29, 0xD9A6BA, 0x7B3685, 0x243786, 0x95AEDD, 0x0528CF, 0x5EFFFF,
    0x54DF54, 0xBB2FFF, 0x9C5263, 0x7558A9, 0xA23FA2, 0x5F3FA2, 0x3EA495, 0x1F3FA2,
    0xDF1FA2, 0xBF1FA2, 0xA21FA2, 0x5F1FA2, 0x3F1FA2, 0x1F1FA2, 0xDFDF54, 0x612E6B,
    0x3FBF1F, 0x1337CA, 0x78B62D, 0x03D5DA, 0xFDBDE2, 0x42806D, 0xDF541F, 0x6421A0,
    0x3FA21F, 0x384EA5, 0xA2541F, 0xA2A21F, 0x3F541F, 0x89D389, 0xDF3F1F, 0x0ECFC6,
    0xA23F1F, 0xAF7512, 0xB7EEA4, 0x640000, 0x3FAB1F, 0x1337B6, 0xBEB62D, 0x03D5C6,
    0xE9BDE2, 0x426C6D, 0xCB541F, 0x64218C, 0x3F8E1F, 0x384E91, 0x8E541F, 0x8E8E1F,
    0x3F401F, 0x89BF89, 0xCB3F1F, 0x0EBBC6, 0x8E3F1F, 0x9B7512, 0xB7DAA4, 0x500000,
    0x3F971F, 0x1337A2, 0xD28E2D, 0x03D5B2, 0xFDBDBD, 0x42586D, 0xAD541F, 0x642178,
    0x3F7A1F, 0x386291, 0x7A541F, 0x7A661F, 0x3F4033, 0x89AB89, 0xB73F1F, 0x21BBC6,
    0x7A3F1F, 0x877512, 0xB7C6A4, 0x820000, 0x3FDD1F, 0x1337E8, 0xD2D42D, 0x03D5F8,
    0xDF1F3F, 0xBF1F3F, 0xA21F3F, 0x541F3F, 0x3F1F3F, 0x1F1F3F, 0xDFDF1F, 0x0A0A80,
    0x0A800A, 0x0A8080, 0x800A0A, 0x800A80, 0x80800A, 0xB6B6B6, 0xB6D2B6, 0x54BF1F,
    0x40BF1F, 0x1437CA, 0xD3B62D, 0x03D6DA, 0xFDBDE3, 0x43806D, 0xE0541F, 0x6421A1,
    0x3FA31F, 0x384EA6, 0xA4541F, 0xA4A21F, 0x3F551F, 0x8AD389, 0xE03F1F, 0x0ED0C6,
    0xA33F1F, 0xB07512, 0xB7EFA4, 0x650000, 0x024064, 0xCCEAC1, 0x236DA5, 0xEBA063,
    0x690000, 0x6A6A00, 0x40E620, 0x394FA7, 0xA5A320, 0x6522A2, 0x6F0000, 0x67894B,
    0x7B47F5, 0x43BD39, 0x63B8AB, 0xCCD2C4, 0x750000, 0x760000, 0x770000, 0x780000,
    0x790000, 0x7A0000, 0x7B0000, 0x7C0000, 0x7D0000, 0x7D007D, 0xF0FBFF, 0xA4A0A0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

}  // namespace

std::string GetAppDir() { return zt::ProgramFolder(); }

const std::array<zt::COLORREF, 256>& GetColorTable() { return kColorTable; }

uint8_t GetNearestCode(uint8_t r, uint8_t g, uint8_t b, bool full) {
    if (r == 0 && g == 0 && b == 0) return 0;
    // Exact white is answered here because the search below stops before entry 255; a colour
    // merely close to white gets some other code.
    if (r == 255 && g == 255 && b == 255) return 255;
    const int count = full ? 255 : 33;
    int32_t best = 255 * 255 * 255;  // above any squared distance
    uint8_t code = 0;
    for (int i = 0; i < count; ++i) {
        const zt::COLORREF c = kColorTable[i];
        const int32_t dr = r - zt::GetRValue(c);
        const int32_t dg = g - zt::GetGValue(c);
        const int32_t db = b - zt::GetBValue(c);
        const int32_t d = dr * dr + dg * dg + db * db;
        // Pure red 255, 0, 0 gives 10 in the short search, at distance 32 * 32 = 1024, and 249, an
        // exact match, in the full one.
        if (d < best) {
            best = d;
            code = static_cast<uint8_t>(i);
        }
    }
    return code;
}

uint8_t GetMirrorCode(uint8_t code, const uint8_t* pairs) {
    // A pair works in both directions: 21, 31 turns 21 into 31 and 31 into 21. A code without a
    // partner makes the loop read all 120 bytes, so the array must not be shorter.
    for (int i = 0; i < 60; ++i) {
        if (pairs[2 * i] == code) return pairs[2 * i + 1];
        if (pairs[2 * i + 1] == code) return pairs[2 * i];
    }
    return code;
}

std::string_view GetCodeName(uint8_t code, bool shoeKnitting) {
    if (shoeKnitting) {
        if (code >= 200 && code <= 220) return "模块色码";
        static constexpr std::string_view kShoeNames[] = {
            "前后右摇1针", "前后左摇1针", "翻针至后(右摇1针)", "翻针至后(左摇1针)",
            "无编织,翻针至后"};
        // Index 0 is code 188, so code 190 gets the third name. Codes outside both shoe ranges go
        // on to the common string table.
        if (code >= 188 && code <= 192) return kShoeNames[code - 188];
    }
    return LoadString(IDS_CODE_NAME_BASE + code);
}

ShoeModuleTable& GetShoeModules() {
    static ShoeModuleTable table;
    return table;
}

void AddBuiltinShoeModules() {
    struct Builtin {
        uint8_t code;
        uint16_t rows;
        uint16_t cols;
        std::vector<uint8_t> codes;
    };
    // Each codes list holds rows times cols entries, for instance 2 * 4 = 8 for code 203; a module
    // added here has to keep to that.
    const Builtin builtins[] = {
        {200, 2, 3, {9, 8, 191, 190, 8, 0}},
        {201, 2, 3, {9, 8, 0, 9, 9, 0}},
        {202, 2, 3, {8, 9, 9, 8, 189, 233}},
        {203, 2, 4, {0, 0, 9, 8, 191, 190, 10, 0}},
        {206, 2, 3, {9, 0, 8, 9, 231, 227}},
        {207, 2, 3, {90, 100, 8, 9, 9, 8}},
        {208, 1, 3, {8, 0, 9}},
        {209, 1, 3, {8, 0, 50}},
        {210, 2, 3, {8, 8, 9, 0, 192, 50}},
    };
    ShoeModuleTable& table = GetShoeModules();
    // Each call puts one more copy ahead of what the lists hold, so lists that already contain the
    // built-in modules need FreeShoeModules first.
    for (const Builtin& b : builtins) table[b.code].push_front({b.rows, b.cols, b.codes});
}

void FreeShoeModules() {
    // The table itself stays, so references from GetShoeModules remain valid, while references to
    // single modules do not.
    for (auto& list : GetShoeModules()) list.clear();
}

}  // namespace korvane

/*
 * Checks the helpers for colour codes, code names, the program folder, module files and the
 * built-in shoe modules. The expected values are written out as tables that loops run through,
 * with edge cases beside the ordinary ones. The colour tests build on each other: the table is
 * compared with its listing first, and the nearest-code searches then rely on its entries. The
 * module table is shared by the whole program, so its test empties it before and after use.
 */
#include "korvane/document/app_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "korvane/res/string_catalogue.h"
#include "platform/win/atomic_file.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace app_helpers_test {

using korvane::GetNearestCode;

// The colour table as the program's documentation lists it: sixteen codes a line,
// 00BBGGRR numbers.
const char* const kColorRows[16] = {
    "000000 000080 008000 008080 800000 800080 808000 C0C0C0 C0DCC0 F0CAA6 0000DF 00DFDF DFDF00 00DF00 00BFBF BFBF00",
    "DF0000 009F9F 9F9F00 9F009F 00009F 009FDF 9FCD00 DF009F 9FC691 D80601 454D40 0000CA 00B300 4A5FBD DD0000 009FBF",
    "9FBF00 BF009F 055A23 D76359 007CB9 8A8AE1 9F9F9F 7CBAB4 035C0C 43C6E7 E48172 00DF9F DF9F00 9F00DF 9FDF00 033C5C",
    "3F5F00 BB007E B82E9F 00DFBF DFBF00 00BFDF BFDF00 DF00BF A5D00F 005F1F BB3D00 1F005F 031CC7 5F9FDF 9FDF5F DF5F9F",
    "DF9F5F 9F5FDF 5FDF9F 63C7DC 6C224B 298000 308D0C 5F3FBF 3FBF5F DDA67D 59C1C1 798DAC 5EA489 98BC4E 9F1FBF 5F1FBF",
    "FF4848 1F1FBF 7EBE98 9D5E48 F2DDED D92B33 269342 1FDF9F 823FBE A5CBC5 95AE97 7BA9E1 EF329E 6657CE B4344E 9D469D",
    "603C5F 817C29 D9A6BA 7B3685 243786 95AEDD 0528CF 5EFFFF 54DF54 BB2FFF 9C5263 7558A9 A23FA2 5F3FA2 3EA495 1F3FA2",
    "DF1FA2 BF1FA2 A21FA2 5F1FA2 3F1FA2 1F1FA2 DFDF54 612E6B 3FBF1F 1337CA 78B62D 03D5DA FDBDE2 42806D DF541F 6421A0",
    "3FA21F 384EA5 A2541F A2A21F 3F541F 89D389 DF3F1F 0ECFC6 A23F1F AF7512 B7EEA4 640000 3FAB1F 1337B6 BEB62D 03D5C6",
    "E9BDE2 426C6D CB541F 64218C 3F8E1F 384E91 8E541F 8E8E1F 3F401F 89BF89 CB3F1F 0EBBC6 8E3F1F 9B7512 B7DAA4 500000",
    "3F971F 1337A2 D28E2D 03D5B2 FDBDBD 42586D AD541F 642178 3F7A1F 386291 7A541F 7A661F 3F4033 89AB89 B73F1F 21BBC6",
    "7A3F1F 877512 B7C6A4 820000 3FDD1F 1337E8 D2D42D 03D5F8 DF1F3F BF1F3F A21F3F 541F3F 3F1F3F 1F1F3F DFDF1F 0A0A80",
    "0A800A 0A8080 800A0A 800A80 80800A B6B6B6 B6D2B6 54BF1F 40BF1F 1437CA D3B62D 03D6DA FDBDE3 43806D E0541F 6421A1",
    "3FA31F 384EA6 A4541F A4A21F 3F551F 8AD389 E03F1F 0ED0C6 A33F1F B07512 B7EFA4 650000 024064 CCEAC1 236DA5 EBA063",
    "690000 6A6A00 40E620 394FA7 A5A320 6522A2 6F0000 67894B 7B47F5 43BD39 63B8AB CCD2C4 750000 760000 770000 780000",
    "790000 7A0000 7B0000 7C0000 7D0000 7D007D F0FBFF A4A0A0 808080 0000FF 00FF00 00FFFF FF0000 FF00FF FFFF00 FFFFFF",
};

// A code's place in the listing is row * 16 + i, so the first entry of the second line is code 16.
// The numbers are read as hexadecimal COLORREFs: code 1, 000080, is a red of 0x80, and code 4,
// 800000, is a blue of 0x80.
TEST(AppHelpersTest, ColourTableIsTheDocumentedTable) {
    const auto& table = korvane::GetColorTable();
    for (int row = 0; row < 16; ++row) {
        std::istringstream in(kColorRows[row]);
        for (int i = 0; i < 16; ++i) {
            std::string hex;
            ASSERT_TRUE(in >> hex);
            const int code = row * 16 + i;
            EXPECT_EQ(table[code], std::strtoul(hex.c_str(), nullptr, 16)) << "code " << code;
        }
    }
    // COLORREF order: red in the low byte.
    EXPECT_EQ(zt::GetRValue(table[1]), 0x80);
    EXPECT_EQ(zt::GetBValue(table[4]), 0x80);
    EXPECT_EQ(table[0], 0u);
    EXPECT_EQ(table[255], 0xFFFFFFu);
}

TEST(AppHelpersTest, NearestCode) {
    struct Case {
        uint8_t r, g, b;
        bool full;
        uint8_t code;
    };
    // Without the full flag the search covers codes 0 to 32, with it codes up to 254. Grey 128
    // shows the difference: the short search gives 24, whose channels are off by 17, 70 and 31
    // against 64 each for code 7, while the full one finds the exact 808080 at 248. On a tie the
    // lower code wins: red 64 is as far from code 0 as from code 1.
    const Case cases[] = {
        {255, 255, 255, false, 255},  // white at once, although 255 is beyond entry 32
        {0, 0, 0, true, 0},
        {0, 0, 1, false, 0},          // searched: black is nearest, never 255
        {254, 254, 254, false, 8},
        {254, 254, 254, true, 246},   // the full search stops before 255
        {255, 0, 0, false, 10},       // 0000DF is the nearest red of 0-32
        {255, 0, 0, true, 249},       // 0000FF exactly
        {128, 128, 128, false, 24},
        {128, 128, 128, true, 248},
        {223, 0, 0, false, 10},       // exact colour of code 10
        {0xC0, 0xDC, 0xC0, false, 8}, // exact colour of code 8
        {64, 0, 0, false, 0},         // equally near 0 and 1: the lower code
        {0, 64, 0, false, 0},         // equally near 0 and 2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetNearestCode(c.r, c.g, c.b, c.full), c.code)
            << int(c.r) << "," << int(c.g) << "," << int(c.b) << " full " << c.full;
    }
}

// An exact colour must give back its own code, which holds only while no two codes below 255 share
// a colour. Adding a duplicate to the table would make the later code unreachable. Codes 0 and 255
// are covered by the cases above.
TEST(AppHelpersTest, NearestCodeFindsEveryColourOfItsRange) {
    const auto& table = korvane::GetColorTable();
    for (int code = 1; code < 255; ++code) {
        const zt::COLORREF c = table[code];
        EXPECT_EQ(GetNearestCode(zt::GetRValue(c), zt::GetGValue(c), zt::GetBValue(c), true), code);
        if (code <= 32) {
            EXPECT_EQ(GetNearestCode(zt::GetRValue(c), zt::GetGValue(c), zt::GetBValue(c), false),
                      code);
        }
    }
}

// Pair i occupies bytes 2i and 2i + 1, so pair 59 at bytes 118 and 119 is the last. Code 13 is in
// pairs 0 and 1; the first match wins and gives 12, not 40. A code in no pair, such as 77, is its
// own mirror.
TEST(AppHelpersTest, MirrorCodeTakesTheFirstPairThatHoldsTheCode) {
    uint8_t pairs[120] = {};
    // Pair 0 (12, 13), pair 1 (13, 40), pair 59 (200, 201); the rest (0, 0).
    pairs[0] = 12;
    pairs[1] = 13;
    pairs[2] = 13;
    pairs[3] = 40;
    pairs[118] = 200;
    pairs[119] = 201;
    struct Case {
        uint8_t code, mirror;
    };
    const Case cases[] = {{12, 13}, {13, 12}, {40, 13}, {201, 200}, {200, 201}, {77, 77}, {0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(korvane::GetMirrorCode(c.code, pairs), c.mirror) << int(c.code);
    }
}

// The usual name is catalogue string 40017 + code, so code 200 reads 40217. Shoe knitting replaces
// the names of certain codes. Codes 187 and 221 lie just outside the replaced ranges and must keep
// their catalogue names.
TEST(AppHelpersTest, CodeNamesWithAndWithoutShoeKnitting) {
    EXPECT_EQ(korvane::GetCodeName(200, false), korvane::LoadString(40217));
    EXPECT_EQ(korvane::GetCodeName(1, true), korvane::LoadString(40018));
    EXPECT_EQ(korvane::GetCodeName(200, true), "模块色码");
    EXPECT_EQ(korvane::GetCodeName(220, true), "模块色码");
    EXPECT_EQ(korvane::GetCodeName(221, true), korvane::LoadString(40017 + 221));
    EXPECT_EQ(korvane::GetCodeName(187, true), korvane::LoadString(40017 + 187));
    EXPECT_EQ(korvane::GetCodeName(188, true), "前后右摇1针");
    EXPECT_EQ(korvane::GetCodeName(189, true), "前后左摇1针");
    EXPECT_EQ(korvane::GetCodeName(190, true), "翻针至后(右摇1针)");
    EXPECT_EQ(korvane::GetCodeName(191, true), "翻针至后(左摇1针)");
    EXPECT_EQ(korvane::GetCodeName(192, true), "无编织,翻针至后");
}

TEST(AppHelpersTest, AppDirIsTheProgramFolder) {
    zt_test::ScopedProgramFolder folder;
    EXPECT_EQ(korvane::GetAppDir(), folder.Path());
}

TEST(AppHelpersTest, ModuleFileData) {
    zt_test::TempFolder folder;
    // Returns the full path, so that a file can be written and read in one expression. The bad
    // cases reuse one name, each write replacing the file before it.
    auto write = [&](const std::string& name, std::vector<uint8_t> bytes) {
        const std::string path = folder / name;
        EXPECT_TRUE(zt::WriteFileAtomic(path, bytes));
        return path;
    };
    // 3 × 2 codes plus a trailing byte that is not read; the name found in any case.
    write("a.MDL", {3, 0, 2, 0, 1, 2, 3, 4, 5, 6, 99});
    // The header is two 16-bit numbers, low byte first: 3, 0 is the width and 2, 0 the height. So
    // 3 * 2 = 6 codes are taken, and 99 stays unread.
    const auto mdl = korvane::ReadMdlData(folder / "a.mdl");
    ASSERT_TRUE(mdl.has_value());
    EXPECT_EQ(mdl->width, 3);
    EXPECT_EQ(mdl->height, 2);
    EXPECT_EQ(mdl->codes, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // A zero size needs a refusal of its own, since 0 * 2 codes would fit in an otherwise complete
    // file. The large header claims 65535 * 65535 = 4294836225 codes, more than a signed 32-bit
    // int can hold, with one byte behind it.
    const Case bad[] = {
        {"width 0", {0, 0, 2, 0}},
        {"height 0", {3, 0, 0, 0, 1, 2, 3}},
        {"short header", {3, 0, 2}},
        {"short codes", {3, 0, 2, 0, 1, 2, 3, 4, 5}},
        {"large header", {0xFF, 0xFF, 0xFF, 0xFF, 1}},
        {"empty", {}},
    };
    for (const Case& c : bad) {
        EXPECT_FALSE(korvane::ReadMdlData(write("bad.mdl", c.bytes)).has_value()) << c.what;
    }
    EXPECT_FALSE(korvane::ReadMdlData(folder / "missing.mdl").has_value());
}

TEST(AppHelpersTest, BuiltinShoeModules) {
    struct Case {
        int code;
        uint16_t rows, cols;
        std::vector<uint8_t> codes;
    };
    const Case cases[] = {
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
    ShoeModuleTable& table = korvane::GetShoeModules();
    // Empties the shared table, so that modules from elsewhere cannot disturb the count of lists
    // below.
    korvane::FreeShoeModules();
    // A module already in a list stays behind the built-in one.
    table[200].push_front({1, 1, {7}});
    korvane::AddBuiltinShoeModules();

    int lists = 0;
    for (int code = 0; code < 256; ++code) lists += table[code].empty() ? 0 : 1;
    // Codes 204 and 205 have no built-in module, which leaves nine lists. The module placed in
    // list 200 beforehand does not add a tenth, because that list gets a built-in one too.
    EXPECT_EQ(lists, 9);
    for (const Case& c : cases) {
        ASSERT_FALSE(table[c.code].empty()) << c.code;
        const tagModule& m = table[c.code].front();
        EXPECT_EQ(m.nRows, c.rows) << c.code;
        EXPECT_EQ(m.nCols, c.cols) << c.code;
        EXPECT_EQ(m.codes, c.codes) << c.code;
    }
    EXPECT_EQ(std::next(table[200].begin())->codes, std::vector<uint8_t>{7});

    // Leaves the shared table empty for whatever runs next, and checks that freeing also removes
    // modules that were added by hand.
    korvane::FreeShoeModules();
    for (int code = 0; code < 256; ++code) EXPECT_TRUE(table[code].empty()) << code;
}

}  // namespace app_helpers_test

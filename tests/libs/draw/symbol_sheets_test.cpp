/*
 * Checks the generated symbol sheets, each a grid of 16 x 16 symbols indexed by a code from 0 to
 * 255, and the cache that hands them out. The tests cut single symbols out of a sheet and compare
 * them as small rasters, so they hold rules between symbols instead of fixed pictures. Those rules
 * cover visibility, differences between codes, the shrunken sheet and the shoe variant. The cache
 * tests then compare its entries with freshly made sheets.
 */
#include "libs/draw/symbol_sheets.h"

#include <gtest/gtest.h>
#include <vector>

#include "libs/draw/mem_dc_cache.h"

namespace symbol_sheets_test {

using draw::Raster;
using draw::SymbolSheet;

// The size × size pixels of code c's symbol.
Raster SymbolOf(const Raster& sheet, int code, int size = draw::kSymbolSize) {
    // The low four bits of the code choose the column and the high four the row. With 16-pixel
    // symbols, code 161 is column 1, row 10, and starts at (16,160). The size has to match the
    // sheet, or the cut runs across neighbouring symbols.
    Raster symbol(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            symbol.Set(x, y, sheet.At((code % 16) * size + x, (code / 16) * size + y));
    return symbol;
}

// Counts whatever is not white, so it does not depend on the ink colour.
int InkCount(const Raster& symbol) {
    int ink = 0;
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x) ink += symbol.At(x, y) != draw::kWhite;
    return ink;
}

// The parameter is the sheet to check; each one runs as a test of its own.
class SymbolSheetTest : public testing::TestWithParam<SymbolSheet> {};

TEST_P(SymbolSheetTest, GeometryInkAndNeighboursDiffer) {
    const Raster sheet = draw::MakeSymbolSheet(GetParam());
    const int size = draw::SymbolSizeOf(GetParam());
    // The size is asserted first because reads outside a raster give 0, which would count as ink
    // in the checks below.
    ASSERT_EQ(sheet.width(), 16 * size);
    ASSERT_EQ(sheet.height(), 16 * size);
    // Code 0 is the blank symbol, so the loop starts at 1 and can still compare with code - 1.
    EXPECT_EQ(InkCount(SymbolOf(sheet, 0, size)), 0);
    for (int code = 1; code < 256; ++code) {
        const Raster symbol = SymbolOf(sheet, code, size);
        // Visible, but leaving most of the cell's colour to show.
        EXPECT_GE(InkCount(symbol), 6) << code;
        // Half the area is 128 pixels for a 16-pixel symbol and 98 for a 14-pixel one.
        EXPECT_LE(InkCount(symbol), size * size / 2) << code;
        // Only neighbouring codes have to differ. Codes further apart may share a symbol.
        EXPECT_NE(symbol, SymbolOf(sheet, code - 1, size)) << code;
    }
    // Only ink and the transparent white.
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const uint32_t px = sheet.At(x, y);
            ASSERT_TRUE(px == draw::kWhite || px == draw::kSymbolInk) << x << "," << y;
        }
}

// A new sheet is checked only once it is listed here.
INSTANTIATE_TEST_SUITE_P(AllSheets, SymbolSheetTest,
                         testing::Values(SymbolSheet::kStitches, SymbolSheet::kNumbers,
                                         SymbolSheet::kShoeStitches, SymbolSheet::kSmallStitches));

TEST(SymbolSheetSmallTest, SameSymbolsAsTheLargeSheetInFourteenPixels) {
    const Raster large = draw::MakeSymbolSheet(SymbolSheet::kStitches);
    const Raster small = draw::MakeSymbolSheet(SymbolSheet::kSmallStitches);
    EXPECT_EQ(draw::SymbolSizeOf(SymbolSheet::kSmallStitches), 14);
    EXPECT_EQ(draw::SymbolSizeOf(SymbolSheet::kShoeStitches), 16);
    // The symbols are cut once up front, since the loops below compare 32,385 pairs.
    std::vector<Raster> largeSymbols, smallSymbols;
    for (int code = 0; code < 256; ++code) {
        largeSymbols.push_back(SymbolOf(large, code));
        smallSymbols.push_back(SymbolOf(small, code, 14));
    }
    // Two codes share a small symbol exactly when they share a large one: no
    // family loses a distinction when it shrinks.
    for (int a = 1; a < 256; ++a)
        for (int b = a + 1; b < 256; ++b)
            ASSERT_EQ(largeSymbols[a] == largeSymbols[b], smallSymbols[a] == smallSymbols[b])
                << a << " " << b;
    // A lone mark stays a lone mark: front knitting is a filled dot in the
    // middle, back knitting a ring whose middle is clear.
    EXPECT_NE(smallSymbols[1].At(6, 6), draw::kWhite);
    // In a 14-pixel symbol (6,6) is next to the centre, and (2,6) lies on the left side of the
    // ring.
    EXPECT_EQ(smallSymbols[2].At(6, 6), draw::kWhite);
    EXPECT_NE(smallSymbols[2].At(2, 6), draw::kWhite);
}

TEST(SymbolSheetFamilyTest, FamiliesShareTheirMarkAndShoeModeChangesOnlyItsCodes) {
    const Raster stitches = draw::MakeSymbolSheet(SymbolSheet::kStitches);
    const Raster shoe = draw::MakeSymbolSheet(SymbolSheet::kShoeStitches);
    // Carriers 1 and 9 on the three beds: the bed's mark differs, the number does not.
    const auto topHalf = [](const Raster& symbol) {
        // The upper 8 rows hold the bed's mark, so comparing them ignores the carrier number.
        Raster half(16, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) half.Set(x, y, symbol.At(x, y));
        return half;
    };
    for (int carrier : {1, 9}) {
        const Raster front = SymbolOf(stitches, 160 + carrier);
        const Raster back = SymbolOf(stitches, 140 + carrier);
        const Raster both = SymbolOf(stitches, 120 + carrier);
        EXPECT_NE(topHalf(front), topHalf(back));
        EXPECT_NE(topHalf(front), topHalf(both));
        EXPECT_NE(topHalf(back), topHalf(both));
        // For carrier 9 this compares code 169 with 161: same bed, other number, same mark. For
        // carrier 1 it compares the symbol with itself.
        EXPECT_EQ(topHalf(front), topHalf(SymbolOf(stitches, 161)));
    }
    for (int code = 1; code < 256; ++code) {
        const bool shoeCode = (code >= 188 && code <= 192) || (code >= 200 && code <= 220);
        // Works in both directions: the 26 shoe codes must differ between the sheets, and the
        // others must be identical.
        EXPECT_EQ(SymbolOf(stitches, code) == SymbolOf(shoe, code), !shoeCode) << code;
    }
}

TEST(MemDCCacheTest, OneCacheWithTheThreeSheets) {
    const draw::CMemDCCache& cache = draw::GetMemDCCache();
    // Compares addresses, so a second call has to return the same object and not an equal copy.
    EXPECT_EQ(&cache, &draw::GetMemDCCache());
    EXPECT_EQ(cache.Sheet(draw::CMemDCCache::kNormal),
              draw::MakeSymbolSheet(SymbolSheet::kStitches));
    EXPECT_EQ(cache.Sheet(draw::CMemDCCache::kPlanes),
              draw::MakeSymbolSheet(SymbolSheet::kNumbers));
    EXPECT_EQ(cache.Sheet(draw::CMemDCCache::kShoe),
              draw::MakeSymbolSheet(SymbolSheet::kShoeStitches));
}

TEST(MemDCCacheTest, SheetChoice) {
    // The shoe flag matters for plane 0 alone; planes 1 and 2 give entry 1 either way.
    const struct {
        int plane;
        bool shoe;
        int entry;
    } cases[] = {{0, false, 0}, {0, true, 2},  {1, false, 1},
                 {1, true, 1},  {2, false, 1}, {2, true, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(draw::CMemDCCache::EntryForPlane(c.plane, c.shoe), c.entry)
            << c.plane << " " << c.shoe;
}

}  // namespace symbol_sheets_test

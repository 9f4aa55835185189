// What the compile hands the compiler of the parameter tables the dialogs store: the
// density arrays of systems 1 to 4, the six speed arrays and the parking table.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "korvane/compile/check_and_compile.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/param_grids.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/quor/quor.h"

namespace korvane {
namespace param_tables_compile_test {

// The compiler object with its image of the handed tables in view.
class ImageQuor : public CQUOR {
public:
    const CMacImage& Image() const { return m_pCompile->m_MacImage; }
};

// Every cell of every page typed as value(page, edit), then stored as OK stores it.
void TypeEverywhere(CKorvaneDoc& doc, const ParamGridBlock& block, int pages, int edits,
                    int (*value)(int page, int edit)) {
    PagedGrid grid = block.load(doc);
    for (int page = 1; page <= pages; ++page) {
        ASSERT_FALSE(grid.TurnPage(page - grid.Page()));
        for (int edit = 0; edit < edits; ++edit) {
            ASSERT_FALSE(grid.Type(edit, std::to_string(value(page, edit))));
            ASSERT_FALSE(grid.Leave(edit));
        }
    }
    StoreGrid(doc, grid, block);
}

TEST(ParamTablesCompile, TheCompilerGetsTheStoredTablesInItsOrder) {
    CKorvaneDoc doc;
    // Density column c, segment s: 100 c + s; speed column c: 20 + c + s; parking: the
    // set's number times 10 plus the edit's carrier and side, all within their ranges.
    TypeEverywhere(doc, kDumuGridBlock, 4, 72, [](int page, int edit) {
        return edit / 8 * 100 + (page - 1) * 8 + edit % 8;
    });
    TypeEverywhere(doc, kSpeedGridBlock, 4, 48, [](int page, int edit) {
        return 20 + edit / 8 + (page - 1) * 8 + edit % 8;
    });
    TypeEverywhere(doc, kYarnStopGridBlock, 9, 32, [](int page, int edit) { return page * 2 + edit * 2 + edit % 2; });

    ImageQuor quor;
    ASSERT_EQ(quor.Create(2), 1);
    SetParamTables(quor, doc);
    const CMacImage& image = quor.Image();

    const int order[8] = {7, 8, 0, 1, 5, 6, 2, 3};
    EXPECT_EQ(image.GetHead().bDumuRows, 8);
    EXPECT_EQ(image.GetHead().bDumuCols, 32);
    for (int k = 0; k < 8; ++k)
        for (int s = 0; s < 32; ++s) ASSERT_EQ(image.GetDumuParam()[k][s], order[k] * 100 + s) << k << " " << s;

    struct Speed {
        CMacImage::ParamTable table;
        int column;  // in the dialog
    };
    const Speed speeds[] = {{CMacImage::RUDE, 0}, {CMacImage::SPEED, 1}, {CMacImage::KAIHE, 2},
                            {CMacImage::RAB, 3},  {CMacImage::ROLL, 4},  {CMacImage::PULL, 5}};
    for (const Speed& speed : speeds) {
        EXPECT_EQ(image.GetHead().bParamLen[speed.table], 32) << speed.column;
        for (int s = 0; s < 32; ++s)
            ASSERT_EQ(image.GetParam(speed.table)[s], 20 + speed.column + s) << speed.column << " " << s;
    }

    EXPECT_EQ(image.GetHead().bYarnStopCols, 16);
    EXPECT_EQ(image.GetHead().bYarnStopRows, 9);
    for (int set = 0; set < 9; ++set)
        for (int carrier = 0; carrier < 16; ++carrier) {
            // Left course in the low byte, right course in the high byte.
            const int left = doc.YarnStop()[set * 32 + carrier * 2];
            const int right = doc.YarnStop()[set * 32 + carrier * 2 + 1];
            ASSERT_EQ(left, (set + 1) * 2 + carrier * 4);
            ASSERT_EQ(image.GetYarnStopParam()[set][carrier], left | right << 8) << set << " " << carrier;
        }
}

}  // namespace param_tables_compile_test
}  // namespace korvane

// The design's shaping state: its form is made the first time it is asked for and then
// shows the shaping file of the design, kept for the design's later calls.

#include "korvane/shaping/piece_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "korvane/document/gauze_fill.h"
#include "korvane/document/korvane_doc.h"
#include "platform/win/atomic_file.h"
#include "tests/korvane/shaping/mould_fixture.h"

namespace piece_state_test {

using korvane::CMould;
using korvane::DesignShaping;
namespace id = korvane::mould_id;

class PieceStateTest : public mould_fixture::MouldTest {
protected:
    // Saves a form whose start width is `width` as the shaping file `path`.
    void SaveArt(const std::string& path, const std::string& width) {
        CMould& form = Make();
        form.SetText(id::kStartWidth, width);
        ASSERT_TRUE(form.WriteArtFile(path));
    }
};

TEST_F(PieceStateTest, AnUnsavedDesignsFormShowsSrcZtArt) {
    SaveArt(folder_ / "Src/zt.art", "77");
    DesignShaping shaping;
    EXPECT_EQ(shaping.ExistingForm(), nullptr);
    CMould& form = shaping.Form(doc_, false);
    EXPECT_EQ(shaping.ExistingForm(), &form);
    EXPECT_EQ(form.Builder().GetStartWidth(), 77);

    // Later calls keep the form and what it shows.
    form.SetText(id::kStartWidth, "30");
    SaveArt(folder_ / "Src/zt.art", "91");
    EXPECT_EQ(&shaping.Form(doc_, false), &form);
    EXPECT_EQ(form.Builder().GetStartWidth(), 30);
}

TEST_F(PieceStateTest, ASavedDesignsFormShowsTheFileBesideItsProject) {
    std::filesystem::create_directories(folder_ / "work");
    SaveArt(folder_ / "Src/zt.art", "77");
    SaveArt(folder_ / "work/coat.art", "55");
    doc_.SetSavePath(folder_ / "work/coat.sch");
    DesignShaping shaping;
    EXPECT_EQ(shaping.Form(doc_, false).Builder().GetStartWidth(), 55);
}

// The carrier-fill tables beside a shaping file go to a design that has none; a design
// holding tables of its own (filled since it was opened, not yet saved) keeps them when
// its form is first made over its own shaping file.
TEST_F(PieceStateTest, MakingTheFormLeavesTablesTheDesignHolds) {
    std::filesystem::create_directories(folder_ / "work");
    SaveArt(folder_ / "work/coat.art", "55");
    korvane::GauzeFillTables onDisk = korvane::BlankGauzeFillTables();
    onDisk.pieces[korvane::kFillFront][0] = {2, 3, 0, {}, 1, 1, 4};
    std::vector<uint8_t> yms(korvane::kFillBlockOffset, 0);
    korvane::WriteFillData(onDisk, yms);
    ASSERT_TRUE(zt::WriteFileAtomic(folder_ / "work/coat.yms", yms));
    doc_.SetSavePath(folder_ / "work/coat.sch");
    korvane::GauzeFillTables filled = korvane::BlankGauzeFillTables();
    filled.pieces[korvane::kFillBack][1] = {1, 7, 0, {}, 1, 1, 0};
    doc_.GauzeFill() = filled;

    DesignShaping shaping;
    EXPECT_EQ(shaping.Form(doc_, false).Builder().GetStartWidth(), 55);
    ASSERT_TRUE(doc_.GauzeFill().has_value());
    EXPECT_EQ(*doc_.GauzeFill(), filled);

    korvane::CKorvaneDoc other;
    other.SetSavePath(folder_ / "work/coat.sch");
    DesignShaping otherShaping;
    otherShaping.Form(other, false);
    ASSERT_TRUE(other.GauzeFill().has_value());
    EXPECT_EQ(*other.GauzeFill(), onDisk);
}

TEST_F(PieceStateTest, AFormWithoutAShapingFileKeepsItsStart) {
    DesignShaping shaping;
    CMould& form = shaping.Form(doc_, true);
    EXPECT_EQ(form.Builder().GetStartWidth(), 200);
    EXPECT_TRUE(form.IsDecMiss());
    EXPECT_TRUE(boxes_.shown.empty());
    // Both pieces of the design start without an outline or a mask.
    for (const korvane::ShapedPiece& piece : doc_.Pieces()) {
        EXPECT_EQ(piece.outline, nullptr);
        EXPECT_EQ(piece.mask, nullptr);
    }
}

}  // namespace piece_state_test

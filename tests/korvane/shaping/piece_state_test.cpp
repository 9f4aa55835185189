// The design's shaping state: its form is made the first time it is asked for and then
// shows the shaping file of the design, kept for the design's later calls.

#include "korvane/shaping/piece_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "korvane/document/korvane_doc.h"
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

/*
 * Checks which bitmap stands for a file selected in the preview, and how a typed file name gets
 * its extension. A drawing leads to the .bmp beside it, a .bmp to itself, and other pictures to
 * one shared convert.bmp in the program folder, which has to be made again only when the selection
 * differs from the last one. The tests set up a temporary program folder first, because the path
 * of the converted copy is built from it.
 */
#include "korvane/frame/core/file_preview.h"

#include <gtest/gtest.h>

#include "tests/support/program_folder.h"

namespace file_preview_test {

using korvane::ChoosePreviewSource;

TEST(FilePreviewTest, WhichPictureShowsASelection) {
    zt_test::ScopedProgramFolder program({"Src"});
    const std::string converted = program / "Src/convert.bmp";
    struct Case {
        std::string selected, last;
        std::string picture;
        bool convert;
    };
    // Extensions compare without regard to case, while the rest of the path keeps its spelling:
    // PIECE.SCH gives PIECE.bmp. The flag convert depends on selected and last being equal, since
    // the shared copy holds only the latest picture.
    const Case cases[] = {
        {"/x/piece.sch", "", "/x/piece.bmp", false},
        {"/x/PIECE.SCH", "", "/x/PIECE.bmp", false},
        {"/x/a.b/piece.sch", "", "/x/a.b/piece.bmp", false},  // up to the last '.'
        {"/x/pic.bmp", "", "/x/pic.bmp", false},
        {"/x/pic.BMP", "/x/pic.BMP", "/x/pic.BMP", false},
        {"/x/pic.png", "", converted, true},
        {"/x/pic.png", "/x/other.png", converted, true},
        {"/x/pic.png", "/x/pic.png", converted, false},  // a repaint of the same selection
    };
    for (const Case& c : cases) {
        const korvane::PreviewSource source = ChoosePreviewSource(c.selected, c.last);
        EXPECT_EQ(source.picture, c.picture) << c.selected;
        EXPECT_EQ(source.convert, c.convert) << c.selected;
    }
}

TEST(FilePreviewTest, BmpPathNameNamesTheConvertedCopyForOtherPictures) {
    zt_test::ScopedProgramFolder program({"src"});  // found whatever its case
    EXPECT_EQ(korvane::BmpPathName("/x/pic.Bmp"), "/x/pic.Bmp");
    EXPECT_EQ(korvane::BmpPathName("/x/pic.jpg"), program / "src/convert.bmp");
}

TEST(FilePreviewTest, DefaultExtensionCompletesATypedName) {
    zt_test::ScopedProgramFolder program;
    // The file must be there beforehand: an existing name is kept as typed, while the absent "new"
    // gets ".sch". A name that already has an extension keeps it even if it is another one.
    ASSERT_TRUE(zt_test::WriteTextFile(program / "exists", ""));
    EXPECT_EQ(korvane::WithDefaultExtension(program / "new", "sch"), program / "new.sch");
    EXPECT_EQ(korvane::WithDefaultExtension(program / "exists", "sch"), program / "exists");
    EXPECT_EQ(korvane::WithDefaultExtension(program / "a.bmp", "sch"), program / "a.bmp");
    EXPECT_EQ(korvane::WithDefaultExtension(program / "new", ""), program / "new");
}

}  // namespace file_preview_test

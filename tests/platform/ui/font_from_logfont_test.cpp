/*
 * Builds LOGFONT records and checks the wxFont that FontFromLogFont makes of them: a replaced
 * face, pixel size and weight.
 */
#include <cstring>

#include <gtest/gtest.h>
#include <wx/font.h>

#include "platform/ui/font_from_logfont.h"

namespace font_from_logfont_test {

// strncpy stops one byte short of the field's end and fills up with zeros after a shorter face.
zt::LOGFONT Font(const char* face, int32_t height, int32_t weight = 400) {
    zt::LOGFONT font;
    font.lfHeight = height;
    font.lfWeight = weight;
    std::strncpy(font.lfFaceName, face, sizeof font.lfFaceName - 1);
    return font;
}

TEST(FontFromLogFont, AStoredWindowsFaceTakesItsStandIn) {
    const wxFont font = zt::ui::FontFromLogFont(Font("Times New Roman", 12));
    ASSERT_TRUE(font.IsOk());
    EXPECT_EQ(font.GetFaceName(), "Liberation Serif");
    EXPECT_EQ(font.GetPixelSize().y, 12);
}

TEST(FontFromLogFont, AnUnknownFaceKeepsAUsableFont) {
    // A negative height gives its absolute value as the pixel size, here -16 about 16.
    const wxFont font = zt::ui::FontFromLogFont(Font("No Such Face 17", -16, 700));
    ASSERT_TRUE(font.IsOk());
    EXPECT_NEAR(font.GetPixelSize().y, 16, 1);  // wx keeps sizes in points
    EXPECT_EQ(font.GetNumericWeight(), 700);
}

}  // namespace font_from_logfont_test

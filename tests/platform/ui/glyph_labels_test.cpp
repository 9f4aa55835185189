/*
 * Compares GlyphLabels, which draws short labels into a draw::Raster, with the text a wxMemoryDC
 * draws, pixel by pixel. Each case sets its cairo font options on the DC, prepares the glyphs from
 * that DC and then draws the same labels both ways. The glyphs must be prepared before anything is
 * drawn, and preparing them again for another font replaces the earlier ones.
 */
#include "platform/ui/glyph_labels.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <string>
#include <vector>

namespace glyph_labels_test {

constexpr int kWidth = 64, kHeight = 90;

struct Label {
    std::string text;
    int x;
    int y;
    uint32_t colour;  // 0x00RRGGBB
};

// Numbers as the row ruler writes them, ten pixels apart so that the smoothing of
// neighbours overlaps, the first half above the top, the last past the bottom, one
// cut by the right edge and one left of the left edge.
std::vector<Label> Labels() {
    std::vector<Label> labels;
    const char* texts[] = {"2000", "1990", "  18", "  17", "   9", "   1", "1234", " 567", "8080", "   0"};
    // The tops run from -6 to 84 in a picture 90 pixels high, so the first and last labels are
    // cut. Red and black alternate, so that overlapping edges mix two colours.
    int y = -6;
    for (size_t i = 0; i < std::size(texts); ++i, y += 10)
        labels.push_back({texts[i], 1, y, i % 2 == 0 ? 0xFF0000u : 0x000000u});
    // Leaves 12 pixels for four digits.
    labels.push_back({"9999", kWidth - 12, 20, 0x000000});
    labels.push_back({"4711", -9, 40, 0x0080FF});
    // Three different channel values, so that swapped or wrongly blended channels would show.
    labels.push_back({"6543", 20, 3, 0x7F3F01});
    return labels;
}

// One font with the cairo settings it is drawn with; the settings change how edges are smoothed
// and where glyphs are placed.
struct Case {
    const char* name;
    wxFont font;
    cairo_antialias_t antialias;
    cairo_hint_style_t hinting;
    cairo_hint_metrics_t metrics;
    // Subpixel smoothing may blend otherwise; the painter then refuses and the caller
    // draws with the DC.
    bool mayRefuse = false;
};

// The size is set in pixels rather than points, so it does not hang on the screen's resolution. A
// width of 0 leaves the width to the font.
wxFont PixelFont(const char* face, int pixels, wxFontFamily family, wxFontWeight weight = wxFONTWEIGHT_NORMAL) {
    wxFont font(wxFontInfo().Family(family).FaceName(face).Weight(weight));
    font.SetPixelSize(wxSize(0, pixels));
    return font;
}

std::vector<Case> Cases() {
    return {
        {"ruler font, as a window draws", PixelFont("Times New Roman", 12, wxFONTFAMILY_SWISS), CAIRO_ANTIALIAS_GRAY,
         CAIRO_HINT_STYLE_FULL, CAIRO_HINT_METRICS_ON},
        {"ruler font, the defaults", PixelFont("Times New Roman", 12, wxFONTFAMILY_SWISS), CAIRO_ANTIALIAS_DEFAULT,
         CAIRO_HINT_STYLE_DEFAULT, CAIRO_HINT_METRICS_DEFAULT},
        {"sans 9 pt", wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS)), CAIRO_ANTIALIAS_GRAY, CAIRO_HINT_STYLE_SLIGHT,
         CAIRO_HINT_METRICS_ON},
        {"bold serif 17 px", PixelFont("Serif", 17, wxFONTFAMILY_ROMAN, wxFONTWEIGHT_BOLD), CAIRO_ANTIALIAS_GRAY,
         CAIRO_HINT_STYLE_FULL, CAIRO_HINT_METRICS_ON},
        {"mono 11 px, subpixel", PixelFont("Monospace", 11, wxFONTFAMILY_TELETYPE), CAIRO_ANTIALIAS_SUBPIXEL,
         CAIRO_HINT_STYLE_MEDIUM, CAIRO_HINT_METRICS_ON, true},
        {"sans 13 px, no smoothing", PixelFont("Sans", 13, wxFONTFAMILY_SWISS), CAIRO_ANTIALIAS_NONE,
         CAIRO_HINT_STYLE_FULL, CAIRO_HINT_METRICS_ON},
    };
}

void SetOptions(wxDC& dc, const Case& c) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, c.antialias);
    cairo_font_options_set_hint_style(options, c.hinting);
    cairo_font_options_set_hint_metrics(options, c.metrics);
    if (c.antialias == CAIRO_ANTIALIAS_SUBPIXEL) cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_RGB);
    // The DC's handle is its cairo context under GTK. cairo copies the options, so they can be
    // destroyed right after.
    cairo_set_font_options(static_cast<cairo_t*>(dc.GetHandle()), options);
    cairo_font_options_destroy(options);
}

TEST(GlyphLabelsTest, LabelsAreWhatTheDcDraws) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        wxBitmap bitmap(kWidth, kHeight, 24);
        wxMemoryDC dc(bitmap);
        // Must come before Prepare and the first DrawText, so that both sides work with the same
        // options.
        SetOptions(dc, c);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(c.font);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        zt::ui::GlyphLabels glyphs;
        // The blank belongs to the set, because labels such as "  18" are padded with it.
        const bool prepared = glyphs.Prepare(dc, c.font, " 0123456789");
        // Only the subpixel case may be skipped; a refusal in any other case fails the test.
        if (c.mayRefuse && !prepared) continue;
        ASSERT_TRUE(prepared);
        EXPECT_EQ(glyphs.TextHeight(), dc.GetTextExtent("0").y);
        draw::Raster blended(kWidth, kHeight, draw::kWhite);
        // Both sides draw the labels in the same order, since smoothed edges blend with what is
        // already there.
        for (const Label& label : Labels()) {
            // Splits 0x00RRGGBB into channels: 0x0080FF gives 0, 128, 255.
            dc.SetTextForeground(wxColour(label.colour >> 16, (label.colour >> 8) & 0xFF, label.colour & 0xFF));
            dc.DrawText(label.text, label.x, label.y);
            glyphs.Draw(blended, label.text, label.x, label.y, label.colour);
        }
        // The bitmap has to be released from the DC before its pixels are read.
        dc.SelectObject(wxNullBitmap);
        const wxImage drawn = bitmap.ConvertToImage();
        int differing = 0, inked = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const uint32_t pixel = draw::Xrgb(drawn.GetRed(x, y), drawn.GetGreen(x, y), drawn.GetBlue(x, y));
                differing += pixel != blended.Row(y)[x];
                inked += pixel != draw::kWhite;
            }
        EXPECT_EQ(differing, 0);
        // Two empty pictures would also be equal, so a fair amount of ink is required.
        EXPECT_GT(inked, 300);
    }
}

// Characters it was not prepared for draw nothing; a change of font makes new pictures.
TEST(GlyphLabelsTest, DrawsOnlyPreparedCharactersInTheLastFont) {
    wxBitmap bitmap(kWidth, kHeight, 24);
    wxMemoryDC dc(bitmap);
    zt::ui::GlyphLabels glyphs;
    const wxFont small = PixelFont("Sans", 10, wxFONTFAMILY_SWISS), big = PixelFont("Sans", 30, wxFONTFAMILY_SWISS);
    ASSERT_TRUE(glyphs.Prepare(dc, small, "1"));
    draw::Raster raster(kWidth, kHeight, draw::kWhite);
    glyphs.Draw(raster, "2", 5, 5, draw::kBlack);
    EXPECT_EQ(raster, draw::Raster(kWidth, kHeight, draw::kWhite));
    // Counts the rows with at least one pixel that is not white, which measures the height of the
    // drawn digit.
    const auto inkedRows = [&] {
        int rows = 0;
        for (int y = 0; y < kHeight; ++y)
            rows += std::any_of(raster.Row(y), raster.Row(y) + kWidth, [](uint32_t p) { return p != draw::kWhite; });
        return rows;
    };
    glyphs.Draw(raster, "1", 5, 5, draw::kBlack);
    const int smallRows = inkedRows();
    EXPECT_GT(smallRows, 3);
    ASSERT_TRUE(glyphs.Prepare(dc, big, "1"));
    // Wipes the small digit, whose rows would otherwise be counted with the big one.
    raster.Fill(draw::kWhite);
    glyphs.Draw(raster, "1", 5, 5, draw::kBlack);
    // From 10 to 30 pixels the digit should grow about threefold; asking for more than twice
    // leaves room for rounding.
    EXPECT_GT(inkedRows(), 2 * smallRows);
}

}  // namespace glyph_labels_test

/*
 * Draws short labels by blending stored character pictures instead of having the DC lay out each
 * label. Prepare compares font, characters and font options with the stored ones; on a change Make
 * takes the pictures and measures the kerning, then SampleMatches draws sample lines both ways and
 * compares the pixels. Draw reads those pictures and tables, so callers need a Prepare that
 * returned true first. SampleMatches goes through Draw as well, so the check covers the same code
 * that callers use.
 */
#include "platform/ui/glyph_labels.h"

#include <algorithm>
#include <climits>

#include <cairo.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "platform/ui/cairo_context.h"

namespace zt::ui {
namespace {

// pixman's product of two 8-bit fractions, rounded as it rounds.
uint32_t Mul(uint32_t a, uint32_t b) {
    // Divides by 255 without a division: 255 and 128 give t = 32768, then (128 + 32768) >> 8 =
    // 128. A factor of 255 returns the other one unchanged.
    const uint32_t t = a * b + 0x80;
    return ((t >> 8) + t) >> 8;
}

// Channel by channel: coverage added up, at most full.
uint32_t AddCoverage(uint32_t a, uint32_t b) {
    // The cap keeps a channel from carrying into the next: 0xF0 + 0x20 gives 0xFF, not 0x110.
    uint32_t sum = 0;
    for (int shift = 0; shift < 24; shift += 8)
        sum |= std::min<uint32_t>(((a >> shift) & 0xFF) + ((b >> shift) & 0xFF), 0xFF) << shift;
    return sum;
}

// The colour over the pixel through the coverage, channel by channel (cairo's OVER of
// an opaque colour through a mask).
uint32_t Blend(uint32_t pixel, uint32_t colour, uint32_t coverage) {
    // Coverage 0 returns the pixel's channel and 0xFF the colour's. The two weights add up to
    // 0xFF, so the sum cannot overflow its channel; the top byte comes out 0.
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t m = (coverage >> shift) & 0xFF;
        out |= (Mul((colour >> shift) & 0xFF, m) + Mul((pixel >> shift) & 0xFF, 0xFF - m)) << shift;
    }
    return out;
}

// A memory DC drawing text as the target does: its font and font options.
void PrepareDc(wxMemoryDC& dc, const wxFont& font, const cairo_font_options_t* options) {
    // Measuring and drawing both pass through here, so that advances and kerning belong to the
    // same font options as the pictures.
    if (auto* cr = static_cast<cairo_t*>(dc.GetHandle())) cairo_set_font_options(cr, options);
    dc.SetFont(font);
}

uint32_t PixelOf(const wxImage& image, int x, int y) {
    return draw::Xrgb(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Lines that hold every ordered pair of the characters, drawn overlapping in colours
// whose blends round differently.
std::vector<std::string> SampleLines(const std::string& characters) {
    // For the characters "01" the lines are "00010" and "10111": each b is followed by a and
    // preceded by it or by the a before, which covers both orders of a pair.
    std::vector<std::string> lines;
    for (char a : characters) {
        std::string line(1, a);
        for (char b : characters) line += std::string{b, a};
        lines.push_back(line);
    }
    return lines;
}

constexpr uint32_t kSampleColours[] = {0xFF0000, 0x000000, 0x0080FF, 0x7F3F01};

}  // namespace

GlyphLabels::GlyphLabels() = default;

GlyphLabels::~GlyphLabels() {
    if (options_ != nullptr) cairo_font_options_destroy(options_);
}

bool GlyphLabels::Prepare(wxDC& dc, const wxFont& font, std::string_view characters) {
    cairo_t* cr = PlainCairoContext(dc);
    if (cr == nullptr || !font.IsOk()) return false;
    // The options pango lays the DC's text out with: the surface's, under the context's.
    cairo_font_options_t* wanted = cairo_font_options_create();
    cairo_surface_get_font_options(cairo_get_target(cr), wanted);
    cairo_font_options_t* own = cairo_font_options_create();
    cairo_get_font_options(cr, own);
    cairo_font_options_merge(wanted, own);
    cairo_font_options_destroy(own);
    // A failed result is kept too: with nothing changed, the pictures and the sample are not made
    // again just to fail once more.
    if (options_ != nullptr && cairo_font_options_equal(options_, wanted) && font == font_ &&
        characters == characters_) {
        cairo_font_options_destroy(wanted);
        return ready_;
    }
    if (options_ != nullptr) cairo_font_options_destroy(options_);
    // Takes over ownership of the new options; the destructor or the next change frees them.
    options_ = wanted;
    font_ = font;
    characters_ = characters;
    ready_ = Make() && SampleMatches();
    return ready_;
}

bool GlyphLabels::Make() {
    glyphs_.clear();
    kerning_.clear();
    for (size_t i = 0; i < characters_.size(); ++i) {
        const char c = characters_[i];
        // A character found earlier than its own place is a duplicate. Slot finds only the first
        // place, so a second picture would never be used.
        if (static_cast<unsigned char>(c) >= 128 || characters_.find(c) != i) return false;
    }
    wxBitmap probe(1, 1, 24);
    wxMemoryDC measure(probe);
    PrepareDc(measure, font_, options_);
    for (char c : characters_) {
        const wxString text(c);
        const wxSize extent = measure.GetTextExtent(text);
        if (extent.y < 1) return false;
        textHeight_ = extent.y;
        // A margin of the text's height around it holds any overhang.
        const int margin = extent.y;
        wxBitmap bitmap(extent.x + 2 * margin, extent.y + 2 * margin, 24);
        if (!bitmap.IsOk()) return false;
        {
            // The DC's scope ends before the bitmap is read, so that the bitmap is no longer
            // selected in it.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            PrepareDc(dc, font_, options_);
            dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
            dc.SetTextForeground(*wxWHITE);
            dc.DrawText(text, margin, margin);
        }
        const wxImage image = bitmap.ConvertToImage();
        // The box of the inked pixels, right and bottom exclusive. It starts inverted, so a blank
        // character leaves left >= right.
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (PixelOf(image, x, y) != 0) {
                    left = std::min(left, x), right = std::max(right, x + 1);
                    top = std::min(top, y), bottom = std::max(bottom, y + 1);
                }
        // Added before the blank test, so that a space also has its slot and advance and the
        // indices stay those of characters_.
        Glyph& glyph = glyphs_.emplace_back();
        glyph.advance = extent.x;
        if (left >= right) continue;
        // The text was drawn at (margin, margin): with a margin of 16, ink starting in column 15
        // gives left = -1, an overhang before the pen.
        glyph.left = left - margin;
        glyph.top = top - margin;
        glyph.width = right - left;
        glyph.height = bottom - top;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) glyph.coverage.push_back(PixelOf(image, x, y));
    }
    // The pair's measured width less both advances: 15 for two characters of 8 each gives -1.
    for (size_t a = 0; a < glyphs_.size(); ++a)
        for (size_t b = 0; b < glyphs_.size(); ++b)
            kerning_.push_back(measure.GetTextExtent(wxString(std::string{characters_[a], characters_[b]})).x -
                               glyphs_[a].advance - glyphs_[b].advance);
    return true;
}

bool GlyphLabels::SampleMatches() const {
    const std::vector<std::string> lines = SampleLines(characters_);
    wxBitmap probe(1, 1, 24);
    wxMemoryDC measure(probe);
    PrepareDc(measure, font_, options_);
    const wxSize extent = measure.GetTextExtent(wxString(lines.front()));
    // Each line a third of the text's height below the last: they overlap.
    const int step = std::max(extent.y / 3, 1);
    // For a text height of 15 and 10 characters, step is 5 and height 95; the last line starts at
    // 60 and ends at 75.
    const int width = extent.x + 2 * extent.y, height = step * static_cast<int>(lines.size()) + 3 * extent.y;
    wxBitmap bitmap(width, height, 24);
    if (!bitmap.IsOk()) return false;
    draw::Raster blended(width, height, draw::kWhite);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        PrepareDc(dc, font_, options_);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        for (size_t i = 0; i < lines.size(); ++i) {
            const uint32_t colour = kSampleColours[i % std::size(kSampleColours)];
            const int x = extent.y, y = extent.y + step * static_cast<int>(i);
            dc.SetTextForeground(wxColour((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
            dc.DrawText(wxString(lines[i]), x, y);
            // Both sides draw the lines in the same order, since where lines overlap the later
            // colour is blended over the earlier result.
            Draw(blended, lines[i], x, y, colour);
        }
    }
    const wxImage drawn = bitmap.ConvertToImage();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (PixelOf(drawn, x, y) != blended.Row(y)[x]) return false;
    return true;
}

int GlyphLabels::Slot(char c) const {
    // Make may have stopped early, leaving fewer glyphs than characters.
    const size_t at = characters_.find(c);
    return at == std::string::npos || at >= glyphs_.size() ? -1 : static_cast<int>(at);
}

void GlyphLabels::Draw(draw::Raster& raster, std::string_view text, int x, int y, uint32_t colour) const {
    // The label's box from its pen origin, then its coverage added up in it.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    // The working buffers are reused from call to call, so a const Draw still must not run on two
    // threads at once.
    pens_.clear();
    int pen = 0, last = -1;
    for (char c : text) {
        const int slot = Slot(c);
        // A skipped character moves no pen and leaves last alone, so its neighbours are kerned as
        // if adjacent.
        if (slot < 0) continue;
        if (last >= 0) pen += kerning_[static_cast<size_t>(last) * glyphs_.size() + slot];
        const Glyph& glyph = glyphs_[slot];
        if (glyph.width > 0) {
            left = std::min(left, pen + glyph.left), right = std::max(right, pen + glyph.left + glyph.width);
            top = std::min(top, glyph.top), bottom = std::max(bottom, glyph.top + glyph.height);
            pens_.push_back({&glyph, pen});
        }
        pen += glyph.advance;
        last = slot;
    }
    if (left >= right) return;
    const int width = right - left;
    // Clears what the previous label left as well as setting the size.
    label_.assign(static_cast<size_t>(width) * static_cast<size_t>(bottom - top), 0);
    for (const auto& [glyph, pen] : pens_) {
        for (int gy = 0; gy < glyph->height; ++gy) {
            uint32_t* to = label_.data() + static_cast<size_t>(glyph->top + gy - top) * width + (pen + glyph->left - left);
            const uint32_t* from = glyph->coverage.data() + static_cast<size_t>(gy) * glyph->width;
            // Overlapping glyphs are summed before any colour is laid: 0x80 and 0x80 give full
            // coverage, while blending them in turn would let about a quarter of the frame
            // through.
            for (int gx = 0; gx < glyph->width; ++gx) to[gx] = AddCoverage(to[gx], from[gx]);
        }
    }
    // Clips the box to the raster. With x = -3 and left = 1 the label starts at column -2, so x0
    // is 0 and the coverage is read from its column 2.
    const int x0 = std::max(x + left, 0), x1 = std::min(x + right, raster.width());
    const int y0 = std::max(y + top, 0), y1 = std::min(y + bottom, raster.height());
    for (int ry = y0; ry < y1; ++ry) {
        uint32_t* row = raster.Row(ry);
        const uint32_t* coverage = label_.data() + static_cast<size_t>(ry - y - top) * width + (x0 - x - left);
        for (int rx = x0; rx < x1; ++rx, ++coverage)
            if (*coverage != 0) row[rx] = Blend(row[rx], colour, *coverage);
    }
}

}  // namespace zt::ui

#pragma once
// Short labels in one font (the rulers' numbers) blended into a software frame from
// pictures of their characters, made once per font and per the target's font options:
// pixel for pixel what DrawText draws on the target DC, without laying every label out
// again. A character's picture is its coverage, read from the DC's own text drawn white
// on black, and its pen moves by its advance and the pair's kerning (both measured);
// a label is blended as cairo blends text: its characters' coverage added up, then the
// colour laid over the frame through it.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <wx/dc.h>
#include <wx/font.h>

#include "libs/draw/raster.h"

struct _cairo_font_options;

namespace zt::ui {

class GlyphLabels {
public:
    GlyphLabels();
    ~GlyphLabels();
    GlyphLabels(const GlyphLabels&) = delete;
    GlyphLabels& operator=(const GlyphLabels&) = delete;

    // Ready to draw texts of `characters` (ASCII) in `font` as DrawText draws them on
    // `dc`; the pictures are kept while the font, the characters and the DC's font
    // options stay. False where the DC draws without cairo, or where a sample of every
    // pair of the characters blended from the pictures differs from the DC's own text:
    // the caller then draws with the DC.
    bool Prepare(wxDC& dc, const wxFont& font, std::string_view characters);

    // The height the DC measures a text of the prepared characters.
    int TextHeight() const { return textHeight_; }

    // Blends `text` (characters given to Prepare; others are skipped) with its top-left
    // corner at (x, y) of the raster, in colour 0x00RRGGBB; nothing outside the raster.
    void Draw(draw::Raster& raster, std::string_view text, int x, int y, uint32_t colour) const;

private:
    struct Glyph {
        int advance = 0;
        // The picture's place from the pen position at the text's top, and its coverage
        // as 0x00RRGGBB words, one channel each (they differ with subpixel smoothing).
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<uint32_t> coverage;
    };
    bool Make();
    bool SampleMatches() const;
    // The glyph's place in glyphs_; -1 for a character not prepared.
    int Slot(char c) const;

    bool ready_ = false;
    int textHeight_ = 0;
    wxFont font_;
    std::string characters_;
    _cairo_font_options* options_ = nullptr;  // the target's, the pictures were made with
    std::vector<Glyph> glyphs_;  // in the order of characters_
    // What the pen moves more (or less) between the two characters of a pair,
    // glyphs_.size() × glyphs_.size(), the first character's slot major.
    std::vector<int> kerning_;
    // Draw's working space: the label's glyphs with their pen positions, its coverage.
    mutable std::vector<std::pair<const Glyph*, int>> pens_;
    mutable std::vector<uint32_t> label_;
};

}  // namespace zt::ui

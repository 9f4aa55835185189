/*
 * Lays out and draws a tip's marked-up text. The reader hands out items one by one, and
 * MarkupPass::Place applies each to a pen that moves right with runs and pictures and down with
 * breaks. A measuring pass fills the line widths and heights held by CTipMarkup; a drawing pass
 * then looks them up by line number to align the lines and to set runs and pictures on a common
 * bottom edge. The same text must therefore be measured with the same font before it is drawn. A
 * line is recorded only when Break closes it.
 */
#include "libs/zttip/core/markup.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "libs/zttip/core/markup_reader.h"
#include "platform/win/ascii_case.h"

namespace zttip {
namespace {

// Counts, rule widths and picture sizes from the text stop here: no tip is larger than
// a screen, and a stray huge number must neither overflow the pen nor scale a picture
// to gigabytes.
constexpr uint32_t kMaxExtent = 0x7FFF;
// Entries of the context's colour table that apply when a colour tag carries no value.
constexpr uint32_t kTextColourEntry = 17;
constexpr uint32_t kBackColourEntry = 18;
constexpr int32_t kNormalWeight = 400;
constexpr int32_t kHeaviestWeight = 900;

enum class Align { Left, Centre, Right };

// Clamps instead of wrapping, so a pen pushed far out by large counts stays on its side when it is
// handed on in 32 bits.
int32_t ToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

uint32_t ToUint32(int64_t value) {
    return static_cast<uint32_t>(
        std::clamp<int64_t>(value, 0, std::numeric_limits<uint32_t>::max()));
}

uint32_t Extent(uint32_t value) { return std::min(value, kMaxExtent); }

// A count of br and t: empty is 1, and so is 0.
int64_t Count(const std::string& value) {
    // The cap holds a single tag to 32767 breaks or tabs.
    return value.empty() ? 1 : std::max<uint32_t>(1, Extent(ReadMarkupNumber(value)));
}

// One pass over the text: measuring fills the line tables, drawing reads them.
class MarkupPass {
public:
    MarkupPass(ITipCanvas& dc, const TipRect& rect, bool measure, const TipMarkupContext& context,
               std::vector<uint32_t>& widths, std::vector<uint32_t>& heights)
        : m_dc(dc),
          m_rect(rect),
          m_measure(measure),
          m_context(context),
          m_widths(widths),
          m_heights(heights),
          m_font(context.font),
          m_x(rect.left),
          m_y(rect.top) {
        // The metrics depend on the selected font, so it is selected before they are read.
        m_dc.SelectFont(m_font);
        m_baseHeight = m_dc.CharHeight();
        m_tabWidth = 4 * static_cast<int64_t>(m_dc.AverageCharWidth());
        m_lineHeight = m_baseHeight;
    }

    void Place(const MarkupItem& item);
    TipSize Finish();

private:
    int64_t LineHeight() const;
    void StartItem();
    void SelectFont() { m_dc.SelectFont(m_font); }
    void Text(const std::string& run);
    void Tab(int64_t count);
    void Rule(const std::string& value);
    void Break(int64_t count);
    void Picture(const std::optional<TipPicture>& picture);
    std::optional<TipPicture> NamedImage(const MarkupItem& item) const;
    std::optional<uint32_t> TableColour(const std::string& value, uint32_t fallback) const;

    ITipCanvas& m_dc;
    const TipRect& m_rect;
    const bool m_measure;
    const TipMarkupContext& m_context;
    std::vector<uint32_t>& m_widths;
    std::vector<uint32_t>& m_heights;
    std::vector<int64_t> m_percents;  // per measured line: the sum of its percentage rules

    // A working copy that the style tags change; m_context.font stays the base for bold and is
    // what Finish selects again.
    zt::LOGFONT m_font;
    int64_t m_baseHeight = 0;
    int64_t m_tabWidth = 0;
    // The pen is kept in 64 bits and narrowed only when it is handed out.
    int64_t m_x;
    int64_t m_y;
    // Index into both line tables; it goes up by one per Break, whatever the break's count.
    size_t m_line = 0;
    // Grows with the items of the line while measuring; drawing takes the table's value instead.
    int64_t m_lineHeight = 0;
    int64_t m_linePercent = 0;
    int64_t m_maxWidth = 0;
    Align m_align = Align::Left;
    bool m_lineStart = true;
};

void MarkupPass::Place(const MarkupItem& item) {
    const std::string& value = item.text;
    switch (item.tag) {
        case MarkupTag::Text:
            Text(value);
            break;
        case MarkupTag::Bold: {
            // The weight comes from the context's font, not the current one, so nested bold tags
            // do not double it twice. 400 becomes 800, 500 is capped at 900, and a weight of 0
            // counts as 400.
            const int32_t weight = m_context.font.lfWeight;
            m_font.lfWeight = item.closing ? weight
                                           : std::min(kHeaviestWeight,
                                                      2 * (weight > 0 ? weight : kNormalWeight));
            SelectFont();
            break;
        }
        case MarkupTag::Italic:
            m_font.lfItalic = item.closing ? 0 : 1;
            SelectFont();
            break;
        case MarkupTag::Underline:
            m_font.lfUnderline = item.closing ? 0 : 1;
            SelectFont();
            break;
        case MarkupTag::StrikeOut:
            m_font.lfStrikeOut = item.closing ? 0 : 1;
            SelectFont();
            break;
        case MarkupTag::Break:
            Break(Count(value));
            break;
        case MarkupTag::Tab:
            Tab(Count(value));
            break;
        case MarkupTag::TextColour:
            m_dc.SetTextColor(value.empty() ? m_context.colours[kTextColourEntry]
                                            : ReadMarkupNumber(value));
            break;
        case MarkupTag::TextColourIndex:
            if (auto colour = TableColour(value, kTextColourEntry)) m_dc.SetTextColor(*colour);
            break;
        case MarkupTag::BackColour:
        case MarkupTag::BackColourIndex: {
            std::optional<uint32_t> colour;
            if (item.tag == MarkupTag::BackColourIndex)
                colour = TableColour(value, kBackColourEntry);
            else
                colour = value.empty() ? m_context.colours[kBackColourEntry]
                                       : ReadMarkupNumber(value);
            // A closing tag also sets a colour but turns the opaque background off; an index past
            // the table leaves both as they were.
            if (colour) {
                m_dc.SetBkColor(*colour);
                m_dc.SetBkOpaque(!item.closing);
            }
            break;
        }
        // Once a line has its first run or picture, a new alignment shows only from the next line
        // on, and it stays until another alignment tag.
        case MarkupTag::AlignLeft:
            m_align = Align::Left;
            break;
        case MarkupTag::AlignCentre:
            m_align = Align::Centre;
            break;
        case MarkupTag::AlignRight:
            m_align = Align::Right;
            break;
        case MarkupTag::Rule:
            Rule(value);
            break;
        case MarkupTag::Image:
            Picture(NamedImage(item));
            break;
        case MarkupTag::ImageList:
            // The tips have no image list: the tag only starts the line's alignment.
            StartItem();
            break;
        case MarkupTag::Icon:
        case MarkupTag::Bitmap: {
            const uint32_t id = ReadMarkupNumber(value);
            if (id == 0) {
                Picture(std::nullopt);
                break;
            }
            TipPicture picture;
            picture.icon = item.tag == MarkupTag::Icon;
            picture.id = id;
            picture.cx = static_cast<int32_t>(Extent(item.cx.value_or(0)));
            picture.cy = static_cast<int32_t>(Extent(item.cy.value_or(0)));
            if (item.mask) {
                picture.transparent = true;
                picture.transparentColour = *item.mask;
            }
            Picture(picture);
            break;
        }
    }
}

int64_t MarkupPass::LineHeight() const {
    // Drawing needs the final height before it has seen the line's later items, so it reads the
    // table. A line that the table lacks gets the base height.
    if (m_measure) return m_lineHeight;
    return m_line < m_heights.size() ? m_heights[m_line] : m_baseHeight;
}

// The first run or picture of a line places the line by the alignment; measuring
// keeps every line at the left, since it is the pass that finds the line widths.
void MarkupPass::StartItem() {
    // The exchange stands first in the condition, so the flag is cleared whichever way this
    // returns.
    if (!std::exchange(m_lineStart, false) || m_measure || m_align == Align::Left) return;
    const int64_t lineWidth = m_line < m_widths.size() ? m_widths[m_line] : 0;
    // In a rectangle 200 wide a line of 120 leaves 80: centred it starts 40 in, right-aligned 80
    // in. A line wider than the rectangle makes the room negative and starts left of it.
    const int64_t room = static_cast<int64_t>(m_rect.Width()) - lineWidth;
    m_x = m_rect.left + (m_align == Align::Centre ? room / 2 : room);
}

void MarkupPass::Text(const std::string& run) {
    StartItem();
    const TipSize extent = m_dc.TextExtent(run);
    // Runs are placed from the line's bottom edge: with a line height of 32 and a base height of
    // 16, a run goes 16 below the line's top.
    if (m_measure)
        m_lineHeight = std::max<int64_t>(m_lineHeight, extent.cy);
    else
        m_dc.TextOut(ToInt32(m_x), ToInt32(m_y + LineHeight() - m_baseHeight), run);
    m_x += extent.cx;
}

void MarkupPass::Tab(int64_t count) {
    // Also keeps the remainder below from dividing by zero.
    if (m_tabWidth <= 0) return;
    // The second remainder keeps r from going negative when the pen is left of the rectangle.
    // Reaching the next stop uses up one count: with stops 40 apart, offset 50 and count 2, the
    // pen goes to 80 and then to 120.
    const int64_t r = ((m_x - m_rect.left) % m_tabWidth + m_tabWidth) % m_tabWidth;
    if (r != 0) {
        m_x += m_tabWidth - r;
        --count;
    }
    m_x += count * m_tabWidth;
}

void MarkupPass::Rule(const std::string& value) {
    const bool percent = !value.empty() && value.back() == '%';
    // An empty value means 100 pixels, not 100 percent, since percent is false for it.
    const int64_t number = value.empty() ? 100 : Extent(ReadMarkupNumber(value));
    int64_t width = number;
    // While measuring, the final width is not known yet, so a percentage takes no room and is
    // summed for Finish. Drawing takes it from the rectangle: 50% of 300 is 150.
    if (percent && m_measure) {
        m_linePercent += number;
        width = 0;
    } else if (percent) {
        width = std::max<int64_t>(0, int64_t{m_rect.Width()} * number / 100);
    }
    if (!m_measure && width > 0) {
        const int32_t y = ToInt32(m_y + LineHeight() / 2);
        m_dc.FillSolidRect({ToInt32(m_x), y, ToInt32(m_x + width), y + 1}, m_dc.GetTextColor());
    }
    m_x += width;
}

void MarkupPass::Break(int64_t count) {
    const int64_t width = m_x - m_rect.left;
    if (m_measure) {
        // The three tables grow together, so Finish can use one index for widths and percentages.
        m_widths.push_back(ToUint32(width));
        m_heights.push_back(ToUint32(m_lineHeight));
        m_percents.push_back(std::exchange(m_linePercent, 0));
    }
    m_maxWidth = std::max(m_maxWidth, width);
    // LineHeight reads the entry of m_line, so this has to come before the line number goes up. A
    // count of 3 at height 16 moves the pen down 48 but makes a single table entry.
    m_y += LineHeight() * count;
    ++m_line;
    m_x = m_rect.left;
    m_lineHeight = m_baseHeight;
    m_lineStart = true;
}

void MarkupPass::Picture(const std::optional<TipPicture>& picture) {
    // Comes before the test for a picture, so a line whose first image is not found is aligned all
    // the same.
    StartItem();
    if (!picture) return;
    const TipSize size = m_dc.PictureSize(*picture);
    if (size.cx <= 0 && size.cy <= 0) return;  // a resource the program does not have
    if (m_measure)
        m_lineHeight = std::max<int64_t>(m_lineHeight, size.cy);
    else
        m_dc.DrawPicture(*picture, ToInt32(m_x), ToInt32(m_y + LineHeight() - size.cy));
    m_x += size.cx;
}

std::optional<TipPicture> MarkupPass::NamedImage(const MarkupItem& item) const {
    // The first of several images with equal names wins.
    const auto found =
        std::find_if(m_context.images.begin(), m_context.images.end(),
                     [&](const tagTipImage& image) { return zt::EqualsNoCase(image.name, item.text); });
    if (found == m_context.images.end() || found->id == 0 || found->kind > 2) return std::nullopt;
    TipPicture picture;
    // Kind 0 is an icon, and kind 2 brings its own transparent colour; a mask given in the tag is
    // not used here.
    picture.icon = found->kind == 0;
    picture.id = found->id;
    picture.cx = static_cast<int32_t>(Extent(item.cx.value_or(0)));
    picture.cy = static_cast<int32_t>(Extent(item.cy.value_or(0)));
    if (found->kind == 2) {
        picture.transparent = true;
        picture.transparentColour = found->transparent;
    }
    return picture;
}

// The colour of a table index (`fallback` when empty); none for an index past the table.
std::optional<uint32_t> MarkupPass::TableColour(const std::string& value,
                                                uint32_t fallback) const {
    const uint32_t index = value.empty() ? fallback : ReadMarkupNumber(value);
    // The index comes from the tip's text, so it is checked before it reaches the array.
    if (index >= kTipColorCount) return std::nullopt;
    return m_context.colours[index];
}

TipSize MarkupPass::Finish() {
    if (m_measure) {
        // Waits until now because a percentage is a share of the widest line, known only after the
        // last break. A line of 40 with 50 percent, under a widest line of 200, becomes 140. The
        // returned width does not include these shares.
        for (size_t line = 0; line < m_widths.size(); ++line) {
            if (m_percents[line] != 0)
                m_widths[line] = ToUint32(m_widths[line] + m_maxWidth * m_percents[line] / 100);
        }
    }
    m_dc.SelectFont(m_context.font);
    return {ToInt32(m_maxWidth), ToInt32(m_y - m_rect.top)};
}

}  // namespace

TipSize CTipMarkup::DrawMarkup(ITipCanvas& dc, const TipRect& rect, std::string_view text,
                               bool measure, const TipMarkupContext& context) {
    // Empty text returns before the tables are cleared, so those of the last measuring stay.
    if (text.empty()) return {};
    if (measure) {
        m_lineWidths.clear();
        m_lineHeights.clear();
    }
    // The pass keeps references to the tables and to the arguments, so it must not outlive this
    // call.
    MarkupPass pass(dc, rect, measure, context, m_lineWidths, m_lineHeights);
    MarkupReader reader(text);
    MarkupItem item;
    while (reader.Next(item)) pass.Place(item);
    return pass.Finish();
}

}  // namespace zttip

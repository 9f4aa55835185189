/*
 * Lays out small markup texts with zttip::CTipMarkup on a recording canvas and compares sizes,
 * positions, colours, fonts and pictures with worked values. Lay is the usual path: it measures
 * first, copies the line tables, then draws with the same CTipMarkup, which needs those tables to
 * align lines. The tables of cases and the single tests rest on the same figures: a rectangle from
 * (10, 20) to (110, 80), 6 pixels for a byte and 12 for a text line. A change to these, to the
 * pictures or to the colour entries shifts the expected numbers.
 */
#include "libs/zttip/core/markup.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "libs/zttip/core/markup_reader.h"
#include "tests/libs/zttip/core/recording_tip_canvas.h"

namespace markup_test {

using zttip::TipPicture;
using zttip::TipRect;
using zttip::TipSize;
using zttip_test::RecordingTipCanvas;

// The text rectangle of every drawing pass: 100 pixels wide, not at the origin.
constexpr TipRect kRect{10, 20, 110, 80};

// Table entry i is 0x0A0000 + i, so that every entry is told apart.
constexpr zttip::COLORREF Entry(uint32_t index) { return 0x0A0000 + index; }

// Entries 17 and 18 are the text and background colours that the closing colour tags select, here
// 0x0A0011 and 0x0A0012.
zttip::TipColorTable Colours() {
    zttip::TipColorTable table{};
    for (uint32_t i = 0; i < zttip::kTipColorCount; ++i) table[i] = Entry(i);
    return table;
}

// The weight is a parameter because bold is derived from it; the font test passes 500 and 0 as
// well as the usual 400.
zt::LOGFONT TipFont(int32_t weight = 400) {
    zt::LOGFONT font;
    font.lfHeight = -12;
    font.lfWeight = weight;
    return font;
}

// Each entry is a name, a picture id, a kind and a colour. Kind 0 names an icon, 1 a plain bitmap
// and 2 a bitmap whose given colour is transparent. The mixed-case names are looked up in other
// cases, and the entry with id 0 must draw nothing.
const std::vector<zttip::tagTipImage> kImages = {
    {"stitch12", 472, 1, 0xFF00FF},
    {"Face", 30, 0, 0},
    {"Key", 31, 2, 0x00FF00},
    {"zero", 0, 1, 0xFF00FF},
};

// The flag tells icons (true) from bitmaps (false). Id 7 exists as both with different sizes, so a
// lookup of the wrong sort shows up as a width of 40 instead of 10. Id 8 is left out on purpose
// for the case of a picture that is not there.
void AddPictures(RecordingTipCanvas& canvas) {
    canvas.AddPicture(false, 472, {16, 16});
    canvas.AddPicture(true, 30, {32, 20});
    canvas.AddPicture(false, 31, {8, 8});
    canvas.AddPicture(false, 7, {10, 14});
    canvas.AddPicture(true, 7, {40, 40});
    canvas.AddPicture(true, 9, {20, 20});
}

// A measuring pass, then a drawing pass on a fresh canvas that records it.
struct Laid {
    // The size and both tables come from the measuring pass, with one table entry for each line;
    // only the canvas comes from the drawing pass.
    TipSize measured;
    std::vector<uint32_t> widths;
    std::vector<uint32_t> heights;
    RecordingTipCanvas drawn;
};

// Both passes must use one CTipMarkup, measuring first: the drawing pass centres and right-aligns
// by the line widths kept from the measuring pass. Each canvas needs its own AddPictures, or the
// picture tags would find nothing on it.
Laid Lay(std::string_view text, const zt::LOGFONT& font = TipFont()) {
    const zttip::TipColorTable colours = Colours();
    const zttip::TipMarkupContext context{font, colours, kImages};
    zttip::CTipMarkup markup;
    Laid laid;
    RecordingTipCanvas measuring;
    AddPictures(measuring);
    laid.measured = markup.DrawMarkup(measuring, kRect, text, true, context);
    laid.widths = markup.LineWidths();
    laid.heights = markup.LineHeights();
    AddPictures(laid.drawn);
    markup.DrawMarkup(laid.drawn, kRect, text, false, context);
    return laid;
}

// One expected piece of text with its top left corner in canvas coordinates, so the rectangle's
// origin (10, 20) is included.
struct Run {
    int32_t x;
    int32_t y;
    std::string text;
};

// The size is relative and the runs are absolute. For example, abc centred is 18 wide, so it
// starts at 10 + (100 - 18) / 2 = 51, and right-aligned at 110 - 18 = 92. A run of four bytes ends
// at 34, which is itself a tab stop, so a tab after it goes on to 58.
struct PlacementCase {
    const char* name;
    std::string_view text;
    TipSize measured;
    std::vector<Run> runs;
};

// Bytes are 6 pixels wide, lines 12 high, tab stops every 24 pixels from the left (10).
const PlacementCase kPlacements[] = {
    {"doubled bracket is one bracket", "a<<b", {18, 12}, {{10, 20, "a<b"}}},
    {"bracket as the last byte is text", "ab<", {18, 12}, {{10, 20, "ab<"}}},
    {"tab byte after a short run", "ab\tc", {30, 12}, {{10, 20, "ab"}, {34, 20, "c"}}},
    {"run ending on a stop moves a whole tab", "abcd\tx", {54, 12},
     {{10, 20, "abcd"}, {58, 20, "x"}}},
    {"t count 2 at the left edge", "<t=2>x", {54, 12}, {{58, 20, "x"}}},
    {"t count 2 after a run: next stop, then one more", "ab<t=2>c", {54, 12},
     {{10, 20, "ab"}, {58, 20, "c"}}},
    {"br count 2 advances two lines", "a<br=2>b", {6, 36}, {{10, 20, "a"}, {10, 44, "b"}}},
    {"br count 0 advances one line", "a<br=0>b", {6, 24}, {{10, 20, "a"}, {10, 32, "b"}}},
    {"line feed breaks, carriage return is dropped", "a\r\nbc", {12, 24},
     {{10, 20, "a"}, {10, 32, "bc"}}},
    {"unknown tags are skipped", "a<zz=5>b</yy>c", {18, 12},
     {{10, 20, "a"}, {16, 20, "b"}, {22, 20, "c"}}},
    {"names and values skip blanks and case", "a< BR = 2 >b", {6, 36},
     {{10, 20, "a"}, {10, 44, "b"}}},
    {"tag without > ends at a tab, which it consumes", "<b x\ty", {6, 12}, {{10, 20, "y"}}},
    {"tag without > ends at a line feed, which it consumes", "a<u =1 z\nb", {12, 12},
     {{10, 20, "a"}, {16, 20, "b"}}},
    {"tag without > ends at the end", "a<i x", {6, 12}, {{10, 20, "a"}}},
    {"multi-byte characters pass through", "中<b>文", {36, 12},
     {{10, 20, "中"}, {28, 20, "文"}}},
    {"centred lines use the line table", "<al_c>abc<br>abcdef", {36, 24},
     {{51, 20, "abc"}, {42, 32, "abcdef"}}},
    {"right-aligned line", "<al_r>abc", {18, 12}, {{92, 20, "abc"}}},
    {"alignment waits for the next line's first run", "abc<al_c>de<br>f", {30, 24},
     {{10, 20, "abc"}, {28, 20, "de"}, {57, 32, "f"}}},
    {"a tab before the first run does not keep it from aligning", "<al_r><t>x", {30, 12},
     {{80, 20, "x"}}},
    {"text sits on the bottom of a taller line", "<img=stitch12>ab", {28, 16},
     {{26, 24, "ab"}}},
    {"a huge tab count stops at 32767 stops", "<t=4000000000>x", {24 * 32767 + 6, 12},
     {{10 + 24 * 32767, 20, "x"}}},
    {"empty text", "", {0, 0}, {}},
};

TEST(TipMarkupTest, PlacesRunsAsTheTableSays) {
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.name);
        const Laid laid = Lay(c.text);
        EXPECT_EQ(laid.measured, c.measured);
        // Must stop the test on a mismatch, since the loop below indexes both lists by the same
        // counter.
        ASSERT_EQ(laid.drawn.texts.size(), c.runs.size());
        for (size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(laid.drawn.texts[i].x, c.runs[i].x) << i;
            EXPECT_EQ(laid.drawn.texts[i].y, c.runs[i].y) << i;
            EXPECT_EQ(laid.drawn.texts[i].text, c.runs[i].text) << i;
        }
    }
}

TEST(TipMarkupTest, MeasuringFillsTheLineTables) {
    Laid laid = Lay("abc");
    EXPECT_EQ(laid.widths, (std::vector<uint32_t>{18}));
    EXPECT_EQ(laid.heights, (std::vector<uint32_t>{12}));

    // A final break still opens one more (empty) line.
    laid = Lay("abc<br><img=stitch12>d<br>");
    // The second line is the 16-pixel picture plus one byte, 22 wide and 16 high; the heights add
    // up to 12 + 16 + 12 = 40.
    EXPECT_EQ(laid.measured, (TipSize{22, 40}));
    EXPECT_EQ(laid.widths, (std::vector<uint32_t>{18, 22, 0}));
    EXPECT_EQ(laid.heights, (std::vector<uint32_t>{12, 16, 12}));
}

// Empty text returns a zero size before a font is selected, and the tables go on describing the
// text measured before it. A caller can't take them as the empty text's own.
TEST(TipMarkupTest, EmptyTextMeasuresNothingAndKeepsTheTables) {
    const zttip::TipColorTable colours = Colours();
    const zt::LOGFONT font = TipFont();
    const zttip::TipMarkupContext context{font, colours, kImages};
    zttip::CTipMarkup markup;
    RecordingTipCanvas canvas;
    markup.DrawMarkup(canvas, kRect, "abc", true, context);
    // A fresh canvas, so that its count of font selections belongs to the empty text alone.
    RecordingTipCanvas untouched;
    EXPECT_EQ(markup.DrawMarkup(untouched, kRect, "", true, context), (TipSize{0, 0}));
    EXPECT_EQ(markup.LineWidths(), (std::vector<uint32_t>{18}));
    EXPECT_EQ(untouched.fontSelections, 0);
}

TEST(TipMarkupTest, PercentRuleTakesNoWidthButSpansTheRectangleWhenDrawn) {
    Laid laid = Lay("<hr=100%>");
    EXPECT_EQ(laid.measured, (TipSize{0, 12}));
    EXPECT_EQ(laid.widths, (std::vector<uint32_t>{0}));
    ASSERT_EQ(laid.drawn.fills.size(), 1u);
    // The rule is one pixel high and starts half a line down: 20 + 12 / 2 = 26.
    EXPECT_EQ(laid.drawn.fills[0].rect, (TipRect{10, 26, 110, 27}));

    // The line table counts the rule as its share of the widest line.
    laid = Lay("abcdef<br><hr=100%>");
    EXPECT_EQ(laid.measured, (TipSize{36, 24}));
    EXPECT_EQ(laid.widths, (std::vector<uint32_t>{36, 36}));
    ASSERT_EQ(laid.drawn.fills.size(), 1u);
    EXPECT_EQ(laid.drawn.fills[0].rect, (TipRect{10, 38, 110, 39}));

    // A percentage has two bases. In the table it is a share of the widest line, 50% of 36 = 18,
    // plus 12 for the text, giving 30. When drawn it is a share of the rectangle, 50% of 100 = 50,
    // so the rule ends at 60 and the text follows there.
    laid = Lay("<hr=50%>ab<br>abcdef");
    EXPECT_EQ(laid.measured, (TipSize{36, 24}));
    EXPECT_EQ(laid.widths, (std::vector<uint32_t>{30, 36}));
    ASSERT_EQ(laid.drawn.fills.size(), 1u);
    EXPECT_EQ(laid.drawn.fills[0].rect, (TipRect{10, 26, 60, 27}));
    EXPECT_EQ(laid.drawn.texts[0].x, 60);
}

TEST(TipMarkupTest, PixelRuleWidensItsLineInTheTextColour) {
    Laid laid = Lay("ab<ct=0x0000FF><hr=40>c");
    EXPECT_EQ(laid.measured, (TipSize{58, 12}));
    ASSERT_EQ(laid.drawn.fills.size(), 1u);
    // Unlike a percentage, a pixel width counts in the measured size: 12 + 40 + 6 = 58. The rule
    // starts after the two bytes, at 22, and ends at 62.
    EXPECT_EQ(laid.drawn.fills[0], (zttip_test::FilledRect{{22, 26, 62, 27}, 0x0000FF}));
    EXPECT_EQ(laid.drawn.texts.back().x, 62);

    laid = Lay("<hr>");  // no value: 100 pixels
    EXPECT_EQ(laid.measured, (TipSize{100, 12}));
}

// Each letter is a run of its own between tags, so it records the state the tag before it left. An
// opening background tag makes the background opaque and a closing one makes it transparent, while
// both set its colour. An index past the table leaves the colour as it was, and a missing value
// selects the default entry.
TEST(TipMarkupTest, ColourTagsSetTheTextAndBackgroundColours) {
    const Laid laid =
        Lay("k<ct=0x00AA00>g</ct>n<cti=5>f<cti=26>h<cti>e"
            "<cb=0x0000FF>a</cb>b<cbi=3>c<cbi=26>d</cbi>x<cb>y");
    struct Expected {
        const char* text;
        zttip::COLORREF colour;
        zttip::COLORREF background;
        bool opaque;
    };
    const Expected expected[] = {
        {"k", 0, 0, false},  // the canvas's own colour until a tag changes it
        {"g", 0x00AA00, 0, false},
        {"n", Entry(17), 0, false},
        {"f", Entry(5), 0, false},
        {"h", Entry(5), 0, false},  // index 26 is past the table
        {"e", Entry(17), 0, false},
        {"a", Entry(17), 0x0000FF, true},
        {"b", Entry(17), Entry(18), false},  // a closing tag takes its value too
        {"c", Entry(17), Entry(3), true},
        {"d", Entry(17), Entry(3), true},
        {"x", Entry(17), Entry(18), false},
        {"y", Entry(17), Entry(18), true},
    };
    ASSERT_EQ(laid.drawn.texts.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(laid.drawn.texts[i].text, expected[i].text);
        EXPECT_EQ(laid.drawn.texts[i].colour, expected[i].colour);
        EXPECT_EQ(laid.drawn.texts[i].background, expected[i].background);
        EXPECT_EQ(laid.drawn.texts[i].opaque, expected[i].opaque);
    }
}

// Bold adds 400 to the tip font's weight here: 400 becomes 800 and 500 becomes 900. Capital tag
// names work like small ones.
TEST(TipMarkupTest, FontTagsRebuildTheFontAndTheTipFontComesBack) {
    const Laid laid = Lay("n<b>b</b>n<i>i</i><u>u</u><s>s</s><B><I>x");
    const auto& t = laid.drawn.texts;
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[0].weight, 400);
    EXPECT_EQ(t[1].weight, 800);
    EXPECT_EQ(t[2].weight, 400);
    EXPECT_TRUE(t[3].italic);
    EXPECT_TRUE(t[4].underline && !t[4].italic);
    EXPECT_TRUE(t[5].strikeOut && !t[5].underline);
    EXPECT_TRUE(t[6].italic && t[6].weight == 800 && !t[6].strikeOut);
    // The last bold and italic tags are never closed, yet the canvas must end up with the tip's
    // own font.
    EXPECT_EQ(laid.drawn.Font().lfWeight, 400);
    EXPECT_EQ(laid.drawn.Font().lfItalic, 0);

    EXPECT_EQ(Lay("<b>x", TipFont(500)).drawn.texts[0].weight, 900);
    // A font of the default weight (0) still turns bold.
    EXPECT_EQ(Lay("<b>x", TipFont(0)).drawn.texts[0].weight, 800);
    // Weight 0 counts as 400 only when bold is worked out; the closing tag brings back the 0
    // itself.
    EXPECT_EQ(Lay("<b>x</b>y", TipFont(0)).drawn.texts[1].weight, 0);
}

// The picture fills x from 10 to 26 on the second line. The closing t tag still acts as a tab and
// moves the text to the stop at 34; the text's top is 32 + 16 - 12 = 36.
TEST(TipMarkupTest, NamedImageIsBottomAlignedThenTabs) {
    const Laid laid = Lay("ab<br><img=stitch12></t>x");
    EXPECT_EQ(laid.measured, (TipSize{30, 28}));
    EXPECT_EQ(laid.heights, (std::vector<uint32_t>{12, 16}));
    ASSERT_EQ(laid.drawn.pictures.size(), 1u);
    const zttip_test::DrawnPicture& p = laid.drawn.pictures[0];
    EXPECT_FALSE(p.picture.icon);
    EXPECT_FALSE(p.picture.transparent);
    EXPECT_EQ(p.picture.id, 472u);
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 32);
    EXPECT_EQ(laid.drawn.texts.back().x, 34);
    EXPECT_EQ(laid.drawn.texts.back().y, 36);
}

struct PictureCase {
    const char* name;
    std::string_view text;
    bool drawn;
    // A cx or cy of 0 means that the tag gave no size, or 0, and the picture keeps its natural
    // one.
    TipPicture picture;  // when drawn
    int32_t width;       // the width the tag takes
};

// 0xFF00FF is also the transparent colour when a mask has no value. The img tag doesn't know mask,
// so reading its attributes ends there and the cx after it is ignored: the width stays 16.
const PictureCase kPictures[] = {
    {"name in capitals", "<IMG=STITCH12>", true, {false, 472, 0, 0, false, 0xFF00FF}, 16},
    {"unregistered name", "<img=stitch99>", false, {}, 0},
    {"registered with id 0", "<img=zero>", false, {}, 0},
    {"kind 0 is an icon", "<img=face>", true, {true, 30, 0, 0, false, 0xFF00FF}, 32},
    {"kind 2 keys its colour", "<img=Key>", true, {false, 31, 0, 0, true, 0x00FF00}, 8},
    {"attributes in any order", "<img=stitch12 cy=4 cx=8>", true,
     {false, 472, 8, 4, false, 0xFF00FF}, 8},
    {"bmp is the bitmap, not the icon", "<bmp=7>", true, {false, 7, 0, 0, false, 0xFF00FF}, 10},
    {"bmp mask without value", "<bmp=7 mask>", true, {false, 7, 0, 0, true, 0xFF00FF}, 10},
    {"bmp with three attributes", "<bmp=7 cx=5 mask=0x00FF00 cy=6>", true,
     {false, 7, 5, 6, true, 0x00FF00}, 5},
    {"bmp 0", "<bmp=0>", false, {}, 0},
    {"bmp not in the program", "<bmp=8>", false, {}, 0},
    {"icon", "<icon=9>", true, {true, 9, 0, 0, false, 0xFF00FF}, 20},
    {"icon 0", "<icon=0 cx=5>", false, {}, 0},
    {"icon stretched", "<icon=9 cx=12 cy=0>", true, {true, 9, 12, 0, false, 0xFF00FF}, 12},
    {"a huge size stops at 32767", "<bmp=7 cx=99999>", true, {false, 7, 32767, 0, false, 0xFF00FF},
     32767},
    {"an attribute of another tag ends the attributes", "<img=stitch12 mask=1 cx=8>", true,
     {false, 472, 0, 0, false, 0xFF00FF}, 16},
    {"ilst draws nothing", "<ilst=1>", false, {}, 0},
};

TEST(TipMarkupTest, PictureTagsFindTheirPictures) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        // The added letter makes the tag's width visible: it starts at 10 plus that width, and at
        // 10 itself when nothing is drawn.
        const Laid laid = Lay(std::string(c.text) + "x");
        ASSERT_EQ(laid.drawn.pictures.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            const TipPicture& p = laid.drawn.pictures[0].picture;
            EXPECT_EQ(p.icon, c.picture.icon);
            EXPECT_EQ(p.id, c.picture.id);
            EXPECT_EQ(p.cx, c.picture.cx);
            EXPECT_EQ(p.cy, c.picture.cy);
            EXPECT_EQ(p.transparent, c.picture.transparent);
            // The colour only has a meaning for a transparent picture, so the one listed for an
            // opaque case is not checked.
            if (p.transparent) {
                EXPECT_EQ(p.transparentColour, c.picture.transparentColour);
            }
            EXPECT_EQ(laid.drawn.pictures[0].x, 10);
        }
        ASSERT_EQ(laid.drawn.texts.size(), 1u);
        EXPECT_EQ(laid.drawn.texts[0].x, 10 + c.width);
    }
}

TEST(TipMarkupTest, PicturesShareTheLineBottom) {
    // Line height 16 from the named image; the 14-pixel bitmap sits on the same bottom.
    const Laid laid = Lay("<img=stitch12><bmp=7>");
    ASSERT_EQ(laid.drawn.pictures.size(), 2u);
    EXPECT_EQ(laid.drawn.pictures[0].y, 20);
    EXPECT_EQ(laid.drawn.pictures[1].x, 26);
    // 20 + 16 - 14 = 22: the smaller picture is moved down by the difference in height.
    EXPECT_EQ(laid.drawn.pictures[1].y, 22);
}

// A leading 0x selects base 16 and a leading 0 base 8, so 017 is 15. Reading stops at the first
// character that is no digit of the base, which makes 08 and a bare 0x give 0. Values too large
// for 32 bits stop at 0xFFFFFFFF instead of wrapping.
TEST(TipMarkupTest, ReadsNumbersWithTheirBase) {
    const struct {
        std::string_view text;
        uint32_t value;
    } cases[] = {
        {"", 0},          {"12", 12},   {"0x1F", 31},         {"0X00aa00", 0xAA00}, {"017", 15},
        {"08", 0},        {"0x", 0},    {"12ab", 12},         {"40%", 40},
        {"99999999999", 0xFFFFFFFF},    {"0x123456789", 0xFFFFFFFF},
    };
    for (const auto& c : cases) EXPECT_EQ(zttip::ReadMarkupNumber(c.text), c.value) << c.text;
}

}  // namespace markup_test

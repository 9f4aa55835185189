/*
 * Takes drawing calls and keeps them as plain records that a test can compare afterwards. The
 * setters only store colour, background mode and font; TextOut copies that state into its record,
 * so a later setter call leaves earlier texts unchanged. Texts, fills and pictures go into
 * separate lists, each in call order, so the order between a fill and a text can't be read back.
 */
#pragma once
// A tip canvas with fixed metrics that records what is drawn: every byte is 6 pixels
// wide, characters 12 pixels high, the average width 6; pictures are known by
// (icon, id) with their own size.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "libs/zttip/core/tip_canvas.h"

namespace zttip_test {

using zttip::COLORREF;
using zttip::TipPicture;
using zttip::TipRect;
using zttip::TipSize;

struct DrawnText {
    int32_t x = 0;
    int32_t y = 0;
    std::string text;
    COLORREF colour = 0;
    int32_t weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    COLORREF background = 0;
    bool opaque = false;
};

struct FilledRect {
    TipRect rect;
    COLORREF colour = 0;
    bool operator==(const FilledRect&) const = default;
};

struct DrawnPicture {
    TipPicture picture;
    int32_t x = 0;
    int32_t y = 0;
};

class RecordingTipCanvas : public zttip::ITipCanvas {
public:
    static constexpr int32_t kByteWidth = 6;
    static constexpr int32_t kCharHeight = 12;

    // A picture the canvas has, at its own size.
    void AddPicture(bool icon, uint32_t id, TipSize size) { m_pictures[{icon, id}] = size; }

    void SelectFont(const zt::LOGFONT& font) override {
        m_font = font;
        ++fontSelections;
    }
    TipSize TextExtent(std::string_view utf8) override {
        // Bytes are counted, not characters: a three-byte UTF-8 character measures 18 wide, and an
        // empty string is 0 wide but still 12 high.
        return {static_cast<int32_t>(utf8.size()) * kByteWidth, kCharHeight};
    }
    int32_t CharHeight() override { return kCharHeight; }
    int32_t AverageCharWidth() override { return kByteWidth; }

    void SetTextColor(COLORREF colour) override { textColour = colour; }
    COLORREF GetTextColor() const override { return textColour; }
    void SetBkColor(COLORREF colour) override { background = colour; }
    void SetBkOpaque(bool value) override { opaque = value; }
    void TextOut(int32_t x, int32_t y, std::string_view utf8) override {
        // The braces fill DrawnText by position, so this order must follow the order of its
        // fields.
        texts.push_back({x, y, std::string(utf8), textColour, m_font.lfWeight, m_font.lfItalic != 0,
                         m_font.lfUnderline != 0, m_font.lfStrikeOut != 0, background, opaque});
    }

    void FillSolidRect(const TipRect& rect, COLORREF colour) override {
        fills.push_back({rect, colour});
    }

    TipSize PictureSize(const TipPicture& picture) override {
        const auto found = m_pictures.find({picture.icon, picture.id});
        // An unknown picture gets a default size even when the caller asks for a cx or cy of its
        // own.
        if (found == m_pictures.end()) return {};
        // Each side falls back separately: a 16 x 16 picture asked for with cx 32 and cy 0
        // measures 32 x 16.
        return {picture.cx != 0 ? picture.cx : found->second.cx,
                picture.cy != 0 ? picture.cy : found->second.cy};
    }
    void DrawPicture(const TipPicture& picture, int32_t x, int32_t y) override {
        pictures.push_back({picture, x, y});
    }

    const zt::LOGFONT& Font() const { return m_font; }

    COLORREF textColour = 0;
    COLORREF background = 0;
    bool opaque = false;
    int fontSelections = 0;
    std::vector<DrawnText> texts;
    std::vector<FilledRect> fills;
    std::vector<DrawnPicture> pictures;

private:
    zt::LOGFONT m_font;
    std::map<std::pair<bool, uint32_t>, TipSize> m_pictures;
};

}  // namespace zttip_test

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "libs/draw/frame_memory.h"

namespace draw {

// A pixel is 0x00RRGGBB (cairo's RGB24 layout on a little-endian machine).
constexpr uint32_t Xrgb(uint8_t r, uint8_t g, uint8_t b) {
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}

// A Windows colour (0x00BBGGRR) as a pixel.
constexpr uint32_t XrgbFromColorRef(uint32_t colorRef) {
    return ((colorRef & 0xFFu) << 16) | (colorRef & 0xFF00u) | ((colorRef >> 16) & 0xFFu);
}

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

// A software frame of width x height pixels, rows top to bottom, each row
// 4 × width bytes: the memory layout a cairo RGB24 image surface expects.
class Raster {
public:
    Raster() = default;
    // Negative sizes give an empty raster.
    Raster(int width, int height, uint32_t fill = kWhite);
    // Becomes Raster(width, height, fill) in the memory it already holds: a view
    // whose size changes on every step of a resize reuses its frame's pages.
    void Reshape(int width, int height, uint32_t fill = kWhite);

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return width_ * 4; }  // bytes per row
    uint8_t* data() { return reinterpret_cast<uint8_t*>(pixels_.data()); }
    const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }

    uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The pixel at (x, y); 0 outside the raster.
    uint32_t At(int x, int y) const { return Contains(x, y) ? Row(y)[x] : 0; }
    // Writes one pixel; nothing outside the raster.
    void Set(int x, int y, uint32_t pixel) {
        if (Contains(x, y)) Row(y)[x] = pixel;
    }
    void Fill(uint32_t pixel);
    // Moves the picture by (dx, dy) pixels, as a scroll does: what moves out is
    // dropped and the band it uncovers keeps its old pixels, for the caller to
    // render.
    void Shift(int dx, int dy);

    bool operator==(const Raster& other) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t, FrameAllocator<uint32_t>> pixels_;
};

// The display colour of each of the 256 cell values, as pixels.
struct Palette256 {
    uint32_t colors[256] = {};

    // From a table of Windows colours (0x00BBGGRR).
    static Palette256 FromColorRefs(std::span<const uint32_t, 256> colorRefs);
    uint32_t operator[](uint8_t value) const { return colors[value]; }
};

// Read-only view of a byte plane: `height` rows of `width` cells, row r at
// bytes + r × stride. With a row map, view row r shows plane row rowMap[r]
// (the view's rows are then the map's entries, e.g. with hidden rows left out).
struct Plane8View {
    const uint8_t* bytes = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    const int32_t* rowMap = nullptr;

    // Rows padded to a multiple of 4 bytes, the layout of the pattern planes.
    static constexpr int PaddedStride(int width) { return (width + 3) & ~3; }
    static Plane8View Padded(const uint8_t* bytes, int width, int height) {
        return Plane8View{bytes, width, height, PaddedStride(width), nullptr};
    }

    bool Contains(int column, int row) const {
        return column >= 0 && row >= 0 && column < width && row < height;
    }
    const uint8_t* Row(int row) const {
        return bytes + static_cast<size_t>(rowMap ? rowMap[row] : row) * stride;
    }
    // The cell's value; 0 outside the plane.
    uint8_t At(int column, int row) const { return Contains(column, row) ? Row(row)[column] : 0; }
};

}  // namespace draw

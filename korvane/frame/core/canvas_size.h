#pragma once
// The canvas size a new design (or a resize) asks for: the remembered choice in zt.ini
// and the limits the editor can handle.

#include <array>
#include <cstdint>

namespace zt {
class Settings;
}  // namespace zt

namespace korvane {

struct CanvasSize {
    int32_t cols;
    int32_t rows;
};

// Choices 0-3 of the dialog; choice 4 is the custom size.
inline constexpr std::array<CanvasSize, 4> kFixedCanvasSizes = {
    CanvasSize{512, 512}, CanvasSize{600, 800}, CanvasSize{600, 1024}, CanvasSize{1024, 1024}};
inline constexpr int32_t kCustomCanvasSize = 4;

inline constexpr int32_t kMaxCanvasRows = 32767;
inline constexpr int32_t kMaxCanvasCols = 2048;

// Section [CanvasSize] of zt.ini: Index (the choice), Row and Col (the custom size).
struct CanvasSizeSettings {
    int32_t index = 0;
    int32_t rows = 512;
    int32_t cols = 512;

    // Missing keys give the defaults; an Index outside 0-4 names no choice and reads
    // as 0, the first fixed size.
    static CanvasSizeSettings Load(const zt::Settings& settings);
    // Sets Index, and Row and Col only for the custom size, so that a fixed choice
    // keeps the custom size last typed; the caller saves the settings.
    void Save(zt::Settings& settings) const;
};

// 0 when the editor can take a canvas of rows x cols; otherwise the id of the
// message: 40641 (too small: rows x cols not above 0, or a negative size) or 40642
// (too large).
uint32_t CheckCanvasSize(int32_t rows, int32_t cols);

}  // namespace korvane

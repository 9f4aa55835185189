// The pictures of the standard bar, the tools bar and the paint bar: each button has a
// picture of its own.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "korvane/frame/core/paint_bar_tables.h"
#include "korvane/frame/core/tool_keys.h"
#include "korvane/frame/paint_bar_images.h"
#include "korvane/res/ui/toolbars.h"

namespace korvane {
namespace tool_pictures_test {

struct Picture {
    std::string name;  // the button's tip
    wxBitmap bitmap;
};

std::string TipOf(std::string_view prompt) {
    return std::string(prompt.substr(prompt.find('\n') + 1));
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> all;
    for (const auto tools : {StandardToolBar398(), ToolsToolBar195()}) {
        const std::vector<wxBitmap> images = ToolBarImages(tools);
        for (const zt::ui::ToolDef& tool : tools) {
            if (tool.id == zt::ui::kToolSeparator) continue;
            all.push_back({TipOf(tool.prompt), images.at(static_cast<size_t>(tool.image))});
        }
    }
    const std::vector<wxBitmap> paint = PaintBarImages();
    for (int i = 0; i < kPaintBarButtonCount; ++i)
        all.push_back({PaintBarTipText(i, kDefaultToolKeys), paint.at(static_cast<size_t>(i))});
    return all;
}

// The pixels as shown: the colour of each pixel the mask lets through, a mark elsewhere.
std::string Shown(const wxBitmap& bitmap, int* visible) {
    const wxImage image = bitmap.ConvertToImage();
    std::string pixels;
    *visible = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (image.IsTransparent(x, y)) {
                pixels += "----";
                continue;
            }
            ++*visible;
            pixels += std::string{'#', static_cast<char>(image.GetRed(x, y)),
                                  static_cast<char>(image.GetGreen(x, y)),
                                  static_cast<char>(image.GetBlue(x, y))};
        }
    return pixels;
}

TEST(ToolPictures, EveryButtonOfTheBarsHasAPictureOfItsOwn) {
    const std::vector<Picture> all = AllPictures();
    ASSERT_EQ(all.size(), 21u + 6u + 66u);
    std::map<std::string, std::string> seen;  // pixels -> the button that showed them first
    for (const Picture& picture : all) {
        ASSERT_TRUE(picture.bitmap.IsOk()) << picture.name;
        const bool tool = picture.bitmap.GetWidth() == 16;
        EXPECT_EQ(picture.bitmap.GetWidth(), tool ? 16 : kPaintImageWidth) << picture.name;
        EXPECT_EQ(picture.bitmap.GetHeight(), tool ? 16 : kPaintImageHeight) << picture.name;
        int visible = 0;
        const std::string pixels = Shown(picture.bitmap, &visible);
        // Something to see, on a background that lets the bar show through.
        EXPECT_GE(visible, 12) << picture.name;
        EXPECT_LT(visible, picture.bitmap.GetWidth() * picture.bitmap.GetHeight()) << picture.name;
        const auto [at, added] = seen.emplace(pixels, picture.name);
        EXPECT_TRUE(added) << picture.name << " shows the picture of " << at->second;
    }
}

}  // namespace tool_pictures_test
}  // namespace korvane

// The carrier overlay: plain rows in their carriers' colours up to the end row.

#include "korvane/view/core/carrier_overlay.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace carrier_overlay_test {

constexpr int kWidth = 6;  // stride 8
constexpr int kHeight = 5;

struct Design {
    std::vector<uint8_t> plane0 = std::vector<uint8_t>(8 * kHeight, 0);
    std::vector<uint8_t> plane1 = std::vector<uint8_t>(8 * kHeight, 0);
    std::vector<uint8_t> strip = std::vector<uint8_t>(kStripStride * kHeight, 0);

    void SetRow(std::vector<uint8_t>& plane, int row, std::vector<uint8_t> codes) {
        for (size_t c = 0; c < codes.size(); ++c) plane[(row - 1) * 8 + c] = codes[c];
    }
    uint8_t& Strip(int row, int byte) { return strip[(row - 1) * kStripStride + byte]; }

    Design() {
        for (int r = 1; r <= kHeight; ++r) {
            Strip(r, ZT_OPT::kGauze1) = 3;
            Strip(r, ZT_OPT::kGauze2) = 4;
            SetRow(plane1, r, {7, 7, 7, 7, 7, 7});
        }
        // Row 1 knits with carrier 3; 33 and 1 are both carrier codes (33 mod 32 = 1).
        SetRow(plane0, 1, {1, 8, 33, 20, 0, 100});
        // Row 2 is not plain: plane 1, with the shifted codes of plane 0.
        Strip(2, ZT_OPT::kKnitType) = 21;
        SetRow(plane0, 2, {0, 161, 145, 130, 50, 176});
        // Row 3 does not knit (129 and 100 knit nothing): no carrier for its code 129.
        SetRow(plane0, 3, {129, 100, 0, 0, 0, 0});
        // Row 4 is the next knitting row: the second carrier.
        SetRow(plane0, 4, {2, 40, 9, 0, 0, 0});
        // Row 5 lies above the end row.
        SetRow(plane0, 5, {1, 1, 1, 1, 1, 1});
    }
    std::vector<uint8_t> Build() const {
        return BuildCarrierOverlay(plane0.data(), plane1.data(), kWidth, kHeight, strip.data());
    }
};

TEST(CarrierOverlay, WithoutAnEndMarkEverythingIsZero) {
    const Design d;
    const std::vector<uint8_t> out = d.Build();
    EXPECT_EQ(out, std::vector<uint8_t>(8 * kHeight, 0));
}

TEST(CarrierOverlay, PlainRowsTakeTheirCarrierOtherRowsShowPlaneOne) {
    for (const uint8_t mark : {uint8_t{1}, uint8_t{12}}) {
        Design d;
        d.Strip(4, ZT_OPT::kEndMark) = mark;
        const std::vector<uint8_t> out = d.Build();
        ASSERT_EQ(out.size(), 8u * kHeight);
        const std::vector<std::vector<uint8_t>> want = {
            {3, 3, 3, 20, 0, 100}, {0, 1, 5, 10, 7, 16}, {0, 100, 0, 0, 0, 0},
            {4, 4, 4, 0, 0, 0},    {0, 0, 0, 0, 0, 0},
        };
        for (int r = 0; r < kHeight; ++r) {
            const std::vector<uint8_t> row(out.begin() + r * 8, out.begin() + r * 8 + kWidth);
            EXPECT_EQ(row, want[r]) << "mark " << int(mark) << " row " << r + 1;
        }
    }
}

TEST(CarrierOverlay, AnEndMarkOnTheFirstRowBuildsOnlyIt) {
    Design d;
    d.Strip(1, ZT_OPT::kEndMark) = 1;
    const std::vector<uint8_t> out = d.Build();
    EXPECT_EQ(out[0], 3);
    for (size_t i = 8; i < out.size(); ++i) EXPECT_EQ(out[i], 0) << i;
}

}  // namespace carrier_overlay_test
}  // namespace korvane

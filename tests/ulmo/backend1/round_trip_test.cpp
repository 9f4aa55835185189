// A compiled program read back as the design program imports a .CNT: the import
// rebuilds the knitted rows with the codes of the knitting actions.

#include <gtest/gtest.h>

#include <vector>

#include "libs/draw/convert_mac.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"
#include "tests/ulmo/backend1/backend1_fixture.h"
#include "ulmo/quor/quor.h"

namespace zt_test {
namespace round_trip_test {

constexpr int kWidth = 20;
constexpr int kRows = 2;
constexpr uint8_t kFrontKnit = 1;
constexpr uint8_t kImportedFront = 8;  // the import's code for front knitting

class RoundTrip : public Backend1Fixture {
protected:
    RoundTrip() : Backend1Fixture(kWidth, kRows) {}
};

TEST_F(RoundTrip, PlainRowsComeBackAsFrontKnittingWithTheirCarrier) {
    for (int r = 0; r < kRows; ++r) {
        pattern.SetRow(0, r, std::vector<uint8_t>(kWidth, kFrontKnit));
        pattern.OptRow(r)[ZT_OPT::kGauze1] = 3;
        pattern.OptRow(r)[ZT_OPT::kSrcLine + 1] = static_cast<uint8_t>(r + 1);
    }
    engine.m_nMacType = 2;
    TempFolder folder;
    const std::string base = folder / "piece";
    uint8_t* planes[3] = {pattern.Plane(0), pattern.Plane(1), pattern.Plane(2)};
    ASSERT_EQ(engine.Execute(planes, pattern.Opt(), kWidth, ZT_OPT::kSize, kRows, base) & 1u, 1u);

    const auto dat = zt_test::ReadAll(base + ".dat");
    auto cnt = zt_test::ReadAll(base + ".CNT");
    ASSERT_TRUE(dat && cnt);
    const int datRows = zt::GetU16LE(dat->data() + 2);
    // The import reads the selection values that the converted needle file holds: the
    // low four bits of each needle.
    std::vector<uint8_t> needles(dat->begin() + 4, dat->end());
    for (uint8_t& v : needles) v &= 0x0F;
    const int count = static_cast<int>((cnt->size() - kCntFileHead) / kCntLineSize);
    ASSERT_EQ(count, kRows);
    std::vector<uint8_t> records(cnt->begin() + kCntFileHead, cnt->end());
    draw::ConvertMac(records.data(), count, 2);

    const int stride = (kWidth + 3) & ~3;
    std::vector<uint8_t> plane0(static_cast<size_t>(stride) * kRows, 0);
    std::vector<uint8_t> plane1(plane0.size(), 0);
    std::vector<uint8_t> opt(static_cast<size_t>(ZT_OPT::kSize) * kRows, 0);
    const int made = CQUOR::Incompile(plane0.data(), plane1.data(), kWidth, kRows, opt.data(),
                                      ZT_OPT::kSize, needles.data(), kWidth, datRows,
                                      records.data(), count, nullptr, nullptr, 2, {}, 0, {});
    ASSERT_EQ(made, kRows);
    for (int r = 0; r < kRows; ++r) {
        SCOPED_TRACE(r);
        const std::vector<uint8_t> row(plane0.begin() + r * stride,
                                       plane0.begin() + r * stride + kWidth);
        EXPECT_EQ(row, std::vector<uint8_t>(kWidth, kImportedFront));
        EXPECT_EQ(opt[r * ZT_OPT::kSize + ZT_OPT::kGauze1], 3);
    }
}

}  // namespace round_trip_test
}  // namespace zt_test

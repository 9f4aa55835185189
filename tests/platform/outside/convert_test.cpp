#include "platform/outside/convert.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/win/atomic_file.h"
#include "tests/support/temp_folder.h"

namespace convert_test {

using Bytes = std::vector<uint8_t>;

// Five needles, two rows: the high nibbles of the codes must not reach the output.
const Bytes kDat5x2 = {5, 0, 2, 0,
                                              0x01, 0x23, 0xF4, 0x05, 0x16,
                                              0x0F, 0x00, 0x3A, 0xB7, 0x4C};

Bytes Packed5x2() {
    Bytes out(16 + 2 * 3, 0);
    out[0] = 5;
    out[2] = 2;
    const uint8_t rows[] = {0x13, 0x45, 0x60, 0xF0, 0xA7, 0xC0};
    std::copy(std::begin(rows), std::end(rows), out.begin() + 16);
    return out;
}

class Convert2PATTest : public ::testing::Test {
  protected:
    Bytes Read(const std::string& path) { return zt::ReadWholeFile(path).value_or(Bytes{}); }

    zt_test::TempFolder m_folder;
    std::string m_base = m_folder / "panel";
};

TEST_F(Convert2PATTest, PacksAnOddWidthTwoNeedlesToAByte) {
    ASSERT_TRUE(zt_test::WriteBinaryFile(m_base + ".dat", kDat5x2));
    // Below 32 needles the ".pat" rows start at byte 16 as well.
    for (uint8_t kind = 0; kind <= 4; ++kind) {
        std::filesystem::remove(m_base + ".PAT");
        EXPECT_EQ(Convert2PAT(m_base, kind), 1) << int{kind};
        EXPECT_EQ(Read(m_base + ".PAT"), Packed5x2()) << int{kind};
    }
    EXPECT_EQ(Read(m_base + ".dat"), kDat5x2);
}

TEST_F(Convert2PATTest, PatRowsStartAtHalfTheWidthFromFortyNeedles) {
    Bytes dat = {40, 0, 1, 0};
    for (int i = 0; i < 40; ++i) dat.push_back(static_cast<uint8_t>(i % 16));
    ASSERT_TRUE(zt_test::WriteBinaryFile(m_base + ".dat", dat));

    Bytes row;
    for (int i = 0; i < 40; i += 2) row.push_back(static_cast<uint8_t>((i % 16) << 4 | (i + 1) % 16));
    const struct {
        uint8_t kind;
        size_t start;
    } cases[] = {{0, 16}, {1, 20}, {3, 20}};
    for (const auto& c : cases) {
        ASSERT_EQ(Convert2PAT(m_base, c.kind), 1);
        Bytes expected(c.start, 0);
        expected[0] = 40;
        expected[2] = 1;
        expected.insert(expected.end(), row.begin(), row.end());
        EXPECT_EQ(Read(m_base + ".PAT"), expected) << int{c.kind};
    }
}

TEST_F(Convert2PATTest, FindsTheNeedleFileWithoutRegardToCase) {
    ASSERT_TRUE(zt_test::WriteBinaryFile(m_base + ".DAT", kDat5x2));
    EXPECT_EQ(Convert2PAT(m_base, 0), 1);
    EXPECT_EQ(Read(m_base + ".PAT"), Packed5x2());
}

TEST_F(Convert2PATTest, FailuresLeaveTheOldPatFile) {
    const Bytes old = {1, 2, 3};
    const struct {
        const char* what;
        Bytes dat;  // empty: no needle file
        uint8_t kind;
    } cases[] = {
        {"missing needle file", {}, 0},
        {"head cut short", {5, 0, 2}, 0},
        {"last row cut short", Bytes(kDat5x2.begin(), kDat5x2.end() - 1), 1},
        {"unknown kind", kDat5x2, 5},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(m_base + ".dat");
        if (!c.dat.empty()) {
            ASSERT_TRUE(zt_test::WriteBinaryFile(m_base + ".dat", c.dat));
        }
        ASSERT_TRUE(zt_test::WriteBinaryFile(m_base + ".PAT", old));
        EXPECT_EQ(Convert2PAT(m_base, c.kind), 0) << c.what;
        EXPECT_EQ(Read(m_base + ".PAT"), old) << c.what;
    }
}

TEST_F(Convert2PATTest, AnUnwritablePatFileIsAFailure) {
    ASSERT_TRUE(zt_test::WriteBinaryFile(m_base + ".dat", kDat5x2));
    std::filesystem::create_directory(m_base + ".PAT");
    EXPECT_EQ(Convert2PAT(m_base, 0), 0);
    EXPECT_TRUE(std::filesystem::is_directory(m_base + ".PAT"));
}

}  // namespace convert_test

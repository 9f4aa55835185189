/*
 * Checks how a module is written to bytes and read back: a pattern block followed by a strip
 * block, each with a 16-bit little-endian width and height and then width times height bytes. The
 * strip block has no fixed place, since it starts where the pattern codes end, so its readers
 * depend on a valid pattern block. The tests go from an exact byte layout through reading from
 * disk to cut and altered files, where a reader must refuse or return blocks that match their
 * sizes.
 */
#include "korvane/document/module_file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace module_file_test {

using korvane::ModuleFile;

// A 2 × 1 module with one strip row of 3 bytes.
std::vector<uint8_t> SmallModule() { return {2, 0, 1, 0, 7, 8, 3, 0, 1, 0, 4, 5, 6}; }

// The size is 4 + 1 for the pattern and 4 + 130 for the strip. The strip bytes run from 1 to 130,
// so checking the ends, at 9 and 138, shows that the block is neither shifted nor cut.
TEST(ModuleFile, OneCellModuleIs139Bytes) {
    ModuleFile module;
    module.pattern = {1, 1, {0x2A}};
    module.options.width = korvane::kModuleStripWidth;
    module.options.height = 1;
    for (int k = 0; k < 130; ++k) module.options.bytes.push_back(static_cast<uint8_t>(k + 1));
    const std::vector<uint8_t> bytes = korvane::EncodeModuleFile(module);
    ASSERT_EQ(bytes.size(), 139u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 9),
              (std::vector<uint8_t>{0x01, 0x00, 0x01, 0x00, 0x2A, 0x82, 0x00, 0x01, 0x00}));
    EXPECT_EQ(bytes[9], 1);
    EXPECT_EQ(bytes[138], 130);

    const auto back = korvane::ParseModuleFile(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->pattern.codes, module.pattern.codes);
    EXPECT_EQ(back->options.bytes, module.options.bytes);
}

TEST(ModuleFile, ReadersTakeTheirBlocks) {
    zt_test::TempFolder folder;
    // The file is written as .MDL and opened as .mdl, so the readers must find it whatever the
    // case of its name.
    ASSERT_TRUE(zt_test::WriteBinaryFile(folder / "m.MDL", SmallModule()));
    const auto pattern = korvane::ReadMdlData(folder / "m.mdl");
    ASSERT_TRUE(pattern.has_value());
    EXPECT_EQ(pattern->codes, (std::vector<uint8_t>{7, 8}));
    const auto options = korvane::ReadMdlOptData(folder / "m.mdl");
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->width, 3);
    EXPECT_EQ(options->height, 1);
    EXPECT_EQ(options->bytes, (std::vector<uint8_t>{4, 5, 6}));
    EXPECT_FALSE(korvane::ReadMdlOptData(folder / "missing.mdl").has_value());
    EXPECT_FALSE(korvane::ReadModuleFile(folder / "missing.mdl").has_value());
}

// Which readers accept a file: the pattern reader looks only at the pattern block,
// the others need the whole file.
TEST(ModuleFile, SizesAreSignedAtLeastOneAndAnnouncedBytesPresent) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool pattern;
        bool whole;
    };
    // Sizes are signed 16-bit values, so 0x8000 is -32768 and 0xFFFF is -1, and both are refused,
    // as is 0. A file that ends after its codes still gives a pattern, but no strip and no whole
    // module. The last case announces 3 strip bytes and holds 2.
    const Case cases[] = {
        {"whole", SmallModule(), true, true},
        {"W 0x8000", {0x00, 0x80, 1, 0, 7}, false, false},
        {"H 0xFFFF", {1, 0, 0xFF, 0xFF, 7}, false, false},
        {"codes cut", {2, 0, 1, 0, 7}, false, false},
        {"ends after the codes", {2, 0, 1, 0, 7, 8}, true, false},
        {"OW 0", {2, 0, 1, 0, 7, 8, 0, 0, 1, 0}, true, false},
        {"OH 0x8000", {2, 0, 1, 0, 7, 8, 1, 0, 0, 0x80, 4}, true, false},
        {"strip cut", {2, 0, 1, 0, 7, 8, 3, 0, 1, 0, 4, 5}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(korvane::ParseMdlData(c.bytes).has_value(), c.pattern) << c.what;
        EXPECT_EQ(korvane::ParseMdlOptData(c.bytes).has_value(), c.whole) << c.what;
        EXPECT_EQ(korvane::ParseModuleFile(c.bytes).has_value(), c.whole) << c.what;
    }
}

// Every prefix and every single-bit flip of a module: each reader either refuses it or
// returns blocks that match their sizes.
TEST(ModuleFile, CutAndFlippedFilesNeverReadPastTheirEnd) {
    // A 3 × 2 pattern and a 4 × 2 strip make 4 + 6 + 4 + 8 = 22 bytes.
    std::vector<uint8_t> good = {3, 0, 2, 0, 1, 2, 3, 4, 5, 6, 4, 0, 2, 0};
    for (int k = 0; k < 8; ++k) good.push_back(static_cast<uint8_t>(0xF0 + k));
    std::vector<std::vector<uint8_t>> files;
    // The range includes the full length, so the intact module is among the files as well.
    for (size_t n = 0; n <= good.size(); ++n) files.emplace_back(good.begin(), good.begin() + n);
    for (size_t i = 0; i < good.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            files.push_back(good);
            // A flip can leave a readable pattern of another size: width 3 turned into 2 gives 4
            // codes, and the strip sizes are then taken from the wrong bytes.
            files.back()[i] ^= static_cast<uint8_t>(1u << bit);
        }
    }
    for (const std::vector<uint8_t>& file : files) {
        if (const auto p = korvane::ParseMdlData(file)) {
            EXPECT_EQ(p->codes.size(), size_t{p->width} * p->height);
            // The pattern may end before the file does, so this is an upper bound; the 4 is the
            // block's width and height.
            EXPECT_LE(4 + p->codes.size(), file.size());
        }
        if (const auto o = korvane::ParseMdlOptData(file)) {
            EXPECT_EQ(o->bytes.size(), size_t{o->width} * o->height);
        }
        if (const auto m = korvane::ParseModuleFile(file)) {
            // Here 8 stands for the two pairs of sizes, one before each block.
            EXPECT_LE(8 + m->pattern.codes.size() + m->options.bytes.size(), file.size());
        }
    }
}

}  // namespace module_file_test

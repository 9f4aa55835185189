// The parameter templates the density, speed and parking dialogs rewrite: the block at
// the start, the rest of the file kept, failures told, and a new design starting from them.

#include "korvane/document/param_templates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/param_grids.h"
#include "korvane/document/side_files.h"
#include "korvane/document/user_macros.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace param_templates_test {

using Bytes = std::vector<uint8_t>;

// A design whose three blocks hold different bytes everywhere.
void FillBlocks(CKorvaneDoc& doc) {
    auto* dumu = reinterpret_cast<uint8_t*>(&doc.DumuParam());
    // The odd factors 3, 5 and 7 keep the values from repeating within 256 bytes, and the
    // different start values tell the blocks apart, so a shifted or mixed-up block shows.
    for (size_t i = 0; i < sizeof(tagDUMUPARAM); ++i) dumu[i] = static_cast<uint8_t>(i * 3 + 1);
    auto* speed = reinterpret_cast<uint8_t*>(&doc.SpeedParam());
    for (size_t i = 0; i < sizeof(tagSPEEDPARAM); ++i) speed[i] = static_cast<uint8_t>(i * 5 + 2);
    for (size_t i = 0; i < kYarnStopAreaSize; ++i) doc.YarnStop()[i] = static_cast<uint8_t>(i * 7 + 3);
    // The head is kept apart from the parking area but goes in front of it in the .yrn file, so it
    // needs a value of its own.
    doc.SetYarnHead(0x0A0B0C0D);
}

// Ties each template file to the function that saves it, the bytes expected at its start and the
// message shown when it cannot be written.
struct TemplateCase {
    const char* file;
    bool (*save)(const CKorvaneDoc&);
    Bytes (*image)(const CKorvaneDoc&);  // what goes at the start of the file
    const char* failText;
};

Bytes StpImage(const CKorvaneDoc& doc) {
    // The template is the block's memory as it stands, with no header in front; the same holds for
    // the speed template below.
    const auto* p = reinterpret_cast<const uint8_t*>(&doc.DumuParam());
    return Bytes(p, p + sizeof(tagDUMUPARAM));
}
Bytes SpdImage(const CKorvaneDoc& doc) {
    const auto* p = reinterpret_cast<const uint8_t*>(&doc.SpeedParam());
    return Bytes(p, p + sizeof(tagSPEEDPARAM));
}

// The failure test saves in this order and compares the message boxes by index, so a new entry
// also changes the number of boxes it expects.
const TemplateCase kTemplates[] = {
    {"template.stp", SaveDumuTemplate, StpImage, "写度目数据失败"},
    {"template.spd", SaveSpeedTemplate, SpdImage, "写速度数据失败"},
    {"template.yrn", SaveYarnStopTemplate, YrnBytes, "写纱嘴停放点和回转距数据失败"},
};

class ParamTemplatesTest : public ::testing::Test {
protected:
    std::string Path(const char* file) const { return program_ / ("template/" + std::string(file)); }
    // A file that cannot be read comes back as empty bytes, so the comparison fails with a message
    // instead of using an empty optional.
    Bytes Read(const char* file) const { return zt_test::ReadAll(Path(file)).value_or(Bytes{}); }

    // Creates the template folder, without which the saves fail.
    zt_test::ScopedProgramFolder program_{"template"};
    zt::ScriptedMessageBoxes boxes_;
};

TEST_F(ParamTemplatesTest, TheBlockGoesAtTheStartOfANewFile) {
    CKorvaneDoc doc;
    FillBlocks(doc);
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(c.save(doc));
        EXPECT_EQ(Read(c.file), c.image(doc));
    }
    // 576 is 9 x 32 two-byte density values, 192 is 6 x 32 single-byte speed values, and 580 is
    // the 4-byte head with 576 bytes of parking area.
    EXPECT_EQ(Read("template.stp").size(), 576u);
    EXPECT_EQ(Read("template.spd").size(), 192u);
    EXPECT_EQ(Read("template.yrn").size(), 580u);
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(ParamTemplatesTest, ALongerFileKeepsItsBytesBeyondTheBlock) {
    CKorvaneDoc doc;
    FillBlocks(doc);
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.file);
        const size_t size = c.image(doc).size();
        // The old file is 100 bytes longer than the block. Saving must replace the first `size`
        // bytes and neither truncate the file nor touch the tail of 0xEE.
        ASSERT_TRUE(zt_test::WriteBinaryFile(Path(c.file), Bytes(size + 100, 0xEE)));
        ASSERT_TRUE(c.save(doc));
        Bytes expected = c.image(doc);
        expected.resize(size + 100, 0xEE);
        EXPECT_EQ(Read(c.file), expected);
    }
}

TEST_F(ParamTemplatesTest, AFolderThatCannotBeWrittenIsToldAndTheDocumentKeepsItsBlocks) {
    // Removing the folder makes all three saves fail; the last check makes sure that none of them
    // creates it again.
    std::filesystem::remove_all(program_ / "template");
    CKorvaneDoc doc;
    FillBlocks(doc);
    PagedGrid grid = kDumuGridBlock.load(doc);
    ASSERT_FALSE(grid.Type(0, "999"));
    ASSERT_FALSE(grid.Settle());
    // Stored before the saves, so the test can see that a failed template write does not take the
    // value back out of the document.
    StoreGrid(doc, grid, kDumuGridBlock);
    for (const TemplateCase& c : kTemplates) EXPECT_FALSE(c.save(doc)) << c.file;
    ASSERT_EQ(boxes_.shown.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(boxes_.shown[i].text, kTemplates[i].failText);
        EXPECT_EQ(boxes_.shown[i].caption, "信息");
    }
    EXPECT_EQ(doc.DumuParam().nDumu[0][0], 999);
    EXPECT_FALSE(std::filesystem::exists(program_ / "template"));
}

TEST_F(ParamTemplatesTest, ANewDesignStartsFromTheStoredParkingTableInEverySet) {
    CKorvaneDoc doc;
    PagedGrid grid = kYarnStopGridBlock.load(doc);
    for (int set = 1; set <= kYarnStopPages; ++set) {
        // The step is 0 for set 1 and 1 for each later set, because TurnPage moves relative to the
        // current page.
        ASSERT_FALSE(grid.TurnPage(set - grid.Page()));
        ASSERT_FALSE(grid.Type(0, std::to_string(set)));
        // First and last cell of a set get values that differ per set, and 80 + 9 = 89 stays
        // within the limit of 90. Neither cell is left explicitly: the grid has to take them when
        // the page turns, and for the last set when it settles.
        ASSERT_FALSE(grid.Type(31, std::to_string(80 + set)));
    }
    ASSERT_FALSE(grid.Settle());
    StoreGrid(doc, grid, kYarnStopGridBlock);
    ASSERT_TRUE(SaveYarnStopTemplate(doc));

    CKorvaneDoc fresh;
    auto lib = std::make_unique<tagUSERMACROLIB>();
    // Only the parking template was saved in this test, so the other template files are absent
    // while this loads.
    LoadTemplates(fresh, *lib);
    for (int set = 1; set <= kYarnStopPages; ++set) {
        // Each set takes 32 bytes, so set 9 starts at byte 256 and its last cell is byte 287.
        EXPECT_EQ(fresh.YarnStop()[(set - 1) * 32], set);
        EXPECT_EQ(fresh.YarnStop()[(set - 1) * 32 + 31], 80 + set);
    }
    // Compares the whole area, including the bytes beyond the nine sets.
    EXPECT_EQ(fresh.YarnStop(), doc.YarnStop());
}

}  // namespace param_templates_test
}  // namespace korvane

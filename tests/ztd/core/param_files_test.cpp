/*
 * Saves and loads knitting parameter tables as .PRM and .SET files and compares the results with
 * the encoders' bytes and with the original tables. Saving a .PRM writes the design's file first
 * and then a template in the program folder that leaves out the loops. ReadParamFiles on the
 * template path then supplies the starting values for a new document. Each test has its own
 * program and design folder, so no template carries over between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"
#include "ztd/core/param_files.h"
#include "ztd/core/prm_layout.h"
#include "ztd/core/set_layout.h"

namespace ztd {
namespace param_files_test {

using zt_test::TempFolder;
using zt_test::WriteBinaryFile;

// A program folder of its own, with the installed lower-case "template" folder.
class ZtdParamFiles : public ::testing::Test {
protected:
    // Saving doesn't create folders, as the test with a missing folder shows, so the design folder
    // has to exist first.
    void SetUp() override { std::filesystem::create_directories(design_.Path()); }

    // The values are spread over six tables and different positions, so that an entry stored in
    // the wrong place breaks the comparison. 700 doesn't fit in one byte.
    static ParamTables Sample() {
        ParamTables t;
        t.economy = {1, 2, 3};
        t.speed[0] = {60, 25, 30, 5};
        t.speed[23] = {99, 1, 2, 3};
        t.dumu[2] = {40, 41, 42, 43, 44, 45, 46, 47, 48};
        t.turn[0] = 12;
        t.turn[LeadIndex(3, 4)] = 700;
        t.gauzeStop[5][17] = 88;
        t.expand[0][0] = {19, 1, 200, 1, 5};
        t.expand[4][9] = {22, 3, 4, 5, 6};
        return t;
    }

    // The template path is resolved inside this folder, which keeps the tests away from a real
    // installation.
    zt_test::ScopedProgramFolder program_{"template"};
    TempFolder design_;
};

TEST_F(ZtdParamFiles, SavedFilesReadBackAndTheTemplateHasNoLoops) {
    const std::string base = design_ / "coat";
    const ParamTables t = Sample();
    ASSERT_TRUE(SavePrmFile(t, base));
    ASSERT_TRUE(SaveSetFile(t, base));

    const auto prm = zt_test::ReadAll(base + ".PRM");
    const auto set = zt_test::ReadAll(base + ".SET");
    ASSERT_TRUE(prm && set);
    EXPECT_EQ(*prm, EncodePrm(t));
    EXPECT_EQ(*set, EncodeSet(t.expand));

    // The template went into the installed folder, not into a second "Template".
    EXPECT_FALSE(std::filesystem::exists(program_ / "Template"));
    const auto tmpl = zt_test::ReadAll(program_ / "template/Template.prm");
    ASSERT_TRUE(tmpl);
    ASSERT_EQ(tmpl->size(), 7296u);
    // The loops fill the first 512 bytes and are zero in the template; the other 6784 bytes must
    // equal the design's file.
    EXPECT_EQ(std::vector<uint8_t>(tmpl->begin(), tmpl->begin() + 512), std::vector<uint8_t>(512, 0));
    EXPECT_EQ(std::vector<uint8_t>(tmpl->begin() + 512, tmpl->end()),
              std::vector<uint8_t>(prm->begin() + 512, prm->end()));

    ParamTables back;
    ASSERT_TRUE(LoadPrmFile(back, base));
    // Both loads are needed for a full round trip, because the expand table is kept only in the
    // .SET file.
    ASSERT_TRUE(LoadSetFile(back, base));
    EXPECT_EQ(back, t);

    // A new document starts from the parameters last saved, without the loops.
    ParamTables expected = t;
    expected.economy = {};
    expected.expand = {};  // no ".SET" template exists
    EXPECT_EQ(ReadParamFiles(TemplateBase()).tables, expected);
}

TEST_F(ZtdParamFiles, TemplateIsFoundAndReplacedWhateverItsCase) {
    const std::string shipped = program_ / "template/TEMPLATE.PRM";
    // The shipped template is all zero, so the values read at the end can only come from the save,
    // which has to overwrite this file under its existing name.
    ASSERT_TRUE(WriteBinaryFile(shipped, std::vector<uint8_t>(7296, 0)));
    ASSERT_TRUE(SavePrmFile(Sample(), design_ / "coat"));
    EXPECT_FALSE(std::filesystem::exists(program_ / "template/Template.prm"));
    EXPECT_EQ(ReadParamFiles(TemplateBase()).tables.dumu, Sample().dumu);
}

TEST_F(ZtdParamFiles, CompilerSizedFileFillsOnlyTheLoops) {
    const std::string base = design_ / "coat";
    std::vector<uint8_t> loops(512, 0);
    loops[0] = 7;   // loop 1 start
    // Loop entries are two bytes each, low byte first, so byte 4 is the start of economy[2].
    loops[4] = 2;   // loop 1 repeat
    ASSERT_TRUE(WriteBinaryFile(base + ".PRM", loops));
    ParamTables t = Sample();
    ASSERT_TRUE(LoadPrmFile(t, base));
    ParamTables expected = Sample();
    // The load replaces the whole loop table, so the 2 that Sample has in economy[1] becomes 0,
    // while the tables after the loops keep their values.
    expected.economy = {};
    expected.economy[0] = 7;
    expected.economy[2] = 2;
    EXPECT_EQ(t, expected);

    // An empty file still loads successfully and counts as all zeros, which clears the loops; a
    // missing file fails and leaves the tables alone.
    ASSERT_TRUE(WriteBinaryFile(base + ".PRM", {}));
    ASSERT_TRUE(LoadPrmFile(t, base));
    expected.economy = {};
    EXPECT_EQ(t, expected);
}

TEST_F(ZtdParamFiles, MissingOrUnreadableFilesChangeNothing) {
    std::filesystem::create_directories(design_ / "dir.PRM");  // opens, but cannot be read
    for (const std::string& base : {design_ / "none", design_ / "dir"}) {
        // The tables start out filled, so a load that clears or partly fills them before failing
        // is noticed.
        ParamTables t = Sample();
        EXPECT_FALSE(LoadPrmFile(t, base)) << base;
        EXPECT_FALSE(LoadSetFile(t, base)) << base;
        EXPECT_EQ(t, Sample());
    }
    ParamTables t = Sample();
    EXPECT_FALSE(LoadPrmFile(t, TemplateBase()));
    EXPECT_FALSE(LoadSetFile(t, TemplateBase()));
    EXPECT_EQ(t, Sample());
}

TEST_F(ZtdParamFiles, FilesAreFoundWhateverTheCaseOfTheirExtension) {
    const std::string base = design_ / "coat";
    ASSERT_TRUE(WriteBinaryFile(base + ".prm", EncodePrm(Sample())));
    ASSERT_TRUE(WriteBinaryFile(base + ".set", EncodeSet(Sample().expand)));
    ParamTables t;
    ASSERT_TRUE(LoadPrmFile(t, base));
    ASSERT_TRUE(LoadSetFile(t, base));
    EXPECT_EQ(t, Sample());

    // Saving replaces those files instead of leaving stale twins beside them.
    ParamTables changed = Sample();
    // One changed speed makes the new bytes differ from the old, so the last check can't pass on a
    // file that was never rewritten.
    changed.speed[3][0] = 42;
    ASSERT_TRUE(SavePrmFile(changed, base));
    ASSERT_TRUE(SaveSetFile(changed, base));
    EXPECT_FALSE(std::filesystem::exists(base + ".PRM"));
    EXPECT_FALSE(std::filesystem::exists(base + ".SET"));
    EXPECT_EQ(*zt_test::ReadAll(base + ".prm"), EncodePrm(changed));
}

TEST_F(ZtdParamFiles, SavingNeverShortensTheFile) {
    const std::string base = design_ / "coat";
    // The file is 104 bytes longer than the 7296 that saving writes. Those last bytes must keep
    // their 0xEE.
    std::vector<uint8_t> old(7400, 0xEE);
    ASSERT_TRUE(WriteBinaryFile(base + ".PRM", old));
    ASSERT_TRUE(SavePrmFile(Sample(), base));
    const auto now = zt_test::ReadAll(base + ".PRM");
    ASSERT_TRUE(now);
    ASSERT_EQ(now->size(), 7400u);
    std::vector<uint8_t> expected = EncodePrm(Sample());
    expected.insert(expected.end(), 104, 0xEE);
    EXPECT_EQ(*now, expected);
}

TEST_F(ZtdParamFiles, FilesThatCannotBeCreatedAreReported) {
    // This has to exist before the saves, as it records the message boxes they raise in the order
    // shown.
    zt::ScriptedMessageBoxes boxes;
    const std::string base = design_ / "missing-folder/coat";
    EXPECT_FALSE(SavePrmFile(Sample(), base));
    EXPECT_FALSE(SaveSetFile(Sample(), base));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "创建prm参数文件失败");
    EXPECT_EQ(boxes.shown[1].text, "创建set文件失败");
    for (const auto& box : boxes.shown) {
        EXPECT_EQ(box.caption, "错误");
        // The flags are tested by mask, so other bits in the type don't matter.
        EXPECT_EQ(box.type & zt::MB_ICONERROR, zt::MB_ICONERROR);
        EXPECT_EQ(box.type & zt::MB_TOPMOST, zt::MB_TOPMOST);
    }
    // The design's file failed before the template was touched.
    EXPECT_FALSE(std::filesystem::exists(program_ / "template/Template.prm"));
}

}  // namespace param_files_test
}  // namespace ztd

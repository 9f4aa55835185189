/*
 * Tests the export of a project's machine files to a drive folder: making the paths, finding the
 * parameter files, copying, and checking the chosen drive. The fixture makes real source and
 * target folders and the paths between them before each test. A test then writes source files,
 * runs the export and compares the target files, the result, the progress steps and the message
 * boxes. The controller type and the program's ini settings decide which extensions are copied. An
 * answer to the overwrite question must be queued before the export runs, since the question comes
 * up during the call.
 */
#include "korvane/document/drive_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace drive_export_test {

namespace fs = std::filesystem;
using korvane::DriveExportPaths;
using korvane::DriveExportStatus;
using Strings = std::vector<std::string>;

// A project "b.c" saved in src/ with its machine files, exported to dest/.
class DriveExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_folder / "src");
        fs::create_directories(m_folder / "dest");
        ASSERT_TRUE(korvane::MakeDriveExportPaths(m_folder / "src/b.c.sch", m_folder / "dest", m_paths));
    }

    // Each source file holds its own name, so a copy shows where it came from.
    void MakeSources(const Strings& exts) {
        for (const std::string& ext : exts) {
            ASSERT_TRUE(zt_test::WriteTextFile(m_paths.sourceBase + ext, "content of " + ext));
        }
    }
    // A file that is not there reads as an empty string, so tests that expect no file ask
    // fs::exists instead.
    std::string Dest(const std::string& ext) const {
        std::ifstream in(m_paths.destBase + ext, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    korvane::DriveExportResult Export(int controllerType) {
        // The counter starts again for each export, so a test that exports in a loop can check the
        // steps of each run.
        m_steps = 0;
        return korvane::CopyMachineFilesToDrive(m_paths, controllerType, [this] { ++m_steps; });
    }
    Strings Texts() const {
        Strings t;
        for (const auto& s : m_boxes.shown) t.push_back(s.text);
        return t;
    }

    zt_test::ScopedProgramFolder m_program;
    zt_test::TempFolder m_folder;
    DriveExportPaths m_paths;
    zt::ScriptedMessageBoxes m_boxes;
    int m_steps = 0;
};

TEST_F(DriveExportTest, PathsKeepTheWholeNameBeforeTheExtension) {
    struct Case {
        const char* save;
        const char* dest;
        const char* sourceBase;
        const char* destBase;
    };
    // Only the last extension is cut, so b.c.sch gives b.c. A slash at the end of the target is
    // not doubled, and the dot in the folder a.x is not taken for the start of an extension.
    const Case cases[] = {
        {"/d/a/b.c.sch", "/media/u/E", "/d/a/b.c", "/media/u/E/b.c"},
        {"/d/a/b.sch", "/media/u/E/", "/d/a/b", "/media/u/E/b"},
        {"/d/a.x/b", "/m", "/d/a.x/b", "/m/b"},
        {"b.sch", "/m", "b", "/m/b"},
    };
    for (const Case& c : cases) {
        DriveExportPaths p;
        ASSERT_TRUE(korvane::MakeDriveExportPaths(c.save, c.dest, p)) << c.save;
        EXPECT_EQ(p.sourceBase, c.sourceBase);
        EXPECT_EQ(p.destBase, c.destBase);
    }
    DriveExportPaths p;
    EXPECT_FALSE(korvane::MakeDriveExportPaths("", "/m", p));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "请先保存文件");
    EXPECT_EQ(m_boxes.shown[0].caption, "信息");
    // The second hex digit of a message box type holds the icon and the lowest one the buttons, so
    // the mask leaves just the icon to compare.
    EXPECT_EQ(m_boxes.shown[0].type & 0xF0, zt::MB_ICONEXCLAMATION);
}

TEST_F(DriveExportTest, FileMaskNamesTheParameterFilesPresent) {
    EXPECT_EQ(korvane::GetExportFileMask(m_paths.sourceBase), 0);
    // Files add up over the test: .stp alone gives bit 2, and .YRN and .spd bring the bits 1 and
    // 4, which makes 7. The upper-case .YRN counts as well.
    MakeSources({".stp"});
    EXPECT_EQ(korvane::GetExportFileMask(m_paths.sourceBase), 2);
    MakeSources({".YRN", ".spd"});
    EXPECT_EQ(korvane::GetExportFileMask(m_paths.sourceBase), 7);
}

TEST_F(DriveExportTest, CopiesTheFilesOfEachControllerFamily) {
    struct Case {
        int type;
        const char* ini;
        Strings copied;
        Strings notCopied;
        int steps;
    };
    const Strings plain = {".dat", ".con", ".spr", ".dst"};
    const Strings varn = {".PAT", ".CNT", ".SET", ".PRM"};
    // Types 0 and 5 copy the four plain files, and the ini switches can add .spd, .stp and .yrn.
    // The other types here copy their own four files, and Speed=1 adds nothing for type 1. The
    // plain family reports seven steps even when the switches are off, the other family four.
    const Case cases[] = {
        {0, "", plain, {".spd", ".stp", ".yrn", ".PAT"}, 7},
        {5, "[WriteToUdisk]\nSpeed=1\nDumu=1\nYarnStop=1\n",
         {".dat", ".con", ".spr", ".dst", ".spd", ".stp", ".yrn"}, {".PAT"}, 7},
        {0, "[WriteToUdisk]\nDumu=1\n", {".dat", ".stp"}, {".spd", ".yrn"}, 7},
        {1, "[WriteToUdisk]\nSpeed=1\n", varn, {".dat", ".con", ".spd"}, 4},
        {2, "", varn, {".dat"}, 4},
        {4, "", varn, {".dst"}, 4},
    };
    for (const Case& c : cases) {
        // The target is emptied for each case: files left from the last one would bring up the
        // overwrite question and spoil the checks for files not copied.
        fs::remove_all(m_folder / "dest");
        fs::create_directories(m_folder / "dest");
        ASSERT_TRUE(m_program.WriteIni(c.ini));
        // All sources are there in each case, so a file absent from the target was left out by
        // choice and not for want of a source.
        MakeSources({".dat", ".con", ".spr", ".dst", ".spd", ".stp", ".yrn", ".PAT", ".CNT", ".SET", ".PRM"});
        const auto result = Export(c.type);
        EXPECT_EQ(result.status, DriveExportStatus::Copied) << c.type << " " << c.ini;
        EXPECT_TRUE(result.failed.empty());
        for (const std::string& ext : c.copied) EXPECT_EQ(Dest(ext), "content of " + ext) << c.type << ext;
        for (const std::string& ext : c.notCopied) {
            EXPECT_FALSE(fs::exists(m_paths.destBase + ext)) << c.type << " " << ext;
        }
        EXPECT_EQ(m_steps, c.steps) << c.type;
    }
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(DriveExportTest, SourcesAreFoundWhateverTheirCase) {
    // The project's base name is b.c, so both name and extension differ in case here; the copy
    // still gets the name built from the project.
    ASSERT_TRUE(zt_test::WriteTextFile(m_folder / "src/B.C.DAT", "upper"));
    MakeSources({".con", ".spr", ".dst"});
    const auto result = Export(0);
    EXPECT_EQ(result.status, DriveExportStatus::Copied);
    EXPECT_EQ(Dest(".dat"), "upper");
}

TEST_F(DriveExportTest, AnswerNoToTheOverwriteQuestionCopiesNothing) {
    struct Case {
        int type;
        const char* present;
        Strings sources;
    };
    // One file already in the target is enough to bring up the question, whether it is the first
    // or the second of its family.
    const Case cases[] = {
        {0, ".con", {".dat", ".con", ".spr", ".dst"}},
        {0, ".dat", {".dat", ".con", ".spr", ".dst"}},
        {3, ".CNT", {".PAT", ".CNT", ".SET", ".PRM"}},
        {3, ".PAT", {".PAT", ".CNT", ".SET", ".PRM"}},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_folder / "dest");
        fs::create_directories(m_folder / "dest");
        MakeSources(c.sources);
        ASSERT_TRUE(zt_test::WriteTextFile(m_paths.destBase + c.present, "old"));
        // The list of boxes lives as long as the test, so it is cleared for each case before the
        // check for exactly one box.
        m_boxes.shown.clear();
        m_boxes.Answer(zt::IDNO);
        const auto result = Export(c.type);
        EXPECT_EQ(result.status, DriveExportStatus::Declined);
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        // The question names the target path without an extension, as it stands for the whole set
        // of files.
        EXPECT_EQ(m_boxes.shown[0].text, m_paths.destBase + "已经存在,是否覆盖?");
        EXPECT_EQ(m_boxes.shown[0].caption, "信息");
        EXPECT_EQ(m_boxes.shown[0].type & 0xF, zt::MB_YESNO);
        EXPECT_EQ(Dest(c.present), "old");
        EXPECT_EQ(fs::directory_iterator(m_folder / "dest")->path().string(), m_paths.destBase + c.present);
        // No step is reported before the question is answered, so a refusal leaves the progress at
        // 0.
        EXPECT_EQ(m_steps, 0);
    }
}

TEST_F(DriveExportTest, AnswerYesOverwrites) {
    MakeSources({".dat", ".con", ".spr", ".dst"});
    ASSERT_TRUE(zt_test::WriteTextFile(m_paths.destBase + ".con", "old"));
    m_boxes.Answer(zt::IDYES);
    const auto result = Export(0);
    EXPECT_EQ(result.status, DriveExportStatus::Copied);
    EXPECT_EQ(Dest(".con"), "content of .con");
}

TEST_F(DriveExportTest, FailedCopiesAreShownAndTheOthersStillCopied) {
    ASSERT_TRUE(m_program.WriteIni("[WriteToUdisk]\nSpeed=1\nYarnStop=1\n"));
    MakeSources({".dat", ".con", ".spr", ".yrn"});  // no .dst, no .spd
    // A write-protected target is not replaced.
    ASSERT_TRUE(zt_test::WriteTextFile(m_paths.destBase + ".con", "protected"));
    ASSERT_EQ(chmod((m_paths.destBase + ".con").c_str(), 0444), 0);
    m_boxes.Answer(zt::IDYES);
    const auto result = Export(0);
    EXPECT_EQ(result.status, DriveExportStatus::Partial);
    // The failed list follows the copying order: .con is write-protected, .dst and .spd have no
    // source. The copies after a failure still run, as .spr and .yrn show.
    EXPECT_EQ(result.failed, (Strings{".con", ".dst", ".spd"}));
    // Three copies fail but only two failure boxes follow the question: a failed .dst appears in
    // the result alone.
    EXPECT_EQ(Texts(), (Strings{m_paths.destBase + "已经存在,是否覆盖?", "写控制文件失败!", "写速度数据失败"}));
    EXPECT_EQ(m_boxes.shown[1].caption, "信息");
    EXPECT_EQ(m_boxes.shown[1].type & 0xF0, zt::MB_ICONERROR);
    EXPECT_EQ(Dest(".con"), "protected");
    EXPECT_EQ(Dest(".dat"), "content of .dat");
    EXPECT_EQ(Dest(".spr"), "content of .spr");
    EXPECT_EQ(Dest(".yrn"), "content of .yrn");
    // Failed copies count as steps, and so does .stp, which is switched off here.
    EXPECT_EQ(m_steps, 7);
}

TEST_F(DriveExportTest, JapaneseStyleFailureTexts) {
    MakeSources({".CNT"});
    const auto result = Export(2);
    EXPECT_EQ(result.status, DriveExportStatus::Partial);
    // In this family each of the three missing files has its own text. The target starts empty, so
    // no question comes first.
    EXPECT_EQ(result.failed, (Strings{".PAT", ".SET", ".PRM"}));
    EXPECT_EQ(Texts(), (Strings{"写花样文件失败!", "写展开数据失败", "写日系参数失败"}));
    EXPECT_EQ(Dest(".CNT"), "content of .CNT");
}

TEST_F(DriveExportTest, MissingDestinationFolderFailsEveryCopy) {
    MakeSources({".dat", ".con", ".spr", ".dst"});
    // The paths are made again for a folder that does not exist. The export must not create it,
    // and the status is Partial even though nothing at all was copied.
    ASSERT_TRUE(korvane::MakeDriveExportPaths(m_folder / "src/b.c.sch", m_folder / "gone", m_paths));
    const auto result = Export(0);
    EXPECT_EQ(result.status, DriveExportStatus::Partial);
    EXPECT_EQ(result.failed, (Strings{".dat", ".con", ".spr", ".dst"}));
    EXPECT_EQ(Texts(), (Strings{"写花样文件失败!", "写控制文件失败!", "写展开数据失败"}));
    EXPECT_FALSE(fs::exists(m_folder / "gone"));
}

TEST_F(DriveExportTest, DriveItemMustNameAPresentRemovableDrive) {
    // These files imitate the kernel's mount list and block device tree: partition sdb1 lies under
    // sdb, whose removable file holds 1. Passing both paths in keeps the test independent of the
    // drives of the machine it runs on.
    zt_test::WriteTextFile(m_folder / "block/sdb/removable", "1\n");
    fs::create_directories(m_folder / "block/sdb/sdb1");
    zt_test::WriteTextFile(m_folder / "mounts", "/dev/sdb1 /media/u/STICK vfat rw 0 0\n");
    EXPECT_TRUE(korvane::CheckUdiskItem("/media/u/STICK", m_folder / "mounts", m_folder / "block"));
    EXPECT_TRUE(m_boxes.shown.empty());
    // This folder is in no line of the mount list, so the check fails and shows its one message.
    EXPECT_FALSE(korvane::CheckUdiskItem("/media/u/OTHER", m_folder / "mounts", m_folder / "block"));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "指定的U盘不存在");
    EXPECT_EQ(m_boxes.shown[0].caption, "信息");
}

}  // namespace drive_export_test

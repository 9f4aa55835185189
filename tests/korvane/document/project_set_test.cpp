#include "korvane/document/project_set.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/korvane/document/project_test_designs.h"
#include "tests/support/file_set_faults.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"

namespace project_set_test {

namespace fs = std::filesystem;
using korvane::CKorvaneDoc;
using korvane_test::Bytes;
using korvane_test::DocState;
using korvane_test::MakeDesign;
using Folder = std::map<std::string, Bytes>;

// Design A saved over design B in a project folder of its own (opening writes zt.ini
// in the program folder).
class ProjectSet : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(Project());
        // A differs from B in size, planes, strip and tables, expansion and carrier
        // groups; the user-macro library (.unn), the program's own, is the same for
        // both: a save of A over B leaves it as it is.
        a.SetNote("A");
        a.SetBackJqdSize(2, 2);
        a.BackJqd() = {1, 1, 0, 1};
        a.ExpandParam().nCommand[0] = 1;
        a.YarnTable()[0] = 5;
        stateA = SavedState(a);
        for (const auto& e : fs::directory_iterator(Project())) fs::remove(e.path());
        stateB = SavedState(b);
        folderB = Files();
        ASSERT_NE(stateA, stateB);
    }

    std::string Project() const { return dir / "project"; }
    std::string Base() const { return Project() + "/design"; }

    // Saves doc as the project and gives the state it opens to.
    Bytes SavedState(CKorvaneDoc& doc) {
        EXPECT_EQ(korvane::WriteSchFile(doc, Base()), 1);
        return OpenedState();
    }

    Bytes OpenedState() {
        CKorvaneDoc opened;
        EXPECT_TRUE(korvane::OnOpenDocument(opened, Base() + ".sch"));
        return DocState(opened);
    }

    Folder Files() const {
        Folder files;
        for (const auto& e : fs::directory_iterator(Project())) {
            files[e.path().filename()] = zt_test::ReadAll(e.path()).value_or(Bytes{});
        }
        return files;
    }

    // Saves A in a child process killed at the Nth call of the save; false when the
    // save ran to its end.
    bool KilledAt(int n) {
        return zt_test::KilledAtCall(n, [this] { korvane::WriteSchFile(a, Base()); });
    }

    // The open and a save of B both show message (the save after its own words) and
    // leave the folder as it was before.
    void ExpectOpenAndSaveRefused(const std::string& message, const Folder& before) {
        CKorvaneDoc opened;
        korvane::OnOpenDocument(opened, Base() + ".sch");
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown[0].text, message);
        EXPECT_EQ(Files(), before);

        boxes.shown.clear();
        b.SetSavePath(Base() + ".sch");
        EXPECT_FALSE(korvane::OnFileSave(b, "t", nullptr));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "保存文件失败\n" + message);
        EXPECT_EQ(Files(), before);
    }

    zt_test::ScopedProgramFolder dir;
    zt::ScriptedMessageBoxes boxes;
    CKorvaneDoc a = MakeDesign(0, 9, 6);
    CKorvaneDoc b = MakeDesign(0, 7, 5);
    Bytes stateA;
    Bytes stateB;
    Folder folderB;
};

TEST_F(ProjectSet, ASaveFailingAtAnyCallLeavesBWholeAndNamesTheReason) {
    for (const int error : {EIO, ENOSPC}) {
        int n = 1;
        for (;; ++n) {
            ASSERT_LT(n, 200);
            a.SetSavePath(Base() + ".sch");
            boxes.shown.clear();
            bool saved = false;
            {
                zt_test::ScopedFileSetFault fault(n, error);
                saved = korvane::OnFileSave(a, "t", nullptr);
            }
            if (saved) break;
            ASSERT_EQ(boxes.shown.size(), 1u) << n;
            EXPECT_EQ(boxes.shown[0].text, "保存文件失败\n" + std::string(std::strerror(error)));
            EXPECT_EQ(Files(), folderB) << "failed at call " << n;
            EXPECT_EQ(OpenedState(), stateB) << "failed at call " << n;
        }
        // .sch, four pictures, two side files: each written and synced; the journal
        // written, synced and renamed, the folder synced, seven renames, the folder synced
        EXPECT_EQ(n, 27);
        EXPECT_EQ(OpenedState(), stateA);
        for (const auto& e : fs::directory_iterator(Project())) fs::remove(e.path());
        ASSERT_EQ(SavedState(b), stateB);
    }
}

TEST_F(ProjectSet, ASaveKilledAtAnyCallOpensAsAOrBAndLeavesNothingBehind) {
    bool sawA = false;
    bool sawB = false;
    int n = 1;
    for (; n < 200; ++n) {
        if (!KilledAt(n)) break;
        const Bytes state = OpenedState();
        EXPECT_TRUE(state == stateA || state == stateB) << "killed at call " << n;
        for (const auto& [name, bytes] : Files()) {
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << ", killed at call " << n;
            EXPECT_EQ(name.find("journal"), std::string::npos) << name << ", killed at call " << n;
        }
        sawA = sawA || state == stateA;
        sawB = sawB || state == stateB;
        if (state == stateA) {
            for (const auto& e : fs::directory_iterator(Project())) fs::remove(e.path());
            ASSERT_EQ(SavedState(b), stateB);
        } else {
            EXPECT_EQ(Files(), folderB) << "killed at call " << n;
        }
    }
    EXPECT_EQ(n, 27);
    EXPECT_TRUE(sawA);
    EXPECT_TRUE(sawB);
}

TEST_F(ProjectSet, AKilledSaveWithATruncatedTemporaryOpensAsB) {
    // Killed at the first rename of a project file: the journal and every staged file
    // are in place.
    ASSERT_TRUE(KilledAt(19));
    int truncated = 0;
    for (const auto& e : fs::directory_iterator(Project())) {
        struct stat st {};
        const std::string name = e.path().filename();
        // the staged .flw, not the hard-link backup of the old one
        if (name.starts_with("design.flw.tmp") && stat(e.path().c_str(), &st) == 0 &&
            st.st_nlink == 1) {
            fs::resize_file(e.path(), fs::file_size(e.path()) - 1);
            ++truncated;
        }
    }
    ASSERT_EQ(truncated, 1);
    EXPECT_EQ(OpenedState(), stateB);
    EXPECT_EQ(Files(), folderB);
}

TEST_F(ProjectSet, ACompanionThatIsThereButDoesNotFitRefusesTheOpen) {
    const Folder saved = Files();
    const std::string sch = Base() + ".sch";
    struct Case {
        const char* ext;
        bool truncate;  // else the file is another design's
    };
    for (const Case c : {Case{".flw", true}, Case{".tlz", true}, Case{".lst", true},
                         Case{".bmp", true}, Case{".bmp", false}, Case{".flw", false}}) {
        const std::string path = Base() + c.ext;
        if (c.truncate) {
            fs::resize_file(path, fs::file_size(path) - 1);
        } else {
            CKorvaneDoc other = MakeDesign(0, 7, 4);
            ASSERT_EQ(korvane::WriteSchFile(other, dir / "other"), 1);
            fs::copy_file(dir / ("other" + std::string(c.ext)), path,
                          fs::copy_options::overwrite_existing);
        }
        CKorvaneDoc open = MakeDesign(1, 3, 2);
        const Bytes before = DocState(open);
        boxes.shown.clear();
        EXPECT_FALSE(korvane::OnOpenDocument(open, sch)) << c.ext;
        EXPECT_EQ(DocState(open), before) << c.ext;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.ext;
        EXPECT_EQ(boxes.shown[0].text, path + ": 打开文件失败");
        ASSERT_TRUE(zt::WriteFileAtomic(path, saved.at(fs::path(path).filename())));
    }
}

TEST_F(ProjectSet, AMissingFlwOpensWithAnEmptyPlaneAsBefore) {
    fs::remove(Base() + ".flw");
    CKorvaneDoc opened;
    ASSERT_TRUE(korvane::OnOpenDocument(opened, Base() + ".sch"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, Base() + ".flw: 打开文件失败");
    EXPECT_EQ(Bytes(opened.GetPlane(1), opened.GetPlane(1) + opened.GetPlaneSize()),
              Bytes(opened.GetPlaneSize(), 0));
    EXPECT_EQ(Bytes(opened.GetPlane(2), opened.GetPlane(2) + opened.GetPlaneSize()),
              Bytes(b.GetPlane(2), b.GetPlane(2) + b.GetPlaneSize()));
}

// A save killed after four of its eight renames whose journal then lost a bit: neither
// the open nor the next save acts on it. Both name the journal and the copies, say that
// the journal is the file to remove before the project saves again, and every file of
// the folder stays as it is. Once the person has removed it, the save goes through.
TEST_F(ProjectSet, ADamagedJournalIsNamedAndEveryCopyKept) {
    ASSERT_TRUE(KilledAt(23));
    const std::string journal = Base() + ".savejournal";
    Bytes text = zt_test::ReadAll(journal).value();
    text[text.size() / 2] ^= 4;
    ASSERT_TRUE(zt::WriteFileAtomic(journal, text));
    const Folder before = Files();
    std::string expected =
        journal + ": 保存日志已损坏,未按其恢复。项目文件和以下副本均保持原样,上一版本的文件在其中:";
    int copies = 0;
    for (const auto& [name, bytes] : before) {
        if (name.find(".tmp") != std::string::npos) {
            expected += "\n" + Project() + "/" + name;
            ++copies;
        }
    }
    // three staged files not yet in place, seven backups of the old files
    EXPECT_EQ(copies, 10);
    expected += "\n请先从副本中取回需要的文件,再删除 " + journal + ",之后才能保存和解译。";

    ExpectOpenAndSaveRefused(expected, before);

    ASSERT_TRUE(fs::remove(journal));
    boxes.shown.clear();
    EXPECT_TRUE(korvane::OnFileSave(b, "t", nullptr));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(OpenedState(), stateB);
}

// A compile's journal of the machine files left damaged is named by the open and the
// next save as a damaged save journal is, with the copies beside it, and nothing of the
// folder changes.
TEST_F(ProjectSet, ADamagedJournalOfACompileIsNamedAndEveryCopyKept) {
    const std::string journal = Base() + ".machinejournal";
    ASSERT_TRUE(zt::WriteFileAtomic(journal, Bytes{'Z'}));
    ASSERT_TRUE(zt::WriteFileAtomic(Base() + ".dat.tmpAAAAAA", Bytes{1}));
    const Folder before = Files();
    const std::string expected = journal +
                                 ": 保存日志已损坏,未按其恢复。项目文件和以下副本均保持原样,上一版本的文件在其中:\n" +
                                 Base() + ".dat.tmpAAAAAA" + "\n请先从副本中取回需要的文件,再删除 " + journal +
                                 ",之后才能保存和解译。";

    ExpectOpenAndSaveRefused(expected, before);
}

// The files a save of the other family writes are the set's own: a save cut off in its
// renames is finished by the next open, without a word.
TEST_F(ProjectSet, ACutOffSaveOfTheOtherFamilyIsFinished) {
    for (const auto& e : fs::directory_iterator(Project())) fs::remove(e.path());
    CKorvaneDoc other = MakeDesign(1, 7, 5);
    ASSERT_EQ(korvane::WriteSchFile(other, Base()), 1);
    CKorvaneDoc saved = MakeDesign(1, 9, 6);
    saved.ExpandParam().nCommand[0] = 1;
    saved.YarnTable()[0] = 5;
    // .sch, four pictures, the copy and a machine file, each written and synced (the
    // user-macro library, the same for both, stays as it is); the journal written,
    // synced and renamed, the folder synced: the fourth rename
    ASSERT_TRUE(zt_test::KilledAtCall(22, [&] { korvane::WriteSchFile(saved, Base()); }));
    boxes.shown.clear();
    CKorvaneDoc opened;
    EXPECT_TRUE(korvane::OnOpenDocument(opened, Base() + ".sch"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(opened.GetWidth(), 9);
    for (const auto& [name, bytes] : Files()) {
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        EXPECT_EQ(name.find("journal"), std::string::npos) << name;
    }
}

}  // namespace project_set_test

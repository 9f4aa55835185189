/*
 * Checks how CStovikDoc opens and saves a project, with real files in temporary folders and a
 * recording view in place of the window. Opening reads the project header, asks whether edits may
 * go, then gives the view the path and after it the base name with the machine word, from which
 * the files beside the project are loaded. The view's answer decides whether the save path moves
 * to the new project. Saving picks a path and has the view write the parameter files. Other tests
 * cover the machine word and the file ReadMachineFiles names when it fails.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/support/fifo_swap.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"
#include "tests/ztd/core/machine_fixtures.h"
#include "ztd/core/machine_files.h"
#include "ztd/core/machine_word.h"
#include "ztd/core/param_tab_data.h"
#include "ztd/core/prm_layout.h"
#include "ztd/core/viewer_doc.h"

namespace ztd {
namespace viewer_doc_test {

using namespace ztd_test;
using zt_test::TempFolder;
using zt_test::WriteBinaryFile;

// The view as the document sees it: it records the calls and hands the project to the
// tab dialog's data, as the real view does.
struct RecordingView : ViewerDocSink {
    void ShowProjectPath(const std::string& path) override { log.push_back("title " + path); }
    // The result goes back to the document, which takes over the path for saving only if the
    // machine files were loaded.
    bool ProjectOpened(const std::string& base, uint32_t word) override {
        log.push_back("opened " + base);
        words.push_back(word);
        return tab.LoadMachineFiles(base, word);
    }
    void NewParams() override {
        log.push_back("new");
        tab.LoadTemplates();
    }
    bool SaveParams(const std::string& path) override {
        log.push_back("save " + path);
        return tab.SaveParams(path);
    }
    // This is what the document's IsModified reports, so an edit made straight in the tab data
    // counts as an unsaved one.
    bool ParamsModified() override { return tab.IsModified(); }

    ParamTabData tab;
    std::vector<std::string> log;
    std::vector<uint32_t> words;
};

// The word holds the controller type in the top four bits, the kind in the next four and the third
// header value, 14, at the bottom. Bytes 6 and 7 give the two ones of 0x11 in between.
TEST(ZtdMachineWord, BuiltFromTheProjectHeader) {
    Bytes h = ProjectHeader(3, 2, 14);
    h[6] = 1;
    h[7] = 0xFF;  // only bit 0 is kept
    h[2] = 0x55;  // not part of the word
    h[22] = 0x66;
    EXPECT_EQ(MachineWordFromHeader(h), 0x32110000u | 14);
    EXPECT_EQ(ControllerType(0x32110000u), 3);
    EXPECT_EQ(MachineKind(0x32110000u), 2);
    // A header cut after six bytes still gives type and kind; what lies beyond it counts as zero.
    EXPECT_EQ(MachineWordFromHeader(Bytes(h.begin(), h.begin() + 6)), 0x32000000u);
    EXPECT_EQ(MachineWordFromHeader({}), 0u);
}

TEST(ZtdViewerDoc, OpeningAProjectLoadsItsMachineFiles) {
    TempFolder dir;
    const std::string sch = dir / "coat.sch";
    ASSERT_TRUE(WriteBinaryFile(sch, ProjectHeader(0, 1, 12)));
    ASSERT_TRUE(WriteBinaryFile(dir / "coat.dat", NeedleBytesFile(2, 1, {3, 4})));
    Bytes record(kConLineSize, 0);
    record[157] = 9;
    ASSERT_TRUE(WriteBinaryFile(dir / "coat.con", ConFile182({record})));
    ParamTables params;
    params.gauzeStop[1][2] = 33;
    ASSERT_TRUE(WriteBinaryFile(dir / "coat.PRM", EncodePrm(params)));

    RecordingView view;
    CStovikDoc doc(&view);
    EXPECT_EQ(doc.OpenProject(sch), CStovikDoc::OpenResult::Opened);
    // The path comes first, then the base name without ".sch" that the machine files share.
    EXPECT_EQ(view.log, (std::vector<std::string>{"title " + sch, "opened " + dir / "coat"}));
    EXPECT_EQ(view.tab.MachineWord(), 0x0100000Cu);
    EXPECT_EQ(view.tab.Tables().gauzeStop[1][2], 33);
}

TEST(ZtdViewerDoc, ASentPathOpensOnlyAnExistingProjectFile) {
    TempFolder dir;
    const std::string sch = dir / "coat.sch";
    ASSERT_TRUE(WriteBinaryFile(sch, ProjectHeader(0, 1, 12)));
    // A valid header under another extension: the name alone must rule it out.
    ASSERT_TRUE(WriteBinaryFile(dir / "coat.dat", ProjectHeader(0, 1, 12)));
    const auto sent = [](const std::string& text) { return Bytes(text.begin(), text.end()); };

    RecordingView view;
    CStovikDoc doc(&view);
    for (const std::string& other : {dir / "coat.dat", dir / "none.sch", std::string()})
        EXPECT_EQ(doc.OpenSentProject(sent(other)), CStovikDoc::OpenResult::Missing) << other;
    EXPECT_TRUE(view.log.empty());

    Bytes padded = sent(sch);
    padded.insert(padded.end(), {0, 'x'});  // what follows the first zero is not the path
    EXPECT_EQ(doc.OpenSentProject(padded), CStovikDoc::OpenResult::Opened);
    EXPECT_EQ(view.log, (std::vector<std::string>{"title " + sch, "opened " + dir / "coat"}));
}

TEST(ZtdViewerDoc, AProjectSentWithAnotherCaseIsShownAsItIsSpeltOnDisk) {
    TempFolder dir;
    ASSERT_TRUE(WriteBinaryFile(dir / "first.sch", ProjectHeader(0, 1, 12)));
    // Only the case of the extension differs from the file on disk; the document finds the
    // folder's own spelling and passes that on.
    const std::string sent = dir / "first.SCH";
    RecordingView view;
    CStovikDoc doc(&view);
    EXPECT_EQ(doc.OpenSentProject(Bytes(sent.begin(), sent.end())), CStovikDoc::OpenResult::Opened);
    ASSERT_FALSE(view.log.empty());
    EXPECT_EQ(view.log[0], "title " + dir / "first.sch");
    EXPECT_EQ(ProjectTitle("ZTD", dir / "first.sch"), "ZTD[" + dir / "first.sch" + "]");
}

TEST(ZtdViewerDoc, BaseIsThePathWithoutTheExtensionOfItsFileName) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "a.b");
    // In a.b/coat the last dot belongs to the folder, so cutting there would lose the file name;
    // coat.v2.SCH loses only its last extension.
    const std::string cases[][2] = {
        {dir / "coat.sch", dir / "coat"},
        {dir / "coat.v2.SCH", dir / "coat.v2"},
        {dir / "a.b/coat", dir / "a.b/coat"},
    };
    for (const auto& c : cases) {
        // A short header reads as zeros after the project's "ZT".
        ASSERT_TRUE(WriteBinaryFile(c[0], Bytes{'Z', 'T', 0, 0, 0, 0, 0, 0, 0, 0}));
        RecordingView view;
        CStovikDoc doc(&view);
        // Unlike OpenSentProject, OpenProject does not insist on the ".sch" extension: a.b/coat
        // has none.
        EXPECT_EQ(doc.OpenProject(c[0]), CStovikDoc::OpenResult::Opened);
        ASSERT_EQ(view.log.size(), 2u);
        EXPECT_EQ(view.log[1], "opened " + c[1]);
        EXPECT_EQ(view.words, std::vector<uint32_t>{0u});
    }
}

TEST(ZtdViewerDoc, MissingAndUnreadableProjects) {
    TempFolder dir;
    // A folder by that name exists, so it counts as unreadable and not as missing.
    std::filesystem::create_directories(dir / "folder.sch");
    zt::ScriptedMessageBoxes boxes;
    RecordingView view;
    CStovikDoc doc(&view);

    EXPECT_EQ(doc.OpenProject(dir / "none.sch"), CStovikDoc::OpenResult::Missing);
    EXPECT_TRUE(boxes.shown.empty());
    // A missing project is reported by the result alone, without a box, and asking for it must not
    // create the file.
    EXPECT_FALSE(std::filesystem::exists(dir / "none.sch"));

    EXPECT_EQ(doc.OpenProject(dir / "folder.sch"), CStovikDoc::OpenResult::Unreadable);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "读取工程文件失败: " + dir / "folder.sch");
    EXPECT_EQ(boxes.shown[0].caption, "错误");
    EXPECT_EQ(boxes.shown[0].type, zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
    EXPECT_TRUE(view.log.empty());

    // No project, whether sent or opened: a file of zeros (with machine files of zeros
    // beside it), a FIFO and a link to a device, each named as the folder spells it.
    ASSERT_TRUE(WriteBinaryFile(dir / "zeros.sch", Bytes(4096, 0)));
    ASSERT_TRUE(WriteBinaryFile(dir / "zeros.dat", Bytes(4096, 0)));
    ASSERT_TRUE(WriteBinaryFile(dir / "zeros.con", Bytes(4096, 0)));
    // Nothing in this test writes to the FIFO, so a plain blocking open for reading would hang;
    // the link to /dev/zero would never reach an end.
    ASSERT_EQ(mkfifo((dir / "fifo.sch").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.sch");
    for (const char* name : {"zeros.sch", "fifo.sch", "zero.sch"}) {
        boxes.shown.clear();
        const std::string path = dir / name;
        EXPECT_EQ(doc.OpenSentProject(Bytes(path.begin(), path.end())), CStovikDoc::OpenResult::Unreadable) << name;
        EXPECT_EQ(doc.OpenProject(path), CStovikDoc::OpenResult::Unreadable) << name;
        ASSERT_EQ(boxes.shown.size(), 2u) << name;
        EXPECT_EQ(boxes.shown[0].text, "读取工程文件失败: " + path) << name;
        EXPECT_EQ(boxes.shown[1].text, "读取工程文件失败: " + path) << name;
    }
    EXPECT_TRUE(view.log.empty());
}

// A project path that is a FIFO, chosen in File > Open or put in place of the project
// between the sent path's check and its open, is never waited on and never read as an
// empty header: it is no readable project.
TEST(ZtdViewerDoc, AFifoInThePlaceOfTheProjectIsNeverReadAsOne) {
    TempFolder dir;
    const std::string sch = dir / "coat.sch";
    const std::string spare = dir / "spare.sch";
    ASSERT_TRUE(WriteBinaryFile(sch, ProjectHeader(2, 1, 12)));
    zt_test::ReleasedFifo fifo(spare, sch);
    ASSERT_TRUE(fifo.Made());
    zt::ScriptedMessageBoxes boxes;
    RecordingView view;
    CStovikDoc doc(&view);
    EXPECT_EQ(doc.OpenProject(spare), CStovikDoc::OpenResult::Unreadable);
    EXPECT_TRUE(view.log.empty());

    const Bytes sent(sch.begin(), sch.end());
    // The two names are swapped while the loop runs, so the FIFO can arrive between the check and
    // the open. Which result a single call gives is a matter of timing, so it is not checked.
    zt_test::NameSwapper swapper(sch, spare);
    // The word expected below, 0x2100000C, is type 2, kind 1 and 12 from the header; an empty
    // header would give 0.
    for (int i = 0; i < 500; ++i) doc.OpenSentProject(sent);
    // Each open that went on read the whole header.
    for (const uint32_t word : view.words) EXPECT_EQ(word, 0x2100000Cu);
}

TEST(ZtdViewerDoc, SaveAfterOpenWritesTheParameterFilesBesideTheProjectWithoutAsking) {
    zt_test::ScopedProgramFolder program{"template"};
    TempFolder dir;
    const std::string sch = dir / "coat.sch";
    const Bytes header = ProjectHeader(0, 1, 12);
    ASSERT_TRUE(WriteBinaryFile(sch, header));
    ASSERT_TRUE(WriteBinaryFile(dir / "coat.dat", NeedleBytesFile(2, 1, {3, 4})));
    ASSERT_TRUE(WriteBinaryFile(dir / "coat.con", ConFile182({Bytes(kConLineSize, 0)})));

    RecordingView view;
    CStovikDoc doc(&view);
    ASSERT_EQ(doc.OpenProject(sch), CStovikDoc::OpenResult::Opened);
    // The save path is the project's own name; the parameter files take its base name with their
    // own extensions.
    EXPECT_EQ(doc.SavePath(), sch);
    view.tab.Tables().speed[2][1] = 17;

    int asked = 0;
    const std::string target = dir / "copy.sch";
    const auto ask = [&]() -> std::optional<std::string> {
        ++asked;
        return target;
    };
    EXPECT_TRUE(doc.OnFileSave(ask));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(*zt_test::ReadAll(dir / "coat.PRM"), EncodePrm(view.tab.Tables()));
    // The expansion page was left as read: no ".SET" is made.
    EXPECT_FALSE(std::filesystem::exists(dir / "coat.SET"));
    EXPECT_EQ(*zt_test::ReadAll(sch), header);

    // Save As asks, and writes only the parameter files of the chosen name.
    EXPECT_TRUE(doc.OnFileSaveAs(ask));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(doc.SavePath(), target);
    EXPECT_EQ(*zt_test::ReadAll(dir / "copy.PRM"), EncodePrm(view.tab.Tables()));
    // Under a new name the ".SET" is written even though the expansion rows are as read, unlike
    // the Save above.
    EXPECT_TRUE(std::filesystem::exists(dir / "copy.SET"));
    EXPECT_FALSE(std::filesystem::exists(target));

    // A new document forgets the path: Save asks, and a cancelled dialog saves nothing.
    doc.OnNewDocument();
    EXPECT_TRUE(doc.SavePath().empty());
    EXPECT_FALSE(doc.OnFileSave([] { return std::optional<std::string>(); }));
}

// A project replaces the parameters only once the document let its edits go: the
// question comes for a readable project alone, and a kept edit keeps everything.
TEST(ZtdViewerDoc, AProjectIsOpenedOnlyOnceTheEditsNotSavedWereLetGo) {
    zt_test::ScopedProgramFolder program{"template"};
    zt::ScriptedMessageBoxes boxes;
    TempFolder dir;
    ASSERT_TRUE(WriteBinaryFile(dir / "old.sch", ProjectHeader(0, 1, 12)));
    ASSERT_TRUE(WriteBinaryFile(dir / "old.dat", NeedleBytesFile(2, 1, {3, 4})));
    ASSERT_TRUE(WriteBinaryFile(dir / "old.con", ConFile182({Bytes(kConLineSize, 0)})));
    ASSERT_TRUE(WriteBinaryFile(dir / "zeros.sch", Bytes(100, 0)));
    // The same project and machine files under a second name, so both opens could succeed and only
    // the answer holds them back.
    std::filesystem::copy_file(dir / "old.sch", dir / "new.sch");
    std::filesystem::copy_file(dir / "old.dat", dir / "new.dat");
    std::filesystem::copy_file(dir / "old.con", dir / "new.con");

    RecordingView view;
    int asked = 0;
    bool letGo = false;
    // The second argument is asked before a project replaces the parameters; false keeps them and
    // gives Kept.
    CStovikDoc doc(&view, [&] {
        ++asked;
        return letGo;
    });
    view.tab.LoadTemplates();
    EXPECT_FALSE(doc.IsModified());
    // The question is put even with nothing modified, as deciding that is left to the callback.
    // This is the first of the calls counted below.
    ASSERT_EQ(doc.OpenProject(dir / "old.sch"), CStovikDoc::OpenResult::Kept);
    view.tab.Tables().dumu[0][0] = 45;
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.OpenProject(dir / "none.sch"), CStovikDoc::OpenResult::Missing);
    EXPECT_EQ(doc.OpenProject(dir / "zeros.sch"), CStovikDoc::OpenResult::Unreadable);
    // Still 1: the missing and the unreadable project were turned away before the question.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(doc.OpenProject(dir / "new.sch"), CStovikDoc::OpenResult::Kept);
    EXPECT_EQ(asked, 2);
    // A refusal stops the open before the title is shown, so the view heard nothing from either
    // Kept open.
    EXPECT_TRUE(view.log.empty());
    EXPECT_TRUE(doc.SavePath().empty());
    EXPECT_EQ(view.tab.Tables().dumu[0][0], 45);

    letGo = true;
    EXPECT_EQ(doc.OpenProject(dir / "new.sch"), CStovikDoc::OpenResult::Opened);
    EXPECT_EQ(doc.SavePath(), dir / "new.sch");
    // Loading the new project's files makes the tables the saved state again, so the edit of 45 no
    // longer counts.
    EXPECT_FALSE(doc.IsModified());

    // A save that fails is reported as failed: the ".PRM" cannot be made.
    view.tab.Tables().dumu[0][0] = 45;
    // A folder holding the name new.PRM stops the file from being put there.
    std::filesystem::create_directory(dir / "new.PRM");
    // The empty function is not called, as the path is known from the open.
    EXPECT_FALSE(doc.OnFileSave({}));
    EXPECT_TRUE(doc.IsModified());
    std::filesystem::remove(dir / "new.PRM");
    EXPECT_TRUE(doc.OnFileSave({}));
    EXPECT_FALSE(doc.IsModified());
}

TEST(ZtdViewerDoc, AProjectWhoseMachineFilesCannotBeReadKeepsTheSavePath) {
    TempFolder dir;
    ASSERT_TRUE(WriteBinaryFile(dir / "old.sch", ProjectHeader(0, 1, 12)));
    ASSERT_TRUE(WriteBinaryFile(dir / "old.dat", NeedleBytesFile(2, 1, {3, 4})));
    ASSERT_TRUE(WriteBinaryFile(dir / "old.con", ConFile182({Bytes(kConLineSize, 0)})));
    // This project has a readable header but no ".dat" or ".con" beside it, so the view's
    // ProjectOpened returns false.
    ASSERT_TRUE(WriteBinaryFile(dir / "new.sch", ProjectHeader(0, 1, 12)));

    RecordingView view;
    CStovikDoc doc(&view);
    ASSERT_EQ(doc.OpenProject(dir / "old.sch"), CStovikDoc::OpenResult::Opened);
    EXPECT_EQ(doc.OpenProject(dir / "new.sch"), CStovikDoc::OpenResult::Opened);
    // The open counts as Opened because the project was read, yet a later Save still goes to the
    // files of old.sch.
    EXPECT_EQ(doc.SavePath(), dir / "old.sch");
}

TEST(ZtdMachineFiles, TheFileThatCannotBeReadIsNamed) {
    TempFolder dir;
    const uint32_t word = 0x0100000Cu;  // controller type 0, kind 1: ".dat" and ".con"
    std::string unread = "unchanged";
    // The ".dat" is checked before the ".con", so with both absent the first is named. The name is
    // written only on failure, as the text "unchanged" shows at the end.
    EXPECT_FALSE(ReadMachineFiles(dir / "p", word, &unread));
    EXPECT_EQ(unread, dir / "p.dat");

    ASSERT_TRUE(WriteBinaryFile(dir / "p.dat", NeedleBytesFile(2, 1, {3, 4})));
    EXPECT_FALSE(ReadMachineFiles(dir / "p", word, &unread));
    EXPECT_EQ(unread, dir / "p.con");

    ASSERT_TRUE(WriteBinaryFile(dir / "p.con", ConFile182({Bytes(kConLineSize, 0)})));
    unread = "unchanged";
    EXPECT_TRUE(ReadMachineFiles(dir / "p", word, &unread));
    EXPECT_EQ(unread, "unchanged");
}

// A compile's journal left damaged beside the machine files: nothing is read, the journal
// is named, and it and the copies beside it stay.
TEST(ZtdMachineFiles, ADamagedJournalOfACompileIsNamedAndNothingRead) {
    TempFolder dir;
    const uint32_t word = 0x0100000Cu;
    ASSERT_TRUE(WriteBinaryFile(dir / "p.dat", NeedleBytesFile(2, 1, {3, 4})));
    ASSERT_TRUE(WriteBinaryFile(dir / "p.con", ConFile182({Bytes(kConLineSize, 0)})));
    ASSERT_TRUE(WriteBinaryFile(dir / "p.machinejournal", Bytes{'Z'}));
    ASSERT_TRUE(WriteBinaryFile(dir / "p.con.tmpAAAAAA", Bytes{1}));
    std::string unread;
    // Both machine files are in order here, so the damaged journal alone makes the read fail, and
    // its name is returned in place of theirs.
    EXPECT_FALSE(ReadMachineFiles(dir / "p", word, &unread));
    EXPECT_EQ(unread, dir / "p.machinejournal");
    for (const char* name : {"p.dat", "p.con", "p.machinejournal", "p.con.tmpAAAAAA"}) {
        EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
    }
}

}  // namespace viewer_doc_test
}  // namespace ztd

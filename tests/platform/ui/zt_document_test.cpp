/*
 * Runs the document manager, the single-document host and the save prompt against documents that
 * log their virtual calls instead of reading files, so most paths used here need not exist. A
 * template supplies the manager with a document factory and a frame factory, and either one can be
 * made to fail. Prompts are answered by a script, so an answer has to be queued before the call
 * that asks for it. Only the test of path spellings creates real files, and only the test of views
 * creates a real window.
 */
#include "platform/ui/mfc/zt_document.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/mfc/zt_doc_manager.h"
#include "platform/ui/mfc/zt_single_doc.h"
#include "platform/ui/mfc/zt_view.h"
#include "platform/win/message_box.h"
#include "platform/win/registry.h"
#include "tests/support/temp_folder.h"

namespace zt_document_test {

using zt::ui::IsSameFile;
using zt::ui::ZtDocManager;
using zt::ui::ZtDocument;
using zt::ui::ZtView;

// Successful by default, so a test sets only the result it wants to fail. Opens, news and content
// deletions go into one log, which makes their relative order checkable.
class TestDoc : public ZtDocument {
public:
    // When false, DoFileSave fails and leaves the modified flag as it was.
    bool saveResult = true;
    int saves = 0;
    bool openResult = true;
    std::vector<std::string> calls;

    bool OnNewDocument() override {
        calls.push_back("new");
        return true;
    }
    bool OnOpenDocument(const std::string& path) override {
        calls.push_back("open " + path);
        return openResult;
    }
    void DeleteContents() override { calls.push_back("delete"); }

protected:
    // Counts the attempt even when it fails. The flag is cleared through the virtual setter, so a
    // derived document that keeps its flag elsewhere has that one cleared.
    bool DoFileSave() override {
        ++saves;
        if (saveResult) SetModifiedFlag(false);
        return saveResult;
    }
};

// A document whose flag lives in a GUI-free core it holds, as the programs' documents
// keep theirs.
struct Core {
    bool modified = false;
};

// Reader and setter are overridden together. With only one of them redirected, a save would clear
// one flag while the prompt still read the other.
class CoreDoc : public TestDoc {
public:
    Core core;
    bool IsModified() const override { return core.modified; }
    void SetModifiedFlag(bool modified = true) override { core.modified = modified; }
};

// A view that records the updates it is given.
class RecordingView : public ZtView {
public:
    // The log is held by reference and shared by several views, so it must outlive them; its
    // entries then show the order across views.
    RecordingView(wxWindow* parent, ZtDocument* doc, std::vector<std::string>& log, std::string name)
        : ZtView(parent, wxID_ANY, doc), log_(log), name_(std::move(name)) {}
    void OnUpdate(ZtView* sender, intptr_t hint, wxObject*) override {
        log_.push_back(name_ + ":" + std::to_string(hint));
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// Both pointers are copied into the frame factory and read at each call, so a test can flip
// frameOk after the manager is built, and the variables must outlive the manager. A null frameOk
// means every frame succeeds. A refused frame is not counted.
ZtDocManager::Template TestTemplate(int* framesMade, bool* frameOk = nullptr) {
    ZtDocManager::Template t;
    t.createDocument = [] { return std::make_unique<TestDoc>(); };
    t.createFrame = [=](ZtDocument&) {
        if (frameOk != nullptr && !*frameOk) return false;
        ++*framesMade;
        return true;
    };
    return t;
}

TEST(ZtDocumentTest, UntitledDocumentsAreNamedDrawOneTwoAndAFailedNewUsesNoNumber) {
    int frames = 0;
    bool frameOk = true;
    ZtDocManager manager(TestTemplate(&frames, &frameOk));
    ZtDocument* first = manager.OpenNewDocument();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTitle(), "Draw1");
    // The document is created first and its frame then refused, so the manager has to drop the new
    // document and keep the earlier one.
    frameOk = false;
    EXPECT_EQ(manager.OpenNewDocument(), nullptr);
    EXPECT_EQ(manager.GetDocuments().size(), 1u);
    frameOk = true;
    ZtDocument* second = manager.OpenNewDocument();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetTitle(), "Draw2");
    EXPECT_FALSE(second->IsModified());
    // Closing a design does not give its number back.
    manager.RemoveDocument(first);
    // Numbers go Draw1, a failed attempt, Draw2, then Draw3 although Draw1 has been removed. Three
    // frames were made, because the refused one returned before the count.
    EXPECT_EQ(manager.OpenNewDocument()->GetTitle(), "Draw3");
    EXPECT_EQ(frames, 3);
}

TEST(ZtDocumentTest, OpeningAnOpenPathActivatesItAndAFailedReadLeavesNoDocument) {
    int frames = 0;
    std::vector<std::string> activated;
    ZtDocManager::Template t = TestTemplate(&frames);
    // The callback must be set before the template is moved into the manager.
    t.activateFrame = [&](ZtDocument& d) { activated.push_back(d.GetTitle()); };
    ZtDocManager manager(std::move(t));
    ZtDocument* doc = manager.OpenDocumentFile("/data/a b/花样.sch");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetTitle(), "花样.sch");
    EXPECT_EQ(doc->GetPathName(), "/data/a b/花样.sch");
    // The second open returns the same document, makes no second frame and activates the existing
    // one. The single log entry also shows that the first open did not go through this callback.
    EXPECT_EQ(manager.OpenDocumentFile("/data/a b/花样.sch"), doc);
    EXPECT_EQ(activated, std::vector<std::string>{"花样.sch"});
    EXPECT_EQ(frames, 1);

    ZtDocManager::Template failing = TestTemplate(&frames);
    // Each document from this factory reports a failed read. The open must then return null, and
    // the path must stay out of the recent list.
    failing.createDocument = [] {
        auto d = std::make_unique<TestDoc>();
        d->openResult = false;
        return d;
    };
    ZtDocManager other(std::move(failing));
    EXPECT_EQ(other.OpenDocumentFile("/missing.sch"), nullptr);
    EXPECT_TRUE(other.GetDocuments().empty());
    EXPECT_EQ(other.GetRecentFileList().GetCount(), 0u);
}

// A design is one file however its path is spelled: through a link, with "." and "..",
// in another letter case, or by a hard link. Opening it again brings the open one, and a
// save onto it finds the design that holds it.
TEST(ZtDocumentTest, AnOpenDesignIsFoundByEverySpellingOfItsFile) {
    zt_test::TempFolder folder;
    const std::string dir = folder.Path();
    const std::string path = dir + "/first.sch";
    // The temporary stream creates an empty file and closes it at the end of the statement. The
    // file has to exist before the hard link to it can be made.
    ASSERT_TRUE(std::ofstream(path).good());
    std::filesystem::create_directory(dir + "/sub");
    std::filesystem::create_directory_symlink(dir, dir + "/link");
    std::filesystem::create_hard_link(path, dir + "/hard.sch");
    ASSERT_TRUE(std::ofstream(dir + "/second.sch").good());

    int frames = 0;
    ZtDocManager manager(TestTemplate(&frames));
    ZtDocument* first = manager.OpenDocumentFile(path);
    ASSERT_NE(first, nullptr);
    // No single comparison covers all of these. On a case-sensitive file system FIRST.SCH names no
    // existing file, so it matches only by ignoring case, while hard.sch has a different name and
    // matches only by file identity.
    for (const std::string& same : {path, dir + "/link/first.sch", dir + "/sub/../first.sch", dir + "/./FIRST.SCH",
                                    dir + "/hard.sch"}) {
        SCOPED_TRACE(same);
        EXPECT_TRUE(IsSameFile(path, same));
        EXPECT_EQ(manager.FindOpenDocument(same), first);
        EXPECT_EQ(manager.FindOpenDocument(same, first), nullptr) << "the design itself is left out";
        EXPECT_EQ(manager.OpenDocumentFile(same), first);
    }
    EXPECT_EQ(manager.GetDocuments().size(), 1u);
    // Near misses: a different existing file, a name that merely starts with the open one, and the
    // same name in another folder.
    for (const std::string& other : {dir + "/second.sch", dir + "/first.sch.sch", dir + "/sub/first.sch"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(IsSameFile(path, other));
        EXPECT_EQ(manager.FindOpenDocument(other), nullptr);
    }
    // An untitled design has no file.
    ASSERT_NE(manager.OpenNewDocument(), nullptr);
    // An empty path is not even the same file as itself; otherwise a search for "" could return
    // the untitled document just made.
    EXPECT_FALSE(IsSameFile("", ""));
    EXPECT_EQ(manager.FindOpenDocument(""), nullptr);
}

TEST(ZtDocumentTest, RecentFileListKeepsTheLastFourNewestFirst) {
    int frames = 0;
    ZtDocManager manager(TestTemplate(&frames));
    wxFileHistory& recent = manager.GetRecentFileList();
    EXPECT_EQ(recent.GetMaxFiles(), 4u);
    EXPECT_EQ(recent.GetBaseId(), 57616);
    // Five opens against a limit of four push out /p/1.sch, leaving 5, 4, 3, 2 at indexes 0 to 3.
    for (const char* path : {"/p/1.sch", "/p/2.sch", "/p/3.sch", "/p/4.sch", "/p/5.sch"}) {
        ASSERT_NE(manager.OpenDocumentFile(path), nullptr);
    }
    ASSERT_EQ(recent.GetCount(), 4u);
    EXPECT_EQ(recent.GetHistoryFile(0), "/p/5.sch");
    EXPECT_EQ(recent.GetHistoryFile(3), "/p/2.sch");
    // Opening without the list leaves it as it was.
    manager.OpenDocumentFile("/p/6.sch", false);
    EXPECT_EQ(recent.GetHistoryFile(0), "/p/5.sch");
}

TEST(ZtDocumentTest, RecentFileListIsKeptInTheRegistryNewestFirst) {
    zt_test::TempFolder config;
    // Set before the first registry access, so the values are kept in the temporary folder.
    // Declared after the folder, it is destroyed before it.
    zt_test::ScopedEnv env("XDG_CONFIG_HOME", config.Path());
    const std::string key = "Software\\Local AppWizard-Generated Applications\\Korvane\\Recent File List";
    int frames = 0;
    {
        ZtDocManager manager(TestTemplate(&frames));
        for (const char* path : {"/p/1.sch", "/p/2.sch", "/p/3.sch"}) manager.AddToRecentFileList(path);
        ASSERT_TRUE(manager.SaveRecentFileList(key));
    }
    EXPECT_EQ(zt::RegGetString(key, "File1"), "/p/3.sch");
    EXPECT_EQ(zt::RegGetString(key, "File3"), "/p/1.sch");
    // Three paths fill File1 to File3; a value that was not written reads as an empty string.
    EXPECT_EQ(zt::RegGetString(key, "File4"), "");

    ZtDocManager next(TestTemplate(&frames));
    // wxFileHistory puts an added file at the front, so adding File1 first would reverse the list.
    // The checks at both ends catch that.
    next.LoadRecentFileList(key);
    wxFileHistory& recent = next.GetRecentFileList();
    ASSERT_EQ(recent.GetCount(), 3u);
    EXPECT_EQ(recent.GetHistoryFile(0), "/p/3.sch");
    EXPECT_EQ(recent.GetHistoryFile(2), "/p/1.sch");
}

// One row of the prompt table. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct SavePromptCase {
    const char* name;
    bool modified;
    int answer;        // 0: no box expected
    bool saveResult;
    bool expectKeepClosing;  // SaveModified's result
    int expectSaves;
};

class ZtDocumentSavePrompt : public ::testing::TestWithParam<SavePromptCase> {};

TEST_P(ZtDocumentSavePrompt, AnswersDecideWhetherTheDocumentCloses) {
    const SavePromptCase& c = GetParam();
    zt::ScriptedMessageBoxes boxes;
    // Queued only when a box is expected; the unmodified case must return true without showing
    // one.
    if (c.answer != 0) boxes.Answer(c.answer);
    TestDoc doc;
    doc.SetTitle("Draw1");
    doc.SetModifiedFlag(c.modified);
    doc.saveResult = c.saveResult;
    EXPECT_EQ(doc.SaveModified(), c.expectKeepClosing);
    EXPECT_EQ(doc.saves, c.expectSaves);
    if (c.answer == 0) {
        EXPECT_TRUE(boxes.shown.empty());
        return;
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "询问");
    EXPECT_EQ(boxes.shown[0].text, "是否保存对 Draw1 的更改?");
    // The low four bits hold the kind of buttons. The mask leaves out the icon and default-button
    // bits, so those may change without failing the test.
    EXPECT_EQ(boxes.shown[0].type & 0xF, zt::MB_YESNOCANCEL);
}

// Yes depends on the save: a failed one is tried once and then stops the closing, as Cancel does
// without trying. No lets the document close with its changes unsaved.
INSTANTIATE_TEST_SUITE_P(Cases, ZtDocumentSavePrompt,
                         ::testing::Values(SavePromptCase{"unchanged", false, 0, true, true, 0},
                                           SavePromptCase{"yes", true, zt::IDYES, true, true, 1},
                                           SavePromptCase{"yesButSaveFails", true, zt::IDYES, false, false, 1},
                                           SavePromptCase{"no", true, zt::IDNO, true, true, 0},
                                           SavePromptCase{"cancel", true, zt::IDCANCEL, true, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ZtDocumentTest, PromptNamesThePathWhenThereIsOne) {
    zt::ScriptedMessageBoxes boxes;
    boxes.Answer(zt::IDNO);
    TestDoc doc;
    // With a path set, the prompt shows the full path rather than the title, which would be the
    // file name alone.
    doc.SetPathName("/home/u/衫.sch", false);
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.SaveModified());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "是否保存对 /home/u/衫.sch 的更改?");
}

TEST(ZtDocumentTest, ViewsInCreationOrderAndUpdateAllViewsSkipsTheSender) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "doc");
    std::vector<std::string> log;
    {
        // The inner scope destroys the document while the frame still owns live views, the order
        // in which a view could be left with a dangling pointer.
        TestDoc doc;
        auto* a = new RecordingView(frame, &doc, log, "a");
        auto* b = new RecordingView(frame, &doc, log, "b");
        auto* c = new RecordingView(frame, &doc, log, "c");
        EXPECT_EQ(doc.GetViews(), (std::vector<ZtView*>{a, b, c}));
        doc.UpdateAllViews(b, 7);
        EXPECT_EQ(log, (std::vector<std::string>{"a:7", "c:7"}));
        // Destroying a child window deletes it at once, so the view must leave the document's list
        // by then, and b may not be used afterwards.
        b->Destroy();
        EXPECT_EQ(doc.GetViews(), (std::vector<ZtView*>{a, c}));
        EXPECT_EQ(a->GetDocument(), &doc);
    }
    // The document went first: the views no longer point at it.
    for (wxWindow* child : frame->GetChildren()) {
        // The frame's children are plain windows to wxWidgets, so the cast picks out the views.
        if (auto* view = dynamic_cast<ZtView*>(child)) {
            EXPECT_EQ(view->GetDocument(), nullptr);
        }
    }
    frame->Destroy();
}

TEST(ZtDocumentTest, SingleDocumentIsReusedAndKeptWhenTheUserCancels) {
    zt::ScriptedMessageBoxes boxes;
    TestDoc doc;
    // The host works on this one document throughout, so the test can inspect doc directly after
    // each call.
    zt::ui::ZtSingleDoc single(doc, "无标题");
    ASSERT_TRUE(single.OpenDocumentFile("/d/x.dat"));
    EXPECT_EQ(doc.GetTitle(), "x.dat");
    doc.SetModifiedFlag();
    // Cancel has to stop the new document before anything is cleared: path and flag stay, and the
    // call log gains no entry.
    boxes.Answer(zt::IDCANCEL);
    EXPECT_FALSE(single.NewDocument());
    EXPECT_EQ(doc.GetPathName(), "/d/x.dat");
    EXPECT_TRUE(doc.IsModified());
    boxes.Answer(zt::IDNO);
    EXPECT_TRUE(single.NewDocument());
    EXPECT_EQ(doc.GetTitle(), "无标题");
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_FALSE(doc.IsModified());
    // Contents are deleted before each open and each new. The cancelled attempt would have shown
    // up as an extra "delete".
    EXPECT_EQ(doc.calls, (std::vector<std::string>{"delete", "open /d/x.dat", "delete", "new"}));
    // A file that cannot be read leaves an empty untitled document.
    doc.openResult = false;
    EXPECT_FALSE(single.OpenDocumentFile("/d/bad.dat"));
    EXPECT_EQ(doc.GetTitle(), "无标题");
    EXPECT_EQ(doc.GetPathName(), "");
}

TEST(ZtDocumentTest, TheCoresModifiedFlagIsTheOneTheFrameworkReadsAndClears) {
    zt::ScriptedMessageBoxes boxes;
    CoreDoc doc;
    zt::ui::ZtSingleDoc single(doc, "无标题");
    ASSERT_TRUE(single.OpenDocumentFile("/d/x.dat"));
    // An edit of the core marks it; the framework asks to save.
    doc.core.modified = true;
    EXPECT_TRUE(doc.IsModified());
    boxes.Answer(zt::IDYES);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(doc.saves, 1);
    EXPECT_FALSE(doc.core.modified);
    // A new document starts unmodified in the core.
    doc.core.modified = true;
    boxes.Answer(zt::IDNO);
    EXPECT_TRUE(single.NewDocument());
    EXPECT_FALSE(doc.core.modified);
    // One box for the save and one for the new document; the first open asked nothing because the
    // core was unmodified.
    EXPECT_EQ(boxes.shown.size(), 2u);
}

}  // namespace zt_document_test

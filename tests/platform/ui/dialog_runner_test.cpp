/*
 * Tests both ways a DialogRunner call can be answered. While a ScriptedDialogs object lives, the
 * call takes a queued answer and its request is recorded, and no dialog is needed. Without one the
 * real wx dialog is built, and ModalAnswer steps in just before it would be shown, so that its
 * settings can be read. DialogWildcard, which turns a request's filter into the wx wildcard, is
 * also tested on its own.
 */
#include "platform/ui/dialog_runner.h"

#include <gtest/gtest.h>
#include <functional>
#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/fontdlg.h>
#include <wx/modalhook.h>

namespace dialog_runner_test {

using zt::ui::DialogRunner;

// Answers every modal dialog wx is about to show, without showing it.
class ModalAnswer : public wxModalDialogHook {
public:
    // Registers itself at once, so the hook works from construction on; the wx base class
    // unregisters it when it is destroyed.
    explicit ModalAnswer(std::function<int(wxDialog*)> answer) : answer_(std::move(answer)) { Register(); }

protected:
    // Any result other than wxID_NONE keeps the dialog from being shown and becomes the result of
    // its ShowModal.
    int Enter(wxDialog* dialog) override { return answer_(dialog); }

private:
    std::function<int(wxDialog*)> answer_;
};

TEST(DialogRunnerTest, ScriptedFileDialogReturnsItsPathAndRecordsTheRequest) {
    zt::ui::ScriptedDialogs scripted;
    // The script must exist before the call, since the answer is taken from its queue when the
    // dialog is run.
    scripted.AnswerFile({wxID_OK, {"/tmp/花型/a b.sch"}, 1});
    zt::ui::FileDialogRequest request;
    request.title = "打开";
    request.filter = "sch(*.sch)|*.sch|bmp(*.bmp)|*.bmp|";
    const auto answer = DialogRunner::RunFileDialog(request);
    EXPECT_EQ(answer.button, wxID_OK);
    EXPECT_EQ(answer.paths, std::vector<std::string>{"/tmp/花型/a b.sch"});
    EXPECT_EQ(answer.filterIndex, 1);
    ASSERT_EQ(scripted.fileRequests.size(), 1u);
    EXPECT_EQ(scripted.fileRequests[0].filter, request.filter);
    EXPECT_EQ(scripted.fileRequests[0].title, "打开");

    // Once the queue is empty every dialog is cancelled.
    EXPECT_EQ(DialogRunner::RunFileDialog(request).button, wxID_CANCEL);
    EXPECT_EQ(DialogRunner::RunColourDialog({}).button, wxID_CANCEL);
    EXPECT_EQ(DialogRunner::RunFontDialog({}).button, wxID_CANCEL);
    // Cancelled runs are recorded too: the answered call and the cancelled one make two file
    // requests.
    EXPECT_EQ(scripted.fileRequests.size(), 2u);
    EXPECT_EQ(scripted.colourRequests.size(), 1u);
    EXPECT_EQ(scripted.fontRequests.size(), 1u);
}

TEST(DialogRunnerTest, ScriptedFolderDialogReturnsItsFolderAndRecordsTheRequest) {
    zt::ui::ScriptedDialogs scripted;
    scripted.AnswerFolder({wxID_OK, "/media/u盘"});
    const auto answer = DialogRunner::RunFolderDialog({nullptr, "请选择路径", "/home"});
    EXPECT_EQ(answer.button, wxID_OK);
    EXPECT_EQ(answer.path, "/media/u盘");
    ASSERT_EQ(scripted.folderRequests.size(), 1u);
    EXPECT_EQ(scripted.folderRequests[0].title, "请选择路径");
    EXPECT_EQ(scripted.folderRequests[0].folder, "/home");
    EXPECT_EQ(DialogRunner::RunFolderDialog({}).button, wxID_CANCEL);
}

// The innermost living script answers. The inner one has its font answer queued before its colour
// answer, and both are found by kind; when it goes out of scope the outer script is in charge
// again with its queue untouched.
TEST(DialogRunnerTest, ScriptsNestAndEachKindHasItsQueue) {
    zt::ui::ScriptedDialogs outer;
    outer.AnswerColour({wxID_OK, wxColour(1, 2, 3)});
    {
        zt::ui::ScriptedDialogs inner;
        inner.AnswerFont({wxID_OK, wxFont(), wxColour(255, 0, 0)});
        inner.AnswerColour({wxID_OK, wxColour(9, 9, 9)});
        EXPECT_EQ(DialogRunner::RunFontDialog({}).colour, wxColour(255, 0, 0));
        EXPECT_EQ(DialogRunner::RunColourDialog({}).colour, wxColour(9, 9, 9));
    }
    const auto answer = DialogRunner::RunColourDialog({nullptr, wxColour(5, 5, 5)});
    EXPECT_EQ(answer.colour, wxColour(1, 2, 3));
    // One request only: the colour dialog answered by the inner script was not recorded in the
    // outer one.
    ASSERT_EQ(outer.colourRequests.size(), 1u);
    EXPECT_EQ(outer.colourRequests[0].initial, wxColour(5, 5, 5));
}

TEST(DialogRunnerTest, AnOpenDialogsPatternsMatchEitherCaseAndASaveDialogsStayAsGiven) {
    // Only the patterns change, not the labels between the bars, so "SCH(*.SCH)" stays. Letters
    // become pairs and other characters stay: "*.bmp2" gives "*.[bB][mM][pP]2". One closing bar is
    // dropped, for saving as well. Two patterns that differ only in case come out the same and are
    // both kept.
    const struct {
        const char* filter;
        long style;
        const char* wildcard;
    } cases[] = {
        {"PAT(*.pat)|*.pat|", wxFD_OPEN, "PAT(*.pat)|*.[pP][aA][tT]"},
        {"SCH(*.SCH)|*.sch;*.SCH|所有文件(*.*)|*.*|", wxFD_OPEN | wxFD_FILE_MUST_EXIST,
         "SCH(*.SCH)|*.[sS][cC][hH];*.[sS][cC][hH]|所有文件(*.*)|*.*"},
        {"图片|提花 *.bmp2", wxFD_OPEN, "图片|提花 *.[bB][mM][pP]2"},
        {"SCH(*.SCH)|*.SCH|", wxFD_SAVE | wxFD_OVERWRITE_PROMPT, "SCH(*.SCH)|*.SCH"},
    };
    for (const auto& c : cases) EXPECT_EQ(zt::ui::DialogWildcard(c.filter, c.style), c.wildcard) << c.filter;
}

TEST(DialogRunnerTest, UnscriptedRunsBuildTheRealDialogs) {
    wxString wildcard, message;
    long style = 0;
    wxColour initialColour;
    bool effects = false;
    wxString folderMessage;
    // Declared after the variables it writes to, so it is destroyed, and unregistered, before
    // them. No ScriptedDialogs may be alive here, or the requests would be answered before a
    // dialog is built.
    ModalAnswer hook([&](wxDialog* dialog) {
        if (auto* file = dynamic_cast<wxFileDialog*>(dialog)) {
            wildcard = file->GetWildcard();
            message = file->GetMessage();
            style = file->GetWindowStyle();
        } else if (auto* folder = dynamic_cast<wxDirDialog*>(dialog)) {
            folderMessage = folder->GetMessage();
        } else if (auto* colour = dynamic_cast<wxColourDialog*>(dialog)) {
            initialColour = colour->GetColourData().GetColour();
        } else if (auto* font = dynamic_cast<wxFontDialog*>(dialog)) {
            effects = font->GetFontData().GetEnableEffects();
        }
        // Cancelling ends each run without a user, which is why every button below is wxID_CANCEL.
        return wxID_CANCEL;
    });
    zt::ui::FileDialogRequest request;
    request.title = "打开";
    request.filter = "con(*.con)|*.con|cnt(*.cnt)|*.cnt|";
    EXPECT_EQ(DialogRunner::RunFileDialog(request).button, wxID_CANCEL);
    // Without the closing '|'; the patterns match either case.
    EXPECT_EQ(wildcard.utf8_string(), "con(*.con)|*.[cC][oO][nN]|cnt(*.cnt)|*.[cC][nN][tT]");
    EXPECT_EQ(message.utf8_string(), "打开");
    // The request leaves its style alone, so this checks that the default is an open dialog.
    EXPECT_TRUE(style & wxFD_OPEN);

    EXPECT_EQ(DialogRunner::RunFolderDialog({nullptr, "请选择路径", "/tmp"}).button, wxID_CANCEL);
    EXPECT_EQ(folderMessage.utf8_string(), "请选择路径");

    EXPECT_EQ(DialogRunner::RunColourDialog({nullptr, wxColour(10, 20, 30)}).button, wxID_CANCEL);
    EXPECT_EQ(initialColour, wxColour(10, 20, 30));
    EXPECT_EQ(DialogRunner::RunFontDialog({}).button, wxID_CANCEL);
    // Starts out false, so it can only be true if the font dialog was built with its effects
    // enabled.
    EXPECT_TRUE(effects);
}

}  // namespace dialog_runner_test

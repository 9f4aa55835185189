// The tool-letter dialog behind the frame's "快捷键": the frame's letters, OK (the frame
// and Src/zt.ack), the letter checks, export and import of key files, Cancel after an
// import, and a zt.ack that cannot be written.

#include "korvane/dialogs/shortcut_key_dlg.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/frame/core/tool_keys.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace shortcut_key_dlg_test {

namespace fs = std::filesystem;
using number_test::Press;
using Bytes = std::vector<uint8_t>;
using Dlg = CShortcutKeyDlg;

// The edits' ids follow the slots, so an edit's id is 1117 plus its slot.
constexpr int kPencil = 1117;        // "画笔", slot 0
// 1135 - 1117 = 18, the position of this tool's letter in the 26-letter strings below.
constexpr int kDeleteColumn = 1135;  // "删除列", slot 18

// Builds the expected file image: four header bytes, then one byte per slot. With 26 letters that
// makes 30 bytes.
Bytes KeyFile(const std::string& letters, size_t size = kToolKeyFileSize) {
    Bytes bytes = {1, 0, 0, 0};
    bytes.insert(bytes.end(), letters.begin(), letters.end());
    // A smaller size cuts letters off the end, so 29 loses the last one; a larger size would pad
    // with zeros.
    bytes.resize(size);
    return bytes;
}

std::string LettersOf(const ToolKeyLetters& letters) {
    return std::string(letters.begin(), letters.end());
}

// The tests drive the dialog through the frame's command, then compare three places: the edits,
// the frame's letters and the bytes of zt.ack.
class ShortcutKeyDlgTest : public korvane_test::FrameWithDesign {
protected:
    std::string AckPath() const { return program_ / "Src/zt.ack"; }

    // Command 32889 with `script` run on its dialog once it is modal; false when no
    // dialog came.
    bool RunCommand(const std::function<void(Dlg&)>& script) {
        bool ran = false;
        // Queued before the command is sent, because SendCommand does not return until the modal
        // dialog closes. The callback then runs inside the dialog's own loop, while the captured
        // locals are still alive.
        wxTheApp->CallAfter([&] {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<Dlg*>(window);
                // The list also holds the frame, and a dialog that is not yet modal could not be
                // ended by a button press.
                if (dialog == nullptr || !dialog->IsModal()) continue;
                ran = true;
                script(*dialog);
                // Ends the loop when the script left the dialog open; otherwise SendCommand would
                // never return.
                if (dialog->IsModal()) Press(dialog, wxID_CANCEL);
            }
        });
        EXPECT_TRUE(zt::ui::SendCommand(32889, frame_));
        return ran;
    }

    // Joins the edits in slot order. An empty edit becomes "_", so the letters after it keep their
    // positions.
    static std::string Edits(Dlg& dialog) {
        std::string shown;
        for (int slot = 0; slot < kToolKeyCount; ++slot) {
            const std::string text = dialog.GetDlgItemText(Dlg::IDC_FIRST_KEY + slot);
            shown += text.empty() ? "_" : text;
        }
        return shown;
    }

    CKorvaneView* Pattern() const { return dynamic_cast<CKorvaneView*>(page_->GetView(4)); }
    CKorvaneDoc& Doc() { return frame_->GetActiveDocument()->Doc(); }
};

// The letters must show up in four places after OK: the frame, the file, the view's key handling
// and a frame built afresh.
TEST_F(ShortcutKeyDlgTest, ShowsTheFramesLettersAndOkAppliesThemNowAndAfterARestart) {
    const std::string custom = "PLSCJRHEGDFTAZBKNWQIUYOMVX";  // "旋转" and "拉伸" swapped
    ToolKeyLetters letters{};
    // The string has to be exactly as long as the array, one letter per slot; copy does not check
    // the room in its target.
    std::copy(custom.begin(), custom.end(), letters.begin());
    // Set before the command, since the dialog takes the frame's letters when it opens.
    frame_->SetToolKeys(letters);
    std::string shown;
    ASSERT_TRUE(RunCommand([&](Dlg& dialog) {
        shown = Edits(dialog);
        // Lower case on purpose: the letter is stored as "Q".
        dialog.SetDlgItemText(kPencil, "q");
        // Slot 18 held "Q", so it takes the "P" that slot 0 gave up. Changing one edit alone would
        // leave a duplicate, which OK refuses.
        dialog.SetDlgItemText(kDeleteColumn, "P");
        Press(&dialog, wxID_OK);
    }));
    // Read before the edits were changed, so this is what the dialog showed on opening.
    EXPECT_EQ(shown, custom);
    EXPECT_TRUE(messages_.shown.empty());
    const std::string changed = "QLSCJRHEGDFTAZBKNWPIUYOMVX";
    EXPECT_EQ(LettersOf(frame_->GetToolKeys()), changed);
    EXPECT_EQ(zt_test::ReadAll(AckPath()), KeyFile(changed));

    EXPECT_TRUE(zt_test::SendKey(Pattern(), 'Q'));
    // Slots and tool numbers are separate series: slot 0 selects tool 3 and slot 18 selects tool
    // 16.
    EXPECT_EQ(Doc().GetCurTool(), 3);  // the pencil
    EXPECT_TRUE(zt_test::SendKey(Pattern(), 'P'));
    EXPECT_EQ(Doc().GetCurTool(), 16);  // "删除列"

    // A new frame over the same program folder reads the letters back.
    TearDown();
    SetUp();
    // A fatal failure inside SetUp leaves just SetUp, so it has to be asked for here before the
    // new frame is used.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(LettersOf(frame_->GetToolKeys()), changed);
    EXPECT_TRUE(zt_test::SendKey(Pattern(), 'Q'));
    EXPECT_EQ(Doc().GetCurTool(), 3);
}

TEST_F(ShortcutKeyDlgTest, TheCommandIsEnabledAndWorksWithoutADesign) {
    EXPECT_TRUE(zt::ui::SendCommand(57602, frame_));  // "关闭": no design is left
    ASSERT_EQ(frame_->GetActiveDocument(), nullptr);
    // The event is sent by hand to ask the frame for the command's state. A new update event
    // reports disabled, so a true answer must come from a handler.
    wxUpdateUIEvent update(32889);
    update.SetEventObject(frame_);
    frame_->GetEventHandler()->ProcessEvent(update);
    EXPECT_TRUE(update.GetEnabled());
    std::string shown;
    ASSERT_TRUE(RunCommand([&](Dlg& dialog) {
        shown = Edits(dialog);
        // Slot 25 already holds "V", so the lower-case "v" changes nothing once it is raised to a
        // capital.
        dialog.SetDlgItemText(kPencil + 25, "v");
        Press(&dialog, wxID_OK);
    }));
    EXPECT_EQ(shown, LettersOf(kDefaultToolKeys));
    // OK writes the file even when the letters are the same as before.
    EXPECT_EQ(zt_test::ReadAll(AckPath()), KeyFile(LettersOf(kDefaultToolKeys)));
}

TEST_F(ShortcutKeyDlgTest, AFaultyLetterKeepsTheDialogOpenAtItsEditAndWritesNothing) {
    struct Case {
        int edit;
        std::string text;
        // The edit that gets the focus, which is not always the one that was changed.
        int reported;
        std::string_view message;
    };
    // An empty text and a text of two letters are invalid by themselves. "Q" in slot 0 is valid
    // but collides with the default "Q" of slot 18, and there the report lands.
    const Case cases[] = {
        {kPencil + 3, "", kPencil + 3, kToolKeyInvalid},
        {kPencil, "PP", kPencil, kToolKeyInvalid},
        {kPencil, "Q", kDeleteColumn, "快捷键设置重复：Q 已用于“画笔”，不能再用于“删除列”"},  // the later tool
    };
    for (const Case& c : cases) {
        // A new recorder for each round, so the count of messages starts at zero.
        zt::ScriptedMessageBoxes messages;
        bool open = false;
        int focused = wxID_NONE;
        std::string selected;
        ASSERT_TRUE(RunCommand([&](Dlg& dialog) {
            dialog.SetDlgItemText(c.edit, c.text);
            Press(&dialog, wxID_OK);
            // Taken inside the script, because RunCommand cancels the dialog right after it.
            open = dialog.IsModal();
            // The focus moves when the window system says so.
            zt_test::PumpUntil([&] {
                const wxWindow* window = wxWindow::FindFocus();
                // Keeps the last window seen, so a timeout shows up in the check on focused below
                // with the id that had the focus instead.
                focused = window != nullptr ? window->GetId() : wxID_NONE;
                return focused == c.reported;
            });
            selected = dynamic_cast<wxTextCtrl*>(dialog.GetDlgItem(c.reported))
                           ->GetStringSelection()
                           .utf8_string();
        }));
        EXPECT_TRUE(open) << c.text;
        ASSERT_EQ(messages.shown.size(), 1u) << c.text;
        EXPECT_EQ(messages.shown[0].text, c.message);
        EXPECT_EQ(messages.shown[0].caption, "信息");
        EXPECT_EQ(messages.shown[0].type, zt::MB_OK | zt::MB_ICONWARNING | zt::MB_TOPMOST);
        EXPECT_EQ(focused, c.reported) << c.text;
        // The whole text of the reported edit is selected. In the duplicate case that edit is slot
        // 18 with its default "Q", not the edit that was typed into.
        EXPECT_EQ(selected, c.reported == c.edit ? c.text : "Q");
        EXPECT_EQ(frame_->GetToolKeys(), kDefaultToolKeys);
        EXPECT_FALSE(fs::exists(AckPath()));
    }
}

TEST_F(ShortcutKeyDlgTest, AnImportShowsTheFileAndCancelKeepsTheFrameAndZtAck) {
    zt_test::TempFolder folder;
    const std::string imported = folder / "mine.ack";
    Bytes bytes = KeyFile("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Four header bytes, then slot 2: the "C" is replaced, and the edits read "AB_D" at the start.
    bytes[4 + 2] = 0x01;  // not printable: an empty edit
    ASSERT_TRUE(zt_test::WriteBinaryFile(imported, bytes));
    // The file starts with the default letters, so a write of the imported ones on Cancel would
    // change its bytes.
    ASSERT_TRUE(zt_test::WriteBinaryFile(AckPath(), KeyFile(LettersOf(kDefaultToolKeys))));
    zt::ui::ScriptedDialogs files;
    files.AnswerFile({wxID_OK, {imported}});
    std::string shown;
    ASSERT_TRUE(RunCommand([&](Dlg& dialog) {
        Press(&dialog, Dlg::IDC_IMPORT);
        shown = Edits(dialog);
        Press(&dialog, wxID_CANCEL);
    }));
    EXPECT_EQ(shown, "AB_DEFGHIJKLMNOPQRSTUVWXYZ");
    ASSERT_EQ(files.fileRequests.size(), 1u);
    EXPECT_EQ(files.fileRequests[0].filter, "ack(*.ack)|*.ack|");
    // An unprintable byte leaves its edit empty without a message; the import itself counts as
    // done.
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_EQ(frame_->GetToolKeys(), kDefaultToolKeys);
    EXPECT_EQ(zt_test::ReadAll(AckPath()), KeyFile(LettersOf(kDefaultToolKeys)));
}

TEST_F(ShortcutKeyDlgTest, AShortFileIsRefusedAndAnImportedFaultIsReportedAtOk) {
    zt_test::TempFolder folder;
    const std::string shortFile = folder / "short.ack";
    const std::string oddFile = folder / "odd.ack";
    // One byte short of the full 30, so the last letter is missing.
    ASSERT_TRUE(zt_test::WriteBinaryFile(shortFile, KeyFile("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 29)));
    Bytes odd = KeyFile(LettersOf(kDefaultToolKeys));
    // Slot 5, by default "R", gets a byte outside ASCII and should come up empty.
    odd[4 + 5] = 0xC8;
    ASSERT_TRUE(zt_test::WriteBinaryFile(oddFile, odd));
    zt::ui::ScriptedDialogs files;
    // The answers are used in the order they are queued: the short file for the first import, the
    // odd one for the second.
    files.AnswerFile({wxID_OK, {shortFile}});
    files.AnswerFile({wxID_OK, {oddFile}});
    std::string afterShort, afterOdd;
    bool open = false;
    ASSERT_TRUE(RunCommand([&](Dlg& dialog) {
        dialog.SetDlgItemText(kPencil, "x");  // typed before the import
        Press(&dialog, Dlg::IDC_IMPORT);
        afterShort = Edits(dialog);
        Press(&dialog, Dlg::IDC_IMPORT);
        afterOdd = Edits(dialog);
        Press(&dialog, wxID_OK);
        open = dialog.IsModal();
    }));
    // A refused import leaves the edits alone, including the typed "x", which is still lower case
    // because nothing has been accepted yet.
    EXPECT_EQ(afterShort, "xLSCJRHEGDFTAZBKNWQIUYOMXV");
    // A file that is read replaces every edit, so the typed "x" gives way to "P".
    EXPECT_EQ(afterOdd, "PLSCJ_HEGDFTAZBKNWQIUYOMXV");
    EXPECT_TRUE(open);
    // One message from the refused import and one from OK; the odd file's import adds none.
    ASSERT_EQ(messages_.shown.size(), 2u);
    EXPECT_EQ(messages_.shown[0].text, "打开文件失败");
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    EXPECT_EQ(messages_.shown[1].text, kToolKeyInvalid);
    EXPECT_FALSE(fs::exists(AckPath()));
}

TEST_F(ShortcutKeyDlgTest, AnExportWritesThirtyBytesOnlyOfValidLetters) {
    zt_test::TempFolder folder;
    zt::ui::ScriptedDialogs files;
    files.AnswerFile({wxID_OK, {folder / "keys"}});  // typed without an extension
    ASSERT_TRUE(RunCommand([&](Dlg& dialog) {
        dialog.SetDlgItemText(kPencil, "");
        Press(&dialog, Dlg::IDC_EXPORT);  // refused before the file dialog
        dialog.SetDlgItemText(kPencil, "p");
        // "G" and "Q" change places between slots 8 and 18, so the 26 letters stay distinct and
        // the second export passes the check.
        dialog.SetDlgItemText(kDeleteColumn, "G");
        dialog.SetDlgItemText(kPencil + 8, "Q");  // "空心菱形" takes the letter "删除列" left
        Press(&dialog, Dlg::IDC_EXPORT);
        Press(&dialog, wxID_CANCEL);
    }));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, kToolKeyInvalid);
    // Two presses but one request: the refused export never asked for a file name.
    ASSERT_EQ(files.fileRequests.size(), 1u);
    EXPECT_EQ(files.fileRequests[0].style, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    // The export adds the extension to "keys" and writes the typed "p" as a capital.
    EXPECT_EQ(zt_test::ReadAll(folder / "keys.ack"), KeyFile("PLSCJRHEQDFTAZBKNWGIUYOMXV"));
    // Cancel after the export: the frame and zt.ack keep theirs.
    EXPECT_EQ(frame_->GetToolKeys(), kDefaultToolKeys);
    EXPECT_FALSE(fs::exists(AckPath()));
}

TEST_F(ShortcutKeyDlgTest, AZtAckThatCannotBeWrittenIsToldAndTheFrameStillTakesTheLetters) {
    // A folder in the file's place: no file can replace it.
    ASSERT_TRUE(fs::create_directory(AckPath()));
    ASSERT_TRUE(RunCommand([&](Dlg& dialog) {
        // A valid swap with slot 18, so the letter checks pass and the write to disk is what
        // fails.
        dialog.SetDlgItemText(kPencil, "Q");
        dialog.SetDlgItemText(kDeleteColumn, "P");
        Press(&dialog, wxID_OK);
    }));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, AckPath() + "\n保存文件失败");
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    // The failed write does not hold the letters back: the frame has them, and the key below works
    // at once.
    EXPECT_EQ(frame_->GetToolKeys()[0], 'Q');
    EXPECT_TRUE(zt_test::SendKey(Pattern(), 'Q'));
    EXPECT_EQ(Doc().GetCurTool(), 3);
    EXPECT_TRUE(fs::is_directory(AckPath()));
    const std::string src = program_ / "Src";
    // A default-constructed iterator marks the end, so the distance counts the entries. The one
    // entry is the zt.ack folder itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(src), fs::directory_iterator{}), 1)
        << "no temp file left";
}

}  // namespace shortcut_key_dlg_test
}  // namespace korvane

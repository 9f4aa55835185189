#include "korvane/document/note_text.h"

#include <gtest/gtest.h>

#include <string>

#include "korvane/document/korvane_doc.h"

namespace note_text_test {

TEST(NoteText, BytesShowAsTextWithQuestionMarksForWhatIsNotGbk) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"\xBB\xA8\xD1\xF9 ok", "花样 ok"},
        {"\xFF", "?"},
        {"a\x81", "a?"},                  // a lead byte at the end
        {"\x81 \xBB\xA8", "? 花"},         // a lead byte before a space; the pair after is sound
        {"\xBB\xA8\xFF\x41", "花?A"},     // 0xFF 0x41 is no pair: only the 0xFF is lost
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(korvane::NoteTextFromBytes(c.bytes), c.text) << c.text;
}

TEST(NoteText, TextBecomesGbkWithQuestionMarksForWhatGbkLacks) {
    EXPECT_EQ(korvane::NoteBytesFromText("花样 ok"), "\xBB\xA8\xD1\xF9 ok");
    EXPECT_EQ(korvane::NoteBytesFromText("a😀b"), "a?b");
    EXPECT_EQ(korvane::NoteBytesFromText("a\xFF"), "a?");  // not UTF-8 either
}

TEST(NoteText, DocumentKeepsTheBytesAndShowsTheText) {
    korvane::CKorvaneDoc doc;
    doc.SetNoteBytes("\xBB\xA8\xFF");
    EXPECT_EQ(doc.GetNote(), "花?");
    EXPECT_EQ(doc.GetNoteBytes(), "\xBB\xA8\xFF");
    doc.SetNote("样");
    EXPECT_EQ(doc.GetNoteBytes(), "\xD1\xF9");
}

}  // namespace note_text_test

/*
 * Pins down the byte layout of a project file by encoding and decoding it in memory.
 * ExpectedPlainFile spells out the bytes of one small design by hand and PlainProject builds the
 * same design as a structure. The tests change one side or the other, so a layout change has to be
 * made in both helpers. Most decoding tests work on bytes that the encoder produced or on edited
 * copies of the plain file, which lets them cover older versions, overlong notes and files cut off
 * in the middle.
 */
#include "korvane/document/project_file_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/byte_order.h"

namespace project_file_format_test {

using Bytes = std::vector<uint8_t>;
using korvane::SchProject;
using korvane::SchReadStatus;

// The header of a 10 × 4 design of controller type 5, machine kind 2, with the zt.ini
// defaults of bytes 19-21, then the tables of a design without back-jacquard table or
// note.
Bytes ExpectedPlainFile() {
    // The fixed header fills bytes 0-99, the start sides 100-115, W and H 116-117, the note length
    // 118-119, the pairs 120-135 and the locks 136-151, 152 bytes in all. The tests below rely on
    // these offsets, which hold for the note only while W and H are zero, because table cells come
    // before it.
    Bytes b(100, 0);
    b[0] = 'Z';
    b[1] = 'T';
    b[3] = 5;
    b[4] = 5;
    b[5] = 2;
    b[8] = 10;
    b[10] = 4;
    b[12] = 130;
    b[19] = 16;
    b[20] = 1;
    b[21] = 12;
    for (int c = 0; c < 16; ++c) b.push_back(c < 8 ? 0 : 1);  // start sides
    b.insert(b.end(), {0, 0});                               // W, H
    b.insert(b.end(), {0, 0});                               // N
    b.insert(b.end(), 32, 0);                                // pairs, locks
    return b;
}

SchProject PlainProject() {
    SchProject p;
    // The top four bits give controller type 5 and the next four machine kind 2, the values
    // expected in header bytes 4 and 5.
    korvane::SetSchOptionBytes(p, 0x52000000u);
    p.width = 10;
    p.height = 4;
    p.hllwLen = 16;
    p.ztModePlusOne = 1;
    p.stitchNum = 12;
    for (int c = 8; c < 16; ++c) p.startSides[c] = 1;
    return p;
}

TEST(SchFormat, PlainDesignGivesTheDocumentedBytes) {
    EXPECT_EQ(korvane::EncodeSchFile(PlainProject()), ExpectedPlainFile());
}

TEST(SchFormat, OptionWordBitsLandInHeaderBytesFourToSeven) {
    struct Case {
        uint32_t word;
        uint8_t type, kind, rdf, flags;
    };
    // Bit 20 has header byte 6 to itself, so the flag byte skips it: bits 16-19 become 0x01-0x08,
    // bits 21-23 become 0x10-0x40 and bit 8 becomes 0x80. The last row sets only bits that the
    // header does not store.
    const Case cases[] = {
        {0x30000000u, 3, 0, 0, 0},    {0x0F000000u, 0, 15, 0, 0},
        {1u << 20, 0, 0, 1, 0},       {1u << 16, 0, 0, 0, 0x01},
        {1u << 17, 0, 0, 0, 0x02},    {1u << 18, 0, 0, 0, 0x04},
        {1u << 19, 0, 0, 0, 0x08},    {1u << 21, 0, 0, 0, 0x10},
        {1u << 22, 0, 0, 0, 0x20},    {1u << 23, 0, 0, 0, 0x40},
        {1u << 8, 0, 0, 0, 0x80},     {0x000000FFu | 0x0000FE00u, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SchProject p = PlainProject();
        korvane::SetSchOptionBytes(p, c.word);
        const Bytes b = korvane::EncodeSchFile(p);
        EXPECT_EQ(b[4], c.type) << std::hex << c.word;
        EXPECT_EQ(b[5], c.kind) << std::hex << c.word;
        EXPECT_EQ(b[6], c.rdf) << std::hex << c.word;
        EXPECT_EQ(b[7], c.flags) << std::hex << c.word;

        // Reading the bytes over a word with every other bit set keeps those bits and
        // gives back exactly the named ones.
        SchProject read;
        ASSERT_EQ(korvane::DecodeSchFile(b, read), SchReadStatus::Ok);
        // Bits 0-15 without bit 8. For the word 1 << 8 the first check below expects 0x0000FFFF
        // and the second 0x00000100.
        const uint32_t unnamed = 0x0000FEFFu;
        EXPECT_EQ(korvane::OptionWordFromSch(0xFFFFFFFFu, read),
                  (c.word & ~unnamed) | unnamed)
            << std::hex << c.word;
        EXPECT_EQ(korvane::OptionWordFromSch(0, read), c.word & ~unnamed) << std::hex << c.word;
    }
}

TEST(SchFormat, TablesAndNoteInTheirPlaces) {
    SchProject p = PlainProject();
    p.tflwWidth = 3;
    p.tflwHeight = 2;
    p.tflwCells = {1, 0, 1, 0, 1, 1};
    p.note = "\xBB\xA8\xD1\xF9";  // "花样" in GBK
    for (int c = 0; c < 16; ++c) {
        p.gauzePairs[c] = static_cast<uint8_t>(16 - c);
        p.gauzeLocks[c] = static_cast<uint8_t>(c % 3);
    }
    p.multiKnit.bPieces = 3;
    p.multiKnit.bGauze[15] = 0x21;
    const Bytes b = korvane::EncodeSchFile(p);

    Bytes expected = ExpectedPlainFile();
    // Drops the 36 plain bytes after the start sides, since the table cells and the note shift
    // everything that follows them.
    expected.resize(116);
    expected[22] = 3;
    // The gauze bytes start at 24, two after the piece count, so the last of the sixteen is byte
    // 39, still inside the header.
    expected[22 + 2 + 15] = 0x21;
    expected.insert(expected.end(), {3, 2, 1, 0, 1, 0, 1, 1});
    expected.insert(expected.end(), {5, 0, 0xBB, 0xA8, 0xD1, 0xF9, 0});  // GBK and its zero
    for (int c = 0; c < 16; ++c) expected.push_back(static_cast<uint8_t>(16 - c));
    for (int c = 0; c < 16; ++c) expected.push_back(static_cast<uint8_t>(c % 3));
    EXPECT_EQ(b, expected);

    SchProject read;
    ASSERT_EQ(korvane::DecodeSchFile(b, read), SchReadStatus::Ok);
    EXPECT_EQ(read.tflwWidth, 3);
    EXPECT_EQ(read.tflwHeight, 2);
    EXPECT_EQ(read.tflwCells, p.tflwCells);
    EXPECT_EQ(read.note, p.note);
    EXPECT_EQ(read.gauzePairs, p.gauzePairs);
    EXPECT_EQ(read.gauzeLocks, p.gauzeLocks);
    EXPECT_EQ(read.multiKnit.bPieces, 3);
    EXPECT_EQ(read.multiKnit.bGauze[15], 0x21);
    EXPECT_EQ(read.startSides, p.startSides);
}

TEST(SchFormat, OlderVersionsCarryNoPairAndLockTables) {
    for (const uint8_t version : {1, 2, 3, 4}) {
        Bytes b = ExpectedPlainFile();
        b[3] = version;
        // Bytes where version 5 keeps the tables are not read.
        for (size_t i = b.size() - 32; i < b.size(); ++i) b[i] = 7;
        SchProject read;
        ASSERT_EQ(korvane::DecodeSchFile(b, read), SchReadStatus::Ok) << int(version);
        EXPECT_EQ(read.version, version);
        EXPECT_EQ(read.gauzePairs, (std::array<uint8_t, 16>{})) << int(version);
        EXPECT_EQ(read.gauzeLocks, (std::array<uint8_t, 16>{})) << int(version);
        // Nor are they written for such a version.
        EXPECT_EQ(korvane::EncodeSchFile(read).size(), b.size() - 32) << int(version);
    }
}

TEST(SchFormat, LongNoteKeepsTheBufferAndTheTablesAfterIt) {
    // A stored note of 2000 bytes (1999 'a' and its zero), as an older writer could leave.
    Bytes b = ExpectedPlainFile();
    // Keeps the header, the start sides and an empty W and H; the length then follows low byte
    // first, 0x07D0 = 2000.
    b.resize(100 + 16 + 2);
    b.insert(b.end(), {0xD0, 0x07});
    b.insert(b.end(), 1999, 'a');
    b.push_back(0);
    for (int i = 0; i < 32; ++i) b.push_back(static_cast<uint8_t>(i + 1));
    SchProject read;
    ASSERT_EQ(korvane::DecodeSchFile(b, read), SchReadStatus::Ok);
    // Only 1023 bytes of text are kept, yet the reader has to step over all 2000 stored ones.
    // Otherwise the pair and lock checks below would find the letter 'a' instead of 1 and 32.
    EXPECT_EQ(read.note, std::string(1023, 'a'));
    EXPECT_EQ(read.gauzePairs[0], 1);
    EXPECT_EQ(read.gauzeLocks[15], 32);
}

TEST(SchFormat, WrittenNoteFitsTheReadersBuffer) {
    SchProject p = PlainProject();
    // 600 two-byte characters "花": 1200 bytes; cut at a character boundary below 1024.
    std::string note;
    for (int i = 0; i < 600; ++i) note += "\xBB\xA8";
    p.note = note;
    const Bytes b = korvane::EncodeSchFile(p);
    // 1023 bytes of text would fit beside the zero, but the 512th character would be split, so
    // 1022 bytes stay and the stored length counts one more.
    EXPECT_EQ(zt::GetI16LE(&b[118]), 1023);  // 511 characters and the zero
    EXPECT_EQ(b[118 + 2 + 1022], 0);
    SchProject read;
    ASSERT_EQ(korvane::DecodeSchFile(b, read), SchReadStatus::Ok);
    EXPECT_EQ(read.note, note.substr(0, 1022));
}

TEST(SchFormat, NoteBytesThatAreNotGbkTravelUnchanged) {
    const std::string notes[] = {
        "\xFF",                                  // a byte GBK never uses
        "a\x81",                                 // a lead byte with nothing after it
        "\x81 \xBB\xA8",                         // a lead byte before a space, then "花"
        "\xBB",                                  // a lone lead byte
        std::string(1022, 'a').append("\xD1"),  // the buffer full, ending in a lead byte
    };
    // The last note has 1023 bytes and fills the limit exactly, giving a stored length of 1024.
    // Its final lead byte has to survive: cutting at a character boundary applies only to notes
    // that are too long.
    for (const std::string& note : notes) {
        SchProject p = PlainProject();
        p.note = note;
        const Bytes b = korvane::EncodeSchFile(p);
        ASSERT_EQ(zt::GetI16LE(&b[118]), static_cast<int16_t>(note.size() + 1));
        EXPECT_EQ(std::string(b.begin() + 120, b.begin() + 120 + note.size()), note);
        SchProject read;
        ASSERT_EQ(korvane::DecodeSchFile(b, read), SchReadStatus::Ok);
        EXPECT_EQ(read.note, note);
    }
}

TEST(SchFormat, BadHeadersAndShortTables) {
    const Bytes good = ExpectedPlainFile();
    // Returns a changed copy, so each row of the table starts from the same sound file.
    auto with = [&good](size_t at, uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    struct Case {
        const char* what;
        Bytes file;
        SchReadStatus status;
    };
    const Case cases[] = {
        {"empty", Bytes(), SchReadStatus::BadHeader},
        {"99 bytes", Bytes(good.begin(), good.begin() + 99), SchReadStatus::BadHeader},
        {"no ZT", with(1, 'X'), SchReadStatus::BadHeader},
        {"controller type 6", with(4, 6), SchReadStatus::BadHeader},
        {"width 0", with(8, 0), SchReadStatus::BadHeader},
        {"height 0", with(10, 0), SchReadStatus::BadHeader},
        {"header only", Bytes(good.begin(), good.begin() + 100), SchReadStatus::ShortTables},
        {"no lock table", Bytes(good.begin(), good.end() - 1), SchReadStatus::ShortTables},
        {"jacquard cells missing", [&] {
             Bytes b(good.begin(), good.begin() + 116);
             // A 4 × 4 table needs 16 cells and only two follow.
             b.insert(b.end(), {4, 4, 1, 1});
             return b;
         }(), SchReadStatus::ShortTables},
        {"note longer than the file", [&] {
             Bytes b(good.begin(), good.begin() + 118);
             b.insert(b.end(), {10, 0, 'a'});
             return b;
         }(), SchReadStatus::ShortTables},
        {"negative note length", [&] {
             Bytes b = good;
             // Both bytes 0xFF make the signed length -1, which the decoder accepts instead of
             // reporting short tables.
             b[118] = 0xFF;
             b[119] = 0xFF;
             return b;
         }(), SchReadStatus::Ok},
    };
    for (const Case& c : cases) {
        SchProject read;
        EXPECT_EQ(korvane::DecodeSchFile(c.file, read), c.status) << c.what;
    }
    // A short file keeps what it held in whole.
    Bytes shortTail(good.begin(), good.begin() + 118);
    // The 118 bytes end just before the note length, so the header and start sides are complete
    // and must be filled in although the status is ShortTables.
    shortTail[100] = 1;
    SchProject read;
    ASSERT_EQ(korvane::DecodeSchFile(shortTail, read), SchReadStatus::ShortTables);
    EXPECT_EQ(read.startSides[0], 1);
    EXPECT_EQ(read.width, 10);
}

}  // namespace project_file_format_test

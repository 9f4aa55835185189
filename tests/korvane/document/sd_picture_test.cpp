/*
 * Checks the path of an SD picture from file bytes to the design. DecodeSdsStream expands the
 * compressed stream, ReadSdPicture turns its code and run pairs into padded rows and reports a
 * status, and ImportSdPicture puts those rows into plane 0 as one undo step. The import answers 1
 * for a picture placed, 0 for a file that is no picture and -1 for one it refuses with a message.
 * The files are built by the helper's encoder and pass through a temporary folder, so the encoder
 * is itself checked against the decoder first.
 */
#include "korvane/document/sd_picture.h"

#include <gtest/gtest.h>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "platform/win/message_box.h"
#include "tests/korvane/document/doc_contents.h"
#include "tests/korvane/document/sd_test_files.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace sd_picture_test {

using Bytes = std::vector<uint8_t>;
using korvane_test::EncodeSds;
using korvane_test::PictureData;
using korvane_test::SdFile;

class SdPictureTest : public ::testing::Test {
protected:
    // Calls without a name share p.dat, so a loop needs only one file. The check is an EXPECT
    // because a gtest ASSERT cannot be used in a function that returns a value.
    std::string Write(const Bytes& bytes, const std::string& name = "p.dat") {
        const std::string path = folder_ / name;
        EXPECT_TRUE(zt_test::WriteBinaryFile(path, bytes));
        return path;
    }
    // Returns only the status; the picture itself is left in picture_ for the test to look at.
    int Read(const Bytes& bytes) { return ReadSdPicture(Write(bytes), picture_); }

    zt_test::TempFolder folder_;
    SdPicture picture_;
};

TEST_F(SdPictureTest, TheTestsEncoderDecodesToItsInput) {
    Bytes input = PictureData(99, 2, {{3, 50}, {4, 50}, {0, 100}, {7, 1}, {8, 99}});
    for (int i = 0; i < 300; ++i) input.push_back(static_cast<uint8_t>(i * i % 251));
    const Bytes stream = EncodeSds(input);
    // A stream of literals alone would be longer than its input, nine bits for each byte, so this
    // proves that the copy path gets exercised.
    EXPECT_LT(stream.size(), input.size());  // references were made
    // The stream starts at byte 68. Zeros do for the header, as DecodeSdsStream does not ask for
    // the signature.
    Bytes file(68, 0);
    file.insert(file.end(), stream.begin(), stream.end());
    EXPECT_EQ(DecodeSdsStream(file), input);
}

TEST_F(SdPictureTest, ReferencesReadTheRingAsItIsWritten) {
    // Flags 0b10: one literal 'x', then a reference to the ring position just written
    // (4078), 5 bytes long, that copies the byte it writes.
    Bytes file(68, 0);
    // The lowest flag bit is set for the literal, and the next is clear for the reference. 0xEE
    // with the high half of 0xF2 gives position 0xFEE = 4078, and the low half gives 2 + 3 = 5
    // bytes, so six x in all.
    file.insert(file.end(), {0x01, 'x', 0xEE, 0xF2});
    EXPECT_EQ(DecodeSdsStream(file), (Bytes{'x', 'x', 'x', 'x', 'x', 'x'}));
    // A reference cut after its first byte ends the stream.
    file.pop_back();
    EXPECT_EQ(DecodeSdsStream(file), Bytes{'x'});
}

TEST_F(SdPictureTest, RunsFillRowsPaddedToFour) {
    // Sizes are stored less one, so 4 and 1 mean 5 × 2. Each row then takes 8 bytes, the last
    // three of them zero.
    ASSERT_EQ(Read(SdFile(PictureData(4, 1, {{1, 2}, {2, 3}, {9, 5}}))), kSdRead);
    EXPECT_EQ(picture_.width, 5);
    EXPECT_EQ(picture_.height, 2);
    EXPECT_EQ(picture_.codes, (Bytes{1, 1, 2, 2, 2, 0, 0, 0, 9, 9, 9, 9, 9, 0, 0, 0}));
}

TEST_F(SdPictureTest, RowsPastTheLastPairStayEmpty) {
    // The picture is 2 × 3 in rows of 4 bytes. The pairs end after one cell of the second row, and
    // what remains stays 0.
    ASSERT_EQ(Read(SdFile(PictureData(1, 2, {{6, 2}, {5, 1}}))), kSdRead);
    EXPECT_EQ(picture_.codes, (Bytes{6, 6, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SdPictureTest, StatusesOfFilesThatAreNoPicture) {
    struct Case {
        Bytes file;
        int status;
    };
    const Case cases[] = {
        {{}, kSdEmptyFile},
        {SdFile(PictureData(4, 1, {}), 'D'), kSdNotPicture},
        {{'S', 'D'}, kSdNotPicture},
        {{'B', 'M', 'S', 0}, kSdNotPicture},
        {Bytes{'S', 'D', 'S'}, kSdNotPicture},                   // no stream
        {SdFile(Bytes{0, 0, 1, 0, 4, 0, 1, 0}), kSdNotPicture},  // non-zero first bytes
        {SdFile(PictureData(0xFFFF, 1, {{1, 1}})), kSdNoCells},  // width wraps to 0
        {SdFile(PictureData(1, 0xFFFF, {{1, 1}})), kSdNoCells},
        {SdFile(PictureData(4, 0, {{1, 3}, {2, 3}})), kSdRunPastEdge},
        {SdFile(PictureData(2048, 0, {{1, 1}})), kSdTooLarge},      // 2,049 columns
        {SdFile(PictureData(2047, 32767, {{1, 1}})), kSdTooLarge},  // 32,768 rows
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that codes found afterwards can only come from this read.
        picture_ = {};
        EXPECT_EQ(Read(c.file), c.status) << c.file.size();
        EXPECT_TRUE(picture_.codes.empty());
    }
    EXPECT_EQ(ReadSdPicture(folder_ / "missing", picture_), kSdCannotOpen);
}

TEST_F(SdPictureTest, ARunPastTheEdgeIsNotPainted) {
    // 4 + 2 fits a 6-wide row; the row's 3 after it would pass the edge.
    EXPECT_EQ(Read(SdFile(PictureData(5, 0, {{1, 4}, {2, 2}}))), kSdRead);
    // 4 + 3 = 7 fails the whole file; the run is neither clipped nor carried into the next row.
    EXPECT_EQ(Read(SdFile(PictureData(5, 0, {{1, 4}, {2, 3}}))), kSdRunPastEdge);
}

class SdImportTest : public SdPictureTest {
protected:
    // The 9 lies at the first cell, where a picture lands, and the 8 in row 4, above the two-row
    // picture of the first test. Together they show what an import overwrites and what it leaves.
    SdImportTest() {
        EXPECT_TRUE(doc_.CreateCanvas(6, 4));
        doc_.GetPlane(0)[0] = 9;
        doc_.GetPlane(0)[doc_.GetRowStride() * 3 + 5] = 8;
    }

    zt::ScriptedMessageBoxes boxes_;
    CKorvaneDoc doc_;
};

TEST_F(SdImportTest, APictureAsWideAsTheCanvasLandsInPlane0AsOneStep) {
    const korvane_test::Parts before = korvane_test::Contents(doc_);
    const std::string path = Write(SdFile(PictureData(5, 1, {{1, 6}, {2, 1}, {3, 5}})));
    ASSERT_EQ(ImportSdPicture(doc_, path), 1);
    const uint8_t* plane = doc_.GetPlane(0);
    // The fixed steps of 8 rely on a 6-wide canvas having a row stride of 8.
    EXPECT_EQ(Bytes(plane, plane + 8), (Bytes{1, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(Bytes(plane + 8, plane + 16), (Bytes{2, 3, 3, 3, 3, 3, 0, 0}));
    EXPECT_EQ(plane[doc_.GetRowStride() * 3 + 5], 8);  // above the picture
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_TRUE(boxes_.shown.empty());

    // One undo has to bring back the 9 that the picture covered.
    ASSERT_TRUE(OnUndo(doc_));
    EXPECT_EQ(korvane_test::Contents(doc_), before);
}

TEST_F(SdImportTest, OneColumnWiderAsksForALargerCanvas) {
    const korvane_test::Parts before = korvane_test::Contents(doc_);
    ASSERT_EQ(ImportSdPicture(doc_, Write(SdFile(PictureData(6, 0, {{1, 7}})))), -1);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "画布过小，请重新调整画布大小");
    EXPECT_EQ(boxes_.shown[0].caption, "警告");
    EXPECT_EQ(korvane_test::Contents(doc_), before);
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(SdImportTest, APictureBeyondTheLimitsCannotBeOpened) {
    // At 4,001 columns the picture is also wider than the canvas, yet the size limit decides which
    // message appears.
    ASSERT_EQ(ImportSdPicture(doc_, Write(SdFile(PictureData(4000, 0, {{1, 7}})))), -1);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "打开文件失败");
}

TEST_F(SdImportTest, AFileThatIsNoPictureIsLeftToTheNeedleFileReader) {
    const korvane_test::Parts before = korvane_test::Contents(doc_);
    // The first file lacks the signature; the second has it, but its run of 9 passes a 4-wide row.
    // Both give 0 without a message.
    for (const Bytes& file : {Bytes{3, 0, 1, 0, 1, 2, 3}, SdFile(PictureData(3, 0, {{1, 9}}))}) {
        EXPECT_EQ(ImportSdPicture(doc_, Write(file)), 0);
    }
    EXPECT_TRUE(boxes_.shown.empty());
    EXPECT_EQ(korvane_test::Contents(doc_), before);
}

// Truncated and bit-flipped pictures: a status, no read outside the file, and the design
// written only with a whole picture.
TEST_F(SdImportTest, DamagedPicturesFailCleanly) {
    const Bytes file = SdFile(PictureData(5, 3, {{1, 6}, {2, 3}, {4, 3}, {5, 6}, {6, 6}}));
    const korvane_test::Parts before = korvane_test::Contents(doc_);
    for (size_t size = 0; size < file.size(); size += 3) {
        const int status = ImportSdPicture(doc_, Write(Bytes(file.begin(), file.begin() + size)));
        // A cut file may still import, since rows without pairs count as empty; only the other
        // results must leave the design alone.
        if (status != 1) { EXPECT_EQ(korvane_test::Contents(doc_), before) << size; }
    }
    // Steps of 5 reach each of the eight bit positions in turn, because 5 and 8 share no factor.
    for (size_t bit = 0; bit < file.size() * 8; bit += 5) {
        Bytes flipped = file;
        flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        SdPicture picture;
        const int status = ReadSdPicture(Write(flipped), picture);
        if (status == kSdRead) {
            // A flip can change the stored size, so the length is checked against the size that
            // was read, with the width rounded up to a multiple of four: 6 becomes 8.
            EXPECT_EQ(picture.codes.size(),
                      ((picture.width + 3) & ~3) * static_cast<size_t>(picture.height));
        } else {
            EXPECT_TRUE(picture.codes.empty());
        }
    }
}

}  // namespace sd_picture_test
}  // namespace korvane

/*
 * Exercises the document object from creation to layer copying: canvas allocation and its limits,
 * the option word built from zt.ini, the new-design sequence, and copies between planes with their
 * undo step. Tests that depend on settings run in a fixture with a private program folder and
 * write their zt.ini before calling the document, since the settings are read during the call. A
 * new design takes its size from the ini or from a callback, then picks up the colour, option
 * word, template files and strip defaults. The user macro library is shared by the whole process,
 * not owned by a document, so tests that alter it put the zeros back.
 */
#include "korvane/document/korvane_doc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "korvane/document/undo_steps.h"
#include "korvane/document/user_macros.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace korvane_doc_test {

using korvane::CKorvaneDoc;

// Points the program folder at a private folder for the test's zt.ini.
class KorvaneDocIniTest : public ::testing::Test {
protected:
    void WriteIni(const std::string& text) {
        ASSERT_TRUE(m_folder.WriteIni(text));
    }
    zt_test::ScopedProgramFolder m_folder;
};

TEST(KorvaneDocTest, NewObjectHoldsItsCreationValues) {
    CKorvaneDoc doc;
    EXPECT_FALSE(doc.HasCanvas());
    EXPECT_EQ(doc.GetPlane(0), nullptr);
    EXPECT_EQ(doc.GetOptData(), nullptr);
    EXPECT_EQ(doc.GetCellSize(), 20);
    EXPECT_EQ(doc.GetShowStitch(), 1);
    EXPECT_EQ(doc.GetModeBits(), 4u);
    EXPECT_EQ(doc.GetHideFlag(), 0);
    EXPECT_EQ(doc.GetCurTool(), 0);
    EXPECT_FALSE(doc.IsModified());
    // Carriers 1 to 8 start on side 0, carriers 9 to 16 on side 1.
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(doc.GauzeStartSides()[c], c < 8 ? 0 : 1) << "carrier " << c + 1;
    }
    // The continuation-piece block as its side file holds it.
    uint8_t bytes[sizeof(korvane::tagNEXTPIECE)];
    // Compared as raw bytes because the block is stored in that form: a field moved or resized
    // would shift the 2, 4 and 6 away from offsets 28, 42 and 56.
    std::memcpy(bytes, &doc.NextPiece(), sizeof bytes);
    for (size_t i = 0; i < sizeof bytes; ++i) {
        const uint8_t expected = i == 28 ? 2 : i == 42 ? 4 : i == 56 ? 6 : 0;
        EXPECT_EQ(bytes[i], expected) << "byte " << i;
    }
    EXPECT_EQ(doc.GetBackJqdWidth(), 0);
    EXPECT_TRUE(doc.GetBackJqd().empty());
}

// Rows are padded to a multiple of four, so width 5 gives stride 8 and a plane of 8 * 3 = 24
// bytes. The fill colour covers the padding too. The option strip has 132 bytes a row whatever the
// width.
TEST(KorvaneDocTest, CanvasFillsPlaneZeroWithPaddingAndClearsTheRest) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(5, 3, 7));
    EXPECT_EQ(doc.GetRowStride(), 8);
    ASSERT_EQ(doc.GetPlaneSize(), 24u);
    ASSERT_EQ(doc.GetOptSize(), 3u * 132u);
    for (size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(doc.GetPlane(0)[i], 7) << i;
        EXPECT_EQ(doc.GetPlane(1)[i], 0) << i;
        EXPECT_EQ(doc.GetPlane(2)[i], 0) << i;
    }
    for (size_t i = 0; i < doc.GetOptSize(); ++i) ASSERT_EQ(doc.GetOptData()[i], 0) << i;
    // Planes are numbered 0 to 2; an index on either side gives null.
    EXPECT_EQ(doc.GetPlane(3), nullptr);
    EXPECT_EQ(doc.GetPlane(-1), nullptr);
}

TEST(KorvaneDocTest, InvalidCanvasSizeChangesNothing) {
    struct Case {
        int32_t width, height;
    };
    // A side has to lie within 1 to 65535, and the cell count is limited as well: 2048 x 32768
    // fails though each side is in range, and so does 65535 x 65535.
    const Case cases[] = {{0, 5}, {5, 0}, {-1, 5}, {65536, 1}, {1, 65536}, {2048, 32768},
                          {65535, 65535}};
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(4, 2, 9));
    for (const Case& c : cases) {
        EXPECT_FALSE(doc.CreateCanvas(c.width, c.height)) << c.width << "x" << c.height;
        EXPECT_EQ(doc.GetWidth(), 4);
        EXPECT_EQ(doc.GetHeight(), 2);
        // Byte 7 is the last of the 4 x 2 plane, so the old canvas is still there in full length
        // with its fill colour.
        EXPECT_EQ(doc.GetPlane(0)[7], 9);
    }
    // The largest editor canvas, and a narrow tall one of no more cells, are accepted.
    EXPECT_TRUE(CKorvaneDoc::IsValidCanvasSize(2048, 32767));
    EXPECT_TRUE(CKorvaneDoc::IsValidCanvasSize(4, 65535));
}

// This grid has no row padding: 3 x 2 takes exactly 6 bytes. A zero in one dimension empties the
// grid and zeroes the other dimension too, so width and height agree with the empty data.
TEST(KorvaneDocTest, BackJacquardSize) {
    CKorvaneDoc doc;
    doc.SetBackJqdSize(3, 2);
    EXPECT_EQ(doc.GetBackJqd().size(), 6u);
    doc.BackJqd()[5] = 1;
    doc.SetBackJqdSize(0, 4);
    EXPECT_EQ(doc.GetBackJqdWidth(), 0);
    EXPECT_EQ(doc.GetBackJqdHeight(), 0);
    EXPECT_TRUE(doc.GetBackJqd().empty());
}

TEST(KorvaneDocTest, MovedDocumentKeepsItsData) {
    CKorvaneDoc read;
    ASSERT_TRUE(read.CreateCanvas(3, 2, 5));
    read.SetNote("说明");
    read.SetMachineFlags(0x31000000u);
    CKorvaneDoc open;
    // The target already has a larger canvas, so the move has to replace existing planes as well
    // as fill empty ones.
    ASSERT_TRUE(open.CreateCanvas(8, 8, 1));
    open = std::move(read);
    EXPECT_EQ(open.GetWidth(), 3);
    EXPECT_EQ(open.GetPlane(0)[0], 5);
    EXPECT_EQ(open.GetNote(), "说明");
    // The top hex digit of the option word is the controller type, the one after it the machine
    // kind.
    EXPECT_EQ(open.GetControllerType(), 3);
    EXPECT_EQ(open.GetMachineKind(), 1);
}

// ---- Option word ----

TEST_F(KorvaneDocIniTest, OptionWordDefaultsWithoutIni) {
    // Only the machine kind has a non-zero default (1).
    EXPECT_EQ(korvane::ReadMachineFlagsFromIni(), 0x01000000u);
}

// Cases that don't set the machine kind still carry its default, 0x01000000.
TEST_F(KorvaneDocIniTest, OptionWordFromEachKey) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        uint32_t flags;
    };
    // Tovarn is masked to four bits, so 17 becomes 1 and -1 becomes 15. SingleLock puts its bits
    // 0, 2 and 3 at 0x10000, 0x40000 and 0x80000; the place between them, 0x20000, belongs to
    // GauzeLock, which is why SingleLock = 2 adds nothing and 15 gives 0xD0000.
    const Case cases[] = {
        {"Compile", "Tovarn", "3", 0x31000000u},
        {"Compile", "Tovarn", "17", 0x11000000u},  // masked to 4 bits
        {"Compile", "Tovarn", "-1", 0xF1000000u},
        {"MachineType", "MachineType", "2", 0x02000000u},
        {"MachineType", "MachineType", "0", 0x00000000u},
        {"MachineType", "MachineType", "18", 0x02000000u},
        {"Compile", "DROP_FOR_TRAN", "1", 0x01800000u},
        {"Compile", "DROP_FOR_TRAN", "2", 0x01000000u},  // bit 0 only
        {"MachineType", "KANGT", "3", 0x01200000u},
        {"MachineType", "RDF", "1", 0x01100000u},
        {"MachineType", "SingleLock", "1", 0x01010000u},
        {"MachineType", "SingleLock", "2", 0x01000000u},  // bit 1 has no place
        {"MachineType", "SingleLock", "4", 0x01040000u},
        {"MachineType", "SingleLock", "8", 0x01080000u},
        {"MachineType", "SingleLock", "15", 0x010D0000u},
        {"MachineType", "GauzeLock", "1", 0x01020000u},
        {"Compile", "AUTO_ADD_NEEDLE", "1", 0x01000100u},
    };
    for (const Case& c : cases) {
        // The ini is written anew with a single key, so nothing carries over from the case before.
        WriteIni(std::string("[") + c.section + "]\n" + c.key + "=" + c.value + "\n");
        EXPECT_EQ(korvane::ReadMachineFlagsFromIni(), c.flags)
            << c.section << "/" << c.key << "=" << c.value;
    }
}

TEST_F(KorvaneDocIniTest, OptionWordAllKeysTogether) {
    WriteIni(
        "[Compile]\nTovarn=5\nDROP_FOR_TRAN=1\nAUTO_ADD_NEEDLE=1\n"
        "[MachineType]\nMachineType=2\nRDF=1\nSingleLock=13\nGauzeLock=1\nKANGT=1\n");
    // The parts are 0x50000000 and 0x02000000 for type and kind, 0x800000 + 0x200000 + 0x100000
    // for DROP_FOR_TRAN, KANGT and RDF, 0xD0000 for SingleLock 13, 0x20000 for GauzeLock and 0x100
    // for AUTO_ADD_NEEDLE.
    EXPECT_EQ(korvane::ReadMachineFlagsFromIni(), 0x52BF0100u);
}

// ---- New design ----

// The canvas-size dialog's stand-in: counts its calls and answers as set.
struct AskSize {
    bool answer = true;
    int32_t rows = 0;
    int32_t cols = 0;
    int calls = 0;
    // The callback keeps a pointer to this object, so the object has to outlive the call that uses
    // it. Rows and columns are written even when the answer is a cancel.
    CKorvaneDoc::CanvasSizeAsk Fn() {
        return [this](int32_t& r, int32_t& c) {
            ++calls;
            r = rows;
            c = cols;
            return answer;
        };
    }
};

TEST_F(KorvaneDocIniTest, NewDesignTakesFixedSizeColourAndOptionWord) {
    WriteIni(
        "[NewDocument]\nAuto=1\nRows=3\nCols=6\nColor=5\n"
        "[Compile]\nTovarn=1\n");
    AskSize ask;
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument(ask.Fn()));
    // With a usable fixed size the callback must not run at all.
    EXPECT_EQ(ask.calls, 0);
    EXPECT_EQ(doc.GetWidth(), 6);
    EXPECT_EQ(doc.GetHeight(), 3);
    EXPECT_EQ(doc.GetMachineFlags(), 0x11000000u);
    ASSERT_EQ(doc.GetPlaneSize(), 24u);
    for (size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(doc.GetPlane(0)[i], 5) << i;  // padding included
        EXPECT_EQ(doc.GetPlane(1)[i], 0) << i;
        EXPECT_EQ(doc.GetPlane(2)[i], 0) << i;
    }
    for (size_t i = 0; i < doc.GetOptSize(); ++i) ASSERT_EQ(doc.GetOptData()[i], 0) << i;
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(KorvaneDocIniTest, NewDesignAsksForTheSizeUnlessFixed) {
    struct Case {
        const char* ini;
        bool asks;
    };
    // A missing, non-positive or too large size is not corrected but leads to the question. The
    // editor's limits are tighter than those of the canvas: 40000 rows are refused here, while
    // IsValidCanvasSize accepts 65535 at width 4. Auto counts as set for values other than 1, as
    // the last case shows.
    const Case cases[] = {
        {"", true},
        {"[NewDocument]\nAuto=0\nRows=10\nCols=10\n", true},
        {"[NewDocument]\nAuto=1\nRows=0\nCols=10\n", true},
        {"[NewDocument]\nAuto=1\nRows=10\nCols=-2\n", true},
        {"[NewDocument]\nAuto=1\nRows=40000\nCols=10\n", true},  // beyond the editor's limits
        {"[NewDocument]\nAuto=1\nRows=10\nCols=2049\n", true},
        {"[NewDocument]\nAuto=2\nRows=10\nCols=11\n", false},
    };
    for (const Case& c : cases) {
        WriteIni(c.ini);
        AskSize ask;
        // 7 and 9 occur in none of the ini texts, so the resulting size tells where it came from.
        ask.rows = 7;
        ask.cols = 9;
        CKorvaneDoc doc;
        ASSERT_TRUE(doc.OnNewDocument(ask.Fn())) << c.ini;
        EXPECT_EQ(ask.calls, c.asks ? 1 : 0) << c.ini;
        EXPECT_EQ(doc.GetHeight(), c.asks ? 7 : 10) << c.ini;
        EXPECT_EQ(doc.GetWidth(), c.asks ? 9 : 11) << c.ini;
    }
}

TEST_F(KorvaneDocIniTest, NewDesignFailsWhenTheSizeIsCancelledOrInvalid) {
    AskSize cancel;
    cancel.answer = false;
    CKorvaneDoc doc;
    EXPECT_FALSE(doc.OnNewDocument(cancel.Fn()));
    EXPECT_FALSE(doc.HasCanvas());

    AskSize zero;  // OK with 0 × 0
    EXPECT_FALSE(doc.OnNewDocument(zero.Fn()));
    EXPECT_FALSE(doc.HasCanvas());

    // Without a fixed size there is nobody to ask, so an empty callback fails the new design. It
    // is accepted when the ini supplies the size, as the tests below rely on.
    EXPECT_FALSE(doc.OnNewDocument(nullptr));
}

TEST_F(KorvaneDocIniTest, NewDesignFillsTheStripWhenAutoFillIsSet) {
    WriteIni(
        "[NewDocument]\nAuto=1\nRows=4\nCols=4\n"
        "[AutoFill]\nAutoFill=1\nDumuBuzheng=9\n");
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument(nullptr));
    for (int row = 0; row < 4; ++row) {
        const uint8_t* r = doc.GetOptData() + row * 132;
        for (int col = 0; col < 132; ++col) {
            uint8_t expected = 0;
            // Offset 26 takes the DumuBuzheng value from the ini; the others listed are fixed
            // values. Every row gets the same bytes, and all remaining offsets have to stay zero.
            switch (col) {
                case 51: case 91: case 101: case 104: case 108: expected = 1; break;
                case 105: expected = 2; break;
                case 26: expected = 9; break;
            }
            EXPECT_EQ(r[col], expected) << "row " << row + 1 << " column " << col;
        }
    }
}

// Bytes i of a template file: a pattern that tells every offset apart.
std::vector<uint8_t> TemplateBytes(size_t size, uint8_t salt) {
    std::vector<uint8_t> bytes(size);
    // 7 * i alone would repeat every 256 bytes. The i / 251 term breaks that: offset 256 gives
    // salt + 1 where offset 0 gives salt. The salt keeps the four files distinct, so a block
    // loaded from the wrong one is noticed.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + salt + i / 251);
    return bytes;
}

// Copies the object representation, so Block has to be a plain, trivially copyable struct.
template <typename Block>
std::vector<uint8_t> BlockBytes(const Block& block) {
    std::vector<uint8_t> bytes(sizeof block);
    std::memcpy(bytes.data(), &block, sizeof block);
    return bytes;
}

TEST_F(KorvaneDocIniTest, NewDesignTakesTheTemplates) {
    WriteIni("[NewDocument]\nAuto=1\nRows=2\nCols=2\n");
    const std::string base = m_folder / "template/template";
    const auto spd = TemplateBytes(192, 1);
    const auto stp = TemplateBytes(576, 2);
    // 4 bytes for the yarn head value, then 576 for the yarn stop block.
    const auto yrn = TemplateBytes(580, 3);
    const auto unn = TemplateBytes(korvane::kUserMacroLibSize, 4);
    // The string is built from an iterator pair, which keeps the zero bytes inside the pattern;
    // building it from a char pointer would stop at the first one.
    ASSERT_TRUE(zt_test::WriteTextFile(base + ".spd", std::string(spd.begin(), spd.end())));
    ASSERT_TRUE(zt_test::WriteTextFile(base + ".stp", std::string(stp.begin(), stp.end())));
    ASSERT_TRUE(zt_test::WriteTextFile(base + ".yrn", std::string(yrn.begin(), yrn.end())));
    ASSERT_TRUE(zt_test::WriteTextFile(base + ".unn", std::string(unn.begin(), unn.end())));

    CKorvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument(nullptr));
    EXPECT_EQ(BlockBytes(doc.SpeedParam()), spd);
    EXPECT_EQ(BlockBytes(doc.DumuParam()), stp);
    std::vector<uint8_t> head(4);
    const int32_t value = doc.GetYarnHead();
    std::memcpy(head.data(), &value, 4);
    EXPECT_EQ(head, std::vector<uint8_t>(yrn.begin(), yrn.begin() + 4));
    EXPECT_EQ(BlockBytes(doc.YarnStop()), std::vector<uint8_t>(yrn.begin() + 4, yrn.end()));
    const uint8_t* lib = korvane::GetUserMacroLib().Bytes();
    EXPECT_EQ(std::vector<uint8_t>(lib, lib + korvane::kUserMacroLibSize), unn);
    // The expansion parameters have no template.
    EXPECT_EQ(BlockBytes(doc.ExpandParam()), std::vector<uint8_t>(120, 0));
    // The library outlives this document, so the pattern would otherwise reach later tests.
    std::memset(korvane::GetUserMacroLib().Bytes(), 0, korvane::kUserMacroLibSize);
}

TEST_F(KorvaneDocIniTest, NewDesignWithoutTemplatesKeepsItsBlocks) {
    WriteIni("[NewDocument]\nAuto=1\nRows=2\nCols=2\n");
    // A mark in the shared library: a new design without a .unn template must neither clear nor
    // reload it.
    korvane::GetUserMacroLib().Pattern(5, 6, 7) = 42;
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument(nullptr));
    EXPECT_EQ(BlockBytes(doc.SpeedParam()), std::vector<uint8_t>(192, 0));
    EXPECT_EQ(BlockBytes(doc.DumuParam()), std::vector<uint8_t>(576, 0));
    EXPECT_EQ(doc.GetYarnHead(), 0);
    EXPECT_EQ(BlockBytes(doc.YarnStop()), std::vector<uint8_t>(576, 0));
    EXPECT_EQ(korvane::GetUserMacroLib().Pattern(5, 6, 7), 42);
    korvane::GetUserMacroLib().Pattern(5, 6, 7) = 0;
}

// ---- Layer copy ----

TEST(KorvaneDocLayerCopyTest, EachCommandCopiesItsPlaneAndUndoRestoresOnlyTheTarget) {
    struct Case {
        uint32_t nID;
        int source;
        int target;
        uint8_t flags;
    };
    // The flag names the target plane as a bit, 1 << target: plane 0 gives 1, plane 1 gives 2,
    // plane 2 gives 4. The six commands cover each ordered pair of planes.
    const Case cases[] = {
        {32822, 0, 1, 2}, {32823, 1, 0, 1}, {32824, 0, 2, 4},
        {32825, 2, 0, 1}, {32826, 1, 2, 4}, {32827, 2, 1, 2},
    };
    for (const Case& c : cases) {
        CKorvaneDoc doc;
        ASSERT_TRUE(doc.CreateCanvas(5, 3));
        const size_t size = doc.GetPlaneSize();
        // Distinct content in every plane and in the padding.
        for (int n = 0; n < 3; ++n) {
            // With 24 bytes a plane the values are 0 to 23, 50 to 73 and 100 to 123. The ranges
            // don't overlap, and none contains the 255 written later.
            for (size_t i = 0; i < size; ++i) doc.GetPlane(n)[i] = static_cast<uint8_t>(n * 50 + i);
        }
        std::vector<uint8_t> before[3];
        for (int n = 0; n < 3; ++n) before[n].assign(doc.GetPlane(n), doc.GetPlane(n) + size);

        ASSERT_TRUE(doc.OnLayerCopy(c.nID)) << c.nID;
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.UndoRing().GetCurIndex(), 1);
        EXPECT_EQ(doc.UndoRing().GetSlotFlags(1), c.flags) << c.nID;
        for (int n = 0; n < 3; ++n) {
            const std::vector<uint8_t> now(doc.GetPlane(n), doc.GetPlane(n) + size);
            EXPECT_EQ(now, n == c.target ? before[c.source] : before[n]) << c.nID << " plane " << n;
        }

        // Change every plane after the copy: undo must touch the target alone.
        for (int n = 0; n < 3; ++n) doc.GetPlane(n)[0] = 255;
        ASSERT_TRUE(korvane::UndoStep(doc.UndoRing(), doc.UndoSnapshots(), doc.GetUndoGrids()));
        for (int n = 0; n < 3; ++n) {
            const std::vector<uint8_t> now(doc.GetPlane(n), doc.GetPlane(n) + size);
            if (n == c.target) {
                // The whole plane is compared, so the padding has to come back as well.
                EXPECT_EQ(now, before[n]) << c.nID << " plane " << n;
            } else {
                EXPECT_EQ(now[0], 255) << c.nID << " plane " << n;
            }
        }
    }
}

TEST(KorvaneDocLayerCopyTest, OtherCommandsAndNoCanvasDoNothing) {
    CKorvaneDoc empty;
    // A valid command, refused only because there is no canvas; it must not mark the document
    // modified either.
    EXPECT_FALSE(empty.OnLayerCopy(32822));
    EXPECT_FALSE(empty.IsModified());

    CKorvaneDoc doc;
    // Plane 0 holds 3 and plane 1 holds 0, so an unwanted copy between them would be seen below.
    ASSERT_TRUE(doc.CreateCanvas(2, 2, 3));
    // The ids just outside the range of copy commands, and zero.
    for (uint32_t id : {32821u, 32828u, 0u}) {
        EXPECT_FALSE(doc.OnLayerCopy(id)) << id;
    }
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.UndoRing().CanUndo());
    EXPECT_EQ(doc.GetPlane(1)[0], 0);
}

}  // namespace korvane_doc_test

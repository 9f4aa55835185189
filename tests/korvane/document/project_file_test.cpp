/*
 * Saves whole designs to a temporary folder, opens them again and compares both the files and the
 * resulting documents. WriteSchFile and OnOpenDocument are the centre: a test usually builds a
 * design, saves it, alters or removes one of the files on disk, and then checks what the open
 * makes of it and which messages it shows. Saving also changes the document's own strip, so
 * comparisons use the design as it stands after the save. Settings come from the zt.ini in the
 * same folder, and the user-macro library is shared by the whole program.
 */
#include "korvane/document/project_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "korvane/document/companion_strip.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/user_macros.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"
#include "tests/korvane/document/project_test_designs.h"
#include "tests/support/peak_memory.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace project_file_test {

namespace fs = std::filesystem;
using korvane::CKorvaneDoc;
using korvane_test::Bytes;
using korvane_test::DocState;
using korvane_test::MakeDesign;

// Offset of the first pixel in an 8-bit BMP: 14 bytes of file header, 40 of info header and 256
// palette entries of 4 bytes, 54 + 1024 = 1078.
constexpr size_t kPixels = 1078;

class ProjectFile : public ::testing::Test {
protected:
    std::string Ini() const { return dir / "zt.ini"; }
    std::string Base() const { return dir / "design"; }
    // A file that cannot be read gives empty bytes, so callers check the size before they index
    // into the result.
    Bytes Read(const std::string& path) const { return zt_test::ReadAll(path).value_or(Bytes()); }
    void Write(const std::string& path, const Bytes& bytes) {
        // A failed assertion here leaves only this helper; the test itself runs on.
        ASSERT_TRUE(zt::WriteFileAtomic(path, bytes));
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& s : boxes.shown) texts.push_back(s.text);
        return texts;
    }

    zt_test::ScopedProgramFolder dir;
    zt::ScriptedMessageBoxes boxes;
};

TEST_F(ProjectFile, NewDesignSavesTheDocumentedBytes) {
    const std::string ini = Ini();
    for (const auto& [section, key, value] : std::vector<std::array<const char*, 3>>{
             {"NewDocument", "Auto", "1"},   {"NewDocument", "Rows", "4"},
             {"NewDocument", "Cols", "10"},  {"Compile", "Tovarn", "5"},
             {"MachineType", "MachineType", "2"}, {"MachineType", "RDF", "1"},
             {"MachineType", "SingleLock", "9"},  {"Compile", "HllwLen", "20"},
             {"Compile", "ZTMode", "2"},     {"MachineType", "StitchNum", "14"}}) {
        ASSERT_TRUE(zt::WritePrivateProfileString(section, key, value, ini));
    }
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument(nullptr));
    ASSERT_EQ(korvane::WriteSchFile(doc, Base()), 1);

    Bytes sch(100, 0);
    // Bytes 4-7 repeat Tovarn 5, MachineType 2, RDF 1 and SingleLock 9 from the settings above;
    // bytes 8 and 10 are the 10 columns and 4 rows.
    const uint8_t head[] = {'Z', 'T', 0, 5, 5, 2, 1, 0x09, 10, 0, 4, 0, 130, 0};
    std::copy(std::begin(head), std::end(head), sch.begin());
    sch[19] = 20;
    // ZTMode is stored plus one, so the setting 2 becomes 3.
    sch[20] = 3;
    sch[21] = 14;
    for (int c = 0; c < 16; ++c) sch.push_back(c < 8 ? 0 : 1);
    sch.insert(sch.end(), 4, 0);   // no back-jacquard table, no note
    sch.insert(sch.end(), 32, 0);  // pair and lock tables
    EXPECT_EQ(Read(Base() + ".sch"), sch);

    // Picture headers: plane 0 10 wide (rows of 12), the strip 130 wide (rows of 132).
    struct Picture {
        const char* ext;
        uint32_t width, rowBytes;
    };
    for (const Picture p : {Picture{".bmp", 10, 12}, Picture{".flw", 10, 12},
                            Picture{".tlz", 10, 12}, Picture{".lst", 130, 132}}) {
        const Bytes file = Read(Base() + p.ext);
        ASSERT_EQ(file.size(), kPixels + 4 * p.rowBytes) << p.ext;
        // The pixel offset in bytes 10-13 is 0x0436 = 1078, low byte first, and 40 is the size of
        // the info header.
        Bytes header = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0x36, 0x04, 0, 0, 40, 0, 0, 0};
        header.resize(54, 0);
        zt::PutU32LE(&header[2], static_cast<uint32_t>(file.size()));
        zt::PutU32LE(&header[18], p.width);
        header[22] = 4;
        header[26] = 1;
        header[28] = 8;
        // The image size counts padded rows: 4 × 12 = 48 for a plane and 4 × 132 = 528 for the
        // strip.
        zt::PutU32LE(&header[34], 4 * p.rowBytes);
        header[46] = 0;
        header[47] = 1;  // 256 colours
        EXPECT_EQ(Bytes(file.begin(), file.begin() + 54), header) << p.ext;
        EXPECT_TRUE(std::all_of(file.begin() + kPixels, file.end(), [](uint8_t b) { return b == 0; }))
            << p.ext;
    }
}

// The two lists name the files that tell the families apart and need not be complete: .tlz, for
// example, is in neither list for types 1-4.
struct Family {
    int type;
    std::vector<const char*> written;
    std::vector<const char*> notWritten;
};

TEST_F(ProjectFile, EveryControllerTypeReadsBackWhatItSaved) {
    const Family families[] = {
        {0, {".sch", ".bmp", ".flw", ".tlz", ".lst", ".spr", ".yms", ".unn"}, {".INA", ".OPT", ".YSY"}},
        {5, {".sch", ".bmp", ".flw", ".tlz", ".lst", ".spr", ".yms", ".unn"}, {".INA", ".OPT", ".YSY"}},
        {1, {".sch", ".bmp", ".INA", ".JQD", ".OPT", ".PXP", ".YSY", ".UWD"}, {".flw", ".lst", ".spr"}},
        {2, {".sch", ".bmp", ".INA", ".JQD", ".OPT", ".PXP", ".YSY", ".UWD"}, {".flw", ".lst", ".spr"}},
        {3, {".sch", ".bmp", ".INA", ".JQD", ".OPT", ".PXP", ".YSY", ".UWD"}, {".flw", ".lst", ".spr"}},
        {4, {".sch", ".bmp", ".INA", ".JQD", ".OPT", ".PXP", ".YSY", ".UWD"}, {".flw", ".lst", ".spr"}},
    };
    for (const Family& f : families) {
        SCOPED_TRACE("controller type " + std::to_string(f.type));
        zt_test::TempFolder folder;
        const std::string base = folder / "d";
        CKorvaneDoc doc = MakeDesign(f.type);
        ASSERT_EQ(korvane::WriteSchFile(doc, base), 1);
        for (const char* ext : f.written) EXPECT_TRUE(fs::exists(base + ext)) << ext;
        for (const char* ext : f.notWritten) EXPECT_FALSE(fs::exists(base + ext)) << ext;

        // The save cleared the section markers of the document's strip.
        const uint8_t* strip = doc.GetOptData();
        // WriteSchFile changes the document it saves, not just the file. The comparison with the
        // reopened design further down counts on these columns being zero in both.
        for (int32_t r = 0; r < doc.GetHeight(); ++r) {
            for (int i = 0; i < korvane::GetOptSectCount(); ++i) {
                const uint8_t c = korvane::GetOptSectStarts()[i];
                ASSERT_EQ(strip[r * korvane::kStripStride + c], 0) << "row " << r << " column " << int(c);
            }
        }
        // Controller type 1 keeps only 106 strip columns.
        if (f.type == 1) {
            for (int32_t r = 0; r < doc.GetHeight(); ++r) {
                // Columns 106-129 are not in the file and come back as zero, so they are cleared
                // here too before the documents are compared.
                std::fill_n(doc.GetOptData() + r * korvane::kStripStride + 106, 24, 0);
            }
        }
        // The opened document takes the path of its file as its save path; the saved one gets the
        // same path so that this cannot make them differ.
        doc.SetSavePath(base + ".sch");

        // Starts from another type and size, so anything the open failed to replace would show up
        // in the comparison.
        CKorvaneDoc opened = MakeDesign(0, 3, 2);
        ASSERT_TRUE(korvane::OnOpenDocument(opened, base + ".sch"));
        EXPECT_EQ(DocState(opened), DocState(doc));
        EXPECT_EQ(Texts(), std::vector<std::string>());
    }
}

TEST_F(ProjectFile, TypeOneStripFilesAre106Wide) {
    CKorvaneDoc doc = MakeDesign(1, 7, 3);
    ASSERT_EQ(korvane::WriteSchFile(doc, Base()), 1);
    const Bytes opt = Read(Base() + ".OPT");
    // Rows are padded to a multiple of four bytes: 106 columns take 108. The document's own rows
    // keep their wider stride, which is why the rows are compared one by one below.
    ASSERT_EQ(opt.size(), kPixels + 3 * 108);
    EXPECT_EQ(zt::GetU32LE(&opt[18]), 106u);
    EXPECT_EQ(zt::GetU32LE(&opt[22]), 3u);
    EXPECT_EQ(zt::GetU32LE(&opt[34]), 3u * 108);
    for (int r = 0; r < 3; ++r) {
        const uint8_t* row = &opt[kPixels + 108 * r];
        EXPECT_TRUE(std::equal(row, row + 106, doc.GetOptData() + r * korvane::kStripStride));
        EXPECT_EQ(row[106], 0);
        EXPECT_EQ(row[107], 0);
    }
    EXPECT_EQ(Read(Base() + ".PXP"), opt);
}

TEST_F(ProjectFile, LstHoldsCarriersNineToSixteen) {
    const uint8_t shown[] = {10, 11, 12, 18, 19, 9};
    // Saving lowers 11-18 by two and leaves other values alone, so 11 becomes 9 and 18 becomes 16.
    // Both 10 and 12 are stored as 10, which means that a shown 9 or 10 does not survive a round
    // trip.
    const uint8_t stored[] = {10, 9, 10, 16, 19, 9};
    CKorvaneDoc doc = MakeDesign(0, 4, 6);
    for (int r = 0; r < 6; ++r) {
        for (const int c : korvane::kCarrierColumns) doc.GetOptData()[r * 132 + c] = shown[r];
    }
    ASSERT_EQ(korvane::WriteSchFile(doc, Base()), 1);
    Bytes lst = Read(Base() + ".lst");
    ASSERT_EQ(lst.size(), kPixels + 6 * 132);
    for (int r = 0; r < 6; ++r) {
        for (const int c : korvane::kCarrierColumns) {
            EXPECT_EQ(lst[kPixels + r * 132 + c], stored[r]) << "row " << r << " column " << c;
        }
        EXPECT_EQ(lst[kPixels + r * 132 + 58], doc.GetOptData()[r * 132 + 58]);  // not a carrier
    }
    // Reading maps every stored 9-16 to 11-18.
    const uint8_t fileValues[] = {12, 16, 9, 10, 19, 0};
    const uint8_t read[] = {14, 18, 11, 12, 19, 0};
    for (int r = 0; r < 6; ++r) lst[kPixels + r * 132 + 67] = fileValues[r];
    Write(Base() + ".lst", lst);
    CKorvaneDoc opened;
    ASSERT_TRUE(korvane::OnOpenDocument(opened, Base() + ".sch"));
    for (int r = 0; r < 6; ++r) EXPECT_EQ(opened.GetOptData()[r * 132 + 67], read[r]) << r;
}

TEST_F(ProjectFile, VersionOneProjectMovesThreeStripColumns) {
    CKorvaneDoc doc = MakeDesign(0, 4, 3);
    ASSERT_EQ(korvane::WriteSchFile(doc, Base()), 1);
    Bytes sch = Read(Base() + ".sch");
    // Byte 3 is the version. Only this byte changes, so the strip file still has the current
    // layout and each moved column can be traced to its source.
    sch[3] = 1;
    Write(Base() + ".sch", sch);

    CKorvaneDoc opened;
    ASSERT_TRUE(korvane::OnOpenDocument(opened, Base() + ".sch"));
    for (int r = 0; r < 3; ++r) {
        const uint8_t* before = doc.GetOptData() + r * 132;
        const uint8_t* after = opened.GetOptData() + r * 132;
        // The strip columns 122, 125 and 119 move to 75, 76 and 77 in that order. Their old places
        // are zero afterwards, along with the rest of 119-129, and column 82 is cleared while its
        // neighbour 81 keeps its value.
        EXPECT_EQ(after[75], before[122]);
        EXPECT_EQ(after[76], before[125]);
        EXPECT_EQ(after[77], before[119]);
        EXPECT_EQ(after[82], 0);
        for (int c = 119; c < 130; ++c) EXPECT_EQ(after[c], 0) << c;
        EXPECT_EQ(after[81], before[81]);
    }
    // Version 1 has no pair and lock tables.
    EXPECT_EQ(opened.GauzePairTable(), (std::array<uint8_t, 16>{}));
    EXPECT_EQ(opened.GauzeLockTable(), (std::array<uint8_t, 16>{}));
}

// The project file's start sides (bytes 100-115) as the .pos gives them: a byte other
// than 0 and 1 is read as the left.
TEST_F(ProjectFile, StartSidesOtherThanZeroOrOneAreReadAsLeft) {
    CKorvaneDoc doc = MakeDesign(0, 4, 3);
    ASSERT_EQ(korvane::WriteSchFile(doc, Base()), 1);
    Bytes sch = Read(Base() + ".sch");
    // 2, 0xFF and 3 are the odd values here, at positions 0, 3, 4 and 12; all of them must read as
    // 0, and every 1 must stay 1.
    const Bytes stored = {2, 1, 0, 0xFF, 2, 0, 0, 0, 1, 1, 1, 1, 3, 1, 1, 1};
    std::copy(stored.begin(), stored.end(), sch.begin() + 100);
    Write(Base() + ".sch", sch);

    CKorvaneDoc opened;
    ASSERT_TRUE(korvane::OnOpenDocument(opened, Base() + ".sch"));
    const std::array<uint8_t, 16> read = {0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 1, 1};
    EXPECT_EQ(opened.GauzeStartSides(), read);
}

TEST_F(ProjectFile, NoteBytesThatAreNotGbkAreSavedAsTheyWereRead) {
    CKorvaneDoc doc = MakeDesign(0, 4, 3);
    doc.SetNote("x");
    ASSERT_EQ(korvane::WriteSchFile(doc, Base()), 1);
    // Put a note of a sound character, 0xFF, a byte and a lone lead byte in place of "x".
    Bytes sch = Read(Base() + ".sch");
    const std::string note = "\xBB\xA8\xFFz\x81";
    const Bytes stored = {2, 0, 'x'};  // length (the character and its zero), "x"
    // The search finds the note wherever the design's back-jacquard table has pushed it, and
    // starts after the header so that bytes there cannot match.
    const auto at = std::search(sch.begin() + 100, sch.end(), stored.begin(), stored.end());
    ASSERT_NE(at, sch.end());
    const size_t n = static_cast<size_t>(at - sch.begin());
    // Five bytes of text and the zero make the new length 6. Only the 'x' is replaced, so the zero
    // already in the file goes on ending the note.
    sch[n] = static_cast<uint8_t>(note.size() + 1);
    sch.erase(sch.begin() + n + 2);
    sch.insert(sch.begin() + n + 2, note.begin(), note.end());
    Write(Base() + ".sch", sch);

    CKorvaneDoc opened;
    ASSERT_TRUE(korvane::OnOpenDocument(opened, Base() + ".sch"));
    // The text shown has a question mark for each byte that cannot be converted. Saving from this
    // text alone would write the question marks, so the document has to hold on to the original
    // bytes as well.
    EXPECT_EQ(opened.GetNote(), "花?z?");
    // The open has set the save path, so no name is asked for and the empty callback is not used.
    ASSERT_TRUE(korvane::OnFileSave(opened, "d", nullptr));
    EXPECT_EQ(Read(Base() + ".sch"), sch);
}

TEST_F(ProjectFile, CompanionFilesAloneOpenADesign) {
    // The saved design has type 2 and the settings say 4, which shows below whether the type came
    // from the .sch lying next to the picture or from zt.ini.
    ASSERT_TRUE(zt::WritePrivateProfileString("Compile", "Tovarn", "4", Ini()));
    CKorvaneDoc saved = MakeDesign(2);  // .INA family, strip in .OPT
    ASSERT_EQ(korvane::WriteSchFile(saved, Base()), 1);

    CKorvaneDoc opened;
    // The picture was saved as .bmp. The upper-case name still opens the design, and the save path
    // keeps the spelling it was given.
    ASSERT_TRUE(korvane::OnOpenDocument(opened, Base() + ".BMP"));
    EXPECT_EQ(opened.GetSavePath(), Base() + ".BMP");
    EXPECT_EQ(opened.GetMachineFlags(), (4u << 28) | (1u << 24));  // from zt.ini
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(std::equal(saved.GetPlane(p), saved.GetPlane(p) + saved.GetPlaneSize(),
                               opened.GetPlane(p)))
            << p;
    }
    for (int r = 0; r < saved.GetHeight(); ++r) {
        Bytes expected(saved.GetOptData() + r * 132, saved.GetOptData() + r * 132 + 132);
        expected[62] = 0;  // the yarn-knot carrier of a .OPT is not taken
        EXPECT_EQ(Bytes(opened.GetOptData() + r * 132, opened.GetOptData() + r * 132 + 132),
                  expected)
            << r;
    }

    // The .flw family: the .lst wins over a stale .OPT and has its carriers mapped.
    zt_test::TempFolder other;
    CKorvaneDoc flw = MakeDesign(0);
    ASSERT_EQ(korvane::WriteSchFile(flw, other / "d"), 1);
    // This strip belongs to the other design. If it were preferred to the .lst, the comparison
    // below would fail.
    ASSERT_TRUE(fs::copy_file(Base() + ".OPT", other / "d.OPT"));
    ASSERT_TRUE(korvane::OnOpenDocument(opened, other / "d.lst"));
    EXPECT_TRUE(std::equal(flw.GetOptData(), flw.GetOptData() + flw.GetOptSize(),
                           opened.GetOptData()));
    EXPECT_EQ(Texts(), std::vector<std::string>());
}

TEST_F(ProjectFile, UnreadableFilesAreNamedAndOnlyPlaneZeroIsFatal) {
    struct Case {
        int type;
        const char* removed;  // extension deleted before opening
        bool opens;
        bool shown;           // a message names the file
    };
    // What a missing file means depends on the type: without a .JQD, type 3 shows a message but
    // type 2 does not. A missing .spr is passed over in silence, unlike a short one.
    const Case cases[] = {
        {0, ".sch", false, false}, {0, ".bmp", false, true}, {0, ".flw", true, true},
        {0, ".tlz", true, true},   {0, ".lst", true, true},  {2, ".bmp", false, true},
        {2, ".INA", true, true},   {2, ".OPT", true, true},  {3, ".JQD", true, true},
        {2, ".JQD", true, false},  {5, ".spr", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + std::string(c.removed));
        zt_test::TempFolder folder;
        const std::string base = folder / "d";
        CKorvaneDoc saved = MakeDesign(c.type);
        ASSERT_EQ(korvane::WriteSchFile(saved, base), 1);
        ASSERT_TRUE(fs::remove(base + c.removed));

        CKorvaneDoc doc = MakeDesign(4, 3, 3);
        const Bytes before = DocState(doc);
        // A recorder for each case, so that a message from one row is not counted in the next.
        zt::ScriptedMessageBoxes seen;
        EXPECT_EQ(korvane::OnOpenDocument(doc, base + ".sch"), c.opens);
        if (!c.opens) {
            EXPECT_EQ(DocState(doc), before);
        }
        std::vector<std::string> texts;
        for (const auto& s : seen.shown) {
            texts.push_back(s.text);
            EXPECT_EQ(s.caption, "信息");
        }
        const std::string named = base + c.removed + ": 打开文件失败";
        // A missing project file is expected to be named as well, whatever its row has in shown.
        // Comparing the whole list also rules out a second message.
        if (c.shown || std::string(c.removed) == ".sch") {
            EXPECT_EQ(texts, std::vector<std::string>{named});
        } else {
            EXPECT_EQ(texts, std::vector<std::string>());
        }
    }
}

// A side file that is there but shorter than its blocks (a project received cut off)
// leaves the design's defaults in its place: the open goes on, as with a missing plane,
// but names the file, so that nobody compiles or saves those defaults unawares.
TEST_F(ProjectFile, ShortSideFilesAreNamedAndTheDesignOpens) {
    const struct {
        int type;
        const char* ext;
        size_t size;  // the file's length after cutting or padding with 0x11 (created when
                      // the save wrote none); 3072 + 4 gives the .yms a fill block whose
                      // count runs past the end
        bool shown;
    } cases[] = {
        {0, ".spr", 10, true},   {0, ".yms", 100, true}, {0, ".yms", 3072 + 4, true},
        {0, ".unn", 1000, true}, {0, ".spd", 3, true},   {5, ".stp", 3, true},
        {5, ".yrn", 10, true},   {0, ".yms", 3072, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + c.ext + " " + std::to_string(c.size));
        zt_test::TempFolder folder;
        const std::string base = folder / "d";
        CKorvaneDoc saved = MakeDesign(c.type);
        ASSERT_EQ(korvane::WriteSchFile(saved, base), 1);
        Bytes bytes = Read(base + c.ext);
        // A file the save did not write was read as empty, so this makes it up entirely of 0x11; a
        // longer one is cut to the size.
        bytes.resize(c.size, 0x11);
        Write(base + c.ext, bytes);

        CKorvaneDoc doc;
        zt::ScriptedMessageBoxes seen;
        EXPECT_TRUE(korvane::OnOpenDocument(doc, base + ".sch"));
        std::vector<std::string> texts;
        for (const auto& shown : seen.shown) texts.push_back(shown.text);
        EXPECT_EQ(texts, c.shown ? std::vector<std::string>{base + c.ext + ": 打开文件失败"}
                                 : std::vector<std::string>());
    }
}

// A side file that is there but is no file to read (a FIFO, a link to a device) is
// named as a short one is, never waited on nor taken for missing.
TEST_F(ProjectFile, SideFilesThatAreNoFilesAreNamedAndTheDesignOpens) {
    for (const char* ext : {".spr", ".spd", ".stp", ".yrn", ".yms", ".unn"}) {
        for (const bool fifo : {true, false}) {
            SCOPED_TRACE(std::string(ext) + (fifo ? " FIFO" : " link to /dev/zero"));
            zt_test::TempFolder folder;
            const std::string base = folder / "d";
            CKorvaneDoc saved = MakeDesign(0);
            ASSERT_EQ(korvane::WriteSchFile(saved, base), 1);
            // Some of these files may not have been written by the save; remove then just returns
            // false, which is why its result is not checked.
            fs::remove(base + ext);
            if (fifo) {
                // Nothing ever writes to this pipe, so an ordinary blocking open or read would
                // hang the test.
                ASSERT_EQ(mkfifo((base + ext).c_str(), 0600), 0);
            } else {
                // Reading from this device never reaches an end, so a reader that looks for the
                // end of the file would go on filling memory.
                fs::create_symlink("/dev/zero", base + ext);
            }

            CKorvaneDoc doc;
            zt::ScriptedMessageBoxes seen;
            EXPECT_TRUE(korvane::OnOpenDocument(doc, base + ".sch"));
            std::vector<std::string> texts;
            for (const auto& shown : seen.shown) texts.push_back(shown.text);
            EXPECT_EQ(texts, std::vector<std::string>{base + ext + ": 打开文件失败"});
        }
    }
}

// The largest project the layout allows: the header, the start sides, a 255 x 255
// back-jacquard table, the longest note a 16-bit length gives and the two tables of 16.
constexpr size_t kLargestProject = 100 + 16 + 2 + 255 * 255 + 2 + 32767 + 32;

// A project longer than that is no project: it is refused, named, without being read
// (a huge one would take the program's memory); up to that length the bytes after the
// tables are passed over as before.
TEST_F(ProjectFile, AProjectLongerThanItsLayoutAllowsIsRefusedUnread) {
    const struct {
        const char* what;
        uint64_t size;
        bool opens;
    } cases[] = {
        {"the largest", kLargestProject, true},
        {"a byte more", kLargestProject + 1, false},
        {"1 GiB, sparse", uint64_t{1} << 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CKorvaneDoc saved = MakeDesign(0);
        // Saved again for each case, because the previous one has left the project file at another
        // length.
        ASSERT_EQ(korvane::WriteSchFile(saved, Base()), 1);
        // The file grows by zero bytes behind its tables, which stay where they were. The limit is
        // 97944 bytes, and the gigabyte is a hole that takes up hardly any disk space.
        fs::resize_file(Base() + ".sch", c.size);
        boxes.shown.clear();
        CKorvaneDoc doc;
        // Measuring starts after the save and the building of the document, so the 10 MiB limit
        // applies to the open alone.
        const zt_test::PeakMemory memory;
        EXPECT_EQ(korvane::OnOpenDocument(doc, Base() + ".sch"), c.opens);
        ASSERT_TRUE(memory.RiseKb().has_value());
        EXPECT_LT(*memory.RiseKb(), 10 * 1024);
        EXPECT_EQ(Texts(), c.opens ? std::vector<std::string>()
                                   : std::vector<std::string>{Base() + ".sch: 打开文件失败"});
    }
}

TEST_F(ProjectFile, FailedOpenLeavesProgramWideStateAlone) {
    // A user-macro template that every successful open loads into the library.
    Bytes unn(korvane::kUserMacroLibSize, 0x5A);
    fs::create_directories(dir / "template");
    Write(dir / "template/template.unn", unn);
    korvane::tagUSERMACROLIB& lib = korvane::GetUserMacroLib();
    std::fill_n(lib.Bytes(), korvane::kUserMacroLibSize, 0);

    CKorvaneDoc saved = MakeDesign(0);
    ASSERT_EQ(korvane::WriteSchFile(saved, Base()), 1);
    // Without a macro file of its own the project leaves the library to the template, whose 0x5A
    // bytes then show whether it was loaded.
    fs::remove(Base() + ".unn");
    Bytes sch = Read(Base() + ".sch");
    sch[21] = 33;  // StitchNum at the time of saving
    Write(Base() + ".sch", sch);
    // The project file itself stays readable, so the open fails only for want of plane 0. At that
    // point neither the template nor the stitch number 33 may have reached the shared library or
    // zt.ini.
    fs::rename(Base() + ".bmp", Base() + ".bak");

    CKorvaneDoc doc;
    EXPECT_FALSE(korvane::OnOpenDocument(doc, Base() + ".sch"));
    EXPECT_EQ(lib.Bytes()[0], 0);
    EXPECT_FALSE(zt::FindProfileValue("MachineType", "StitchNum", Ini()).has_value());

    fs::rename(Base() + ".bak", Base() + ".bmp");
    EXPECT_TRUE(korvane::OnOpenDocument(doc, Base() + ".sch"));
    EXPECT_EQ(lib.Bytes()[0], 0x5A);
    EXPECT_EQ(zt::GetPrivateProfileString("MachineType", "StitchNum", "", Ini()), "33");
    // The library outlives this test, so it is emptied again for those that run later in the same
    // process.
    std::fill_n(lib.Bytes(), korvane::kUserMacroLibSize, 0);
}

TEST_F(ProjectFile, SaveCommands) {
    CKorvaneDoc doc = MakeDesign(0);
    doc.SetModifiedFlag(true);
    std::vector<std::string> proposed;
    // Stands for the user's reply: while it is empty, the callback returns false as a cancelled
    // dialog does.
    std::optional<std::string> answer;
    const korvane::SavePathAsk ask = [&](const std::string& name, std::string& path) {
        proposed.push_back(name);
        if (answer) path = *answer;
        return answer.has_value();
    };

    // No save path: Save asks; cancelling writes nothing.
    EXPECT_FALSE(korvane::OnFileSave(doc, "Draw1", ask));
    EXPECT_EQ(proposed, std::vector<std::string>{"Draw1"});
    EXPECT_TRUE(doc.IsModified());
    // The folder is also where zt.ini would be, so a cancelled save must not have stored any
    // setting either.
    EXPECT_TRUE(fs::is_empty(dir.Path()));

    answer = Base() + ".sch";
    EXPECT_TRUE(korvane::OnFileSave(doc, "Draw1", ask));
    EXPECT_EQ(doc.GetSavePath(), Base() + ".sch");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(fs::exists(Base() + ".lst"));

    // With a save path Save asks nothing; Save As proposes the title's file name.
    doc.SetModifiedFlag(true);
    EXPECT_TRUE(korvane::OnFileSave(doc, "ignored", ask));
    // The two entries are from the cancelled and the accepted save above; a third would mean that
    // Save asked although it had a path.
    EXPECT_EQ(proposed.size(), 2u);
    answer = dir / "copy.v2.sch";
    EXPECT_TRUE(korvane::OnFileSaveAs(doc, "/x/a.b/design.v1.sch", ask));
    // The folder and only the last extension are removed, so the dots in "a.b" and "design.v1" do
    // no harm. The companion names below follow the same rule: copy.v2.sch goes with copy.v2.bmp.
    EXPECT_EQ(proposed.back(), "design.v1");
    EXPECT_TRUE(fs::exists(dir / "copy.v2.sch"));
    EXPECT_TRUE(fs::exists(dir / "copy.v2.bmp"));

    // A save that fails says so and leaves the document modified.
    doc.SetModifiedFlag(true);
    doc.SetSavePath(dir / "missing/design.sch");
    EXPECT_FALSE(korvane::OnFileSave(doc, "t", ask));
    EXPECT_TRUE(doc.IsModified());
    // One message for the whole test: neither cancelling nor the successful saves above may show
    // anything.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "保存文件失败\nNo such file or directory");
    EXPECT_EQ(boxes.shown[0].caption, "信息");
}

// A Save As that cannot write keeps the path the document had: the window still names
// that project, so Save and the auto-save must go on writing there and not into the
// folder that refused the copy.
TEST_F(ProjectFile, FailedSaveAsKeepsTheSavePath) {
    const struct {
        const char* what;
        std::string before;
    } cases[] = {
        {"a saved project", Base() + ".sch"},
        {"a new design", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CKorvaneDoc doc = MakeDesign(0);
        doc.SetSavePath(c.before);
        doc.SetModifiedFlag(true);
        boxes.shown.clear();
        const korvane::SavePathAsk ask = [&](const std::string&, std::string& path) {
            path = dir / "missing/copy.sch";
            return true;
        };
        EXPECT_FALSE(korvane::OnFileSaveAs(doc, "design.sch", ask));
        EXPECT_EQ(Texts(), std::vector<std::string>{"保存文件失败\nNo such file or directory"});
        // For the new design this path is empty and has to stay so, which means that the next Save
        // asks for a name again.
        EXPECT_EQ(doc.GetSavePath(), c.before);
        EXPECT_TRUE(doc.IsModified());
    }
}

TEST_F(ProjectFile, PlanePicturesMustFitTheCanvas) {
    CKorvaneDoc doc = MakeDesign(0, 6, 4);
    ASSERT_EQ(korvane::WriteSchFile(doc, Base()), 1);
    // One column narrower than the saved pictures and of the same height, so the planes are
    // refused for their width alone.
    CKorvaneDoc other = MakeDesign(0, 5, 4);
    const Bytes before = DocState(other);
    // Planes need the document's width and height; the strip its height only.
    EXPECT_EQ(korvane::ReadPlaneBmp(other, Base() + ".flw", korvane::kBmpTargetPlane1), 0);
    EXPECT_EQ(korvane::ReadPlaneBmp(other, Base() + ".tlz", korvane::kBmpTargetPlane2), 0);
    // Has to come before the strip is read, since that read succeeds and changes the document.
    EXPECT_EQ(DocState(other), before);
    EXPECT_EQ(korvane::ReadPlaneBmp(other, Base() + ".lst", korvane::kBmpTargetStrip), 1);
    CKorvaneDoc lower = MakeDesign(0, 6, 3);
    // Three rows against the four in the picture: the strip is refused by its height.
    EXPECT_EQ(korvane::ReadPlaneBmp(lower, Base() + ".lst", korvane::kBmpTargetStrip), 0);
    // Plane 0 sets the canvas: new zero planes and strip.
    EXPECT_EQ(korvane::ReadPlaneBmp(other, Base() + ".bmp", korvane::kBmpTargetPlane0), 1);
    EXPECT_EQ(other.GetWidth(), 6);
    EXPECT_EQ(other.GetHeight(), 4);
    EXPECT_TRUE(std::equal(doc.GetPlane(0), doc.GetPlane(0) + doc.GetPlaneSize(), other.GetPlane(0)));
    EXPECT_TRUE(std::all_of(other.GetPlane(1), other.GetPlane(1) + other.GetPlaneSize(),
                            [](uint8_t b) { return b == 0; }));
    // The strip was filled from the .lst a few lines above, so zeros here show that reading plane
    // 0 discards it. A caller therefore has to read plane 0 before the other planes and the strip.
    EXPECT_TRUE(std::all_of(other.GetOptData(), other.GetOptData() + other.GetOptSize(),
                            [](uint8_t b) { return b == 0; }));
}

}  // namespace project_file_test

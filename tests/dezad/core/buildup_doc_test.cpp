/*
 * Tests how a document opens and reloads a project, using real files in a temporary folder.
 * WriteProject stores one small panel in any of three file forms, the document loads it, and the
 * tests compare its picture, the recorded shell and the collected message boxes with what that
 * panel must give. For refused loads, a Snapshot taken beforehand is compared with one taken
 * afterwards, to show that the open project stayed whole.
 */
#include "dezad/core/buildup_doc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "buildup_fixtures.h"
#include "platform/win/message_box.h"
#include "tests/support/fifo_swap.h"
#include "tests/support/temp_folder.h"

namespace buildup_doc_test {

using dezad_test::Bytes;
using dezad_test::SchHeader;
using zt_test::CntFile128;
using zt_test::ConFile182;
using zt_test::NeedleBytesFile;
using zt_test::PackedNeedleFile;
using zt_test::WriteBinaryFile;

// Stands in for the window around the document: it keeps the title and carrier shares the document
// works on and counts the layout requests. The fields are public so that a test can set a title
// beforehand and read the results.
class RecordingShell : public dezad::BuildupShell {
public:
    std::string title = "Dezad";
    dezad::CarrierShares shares;
    int layouts = 0;

    std::string GetTitle() const override { return title; }
    void SetTitle(const std::string& t) override { title = t; }
    dezad::CarrierShares& Shares() override { return shares; }
    void LayoutAfterLoad() override { ++layouts; }
};

// The panel of every fixture: 4 needles, 2 machine rows; one pass knits value 1 with
// carrier 2 on the front (row 1) and the back (row 2): 2 + 3 loops.
const std::vector<uint8_t> kCells = {1, 1, 0, 2, 1, 0, 1, 1};

// The same pass as a 182-byte line.
tagCONLINE KnitConLine() {
    tagCONLINE line = dezad_test::ZeroConLine();
    line.wFrontLine = 1;
    line.bFrontCmd = 8;
    line.bFrontColor0[0] = 1;
    line.wBackLine = 2;
    line.bBackCmd = 8;
    line.bBackColor2[0] = 1;
    // The pass has no other carrier, so Share(2) must come out as 100 percent.
    line.bGauze[0] = 2;
    return line;
}

// The same pass as a 128-byte line of system 1, as the compiler writes it: carrier 2 is
// bit 6 of the carrier byte for controller types 0 and 5, bit 1 in a .CNT of types 1-4.
tagCNTLINE KnitCntLine(uint8_t carrierByte = 0x40) {
    tagCNTLINE line = dezad_test::ZeroCntLine();
    line.bed[0].wLine = 1;
    line.bed[0].bCmd = 8;
    // A bit mask over needle values: 1u << 1 is 2, which selects value 1.
    line.bed[0].wColor1 = 1u << 1;
    line.bed[1].wLine = 2;
    line.bed[1].bCmd = 8;
    line.bed[1].wColor1 = 1u << 1;
    line.gauze[0].bLow = carrierByte;
    return line;
}

// OneSystem is a .dat with plain needle bytes and a .con of 182-byte lines; Packed128 is a packed
// .dat and a .con of 128-byte lines; PatCnt holds the same two kinds of content as Packed128 under
// the names .PAT and .CNT.
enum class Form { OneSystem, Packed128, PatCnt };

// Writes the project base + ".sch" and the machine files of the form as the compiler
// names them; returns the project path.
std::string WriteProject(const std::string& base, const std::vector<uint8_t>& header, Form form) {
    // EXPECT rather than ASSERT throughout, because ASSERT returns without a value and so cannot
    // be used in a function that returns a string.
    EXPECT_TRUE(WriteBinaryFile(base + ".sch", header));
    switch (form) {
        case Form::OneSystem:
            EXPECT_TRUE(WriteBinaryFile(base + ".dat", NeedleBytesFile(4, 2, kCells)));
            EXPECT_TRUE(WriteBinaryFile(base + ".con", ConFile182({KnitConLine()})));
            break;
        case Form::Packed128:
            EXPECT_TRUE(WriteBinaryFile(base + ".dat", PackedNeedleFile(4, 2, kCells, 16)));
            EXPECT_TRUE(WriteBinaryFile(base + ".con", CntFile128({KnitCntLine()})));
            break;
        case Form::PatCnt:
            EXPECT_TRUE(WriteBinaryFile(base + ".PAT", PackedNeedleFile(4, 2, kCells, 16)));
            EXPECT_TRUE(WriteBinaryFile(base + ".CNT", CntFile128({KnitCntLine(0x02)})));
            break;
    }
    return base + ".sch";
}

// Joins the rows with machine row 1 first, the order of kCells, so the two can be compared
// directly. Row numbers start at 1, hence the inclusive upper bound.
std::vector<uint8_t> Cells(const dezad::NeedleGrid& grid) {
    std::vector<uint8_t> out;
    for (int r = 1; r <= grid.Rows(); ++r) {
        const auto row = grid.Row(r);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// GoogleTest builds a new fixture for each test, so folder, title and document start fresh. The
// document is declared after the shell and is therefore destroyed before it, which keeps the
// pointer given to SetShell valid for the document's whole life.
class BuildupDoc : public ::testing::Test {
protected:
    BuildupDoc() { doc.SetShell(&shell); }

    zt_test::TempFolder folder;
    RecordingShell shell;
    dezad::CBuildupDoc doc;
    zt::ScriptedMessageBoxes boxes;
};

TEST_F(BuildupDoc, ControllerTypeAndMachineKindChooseTheFiles) {
    struct Case {
        uint8_t type, kind, header2, version;
        Form form;
    };
    // Types 1 to 4 expect .PAT and .CNT whatever the kind. Type 0 expects the one-system files for
    // kind 1 and the packed ones for kinds 2 and 3. Type 5 is the narrow case: kind 1 with header2
    // 0 gives one-system files at version 3 but packed ones at version 5, and header2 1 gives
    // packed ones even at version 3.
    const Case cases[] = {
        {0, 1, 0, 5, Form::OneSystem}, {5, 1, 0, 3, Form::OneSystem}, {0, 1, 1, 5, Form::OneSystem},
        {5, 1, 0, 5, Form::Packed128}, {5, 1, 1, 3, Form::Packed128}, {0, 2, 0, 5, Form::Packed128},
        {5, 2, 0, 3, Form::Packed128}, {0, 3, 0, 5, Form::Packed128}, {5, 3, 0, 5, Form::Packed128},
        {1, 1, 0, 5, Form::PatCnt},    {2, 2, 0, 5, Form::PatCnt},    {3, 1, 0, 5, Form::PatCnt},
        {4, 2, 0, 5, Form::PatCnt},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A name such as t5k1h0v3 gives every case its own files, so a load cannot succeed on
        // those left by an earlier case.
        const std::string name = "t" + std::to_string(c.type) + "k" + std::to_string(c.kind) + "h" +
                                 std::to_string(c.header2) + "v" + std::to_string(c.version);
        const std::string path =
            WriteProject(folder / name, SchHeader(c.type, c.kind, c.header2, c.version), c.form);
        // The same document opens case after case, so each load must replace the previous picture,
        // not add to it. ASSERT stops here because the checks below read the loaded result.
        ASSERT_TRUE(doc.OpenProject(path)) << name;
        ++n;
        // Type sits in the top four bits and kind in the next four: type 5 with kind 2 gives
        // 0x52000000.
        EXPECT_EQ(doc.System(), (uint32_t{c.type} << 28) | (uint32_t{c.kind} << 24)) << name;
        EXPECT_EQ(doc.Header2(), c.header2) << name;
        EXPECT_EQ(doc.Version(), c.version) << name;
        EXPECT_EQ(Cells(doc.Picture().grid), kCells) << name;
        ASSERT_EQ(doc.Picture().passes.size(), 1u) << name;
        EXPECT_EQ(doc.Picture().passes[0].bGauze[0], 2) << name;
        // The map has an entry for the single 128-byte line; 182-byte lines leave it empty.
        EXPECT_EQ(doc.LineMap().size(), c.form == Form::OneSystem ? 0u : 1u) << name;
        EXPECT_EQ(shell.title, "Dezad[" + path + "]") << name;
        EXPECT_EQ(shell.shares.Share(2), 100) << name;
        // Value 1 occurs twice in row 1 and three times in row 2 of kCells, which makes 5 loops.
        EXPECT_EQ(shell.shares.Total(), 5) << name;
        // One layout request per successful load, so the count keeps step with n.
        EXPECT_EQ(shell.layouts, n) << name;
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(BuildupDoc, A182ByteLoadEmptiesTheLineMap) {
    // The 128-byte project goes first so that the map holds an entry which the second load has to
    // clear.
    ASSERT_TRUE(doc.OpenProject(WriteProject(folder / "a", SchHeader(2, 1), Form::PatCnt)));
    ASSERT_EQ(doc.LineMap().size(), 1u);
    EXPECT_EQ(doc.LineMap()[0].nPass[0], 1);
    ASSERT_TRUE(doc.OpenProject(WriteProject(folder / "b", SchHeader(0, 1), Form::OneSystem)));
    EXPECT_TRUE(doc.LineMap().empty());
}

TEST_F(BuildupDoc, BaseNameCutsOnlyTheFileNamesExtension) {
    // The folder name has a dot and, after the rename below, the project file has none. Cutting at
    // the last dot of the whole path would look for "lot.dat" instead of "lot.7/panel.dat".
    std::filesystem::create_directories(folder / "lot.7");
    const std::string base = folder / "lot.7/panel";
    WriteProject(base, SchHeader(0, 1), Form::OneSystem);
    std::filesystem::rename(base + ".sch", base);
    ASSERT_TRUE(doc.OpenProject(base));
    EXPECT_EQ(Cells(doc.Picture().grid), kCells);
}

TEST_F(BuildupDoc, TitleKeepsTheTextBeforeTheFirstBracket) {
    // Two brackets tell the cuts apart: at the first one "Dezad" remains, at the last one
    // "Dezad[old]" would.
    shell.title = "Dezad[old][older]";
    const std::string path = WriteProject(folder / "p", SchHeader(0, 1), Form::OneSystem);
    ASSERT_TRUE(doc.OpenProject(path));
    EXPECT_EQ(shell.title, "Dezad[" + path + "]");
}

TEST_F(BuildupDoc, MissingProjectDoesNothing) {
    // A path that does not exist and a path that is a folder are both turned down without a
    // message, unlike a file that fails to read.
    EXPECT_FALSE(doc.OpenProject(folder / "none.sch"));
    EXPECT_FALSE(doc.OpenProject(folder.Path()));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(shell.title, "Dezad");
    // The value of a document that has loaded nothing: type 0, kind 1.
    EXPECT_EQ(doc.System(), 0x01000000u);
}

// A FIFO put in the project's place between the look at the path and its open is never
// waited on, nor read as a header: the open names the file it found in the project's
// place, and nothing else.
TEST_F(BuildupDoc, AFifoInThePlaceOfTheProjectIsNeverReadAsOne) {
    const std::string path = WriteProject(folder / "p", SchHeader(0, 1), Form::OneSystem);
    const std::string spare = folder / "spare.sch";
    zt_test::ReleasedFifo fifo(spare, path);
    ASSERT_TRUE(fifo.Made());
    EXPECT_FALSE(doc.OpenProject(spare));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "读取工程文件失败\n" + spare);
    // Drops the message checked above, so the loop below is judged by its own messages alone.
    boxes.shown.clear();
    zt_test::NameSwapper swapper(path, spare);
    // The result is ignored because the swapped names make either outcome possible. What counts is
    // that the 500 opens come to an end and that any message blames the project path, not a
    // machine file chosen from a header that was never there.
    for (int i = 0; i < 500; ++i) doc.OpenProject(path);
    for (const auto& shown : boxes.shown) EXPECT_EQ(shown.text, "读取工程文件失败\n" + path) << shown.text;
}

// A link to a device in the project's place is named by its own name, not its target.
TEST_F(BuildupDoc, ALinkToADeviceIsNamedByItsOwnName) {
    const std::string link = folder / "zero.sch";
    // Reading /dev/zero never reaches an end, so an open that tried to take in the whole file
    // would not return.
    std::filesystem::create_symlink("/dev/zero", link);
    EXPECT_FALSE(doc.OpenProject(link));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "读取工程文件失败\n" + link);
    EXPECT_EQ(shell.title, "Dezad");
}

// What an observer sees of the open project.
struct Snapshot {
    // Passes and line map are kept as counts, the cells and shares as full copies, so a later load
    // cannot alter an earlier snapshot.
    uint32_t system;
    uint8_t header2, version;
    std::string title;
    std::vector<uint8_t> cells;
    size_t passes;
    size_t lineMap;
    dezad::CarrierShares shares;
    int layouts;
};

Snapshot Take(const dezad::CBuildupDoc& doc, const RecordingShell& shell) {
    // The values must follow the field order of Snapshot: the two counts have the same type, and
    // swapping them would still compile.
    return {doc.System(), doc.Header2(), doc.Version(), shell.title, Cells(doc.Picture().grid),
            doc.Picture().passes.size(), doc.LineMap().size(), shell.shares, shell.layouts};
}

// Uses EXPECT so that one run reports every field that differs, each with the name of the case.
void ExpectSame(const Snapshot& a, const Snapshot& b, const std::string& name) {
    EXPECT_EQ(a.system, b.system) << name;
    EXPECT_EQ(a.header2, b.header2) << name;
    EXPECT_EQ(a.version, b.version) << name;
    EXPECT_EQ(a.title, b.title) << name;
    EXPECT_EQ(a.cells, b.cells) << name;
    EXPECT_EQ(a.passes, b.passes) << name;
    EXPECT_EQ(a.lineMap, b.lineMap) << name;
    EXPECT_EQ(a.shares.values, b.shares.values) << name;
    EXPECT_EQ(a.layouts, b.layouts) << name;
}

// Works on its own copy, so the caller's bytes stay whole. n must not exceed the size, or the
// unsigned subtraction wraps to a huge length.
std::vector<uint8_t> Chop(std::vector<uint8_t> f, size_t n = 1) {
    f.resize(f.size() - n);
    return f;
}

TEST_F(BuildupDoc, UnsoundFilesAreRefusedAndTheOpenProjectStays) {
    // Type 5 with kind 2 differs from the types 0, 1 and 3 used by many cases below, so a refused
    // load that had already stored its header would show in System().
    const std::string good = WriteProject(folder / "good", SchHeader(5, 2, 1, 4), Form::Packed128);
    ASSERT_TRUE(doc.OpenProject(good));
    const Snapshot before = Take(doc, shell);

    struct Case {
        const char* name;
        std::vector<uint8_t> header;
        Form form;
        const char* file;              // the file replaced (extension), or removed when empty
        std::vector<uint8_t> content;
        // This flag, not an empty `content`, decides that the file is deleted.
        bool remove;
        std::string message;           // the text before the path
    };
    tagCONLINE farRow = KnitConLine();
    // The line itself is well formed, but row 3 does not exist in a panel of 2 rows, so the
    // expected message is the mismatch of control and pattern file, not a read failure.
    farRow.wFrontLine = 3;
    tagCNTLINE flippedRow = KnitCntLine();
    // Flipping this bit turns row 2 into row 258, far beyond the 2 rows present.
    flippedRow.bed[1].wLine ^= 0x0100;
    tagCNTLINE empty = dezad_test::ZeroCntLine();
    auto con = ConFile182({KnitConLine()});
    auto conCountFlipped = con;
    // Offset 2 holds the low byte of the line count and offset 3 the next one, so 1 line becomes
    // 32769 while the file still has one.
    conCountFlipped[3] = 0x80;
    auto conCountZero = con;
    conCountZero[2] = 0;
    auto datRowsFlipped = NeedleBytesFile(4, 2, kCells);
    // The row count 2 becomes 0x42, that is 66 rows, with needle bytes for just 2.
    datRowsFlipped[2] = 0x42;

    // The four messages say, in order of first use, that the project file, the pattern file or the
    // control file could not be read, and that the control file does not match the pattern file.
    const Case cases[] = {
        {"short project header", std::vector<uint8_t>(60, 0), Form::OneSystem, ".sch",
         std::vector<uint8_t>(60, 0), false, "读取工程文件失败"},
        {"a project of zeros", SchHeader(0, 1), Form::OneSystem, ".sch", std::vector<uint8_t>(4096, 0), false,
         "读取工程文件失败"},
        {".dat one byte short", SchHeader(0, 1), Form::OneSystem, ".dat", Chop(NeedleBytesFile(4, 2, kCells)),
         false, "读取花样文件失败"},
        {".dat row count bit flipped", SchHeader(0, 1), Form::OneSystem, ".dat", datRowsFlipped, false,
         "读取花样文件失败"},
        {".dat missing", SchHeader(0, 1), Form::OneSystem, ".dat", {}, true, "读取花样文件失败"},
        {"182-byte .con not whole lines", SchHeader(0, 1), Form::OneSystem, ".con", Chop(con), false,
         "读取控制文件失败"},
        {"182-byte .con count bit flipped", SchHeader(0, 1), Form::OneSystem, ".con", conCountFlipped,
         false, "读取控制文件失败"},
        {"182-byte .con without lines", SchHeader(0, 1), Form::OneSystem, ".con", conCountZero, false,
         "读取控制文件失败"},
        {".con missing", SchHeader(0, 1), Form::OneSystem, ".con", {}, true, "读取控制文件失败"},
        {"182-byte line names a row the .dat lacks", SchHeader(0, 1), Form::OneSystem, ".con",
         ConFile182({farRow}), false, "控制文件与花样文件不符"},
        {"128-byte .con not whole records", SchHeader(0, 2), Form::Packed128, ".con",
         Chop(CntFile128({KnitCntLine()}), 5), false, "读取控制文件失败"},
        {"128-byte .con head only", SchHeader(5, 2), Form::Packed128, ".con", CntFile128(std::vector<tagCNTLINE>{}), false,
         "读取控制文件失败"},
        {"128-byte .con without a pass", SchHeader(5, 2), Form::Packed128, ".con", CntFile128({empty}),
         false, "读取控制文件失败"},
        {"128-byte row field bit flipped", SchHeader(5, 2), Form::Packed128, ".con",
         CntFile128({flippedRow}), false, "控制文件与花样文件不符"},
        {"packed .dat one byte short", SchHeader(5, 2), Form::Packed128, ".dat",
         Chop(PackedNeedleFile(4, 2, kCells, 16)), false, "读取花样文件失败"},
        {".PAT one byte short", SchHeader(3, 1), Form::PatCnt, ".PAT", Chop(PackedNeedleFile(4, 2, kCells, 16)),
         false, "读取花样文件失败"},
        {".CNT not whole records", SchHeader(3, 1), Form::PatCnt, ".CNT",
         Chop(CntFile128({KnitCntLine()})), false, "读取控制文件失败"},
        {".CNT missing", SchHeader(1, 1), Form::PatCnt, ".CNT", {}, true, "读取控制文件失败"},
        {"a damaged journal of a compile", SchHeader(0, 1), Form::OneSystem, ".machinejournal", {'Z'},
         false, "读取花样文件失败"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string base = folder / ("bad" + std::to_string(n++));
        // Starts from a complete, loadable set and then overwrites, adds or removes a single file,
        // so a refusal can be put down to that file.
        const std::string path = WriteProject(base, c.header, c.form);
        if (c.remove) std::filesystem::remove(base + c.file);
        else ASSERT_TRUE(WriteBinaryFile(base + c.file, c.content));

        boxes.shown.clear();
        EXPECT_FALSE(doc.OpenProject(path)) << c.name;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
        // The files are written as .PAT and .CNT, but the message names them in lower case, so the
        // expected path is adapted for these two.
        const std::string lower = std::string(c.file) == ".PAT"   ? ".pat"
                                  : std::string(c.file) == ".CNT" ? ".cnt"
                                                                   : c.file;
        const std::string want = c.message + "\n" + base + lower;
        EXPECT_EQ(boxes.shown[0].text, want) << c.name;
        EXPECT_EQ(boxes.shown[0].caption, "信息") << c.name;
        EXPECT_EQ(boxes.shown[0].type, zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST) << c.name;
        // Compared with the state before the loop, not with the previous case, so a small change
        // left by any refusal stays visible. The layout count is included: a refused load must not
        // ask for a layout.
        ExpectSame(Take(doc, shell), before, c.name);
    }
}

TEST_F(BuildupDoc, ReloadReadsTheFilesOfTheCurrentControllerType) {
    const std::string base = folder / "five";
    const std::string path = WriteProject(base, SchHeader(5, 2), Form::Packed128);
    ASSERT_TRUE(doc.OpenProject(path));

    // A second system joins the line; the header is not read again.
    tagCNTLINE line = KnitCntLine();
    // Entries 0 and 1 of `bed` are the front and back of system 1, so entry 2 belongs to the next
    // system. Giving it a row makes the single line yield two passes.
    line.bed[2].wLine = 1;
    ASSERT_TRUE(WriteBinaryFile(base + ".con", CntFile128({line})));
    // Type 1 would call for .pat and .cnt files, which this project does not have, so the reload
    // can succeed only by keeping type 5 from the open.
    ASSERT_TRUE(WriteBinaryFile(path, SchHeader(1, 1)));
    ASSERT_TRUE(doc.ReloadProject(path));
    EXPECT_EQ(doc.Picture().passes.size(), 2u);
    EXPECT_EQ(doc.System(), 0x52000000u);
    // After a reload the title shows the path without ".sch", while OpenProject shows the full
    // path.
    EXPECT_EQ(shell.title, "Dezad[" + base + "]");

    const Snapshot before = Take(doc, shell);
    // A file with a head but no lines makes the reload fail after a good one, and the two passes
    // must survive it.
    ASSERT_TRUE(WriteBinaryFile(base + ".con", CntFile128(std::vector<tagCNTLINE>{})));
    EXPECT_FALSE(doc.ReloadProject(path));
    ExpectSame(Take(doc, shell), before, "failed reload");
    // One box for the whole test: the open and the first reload showed none.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "读取控制文件失败\n" + base + ".con");
}

}  // namespace buildup_doc_test

/*
 * Saves moulding forms as .art files in a temporary folder and checks the bytes, or reads them
 * back into a form and compares what it shows. The usual path is to fill a form, write it, change
 * a copy of the bytes where a case needs it, and read the result into a form whose state is known
 * beforehand. The shape unit is shared outside the form, so tests that must see it come from the
 * file reset it first. Message boxes are recorded in boxes_, which tells a reported failure from a
 * silent one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "korvane/document/gauze_fill.h"
#include "korvane/shaping/art_file.h"
#include "korvane/shaping/mould.h"
#include "platform/win/atomic_file.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace art_file_test {

using korvane::CMould;
using korvane::kMarkKind;
using korvane::kOutlineKind;
using korvane::kVNeckKind;
using korvane::ShapeTable;
namespace id = korvane::mould_id;

using Bytes = std::vector<uint8_t>;

// Every control the file stores or the reading touches.
constexpr int kStoredControls[] = {
    id::kTailMaxWidth, id::kStartWidth,  id::kOffset,       id::kBaseWidth,    id::kNeckPosition,
    id::kLeftOverhang, id::kRightOverhang, id::kMarkSpacing, id::kIdleTurns,   id::kRibTurns,
    id::kLycraTurns,   id::kStandardRib, id::kCustomRibRadio, id::kSymmetric,  id::kAsymmetric,
    id::kBaseLeft,     id::kBaseRight,   id::kFrontPiece,   id::kBackPiece,    id::kSameRows,
    id::kSplitRows,    id::kOneSystem,   id::kTwoSystems,   id::kStartBoard,   id::kCentreNeedle,
    id::kRibType,      id::kNeckMode,    id::kCastOff,      id::kStartSetting, id::kCustomRib,
    id::kUnit,         id::kMarkStyle,   id::kSizeMarks,    id::kKnitType,     id::kSideTab};

// The five tables as the file orders them: outline, V-neck, marks.
Bytes TableBytes(const CMould& form) {
    // The steps are copied as they lie in memory, which is also how the file is expected to hold
    // them: the result can be compared directly with the bytes from offset 115. The order of the
    // add() calls is therefore part of the check.
    Bytes bytes;
    auto add = [&](const ShapeTable& table) {
        const auto* p = reinterpret_cast<const uint8_t*>(table.data());
        bytes.insert(bytes.end(), p, p + korvane::kArtTableBytes);
    };
    for (int side = 0; side < 2; ++side) add(form.Table(kOutlineKind, side));
    for (int side = 0; side < 2; ++side) add(form.Table(kVNeckKind, side));
    add(form.Table(kMarkKind, 0));
    return bytes;
}

// What a person sees of the form but its caption, as one comparable text.
std::string Shown(const CMould& form) {
    // Two forms count as equal when these texts match, so everything a reading may alter has to go
    // in: selections, check marks, the enabled state and list entries as well as the texts.
    std::string shown;
    for (const int control : kStoredControls) {
        const korvane::MouldControl& c = form.Control(control);
        shown += "|" + std::to_string(control) + ":" + c.text + "," + std::to_string(c.selection) + "," +
                 std::to_string(c.checked) + "," + std::to_string(c.enabled);
        for (const std::string& item : c.items) shown += "," + item;
    }
    // The raw table bytes may contain zeros, so they are appended by range; treating them as a C
    // string would stop at the first zero. The shared unit and the current side go in as well,
    // because a reading can change both without touching a control's text.
    const Bytes tables = TableBytes(form);
    shown.append(tables.begin(), tables.end());
    return shown + std::to_string(korvane::ShapeUnit()) + std::to_string(form.CurrentSide());
}

// Copies the bytes because the offsets used, such as 5138, are not multiples of a float's
// alignment, and reading through a cast pointer would be undefined. The caller must leave four
// bytes from `at` onwards.
float FloatAt(const Bytes& bytes, size_t at) {
    float value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Overwrites four bytes in place and never grows the vector, so `at` + 4 must not exceed its size.
void PutFloat(Bytes& bytes, size_t at, float value) { std::memcpy(bytes.data() + at, &value, sizeof value); }

// Adds to the mould fixture the paths, byte readers and prepared forms that the tests share.
class ArtFile : public mould_fixture::MouldTest {
protected:
    std::string Src(const std::string& name) const { return folder_ / ("Src/" + name); }

    // A file that cannot be read gives an empty vector, so the callers' size checks fail on it.
    static Bytes Read(const std::string& path) { return zt_test::ReadAll(path).value_or(Bytes{}); }

    // What the form writes to `path`.
    static Bytes Saved(const CMould& form, const std::string& path) {
        // EXPECT is used because an ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(form.WriteArtFile(path));
        return Read(path);
    }

    // Two custom ribs, then a form under an empty zt.ini.
    CMould& MakeWithRibs() {
        // The rib files are put in place before the form is made. Their order matters to the
        // tests: "one" is custom rib 0 and "two" is custom rib 1.
        EXPECT_TRUE(zt_test::WriteTextFile(folder_ / "Rib/Custom/one.mdl", ""));
        EXPECT_TRUE(zt_test::WriteTextFile(folder_ / "Rib/Custom/two.mdl", ""));
        return Make();
    }

    // A form that differs from a new one in everything the file keeps: "XXXL", "2口",
    // "不对称", "右侧", "后片", "左右分行", the second custom rib, unit 3, five tables of
    // distinct steps.
    CMould& MakeRich() {
        CMould& form = MakeWithRibs();
        // The list counts from 0 and the units from 1, so selection 2 is unit 3, the value later
        // expected in byte 8 of the file.
        form.SetSelection(id::kUnit, 2);
        form.OnSelchangeUnit();
        Asymmetric();
        form.CheckRadio(id::kBaseLeft, id::kBaseRight, id::kBaseRight);
        form.OnBaseRight();
        form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
        form.CheckRadio(id::kFrontPiece, id::kBackPiece, id::kBackPiece);
        form.CheckRadio(id::kSameRows, id::kSplitRows, id::kSplitRows);
        form.SetSelection(id::kSizeMarks, 8);
        form.SetSelection(id::kMarkStyle, 2);
        form.SetText(id::kMarkSpacing, "7");
        form.SetText(id::kLycraTurns, "4");
        form.SetSelection(id::kKnitType, 3);
        form.SetCheck(id::kCentreNeedle, true);
        form.SetCheck(id::kStartBoard, true);
        form.SetSelection(id::kStartSetting, 2);
        form.SetSelection(id::kCastOff, 1);
        form.SetSelection(id::kNeckMode, 3);
        // The high bit marks a custom rib and the low bits give its index: 0x81 is custom rib 1,
        // named "two".
        form.SetRibKind(0x81);
        // The two widths differ on purpose. If a reading let the start width replace the maximum
        // tail width, the form would show 150 instead of 170.
        form.SetText(id::kStartWidth, "150");
        form.SetText(id::kTailMaxWidth, "170");
        form.SetText(id::kNeckPosition, "10.5");
        form.SetText(id::kBaseWidth, "20");
        form.SetText(id::kOffset, "-3");
        form.SetText(id::kIdleTurns, "2");
        form.SetText(id::kRibTurns, "10.25");
        const char ops[] = {'-', '+', 'P', 'G', 'B', 'L'};
        // Gives the first six steps of each table values that depend on kind, side and position,
        // so a table or field read from the wrong place shows. For kind 1, side 1, i = 2 the step
        // is 'P' with 1.5 turns, 201 as its third value, repeat 3, colour 11 and speed 22. The
        // mark table has only side 0.
        for (int kind = 0; kind < 3; ++kind) {
            for (int side = 0; side < (kind == kMarkKind ? 1 : 2); ++side) {
                ShapeTable& table = form.Table(kind, side);
                for (int i = 0; i < 6; ++i) {
                    korvane::tagSHAPEROW& step = table[static_cast<size_t>(i)];
                    step = mould_fixture::Step(ops[i], 0.5F * static_cast<float>(i + kind), 100 * i + side, i + 1);
                    step.rowsPerTurn = 3;
                    step.colour = static_cast<uint8_t>(10 * kind + side);
                    step.narrowing = static_cast<uint8_t>(i);
                    step.flags = static_cast<uint16_t>(0x10 * i);
                    step.speed = static_cast<uint8_t>(20 + i);
                }
            }
        }
        // The loop wrote straight into the tables, so the figures and the visible list are
        // refreshed by hand before anyone compares the form.
        form.UpdateFigures();
        form.RefreshTableList(form.CurrentTableKind(), form.CurrentSide());
        return form;
    }
};

// Pins the layout by absolute offsets, so a change that writer and reader make together, which a
// round trip would miss, still fails here.
TEST_F(ArtFile, ANewFormIsWrittenInTheVersion3Layout) {
    CMould& form = Make();
    const std::string path = Src("new.art");
    const Bytes bytes = Saved(form, path);
    // 113 header bytes, 2 bytes of choices, 5 tables of 1000 bytes and 34 bytes of parameters make
    // 5149. It is an ASSERT because the slices below index into the vector without checking.
    ASSERT_EQ(bytes.size(), 5149U);
    struct Field {
        size_t at;
        Bytes expected;
    };
    // The length is stored low byte first: 0x1D, 0x14 is 0x141D, which is 5149. The version
    // differs, with its 3 in the second byte. Floats are also low byte first, so 00 00 C0 3F is
    // 1.5.
    const Field fields[] = {
        {0, {0xAA, 0xBB, 0x00, 0x03, 0x1D, 0x14, 0x00, 0x00}},  // signature, version, length 5149
        {8, {2, 0, 0, 0, 0, 0, 0, 0}},                        // unit 2, no marks, no lycra, knit 0
        {113, {0x11, 0x01}},                                   // "1口" and "对称", "左侧"
        // The first outline step: 0 turns, '0', 2 rows a turn, repeat 1, speed 8.
        {115, {0, 0, 0, 0, '0', 0, 2, 1, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0}},
        {4115 + 14, {0}},                                      // the mark table has no speed
        {5115, {200, 0, 0, 0, 0, 0, 0, 0}},                    // width 200, neck "空" at 0 turns
        {5123, {0, 0, 0, 0, 0, 0, 0x41, 0, 200, 0, 0, 0, 0, 0, 0}},  // rib "圆筒", max width 200
        {5138, {0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x20, 0x41, 0, 0, 0}},  // 1.5 and 10 turns
    };
    for (const Field& f : fields) {
        EXPECT_EQ(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(f.at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(f.at + f.expected.size())),
                  f.expected)
            << "at " << f.at;
    }
    // The 97 bytes between the header's fields and the common block at 113 must be zero.
    for (size_t at = 16; at < 113; ++at) EXPECT_EQ(bytes[at], 0) << at;
    EXPECT_TRUE(boxes_.shown.empty());
}

// The bytes are sampled first, then the form is rebuilt from the file alone, and finally the
// rebuilt form is written again. The last comparison catches a value that reads back looking right
// but is stored differently.
TEST_F(ArtFile, ARoundTripRestoresTheFormAndARewriteIsIdentical) {
    CMould& rich = MakeRich();
    const std::string path = Src("piece.art");
    const Bytes written = Saved(rich, path);
    ASSERT_EQ(written.size(), 5149U);
    EXPECT_EQ(written[8], 3);
    EXPECT_EQ(written[10], 8);
    EXPECT_EQ(written[113], 0x00);  // "2口", "不对称"
    EXPECT_EQ(written[114], 0);     // "右侧"
    EXPECT_EQ(written[5129], 0x81);
    EXPECT_EQ(written[5137], 1);
    // The tables and the shown text are copied out here, because nothing below uses `rich` once
    // the next form has been made.
    const Bytes tables = TableBytes(rich);
    EXPECT_TRUE(std::equal(tables.begin(), tables.end(), written.begin() + 115));
    const std::string shown = Shown(rich);

    // The rich form left the shared unit at 3. Without the reset, the check for 3 after reading
    // could pass even if the file's unit were ignored.
    korvane::ResetShapeShared();
    CMould& form = MakeWithRibs();
    ASSERT_TRUE(form.ReadArtFile(path));
    EXPECT_EQ(korvane::ShapeUnit(), 3);
    EXPECT_EQ(form.Selection(id::kUnit), 2);
    EXPECT_EQ(form.Builder().GetSizeMarkCount(), 8);
    EXPECT_EQ(form.Builder().GetSystemNum(), 2);
    EXPECT_FALSE(form.Builder().IsSymmetric());
    EXPECT_TRUE(form.Builder().IsBaseRight());
    EXPECT_EQ(form.CurrentSide(), 1);
    EXPECT_EQ(form.IsBackPiece(), 1);
    EXPECT_TRUE(form.Builder().IsSplitRows());
    EXPECT_TRUE(form.Builder().IsCustomRib());
    EXPECT_EQ(form.Builder().GetRibName(), "two");
    // 1117 carries 150 into 1116 first, which then takes the file's 170.
    EXPECT_EQ(form.Text(id::kTailMaxWidth), "170");
    EXPECT_EQ(form.Text(id::kNeckPosition), "10.5");
    EXPECT_EQ(form.Text(id::kRibTurns), "10.25");
    EXPECT_EQ(form.Text(id::kOffset), "-3");
    EXPECT_EQ(TableBytes(form), tables);
    EXPECT_EQ(form.Caption(), "简易成型" + path);
    EXPECT_EQ(Shown(form), shown);
    EXPECT_TRUE(boxes_.shown.empty());

    const std::string again = Src("again.art");
    EXPECT_EQ(Saved(form, again), written);
}

// Idle turns are cut down to whole halves, while rib turns keep their fraction.
TEST_F(ArtFile, TurnsAreSavedAsTheFormCountsThem) {
    struct Case {
        const char* idle;
        const char* rib;
        float idleSaved;
        float ribSaved;
        const char* idleShown;
    };
    // 1.7 becomes 1.5, and 0.4 becomes 0 rather than the nearer 0.5, which shows cutting and not
    // rounding. Text that is no number counts as 0. Rib turns may be negative.
    const Case cases[] = {{"1.7", "10.25", 1.5F, 10.25F, "1.5"}, {"0.4", "3", 0.0F, 3.0F, "0"},
                          {"x", "-2.5", 0.0F, -2.5F, "0"}};
    CMould& form = Make();
    for (const Case& c : cases) {
        form.SetText(id::kIdleTurns, c.idle);
        form.SetText(id::kRibTurns, c.rib);
        const std::string path = Src("turns.art");
        const Bytes bytes = Saved(form, path);
        EXPECT_EQ(FloatAt(bytes, 5138), c.idleSaved) << c.idle;
        EXPECT_EQ(FloatAt(bytes, 5142), c.ribSaved) << c.rib;
        // Replaces the idle turns so that the text checked after reading must have come from the
        // file.
        form.SetText(id::kIdleTurns, "9");
        ASSERT_TRUE(form.ReadArtFile(path));
        EXPECT_EQ(form.Text(id::kIdleTurns), c.idleShown);
        EXPECT_EQ(form.Text(id::kRibTurns), c.rib);
    }
}

// The block that starts at 113 in version 3 is the same in the earlier forms; only the header
// before it is shorter. Each old file is therefore built from the front of a version 3 file and
// that block.
TEST_F(ArtFile, EarlierFormsLoadTheirCommonBlockFromTheirOffset) {
    CMould& rich = MakeRich();
    const std::string source = Src("rich.art");
    const Bytes v3 = Saved(rich, source);
    const Bytes tables = TableBytes(rich);
    const Bytes common(v3.begin() + 113, v3.end());

    struct Case {
        const char* name;
        size_t offset;
        size_t size;
        bool marks;  // mark kind, size marks and spacing come from the file
    };
    // The common block is 5149 - 113 = 5036 bytes, so the sizes are 13 + 5036 = 5049, 9 + 5036 =
    // 5045 and 5036 alone.
    const Case cases[] = {{"version 2", 13, 5049, true}, {"version 1", 9, 5045, false}, {"old form", 0, 5036, false}};
    for (const Case& c : cases) {
        Bytes file(v3.begin(), v3.begin() + static_cast<std::ptrdiff_t>(c.offset));
        // Only the low byte of the version changes. The length field keeps version 3's 5149
        // although the file is shorter, and the reading must still succeed. The old form has no
        // header to patch.
        if (c.offset > 3) file[3] = c.offset == 13 ? 2 : 1;
        file.insert(file.end(), common.begin(), common.end());
        ASSERT_EQ(file.size(), c.size) << c.name;
        const std::string path = Src("old.art");
        ASSERT_TRUE(zt_test::WriteBinaryFile(path, file));

        korvane::ResetShapeShared();
        CMould& form = MakeWithRibs();
        ASSERT_TRUE(form.ReadArtFile(path)) << c.name;
        EXPECT_EQ(form.Builder().GetStartWidth(), 150) << c.name;
        EXPECT_EQ(form.Text(id::kTailMaxWidth), "170") << c.name;
        EXPECT_EQ(form.Text(id::kRibTurns), "10.25") << c.name;
        EXPECT_EQ(form.Builder().GetRibName(), "two") << c.name;
        EXPECT_TRUE(form.Builder().IsBaseRight()) << c.name;
        EXPECT_EQ(form.IsBackPiece(), 1) << c.name;
        EXPECT_TRUE(form.IsChecked(id::kStartBoard)) << c.name;
        // What an older header lacks must end up at zero, not at the 8 marks and spacing 7 of the
        // form that was saved.
        EXPECT_EQ(form.Builder().GetSizeMarkCount(), c.marks ? 8 : 0) << c.name;
        EXPECT_EQ(form.Text(id::kMarkSpacing), c.marks ? "7" : "0") << c.name;
        // Lycra, knit type and the centre needle are only in version 3.
        EXPECT_EQ(form.Text(id::kLycraTurns), "0") << c.name;
        EXPECT_FALSE(form.IsChecked(id::kCentreNeedle)) << c.name;
        if (c.offset > 0) {
            EXPECT_EQ(korvane::ShapeUnit(), 3) << c.name;
            EXPECT_EQ(TableBytes(form), tables) << c.name;
        } else {
            // Without a header the unit stays, and every step takes it.
            EXPECT_EQ(korvane::ShapeUnit(), 2);
            for (const korvane::tagSHAPEROW& step : form.Table(kVNeckKind, 0)) EXPECT_EQ(step.rowsPerTurn, 2);
            // The third step keeps the 'P' it was given, so the tables themselves are loaded even
            // without a header; only their rows per turn are replaced.
            EXPECT_EQ(form.Table(kOutlineKind, 0)[2].op, 'P');
        }
    }
}

// The added 0x7F bytes are neither zero nor plausible parameters, so a reader that located fields
// from the end of the file would show different values.
TEST_F(ArtFile, ExtraBytesAfterAVersion3FileAreIgnored) {
    CMould& rich = MakeRich();
    const std::string path = Src("long.art");
    Bytes bytes = Saved(rich, path);
    bytes.resize(bytes.size() + 300, 0x7F);
    ASSERT_TRUE(zt_test::WriteBinaryFile(path, bytes));
    const std::string shown = Shown(rich);
    korvane::ResetShapeShared();
    CMould& form = MakeWithRibs();
    ASSERT_TRUE(form.ReadArtFile(path));
    EXPECT_EQ(Shown(form), shown);
}

// An index outside its list does not refuse the file; the field falls back alone. The fallback
// differs: the unit goes to selection 1, the neck mode and the ribs to no selection, the other
// lists to entry 0.
TEST_F(ArtFile, HeaderIndicesBeyondTheirListsFallBack) {
    struct Case {
        size_t at;
        uint8_t value;
        int control;
        int selection;
    };
    // Unit bytes run from 1 to 6, so 6 is the last good one and gives selection 5, while 0 and 7
    // fall back. Rib byte 0x4A asks for standard rib 10 and 0x85 for custom rib 5, where only two
    // exist; 0x07 reaches the same custom rib as 0x81.
    const Case cases[] = {
        {8, 0, id::kUnit, 1},        {8, 7, id::kUnit, 1},           {8, 6, id::kUnit, 5},
        {9, 3, id::kMarkStyle, 0},   {10, 9, id::kSizeMarks, 0},     {14, 7, id::kKnitType, 0},
        {5117, 7, id::kNeckMode, -1}, {5117, 12, id::kNeckMode, 3},  {5117, 5, id::kNeckMode, 5},
        {5146, 3, id::kStartSetting, 0}, {5147, 200, id::kCastOff, 0}, {5147, 2, id::kCastOff, 2},
        {5129, 0x4A, id::kRibType, -1},  // a standard index beyond the list selects nothing
        {5129, 0x85, id::kCustomRib, -1},  // so does a custom one
        {5129, 0x07, id::kCustomRib, 1},   // the older encoding: the second custom rib
    };
    CMould& form = MakeWithRibs();
    const std::string path = Src("bounds.art");
    const Bytes clean = Saved(form, path);
    for (const Case& c : cases) {
        // Starts from the untouched bytes each time, so exactly one byte differs from a good file
        // and the cases cannot build on each other.
        Bytes bytes = clean;
        bytes[c.at] = c.value;
        ASSERT_TRUE(zt_test::WriteBinaryFile(path, bytes));
        ASSERT_TRUE(form.ReadArtFile(path));
        EXPECT_EQ(form.Selection(c.control), c.selection) << c.at << " = " << int{c.value};
    }
    // Only 1 is the back piece.
    Bytes bytes = clean;
    bytes[5137] = 2;
    ASSERT_TRUE(zt_test::WriteBinaryFile(path, bytes));
    ASSERT_TRUE(form.ReadArtFile(path));
    EXPECT_TRUE(form.IsChecked(id::kFrontPiece));
    EXPECT_FALSE(form.IsChecked(id::kBackPiece));
}

TEST_F(ArtFile, NoSelectedNeckModeStaysUnselected) {
    CMould& form = Make();
    form.SetSelection(id::kNeckMode, -1);
    const std::string path = Src("neck.art");
    ASSERT_TRUE(form.WriteArtFile(path));
    // Selects another mode first, so the -1 below cannot simply be left over from before the save.
    form.SetSelection(id::kNeckMode, 3);
    ASSERT_TRUE(form.ReadArtFile(path));
    EXPECT_EQ(form.Selection(id::kNeckMode), -1);
    EXPECT_EQ(form.Builder().GetNeckMode(), -1);
}

// One bad number anywhere must leave the form as it was. The rib turns lie behind all five tables,
// so a reader that applied values as it went would already have changed the form when it reached
// them.
TEST_F(ArtFile, AFileWithAnImpossibleNumberOfTurnsIsRefusedWhole) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        size_t at;
        float value;
    };
    // The limit is 10000 in either direction. NaN needs its own case because every ordered
    // comparison with it is false, so a test for "too large or too small" alone would let it
    // through. A step takes 20 bytes and a table 50 steps, which puts step index 149 at the end of
    // the third table.
    const Case cases[] = {
        {115, nan},              // turns of the first outline step
        {115 + 20 * 149, -inf},  // of the V-neck's last right step
        {4115 + 20 * 49, 10001.0F},  // of the mark table's last step
        {5119, 20000.0F},        // neck position
        {5138, -1e6F},           // idle turns
        {5142, inf},             // rib turns
    };
    CMould& rich = MakeRich();
    const std::string path = Src("bad.art");
    const Bytes clean = Saved(rich, path);
    korvane::ResetShapeShared();
    CMould& form = MakeWithRibs();
    const std::string before = Shown(form);
    for (const Case& c : cases) {
        Bytes bytes = clean;
        PutFloat(bytes, c.at, c.value);
        ASSERT_TRUE(zt_test::WriteBinaryFile(path, bytes));
        // Cleared for each case so that the count of exactly one box belongs to this reading.
        boxes_.shown.clear();
        EXPECT_FALSE(form.ReadArtFile(path)) << c.at;
        ASSERT_EQ(boxes_.shown.size(), 1U) << c.at;
        EXPECT_EQ(boxes_.shown[0].text, path + ": 打开文件失败");
        EXPECT_EQ(boxes_.shown[0].caption, "信息");
        EXPECT_EQ(Shown(form), before) << c.at;
        EXPECT_EQ(form.Caption(), "简易成型");
    }
    // The limit itself is a number of turns.
    Bytes bytes = clean;
    // Exactly -10000 is accepted, so the limit is inclusive.
    PutFloat(bytes, 5142, -10000.0F);
    ASSERT_TRUE(zt_test::WriteBinaryFile(path, bytes));
    EXPECT_TRUE(form.ReadArtFile(path));
    EXPECT_EQ(form.Text(id::kRibTurns), "-10000");
}

// A missing file returns false like a damaged one but shows no message. The rich form is used
// because a reading that reset the controls would be visible on it.
TEST_F(ArtFile, AMissingFileChangesNothingSilently) {
    CMould& form = MakeRich();
    const std::string before = Shown(form);
    EXPECT_FALSE(form.ReadArtFile(Src("none.art")));
    EXPECT_EQ(Shown(form), before);
    EXPECT_EQ(form.Caption(), "简易成型");
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(ArtFile, AnUnwritableFileIsReported) {
    CMould& form = Make();
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const std::string path = folder_ / "missing/zt.art";
    EXPECT_FALSE(form.WriteArtFile(path));
    ASSERT_EQ(boxes_.shown.size(), 1U);
    EXPECT_EQ(boxes_.shown[0].text, "保存文件失败");
    EXPECT_EQ(boxes_.shown[0].caption, "信息");
    EXPECT_FALSE(zt_test::ReadAll(path).has_value());
}

// The companion has the same name with the ending .yms. It is optional, and neither its absence
// nor its damage makes the reading of the .art file fail.
TEST_F(ArtFile, TheCompanionFillFileIsLoadedIntoTheDesign) {
    CMould& form = Make();
    const std::string path = Src("piece.art");
    ASSERT_TRUE(form.WriteArtFile(path));
    std::optional<korvane::GauzeFillTables> fill;

    // No companion: the design keeps having none.
    ASSERT_TRUE(form.ReadArtFile(path, &fill));
    EXPECT_FALSE(fill.has_value());

    korvane::GauzeFillTables tables;
    tables.pieces[korvane::kFillBack].push_back({2.5F, 3, 4, {0, 0}, 1, 2, 0});
    // The fill data sits at a fixed offset, so the file starts with that many zero bytes and
    // WriteFillData adds the block behind them.
    Bytes yms(korvane::kFillBlockOffset, 0);
    korvane::WriteFillData(tables, yms);
    ASSERT_TRUE(zt_test::WriteBinaryFile(Src("piece.yms"), yms));
    ASSERT_TRUE(form.ReadArtFile(path, &fill));
    ASSERT_TRUE(fill.has_value());
    EXPECT_EQ(*fill, tables);

    // A damaged companion (a count beyond its rows) leaves the tables as they were.
    yms.resize(korvane::kFillBlockOffset + 4);
    // After the resize only four bytes of the block remain; a count of 9 then promises rows that
    // the file does not hold.
    yms[korvane::kFillBlockOffset] = 9;
    ASSERT_TRUE(zt_test::WriteBinaryFile(Src("piece.yms"), yms));
    ASSERT_TRUE(form.ReadArtFile(path, &fill));
    EXPECT_EQ(*fill, tables);
}

// A symmetric form has one side tab, so its selection is 0 even when that side is the right one.
// The current side must follow the reference and not the tab index.
TEST_F(ArtFile, ASymmetricFileWithTheRightReferenceNamesItsOneSide) {
    CMould& form = Make();
    form.CheckRadio(id::kBaseLeft, id::kBaseRight, id::kBaseRight);
    const std::string path = Src("right.art");
    ASSERT_TRUE(form.WriteArtFile(path));
    // Moves the reference back to the left, so the right side found after reading comes from the
    // file.
    form.CheckRadio(id::kBaseLeft, id::kBaseRight, id::kBaseLeft);
    ASSERT_TRUE(form.ReadArtFile(path));
    EXPECT_TRUE(form.Builder().IsSymmetric());
    EXPECT_TRUE(form.Builder().IsBaseRight());
    EXPECT_EQ(form.Control(id::kSideTab).items, (std::vector<std::string>{"右侧"}));
    EXPECT_EQ(form.Selection(id::kSideTab), 0);
    EXPECT_EQ(form.CurrentSide(), 1);
    EXPECT_FALSE(form.IsEnabled(id::kBaseRight));
}

TEST_F(ArtFile, TruncatedFilesAreRefusedAndDamagedOnesReadWithoutHarm) {
    CMould& rich = MakeRich();
    const std::string source = Src("rich.art");
    const Bytes clean = Saved(rich, source);
    const std::string path = Src("damaged.art");
    CMould& form = MakeWithRibs();
    const std::string before = Shown(form);
    // The cuts fall in the signature, the header, at the start of the common block, in the tables
    // and in the parameters; 5148 is a single byte short. Each must give one message and leave the
    // form alone.
    for (const size_t size : {0UL, 1UL, 2UL, 3UL, 4UL, 9UL, 14UL, 113UL, 114UL, 1000UL, 5114UL, 5140UL, 5148UL}) {
        const Bytes cut(clean.begin(), clean.begin() + static_cast<std::ptrdiff_t>(size));
        ASSERT_TRUE(zt_test::WriteBinaryFile(path, cut));
        boxes_.shown.clear();
        EXPECT_FALSE(form.ReadArtFile(path)) << size;
        ASSERT_EQ(boxes_.shown.size(), 1U) << size;
        EXPECT_EQ(boxes_.shown[0].text, path + ": 打开文件失败") << size;
    }
    EXPECT_EQ(Shown(form), before);
    // Flipped bits in every header and parameter byte and all over the tables: read or
    // refused, never harm.
    for (size_t at = 0; at < clean.size(); at += (at < 120 || at >= 5110) ? 1 : 53) {
        Bytes bytes = clean;
        // The bit moves with the offset: at offset 8 bit 0 is flipped, turning unit 3 into 2.
        bytes[at] ^= static_cast<uint8_t>(1U << (at % 8));
        ASSERT_TRUE(zt_test::WriteBinaryFile(path, bytes));
        // The result is ignored on purpose, since a flipped bit may leave a readable file or not.
        form.ReadArtFile(path);
    }
    // The unit list itself still has its six entries after all these readings.
    EXPECT_EQ(form.Control(id::kUnit).items.size(), 6U);
}

}  // namespace art_file_test

#include "stovik/core/value_buttons.h"

#include <gtest/gtest.h>

#include <optional>

#include "libs/simpanel/core/value_texts.h"
#include "stovik/core/racking.h"
#include "stovik/core/value_lookup.h"
#include "stovik/core/write_back_row.h"
#include "tests/stovik/core/control_line_bytes.h"

namespace value_buttons_test {

using namespace stovik;
using namespace simpanel;  // the row, the value kinds and the side files

constexpr uint32_t kType0 = 0x01000000;  // kind 1, controller type 0
constexpr uint32_t kType5 = 0x52000000;
constexpr uint32_t kType1 = 0x12000000;

// .stp word i holds 1000 + i, .spd byte i holds i.
ParameterFiles Files() {
    ParameterFiles files;
    files.stp.emplace();
    for (size_t i = 0; i < kStpBytes / 2; ++i)
        zt::PutU16LE(files.stp->data() + 2 * i, static_cast<uint16_t>(1000 + i));
    files.spd.emplace();
    for (size_t i = 0; i < kSpdBytes; ++i) (*files.spd)[i] = static_cast<uint8_t>(i);
    return files;
}

TEST(ValueButtonsTest, EntriesBeyondTheLimitAreIgnored) {
    const ValueButtonSetup park = ButtonSetup(1508, kType0);
    EXPECT_EQ(park.limit, 8);
    EXPECT_EQ(AcceptEntry(park, 9), std::nullopt);
    EXPECT_EQ(AcceptEntry(park, 8), 8);
    EXPECT_EQ(AcceptEntry(park, 0), 0);
    EXPECT_EQ(AcceptEntry(park, -1), std::nullopt);  // the keypad can negate

    const ValueButtonSetup speed = ButtonSetup(1502, kType0);
    EXPECT_EQ(speed.kind, kNumberWithLookup);
    EXPECT_EQ(NumberDialogTitle(speed), "速度(0-32)");
    EXPECT_EQ(AcceptEntry(speed, 40), std::nullopt);
    EXPECT_EQ(AcceptEntry(speed, 32), 32);
    // Controller type 5 keeps the side files' 32 indexes; type 1 has 24.
    EXPECT_EQ(NumberDialogTitle(ButtonSetup(1501, kType5)), "度目(0-32)");
    EXPECT_EQ(NumberDialogTitle(ButtonSetup(1501, kType1)), "度目(0-24)");
    EXPECT_EQ(AcceptEntry(ButtonSetup(1513, kType1), 25), std::nullopt);
    // A button without a caption still names its range.
    EXPECT_EQ(NumberDialogTitle(ButtonSetup(1512, kType0)), "副程式(0-64)");
    EXPECT_EQ(NumberDialogTitle(ButtonSetup(1509, kType0)), "(0-32)");
}

TEST(ValueButtonsTest, KindsAndLinksOfThePanel) {
    const struct {
        int id;
        int kind;
        int link;
    } cases[] = {
        {1501, kNumberWithLookup, 1181}, {1505, kNumberWithLookup, 1193},
        {1506, kDisplayNumber, 1194},    {1507, kRacking, 0},
        {1520, kCarrierSet, 0},          {1521, kCarrierSet, 0},
        {1522, kNumberWithLookup, 0},    {1516, kNumber, 0},
        {1185, kBracketedNumber, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ButtonSetup(c.id, kType0).kind, c.kind) << c.id;
        EXPECT_EQ(ButtonSetup(c.id, kType0).link, c.link) << c.id;
    }
}

TEST(ValueButtonsTest, EitherButtonOfAPairShowsTheChosenActionOnBoth) {
    ActionPair pair;
    pair.code = 1;
    pair.keep = true;                    // the row showed an action byte without a display code
    ASSERT_TRUE(ChooseAction(pair, 4));  // "翻针,接针"
    EXPECT_EQ(FaceOf(kStitchAction, pair.code, RackingText).text, "翻针");
    EXPECT_EQ(FaceOf(kTuckAction, pair.code, RackingText).text, "接针");
    EXPECT_FALSE(pair.keep);  // a choice is written back
    EXPECT_FALSE(ChooseAction(pair, 10));
    EXPECT_EQ(pair.code, 4);
}

TEST(ValueButtonsTest, RackingButtonsShowTheSimulationsRackingText) {
    const struct {
        int value;
        const char* text;
        std::optional<zt::COLORREF> interior;
    } cases[] = {
        {0xC203, "L3+", zt::RGB(0, 100, 255)},
        {0x8045, "R5S", zt::RGB(0, 100, 255)},
        {0, "0", std::nullopt},
    };
    for (const auto& c : cases) {
        const ValueFace f = FaceOf(kRacking, c.value, RackingText);
        EXPECT_EQ(f.text, c.text) << std::hex << c.value;
        EXPECT_EQ(f.interior, c.interior) << std::hex << c.value;
    }
}

TEST(ValueLookupTest, DensityIndexShowsItsColumnOfTheDensityFile) {
    PanelRow row;
    const ParameterFiles files = Files();
    NotifyLookup(row, 1501, 3, files, kType0);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(row.Lookup(1181 + k), 1000 + 2 + 32 * k) << k;  // words 2, 34, ... 258
    EXPECT_EQ(row.Lookup(1189), 1258);

    // Index 32 of the last row is the file's last word; index 0 leaves the buttons.
    NotifyLookup(row, 1501, 32, files, kType0);
    EXPECT_EQ(row.Lookup(1189), 1000 + 287);
    NotifyLookup(row, 1501, 0, files, kType0);
    EXPECT_EQ(row.Lookup(1189), 1000 + 287);
    // An index past the rows and a missing file show 0.
    NotifyLookup(row, 1501, 33, files, kType0);
    EXPECT_EQ(row.Lookup(1181), 0);
    NotifyLookup(row, 1501, 3, ParameterFiles{}, kType0);
    EXPECT_EQ(row.Lookup(1185), 0);
}

TEST(ValueLookupTest, ParameterIndexesReadTheirSpeedFileRows) {
    const ParameterFiles files = Files();
    const struct {
        int id;
        int v;
        int target;
        int want;
    } cases[] = {
        {1502, 1, 1190, 32},                         // speed: row 1
        {1502, 32, 1190, 63}, {1503, 5, 1191, 100},  // take-down: row 3
        {1504, 5, 1192, 132},                        // high roller: row 4
        {1505, 5, 1193, 68},                         // open/close: row 2
        {1505, 33, 1193, 0},                         // past the row
        {1506, 7, 1194, 7},                          // the section button passes its value on
    };
    for (const auto& c : cases) {
        PanelRow row;
        row.Lookup(c.target) = -1;
        NotifyLookup(row, c.id, c.v, files, kType0);
        EXPECT_EQ(row.Lookup(c.target), c.want) << c.id << " " << c.v;
    }
    PanelRow row;
    row.Lookup(1190) = 9;
    NotifyLookup(row, 1502, 3, ParameterFiles{}, kType0);
    EXPECT_EQ(row.Lookup(1190), 0);
}

TEST(ValueLookupTest, OtherControllersShowZeroForTheParametersTheyWouldRead) {
    PanelRow row;
    row.lookups.fill(5);
    NotifyLookup(row, 1501, 0, Files(), kType1);
    EXPECT_EQ(row.Lookup(1181), 5);
    NotifyLookup(row, 1501, 3, Files(), kType1);
    NotifyLookup(row, 1502, 3, Files(), kType1);
    NotifyLookup(row, 1504, 3, Files(), kType1);
    NotifyLookup(row, 1506, 3, Files(), kType1);
    for (int id = 1181; id <= 1190; ++id) EXPECT_EQ(row.Lookup(id), 0) << id;
    EXPECT_EQ(row.Lookup(1191), 5);
    EXPECT_EQ(row.Lookup(1192), 5);
    EXPECT_EQ(row.Lookup(1194), 5);
}

TEST(ValueLookupTest, AShownRowLooksUpItsIndexesAndItsSection) {
    stovik_test::LineBytes bytes{};
    bytes[92] = 3;
    bytes[93] = 2;
    bytes[116] = 0x10;
    zt::PutU16LE(bytes.data() + 108, 0x0102);
    const tagCNTLINE line = stovik_test::ToLine(bytes);
    PanelRow row;
    ShowRowState(row, line, line, 1, kType0, false);
    ShowRowLookups(row, line, Files(), kType0);
    EXPECT_EQ(row.Lookup(1181), 1002);
    EXPECT_EQ(row.Lookup(1190), 33);
    EXPECT_EQ(row.Lookup(1194), 0x0102);

    bytes[116] = 0;
    const tagCNTLINE plain = stovik_test::ToLine(bytes);
    ShowRowState(row, plain, plain, 1, kType0, false);
    ShowRowLookups(row, plain, Files(), kType0);
    EXPECT_EQ(row.Lookup(1194), 0);
}

}  // namespace value_buttons_test

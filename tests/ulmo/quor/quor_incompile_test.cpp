#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/win/byte_order.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/quor.h"

namespace {

constexpr int kWidth = 6;   // plane rows are 8 bytes apart
constexpr int kStride = 8;
constexpr int kGuard = 0xEE;

// A 128-byte control record in the form the import reads.
struct Record {
    CntLineBytes b{};

    // Bed 0 front, 1 back of a system.
    Record& Bed(int system, int bed, uint16_t row, uint8_t action, uint16_t mask,
                uint8_t tuck = 0, uint16_t tuckMask = 0) {
        uint8_t* p = b.data() + (system == 1 ? 0 : system == 3 ? 40 : 20) + 10 * bed;
        zt::PutU16LE(p, row);
        p[2] = action;
        zt::PutU16LE(p + 3, mask);
        p[6] = tuck;
        zt::PutU16LE(p + 7, tuckMask);
        return *this;
    }
    // Carrier n of a system (bit 15 is carrier 1).
    Record& Carrier(int system, int n) {
        uint8_t* p = b.data() + 80 + 3 * (system - 1);
        zt::PutU16LE(p, static_cast<uint16_t>(zt::GetU16LE(p) | (1u << (16 - n))));
        return *this;
    }
};

// Needle data: row 1 = 1 1 2 2 15 3, row 2 = 2 1 2 1 2 1, row 3 = 15 15 3 3 1 2.
const std::vector<uint8_t> kNeedles = {1, 1, 2, 2, 15, 3, 2, 1, 2, 1, 2, 1, 15, 15, 3, 3, 1, 2};
constexpr int kNeedleRows = 3;

struct Target {
    int rows;
    std::vector<uint8_t> plane0, plane1, opt;
    explicit Target(int r)
        : rows(r),
          plane0(r * kStride + 16, kGuard),
          plane1(r * kStride + 16, kGuard),
          opt(r * ZT_OPT::kSize + 16, kGuard) {
        std::fill(plane0.begin(), plane0.begin() + r * kStride, 0);
        std::fill(plane1.begin(), plane1.begin() + r * kStride, 0);
        std::fill(opt.begin(), opt.begin() + r * ZT_OPT::kSize, 0);
    }
    int Run(const std::vector<Record>& records, const uint8_t* header = nullptr,
            const std::vector<uint8_t>* con = nullptr, int needleWidth = kWidth) {
        std::vector<uint8_t> bytes;
        for (const Record& r : records) bytes.insert(bytes.end(), r.b.begin(), r.b.end());
        return CQUOR::Incompile(plane0.data(), plane1.data(), kWidth, rows, opt.data(),
                                ZT_OPT::kSize, kNeedles.data(), needleWidth,
                                kNeedleRows * kWidth / needleWidth, bytes.data(),
                                static_cast<int>(records.size()), header,
                                con ? con->data() : nullptr, con ? 1 : 2, {}, 0, {});
    }
    std::vector<uint8_t> Row(int r) const {
        return {plane0.begin() + r * kStride, plane0.begin() + r * kStride + kWidth};
    }
    const uint8_t* Opt(int r) const { return opt.data() + r * ZT_OPT::kSize; }
    bool GuardsIntact() const {
        auto intact = [](const std::vector<uint8_t>& v, size_t from) {
            for (size_t k = from; k < v.size(); ++k)
                if (v[k] != kGuard) return false;
            return true;
        };
        return intact(plane0, rows * kStride) && intact(plane1, rows * kStride) &&
               intact(opt, rows * ZT_OPT::kSize);
    }
};

constexpr uint16_t Bit(int v) { return static_cast<uint16_t>(1u << v); }

struct DrawCase {
    const char* name;
    Record record;
    std::vector<uint8_t> row;
};

std::vector<DrawCase> DrawCases() {
    std::vector<DrawCase> cases;
    // Same row: front knits 1, back knits 2, value 15 floats with a carrier.
    cases.push_back({"knit both beds", Record().Bed(1, 0, 1, 8, Bit(1)).Bed(1, 1, 1, 8, Bit(2)).Carrier(1, 3),
                     {8, 8, 9, 9, 16, 0}});
    // Without carriers the drop codes.
    cases.push_back({"no carrier", Record().Bed(1, 0, 1, 8, Bit(1)).Bed(1, 1, 1, 8, Bit(2)),
                     {15, 15, 17, 17, 0, 0}});
    // Front and back knit on one value: 10, or 184 without a carrier.
    cases.push_back({"both knit", Record().Bed(1, 0, 1, 7, Bit(1)).Bed(1, 1, 1, 13, Bit(1)).Carrier(1, 1),
                     {10, 10, 0, 0, 16, 0}});
    cases.push_back({"both knit no carrier", Record().Bed(1, 0, 1, 7, Bit(1)).Bed(1, 1, 1, 13, Bit(1)),
                     {184, 184, 0, 0, 0, 0}});
    // Front knit with back tuck 6/246, back knit with front tuck 7/247.
    cases.push_back({"front knit back tuck", Record().Bed(1, 0, 1, 8, Bit(1) | Bit(3)).Bed(1, 1, 1, 0, 0, 10, Bit(1) | Bit(2)).Carrier(1, 1),
                     {6, 6, 5, 5, 16, 8}});
    cases.push_back({"second tuck", Record().Bed(1, 0, 1, 8, Bit(1)).Bed(1, 1, 1, 0, 0, 22, Bit(1) | Bit(2)).Carrier(1, 1),
                     {246, 246, 245, 245, 16, 0}});
    cases.push_back({"back knit front tuck", Record().Bed(1, 0, 1, 0, 0, 13, Bit(1) | Bit(3)).Bed(1, 1, 1, 8, Bit(1)).Carrier(1, 1),
                     {7, 7, 0, 0, 16, 4}});
    cases.push_back({"back knit front second tuck", Record().Bed(1, 0, 1, 0, 0, 11, Bit(2)).Bed(1, 1, 1, 24, Bit(2) | Bit(3)).Carrier(1, 1),
                     {0, 0, 247, 247, 16, 9}});
    cases.push_back({"both tuck 10", Record().Bed(1, 0, 1, 0, 0, 10, Bit(1) | Bit(2)).Bed(1, 1, 1, 0, 0, 10, Bit(1)).Carrier(1, 1),
                     {14, 14, 4, 4, 16, 0}});
    // Density increase: 111 / 112 over a tuck of the other bed.
    cases.push_back({"front density", Record().Bed(1, 0, 1, 16, Bit(1) | Bit(2)).Bed(1, 1, 1, 0, 0, 10, Bit(2)).Carrier(1, 1),
                     {8, 8, 111, 111, 16, 0}});
    cases.push_back({"back density", Record().Bed(1, 0, 1, 0, 0, 10, Bit(3)).Bed(1, 1, 1, 16, Bit(1) | Bit(3)).Carrier(1, 1),
                     {9, 9, 0, 0, 16, 112}});
    // Different rows: front row 2, back row 3.
    cases.push_back({"different rows", Record().Bed(1, 0, 2, 8, Bit(1), 10, Bit(2)).Bed(1, 1, 3, 8, Bit(3), 10, Bit(1)).Carrier(1, 1),
                     {4, 8, 7, 10, 14, 8}});
    cases.push_back({"back float", Record().Bed(1, 0, 2, 8, Bit(9)).Bed(1, 1, 3, 8, Bit(2)).Carrier(1, 1),
                     {186, 186, 0, 0, 0, 9}});
    cases.push_back({"front float", Record().Bed(1, 0, 3, 8, Bit(9)).Bed(1, 1, 2, 8, Bit(9)).Carrier(1, 1),
                     {16, 16, 0, 0, 0, 0}});
    return cases;
}

TEST(X2IncompileDraw, CodesPerNeedle) {
    for (const DrawCase& c : DrawCases()) {
        SCOPED_TRACE(c.name);
        Target t(2);
        ASSERT_EQ(t.Run({c.record}), 1);
        EXPECT_EQ(t.Row(0), c.row);
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kCancelKnit], 0);
        EXPECT_TRUE(t.GuardsIntact());
    }
}

struct TransferCase {
    int bed;          // 0 front, 1 back
    uint8_t rock100;  // direction byte
    uint8_t rock101;  // needles
    uint8_t code;
};

TEST(X2IncompileDraw, TransferCodesFollowRacking) {
    const TransferCase cases[] = {
        {0, 0, 0, 100},    {0, 192, 3, 23},  {0, 0, 9, 199},   {0, 0, 3, 33},
        {0, 200, 9, 189},  {1, 0, 0, 110},   {1, 0, 3, 43},    {1, 192, 3, 53},
        {1, 0, 9, 209},    {1, 192, 9, 219}, {0, 0, 0x47, 37},
    };
    for (const TransferCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bed << " " << int(c.rock100) << " " << int(c.rock101));
        Record r;
        r.Bed(1, c.bed, 2, c.bed == 0 ? 6 : 1, Bit(1));
        r.Bed(1, 1 - c.bed, 2, 0, 0, 10, Bit(1) | Bit(2));
        r.b[100] = c.rock100;
        r.b[101] = c.rock101;
        Target t(1);
        ASSERT_EQ(t.Run({r}), 1);
        // Value 1 transfers; the other bed's tuck of value 1 is dropped, value 2 still tucks.
        const uint8_t tuck = c.bed == 0 ? 5 : 4;
        EXPECT_EQ(t.Row(0), (std::vector<uint8_t>{tuck, c.code, tuck, c.code, tuck, c.code}));
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kCancelKnit], 1);
        // Racking options are not written for a transfer row.
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kRockDrt], 0);
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kRockNum], 0);
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kRockSpeed], (c.rock101 & 0xF0) == 0x40 ? 2 : 0);
    }
}

TEST(X2IncompileOptions, RecordFieldsGoToOptionBytes) {
    Record r;
    r.Bed(1, 0, 1, 8, Bit(1)).Carrier(1, 2).Carrier(1, 5);
    r.b[82] = 129;
    r.b[92] = 21;
    r.b[93] = 31;
    r.b[94] = 32;
    r.b[95] = 33;
    r.b[96] = 34;
    r.b[97] = 35;
    r.b[100] = 0xD4;  // left, over half a needle, position mark 4
    r.b[101] = 0x45;  // 5 needles, low racking speed
    r.b[107] = 36;
    r.b[112] = 37;
    r.b[115] = 38;
    r.b[119] = 39;
    r.b[120] = 40;
    Target t(1);
    ASSERT_EQ(t.Run({r}), 1);
    const uint8_t* o = t.Opt(0);
    const std::pair<int, int> expected[] = {
        {24, 21}, {25, 21}, {26, 39}, {28, 1},  {29, 5},  {30, 4},  {31, 2},  {32, 2},
        {35, 31}, {36, 31}, {37, 38}, {39, 32}, {40, 32}, {43, 33}, {44, 33}, {47, 34},
        {48, 34}, {51, 1},  {59, 2},  {63, 1},  {64, 0},  {67, 5},  {91, 36}, {104, 40},
        {105, 40}, {108, 35}, {115, 37}, {116, 37}, {127, 1}, {128, 0}, {129, 1},
    };
    for (auto [byte, value] : expected) EXPECT_EQ(o[byte], value) << "byte " << byte;
}

TEST(X2IncompileOptions, SystemsTakeTheirOwnBytes) {
    // System 2 then 3: density 102/103, in/out byte 85, carrier bytes 83/86.
    Record r;
    r.Bed(2, 0, 1, 8, Bit(1)).Carrier(2, 4);
    r.Bed(3, 1, 1, 8, Bit(2)).Carrier(3, 6);
    r.b[85] = 130;
    r.b[102] = 12;
    r.b[103] = 13;
    r.b[115] = 99;
    Target t(2);
    ASSERT_EQ(t.Run({r}), 2);
    EXPECT_EQ(t.Row(0), (std::vector<uint8_t>{8, 8, 0, 0, 16, 0}));
    // No front row: value 15 is a back float.
    EXPECT_EQ(t.Row(1), (std::vector<uint8_t>{0, 0, 9, 9, 186, 0}));
    const std::array<int, 7> bytes = {24, 59, 64, 127, 37, 63, ZT_OPT::kEmptyPasses};
    const std::array<int, 7> row0 = {12, 4, 2, 2, 0, 0, 1};  // system 1 idle: one empty pass
    const std::array<int, 7> row1 = {13, 6, 2, 3, 0, 0, 0};
    for (size_t k = 0; k < bytes.size(); ++k) {
        EXPECT_EQ(t.Opt(0)[bytes[k]], row0[k]) << "byte " << bytes[k];
        EXPECT_EQ(t.Opt(1)[bytes[k]], row1[k]) << "byte " << bytes[k];
    }
}

TEST(X2IncompileOptions, CarrierLowByteCountsOnlyInCodedFormats) {
    Record r;
    r.Bed(1, 0, 1, 8, Bit(1)).Carrier(1, 12);  // carrier 12 is in the low byte
    uint8_t header[8] = {};
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        Record m = r;
        header[4] = mode == 1 ? 170 : 0;
        if (mode == 2) m.b[98] = 170;
        Target t(1);
        ASSERT_EQ(t.Run({m}, header), 1);
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kGauze1], mode == 0 ? 0 : 12);
        EXPECT_EQ(t.Row(0)[0], mode == 0 ? 15 : 8);
    }
}

TEST(X2Incompile, IdleRecordCountsEmptyPasses) {
    Record idle;
    Record knit;
    knit.Bed(1, 0, 1, 8, Bit(1)).Carrier(1, 1);
    Target t(2);
    ASSERT_EQ(t.Run({idle, knit}), 1);
    EXPECT_EQ(t.Opt(0)[ZT_OPT::kEmptyPasses], 2);
    EXPECT_EQ(t.Opt(0)[129], 2);  // made from the second record
    // Systems 2 and 3 of the second record were idle: only system 2 counts.
    EXPECT_EQ(t.Opt(1)[ZT_OPT::kEmptyPasses], 1);
    EXPECT_EQ(t.Row(1), std::vector<uint8_t>(kWidth, 0));
}

TEST(X2Incompile, LoopCountMarksItsRecords) {
    std::vector<Record> records(6);
    for (Record& r : records) r.Bed(1, 0, 1, 8, Bit(1)).Carrier(1, 1);
    zt::PutU16LE(records[4].b.data() + 122, 3);
    zt::PutU16LE(records[4].b.data() + 124, 5);
    records[4].b[126] = 4;
    Target t(6);
    ASSERT_EQ(t.Run(records), 6);
    const uint8_t expected[6] = {0, 0, 4, 4, 4, 0};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(t.Opt(r)[ZT_OPT::kEconomy1], expected[r]) << r;
}

TEST(X2Incompile, RecordEndBytesGoToLastRow) {
    Record r;
    r.Bed(1, 0, 1, 8, Bit(1)).Bed(2, 0, 1, 8, Bit(2)).Carrier(1, 1).Carrier(2, 1);
    r.b[105] = 0x0A;  // bits 1 and 3
    r.b[106] = 0x01;
    r.b[110] = 0x04;
    r.b[116] = 0x09;  // end of piece, width boundary
    Target plain(4);
    ASSERT_EQ(plain.Run({r}), 2);
    EXPECT_EQ(plain.Opt(1)[ZT_OPT::kClampClose], 0x0A);
    EXPECT_EQ(plain.Opt(1)[ZT_OPT::kClampOpen], 0x01);
    EXPECT_EQ(plain.Opt(1)[ZT_OPT::kCutter], 0x04);
    EXPECT_EQ(plain.Opt(1)[ZT_OPT::kEndMark], 16);
    EXPECT_EQ(plain.Opt(0)[ZT_OPT::kEndMark], 0);

    // Coded: one bit per row, every second row from the last row made.
    r.b[98] = 170;
    r.b[116] = 0x01;
    Target coded(4);
    ASSERT_EQ(coded.Run({r}), 2);
    EXPECT_EQ(coded.Opt(1)[ZT_OPT::kClampClose], 2);
    EXPECT_EQ(coded.Opt(3)[ZT_OPT::kClampClose], 4);
    EXPECT_EQ(coded.Opt(1)[ZT_OPT::kClampOpen], 1);
    EXPECT_EQ(coded.Opt(1)[ZT_OPT::kCutter], 3);
    EXPECT_EQ(coded.Opt(1)[ZT_OPT::kEndMark], 1);
    // Bits past the end of the target are dropped.
    Target small(2);
    ASSERT_EQ(small.Run({r}), 2);
    EXPECT_EQ(small.Opt(1)[ZT_OPT::kClampClose], 2);
    EXPECT_TRUE(small.GuardsIntact());
}

TEST(X2IncompileBounds, FileNumbersOutsideTheTargetWriteNothing) {
    // Needle-data rows past the file select nothing; the row is still made.
    Record beyond;
    beyond.Bed(1, 0, 4, 8, Bit(1)).Bed(1, 1, 0xFFFF, 8, Bit(2)).Carrier(1, 1);
    Target t(1);
    ASSERT_EQ(t.Run({beyond}), 1);
    EXPECT_EQ(t.Row(0), std::vector<uint8_t>(kWidth, 0));
    EXPECT_EQ(t.Opt(0)[ZT_OPT::kGauze1], 1);
    EXPECT_TRUE(t.GuardsIntact());

    // More rows than the target holds: the import stops when it is full.
    std::vector<Record> many(3);
    for (Record& r : many) r.Bed(1, 0, 1, 8, Bit(1)).Bed(2, 0, 1, 8, Bit(1)).Carrier(1, 1);
    Target full(3);
    EXPECT_EQ(full.Run(many), 3);
    EXPECT_TRUE(full.GuardsIntact());

    // Needle data wider than the planes: only the plane's needles are written.
    Record wide;
    wide.Bed(1, 0, 1, 8, Bit(1) | Bit(2) | Bit(3)).Carrier(1, 1);
    Target narrow(1);
    ASSERT_EQ(narrow.Run({wide}, nullptr, nullptr, 9), 1);
    EXPECT_EQ(narrow.Row(0), (std::vector<uint8_t>{8, 8, 8, 8, 16, 8}));
    EXPECT_EQ(narrow.plane0[6], 0);  // padding of the row
    EXPECT_TRUE(narrow.GuardsIntact());
}

TEST(X2IncompileBounds, UnusableArgumentsMakeNoRows) {
    Record r;
    r.Bed(1, 0, 1, 8, Bit(1));
    Target t(1);
    EXPECT_EQ(CQUOR::Incompile(t.plane0.data(), t.plane1.data(), kWidth, 1, t.opt.data(), 100,
                               kNeedles.data(), kWidth, kNeedleRows, r.b.data(), 1, nullptr,
                               nullptr, 2, {}, 0, {}),
              0);
    // Kind 1 needs the 182-byte records.
    EXPECT_EQ(CQUOR::Incompile(t.plane0.data(), t.plane1.data(), kWidth, 1, t.opt.data(),
                               ZT_OPT::kSize, kNeedles.data(), kWidth, kNeedleRows, r.b.data(), 1,
                               nullptr, nullptr, 1, {}, 0, {}),
              0);
    EXPECT_EQ(t.Row(0), std::vector<uint8_t>(kWidth, 0));
}

TEST(X2IncompileCarriers, FirstCodedFormatColoursStitches) {
    // Row 2 = 2 1 2 1 2 1: knitting value 2 gives stitches each followed by an empty needle.
    Record r;
    r.Bed(1, 0, 2, 8, Bit(2)).Carrier(1, 1);
    r.b[98] = 170;
    r.b[121] = 0x80 | 2;  // first format; slot 2 (system 1, place 1) empty means carrier 1
    r.b[5] = 0x03;        // place 0: carrier 4
    r.b[25] = 0x05;       // place 2: carrier 6
    Target t(1);
    ASSERT_EQ(t.Run({r}), 1);
    EXPECT_EQ(t.Row(0), (std::vector<uint8_t>{164, 0, 161, 0, 166, 0}));
    EXPECT_EQ(t.Opt(0)[ZT_OPT::kKnitType], ZtKnit::kFastIntasia);
    EXPECT_EQ(t.Opt(0)[ZT_OPT::kWideGauze1], 0);
}

TEST(X2IncompileCarriers, CarrierCountSetsKnitType) {
    struct Case {
        uint8_t places[3];  // second-format bytes of places 0-2
        uint8_t type, style, gauze;
    };
    const Case cases[] = {
        {{0x80, 0, 0}, ZtKnit::kPlain, 0, 1},
        {{0x10, 0x01, 0}, ZtKnit::kVNeck, 2, 0},
        {{0x10, 0x01, 0x40}, ZtKnit::kFastIntasia, 0, 5},
    };
    for (const Case& c : cases) {
        Record r;
        r.Bed(1, 0, 2, 8, Bit(1)).Carrier(1, 5);
        r.b[121] = 0x01;
        for (int k = 0; k < 3; ++k) r.b[5 + 10 * k] = c.places[k];
        Target t(1);
        ASSERT_EQ(t.Run({r}), 1);
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kKnitType], c.type);
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kStyle], c.style);
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kGauze1], c.gauze);
    }
    // Second format: carrier of the highest set bit, bit 7 carrier 1.
    Record r;
    r.Bed(1, 0, 2, 8, Bit(1)).Carrier(1, 5);
    r.b[121] = 0x01;
    r.b[5] = 0x10;  // carrier 4
    r.b[15] = 0x01; // carrier 8
    Target t(1);
    ASSERT_EQ(t.Run({r}), 1);
    // The list ends after the second stitch: the last stitch keeps its code.
    EXPECT_EQ(t.Row(0), (std::vector<uint8_t>{0, 164, 0, 168, 0, 8}));
}

TEST(X2IncompileVNeck, PlaneOneGetsTheTwoCarriers) {
    // Record 1 (i = 0, even): values of row 1 right to left are 3 15 2 1.
    Record r;
    r.Bed(1, 0, 1, 8, Bit(1)).Bed(1, 1, 1, 0, 0).Carrier(1, 1).Carrier(1, 2);
    std::vector<uint8_t> con(kConLineSize, 0);
    con[170] = 192;
    con[70] = 7;
    con[71] = 9;
    struct Case {
        uint8_t bits172;
        std::vector<uint8_t> plane1;
    };
    const Case cases[] = {
        {0x10, {9, 9, 7, 7, 7, 7}},  // n = 3: values 3, 15, 2
        {0x40, {9, 9, 9, 9, 9, 7}},  // n = 1 -> 3
        {0x00, {9, 9, 9, 9, 9, 9}},  // n = 0
        {0x01, {0, 0, 0, 0, 0, 0}},  // n = 7: too few values, plane 1 empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.bits172));
        con[172] = c.bits172;
        Target t(1);
        ASSERT_EQ(t.Run({r}, nullptr, &con), 1);
        EXPECT_EQ(std::vector<uint8_t>(t.plane1.begin(), t.plane1.begin() + kWidth), c.plane1);
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kKnitType], ZtKnit::kVNeck);
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kStyle], 2);
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kGauze1], 0);
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kWideGauze1], 0);
        // With 182-byte records the import marks are not written.
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kImportCam], 0);
    }
}

}  // namespace

namespace {

TEST(X2IncompileDensity, SectionsOverrideTheRecordDensity) {
    // Section 0: slot 0 density 50; section 1: slot 1 density 60, slot 2 density 70.
    // Each section is preceded by a 4-byte marker.
    const std::vector<uint8_t> data = {0, 0, 0, 0, 1, 0, 0, 0, 0, 50, 0, 0, 0, 0,
                                       1, 0, 0, 0, 1, 60, 1, 0, 0, 0, 2, 70};
    const std::pair<uint16_t, uint16_t> table[] = {{0, 1}, {0, 2}};
    struct Case {
        uint16_t index;
        uint8_t flags;
        int sectionCount;
        uint8_t system1, system2;
    };
    const Case cases[] = {
        {1, 0x10, 2, 60, 70},  // system 1 has no motor-0 section: motor 1
        {0, 0x10, 2, 50, 22},  // no section of system 2's motors: the record's byte
        {1, 0x00, 2, 21, 22},  // no section flag
        {2, 0x10, 2, 21, 22},  // index past the sections
        {1, 0x10, 1, 21, 22},  // index past the section count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " " << int(c.flags) << " " << c.sectionCount);
        Record r;
        r.Bed(1, 0, 1, 8, Bit(1)).Bed(2, 0, 1, 8, Bit(1)).Carrier(1, 1).Carrier(2, 1);
        r.b[92] = 21;
        r.b[102] = 22;
        r.b[116] = c.flags;
        zt::PutU16LE(r.b.data() + 108, c.index);
        Target t(2);
        ASSERT_EQ(CQUOR::Incompile(t.plane0.data(), t.plane1.data(), kWidth, 2, t.opt.data(),
                                   ZT_OPT::kSize, kNeedles.data(), kWidth, kNeedleRows,
                                   r.b.data(), 1, nullptr, nullptr, 2, data, c.sectionCount,
                                   table),
                  2);
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kKnitDumu], c.system1);
        EXPECT_EQ(t.Opt(0)[ZT_OPT::kTranDumu], c.system1);
        EXPECT_EQ(t.Opt(1)[ZT_OPT::kKnitDumu], c.system2);
    }
}

TEST(X2IncompileCarriers, StepAtFloatsMovesEverySecondFloat) {
    // Carriers 4, 1, 6 in places 0-2 of an even record.
    struct Case {
        uint16_t line;
        uint16_t knit;
        uint8_t flags;
        std::vector<uint8_t> row;
    };
    const Case cases[] = {
        // Row 2 = 2 1 2 1 2 1: with the flag, empty needles do not move the index.
        {2, Bit(1), 0x80, {0, 164, 0, 164, 0, 164}},
        {2, Bit(1), 0x00, {0, 164, 0, 161, 0, 166}},
        // Row 3 = 15 15 3 3 1 2: the second float moves to the second carrier.
        {3, Bit(3) | Bit(1), 0x80, {16, 16, 161, 161, 161, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " " << int(c.flags));
        Record r;
        r.Bed(1, 0, c.line, 8, c.knit).Carrier(1, 1);
        r.b[116] = c.flags;
        r.b[121] = 0x01;
        r.b[5] = 0x10;   // carrier 4
        r.b[15] = 0x80;  // carrier 1
        r.b[25] = 0x04;  // carrier 6
        Target t(1);
        ASSERT_EQ(t.Run({r}), 1);
        EXPECT_EQ(t.Row(0), c.row);
    }
}

}  // namespace

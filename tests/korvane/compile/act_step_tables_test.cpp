// The design program's action-step tables, record by record in decimal, and the five
// records every table handed on must hold.

#include "korvane/document/act_step_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace korvane {
namespace compile_act_step_tables_test {

using Record = std::array<int, 5>;

struct CodeRecord {
    int code;
    Record bytes;
};

Record At(const ActStepTable& table, int code) {
    Record r;
    for (int i = 0; i < 5; ++i) r[i] = table[code][i];
    return r;
}

// One or two codes out of every kind of entry: single records, the ends and middles
// of formula ranges (c is the code), and named zero codes.
const CodeRecord kStandard[] = {
    {0, {0, 0, 0, 0, 0}},         {5, {0, 5, 0, 0, 0}},
    {7, {3, 7, 0, 0, 3}},         {18, {2, 255, 184, 0, 1}},
    {24, {1, 1, 156, 0, 2}},      {27, {1, 1, 153, 0, 2}},  // 180 - c
    {37, {1, 1, 103, 0, 2}},      {39, {1, 255, 18, 72, 1}},
    {47, {2, 2, 185, 0, 1}},      {64, {1, 1, 18, 188, 1}},  // 232 - c, 252 - c
    {77, {1, 1, 18, 71, 1}},      {85, {2, 2, 19, 155, 2}},  // c - 6, 240 - c
    {89, {1, 1, 98, 19, 1}},      {103, {1, 1, 157, 19, 1}},  // c + 9, 260 - c
    {108, {2, 2, 68, 18, 2}},     {114, {2, 2, 189, 18, 2}},  // c - 40, 303 - c
    {117, {0, 42, 65, 0, 1}},     {119, {0, 44, 159, 0, 2}},
    {135, {0, 0, 0, 0, 0}},       {157, {0, 9, 17, 0, 0}},
    {178, {0, 31, 0, 0, 0}},      {190, {1, 1, 149, 0, 2}},  // c - 147, 339 - c
    {206, {1, 1, 113, 0, 2}},     {212, {2, 2, 179, 0, 1}},  // c - 93, 391 - c
    {226, {2, 2, 81, 0, 1}},      {228, {1, 1, 98, 66, 0}},  // c - 145
    {229, {1, 1, 191, 159, 0}},   {233, {2, 2, 97, 65, 0}},
    {238, {0, 8, 156, 0, 0}},     {241, {0, 0, 0, 0, 0}},    // 394 - c
    {246, {0, 56, 0, 0, 0}},      {249, {0, 0, 0, 0, 0}},    // c - 190
    {251, {0, 29, 0, 0, 0}},      {255, {2, 57, 16, 0, 0}},  // c - 222
};

// The RDF table: its own records, the codes it clears, and some it shares.
const CodeRecord kRdf[] = {
    {117, {0, 42, 191, 0, 1}},  {229, {1, 1, 99, 67, 0}},  {233, {2, 2, 189, 157, 0}},
    {157, {0, 0, 0, 0, 0}},     {178, {0, 0, 0, 0, 0}},    {197, {0, 0, 0, 0, 0}},
    {217, {0, 0, 0, 0, 0}},     {237, {0, 0, 0, 0, 0}},    {246, {0, 0, 0, 0, 0}},
    {251, {0, 0, 0, 0, 0}},     {254, {0, 0, 0, 0, 0}},    {18, {2, 255, 184, 0, 1}},
    {103, {1, 1, 157, 19, 1}},  {116, {0, 42, 191, 0, 1}}, {228, {1, 1, 98, 66, 0}},
};

const CodeRecord kFixed[] = {
    {1, {1, 1, 0, 0, 1}},  {31, {1, 1, 97, 0, 2}},    {49, {1, 1, 18, 72, 1}},
    {51, {2, 2, 65, 0, 1}}, {116, {0, 42, 191, 0, 1}},
};

TEST(ActStepTablesCore, StandardRecords) {
    for (const CodeRecord& c : kStandard)
        EXPECT_EQ(At(StandardActStepTable(), c.code), c.bytes) << "code " << c.code;
}

TEST(ActStepTablesCore, RdfRecords) {
    for (const CodeRecord& c : kRdf)
        EXPECT_EQ(At(RdfActStepTable(), c.code), c.bytes) << "code " << c.code;
}

// A table handed to a check before any preview ran must already be whole.
TEST(ActStepTablesCore, BothTablesHoldTheFixedRecords) {
    for (const CodeRecord& c : kFixed) {
        EXPECT_EQ(At(StandardActStepTable(), c.code), c.bytes) << "code " << c.code;
        EXPECT_EQ(At(RdfActStepTable(), c.code), c.bytes) << "code " << c.code;
    }
}

TEST(ActStepTablesCore, SetActStepRecordsWritesFiveRecordsOnly) {
    ActStepTable table;
    std::memset(table, 0xEE, sizeof table);
    SetActStepRecords(table);
    ActStepTable expected;
    std::memset(expected, 0xEE, sizeof expected);
    for (const CodeRecord& c : kFixed)
        for (int i = 0; i < 5; ++i) expected[c.code][i] = static_cast<uint8_t>(c.bytes[i]);
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(At(table, code), At(expected, code)) << "code " << code;
}

}  // namespace compile_act_step_tables_test
}  // namespace korvane

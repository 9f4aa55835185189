/*
 * Pins the three command tables that a CCompile holds once constructed, and which of them
 * GetCmdTable hands out for a controller type. Each entry is flattened to plain ints and compared
 * with a literal list, so a missing, extra or reordered entry fails. The same lists then serve as
 * the expected result for each type.
 */
#include "ulmo/engine/ccompile.h"

#include <gtest/gtest.h>

#include <vector>

namespace command_tables_test {

using Entries = std::vector<std::vector<int>>;  // {command, side class, action class}

Entries AsEntries(const std::vector<tagCOMMAND>& table) {
    Entries out;
    for (const tagCOMMAND& c : table) out.push_back({c.bCmd, c.bSide, c.bClass});
    return out;
}

const Entries kInitCmd = {{0, 0, 0},   {1, 2, 0},   {4, 0, 3},   {6, 2, 3},
                          {7, 1, 3},   {8, 1, 0},   {10, 0, 4},  {11, 0, 6},
                          {12, 1, 6},  {13, 1, 4},  {16, 5, 0},  {25, 0, 8},
                          {22, 0, 9},  {24, 1, 9},  {20, 0, 10}, {21, 1, 10}};
const Entries kVarnCmd = {{0, 0, 0}, {0, 0, 3}, {8, 1, 0}, {7, 1, 3},  {13, 1, 4},
                          {1, 2, 0}, {1, 5, 0}, {1, 2, 3}, {10, 0, 4}, {12, 1, 6}};
// Differs from the list above in two places: {8, 1, 3} stands where that one has {7, 1, 3}, and
// {11, 0, 6} comes in before {10, 0, 4}.
const Entries kPellCmd = {{0, 0, 0}, {0, 0, 3}, {8, 1, 0},  {8, 1, 3},  {13, 1, 4}, {1, 2, 0},
                          {1, 5, 0}, {1, 2, 3}, {11, 0, 6}, {10, 0, 4}, {12, 1, 6}};

TEST(CommandTables, EntriesInTableOrder) {
    CCompile c;
    EXPECT_EQ(AsEntries(c.m_vCmd), kInitCmd);
    EXPECT_EQ(AsEntries(c.m_vVarnCmd), kVarnCmd);
    EXPECT_EQ(AsEntries(c.m_vPellCmd), kPellCmd);
}

TEST(CommandTables, ControllerTypeSelectsTable) {
    struct Case {
        uint8_t macType;
        const Entries* expected;
    };
    // Types 1 and 4 share one table, 2 and 3 another; 5, 6 and 255 get the table of type 0.
    const Case cases[] = {{0, &kInitCmd},  {5, &kInitCmd},  {6, &kInitCmd}, {255, &kInitCmd},
                          {1, &kPellCmd},  {4, &kPellCmd},  {2, &kVarnCmd}, {3, &kVarnCmd}};
    for (const Case& k : cases) {
        CCompile c;
        c.m_nMacType = k.macType;
        EXPECT_EQ(AsEntries(c.GetCmdTable()), *k.expected) << "type " << int(k.macType);
    }
}

}  // namespace command_tables_test

/*
 * Checks the encoding of dialog choices without opening any window. The encoders ask a predicate
 * whether an id is checked, so a plain set of ids stands in for the buttons. Labels are first
 * turned into ids through the same tables the library exports, then the resulting value is
 * compared with a known number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "libs/number/core/action_pair.h"
#include "libs/number/core/rock_value.h"

namespace choice_test {

using number::ButtonText;

// The id of the button labelled `label` in any of the choice dialogs' tables.
int IdOf(const std::string& label) {
    // The racks, the "空" entry, the kinds, the overshoots and the speeds are separate tables,
    // joined here so that one search covers them.
    std::vector<ButtonText> all(number::kRockRacks.begin(), number::kRockRacks.end());
    all.push_back(number::kRockNone);
    for (const auto* set : {&number::kRockKinds, &number::kRockOvershoots}) all.insert(all.end(), set->begin(), set->end());
    all.insert(all.end(), number::kRockSpeeds.begin(), number::kRockSpeeds.end());
    for (const ButtonText& b : all) {
        if (label == b.label) return b.id;
    }
    // The failure is recorded without stopping the test; -1 then goes into the set of checked ids.
    ADD_FAILURE() << "no button " << label;
    return -1;
}

// The lambda holds its own copy of the set, so it stays valid after the argument is gone.
number::IsCheckedFn Checked(std::set<int> ids) {
    return [ids](int id) { return ids.count(id) > 0; };
}

TEST(RockValueTest, CheckedButtonsEncode) {
    struct Case {
        std::vector<std::string> checked;
        uint32_t value;
    };
    // Each choice sets its own bits: L1 gives 0xC001, "中速" 0x40 and "右摇超过1针" 0x2000, together
    // 0xE041.
    const Case cases[] = {
        {{"L1", "中速", "右摇超过1针"}, 0xE041},
        {{"空", "T"}, 0x800},
        {{"空"}, 0},
        {{"空", "L3", "低速"}, 0x80},  // a rack beside "空" does not count
        {{"R1"}, 0x8001},
        {{"R7", "*"}, 0x8107},
        {{"L4"}, 0xC004},  // ids 1010-1011 are skipped: L4 is 1012
        {{"L7", "+", "-", "T"}, 0xC207},  // only the first kind counts
        {{"R3", "中速", "低速"}, 0x8043},
        {{"R2", "右摇超过1/2针", "左摇超过1针"}, 0x9002},  // 0x8002 | 0x9000
        {{"L2", "左摇超过1/2"}, 0xD002},
        {{"L5", "T", "左摇超过1针"}, 0xE805},
        {{"R5", "-"}, 0x8405},
    };
    for (const Case& c : cases) {
        std::set<int> ids;
        std::string trace;
        for (const std::string& label : c.checked) {
            ids.insert(IdOf(label));
            trace += label + " ";
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(number::RockValue(Checked(ids)), c.value);
    }
}

TEST(ActionPairTest, FirstCheckedPairIsTheIndex) {
    int turnAndCatch = -1;
    for (const ButtonText& pair : number::kActionPairs) {
        if (std::string(pair.label) == "翻针,接针") turnAndCatch = pair.id;
    }
    EXPECT_EQ(number::ActionPairIndex(Checked({turnAndCatch}), 0), 4);
    EXPECT_EQ(number::ActionPairIndex(Checked({1009}), 0), 9);
    // With two pairs checked the first wins, and its index 0 is a real answer that the fallback 5
    // must not replace.
    EXPECT_EQ(number::ActionPairIndex(Checked({1000, 1007}), 5), 0);
    EXPECT_EQ(number::ActionPairIndex(Checked({}), 6), 6);  // none checked: the value stays
}

}  // namespace choice_test

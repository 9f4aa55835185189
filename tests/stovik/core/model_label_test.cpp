/*
 * Checks the model label derived from the system word, where bits 28-31 hold the controller type
 * and bits 24-27 the machine kind.
 */
#include "stovik/core/model_label.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace model_label_test {

TEST(ModelLabelTest, ControllerTypeFirstThenMachineKind) {
    struct Case {
        uint32_t type, kind;
        std::string_view label;
    } const cases[] = {
        {1, 3, "机型：T1.0"},    {2, 1, "机型：T2.06"},  {2, 7, "机型：T2.06"},
        {3, 0, "机型：T5.01"},   {0, 1, "机型：ZT-611"}, {0, 2, "机型：ZT-612"},
        {4, 3, "机型：ZT-613"},  {0, 7, "机型：ZT-XXX"}, {0, 4, "机型：ZT-XXX"},
        {15, 0, "机型：ZT-XXX"},
    };
    // Type 2 with kind 1 gives 0x21FFFFFF. Type 4 has no label of its own, so kind 3 decides
    // there.
    for (const Case& c : cases) {
        // The low 24 bits hold other options and do not count.
        const uint32_t system = c.type << 28 | c.kind << 24 | 0x00FFFFFF;
        EXPECT_EQ(stovik::ModelLabel(system), c.label) << c.type << "/" << c.kind;
    }
}

}  // namespace model_label_test

#pragma once
// Test helper: compares section lists field by field, naming the index that differs.

#include <gtest/gtest.h>

#include <vector>

#include "ulmo/model/suogu.h"

namespace zt_test {

inline void ExpectSections(const std::vector<tagSUOGU>& got, const std::vector<tagSUOGU>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].bValue, want[i].bValue) << i;
        EXPECT_EQ(got[i].nStart, want[i].nStart) << i;
        EXPECT_EQ(got[i].nEnd, want[i].nEnd) << i;
        EXPECT_EQ(got[i].bValue2, want[i].bValue2) << i;
    }
}

}  // namespace zt_test

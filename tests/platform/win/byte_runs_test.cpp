#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/win/byte_runs.h"

// A run of 5s of every length up to three words, at every place in a buffer of 7s with
// a 9 on either side: both ends are found whether they fall inside a word, on its
// edge or at the buffer's own ends, and neither scan passes its bound.
TEST(ByteRuns, FindBothEndsOfEveryRun) {
    for (int length = 1; length <= 24; ++length) {
        for (int at = 0; at <= 10; ++at) {
            std::vector<uint8_t> buf(at + length + 10, 7);
            std::fill(buf.begin() + at, buf.begin() + at + length, 5);
            if (at > 0) buf[at - 1] = 9;
            if (at + length < static_cast<int>(buf.size())) buf[at + length] = 9;
            const uint8_t* b = buf.data();
            SCOPED_TRACE(testing::Message() << "length " << length << " at " << at);
            EXPECT_EQ(zt::RunEnd(b + at, b + buf.size(), 5) - b, at + length);
            EXPECT_EQ(zt::RunBegin(b, b + at + length, 5) - b, at);
            // Bounds inside the run stop both scans there.
            EXPECT_EQ(zt::RunEnd(b + at, b + at + length - 1, 5) - b, at + length - 1);
            EXPECT_EQ(zt::RunBegin(b + at + 1, b + at + length, 5) - b, at + 1);
            // A byte of another value ends the run where it starts.
            EXPECT_EQ(zt::RunEnd(b + at, b + buf.size(), 6) - b, at);
            EXPECT_EQ(zt::RunBegin(b, b + at + length, 6) - b, at + length);
        }
    }
}

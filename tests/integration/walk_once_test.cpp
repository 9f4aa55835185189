// Both back ends build the needle rows and the control records of a design of plain
// rows and links in one walk where they can. Every file, message and count must be those the
// two walks give: each design is compiled both ways and the results compared byte for
// byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/read_all.h"
#include "tests/support/sample_designs.h"
#include "tests/support/temp_folder.h"
#include "ulmo/backend1/ccompile1.h"
#include "ulmo/backend2/ccompile2.h"

namespace zt_test {
namespace walk_once_test {

namespace fs = std::filesystem;
using K = SampleKind;

struct Result {
    SampleCompile compile;
    std::map<std::string, std::vector<uint8_t>> files;
};

Result Compile(const SampleDesign& design, bool once) {
    const bool before[2] = {CCompile1::s_bWalkOnce, CCompile2::s_bWalkOnce};
    CCompile1::s_bWalkOnce = once;
    CCompile2::s_bWalkOnce = once;
    TempFolder out;
    Result r;
    r.compile = CompileSample(design, out.Path());
    CCompile1::s_bWalkOnce = before[0];
    CCompile2::s_bWalkOnce = before[1];
    for (const auto& entry : fs::directory_iterator(out.Path())) {
        r.files[entry.path().filename().string()] = ReadAll(entry.path().string()).value_or(std::vector<uint8_t>{});
    }
    return r;
}

void ExpectSame(const SampleDesign& d) {
    SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(d.kind) << ", " << d.width << " x "
                                      << d.rows << ", controller " << d.controller << ", seed " << d.seed);
    const Result two = Compile(d, false);
    const Result one = Compile(d, true);
    EXPECT_EQ(one.compile.compiled, two.compile.compiled);
    EXPECT_EQ(one.compile.datLines, two.compile.datLines);
    EXPECT_EQ(one.compile.conLines, two.compile.conLines);
    EXPECT_EQ(one.compile.statuses, two.compile.statuses);
    EXPECT_EQ(one.compile.failures, two.compile.failures);
    ASSERT_EQ(one.files.size(), two.files.size());
    for (const auto& [name, bytes] : two.files) {
        const auto it = one.files.find(name);
        ASSERT_NE(it, one.files.end()) << name;
        // The first differing byte says more than two long dumps.
        const auto diff = std::mismatch(bytes.begin(), bytes.end(), it->second.begin(), it->second.end());
        EXPECT_TRUE(diff.first == bytes.end() && diff.second == it->second.end())
            << name << " differs from byte " << (diff.first - bytes.begin()) << " of " << bytes.size();
    }
}

// Ribs of every width class (eight needles at a time, and the rest), seeds that bring
// transfers, racking and links in either direction, and the plain and whole-bed rows.
TEST(WalkOnce, GivesTheFilesAndMessagesOfTheTwoWalks) {
    const SampleDesign designs[] = {
        {K::Rib, 80, 30, 0, false, 11},       {K::Rib, 83, 40, 0, false, 2},
        {K::Rib, 150, 60, 0, false, 3},       {K::Rib, 301, 80, 0, false, 4},
        {K::Rib, 1000, 60, 0, false, 5},      {K::Rib, 17, 20, 0, false, 6},
        {K::Plain, 120, 30, 0, false, 7},     {K::WholeBed, 200, 24, 0, false, 8},
        {K::WholeBed, 41, 22, 0, false, 9},   {K::Rib, 64, 24, 5, true, 13},
        {K::YarnKnot, 40, 10, 0, false, 71},  {K::Repeat, 30, 10, 0, false, 91},
        {K::Jacquard, 48, 12, 0, false, 21},
        // The 128-byte records of the other controller types and of a locked system.
        {K::Rib, 120, 40, 3, false, 12},      {K::Rib, 200, 60, 1, false, 14},
        {K::Rib, 333, 50, 2, false, 15},      {K::Rib, 96, 44, 4, false, 16},
        {K::Rib, 1000, 30, 0, true, 17},      {K::WholeBed, 300, 21, 2, false, 18},
        {K::Plain, 60, 12, 1, false, 19},
    };
    for (const SampleDesign& d : designs) ExpectSame(d);
}

// Back end 2 on machine kinds 2 and 3: ribs of every width class under every controller
// type (type 5 keeps its two walks), plain and whole-bed rows, and designs of other row
// kinds, which the two walks compile.
TEST(WalkOnce, BackEnd2GivesTheFilesAndMessagesOfTheTwoWalks) {
    const SampleDesign designs[] = {
        {K::Rib, 80, 30, 0, false, 11, 2},      {K::Rib, 83, 40, 1, false, 2, 3},
        {K::Rib, 150, 60, 2, false, 3, 2},      {K::Rib, 301, 80, 3, false, 4, 3},
        {K::Rib, 1000, 60, 0, false, 5, 2},     {K::Rib, 17, 20, 4, false, 6, 2},
        {K::Rib, 437, 200, 0, false, 100, 3},   {K::Rib, 150, 50, 5, false, 17, 2},
        {K::Plain, 120, 30, 1, false, 7, 2},    {K::WholeBed, 200, 24, 2, false, 8, 3},
        {K::WholeBed, 41, 22, 0, false, 9, 2},  {K::YarnKnot, 40, 10, 0, false, 71, 2},
        {K::Repeat, 30, 10, 3, false, 91, 2},   {K::Jacquard, 48, 12, 0, false, 21, 2},
        {K::Intarsia, 60, 14, 2, false, 41, 3}, {K::Union, 50, 12, 0, false, 81, 2},
    };
    for (const SampleDesign& d : designs) {
        SCOPED_TRACE(::testing::Message() << "machine kind " << d.machineKind);
        ExpectSame(d);
    }
}

}  // namespace walk_once_test
}  // namespace zt_test

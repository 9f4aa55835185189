// Macro-colour designs compiled for two cam systems read back in the three companion
// programs with the rows and lines the compiler wrote.

#include <gtest/gtest.h>

#include "tests/integration/read_back.h"
#include "tests/support/sample_designs.h"
#include "tests/support/temp_folder.h"

namespace zt_test {
namespace macro_readers_test {

TEST(MacroColoursOnTwoSystems, ReadBackInTheThreeReaders) {
    // Every controller type, each seed placing the macro runs elsewhere.
    for (int controller = 0; controller <= 5; ++controller) {
        const uint32_t seed = static_cast<uint32_t>(controller + 1);
        SCOPED_TRACE(::testing::Message() << "controller " << controller << ", seed " << seed);
        ExpectReadBack({SampleKind::MacroColours, 40, 16, controller, false, seed, 2}, {1});
    }
}

TEST(MacroColoursOnTwoSystems, TheModuleAddsItsRowsToTheMachineRows) {
    // Variant 1 draws each run as two rows: the design knits more rows than a plain one.
    TempFolder plainFolder, macroFolder;
    const SampleCompile plain = CompileSample({SampleKind::Plain, 40, 16, 0, false, 1, 2}, plainFolder.Path());
    const SampleCompile macro = CompileSample({SampleKind::MacroColours, 40, 16, 0, false, 1, 2}, macroFolder.Path());
    ASSERT_TRUE(plain.compiled);
    ASSERT_TRUE(macro.compiled);
    EXPECT_GT(macro.datLines, plain.datLines);
}

}  // namespace macro_readers_test
}  // namespace zt_test

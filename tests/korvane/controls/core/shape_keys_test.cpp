/*
 * Pins three small mappings: key to letter, menu command to letter, and whether a key may be typed
 * in a column. The first two give no value for input outside their sets. The third depends on the
 * column: column 2 takes action characters, the other tested columns take digits and the point.
 */
#include "korvane/controls/core/shape_keys.h"

#include <gtest/gtest.h>

#include <string_view>

namespace korvane {
namespace shape_keys_test {

TEST(ShapeKeys, LettersModeWritesTheActionLetterAndEqualsAsPlus) {
    for (char key : std::string_view("-0BDFGJKLNPTW")) EXPECT_EQ(ShapeLetterForKey(key), key) << key;
    // Plus is reached through the '=' key; '+' itself gives no letter here, though it passes the
    // column 2 filter below.
    EXPECT_EQ(ShapeLetterForKey('='), '+');
    for (char key : std::string_view("+1AC9.Z")) EXPECT_EQ(ShapeLetterForKey(key), std::nullopt) << key;
    EXPECT_EQ(ShapeLetterForKey(0), std::nullopt);
}

TEST(ShapeKeys, MenuCommandsWriteTheirLettersInMenuOrder) {
    const std::string_view letters = "0-P+BGKTJLDNWF";
    for (int i = 0; i < static_cast<int>(letters.size()); ++i)
        EXPECT_EQ(ShapeLetterForCommand(kShapeFirstActionCommand + i), letters[i]) << i;
    // Fourteen letters need fourteen consecutive ids, so the last id is the first + 13.
    EXPECT_EQ(kShapeFirstActionCommand + static_cast<int>(letters.size()) - 1, kShapeLastActionCommand);
    EXPECT_EQ(ShapeLetterForCommand(kShapeFirstActionCommand - 1), std::nullopt);
    EXPECT_EQ(ShapeLetterForCommand(kShapeLastActionCommand + 1), std::nullopt);
}

TEST(ShapeKeys, TypeColumnTakesActionKeysAndTheOthersNumbersOnly) {
    for (char key : std::string_view("0=-P+BLTKDNWF")) EXPECT_TRUE(ShapeKeyPasses(key, 2)) << key;
    // G and J are letters-mode keys but not in the filter; digits other than 0 neither.
    for (char key : std::string_view("GJA15.")) EXPECT_FALSE(ShapeKeyPasses(key, 2)) << key;
    for (int column : {0, 1, 3, 10}) {
        for (char key : std::string_view("0123456789.")) EXPECT_TRUE(ShapeKeyPasses(key, column)) << key;
        for (char key : std::string_view("A-=+P ")) EXPECT_FALSE(ShapeKeyPasses(key, column)) << key;
        EXPECT_FALSE(ShapeKeyPasses(0, column));  // keys without a character
    }
}

}  // namespace shape_keys_test
}  // namespace korvane

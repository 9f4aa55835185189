// zt.ini is read and written through the settings objects: outside the platform layer
// and the design program's settings table no source calls the profile functions.

#include "profile_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "include_rules.h"
#include "tests/support/build_paths.h"

namespace profile_calls_test {

// The folders whose files keep the settings file itself.
constexpr std::string_view kSettingsFolders[] = {"platform/win/", "korvane/settings/"};

bool MayCallProfileFunctions(std::string_view file) {
    const auto inFolder = [&](std::string_view folder) { return file.starts_with(folder); };
    return std::any_of(std::begin(kSettingsFolders), std::end(kSettingsFolders), inFolder);
}

TEST(ProfileCalls, TheCheckSeesCallsNotNames) {
    struct Case {
        const char* line;
        bool call;
    };
    const Case cases[] = {
        {R"(    const int n = zt::GetPrivateProfileInt("Save", "Stp", 0, ini);)", true},
        {R"(zt::WritePrivateProfileString (kSection, "CODE", code, ini);)", true},
        {R"(return GetPrivateProfileString("GridColor", key, "0", path);)", true},
        {R"(    if (auto v = zt::FindProfileValue("A", "B", ini)) {)", true},
        {R"(    // GetPrivateProfileInt("Save", "Stp", 0, ini) reads the leading number)", false},
        {R"(x = 1;  // as WritePrivateProfileString(...) did)", false},
        {R"(    const int n = TheSettings().Int(setting::kSaveStp);)", false},
        {R"(int32_t MyGetPrivateProfileIntLike(int);)", false},
        {R"(#include "platform/win/profile.h")", false},
    };
    for (const Case& c : cases) EXPECT_EQ(layering::CallsProfileFunction(c.line), c.call) << c.line;
}

TEST(ProfileCalls, OnlyTheSettingsFoldersCallTheProfileFunctions) {
    const std::vector<std::string> files = layering::SourceFiles(
        zt_test::SourceRoot(),
        {"platform", "libs", "ulmo", "korvane", "stovik", "dezad", "ztd", "update"});
    ASSERT_GT(files.size(), 500u) << "the source tree was not found under " << zt_test::SourceRoot();
    const std::vector<std::string> callers = layering::ProfileCallers(zt_test::SourceRoot(), files);
    // The check sees the platform's own callers (the registry file).
    EXPECT_NE(std::find(callers.begin(), callers.end(), "platform/win/registry.cpp"),
              callers.end());
    for (const std::string& file : callers) {
        EXPECT_TRUE(MayCallProfileFunctions(file))
            << file << " reads or writes zt.ini past the settings table";
    }
}

}  // namespace profile_calls_test

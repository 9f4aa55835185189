// What the process and density-section pages save reaches the compiler through the
// compile driver's reads of zt.ini.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "korvane/compile/library_settings.h"
#include "korvane/document/dumu_sect_settings.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/process_settings.h"
#include "korvane/settings/zt_settings.h"
#include "tests/support/program_folder.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/quor/compile_session.h"

namespace korvane {
namespace shaping_pages_compile_test {

// The entry of a list that shows text.
template <typename Items>
int Entry(const Items& items, std::string_view text) {
    // Gives the index of the first exact match, or -1 when the list lacks the text, so a reworded
    // item shows up as a wrong compiler value below, not as a failure here.
    const auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

size_t KeyIndex(const zt::SettingKey& key) {
    // Keys are matched with SameKey over kDumuSectKeys, whose order is also the order of
    // DumuSectChoices. A key that is not in the table gives the table's size, which is no valid
    // index.
    return static_cast<size_t>(
        std::find_if(kDumuSectKeys.begin(), kDumuSectKeys.end(),
                     [&](const zt::SettingKey& k) { return zt::SameKey(k, key); }) -
        kDumuSectKeys.begin());
}

TEST(ShapingPagesCompile, TheChosenItemsReachTheCompiler) {
    zt_test::ScopedProgramFolder folder;
    ASSERT_TRUE(folder.WriteIni(""));
    ProcessSettings process = OpenProcessSettings(TheSettings());
    process.neckMode = Entry(kNeckModeItems, "平收套针");
    process.bindOff = Entry(kBindOffItems, "2P(2)");
    SaveProcessSettings(process, TheSettings());
    DumuSectChoices sections = LoadDumuSectChoices(TheSettings());
    sections[KeyIndex(setting::kDensityFssp)] = 4;  // "废纱四平" "5"
    SaveDumuSectChoices(sections, TheSettings());
    // Both pages save into TheSettings(), and this has to succeed before the session below is
    // built from the saved values.
    ASSERT_TRUE(SaveSettings());

    const CKorvaneDoc doc;
    // Built for its side effect: the CCPL statics checked next are read while the session is
    // alive. The density choice is an index from 0, so entry 4, shown as "5", arrives as 5.
    const CCompileSession session(nullptr, MakeLibrarySettings(doc, false));
    EXPECT_EQ(CCPL::m_nNeckMode, 9);
    EXPECT_EQ(CCPL::m_nTrocarMode, 4);
    EXPECT_EQ(CCPL::m_stDumu.bFull, 5);
}

}  // namespace shaping_pages_compile_test
}  // namespace korvane

// The program itself, build/bin/Korvane, started from a temporary program folder
// with a runtime folder and a home of its own: the first start records its folder and
// the desktop entry and shows the project of its command line; a second start hands
// its project over and ends without opening a display.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "platform/ipc/mailbox.h"
#include "platform/win/named_mutex.h"
#include "platform/win/registry.h"
#include "tests/support/gui_harness.h"
#include "tests/support/hang_limit.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace app_program_test {

using namespace std::chrono_literals;
using zt_test::HasWindowTitled;
using zt_test::KeepScreenshot;
using zt_test::kHangLimit;
using zt_test::ProgramRun;
using zt_test::WaitFor;

// The program's folders for Korvane.
class ProgramSetup : public zt_test::ProgramSetup {
public:
    ProgramSetup() : zt_test::ProgramSetup("Korvane") {}

    // A small design saved as designs()/name.sch.
    std::string WriteDesign(const std::string& name) const {
        CKorvaneDoc doc;
        EXPECT_TRUE(doc.CreateCanvas(8, 4));
        EXPECT_EQ(WriteSchFile(doc, designs() + "/" + name), 1);
        return designs() + "/" + name + ".sch";
    }
};

TEST(KorvaneProgram, FirstStartRecordsItsFolderAndShowsTheProjectThatASecondStartHandsOver) {
    ProgramSetup setup;
    const std::string first = setup.WriteDesign("first");
    setup.WriteDesign("second");
    ProgramRun program(setup, {first}, setup.designs(), true);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitFor([] { return HasWindowTitled("PLAIVO - [first.sch]"); }, kHangLimit));
    KeepScreenshot("korvane_first_start.png");

    {
        zt_test::ScopedEnv config("XDG_CONFIG_HOME", setup.home() + "/.config");
        EXPECT_EQ(zt::RegGetString("Software\\ZT\\PATH", "@"), setup.folder());
    }
    std::ifstream desktop(setup.home() + "/.local/share/applications/korvane.desktop");
    const std::string entry((std::istreambuf_iterator<char>(desktop)), {});
    EXPECT_NE(entry.find("Exec=\"" + setup.program() + "\" %f\n"), std::string::npos) << entry;
    EXPECT_TRUE(std::filesystem::exists(setup.home() + "/.local/share/mime/packages/korvane-sch.xml"));

    // A second start, without a display, with a path relative to its folder.
    ProgramRun second(setup, {"second.sch"}, setup.designs(), false);
    EXPECT_EQ(second.WaitExit(kHangLimit), 0);
    EXPECT_TRUE(WaitFor([] { return HasWindowTitled("PLAIVO - [second.sch]"); }, kHangLimit));
}

TEST(KorvaneProgram, ASecondStartSendsTheAbsolutePathWithDwData0) {
    ProgramSetup setup;
    // The test stands in for the running first instance.
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());
    zt::NamedMutex mutex;
    ASSERT_TRUE(mutex.Create("Korvane"));
    zt::MailboxReceiver tip;
    ASSERT_TRUE(tip.Listen("CZTTooltip"));

    ProgramRun second(setup, {"sub/../piece with blanks.sch"}, setup.designs(), false);
    std::optional<uint32_t> dwData;
    std::string bytes;
    ASSERT_TRUE(WaitFor(
        [&] {
            tip.HandlePending([&](const zt::COPYDATASTRUCT& data) -> zt::LRESULT {
                dwData = data.dwData;
                bytes.assign(static_cast<const char*>(data.lpData), data.cbData);
                return 0;
            });
            return dwData.has_value();
        },
        kHangLimit));
    EXPECT_EQ(*dwData, 0u);
    EXPECT_EQ(bytes, setup.designs() + "/piece with blanks.sch" + std::string(1, '\0'));
    EXPECT_EQ(second.WaitExit(kHangLimit), 0);
    // A second start records nothing.
    EXPECT_FALSE(std::filesystem::exists(setup.home() + "/.config"));
}

TEST(KorvaneProgram, AnInterruptedUpdateIsNamedAtStartAndTheProgramGoesOn) {
    ProgramSetup setup;
    const std::string design = setup.WriteDesign("first");
    const std::string staging = setup.folder() + "/.Update-staging";
    std::filesystem::create_directories(staging);
    {
        ProgramRun program(setup, {design}, setup.designs(), true);
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(
            WaitFor([] { return zt_test::FindShownWindow("提示").has_value(); }, kHangLimit));
        EXPECT_TRUE(HasWindowTitled("PLAIVO - [first.sch]"));
        KeepScreenshot("korvane_update_leftovers.png");

        // Answered, the box goes and the program runs on with its design. Without a
        // window manager the keyboard follows the pointer; Return is pressed again while
        // the box stays, since a key that comes before the box takes the keyboard is lost.
        wxUIActionSimulator input;
        EXPECT_TRUE(WaitFor(
            [&] {
                const std::optional<zt_test::ShownWindow> box = zt_test::FindShownWindow("提示");
                if (!box) return true;
                if (zt_test::MovePointerToScreen(
                        {box->x + box->width / 2, box->y + box->height / 2})) {
                    input.Char(WXK_RETURN);
                }
                return WaitFor([] { return !zt_test::FindShownWindow("提示"); }, 1s);
            },
            kHangLimit));
        EXPECT_FALSE(program.WaitExit(500ms).has_value());
        EXPECT_TRUE(HasWindowTitled("PLAIVO - [first.sch]"));
    }
    ASSERT_TRUE(std::filesystem::remove(staging));
    ProgramRun program(setup, {design}, setup.designs(), true);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitFor([] { return HasWindowTitled("PLAIVO - [first.sch]"); }, kHangLimit));
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(zt_test::FindShownWindow("提示").has_value());
}

}  // namespace app_program_test
}  // namespace korvane

// Korvane's menus and compile window, reached by the keyboard and the pointer.

#include <gtest/gtest.h>

#include <filesystem>

#include <wx/defs.h>

#include "tests/journey/journey_korvane.h"
#include "tests/support/hang_limit.h"

namespace journey {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The compile dialog "解译" has no window manager's frame: its controls lie at fixed
// points of its window.
constexpr int kControllerRadioX = 22;
constexpr int kControllerRadioY[] = {76, 104, 131};  // "ZT", "ZT 新一代", "tarvel1.0"
// "解译成功后自动关闭对话框": the information window must stay to be read.
constexpr ScreenPoint kCloseAfterSuccess = {198, 450};
// The box's blue fill, where a checked box shows it (an unchecked one is white there).
constexpr ScreenPoint kCheckedFill = {198, 443};
bool IsCheckedBlue(uint32_t pixel) { return (pixel >> 16) < 0x80 && (pixel & 0xFF) > 0xC0; }

}  // namespace

std::optional<ShownWindow> KorvaneWindows::Frame() const { return session_.WaitForWindowStarting("PLAIVO"); }

void KorvaneWindows::Menu(int menuKey, const std::vector<int>& keys) {
    const std::optional<ShownWindow> frame = Frame();
    ASSERT_TRUE(frame.has_value());
    // The pointer on the frame's empty client area gives it the keyboard, away from
    // the views (whose tips would come up under a resting pointer).
    ASSERT_TRUE(session_.MoveTo(At(*frame, frame->width / 2, 40)));
    session_.Key(menuKey, wxMOD_ALT);
    std::this_thread::sleep_for(200ms);
    for (int key : keys) session_.Key(key);
}

std::optional<ShownWindow> KorvaneWindows::NewCustomDesign(const ShownWindow& frame, int rows, int cols) {
    session_.KeyOn(frame, 'N', wxMOD_CONTROL);
    const std::optional<ShownWindow> size = session_.WaitForWindow("选择画布大小");
    EXPECT_TRUE(size.has_value());
    if (!size) return std::nullopt;
    session_.MoveTo(Middle(*size));
    for (int i = 0; i < 4; ++i) session_.Key(WXK_DOWN);  // "512×512" → "自定义"
    session_.Key(WXK_TAB);
    session_.Type(std::to_string(rows));  // "行"
    session_.Key(WXK_TAB);
    session_.Type(std::to_string(cols));  // "列"
    session_.Key(WXK_RETURN);
    return session_.WaitForWindow("PLAIVO - [Draw1]");
}

CompileResult KorvaneWindows::Compile(const std::string& sch, int controller, bool passes) {
    CompileResult result;
    // "解译(&C)" shares its key with "并针展开(&C)", and GTK moves on from the item it
    // highlights; opened by the keyboard, the menu highlights its first item, "解译".
    Menu('C', {WXK_RETURN});
    const std::optional<ShownWindow> dialog = session_.WaitForWindow("解译");
    EXPECT_TRUE(dialog.has_value());
    if (!dialog) return result;
    // Under load the dialog is mapped well before it paints; a box read before then
    // looks unchecked, and a dialog left to close itself takes the result with it.
    EXPECT_TRUE(JourneySession::WaitForText(*dialog, "开始", zt_test::kHangLimit));
    session_.Click(At(*dialog, kControllerRadioX, kControllerRadioY[controller]));
    const auto closeChecked = [&] {
        return IsCheckedBlue(JourneySession::Pixel(At(*dialog, kCheckedFill.x, kCheckedFill.y)));
    };
    if (closeChecked()) {
        session_.Click(At(*dialog, kCloseAfterSuccess.x, kCloseAfterSuccess.y));
        EXPECT_TRUE(zt_test::WaitFor([&] { return !closeChecked(); }, zt_test::kHangLimit));
    }
    session_.MoveTo(Middle(*dialog));
    session_.Key('S', wxMOD_ALT);  // "开始(S)"
    result.window = session_.WaitForWindow("信息视窗", zt_test::kHangLimit);
    EXPECT_TRUE(result.window.has_value());
    if (!result.window || !passes) return result;
    // The window shows the result once the library has written its files; controller
    // types 1-4 then convert the needle file (the ".dat" makes way for the ".SET"), and
    // the window says when that is done.
    result.passed = JourneySession::WaitForText(*result.window, "编译通过", zt_test::kHangLimit);
    if (controller != 0) {
        EXPECT_TRUE(
            JourneySession::WaitForText(*result.window, "文件转换成功", zt_test::kHangLimit))
            << "controller type " << controller;
    }
    const fs::path folder = fs::path(sch).parent_path();
    const bool settled = zt_test::WaitFor(
        [&] {
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                if (entry.path().filename().string().find('~') != std::string::npos) return false;
            }
            return true;
        },
        zt_test::kHangLimit);
    EXPECT_TRUE(settled) << "a temporary file stays in " << folder;
    return result;
}

void KorvaneWindows::CloseCompileWindow() {
    const std::optional<ShownWindow> info = session_.WaitForWindow("信息视窗");
    ASSERT_TRUE(info.has_value());
    ASSERT_TRUE(session_.KeyOn(*info, 'O', wxMOD_ALT));  // "关闭(&O)"
    EXPECT_TRUE(session_.WaitWindowGone("信息视窗"));
}

}  // namespace journey

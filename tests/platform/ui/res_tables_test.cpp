/*
 * Builds menus, tool bars and accelerator tables from constant tables and reads the finished wx
 * objects back, to see that ids, labels, kinds and order survive. The menu tables nest: the bar
 * refers to its menus and the file menu to a popup, and several tests share them. Most tests ask
 * the objects directly; the last one drives a visible menu with simulated mouse and keyboard
 * input, so there each step waits for the effect of the one before.
 */
#include "platform/ui/res_tables.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/gui_harness.h"

namespace res_tables_test {

using zt::ui::MenuItemDef;

// The innermost table stands first, because a popup entry refers to the table it opens.
constexpr MenuItemDef kRecent[] = {
    zt::ui::MenuCommand(57616, "最近文件"),
    zt::ui::MenuCheck(32900, "全部(&A)"),
};
constexpr MenuItemDef kFile[] = {
    zt::ui::MenuCommand(57600, "新建(&N)\tCtrl+N"),
    zt::ui::MenuCommand(57601, "打开(&O)...\tCtrl+O"),
    zt::ui::MenuSeparator(),
    zt::ui::MenuPopup("最近(&R)", kRecent),
    zt::ui::MenuCommand(57665, "退出(&X)"),
};
constexpr MenuItemDef kView[] = {
    zt::ui::MenuCheck(59392, "工具栏(&T)"),
    zt::ui::MenuCheck(59393, "状态栏(&S)"),
};
constexpr MenuItemDef kBar[] = {
    zt::ui::MenuPopup("文件(&F)", kFile),
    zt::ui::MenuPopup("查看(&V)", kView),
};

// Compares labels as UTF-8 bytes, the form the expected literals have; the returned string is a
// copy that outlives the temporary buffer.
std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

// One line per item: kind, id, label, and the nested items indented.
void Describe(const wxMenu* menu, const std::string& indent, std::vector<std::string>& out) {
    for (const wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator()) {
            out.push_back(indent + "---");
        } else if (item->IsSubMenu()) {
            // A popup entry has no id in its table, so its line shows none and an id that wx picks
            // cannot disturb the comparison.
            out.push_back(indent + "popup " + Utf8(item->GetItemLabel()));
            Describe(item->GetSubMenu(), indent + "  ", out);
        } else {
            // GetItemLabel keeps the ampersand and the tab with the shortcut, which
            // GetItemLabelText would strip, so the whole label of the table is compared.
            out.push_back(indent + (item->IsCheckable() ? "check " : "command ") + std::to_string(item->GetId()) +
                          " " + Utf8(item->GetItemLabel()));
        }
    }
}

TEST(ResTablesTest, MenuBarKeepsIdsLabelsKindsAndOrder) {
    std::unique_ptr<wxMenuBar> bar(zt::ui::BuildMenuBar(kBar));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(Utf8(bar->GetMenuLabel(0)), "文件(&F)");
    EXPECT_EQ(Utf8(bar->GetMenuLabel(1)), "查看(&V)");

    std::vector<std::string> lines;
    // Both menus append to one list, so the expected lines of the second follow those of the first
    // without a mark between them.
    Describe(bar->GetMenu(0), "", lines);
    Describe(bar->GetMenu(1), "", lines);
    const std::vector<std::string> expected = {
        "command 57600 新建(&N)\tCtrl+N",
        "command 57601 打开(&O)...\tCtrl+O",
        "---",
        "popup 最近(&R)",
        "  command 57616 最近文件",
        "  check 32900 全部(&A)",
        "command 57665 退出(&X)",
        "check 59392 工具栏(&T)",
        "check 59393 状态栏(&S)",
    };
    EXPECT_EQ(lines, expected);
}

TEST(ResTablesTest, MenuLabelTabGivesTheItemItsAccelerator) {
    std::unique_ptr<wxMenu> menu(zt::ui::BuildMenu(kFile));
    const wxMenuItem* open = menu->FindItem(57601);
    ASSERT_NE(open, nullptr);
    // GetAccel makes a new entry that the caller owns, hence the unique_ptr. An item without a
    // shortcut in its label gives null.
    std::unique_ptr<wxAcceleratorEntry> accel(open->GetAccel());
    ASSERT_NE(accel, nullptr);
    EXPECT_EQ(accel->GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(accel->GetKeyCode(), 'O');
    EXPECT_EQ(menu->FindItem(57665)->GetAccel(), nullptr);
}

// Read as a signed 16-bit number, 57601 would come back as -7935 and 32900 as -32636. The ids in
// the events must be the ones from the table.
TEST(ResTablesTest, ItemsAboveFifteenBitsSendTheirOwnIds) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "menus", wxPoint(0, 0), wxSize(300, 200));
    frame->SetMenuBar(zt::ui::BuildMenuBar(kBar));
    std::vector<int> received;
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { received.push_back(event.GetId()); });
    EXPECT_TRUE(frame->ProcessCommand(57601));
    // This item lies in the popup inside the first menu, so the command must also be found in
    // nested menus.
    EXPECT_TRUE(frame->ProcessCommand(32900));
    EXPECT_EQ(received, (std::vector<int>{57601, 32900}));
    frame->Destroy();
}

TEST(ResTablesTest, MenuBarRefusesAnEntryThatIsNoPopup) {
    // The first entry is a valid popup, yet one plain command after it makes the whole bar null
    // rather than a bar with one menu.
    const MenuItemDef bad[] = {zt::ui::MenuPopup("文件(&F)", kFile), zt::ui::MenuCommand(57600, "新建(&N)")};
    EXPECT_EQ(zt::ui::BuildMenuBar(bad), nullptr);
}

// Gives each test a fresh frame with an empty tool bar and three images in plain colours, so that
// a tool's image can be recognised by its colour: 0 is red, 1 green, 2 blue.
class ResTablesToolBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "tools", wxPoint(0, 0), wxSize(400, 100));
        toolBar = new wxToolBar(frame, wxID_ANY);
        for (const wxColour& colour : {*wxRED, *wxGREEN, *wxBLUE}) {
            wxImage image(16, 15);
            image.SetRGB(wxRect(0, 0, 16, 15), colour.Red(), colour.Green(), colour.Blue());
            images.emplace_back(image);
        }
    }
    // The tool bar is a child of the frame and goes with it, so it needs no deletion of its own.
    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;
    wxToolBar* toolBar = nullptr;
    std::vector<wxBitmap> images;
};

TEST_F(ResTablesToolBarTest, ToolsKeepIdsOrderSeparatorsAndSplitThePrompt) {
    // Each prompt holds the status bar text before the line break and the tip after it. Without a
    // line break the whole prompt is status text and the tip stays empty. The image indices run 0,
    // 2, 1 so that they differ from the positions.
    const zt::ui::ToolDef tools[] = {
        {57600, 0, "建立新文档\n新建"},
        {57601, 2, "打开现有文档\n打开"},
        {zt::ui::kToolSeparator},
        {32800, 1, "只有状态栏文字", true},
    };
    ASSERT_TRUE(zt::ui::FillToolBar(toolBar, tools, images));
    ASSERT_EQ(toolBar->GetToolsCount(), 4u);

    struct Expected {
        int id;
        bool separator;
        const char* tip;
        const char* status;
        wxItemKind kind;
    };
    const Expected expected[] = {
        {57600, false, "新建", "建立新文档", wxITEM_NORMAL},
        {57601, false, "打开", "打开现有文档", wxITEM_NORMAL},
        {0, true, "", "", wxITEM_SEPARATOR},
        {32800, false, "", "只有状态栏文字", wxITEM_CHECK},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        const wxToolBarToolBase* tool = toolBar->GetToolByPos(static_cast<int>(i));
        ASSERT_NE(tool, nullptr) << i;
        EXPECT_EQ(tool->IsSeparator(), expected[i].separator) << i;
        // A separator has no id, tip or image to compare, so the other values of its row go
        // unread.
        if (expected[i].separator) continue;
        EXPECT_EQ(tool->GetId(), expected[i].id) << i;
        EXPECT_EQ(Utf8(tool->GetShortHelp()), expected[i].tip) << i;
        EXPECT_EQ(Utf8(tool->GetLongHelp()), expected[i].status) << i;
        EXPECT_EQ(tool->GetKind(), expected[i].kind) << i;
    }
    // The image given by index, not by position.
    const wxImage second = toolBar->GetToolByPos(1)->GetNormalBitmap().ConvertToImage();
    // The tool at position 1 names image 2, which is blue. Green, the image at index 1, has no red
    // either, so it is the blue value that tells the two apart.
    EXPECT_EQ(second.GetRed(3, 3), 0);
    EXPECT_EQ(second.GetBlue(3, 3), 255);
}

TEST_F(ResTablesToolBarTest, ImageIndexOutsideTheListAddsNothing) {
    // With three images the last valid index is 2, so 3 is the first one outside. The valid tool
    // before it must not be left behind in the bar.
    const zt::ui::ToolDef tools[] = {{57600, 0, "a\nb"}, {57601, 3, "c\nd"}};
    EXPECT_FALSE(zt::ui::FillToolBar(toolBar, tools, images));
    EXPECT_EQ(toolBar->GetToolsCount(), 0u);
}

// A key press made by hand, for looking up in the table without a window or keyboard focus.
wxKeyEvent Key(int keyCode, bool ctrl, bool shift = false) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = keyCode;
    event.m_controlDown = ctrl;
    event.m_shiftDown = shift;
    return event;
}

TEST(ResTablesTest, AcceleratorTableMapsKeysToTheirIds) {
    const zt::ui::AccelDef accels[] = {
        {wxACCEL_CTRL, 'O', 57601},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'O', 32990},
        {wxACCEL_NORMAL, WXK_F5, 32991},
    };
    const wxAcceleratorTable table = zt::ui::BuildAcceleratorTable(accels);
    ASSERT_TRUE(table.IsOk());
    EXPECT_EQ(table.GetCommand(Key('O', true)), 57601);
    // The modifiers must match exactly: the same letter leads to another command with Shift and,
    // below, to none without Ctrl.
    EXPECT_EQ(table.GetCommand(Key('O', true, true)), 32990);
    EXPECT_EQ(table.GetCommand(Key(WXK_F5, false)), 32991);
    EXPECT_EQ(table.GetCommand(Key('O', false)), -1);
    EXPECT_EQ(table.GetCommand(Key('P', true)), -1);
}

// A menu of the bar opened by a click, as a person opens it: the underlined letter of
// an item chooses it.
TEST(ResTablesTest, TheUnderlinedLetterChoosesTheItemOfAMenuOpenedByAClick) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "menus");
    frame->SetMenuBar(zt::ui::BuildMenuBar(kBar));
    ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(0, 0, 400, 300)));
    int opened = 0;
    int closed = 0;
    int chosen = 0;
    frame->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        ++opened;
        // Skip lets wx go on with its own handling of the event after it has been counted, here
        // and on closing.
        event.Skip();
    });
    frame->Bind(wxEVT_MENU_CLOSE, [&](wxMenuEvent& event) {
        ++closed;
        event.Skip();
    });
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { chosen = event.GetId(); });

    // The title "文件(F)" lies at the start of the bar.
    wxMenuBar* bar = frame->GetMenuBar();
    const wxPoint title = bar->GetScreenPosition() + wxPoint(20, bar->GetSize().y / 2);
    const struct {
        int key;
        int id;
    } cases[] = {{'o', 57601}, {'n', 57600}, {'x', 57665}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Cleared so that the id of the round before cannot pass for this one's.
        chosen = 0;
        // The counts are taken before the click, so the waits below end only on an opening and a
        // closing that belong to this round.
        const int opens = opened;
        const int closes = closed;
        wxUIActionSimulator input;
        input.MouseMove(title);
        // The simulated move takes effect later; a click sent before the pointer has arrived could
        // miss the title.
        ASSERT_TRUE(zt_test::PumpUntil([&] { return wxGetMousePosition() == title; }));
        input.MouseClick();
        ASSERT_TRUE(zt_test::PumpUntil([&] { return opened > opens; }));
        input.Char(c.key);
        EXPECT_TRUE(zt_test::PumpUntil([&] { return chosen == c.id; }));
        // The menu must be closed before the next round, or its click would meet the open menu
        // instead of opening one.
        ASSERT_TRUE(zt_test::PumpUntil([&] { return closed > closes; }));
    }
    frame->Destroy();
    // Destroy only marks the frame for deletion. Pumping events lets it go before another test
    // looks at the windows.
    zt_test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }, 2000);
}

}  // namespace res_tables_test

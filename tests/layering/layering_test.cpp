#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "include_rules.h"
#include "tests/support/build_paths.h"

namespace layering_test {

using layering::AllowedEdge;
using layering::ForbiddenIncludes;
using layering::IncludeLine;

const std::vector<AllowedEdge> kSmallTable = {
    {"libs", "platform/win", "test"},
    {"ulmo", "libs/draw", "test"},
    {"platform/ui", "wx", "test"},
    {"libs/zttip", "wx", "test"},
    {"libs/zttip", "platform/ui", "test"},
    {"libs/zttip", "libs/zttip", "test"},
    {"korvane/view", "korvane/frame", "test"},
    {"korvane/document", "korvane/res", "test"},
};

TEST(Layering, IncludedFolders) {
    EXPECT_EQ(layering::IncludedFolder("ulmo/engine/ccompile.h"), "ulmo/engine");
    EXPECT_EQ(layering::IncludedFolder("<wx/dc.h>"), "wx");
    EXPECT_EQ(layering::IncludedFolder("<vector>"), "");
    EXPECT_EQ(layering::IncludedFolder("gtest/gtest.h"), "");
    // A core/ or ui/ subfolder is a folder of its own; other subfolders are not.
    EXPECT_EQ(layering::IncludedFolder("korvane/view/core/select_box.h"), "korvane/view/core");
    EXPECT_EQ(layering::IncludedFolder("korvane/res/ui/menus.h"), "korvane/res/ui");
    EXPECT_EQ(layering::IncludedFolder("korvane/res/string_catalogue.h"), "korvane/res");
    EXPECT_EQ(layering::IncludedFolder("libs/zttip/core/markup.h"), "libs/zttip/core");
    EXPECT_EQ(layering::IncludedFolder("platform/ui/mfc/zt_view.h"), "platform/ui");
    EXPECT_EQ(layering::IncludedFolder("update/core/install.h"), "update/core");
    EXPECT_EQ(layering::IncludedFolder("stovik/ui/ui.h"), "stovik/ui");
}

TEST(Layering, TheCheckerAllowsTheTableAndNothingElse) {
    struct Case {
        IncludeLine line;
        bool forbidden;
    };
    const Case cases[] = {
        {{"libs/draw/raster.cpp", "platform/win/types.h"}, false},
        {{"libs/draw/raster.cpp", "libs/draw/raster.h"}, false},   // its own folder
        {{"libs/draw/raster.cpp", "<vector>"}, false},             // other system headers
        {{"ulmo/engine/a.cpp", "libs/draw/raster.h"}, false},      // prefix covers ulmo/engine
        {{"platform/ui/mfc/afx.h", "<wx/window.h>"}, false},
        {{"platform/win/types.h", "libs/draw/raster.h"}, true},    // upward
        {{"libs/draw/raster.cpp", "<wx/dc.h>"}, true},             // GUI-free into wx
        {{"libs/draw/raster.cpp", "platform/ui/frame.h"}, true},   // GUI-free into the windows
        {{"stovik/core/doc.cpp", "korvane/document/korvane_doc.h"}, true},
        {{"ulmo/engine/a.cpp", "libs/drawing/x.h"}, true},         // "libs/draw" is no prefix of it
        {{"ulmo/engine/a.cpp", "engine/ccompile.h"}, true},        // not a project path
        {{"libs/zttip/tip.cpp", "<wx/dc.h>"}, false},
        {{"libs/zttip/core/markup.cpp", "<wx/dc.h>"}, true},       // a core stays GUI-free
        {{"libs/zttip/core/markup.cpp", "platform/ui/timers.h"}, true},
        // An edge to a folder reaches its core ...
        {{"libs/zttip/tip.cpp", "libs/zttip/core/markup.h"}, false},
        // ... but an edge from it does not speak for the core,
        {{"libs/zttip/core/markup.cpp", "libs/zttip/tip.h"}, true},
        {{"korvane/view/korvane_view.cpp", "korvane/frame/main_frame.h"}, false},
        {{"korvane/view/core/select_box.cpp", "korvane/frame/main_frame.h"}, true},
        {{"korvane/view/core/select_box.cpp", "korvane/view/korvane_view.h"}, true},
        // and an edge to a folder does not reach its ui/.
        {{"korvane/document/a.cpp", "korvane/res/string_catalogue.h"}, false},
        {{"korvane/document/a.cpp", "korvane/res/ui/menus.h"}, true},
        {{"korvane/res/string_catalogue.cpp", "korvane/res/ui/menus.h"}, true},
        {{"update/core/install.cpp", "update/ui/update_dlg.h"}, true},  // update/ is read
    };
    for (const Case& c : cases) {
        const std::vector<std::string> bad = ForbiddenIncludes({c.line}, kSmallTable);
        EXPECT_EQ(bad.size(), c.forbidden ? 1u : 0u) << c.line.file << " -> " << c.line.include;
    }
    EXPECT_EQ(ForbiddenIncludes({{"stovik/core/doc.cpp", "ulmo/engine/ccompile.h"}}, kSmallTable),
              std::vector<std::string>{"stovik/core/doc.cpp: ulmo/engine/ccompile.h"});
}

TEST(Layering, EveryEdgeOfTheTableHasAReason) {
    for (const AllowedEdge& edge : layering::AllowedEdges())
        EXPECT_FALSE(edge.reason.empty()) << edge.from << " -> " << edge.to;
}

TEST(Layering, TheSourceTreeKeepsToTheTable) {
    const std::vector<IncludeLine> lines = layering::ReadIncludeLines(
        zt_test::SourceRoot(),
        {"platform", "libs", "ulmo", "korvane", "stovik", "dezad", "ztd", "update"});
    ASSERT_GT(lines.size(), 1000u) << "the source tree was not found under " << zt_test::SourceRoot();
    for (const std::string& bad : ForbiddenIncludes(lines, layering::AllowedEdges()))
        ADD_FAILURE() << "include outside the allowed edges: " << bad;
}

// The real table forbids what the layering forbids.
TEST(Layering, TheProjectTableForbidsTheWrongDirections) {
    const std::vector<IncludeLine> wrong = {
        {"libs/density/active_dumu.h", "ulmo/engine/ccompile.h"},
        {"stovik/core/stovik_doc.cpp", "korvane/document/korvane_doc.h"},
        {"dezad/core/control_lines.cpp", "ulmo/engine/ccompile.h"},
        {"ulmo/engine/ccompile.h", "korvane/compile/run_compile.h"},
        {"platform/win/types.h", "libs/machine_records/control_records.h"},
        {"libs/machine_records/control_records.h", "libs/draw/raster.h"},
        {"korvane/document/korvane_doc.h", "<wx/dc.h>"},
        {"ztd/core/viewer_doc.cpp", "platform/ui/frame.h"},
        // The shared machine panel stands below both programs; its core is GUI-free.
        {"libs/simpanel/lamp_button.h", "stovik/core/panel_switches.h"},
        {"libs/simpanel/core/panel_row.h", "stovik/core/write_back_row.h"},
        {"libs/simpanel/core/panel_switches.cpp", "<wx/dc.h>"},
        {"libs/simpanel/core/panel_labels.cpp", "platform/ui/colour.h"},
        {"ztd/ui/main_frame.cpp", "stovik/core/stovik_doc.h"},
        // The design program's floor: the document and the editing tools include nothing of
        // the compile or the windows and their models, the compile nothing of the models.
        {"korvane/document/fill_tools.cpp", "korvane/view/core/select_box.h"},
        {"korvane/document/trim_edges.cpp", "korvane/compile/gauze_preview.h"},
        {"korvane/document/doc_edit.cpp", "korvane/frame/core/display_flags.h"},
        {"korvane/document/doc_edit.cpp", "korvane/controls/core/keypad_place.h"},
        {"korvane/document/korvane_doc.h", "korvane/res/ui/menus.h"},
        {"korvane/edit/draw_tool.cpp", "korvane/view/core/select_box.h"},
        {"korvane/edit/draw_tool.cpp", "korvane/compile/run_compile.h"},
        {"korvane/compile/machine_type_settings.cpp", "korvane/frame/core/display_flags.h"},
        {"korvane/compile/run_compile.cpp", "korvane/view/core/select_box.h"},
        {"korvane/compile/run_compile.cpp", "korvane/dialogs/compile_host_dlg.h"},
        // The models stay below their windows, the string catalogue below the menus.
        {"korvane/view/core/select_box.cpp", "korvane/view/korvane_view.h"},
        {"korvane/frame/core/display_flags.cpp", "korvane/frame/main_frame.h"},
        {"korvane/res/string_catalogue.cpp", "korvane/res/ui/menus.h"},
        {"korvane/res/string_catalogue.cpp", "<wx/string.h>"},
        {"update/core/install.cpp", "update/ui/update_dlg.h"},
    };
    EXPECT_EQ(ForbiddenIncludes(wrong, layering::AllowedEdges()).size(), wrong.size());
}

}  // namespace layering_test

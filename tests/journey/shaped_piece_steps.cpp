// The design program's steps of a shaped front piece: the shaping form filled from a
// parameter file, the piece executed, placed and expanded, saved and compiled.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <wx/defs.h>
#include <wx/image.h>

#include "korvane/document/korvane_doc.h"
#include "tests/journey/headless_checks.h"
#include "tests/journey/journey_shaping.h"
#include "tests/journey/screen_text.h"
#include "tests/support/build_paths.h"
#include "tests/support/garment_pipeline.h"

namespace journey {
// Named apart: the journey's files share one unit, and each has its own canvas.
namespace shaped_piece {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The sweater front of the shaping fixtures: start width 201, a 2x1 rib, armholes, sloped
// shoulders and a round neck.
constexpr const char* kFrontArt = "front-round-neck.art";
constexpr int kCanvasCols = 300;
constexpr int kCanvasRows = 500;
// Where the placing clicks put the piece's lowest-left cell.
constexpr int kOriginCol = 50;
constexpr int kOriginRow = 1;
constexpr int kPickUpOffset = 20;

// The frame fills the screen at (0, 0); zoomed out to 2-pixel cells the canvas's columns
// start at x = 96 and its first row lies on y = 952, the rows above it up to about 410
// in sight.
constexpr int kCell = 2;
constexpr int kCanvasLeft = 96;
constexpr int kRow1Y = 952;
constexpr uint32_t kViewGround = 0xF1F0EE;  // the pattern view beside the canvas
constexpr uint32_t kCode0 = 0x000000;       // a cell of colour code 0
constexpr int kZoomSteps = 30;
// A row in sight at every size the view shows the new design in.
constexpr int kProbeRow = 10;
// A canvas cell beside the shaping form (which lies over the middle of the screen), where
// the pointer gives the pattern view the keyboard.
constexpr int kBesideFormCol = 8;
constexpr int kBesideFormRow = 300;
// A cell the piece never covers: Enter clears it with the rest of the layer around it.
constexpr int kOutsideCol = kCanvasCols - 1;
constexpr int kOutsideRow = 300;
// The status bar's first pane, where the placing click's prompt goes.
constexpr struct {
    int x, y, width, height;
} kStatusPane = {0, 1055, 420, 25};
constexpr const char* kPlacedPrompt = "回车展开衣片";

ScreenPoint Cell(int col, int row) { return {kCanvasLeft + kCell * (col - 1), kRow1Y - kCell * (row - 1)}; }

// One line of the canvas's pixels at the probe row, read at once: a zoom step changes it.
std::string ProbeLine() {
    const wxImage line = ScreenImage(0, Cell(1, kProbeRow).y, 1200, 1);
    if (!line.IsOk()) return {};
    return {reinterpret_cast<const char*>(line.GetData()), static_cast<size_t>(line.GetWidth()) * 3};
}

// F11 and F12 until the whole width of the canvas is in sight in 2-pixel cells.
void ZoomToSmallCells(JourneySession& session) {
    const ScreenPoint lastColumn = Cell(kCanvasCols, kProbeRow);
    const ScreenPoint rightOfCanvas = {lastColumn.x + kCell + 1, lastColumn.y};
    auto tooSmall = [&] { return JourneySession::Pixel(lastColumn) == kViewGround; };
    auto fits = [&] { return !tooSmall() && JourneySession::Pixel(rightOfCanvas) == kViewGround; };
    // No tool is chosen yet, so a click on the canvas draws nothing; the first ones after
    // the canvas dialog can come before the view takes the keyboard.
    const ScreenPoint focus = Cell(kCanvasCols / 2, kProbeRow);
    for (int i = 0; i < kZoomSteps && !fits(); ++i) {
        if (i % 4 == 0) session.Click(focus);
        const std::string before = ProbeLine();
        session.Key(tooSmall() ? WXK_F12 : WXK_F11);
        zt_test::WaitFor([&] { return ProbeLine() != before; }, 2s);
    }
    EXPECT_TRUE(fits()) << "the design is not in 2-pixel cells";
}

// Whether `upper` lies above `lower` among the shown windows.
bool Above(const ShownWindow& upper, const ShownWindow& lower) {
    int at = 0, upperAt = -1, lowerAt = -1;
    for (const ShownWindow& window : zt_test::ShownWindows()) {
        if (window.id == upper.id) upperAt = at;
        if (window.id == lower.id) lowerAt = at;
        ++at;
    }
    return upperAt > lowerAt && lowerAt >= 0;
}

// The form's file beside the design, under the design's name.
std::string FormFile(const JourneyDesign& design) {
    return design.sch.substr(0, design.sch.size() - std::string(".sch").size()) + ".art";
}

}  // namespace
}  // namespace shaped_piece

JourneyDesign ShapeAFrontPiece(JourneySession& session) {
    using namespace shaped_piece;
    JourneyDesign design;
    design.sch = session.projects() + "/front.sch";
    KorvaneWindows korvane(session);
    // Kept apart from the project folder, whose files the compile's are compared with.
    const std::string art = session.home() + "/" + kFrontArt;
    std::filesystem::copy_file(zt_test::SourceRoot() + "/tests/fixtures/shaping/" + kFrontArt, art);

    EXPECT_TRUE(session.Start("Korvane"));
    std::optional<ShownWindow> frame = session.WaitForWindow("PLAIVO");
    EXPECT_TRUE(frame.has_value());
    if (!frame) return design;
    korvane.Menu('V', {'I'});  // "查看" → "提示信息": no tips under the resting pointer

    // "新建", "自定义" 500 rows of 300 columns, seen whole in width.
    frame = korvane.NewCustomDesign(*frame, kCanvasRows, kCanvasCols);
    EXPECT_TRUE(frame.has_value());
    if (!frame) return design;
    ZoomToSmallCells(session);

    // Key M: "简易成型"; "加载(&O)" reads the parameter file.
    session.MoveTo(Cell(kBesideFormCol, kBesideFormRow));
    session.Key('M');
    std::optional<ShownWindow> form = session.WaitForWindowStarting("简易成型");
    EXPECT_TRUE(form.has_value());
    if (!form) return design;
    EXPECT_TRUE(JourneySession::WaitForText(*form, "起针宽度", 20s));
    session.KeyOn(*form, 'O', wxMOD_ALT);
    const std::optional<ShownWindow> chooser = WaitForFileChooser(session);
    EXPECT_TRUE(chooser.has_value());
    if (!chooser) return design;
    EXPECT_TRUE(session.EnterInFileDialog(*chooser, 'L', art));
    const std::string loadedTitle = "简易成型" + art;
    form = session.WaitForWindow(loadedTitle);
    EXPECT_TRUE(form.has_value()) << "the form's title names the file it read";
    if (!form) return design;
    // With no window manager the frame comes up over the form once the file chooser has
    // gone; key M shows the form again.
    session.MoveTo(Cell(kBesideFormCol, kBesideFormRow));
    session.Key('M');
    EXPECT_TRUE(zt_test::WaitFor([&] { return Above(*form, *frame); }, 10s));
    EXPECT_TRUE(JourneySession::WaitForText(*form, "201", 10s)) << "起针宽度";

    // "保存(&S)": the form saved under the design's name, in the design's folder; the
    // design, never saved, is named after it.
    session.KeyOn(*form, 'S', wxMOD_ALT);
    const std::optional<ShownWindow> formSave = WaitForFileChooser(session);
    EXPECT_TRUE(formSave.has_value());
    if (!formSave) return design;
    EXPECT_TRUE(session.EnterInFileDialog(*formSave, 'A', FormFile(design)));
    const std::string savedTitle = "简易成型" + FormFile(design);
    form = session.WaitForWindow(savedTitle);
    EXPECT_TRUE(form.has_value()) << "the form's title names the file it wrote";
    if (!form) return design;
    EXPECT_TRUE(session.WaitForWindow("PLAIVO - [front.sch]").has_value());
    session.MoveTo(Cell(kBesideFormCol, kBesideFormRow));
    session.Key('M');
    EXPECT_TRUE(zt_test::WaitFor([&] { return Above(*form, *frame); }, 10s));
    EXPECT_TRUE(session.Screenshot(8, "shaping"));

    // "执行(&E)": the form goes, and the piece waits for the placing clicks.
    session.KeyOn(*form, 'E', wxMOD_ALT);
    EXPECT_TRUE(session.WaitWindowGone(savedTitle));
    // The first click picks the piece up, which then follows the pointer; the second,
    // far enough from the first not to make a double click, puts it down there.
    session.Click(Cell(kOriginCol + kPickUpOffset, kOriginRow + kPickUpOffset));
    session.Click(Cell(kOriginCol, kOriginRow));
    EXPECT_TRUE(zt_test::WaitFor([] {
        return ScreenShowsText(kStatusPane.x, kStatusPane.y, kStatusPane.width, kStatusPane.height, kPlacedPrompt);
    }, 10s)) << "the placing click's prompt";

    // Enter expands the piece and clears the layer around it.
    EXPECT_NE(JourneySession::Pixel(Cell(kOutsideCol, kOutsideRow)), kCode0);
    session.Key(WXK_RETURN);
    EXPECT_TRUE(zt_test::WaitFor([] { return JourneySession::Pixel(Cell(kOutsideCol, kOutsideRow)) == kCode0; }, 20s))
        << "Enter did not expand the piece";
    session.MoveTo(Cell(kOutsideCol, kOutsideRow + 100));  // the pointer's cross clear of the piece
    EXPECT_TRUE(session.Screenshot(9, "shaped-front"));

    // "保存": the whole path typed over the proposed name, the form's.
    session.KeyOn(*frame, 'S', wxMOD_CONTROL);
    const std::optional<ShownWindow> save = WaitForFileChooser(session);
    EXPECT_TRUE(save.has_value());
    if (!save) return design;
    EXPECT_TRUE(session.EnterInFileDialog(*save, 'A', design.sch));
    // The window had the form's name already: the files say when the save is done.
    const std::string journal = FormFile(design).substr(0, FormFile(design).size() - 4) + ".savejournal";
    EXPECT_TRUE(zt_test::WaitFor([&] { return fs::exists(design.sch) && !fs::exists(journal); }, 20s));

    std::unique_ptr<korvane::CKorvaneDoc> saved;
    {
        HeadlessCore core(session.folder());
        saved = core.Open(design.sch);
    }
    EXPECT_NE(saved, nullptr);
    zt_test::GarmentPipeline expected(kCanvasCols, kCanvasRows);
    EXPECT_TRUE(expected.LoadArt(art));
    EXPECT_TRUE(expected.Execute());
    EXPECT_TRUE(expected.Place({kOriginCol, kOriginRow}));
    EXPECT_TRUE(expected.Expand());
    if (saved) ExpectSameDesign(*saved, expected.Doc());
    return design;
}

void CompileShapedPiece(JourneySession& session, JourneyDesign& design) {
    KorvaneWindows korvane(session);
    const CompileResult shown = korvane.Compile(design.sch, 0);
    ASSERT_TRUE(shown.window.has_value());
    EXPECT_TRUE(shown.passed);
    const HeadlessCore::Compiled headless = HeadlessCore(session.folder()).Compile(design.sch);
    EXPECT_TRUE(headless.passed) << ::testing::PrintToString(headless.failures);
    EXPECT_TRUE(JourneySession::ShowsText(*shown.window, std::to_string(headless.machineRows)))
        << headless.machineRows << " machine rows";
    EXPECT_EQ(ReadFolderFiles(session.projects()), headless.files);
    design.machineRows = headless.machineRows;
    design.controlRows = headless.controlRows;
    korvane.CloseCompileWindow();
}

void StopShapedPieceForTarvel(JourneySession& session, const JourneyDesign& design) {
    KorvaneWindows korvane(session);
    const FolderFiles before = ReadFolderFiles(session.projects());
    const CompileResult shown = korvane.Compile(design.sch, 2, false);  // "tarvel1.0"
    ASSERT_TRUE(shown.window.has_value());
    EXPECT_TRUE(JourneySession::WaitForText(*shown.window, "您的机型不支持开领双纱嘴模式: 第264行", zt_test::kHangLimit));
    EXPECT_FALSE(JourneySession::ShowsText(*shown.window, "编译通过"));
    EXPECT_EQ(ReadFolderFiles(session.projects()), before);
    korvane.CloseCompileWindow();
}

void CloseShapedPiece(JourneySession& session) {
    KorvaneWindows(session).Menu('F', {'X'});  // "退出(&X)"
    const std::optional<ShownWindow> ask = session.WaitForWindow("询问");
    ASSERT_TRUE(ask.has_value());
    session.KeyOn(*ask, 'N', wxMOD_ALT);  // "否(&N)"
    EXPECT_TRUE(session.WaitNoneRunning(10s)) << "still running: " << session.Running().size();
}

void ReopenShapedPiece(JourneySession& session, const JourneyDesign& design) {
    using namespace shaped_piece;
    ASSERT_TRUE(session.Start("Korvane", {design.sch}));
    const std::optional<ShownWindow> frame = session.WaitForWindow("PLAIVO - [front.sch]");
    ASSERT_TRUE(frame.has_value());
    session.MoveTo(Cell(kBesideFormCol, kBesideFormRow));
    session.Key('M');
    const std::optional<ShownWindow> form = session.WaitForWindow("简易成型" + FormFile(design));
    ASSERT_TRUE(form.has_value()) << "the form is not read from the file beside the design";
    EXPECT_TRUE(JourneySession::WaitForText(*form, "201", 10s)) << "起针宽度";
    session.KeyOn(*form, 'C', wxMOD_ALT);  // "取消(&C)"
    EXPECT_TRUE(session.WaitWindowGone("简易成型" + FormFile(design)));
    KorvaneWindows(session).Menu('F', {'X'});  // "退出(&X)": nothing changed, nothing asked
    EXPECT_TRUE(session.WaitNoneRunning(10s)) << "still running: " << session.Running().size();
}

}  // namespace journey

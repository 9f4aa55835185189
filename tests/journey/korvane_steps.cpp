// The design program's steps of the journey: drawing and saving the first design,
// compiling it, its faults and closing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include <wx/defs.h>

#include "korvane/document/companion_strip.h"
#include "korvane/document/gauze_groups.h"
#include "korvane/document/korvane_doc.h"
#include "tests/journey/headless_checks.h"
#include "tests/journey/journey_korvane.h"
#include "tests/support/hang_limit.h"
#include "tests/support/temp_folder.h"
#include "ulmo/model/zt_opt.h"

namespace journey {

using namespace std::chrono_literals;

// GTK's file chooser: the only large window without a title. It can take many seconds
// to come up on a loaded machine (the sanitized suite runs eight programs at once).
std::optional<ShownWindow> WaitForFileChooser(const JourneySession& session) {
    return session.WaitForWindowWhere(
        [](const ShownWindow& w) { return w.title.empty() && w.width > 800; }, zt_test::kHangLimit);
}

namespace {

namespace fs = std::filesystem;

constexpr int kCols = 60;
constexpr int kRows = 80;
// The jacquard band: rows 31-50 (counted from 1 at the bottom, as the ruler does),
// colour 1 with a block of colour 2 and two pencil dots of it.
constexpr int kBandFirst = 31;
constexpr int kBandLast = 50;
struct CellBox {
    int col0, row0, col1, row1;  // 1-based, inclusive
};
constexpr CellBox kBlock = {11, 36, 50, 45};
constexpr struct {
    int col, row;
} kDots[] = {{5, 33}, {56, 48}};
// The jacquard's colours knit with carriers 3 and 4 (yarn group 1); the body with 1.
constexpr uint8_t kBodyCarrier = 1;
constexpr uint8_t kColourCarriers[] = {3, 4};
constexpr uint8_t kJacquard = 21;  // knit type
constexpr uint8_t kJacquardStyle = 2;
constexpr uint8_t kYarnGroup = 1;
// A loop of the plain body, its rows knitted three times (economiser 1): it begins and
// ends on passes of the directions the compile's loop check wants.
constexpr int kLoopFirst = 11;
constexpr int kLoopLast = 20;
constexpr uint8_t kLoopCount = 3;
// The row whose carrier the fault step clears.
constexpr int kFailingRow = 5;

// Where the frame shows things once the design is zoomed to 8-pixel cells. There is no
// window manager: the frame fills the screen at (0, 0), so these are screen points.
constexpr int kCell = 8;
constexpr int kCanvasLeft = 96;     // the canvas's left grid line
constexpr int kCanvasBottom = 765;  // its bottom grid line
constexpr uint32_t kViewGround = 0xF1F0EE;  // the pattern view beside the canvas
// The strip, paged to a section: its first column is the section's first byte, 53 for
// "214.编织形式", 0 for "201.节约与小图", thirteen pages before it.
constexpr int kStripLeft = 1553;
constexpr int kKnitFormPage = 53;
constexpr int kEconomyPage = 0;
constexpr int kPagesToEconomy = 13;
// The colour bar: code k (0-39) in the first row.
constexpr int kCodeBarX = 125;
constexpr int kCodeBarStep = 30;
constexpr int kCodeBarY = 1009;
// At most this many steps from any size the design shows in down to 8 pixels.
constexpr int kZoomOutSteps = 20;

// The carrier-group dialog "纱嘴组设定" at (0, 0): row 1's cells and its code pad.
constexpr int kGroupRow1Y = 375;
constexpr int kGroupCellX[] = {102, 133, 0, 203, 234};  // under "C" and "-" of each half
constexpr ScreenPoint kPadKey1 = {21, 99};              // "1" from the pad's corner
constexpr int kPadStep = 38;                            // "2" right of "1", ...
constexpr int kGroupOkFromRight = -160;
constexpr int kGroupOkFromBottom = -42;

// Clicks a cell of "纱嘴组设定" and, once the code pad has come up at the click, its key
// `value`; whether the pad took the key and went. A key clicked before the pad is up
// lands on the dialog instead and leaves the cell as it was, so each click is made
// again while what it should bring about has not come.
bool PickOnPad(JourneySession& session, ScreenPoint cell, int value) {
    const auto atCell = [&](const ShownWindow& w) {
        return std::abs(w.x - cell.x) <= 2 && std::abs(w.y - cell.y) <= 2;
    };
    std::optional<ShownWindow> pad;
    zt_test::WaitFor(
        [&] {
            session.Click(cell);
            pad = session.WaitForWindowWhere(atCell, 2s);
            return pad.has_value();
        },
        zt_test::kHangLimit);
    if (!pad) return false;
    const auto padShown = [&] {
        for (const ShownWindow& now : zt_test::ShownWindows()) {
            if (now.id == pad->id) return true;
        }
        return false;
    };
    return zt_test::WaitFor(
        [&] {
            if (padShown())
                session.Click({cell.x + kPadKey1.x + kPadStep * (value - 1), cell.y + kPadKey1.y});
            return zt_test::WaitFor([&] { return !padShown(); }, 2s);
        },
        zt_test::kHangLimit);
}

ScreenPoint CanvasCell(int col, int row) {
    return {kCanvasLeft + kCell * (col - 1) + kCell / 2, kCanvasBottom - kCell * (row - 1) - kCell / 2};
}

ScreenPoint StripCell(int byte, int row, int page = kKnitFormPage) {
    return {kStripLeft + kCell * (byte - page) + kCell / 2, CanvasCell(1, row).y};
}

class DesignDriver {
public:
    explicit DesignDriver(JourneySession& session) : session_(session), korvane_(session) {}

    void Code(int code) { session_.Click({kCodeBarX + kCodeBarStep * code, kCodeBarY}); }
    // A tool by its key letter ('P' pencil, 'R' filled rectangle), typed on the frame.
    void Tool(int letter) {
        session_.MoveTo(At(*korvane_.Frame(), 960, 40));
        session_.Key(letter);
    }
    // The whole design in view, in 8-pixel cells, zooming out a step at a time: a layer
    // switch can bring back another size. `focus`: a point to click first, so that the
    // pattern view has the keyboard (only while no tool would draw there).
    void ZoomOut(std::optional<ScreenPoint> focus = std::nullopt) {
        const ScreenPoint lastColumn = CanvasCell(kCols, kRows / 2);
        const ScreenPoint rightOfCanvas = {kCanvasLeft + kCols * kCell + kCell / 2, lastColumn.y};
        // Too small: the last column lies left of where 8-pixel cells put it.
        auto tooSmall = [&] { return JourneySession::Pixel(lastColumn) == kViewGround; };
        auto fits = [&] { return !tooSmall() && JourneySession::Pixel(rightOfCanvas) == kViewGround; };
        // Each step waits for its key to show: a second key sent on a picture from before
        // the first would overshoot after the check had seen the size it wanted.
        for (int i = 0; i < kZoomOutSteps && !fits(); ++i) {
            // The first click after the canvas dialog can come before the view takes the
            // keyboard: clicked again while nothing changes.
            if (focus && i % 4 == 0) session_.Click(*focus);
            KeyShown(tooSmall() ? WXK_F12 : WXK_F11, 1s);
        }
        EXPECT_TRUE(fits()) << "the design is not in 8-pixel cells";
    }
    // The next layer (F3), once the view shows it: the steps after it read the screen.
    void NextLayer() {
        EXPECT_TRUE(KeyShown(WXK_F3, zt_test::kHangLimit)) << "the layer switch did not show";
    }
    // The shape tools take two presses: one at each corner.
    void Rectangle(ScreenPoint from, ScreenPoint to) {
        session_.Click(from);
        session_.Click(to);
    }

private:
    // Pixels along the canvas's middle row and first column: a zoom step moves the grid
    // lines under them and a layer switch changes their colours.
    static std::vector<uint32_t> CanvasProbe() {
        std::vector<uint32_t> pixels;
        const ScreenPoint middle = CanvasCell(1, kRows / 2);
        for (int x = kCanvasLeft - kCell; x < kCanvasLeft + 2 * kCols * kCell; x += 2) {
            pixels.push_back(JourneySession::Pixel({x, middle.y}));
        }
        for (int y = kCanvasBottom - 2 * kRows * kCell; y < kCanvasBottom + kCell; y += 2) {
            pixels.push_back(JourneySession::Pixel({middle.x, y}));
        }
        return pixels;
    }
    // Presses `key` on the view and waits until the canvas shows a change.
    bool KeyShown(int key, std::chrono::milliseconds timeout) {
        const std::vector<uint32_t> before = CanvasProbe();
        session_.Key(key);
        return zt_test::WaitFor([&] { return CanvasProbe() != before; }, timeout);
    }

    JourneySession& session_;
    KorvaneWindows korvane_;
};

// The design the steps draw, made the same way in the headless document.
void DrawExpected(korvane::CKorvaneDoc& doc) {
    const int stride = doc.GetRowStride();
    auto cell = [&](int plane, int col, int row) -> uint8_t& {
        return doc.GetPlane(plane)[static_cast<size_t>(row - 1) * stride + (col - 1)];
    };
    auto strip = [&](int row) { return doc.GetOptData() + static_cast<size_t>(row - 1) * korvane::kStripStride; };
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kCols; ++col) cell(0, col, row) = 1;
        strip(row)[ZT_OPT::kGauze1] = kBodyCarrier;
    }
    for (int row = kLoopFirst; row <= kLoopLast; ++row) strip(row)[ZT_OPT::kEconomy1] = kLoopCount;
    for (int row = kBandFirst; row <= kBandLast; ++row) {
        for (int col = 1; col <= kCols; ++col) cell(1, col, row) = 1;
        strip(row)[ZT_OPT::kKnitType] = kJacquard;
        strip(row)[ZT_OPT::kStyle] = kJacquardStyle;
        strip(row)[ZT_OPT::kYarnGroup] = kYarnGroup;
        strip(row)[ZT_OPT::kGauze1] = 0;
    }
    for (int row = kBlock.row0; row <= kBlock.row1; ++row) {
        for (int col = kBlock.col0; col <= kBlock.col1; ++col) cell(1, col, row) = 2;
    }
    for (const auto& dot : kDots) cell(1, dot.col, dot.row) = 2;
    strip(kRows)[ZT_OPT::kEndMark] = ZT_OPT::kEndPiece;
    korvane::YarnTable table = doc.YarnTable();
    const uint8_t records[] = {1, kColourCarriers[0], 0, 2, kColourCarriers[1], 0};
    std::memcpy(table.data() + korvane::GauzeCellOffset(kYarnGroup, 1, 0), records, sizeof records);
    korvane::StoreGauzeGroups(doc, table);
}

}  // namespace

JourneyDesign DrawFirstDesign(JourneySession& session) {
    JourneyDesign design;
    design.sch = session.projects() + "/first.sch";
    design.carriers = {kBodyCarrier, kColourCarriers[0], kColourCarriers[1]};
    KorvaneWindows korvane(session);
    DesignDriver draw(session);

    EXPECT_TRUE(session.Start("Korvane"));
    std::optional<ShownWindow> frame = session.WaitForWindow("PLAIVO");
    EXPECT_TRUE(frame.has_value());
    if (!frame) return design;

    // "查看" → "提示信息": no tips, which come up under a resting pointer and would take
    // the presses meant for the cells under them.
    korvane.Menu('V', {'I'});

    // "新建": the canvas-size dialog, its custom size 60 × 80.
    EXPECT_TRUE(korvane.NewCustomDesign(*frame, kRows, kCols).has_value());

    // No tool is chosen yet, so a click on the canvas draws nothing.
    draw.ZoomOut(CanvasCell(kCols / 2, kRows / 2));

    // The plain body: front knitting (code 1) over the whole canvas.
    draw.Tool('R');
    draw.Code(1);
    draw.Rectangle(CanvasCell(1, 1), CanvasCell(kCols, kRows));

    // The jacquard band on the next layer (F3): colour 1, a block and dots of colour 2.
    draw.NextLayer();  // the view took the keys with the rectangle's press
    draw.ZoomOut();
    draw.Rectangle(CanvasCell(1, kBandFirst), CanvasCell(kCols, kBandLast));
    draw.Code(2);
    draw.Rectangle(CanvasCell(kBlock.col0, kBlock.row0), CanvasCell(kBlock.col1, kBlock.row1));
    draw.Tool('P');
    for (const auto& dot : kDots) session.Click(CanvasCell(dot.col, dot.row));
    draw.NextLayer();
    draw.NextLayer();  // back to the pattern layer
    draw.ZoomOut();

    // The function strip, paged back to "214.编织形式": carriers, knit type, style,
    // yarn group, and the end mark in "220.结束".
    session.Key(WXK_PAGEUP);
    draw.Tool('R');
    draw.Code(kBodyCarrier);
    draw.Rectangle(StripCell(ZT_OPT::kGauze1, 1), StripCell(ZT_OPT::kGauze1, kRows));
    draw.Code(0);
    draw.Rectangle(StripCell(ZT_OPT::kGauze1, kBandFirst), StripCell(ZT_OPT::kGauze1, kBandLast));
    draw.Code(kJacquard);
    draw.Rectangle(StripCell(ZT_OPT::kKnitType, kBandFirst), StripCell(ZT_OPT::kKnitType, kBandLast));
    draw.Code(kJacquardStyle);
    draw.Rectangle(StripCell(ZT_OPT::kStyle, kBandFirst), StripCell(ZT_OPT::kStyle, kBandLast));
    draw.Code(kYarnGroup);
    draw.Rectangle(StripCell(ZT_OPT::kYarnGroup, kBandFirst), StripCell(ZT_OPT::kYarnGroup, kBandLast));
    draw.Tool('P');
    draw.Code(ZT_OPT::kEndPiece);
    session.Click(StripCell(ZT_OPT::kEndMark, kRows));

    // The loop in "201.节约与小图", then back to "214.编织形式", where the later steps
    // expect the strip.
    for (int i = 0; i < kPagesToEconomy; ++i) session.Key(WXK_PAGEUP);
    draw.Tool('R');
    draw.Code(kLoopCount);
    draw.Rectangle(StripCell(ZT_OPT::kEconomy1, kLoopFirst, kEconomyPage),
                   StripCell(ZT_OPT::kEconomy1, kLoopLast, kEconomyPage));
    for (int i = 0; i < kPagesToEconomy; ++i) session.Key(WXK_PAGEDOWN);

    // The jacquard's carriers: group 1, row 1 of "纱嘴组设定", through its code pad.
    korvane.Menu('S', {'Y'});
    const std::optional<ShownWindow> groups = session.WaitForWindow("纱嘴组设定");
    EXPECT_TRUE(groups.has_value());
    if (!groups) return design;
    const int values[] = {1, kColourCarriers[0], 0, 2, kColourCarriers[1]};
    for (int column : {0, 1, 3, 4}) {
        EXPECT_TRUE(
            PickOnPad(session, At(*groups, kGroupCellX[column], kGroupRow1Y), values[column]))
            << "column " << column;
    }
    // The screen under the dialog's first cell shows the dialog until the frame has
    // repainted what it covered, a moment after the dialog has gone.
    const ScreenPoint cell = At(*groups, kGroupCellX[0], kGroupRow1Y);
    const uint32_t covered = JourneySession::Pixel(cell);
    session.Click(At(*groups, groups->width + kGroupOkFromRight, groups->height + kGroupOkFromBottom));  // "确定(O)"
    EXPECT_TRUE(session.WaitWindowGone("纱嘴组设定"));
    EXPECT_TRUE(zt_test::WaitFor([&] { return JourneySession::Pixel(cell) != covered; },
                                 zt_test::kHangLimit));
    EXPECT_TRUE(session.Screenshot(1, "design"));

    // "保存": the save dialog proposes Draw1.sch; the project's path is typed over it.
    session.KeyOn(*korvane.Frame(), 'S', wxMOD_CONTROL);
    const std::optional<ShownWindow> save =
        WaitForFileChooser(session);
    EXPECT_TRUE(save.has_value());
    if (!save) return design;
    // The first file dialog opens in the home folder: the whole path is typed.
    EXPECT_TRUE(session.EnterInFileDialog(*save, 'A', design.sch));
    EXPECT_TRUE(session.WaitForWindow("PLAIVO - [first.sch]").has_value());

    HeadlessCore core(session.folder());
    const std::unique_ptr<korvane::CKorvaneDoc> saved = core.Open(design.sch);
    const std::unique_ptr<korvane::CKorvaneDoc> expected = core.NewDesign(kCols, kRows);
    EXPECT_NE(saved, nullptr);
    EXPECT_NE(expected, nullptr);
    if (saved && expected) {
        DrawExpected(*expected);
        ExpectSameDesign(*saved, *expected);
    }
    return design;
}

void CompileFirstDesign(JourneySession& session, JourneyDesign& design) {
    KorvaneWindows korvane(session);
    HeadlessCore core(session.folder());
    int step = 0;
    for (int controller : {0, 2}) {
        ++step;
        const FolderFiles before = ReadFolderFiles(session.projects());
        // What the compile must show: the headless compile of the saved project as the
        // dialog leaves it (the dialog writes the controller type into it first).
        const CompileResult shown = korvane.Compile(design.sch, controller);
        ASSERT_TRUE(shown.window.has_value());
        const HeadlessCore::Compiled headless = core.Compile(design.sch);
        EXPECT_TRUE(headless.passed) << "controller type " << controller;
        EXPECT_TRUE(shown.passed) << "controller type " << controller;
        EXPECT_TRUE(JourneySession::ShowsText(*shown.window, std::to_string(headless.machineRows)))
            << headless.machineRows << " machine rows, controller type " << controller;
        if (step == 1) {
            EXPECT_TRUE(session.Screenshot(2, "compile"));
        }
        EXPECT_EQ(ReadFolderFiles(session.projects()), headless.files) << "controller type " << controller;
        EXPECT_NE(ReadFolderFiles(session.projects()), before);
        design.machineRows = headless.machineRows;
        design.controlRows = headless.controlRows;
        korvane.CloseCompileWindow();
    }
}

void MeetFaults(JourneySession& session, const JourneyDesign& design) {
    KorvaneWindows korvane(session);
    DesignDriver draw(session);
    HeadlessCore core(session.folder());

    // A truncated copy of the project: the reader's message, and the open design stays.
    const std::string broken = session.projects() + "/broken.sch";
    const std::string whole = zt_test::ReadTextFile(design.sch);
    ASSERT_TRUE(zt_test::WriteTextFile(broken, whole.substr(0, whole.size() / 2)));
    const std::vector<std::string> refused = core.OpenFailure(broken);
    ASSERT_FALSE(refused.empty());
    session.KeyOn(*korvane.Frame(), 'O', wxMOD_CONTROL);
    const std::optional<ShownWindow> open =
        WaitForFileChooser(session);
    ASSERT_TRUE(open.has_value());
    EXPECT_TRUE(session.EnterInFileDialog(*open, 'L', "broken.sch"));  // the location field
    const std::optional<ShownWindow> message = session.WaitForWindow("信息");
    ASSERT_TRUE(message.has_value());
    const std::string& text = refused.front();
    const std::string lastLine = text.substr(text.find_last_of('\n') == std::string::npos ? 0 : text.find_last_of('\n') + 1);
    EXPECT_TRUE(JourneySession::WaitForText(*message, lastLine)) << text;
    EXPECT_TRUE(session.Screenshot(6, "truncated"));
    session.KeyOn(*message, WXK_RETURN);
    EXPECT_TRUE(session.WaitWindowGone("信息"));
    EXPECT_TRUE(session.WaitForWindow("PLAIVO - [first.sch]").has_value());

    // The design saved as fail.sch, still editable: the carrier of row 5 cleared, which
    // the compile's carrier check refuses.
    const std::string fail = session.projects() + "/fail.sch";
    korvane.Menu('F', {'A'});  // "另存为(&A)..."
    const std::optional<ShownWindow> save =
        WaitForFileChooser(session);
    ASSERT_TRUE(save.has_value());
    ASSERT_TRUE(session.EnterInFileDialog(*save, 'A', "fail.sch"));
    ASSERT_TRUE(session.WaitForWindow("PLAIVO - [fail.sch]").has_value());
    session.Key(WXK_PAGEUP);  // the compile left the strip at "215.纱嘴(1)"
    draw.Tool('P');
    draw.Code(0);
    session.Click(StripCell(ZT_OPT::kGauze1, kFailingRow));
    // Saved so: a compile that stops writes no file, not even the project.
    const FolderFiles unsaved = ReadFolderFiles(session.projects());
    const std::optional<ShownWindow> named = korvane.Frame();
    ASSERT_TRUE(named.has_value());
    session.KeyOn(*named, 'S', wxMOD_CONTROL);
    FolderFiles saved;
    // Written whole: no temporary or journal of the save left.
    const auto written = [&] {
        saved = ReadFolderFiles(session.projects());
        for (const auto& [name, bytes] : saved) {
            if (name.find(".tmp") != std::string::npos || name.find("journal") != std::string::npos) return false;
        }
        return saved != unsaved;
    };
    EXPECT_TRUE(zt_test::WaitFor(written, zt_test::kHangLimit));

    const CompileResult shown = korvane.Compile(fail, 2, false);
    ASSERT_TRUE(shown.window.has_value());
    const HeadlessCore::Compiled headless = core.Compile(fail);
    EXPECT_FALSE(headless.passed);
    ASSERT_FALSE(headless.failures.empty());
    EXPECT_NE(headless.failures.back().find(std::to_string(kFailingRow)), std::string::npos) << headless.failures.back();
    EXPECT_TRUE(
        JourneySession::WaitForText(*shown.window, headless.failures.back(), zt_test::kHangLimit))
        << headless.failures.back();
    EXPECT_FALSE(JourneySession::ShowsText(*shown.window, "编译通过"));
    EXPECT_TRUE(session.Screenshot(6, "check"));
    EXPECT_EQ(ReadFolderFiles(session.projects()), saved);
    korvane.CloseCompileWindow();
}

void CloseEverything(JourneySession& session, const JourneyDesign& design) {
    KorvaneWindows korvane(session);
    DesignDriver draw(session);
    const std::string fail = session.projects() + "/fail.sch";
    const FolderFiles before = ReadFolderFiles(session.projects());

    // One more cell, so the design is modified; "退出" asks to save it and "否" answers.
    draw.Code(2);
    session.Click(CanvasCell(kCols / 2, kRows / 2));
    korvane.Menu('F', {'X'});  // "退出(&X)"
    const std::optional<ShownWindow> ask = session.WaitForWindow("询问");
    ASSERT_TRUE(ask.has_value());
    EXPECT_TRUE(session.Screenshot(7, "close"));
    session.KeyOn(*ask, 'N', wxMOD_ALT);  // "否(&N)"

    EXPECT_TRUE(session.WaitNoneRunning(zt_test::kHangLimit))
        << "still running: " << session.Running().size();
    const FolderFiles after = ReadFolderFiles(session.projects());
    EXPECT_EQ(after, before);
    for (const auto& [name, bytes] : after) {
        EXPECT_EQ(name.find('~'), std::string::npos) << name;
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
}

}  // namespace journey

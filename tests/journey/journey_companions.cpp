// The companion programs' steps of the journey: the knitting simulation, the build-up
// simulation, the parameter viewer, and the knitting simulation started again after it
// was killed.

#include "tests/journey/journey_companions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <X11/Xlib.h>

#include <wx/defs.h>
#include <wx/image.h>

#include "dezad/core/buildup_doc.h"
#include "dezad/core/carrier_shares.h"
#include "libs/simpanel/core/panel_labels.h"
#include "platform/ipc/mailbox.h"
#include "platform/ipc/mailbox_socket.h"
#include "platform/win/ascii_case.h"
#include "platform/win/message_box.h"
#include "stovik/core/panel_labels.h"
#include "stovik/core/stovik_doc.h"
#include "tests/journey/headless_checks.h"
#include "tests/journey/screen_text.h"
#include "tests/support/hang_limit.h"
#include "tests/support/temp_folder.h"

namespace journey {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each item of the compile menu ("编译(&C)") has an access key of its own.
const std::vector<int> kKnitSimulationKeys = {'S'};
const std::vector<int> kBuildUpKeys = {'M'};
const std::vector<int> kViewerKeys = {'R'};
// The knitting simulation's mailbox, which stays while a project is open.
constexpr std::string_view kKnitMailbox = "CZTKnitTip";
// Korvane's menu "编译(&C)" on its frame.
constexpr ScreenPoint kCompileMenu = {268, 12};

// Stovik's frame fills the screen: its view shows 16-pixel cells from the first
// machine row up, its line ruler lies left of it, and the panel's "+" and "-" right.
constexpr int kCell = 16;
constexpr int kNeedle1CentreX = 53;
constexpr int kRow1CentreY = 1035;
constexpr int kRulerX = 32;
// The rows and needles that are in sight at start.
constexpr int kRowsInSight = 50;
constexpr int kNeedlesInSight = 50;
constexpr uint32_t kRulerMark = 0xFF0000;
constexpr uint32_t kEmptyCell = 0x000000;
// Half the side of a cell's middle, the square inside its grid lines and border.
constexpr int kCellMiddle = 3;
// The panel's column is as wide as the panel, from x = 1010.
constexpr ScreenPoint kPlusButton = {1027, 162};
constexpr ScreenPoint kMinusButton = {1027, 578};
// The panel's row label "第r/N行" and its pattern size "花样宽度: w 花样高度: h" lie in
// this strip of the screen, in the panel's own 9-point letters.
constexpr struct {
    int x, y, width, height;
} kPanelLabels = {1005, 112, 320, 32};
constexpr int kPanelPoints = 9;

// Whether the panel's labels show `text`, now or within a moment.
bool PanelShows(const std::string& text, std::chrono::milliseconds timeout = zt_test::kHangLimit) {
    return zt_test::WaitFor([&] {
        return ScreenShowsText(kPanelLabels.x, kPanelLabels.y, kPanelLabels.width, kPanelLabels.height, text,
                               kPanelPoints);
    }, timeout);
}

// Whether the row label shows row `row` of `rows`, now or within a moment: the labels
// of the rows either side differ from it in a few pixels only, so it is the closest.
bool PanelShowsRow(int row, int rows, std::chrono::milliseconds timeout = zt_test::kHangLimit) {
    auto differing = [&](int r) {
        return ScreenTextDiffering(kPanelLabels.x, kPanelLabels.y, kPanelLabels.width, kPanelLabels.height,
                                   stovik::RowLabel(r, rows), kPanelPoints);
    };
    return zt_test::WaitFor([&] {
        const int shown = differing(row);
        if (shown < 0) return false;
        for (int other : {row - 1, row + 1}) {
            const int near = other >= 1 ? differing(other) : -1;
            if (near >= 0 && near <= shown) return false;
        }
        return true;
    }, timeout);
}

ScreenPoint CellCentre(int needle, int row) {
    return {kNeedle1CentreX + kCell * (needle - 1), kRow1CentreY - kCell * (row - 1)};
}

// The knitted area: a cell in sight shows its stitch over its colour exactly where the
// compiled needle rows knit (colour index not 0); the others are the empty colour.
// The first cell in sight that shows otherwise, as "needle n, row r"; none.
std::optional<std::string> KnittedAreaDifference(const stovik::CStovikDoc& expected) {
    const int rows = std::min(expected.m_nHeight + 1, kRowsInSight);
    const int needles = std::min(expected.m_nWidth, kNeedlesInSight);
    // The cells' middles in one picture, read at once.
    const ScreenPoint first = CellCentre(1, rows);
    const ScreenPoint last = CellCentre(needles, 1);
    const wxImage area = ScreenImage(first.x - kCellMiddle, first.y - kCellMiddle,
                                     last.x - first.x + 2 * kCellMiddle + 1, last.y - first.y + 2 * kCellMiddle + 1);
    if (!area.IsOk()) return "the screen cannot be read";
    for (int row = 1; row <= rows; ++row) {
        for (int needle = 1; needle <= needles; ++needle) {
            const bool knitted = row <= expected.m_nHeight &&
                                 (expected.m_pRows[static_cast<size_t>((row - 1) * expected.m_nWidth + needle - 1)] & 0x0F) != 0;
            const ScreenPoint at = CellCentre(needle, row);
            // A stitch's digit can be dark right at the centre (black on a light colour):
            // the cell shows one where any pixel of its middle is not the empty colour.
            bool shown = false;
            for (int dy = 0; dy <= 2 * kCellMiddle && !shown; ++dy) {
                for (int dx = 0; dx <= 2 * kCellMiddle && !shown; ++dx) {
                    const int x = at.x - first.x + dx;
                    const int y = at.y - first.y + dy;
                    shown = (area.GetRed(x, y) << 16 | area.GetGreen(x, y) << 8 | area.GetBlue(x, y)) != kEmptyCell;
                }
            }
            if (shown != knitted)
                return "needle " + std::to_string(needle) + ", row " + std::to_string(row) + (knitted ? " not" : "") +
                       " shown knitted";
        }
    }
    return std::nullopt;
}

// The view paints a moment after the panel's labels show: waited for.
void ExpectKnittedArea(const stovik::CStovikDoc& expected) {
    std::optional<std::string> difference;
    zt_test::WaitFor([&] { return !(difference = KnittedAreaDifference(expected)); },
                     zt_test::kHangLimit);
    EXPECT_EQ(difference, std::nullopt);
}

// The needle rows that control line `line` knits, as the panel marks them: the rows of
// the half-blocks of the systems in use; a system without a row marks row 0.
std::set<int> MarkedRows(const stovik::CStovikDoc& expected, int line) {
    const uint8_t* record = reinterpret_cast<const uint8_t*>(&expected.m_pLines[static_cast<size_t>(line - 1)]);
    std::set<int> rows;
    const int systems = expected.MachineKind() >= 3 ? expected.MachineKind() : 2;
    for (int block = 0; block < 2 * systems; ++block) rows.insert(record[10 * block] | record[10 * block + 1] << 8);
    return rows;
}

// The line ruler marks the rows of the line shown in red, and no others in sight.
void ExpectRulerMarks(const stovik::CStovikDoc& expected, int line) {
    const std::set<int> marked = MarkedRows(expected, line);
    for (int row = 0; row <= kRowsInSight; ++row) {
        const bool red = JourneySession::Pixel({kRulerX, CellCentre(1, row).y}) == kRulerMark;
        EXPECT_EQ(red, marked.count(row) == 1) << "line " << line << ", row " << row;
    }
}

// The file chooser took the keyboard for its program, and with no window manager it
// does not come back by itself: a menu of the design program opened with the pointer
// and closed again leaves the keyboard with it.
void TakeBackKeyboard(JourneySession& session, const ShownWindow& frame) {
    session.Click(At(frame, kCompileMenu.x, kCompileMenu.y));
    const std::optional<ShownWindow> menu = session.WaitForWindowWhere(
        [&](const ShownWindow& w) { return w.id != frame.id && w.width < frame.width / 4; },
        zt_test::kHangLimit);
    ASSERT_TRUE(menu.has_value());
    session.KeyOn(*menu, WXK_ESCAPE);
    EXPECT_TRUE(zt_test::WaitFor(
        [&] {
            return !session
                        .WaitForWindowWhere([&](const ShownWindow& w) { return w.id == menu->id; },
                                            0ms)
                        .has_value();
        },
        zt_test::kHangLimit));
}

// What a window manager's close box does: asks the window to close.
void CloseByCloseBox(JourneySession& session, const ShownWindow& window) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.id;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window.id, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    EXPECT_TRUE(session.WaitWindowGone(window.title));
}

// Dezad's frame fills the screen; its information panel lists the carriers from this
// line down, their texts ending left of kCarrierTextRight.
constexpr int kCarrierLine1Y = 441;
constexpr int kCarrierLineStep = 23;
constexpr int kCarrierTextLeft = 1855;
constexpr int kCarrierTextRight = 1919;
constexpr int kMinDigitWidth = 5;
constexpr int kMaxDigitWidth = 10;

constexpr int kCarrierLineHalf = 7;

// The carrier list's texts as one picture, read at once: from the first line's top to
// the last line's bottom.
wxImage CarrierList() {
    return ScreenImage(kCarrierTextLeft, kCarrierLine1Y - kCarrierLineHalf, kCarrierTextRight - kCarrierTextLeft + 1,
                       kCarrierLineStep * (dezad::kCarriers - 1) + 2 * kCarrierLineHalf + 1);
}

// The rightmost dark pixel of carrier `carrier`'s line in the list's picture, as a
// screen column; kCarrierTextLeft when there is none.
int InkRight(const wxImage& list, int carrier) {
    const int centre = kCarrierLineHalf + kCarrierLineStep * (carrier - 1);
    int right = kCarrierTextLeft;
    for (int x = 0; x < list.GetWidth(); ++x) {
        for (int dy = -kCarrierLineHalf; dy <= kCarrierLineHalf; ++dy) {
            const int y = centre + dy;
            if (list.GetRed(x, y) * 299 + list.GetGreen(x, y) * 587 + list.GetBlue(x, y) * 114 < 128 * 1000) {
                right = kCarrierTextLeft + x;
                break;
            }
        }
    }
    return right;
}

// The viewer's window (770 × 600 at the top right): the "速度" tab and, on its page,
// the bar of the speed of page 1, dragged from its left end to a third of its length.
constexpr ScreenPoint kSpeedTab = {225, 45};
constexpr ScreenPoint kSpeedBarFrom = {100, 85};
constexpr ScreenPoint kSpeedBarTo = {181, 85};
// The menu "文件(&F)".
constexpr ScreenPoint kFileMenu = {30, 12};
// The .PRM: the compiler's loop table, then the viewer's block, whose speed record of
// page 1 holds the speed at byte 2.
constexpr size_t kPrmSize = 7296;
constexpr size_t kLoopTableSize = 512;
constexpr size_t kSpeedOffset = 512 + 2;

std::vector<uint8_t> ReadFileBytes(const fs::path& path) {
    const std::string bytes = zt_test::ReadTextFile(path.string());
    return {bytes.begin(), bytes.end()};
}

// The loop table at the start of a .PRM.
std::vector<uint8_t> LoopTable(const std::vector<uint8_t>& prm) {
    return {prm.begin(), prm.begin() + static_cast<std::ptrdiff_t>(std::min(prm.size(), kLoopTableSize))};
}

bool HasLoops(const std::vector<uint8_t>& table) {
    return std::any_of(table.begin(), table.end(), [](uint8_t byte) { return byte != 0; });
}

// The design's parameter file as the compiler names it.
fs::path PrmOf(const std::string& sch) { return fs::path(sch).replace_extension(".PRM"); }

// The names of the files beside the design that are its parameter file in any case.
std::vector<std::string> PrmFilesBeside(const std::string& sch) {
    std::vector<std::string> names;
    const std::string wanted = PrmOf(sch).filename().string();
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(sch).parent_path())) {
        const std::string name = entry.path().filename().string();
        if (zt::EqualsNoCase(name, wanted)) names.push_back(name);
    }
    return names;
}

}  // namespace

void SimulateKnitting(JourneySession& session, const JourneyDesign& design) {
    // What the program must show: the compiled program as the simulation's core reads it.
    stovik::CStovikDoc expected;
    {
        zt::ScriptedMessageBoxes noBoxes;
        expected.OpenProject(design.sch);
    }
    const int lines = expected.LineCount();
    ASSERT_GT(lines, 2);
    ASSERT_GT(design.controlRows, 2);

    KorvaneWindows(session).Menu('C', kKnitSimulationKeys);
    const std::optional<ShownWindow> stovik =
        session.WaitForWindow("Stovik[" + design.sch + "]", zt_test::kHangLimit);
    ASSERT_TRUE(stovik.has_value());
    // The compiled rows: the control rows the compile counted in the row label, its
    // machine rows as the pattern's height. A row count one off is not taken for it.
    EXPECT_TRUE(PanelShowsRow(1, design.controlRows, zt_test::kHangLimit))
        << stovik::RowLabel(1, design.controlRows);
    EXPECT_FALSE(PanelShows(stovik::RowLabel(1, design.controlRows + 1), 0ms));
    EXPECT_TRUE(PanelShows(simpanel::PatternSizeLabel(expected.m_nWidth, design.machineRows)))
        << simpanel::PatternSizeLabel(expected.m_nWidth, design.machineRows);
    ExpectKnittedArea(expected);
    ExpectRulerMarks(expected, 1);

    // Two lines forward with "+", one back with "-": the row label follows, the label
    // of the line before gone.
    const struct {
        ScreenPoint button;
        int line;
    } steps[] = {{kPlusButton, 2}, {kPlusButton, 3}, {kMinusButton, 2}};
    int before = 1;
    for (const auto& step : steps) {
        session.Click(step.button);
        EXPECT_TRUE(PanelShowsRow(step.line, design.controlRows)) << stovik::RowLabel(step.line, design.controlRows);
        EXPECT_FALSE(PanelShowsRow(before, design.controlRows, 0ms)) << "line " << before;
        ExpectRulerMarks(expected, step.line);
        before = step.line;
    }
    ExpectKnittedArea(expected);
    EXPECT_TRUE(session.Screenshot(3, "simulation"));
    CloseByCloseBox(session, *stovik);
}

void SimulateBuildUp(JourneySession& session, const JourneyDesign& design) {
    // The shares the build-up core counts in the compiled program: the design's
    // carriers knit, no other does.
    dezad::CBuildupDoc expected;
    dezad::CarrierShares shares;
    {
        zt::ScriptedMessageBoxes noBoxes;
        ASSERT_TRUE(expected.OpenProject(design.sch));
    }
    dezad::ComputeCarrierShares(expected.Picture(), shares);
    for (int carrier = 1; carrier <= dezad::kCarriers; ++carrier) {
        const bool knits = std::find(design.carriers.begin(), design.carriers.end(), carrier) != design.carriers.end();
        EXPECT_EQ(shares.Share(carrier) > 0, knits) << "carrier " << carrier << ": " << shares.Share(carrier) << "%";
    }

    KorvaneWindows(session).Menu('C', kBuildUpKeys);
    const std::optional<ShownWindow> dezad =
        session.WaitForWindow("Dezad[" + design.sch + "]", zt_test::kHangLimit);
    ASSERT_TRUE(dezad.has_value());
    // The information panel lists each carrier as "<shown number>-<share>%": the line
    // of a carrier that knits is wider than a 0% line by the share's further digits.
    // The panel fills its list once the program has read the compiled files.
    std::vector<std::string> faults;
    const auto listShown = [&] {
        faults.clear();
        const wxImage list = CarrierList();
        if (!list.IsOk()) {
            faults.push_back("no picture of the carrier list");
            return false;
        }
        int zeroLine[2] = {kCarrierTextRight, kCarrierTextRight};  // one-digit, two-digit numbers
        int right[dezad::kCarriers + 1] = {};
        for (int carrier = 1; carrier <= dezad::kCarriers; ++carrier) {
            right[carrier] = InkRight(list, carrier);
            if (shares.Share(carrier) == 0) zeroLine[carrier > 8] = std::min(zeroLine[carrier > 8], right[carrier]);
        }
        for (int carrier = 1; carrier <= dezad::kCarriers; ++carrier) {
            const int share = shares.Share(carrier);
            const int furtherDigits = share >= 100 ? 2 : share >= 10 ? 1 : 0;
            const int wider = right[carrier] - zeroLine[carrier > 8];
            if (wider < furtherDigits * kMinDigitWidth || wider > furtherDigits * kMaxDigitWidth + 1) {
                faults.push_back("carrier " + std::to_string(carrier) + ", " + std::to_string(share) + "%: " +
                                 std::to_string(wider) + " pixels wider than a 0% line");
            }
        }
        return faults.empty();
    };
    EXPECT_TRUE(zt_test::WaitFor(listShown, zt_test::kHangLimit))
        << ::testing::PrintToString(faults);
    EXPECT_TRUE(session.Screenshot(4, "build-up"));
    CloseByCloseBox(session, *dezad);
}

void EditParametersAndCompileAgain(JourneySession& session, JourneyDesign& design, int controller) {
    KorvaneWindows korvane(session);
    korvane.Menu('C', kViewerKeys);
    // The design program hands the viewer the project under ".SCH"; the viewer finds
    // the files whatever their case.
    const std::optional<ShownWindow> ztd =
        session.WaitForWindowStarting("ZTD[", zt_test::kHangLimit);
    ASSERT_TRUE(ztd.has_value());
    EXPECT_EQ(ztd->title, "ZTD[" + design.sch + "]") << "the project as its file is spelt";

    // "速度": the speed of page 1, dragged along its bar.
    session.Click(At(*ztd, kSpeedTab.x, kSpeedTab.y));
    session.Drag(At(*ztd, kSpeedBarFrom.x, kSpeedBarFrom.y), At(*ztd, kSpeedBarTo.x, kSpeedBarTo.y));
    EXPECT_TRUE(session.Screenshot(5, "parameters"));

    // "保存" writes the parameter files beside the design's .sch, asking nothing; the
    // viewer never writes the .sch.
    const fs::path prm = PrmOf(design.sch);
    ASSERT_TRUE(fs::exists(prm)) << "the type-2 compile writes " << prm;
    const std::vector<uint8_t> loops = LoopTable(ReadFileBytes(prm));
    ASSERT_TRUE(HasLoops(loops)) << "the design's loop is in the table";
    const fs::file_time_type compiledAt = fs::last_write_time(prm);
    session.Click(At(*ztd, kFileMenu.x, kFileMenu.y));
    const std::optional<ShownWindow> menu =
        session.WaitForWindowWhere([&](const ShownWindow& w) { return w.title == "ZTD" && w.y > ztd->y; });
    ASSERT_TRUE(menu.has_value());
    const std::vector<uint8_t> sch = ReadFileBytes(design.sch);
    ASSERT_TRUE(session.KeyOn(*menu, 'S'));  // "保存(&S)"
    ASSERT_TRUE(zt_test::WaitFor([&] { return fs::last_write_time(prm) != compiledAt; },
                                 zt_test::kHangLimit));
    EXPECT_FALSE(session.WaitForWindowWhere([](const ShownWindow& w) { return w.title.empty() && w.width > 600; },
                                            0ms))
        << "no file chooser";
    EXPECT_EQ(ReadFileBytes(design.sch), sch);
    const std::vector<uint8_t> edited = ReadFileBytes(prm);
    const fs::file_time_type editedAt = fs::last_write_time(prm);
    ASSERT_EQ(edited.size(), kPrmSize);
    EXPECT_NE(edited[kSpeedOffset] | edited[kSpeedOffset + 1] << 8, 0) << "the speed dragged to";
    EXPECT_EQ(LoopTable(edited), loops) << "the viewer keeps the loop table";

    // Compiled again: the loop table is the compiler's, in the same file; the viewer's
    // block stays. The compile's file is byte for byte the one there, which therefore
    // stays as it is.
    CloseByCloseBox(session, *ztd);
    TakeBackKeyboard(session, *korvane.Frame());
    const CompileResult shown = korvane.Compile(design.sch, controller);
    EXPECT_TRUE(shown.passed);
    korvane.CloseCompileWindow();
    EXPECT_EQ(fs::last_write_time(prm), editedAt) << "a machine file of the same bytes is not written again";
    EXPECT_EQ(PrmFilesBeside(design.sch), std::vector<std::string>{prm.filename().string()});
    const std::vector<uint8_t> compiled = ReadFileBytes(prm);
    ASSERT_EQ(compiled.size(), kPrmSize);
    EXPECT_TRUE(std::equal(edited.begin() + kLoopTableSize, edited.end(), compiled.begin() + kLoopTableSize));
    const HeadlessCore::Compiled headless = HeadlessCore(session.folder()).Compile(design.sch);
    ASSERT_TRUE(headless.files.count(prm.filename().string()));
    const std::vector<uint8_t>& expected = headless.files.at(prm.filename().string());
    EXPECT_EQ(LoopTable(compiled), LoopTable(expected));
    EXPECT_EQ(LoopTable(compiled), loops);
    design.machineRows = headless.machineRows;
    design.controlRows = headless.controlRows;
}

void RestartKilledSimulation(JourneySession& session, const JourneyDesign& design) {
    const std::string title = "Stovik[" + design.sch + "]";
    if (!zt_test::FindShownWindow(title)) {
        KorvaneWindows(session).Menu('C', kKnitSimulationKeys);
        ASSERT_TRUE(session.WaitForWindow(title, zt_test::kHangLimit).has_value());
    }
    ASSERT_TRUE(session.Kill("Stovik"));
    ASSERT_TRUE(session.WaitWindowGone(title));
    // The killed program could not take its mailbox down: the socket file stays, with
    // no one listening.
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", session.runtime());
    const std::optional<std::string> socket = zt::MailboxSocketPath(kKnitMailbox);
    ASSERT_TRUE(socket.has_value());
    EXPECT_TRUE(fs::exists(*socket));
    // A killed process has left /proc's program link before the kernel has closed its
    // sockets: the listener goes a moment later.
    EXPECT_TRUE(
        zt_test::WaitFor([] { return !zt::MailboxExists(kKnitMailbox); }, zt_test::kHangLimit));

    KorvaneWindows(session).Menu('C', kKnitSimulationKeys);
    EXPECT_TRUE(session.WaitForWindow(title, zt_test::kHangLimit).has_value());
    EXPECT_TRUE(zt::MailboxExists(kKnitMailbox));
    EXPECT_EQ(session.Running("Stovik").size(), 1u);
    EXPECT_TRUE(session.Screenshot(6, "simulation-restarted"));
    if (const std::optional<ShownWindow> stovik = zt_test::FindShownWindow(title)) CloseByCloseBox(session, *stovik);
}

void SimulateShapedPiece(JourneySession& session, const JourneyDesign& design) {
    stovik::CStovikDoc expected;
    {
        zt::ScriptedMessageBoxes noBoxes;
        expected.OpenProject(design.sch);
    }
    ASSERT_GT(expected.m_nHeight, 0);
    KorvaneWindows(session).Menu('C', kKnitSimulationKeys);
    const std::optional<ShownWindow> stovik = session.WaitForWindow("Stovik[" + design.sch + "]", 15s);
    ASSERT_TRUE(stovik.has_value());
    EXPECT_TRUE(PanelShowsRow(1, design.controlRows)) << stovik::RowLabel(1, design.controlRows);
    EXPECT_TRUE(PanelShows(simpanel::PatternSizeLabel(expected.m_nWidth, design.machineRows)))
        << simpanel::PatternSizeLabel(expected.m_nWidth, design.machineRows);
    ExpectKnittedArea(expected);
    CloseByCloseBox(session, *stovik);
}

}  // namespace journey

#pragma once
// The design program's part of the journey: Korvane's windows driven through the X
// server as a person uses them, and the steps that draw, save, compile, meet faults
// and close the first design.

#include <optional>
#include <string>
#include <vector>

#include "tests/journey/journey_session.h"

namespace journey {

// What the design steps leave for the steps after them.
struct JourneyDesign {
    std::string sch;            // projects()/first.sch
    std::vector<int> carriers;  // the carriers the design knits with
    int machineRows = 0;        // machine rows of the last compile
    int controlRows = 0;        // and its control rows
};

// The compile window's answer to a compile.
struct CompileResult {
    bool passed = false;                // "编译通过" shown
    std::optional<ShownWindow> window;  // the information window, "信息视窗"
};

// GTK's file chooser of any program, once it has come up.
std::optional<ShownWindow> WaitForFileChooser(const JourneySession& session);

// Korvane's menus and compile command, as the keyboard reaches them.
class KorvaneWindows {
public:
    explicit KorvaneWindows(JourneySession& session) : session_(session) {}

    // The main frame, "PLAIVO - [...]" once a design is open.
    std::optional<ShownWindow> Frame() const;
    // Opens menu `menuKey` of the frame by its access key (Alt+letter) and presses
    // `keys` in it: the item's access key, twice for the second item of a shared key,
    // then WXK_RETURN where the key is shared.
    void Menu(int menuKey, const std::vector<int>& keys);
    // The compile command ("编译" → "解译") for the design `sch` on a machine of kind 1
    // with controller type `controller` (0 "ZT", 2 "tarvel1.0"), started with "开始(S)";
    // waits until the compile has written its needle file and reads success off the
    // information window. `passes`: whether the compile is to pass; a failing one is
    // not waited for (its lines are the caller's to look for).
    CompileResult Compile(const std::string& sch, int controller, bool passes = true);
    // "新建" on `frame` with the canvas dialog's "自定义" size: `rows` rows of `cols`
    // columns; the new design's frame, "PLAIVO - [Draw1]", once it shows.
    std::optional<ShownWindow> NewCustomDesign(const ShownWindow& frame, int rows, int cols);
    // Closes the information window with "关闭(&O)".
    void CloseCompileWindow();

private:
    JourneySession& session_;
};

// Step 1: a new 60 × 80 design drawn with the pencil and rectangle tools (a plain body
// and a two-colour jacquard band), its carriers, a loop and the end mark set in the
// function strip, saved as first.sch; it reads back equal in the headless document.
JourneyDesign DrawFirstDesign(JourneySession& session);

// Step 2: compiled for controller type 0, then type 2; the files beside the project
// are byte-equal to a headless compile of the saved project.
void CompileFirstDesign(JourneySession& session, JourneyDesign& design);

// Step 6 (the design program's faults): a truncated copy of first.sch is refused and
// the open design stays editable; a design that fails a compile check shows the
// check's message with its row and leaves no machine file.
void MeetFaults(JourneySession& session, const JourneyDesign& design);

// Step 7: the modified design closes with "No" to saving, nothing is written, no
// program is left running and no temporary file is left in the project folder.
void CloseEverything(JourneySession& session, const JourneyDesign& design);

}  // namespace journey

#pragma once
// The companion programs' part of the journey: the knitting simulation, the build-up
// simulation and the parameter viewer, each started from the design program's menu and
// driven through the X server as a person uses them.

#include "tests/journey/journey_korvane.h"
#include "tests/journey/journey_session.h"

namespace journey {

// Step 3: "编织模拟" starts Stovik on the compiled design; its panel shows the compiled
// numbers of control and machine rows and steps forward and back, its row label
// following; the line ruler marks the rows of the line shown, and the knitted area
// shows stitches exactly where the compiled needle rows knit.
void SimulateKnitting(JourneySession& session, const JourneyDesign& design);

// Step 4: "控制模拟" starts Dezad on the compiled design; its information panel lists
// the carriers the design knits with, with their shares of the loops.
void SimulateBuildUp(JourneySession& session, const JourneyDesign& design);

// Step 5: "主程式" starts ZTD on the design (compiled for controller type 2); one speed
// value is changed and saved into the design's .PRM; a compile from Korvane
// (controller type `controller`) then rewrites the loop table of the same file, the
// design's loop in it as before, and keeps the edit.
void EditParametersAndCompileAgain(JourneySession& session, JourneyDesign& design, int controller);

// Step 6 (the knitting simulation's fault): Stovik killed while open starts again
// from the menu, its mailbox socket left behind replaced.
void RestartKilledSimulation(JourneySession& session, const JourneyDesign& design);

// "编织模拟" on a shaped piece: Stovik comes up on the compiled design, its panel
// counts the compiled control rows and gives the pattern's size, and the knitted area
// in sight shows stitches exactly where the compiled needle rows knit; closed again.
void SimulateShapedPiece(JourneySession& session, const JourneyDesign& design);

}  // namespace journey

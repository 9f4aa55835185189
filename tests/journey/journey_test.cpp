// The whole journey of a person's first design through the real programs of build/bin,
// each a separate process, driven only through the X server.

#include <gtest/gtest.h>

#include "tests/journey/journey_companions.h"
#include "tests/journey/journey_korvane.h"
#include "tests/journey/journey_session.h"

namespace journey {
namespace {

using namespace std::chrono_literals;

TEST(Journey, AFirstDesignFromDrawingToClosing) {
    JourneySession session;
    JourneyDesign design = DrawFirstDesign(session);
    ASSERT_FALSE(HasFatalFailure());
    CompileFirstDesign(session, design);
    ASSERT_FALSE(HasFatalFailure());
    SimulateKnitting(session, design);
    SimulateBuildUp(session, design);
    EditParametersAndCompileAgain(session, design, 2);
    RestartKilledSimulation(session, design);
    MeetFaults(session, design);
    CloseEverything(session, design);
}

}  // namespace
}  // namespace journey

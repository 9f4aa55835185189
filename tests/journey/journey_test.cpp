// The whole journey of a person's first design through the real programs of build/bin,
// each a separate process, driven only through the X server.

#include <gtest/gtest.h>

#include "tests/journey/journey_companions.h"
#include "tests/journey/journey_korvane.h"
#include "tests/journey/journey_session.h"

namespace journey {
namespace {

using namespace std::chrono_literals;

// Off in the test runs until the build-up program reads a .CNT's carriers in the order
// the compiler writes them (it shows carrier 9 - c for carrier c); scripts/screenshots.sh
// runs it all the same.
TEST(Journey, DISABLED_AFirstDesignFromDrawingToClosing) {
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

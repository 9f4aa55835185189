// The journeys of a person's first design and of a shaped front piece through the real
// programs of build/bin, each a separate process, driven only through the X server.

#include <gtest/gtest.h>

#include "tests/journey/journey_companions.h"
#include "tests/journey/journey_korvane.h"
#include "tests/journey/journey_session.h"
#include "tests/journey/journey_shaping.h"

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

TEST(Journey, AShapedFrontPieceFromTheShapingFormToTheSimulation) {
    JourneySession session;
    JourneyDesign design = ShapeAFrontPiece(session);
    ASSERT_FALSE(HasFatalFailure());
    CompileShapedPiece(session, design);
    ASSERT_FALSE(HasFatalFailure());
    SimulateShapedPiece(session, design);
    StopShapedPieceForTarvel(session, design);
    CloseShapedPiece(session);
    ReopenShapedPiece(session, design);
}

}  // namespace
}  // namespace journey

#pragma once

#include "stovik/core/piece_time.h"

// The simulation's carriage speeds (metres per second) by the speed setting of the .spd
// file, for its piece-time estimates.
namespace stovik {

// Every machine kind but 1, speed settings 1-120, settings beyond them clamped: linear
// for controller type 5, a table for the others.
SpeedTable PassSpeeds(int controllerType);

// Machine kind 1 with controller type 0, speed settings 20-104; no speed beyond them.
SpeedTable TurningSpeeds();

}  // namespace stovik

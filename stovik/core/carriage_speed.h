#pragma once

// Carriage speed in metres per second for a speed value of the .spd file.
namespace stovik {

// Every machine kind but 1, speed values 1-120: linear for controller type 5, a table
// for the others. 0 outside 1-120.
double CarriageSpeed(int speedValue, int controllerType);

// Machine kind 1 with controller type 0, speed values 20-104; 0 outside them.
double CarriageSpeedKind1(int speedValue);

}  // namespace stovik

#pragma once

#include <cstdint>

// The design program's two action-step tables: one 5-byte record per colour code
// (byte 0 the bed the stitch starts on, bytes 1-3 the actions of steps 1-3, byte 4
// the bed it ends on). One serves the RDF switch off, the other RDF on (option bit
// 20); the program hands them to the compiler library's checks and to
// CQUOR::SetActStepInfo.
namespace korvane {

using ActStepTable = uint8_t[256][5];

// The program's tables. They hold every record from the start, so a table handed to
// a check or to the library is whole even before anything wrote into it.
ActStepTable& StandardActStepTable();  // RDF off
ActStepTable& RdfActStepTable();       // RDF on

// Writes the fixed records of codes 1, 31, 49, 51 and 116 into the table; every
// other record is left as it is.
void SetActStepRecords(ActStepTable& table);

}  // namespace korvane

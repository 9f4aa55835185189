#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "korvane/compile/compile_copy.h"
#include "korvane/compile/compile_host.h"
#include "korvane/document/act_step_tables.h"

namespace korvane {

class CKorvaneDoc;

// What the checks before a compile settle about the machine.
struct CompileMachine {
    int kind = 1;          // effective machine kind: the back end and the cam systems
    uint8_t camLock = 0;   // a kind-2 machine with one system closed, compiled as kind 1
    uint8_t yarnLock = 0;  // carrier lock of a kind-2 machine
    uint8_t vMode = 0;     // V-neck mode
    bool rdf = false;      // the document's RDF switch
    int endRow = 0;        // 1-based end row of the compile rows
    int usedWidth = 0;     // rightmost used column of plane 0 below the end row
    int stitchNum = 12;
    int controller = 0;
    uint16_t tflwMask = 0;  // carriers of the automatic-jacquard rows
};

// The action-step table of the RDF switch.
const ActStepTable& DesignActStep(bool rdf);

// A line of the information window from a text with up to two "%d" markers: the
// first becomes a, the second b; every other character, '%' included, stays as it is.
std::string FormatLine(std::string_view pattern, int a, int b = 0);

// The checks of the expanded design before it is compiled, in their order; every
// failure is one red line of the host's information window and the result false.
// design is the compile's copy of the document's design (the carrier lock may clear
// the direction rules of its compile rows); doc gives the machine and the tables. The
// action-step tables are the design program's, with their fixed records.
bool RunCompileChecks(const CKorvaneDoc& doc, CompileCopy& design, CCompileHost& host,
                      CompileMachine& machine);

// The machine-parameter columns of rows 1..end, each within its limit.
bool CheckMachineParams(const uint8_t* rows, int endRow, CCompileHost& host);

}  // namespace korvane

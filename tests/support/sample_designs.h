#pragma once
// Test and benchmark helper: designs of every row kind back end 1 knows (the plain ones also
// on two- and three-system machines), made in code from a seed, and their compile through
// the design program's compile driver. The golden corpus and the compile benchmark share
// them, so both measure the same work.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/message_box.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace korvane {
class CKorvaneDoc;
}

namespace zt_test {

enum class SampleKind {
    Plain,          // front knitting, one carrier
    Rib,            // front/back rows (links between them), transfers and racking
    Jacquard,       // knit type 21 over the whole row, two colours on two carriers
    SplitJacquard,  // knit type 21 with plain areas on their own carriers either side
    OpenJacquard,   // Jacquard with an empty third plane: every colour over the whole row
    Intarsia,       // knit type 81, one carrier per area
    VNeck,          // knit type 91, each side in its own pass
    WideVNeck,      // knit type 91 style 2, both sides in one pass
    YarnKnot,       // plain rows with a yarn knot
    Union,          // a user macro's lines in place of a row
    Repeat,         // rows repeated through the economiser byte
    WholeBed,       // plain rows with whole-bed rows of one transfer or racking code
    // Knit type 81 of both styles (areas on carriers 3-5), then the rows of VNeck
    IntarsiaAndVNeck,
    // Normal jacquard runs (knit types 59 and 60) in the front colours of carriers 3-5
    NormalJacquard,
    // An inlay area of knit type 40 and one of type 50 (two to four carriers from 3 on,
    // front colours side by side), each with plain rows around
    Inlay,
    // Runs of two partial-jacquard rows (knit type 70, carriers 3 and 4 side by side in
    // their front colours, a backing type each) with four plain rows between them
    PartialJacquard,
    // Every fourth body row holds a run of macro colour 130, drawn from a macro module
    // (variants 1 and 2 of one and two rows) that stands above the design
    MacroColours,
    // Runs of two complex rows (knit type 77) every fourth row: carrier 3 in a plain
    // section up to a cut, an empty needle, carrier 4 in a plain section after it
    ComplexRows,
    // An air-layer bulge row (knit type 76, carrier 3's front colour over the row, one to
    // three passes, every second one with a back pass of carrier 4) every fourth row
    AirBulge,
    // Two-colour jacquard sides (knit type 21, byte 57 = 10) beside a wide opening:
    // carriers 3 and 5 on the left, 4 and 6 on the right
    JacquardVNeck,
    // Knit type 71 (carrier line, areas on carriers 3 up): pairs of two wide areas and
    // pairs of five areas, some narrower than the carrier safety length, in turn
    Intarsia3,
};

struct SampleDesign {
    SampleKind kind;
    int width;       // needles
    int rows;        // rows of the design, lead-in and lead-out included
    int controller;  // controller type 0-5
    bool camLock;    // machine kind 2 with a locked system (compiled as one system)
    uint32_t seed;   // picks areas, codes and carriers within what the row kind accepts
    int machineKind = 1;  // without the lock: 1, 2 or 3 cam systems
};

// Fills a new canvas of doc with the design, its machine flags and tables. A union
// design also writes its macro into the program's user-macro library.
void BuildSample(korvane::CKorvaneDoc& doc, const SampleDesign& design);

// The program's surroundings for a run of the design program's core: a fresh empty
// program folder (every setting takes its default), answered message boxes and no
// pause after warnings. Everything is put back when it ends.
class SampleProgram {
private:
    ScopedProgramFolder folder_;
    zt::ScriptedMessageBoxes boxes_;
    NoWarningPause noPause_;
};

struct SampleCompile {
    bool compiled = false;
    int datLines = -1;  // machine rows the compile reported
    int conLines = -1;  // control lines the compile reported
    std::vector<std::string> failures;  // the compile window's red lines
    std::vector<int32_t> statuses;      // the compiler's status codes, in order
};

// Builds the design and compiles it as the compile command does, in a SampleProgram
// with the program's main window up for the carrier preview, saving the project as
// folder/piece.sch: the machine files land beside it. The
// user-macro library is as before afterwards.
SampleCompile CompileSample(const SampleDesign& design, const std::string& folder);

// CompileSample in two steps, for a benchmark that times the compile alone: the design
// is built and the program set up first, compiled by Compile (once).
class SampleRun {
public:
    SampleRun(const SampleDesign& design, const std::string& folder);
    ~SampleRun();
    SampleRun(const SampleRun&) = delete;
    SampleRun& operator=(const SampleRun&) = delete;

    SampleCompile Compile();
    // Saves the project, as a user does before a first compile.
    bool Save();
    // Paints one cell of plane 0, as a user's edit between two compiles.
    void Paint(int row, int needle, uint8_t colour);

private:
    struct Held;
    std::unique_ptr<Held> held_;
};

}  // namespace zt_test

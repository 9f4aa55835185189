#pragma once
// Test helper: a garment piece taken the whole way the design program takes it. The
// shaping form is filled (from an .art file, or by the caller), executed ("执行"), the
// piece is placed as the placing click places it (fit check, mask, rib, start rows and
// strip rows at the piece origin), expanded as Enter expands it, and the saved project is
// compiled through the compile driver for a controller type and machine kind. Everything
// runs under a program folder of its own holding the program's data defaults, on a design
// made as the new-document command makes it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/piece_state.h"
#include "korvane/starts/form_piece_shaping.h"
#include "platform/win/message_box.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace zt_test {

// The controller types a shaped piece is compiled for: "ZT" and "tarvel1.0".
inline constexpr int kControllerZt = 0;
inline constexpr int kControllerTarvel10 = 1;

// The machine kinds (cam systems) a piece knitted on `systems` systems can go to: a
// one-system piece on kinds 1, 2 and 3, a two-system piece on kinds 2 and 3.
std::vector<int> MachineKindsFor(int systems);

struct PieceCompile {
    bool compiled = false;     // the driver wrote the machine files
    int32_t status = 0;        // the compiler's last status code; 0 when it sent none
    int32_t statusValue = 0;
    std::string statusText;    // that status as the information window shows it
    std::vector<std::string> statusLines;  // every status the compiler sent, as shown
    std::vector<std::string> redLines;  // the information window's failures
    std::string base;          // the project path without its extension
    std::vector<std::string> machineFiles;  // the machine files written, by path (sorted)
    int datLines = -1;         // the compiler's machine rows
    int conLines = -1;         // the compiler's control lines
    // "编译通过" with the machine files written.
    bool Passed() const;
    // The statuses and the red lines, for a failure message.
    std::string Describe() const;
};

class GarmentPipeline {
public:
    // A new design of `columns` × `rows` cells, made with the data defaults' zt.ini.
    GarmentPipeline(int32_t columns, int32_t rows);
    GarmentPipeline(const GarmentPipeline&) = delete;
    GarmentPipeline& operator=(const GarmentPipeline&) = delete;

    // Writes a setting into the program's zt.ini.
    void SetSetting(const std::string& section, const std::string& key, const std::string& value);
    // The design's shaping form, as key M opens it.
    korvane::CMould& Form();
    // "加载": the form reads the .art file.
    bool LoadArt(const std::string& path);
    // "执行", answering Yes when the form asks whether to go on with a rib that does not
    // match the start width.
    bool Execute();
    // The piece the form made (0 front, 1 back).
    int Piece();
    // The placing click at `origin` (1-based column and row of the piece's lowest-left
    // cell): false, and nothing placed, when the piece does not fit the canvas.
    bool Place(zt::POINT origin);
    // The design's machine: controller type (0-5) and machine kind (cam systems), as the
    // machine-type page sets them. Enter writes the neck for the controller type.
    void SetMachine(int controller, int machineKind);
    // The shoulders of a jacquard or intarsia neck as a technician paints them on the
    // placed piece: the rows the neck opens (the row below the first neck row up to the
    // body's top) knitted as "普通提花(自动)" (knit type 60), each plain stitch of the left
    // shoulder in the front colour of carrier `left`, of the right shoulder in that of
    // `right`.
    void ColourShoulders(int piece, int left, int right);
    // Enter on the placed pieces; a refusal holds the message the window shows.
    korvane::ExpandOutcome Expand();
    // The texts of the message boxes shown so far.
    std::vector<std::string> Messages() const;
    // Sets the machine, saves the project as `name`.sch in the pipeline's project folder
    // and compiles it.
    PieceCompile Compile(int controller, int machineKind, const std::string& name = "piece");

    korvane::CKorvaneDoc& Doc() { return doc_; }

private:
    // The message boxes shown, each recorded; while `answerYes`, a question gets Yes.
    struct Boxes {
        Boxes();
        ~Boxes();
        Boxes(const Boxes&) = delete;
        Boxes& operator=(const Boxes&) = delete;
        std::vector<std::string> shown;
        bool answerYes = false;
        zt::MessageBoxHandler previous;
    };

    ScopedProgramFolder program_;
    TempFolder project_;
    NoWarningPause noPause_;
    Boxes boxes_;
    korvane::CKorvaneDoc doc_;
    korvane::DesignShaping shaping_;
    korvane::FormPieceShaping side_{doc_, shaping_};
};

}  // namespace zt_test

/*
 * Takes one garment piece from the shaping form to machine files on a single document. The form is
 * filled and executed, the piece it made is placed and expanded, and the compile reads the same
 * document, so the calls have to follow that order. Message boxes are answered by a handler
 * installed for as long as the pipeline lives, and what the compile sends to a recording host is
 * sifted into one result.
 */
#include "tests/support/garment_pipeline.h"
#include "tests/support/form_execute.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "korvane/compile/run_compile.h"
#include "korvane/compile/status_text.h"
#include "korvane/shaping/piece_placing.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/starts/neck_frame.h"
#include "korvane/view/core/piece_placement.h"
#include "platform/win/profile.h"
#include "tests/korvane/compile/recording_host.h"
#include "tests/support/build_paths.h"
#include "ulmo/model/status_codes.h"

namespace zt_test {

namespace fs = std::filesystem;

std::vector<int> MachineKindsFor(int systems) { return systems >= 2 ? std::vector<int>{2, 3} : std::vector<int>{1, 2, 3}; }

bool PieceCompile::Passed() const { return compiled && status == ZT_ST_PASSED; }

std::string PieceCompile::Describe() const {
    std::string text = std::to_string(status);
    for (const std::string& line : statusLines) text += "; " + line;
    for (const std::string& line : redLines) text += "; " + line;
    return text;
}

GarmentPipeline::GarmentPipeline(int32_t columns, int32_t rows) {
    // The defaults are copied because SetSetting writes zt.ini in this folder; the source tree
    // must stay as it was.
    fs::copy(fs::path(SourceRoot()) / "data", program_.Path(), fs::copy_options::recursive);
    korvane::ResetShapeShared();
    // The callback takes rows first and columns second, the reverse of this constructor's
    // parameters.
    doc_.OnNewDocument([&](int32_t& r, int32_t& c) {
        r = rows;
        c = columns;
        return true;
    });
}

void GarmentPipeline::SetSetting(const std::string& section, const std::string& key, const std::string& value) {
    zt::WritePrivateProfileString(section, key, value, program_ / "zt.ini");
}

korvane::CMould& GarmentPipeline::Form() { return shaping_.Form(doc_, false); }

bool GarmentPipeline::LoadArt(const std::string& path) { return Form().ReadArtFile(path); }

GarmentPipeline::Boxes::Boxes() {
    // The handler holds this object's address, so it has to be taken out again before the object
    // goes; the destructor puts the previous one back.
    previous = zt::SetMessageBoxHandler([this](std::string_view text, std::string_view, uint32_t type) {
        shown.emplace_back(text);
        // The low four bits hold the button set. The mask drops the icon bits, so MB_YESNOCANCEL
        // with MB_ICONQUESTION still compares equal to MB_YESNOCANCEL.
        const uint32_t buttons = type & 0xF;
        const bool question = buttons == zt::MB_YESNO || buttons == zt::MB_YESNOCANCEL;
        return question && answerYes ? zt::IDYES : zt::DefaultButton(type);
    });
}

GarmentPipeline::Boxes::~Boxes() { zt::SetMessageBoxHandler(std::move(previous)); }

bool GarmentPipeline::Execute() {
    // Yes to the one question "执行" asks: go on with a rib that does not match the start
    // width, as a technician who chose both does.
    boxes_.answerYes = true;
    const bool made = zt_test::ExecuteForm(Form(), doc_);
    // Later questions, such as any raised while placing or expanding, get their default button
    // again.
    boxes_.answerYes = false;
    return made;
}

int GarmentPipeline::Piece() { return side_.CurrentPiece(); }

bool GarmentPipeline::Place(zt::POINT origin) {
    const int piece = Piece();
    // The second click's fit check, then the piece written as one edit.
    if (!korvane::PieceFits(doc_.GetWidth(), doc_.GetHeight(), origin, side_.Shape(piece))) return false;
    korvane::PlacePiece(doc_, side_, piece, origin, true);
    return true;
}

// Needs a piece that is already placed, since origin and made are dereferenced unchecked. With N =
// 10 and U = 20 rows 9 to 18 are changed, cut to the canvas at both ends. The knit type is set for
// the whole row, but only cells holding 1 are recoloured: with left = 3 such a cell becomes 163
// when its column is below M.
void GarmentPipeline::ColourShoulders(int piece, int left, int right) {
    const korvane::ShapedPiece& placed = doc_.Pieces()[static_cast<size_t>(piece)];
    const korvane::NeckFrame f(doc_, piece, placed.origin->x, placed.origin->y, placed.made->settings);
    constexpr uint8_t kAutoJacquard = 60;
    for (int row = std::max(f.N - 1, 0); row <= std::min(f.U - 2, doc_.GetHeight() - 1); ++row) {
        doc_.GetOptData()[static_cast<size_t>(row) * korvane::kStripStride + korvane::kStripKnitType] = kAutoJacquard;
        uint8_t* cells = doc_.GetPlane(0) + static_cast<size_t>(row) * doc_.GetRowStride();
        for (int column = 0; column < doc_.GetWidth(); ++column)
            if (cells[column] == 1) cells[column] = static_cast<uint8_t>(160 + (column < f.M ? left : right));
    }
}

korvane::ExpandOutcome GarmentPipeline::Expand() { return side_.ExpandPieces(0); }

std::vector<std::string> GarmentPipeline::Messages() const {
    return boxes_.shown;
}

void GarmentPipeline::SetMachine(int controller, int machineKind) {
    uint32_t flags = doc_.GetMachineFlags();
    // Both four-bit fields are cleared before the new values are OR-ed in, or kind 2 followed by
    // kind 1 would read as 3. The other flags are kept.
    flags &= ~((0xFu << korvane::kControllerShift) | (0xFu << korvane::kMachineKindShift));
    flags |= static_cast<uint32_t>(controller) << korvane::kControllerShift;
    flags |= static_cast<uint32_t>(machineKind) << korvane::kMachineKindShift;
    doc_.SetMachineFlags(flags);
}

PieceCompile GarmentPipeline::Compile(int controller, int machineKind, const std::string& name) {
    PieceCompile result;
    SetMachine(controller, machineKind);
    doc_.SetSavePath(project_ / (name + ".sch"));
    result.base = project_ / name;

    korvane::RecordingHost host;
    result.compiled = korvane::RunCompile(
        doc_, host, name, [](const std::string&, std::string&) { return false; }, true);
    for (const auto& m : host.output.sent) {
        if (m.msg == ZT_MSG_DAT_LINES) result.datLines = static_cast<int>(m.lParam);
        if (m.msg == ZT_MSG_CON_LINES) result.conLines = static_cast<int>(m.lParam);
        // The two line counts are picked up above this test, as they arrive in messages of their
        // own.
        if (m.msg != ZT_MSG_STATUS) continue;
        const auto code = static_cast<int32_t>(m.wParam);
        // Progress reports are skipped so that the last remaining code is the outcome; a progress
        // message arriving after a pass would otherwise hide it.
        if (code == ZT_ST_PROGRESS || code == ZT_ST_MAKING_DAT || code == ZT_ST_MAKING_CON) continue;
        result.status = code;
        result.statusValue = static_cast<int32_t>(m.lParam);
        result.statusLines.push_back(korvane::CompileStatusLine(code, result.statusValue).text);
    }
    if (result.status != 0) result.statusText = korvane::CompileStatusLine(result.status, result.statusValue).text;
    result.redLines = host.RedTexts();
    // The project's own files (.sch and its companions) stay out.
    const std::set<std::string> machine{".dat", ".PAT", ".con", ".CNT", ".dst", ".PRM", ".SET"};
    for (const auto& entry : fs::directory_iterator(project_.Path())) {
        const fs::path& path = entry.path();
        // The extension match is case-sensitive and the stem must be equal, so for "piece" the
        // file piece.PAT is listed but piece2.PAT is not.
        if (entry.is_regular_file() && path.stem() == name && machine.count(path.extension().string()) != 0)
            result.machineFiles.push_back(path.string());
    }
    // Directory iteration has no defined order; sorting lets tests compare the list directly.
    std::sort(result.machineFiles.begin(), result.machineFiles.end());
    return result;
}

}  // namespace zt_test

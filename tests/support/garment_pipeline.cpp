#include "tests/support/garment_pipeline.h"

#include <filesystem>
#include <optional>

#include "korvane/compile/run_compile.h"
#include "korvane/compile/status_text.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/module_file.h"
#include "korvane/view/core/piece_placement.h"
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
    fs::copy(fs::path(SourceRoot()) / "data", program_.Path(), fs::copy_options::recursive);
    korvane::ResetShapeShared();
    doc_.OnNewDocument([&](int32_t& r, int32_t& c) {
        r = rows;
        c = columns;
        return true;
    });
}

korvane::CMould& GarmentPipeline::Form() { return shaping_.Form(doc_, false); }

bool GarmentPipeline::LoadArt(const std::string& path) { return Form().ReadArtFile(path); }

bool GarmentPipeline::Execute() {
    // The rib question's default button is Yes.
    return Form().OnOK(shaping_.Pieces(), doc_);
}

int GarmentPipeline::Piece() { return side_.CurrentPiece(); }

bool GarmentPipeline::Place(zt::POINT origin) {
    const int piece = Piece();
    // The first click: the outline and the rib block of the module file.
    side_.FillOutline(piece);
    korvane::CodeBlock rib;
    if (side_.BodyPoints(piece).size() > 1) {
        if (const std::optional<korvane::MdlData> module = korvane::ReadMdlData(side_.RibFilePath()))
            rib = korvane::RibBlock(*module, side_.Shape(piece), korvane::RibKindOf(side_.RibName()));
    }
    // The second: the fit check, then the mask and the piece written as one edit.
    if (!korvane::PieceFits(doc_.GetWidth(), doc_.GetHeight(), origin, side_.Shape(piece))) {
        side_.EmptyOutline(piece);
        return false;
    }
    side_.BuildPieceMask(piece, origin);
    korvane::DocEdit edit(doc_, korvane::kUndoFlagPlane0 | korvane::kUndoFlagStrip);
    side_.WritePiece(piece, origin, rib,
                     {doc_.GetPlane(0), {doc_.GetOptData(), doc_.GetOptSize()}, doc_.GetWidth(), doc_.GetHeight()});
    edit.Commit();
    origins_[static_cast<size_t>(piece)] = origin;
    return true;
}

bool GarmentPipeline::Expand() {
    korvane::PieceOrigins origins = origins_;
    if (!side_.ExpandPieces(origins, 0)) return false;
    origins_ = origins;
    return true;
}

std::vector<std::string> GarmentPipeline::Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes_.shown) texts.push_back(box.text);
    return texts;
}

PieceCompile GarmentPipeline::Compile(int controller, int machineKind, const std::string& name) {
    PieceCompile result;
    uint32_t flags = doc_.GetMachineFlags();
    flags &= ~((0xFu << korvane::kControllerShift) | (0xFu << korvane::kMachineKindShift));
    flags |= static_cast<uint32_t>(controller) << korvane::kControllerShift;
    flags |= static_cast<uint32_t>(machineKind) << korvane::kMachineKindShift;
    doc_.SetMachineFlags(flags);
    doc_.SetSavePath(project_ / (name + ".sch"));
    result.base = project_ / name;

    korvane::RecordingHost host;
    result.compiled = korvane::RunCompile(
        doc_, host, name, [](const std::string&, std::string&) { return false; }, true);
    for (const auto& m : host.output.sent) {
        if (m.msg == ZT_MSG_DAT_LINES) result.datLines = static_cast<int>(m.lParam);
        if (m.msg == ZT_MSG_CON_LINES) result.conLines = static_cast<int>(m.lParam);
        if (m.msg != ZT_MSG_STATUS) continue;
        const auto code = static_cast<int32_t>(m.wParam);
        if (code == ZT_ST_PROGRESS || code == ZT_ST_MAKING_DAT || code == ZT_ST_MAKING_CON) continue;
        result.status = code;
        result.statusValue = static_cast<int32_t>(m.lParam);
        result.statusLines.push_back(korvane::CompileStatusLine(code, result.statusValue).text);
    }
    if (result.status != 0) result.statusText = korvane::CompileStatusLine(result.status, result.statusValue).text;
    result.redLines = host.RedTexts();
    for (const auto& entry : fs::directory_iterator(project_.Path())) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && path.stem() == name && path.extension() != ".sch")
            result.machineFiles.push_back(path.string());
    }
    return result;
}

}  // namespace zt_test

#pragma once
// A shaped piece taken the whole way a technician takes it: the form filled and executed,
// the piece placed with one click at (20, 1) of a 200 × 600 design, Enter, and the design
// compiled for a controller and machine kind. The compile's refusals are kept.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "korvane/compile/run_compile.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/module_file.h"
#include "korvane/shaping/piece_state.h"
#include "korvane/starts/form_piece_shaping.h"
#include "korvane/view/core/piece_placement.h"
#include "tests/korvane/compile/recording_host.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/temp_folder.h"
#include "ulmo/model/status_codes.h"

namespace knitted_piece {

inline constexpr int32_t kCanvasWidth = 200;
inline constexpr int32_t kCanvasHeight = 600;
inline constexpr zt::POINT kOrigin{20, 1};

// What one compile said: its status codes (ZT_MSG_STATUS) and its red lines.
struct Compiled {
    bool passed = false;
    std::vector<int32_t> statuses;
    std::vector<int32_t> values;  // each status's value
    std::vector<std::string> refusals;
};

inline std::ostream& operator<<(std::ostream& out, const Compiled& compiled) {
    out << (compiled.passed ? "passed" : "refused");
    for (size_t i = 0; i < compiled.statuses.size(); ++i)
        if (compiled.statuses[i] != ZT_ST_PROGRESS) out << ' ' << compiled.statuses[i] << ':' << compiled.values[i];
    for (const std::string& text : compiled.refusals) out << " \"" << text << '"';
    return out;
}

// `op` of `needles` after `turns` turns, `repeat` times, knitted in colour 1.
inline korvane::tagSHAPEROW Narrow(char op, float turns, int needles, int repeat = 1) {
    korvane::tagSHAPEROW step = mould_fixture::Step(op, turns, needles, repeat);
    step.colour = 1;
    return step;
}
// A plain step of `turns` turns.
inline korvane::tagSHAPEROW Plain(float turns) { return Narrow('0', turns, 0); }

// The helpers are public: a table of pieces fills its forms from outside the fixture.
class KnittedPieceTest : public mould_fixture::MouldTest {
public:
    // The design's form under `ini`, start width `width`, one system, head yarn "NO".
    korvane::CMould& NewPiece(int width, const std::string& ini = {}) {
        namespace id = korvane::mould_id;
        doc_.CreateCanvas(kCanvasWidth, kCanvasHeight);
        folder_.WriteIni(ini);
        korvane::CMould& form = shaping_.Form(doc_, false);
        form.SetText(id::kStartWidth, std::to_string(width));
        form.SetSelection(id::kTailStyle, mould_fixture::kNo);
        return form;
    }

    // Both sides of a table of `kind` take `steps`.
    void SetTable(int kind, const std::vector<korvane::tagSHAPEROW>& steps) {
        for (int side = 0; side < 2; ++side) SetSide(kind, side, steps);
    }
    void SetSide(int kind, int side, const std::vector<korvane::tagSHAPEROW>& steps) {
        korvane::ShapeTable& table = shaping_.ExistingForm()->Table(kind, side);
        table = {};
        for (size_t i = 0; i < steps.size(); ++i) table[i] = steps[i];
    }

    // An ordinary neck opening ("普通开领") of `base` needles from `turns` turns.
    void SetNeck(int base, float turns, int mode = 3) {
        namespace id = korvane::mould_id;
        korvane::CMould& form = *shaping_.ExistingForm();
        form.SetSelection(id::kNeckMode, mode);
        form.SetText(id::kBaseWidth, std::to_string(base));
        form.SetText(id::kNeckPosition, std::to_string(turns));
    }

    // "不对称": each side keeps its own tables.
    void SetAsymmetric() {
        namespace id = korvane::mould_id;
        Form().CheckRadio(id::kSymmetric, id::kAsymmetric, id::kAsymmetric);
        Form().OnAsymmetric();
    }

    void TwoSystems() {
        namespace id = korvane::mould_id;
        shaping_.ExistingForm()->CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
    }

    // "执行", answering Yes to a rib that does not match the start width.
    bool Execute() {
        korvane::CMould& form = *shaping_.ExistingForm();
        form.UpdateFigures();
        boxes_.Answer(zt::IDYES);
        return form.OnOK(shaping_.Pieces(), doc_);
    }

    // The placing click at kOrigin, then Enter.
    bool PlaceAndExpand() {
        const int piece = side_.CurrentPiece();
        side_.FillOutline(piece);
        korvane::CodeBlock rib;
        if (const std::optional<korvane::MdlData> module = korvane::ReadMdlData(side_.RibFilePath()))
            rib = korvane::RibBlock(*module, side_.Shape(piece), korvane::RibKindOf(side_.RibName()));
        if (!korvane::PieceFits(kCanvasWidth, kCanvasHeight, kOrigin, side_.Shape(piece))) return false;
        side_.BuildPieceMask(piece, kOrigin);
        korvane::DocEdit edit(doc_, korvane::kUndoFlagPlane0 | korvane::kUndoFlagStrip);
        side_.WritePiece(piece, kOrigin, rib,
                         {doc_.GetPlane(0), {doc_.GetOptData(), doc_.GetOptSize()}, kCanvasWidth, kCanvasHeight});
        edit.Commit();
        korvane::PieceOrigins origins;
        origins[static_cast<size_t>(piece)] = kOrigin;
        return side_.ExpandPieces(origins, 0);
    }

    // Executes, places, expands; false with a note when any of them refuses.
    bool Knit() {
        if (!Execute()) {
            ADD_FAILURE() << "the form refused: " << (boxes_.shown.empty() ? "" : boxes_.shown.back().text);
            return false;
        }
        if (!PlaceAndExpand()) {
            ADD_FAILURE() << "Enter refused the piece";
            return false;
        }
        return true;
    }

    // Compiles the expanded design for `controller` on a machine of `kind`.
    Compiled Compile(int controller, int kind) {
        zt_test::NoWarningPause noPause;
        doc_.SetMachineFlags(static_cast<uint32_t>(controller) << korvane::kControllerShift |
                             static_cast<uint32_t>(kind) << korvane::kMachineKindShift);
        doc_.SetSavePath(project_ / "piece.sch");
        korvane::RecordingHost host;
        Compiled compiled;
        compiled.passed = korvane::RunCompile(
            doc_, host, "piece", [](const std::string&, std::string&) { return false; }, true);
        for (const auto& m : host.output.sent)
            if (m.msg == ZT_MSG_STATUS) {
                compiled.statuses.push_back(static_cast<int32_t>(m.wParam));
                compiled.values.push_back(static_cast<int32_t>(m.lParam));
            }
        compiled.refusals = host.Texts();
        return compiled;
    }

    korvane::CMould& Form() { return *shaping_.ExistingForm(); }

protected:
    korvane::DesignShaping shaping_;
    korvane::FormPieceShaping side_{doc_, shaping_};
    zt_test::TempFolder project_;
};

}  // namespace knitted_piece

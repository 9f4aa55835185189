#pragma once
// A shaping form on a design of its own, with a private program folder (zt.ini, the
// custom ribs, Src), scripted message boxes and the shared unit and clipboard reset.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/module_file.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/shaping/shaping_settings.h"
#include "platform/win/message_box.h"
#include "tests/support/form_execute.h"
#include "tests/support/program_folder.h"

namespace mould_fixture {

// A step of `turns` turns, then `op` with `needles`, `repeat` times, at 2 rows a turn.
inline korvane::tagSHAPEROW Step(char op, float turns, int needles = 0, int repeat = 1) {
    korvane::tagSHAPEROW step{};
    step.op = static_cast<uint8_t>(op);
    step.turns = turns;
    korvane::SetRowNeedles(&step, needles);
    step.repeat = static_cast<uint8_t>(repeat);
    return step;
}

// A narrowing ('-') of `needles`, `repeat` times a `turns` apart, moving one stitch, as
// the form asks a narrowing to say.
inline korvane::tagSHAPEROW Narrowing(float turns, int needles, int repeat = 1) {
    korvane::tagSHAPEROW step = Step('-', turns, needles, repeat);
    step.narrowing = 1;
    return step;
}

// Whether steps first..last of two tables agree in everything but the shown height.
inline bool SameSteps(const korvane::ShapeTable& a, const korvane::ShapeTable& b, int first = 0,
                      int last = korvane::kShapeTableSteps - 1) {
    for (int i = first; i <= last; ++i) {
        if (std::memcmp(&a[static_cast<size_t>(i)], &b[static_cast<size_t>(i)],
                        offsetof(korvane::tagSHAPEROW, height)) != 0)
            return false;
    }
    return true;
}

// The head-yarn styles in the order the style combo lists them.
enum TailStyle { kNo = 0, kStd = 1, kXyq = 2, kQdb = 3, kZtt = 4 };

class MouldTest : public ::testing::Test {
protected:
    MouldTest() { korvane::ResetShapeShared(); }
    ~MouldTest() override { korvane::ResetShapeShared(); }

    // A new form under the given zt.ini.
    korvane::CMould& Make(const std::string& ini = {}, bool decMiss = false) {
        folder_.WriteIni(ini);
        piece_.reset();
        form_ = std::make_unique<korvane::CMould>(doc_, decMiss);
        form_->SetMessageHandler(&zt_test::ShowFormMessage);
        return *form_;
    }

    // Types text into a cell of the shown table, as the grid reports it.
    void Type(int row, int column, const std::string& text) {
        form_->TableList().cells[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
        form_->OnCellChanged(row, column);
    }

    // A form under `ini` with the given tail. The neck comes first: a change of the neck
    // position shows the overhangs anew.
    korvane::CMould& TailPiece(const std::string& ini, TailStyle style, int left, int right, int topWidth = 200,
                               bool twoSystems = false, bool customRib = false, bool neck = false) {
        namespace id = korvane::mould_id;
        korvane::CMould& form = Make(ini);
        if (neck) ShapedNeck(form);
        form.SetSelection(id::kTailStyle, style);
        form.SetText(id::kLeftOverhang, std::to_string(left));
        form.SetText(id::kRightOverhang, std::to_string(right));
        form.SetText(id::kTopWidth, std::to_string(topWidth));
        if (twoSystems) form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
        if (customRib) form.CheckRadio(id::kStandardRib, id::kCustomRibRadio, id::kCustomRibRadio);
        return form;
    }

    // A neck row with V-neck shaping under an ordinary neck opening (mode 3).
    static void ShapedNeck(korvane::CMould& form) {
        namespace id = korvane::mould_id;
        form.SetSelection(id::kNeckMode, 3);
        form.SetText(id::kBaseWidth, "10");
        form.SetText(id::kNeckPosition, "10");
        form.Table(korvane::kVNeckKind, 0)[0] = Step('-', 2, 1);
    }

    // What "执行" would make of the form as it stands, as far as placing the piece reads
    // it: the form's fields and figures and zt.ini taken now, the design's records of the
    // form's piece and the rib module file's option rows (none when the file holds none).
    korvane::PieceResult MadeNow() const {
        korvane::PieceResult made;
        made.spec = form_->CurrentSpec();
        made.settings = korvane::CurrentShapingSettings();
        made.systems = form_->Builder().GetSystemNum();
        made.records = doc_.GetShapePiece(form_->IsBackPiece());
        korvane::PieceFigures& f = made.figures;
        f.tailMode = form_->Builder().GetTailMode();
        f.tailRows = form_->Builder().GetTailRows();
        f.fsyn34Unset = form_->Builder().IsFsyn34Unset() != 0;
        f.neckMode = form_->Builder().GetNeckMode();
        f.neckRow = form_->Builder().GetNeckRow();
        f.ribHeight = form_->GetRibHeight();
        f.topWidth = form_->Builder().GetTopWidth(made.records.outline);
        made.rib.options = korvane::ReadMdlOptData(form_->GetRibFilePath()).value_or(korvane::MdlOptData{});
        return made;
    }

    void Asymmetric() {
        form_->CheckRadio(korvane::mould_id::kSymmetric, korvane::mould_id::kAsymmetric,
                          korvane::mould_id::kAsymmetric);
        form_->OnAsymmetric();
    }

    // The making of the form's piece, taken from the form at its first use after Make or
    // Retake: what the form shows then, with zt.ini as it stands then.
    korvane::PieceBuilder& Maker() {
        if (!piece_) piece_.emplace(form_->Builder());
        return *piece_;
    }
    void Retake() { piece_.reset(); }

    // The piece the form shows now as placing reads it: with the records of its slot in
    // the design and the rib height of the module UserRib.mdl holds.
    korvane::PieceResult Placed(const korvane::CMould& form) const {
        korvane::PieceResult made;
        made.spec = form.CurrentSpec();
        made.settings = korvane::CurrentShapingSettings();
        made.records = doc_.GetShapePiece(made.spec.piece);
        made.figures.ribHeight = form.GetRibHeight();
        return made;
    }

    // The tables' check as the window runs it: its message shown, its question asked.
    bool Validate() {
        using Kind = korvane::FormMessage::Kind;
        const korvane::PieceBuilder piece = form_->Builder();
        std::optional<korvane::FormMessage> message = piece.ValidateTables();
        if (message && message->kind == Kind::kQuestion &&
            zt::MessageBox(message->text, "信息", zt::MB_YESNOCANCEL | zt::MB_ICONQUESTION) == zt::IDYES)
            message = piece.ValidateTables(true);
        if (message && message->kind != Kind::kQuestion) zt_test::ShowFormMessage(*message);
        return !message;
    }

    zt_test::ScopedProgramFolder folder_{{"Src", "Rib/Custom", "Rib/Standard"}};
    zt::ScriptedMessageBoxes boxes_;
    korvane::CKorvaneDoc doc_;
    std::unique_ptr<korvane::CMould> form_;
    std::optional<korvane::PieceBuilder> piece_;
};

}  // namespace mould_fixture

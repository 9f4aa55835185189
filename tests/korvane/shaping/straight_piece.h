#pragma once
// The straight piece, a piece without any shaping: start width 12, one plain step of 50
// turns in colour 1 on both edges, rib "1x1" of 5 turns over 1.5 idle turns, head yarn
// "STD", under an empty zt.ini. Executed it is 12 needles wide, with 100 body rows, 23
// rib rows (the 1x1 rib's worked example) and 20 tail rows, 143 rows in all.

#include <gtest/gtest.h>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/piece_state.h"
#include "korvane/shaping/shape_outline.h"
#include "platform/win/message_box.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/support/form_execute.h"

namespace straight_piece {

inline constexpr int kWidth = 12;
inline constexpr int kBodyRows = 100;
inline constexpr int kRibRows = 23;
inline constexpr int kTailRows = 20;
inline constexpr int kHeight = kBodyRows + kRibRows + kTailRows;
// The rib module UserRib.mdl: its size fields, 12 × 23 codes, the option size fields
// and 130 × 23 option bytes.
inline constexpr size_t kRibModuleBytes = 4 + 12 * 23 + 4 + 130 * 23;

// Fills a form with the straight piece.
inline void SetStraightPiece(korvane::CMould& form) {
    namespace id = korvane::mould_id;
    form.SetText(id::kStartWidth, "12");
    for (int side = 0; side < 2; ++side) {
        korvane::tagSHAPEROW plain = mould_fixture::Step('0', 50);
        plain.colour = 1;
        form.Table(korvane::kOutlineKind, side)[0] = plain;
    }
    form.SetSelection(id::kRibType, 2);  // "1x1"
    form.SetText(id::kIdleTurns, "1.5");
    form.SetText(id::kRibTurns, "5");
    form.SetSelection(id::kStartSetting, 0);  // "正针"
    form.SetSelection(id::kCastOff, 0);       // "自动"
    form.SetSelection(id::kTailStyle, 1);     // "STD"
    form.UpdateFigures();
}

// A neck on the straight piece: "普通开领" of base width 4 from 45 turns, each V-neck edge
// narrowing 1 needle 3 times a turn apart and then knitting 9 turns, 24 rows in all. At
// the top the opening is 10 needles wide, a needle of the piece on each side of it.
inline void SetNarrowingNeck(korvane::CMould& form) {
    namespace id = korvane::mould_id;
    form.SetText(id::kBaseWidth, "4");
    form.SetText(id::kNeckPosition, "45");
    form.SetSelection(id::kNeckMode, 3);
    for (int side = 0; side < 2; ++side) {
        korvane::tagSHAPEROW narrow = mould_fixture::Step('-', 1, 1, 3);
        narrow.narrowing = 1;
        form.Table(korvane::kVNeckKind, side)[0] = narrow;
        form.Table(korvane::kVNeckKind, side)[1] = mould_fixture::Step('0', 9);
    }
}

// A form on a design of its own with the design's piece state.
class StraightPieceTest : public mould_fixture::MouldTest {
protected:
    // Makes a form with the straight piece under `ini`.
    korvane::CMould& MakeStraightPiece(const std::string& ini = {}) {
        korvane::CMould& form = Make(ini);
        SetStraightPiece(form);
        return form;
    }

    // Executes the form, answering Yes when it asks whether to go on with a rib that
    // does not match the start width (the 1x1 rib on 12 needles does).
    bool Execute() {
        boxes_.Answer(zt::IDYES);
        return zt_test::ExecuteForm(*form_, doc_);
    }

    // The outline the design holds of the piece; an empty one before its execution.
    const korvane::CShapeOutline& Outline(int piece) const {
        static const korvane::CShapeOutline kNone;
        const auto& outline = doc_.Pieces()[static_cast<size_t>(piece)].outline;
        return outline != nullptr ? *outline : kNone;
    }
};

}  // namespace straight_piece

#pragma once
// A shaping form on a design of its own, with a private program folder (zt.ini, the
// custom ribs, Src), scripted message boxes and the shared unit and clipboard reset.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/mould.h"
#include "platform/win/message_box.h"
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

class MouldTest : public ::testing::Test {
protected:
    MouldTest() { korvane::ResetShapeShared(); }
    ~MouldTest() override { korvane::ResetShapeShared(); }

    // A new form under the given zt.ini.
    korvane::CMould& Make(const std::string& ini = {}, bool decMiss = false) {
        folder_.WriteIni(ini);
        form_ = std::make_unique<korvane::CMould>(doc_, decMiss);
        return *form_;
    }

    // Types text into a cell of the shown table, as the grid reports it.
    void Type(int row, int column, const std::string& text) {
        form_->TableList().cells[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
        form_->OnCellChanged(row, column);
    }

    void Asymmetric() {
        form_->CheckRadio(korvane::mould_id::kSymmetric, korvane::mould_id::kAsymmetric,
                          korvane::mould_id::kAsymmetric);
        form_->OnAsymmetric();
    }

    zt_test::ScopedProgramFolder folder_{{"Src", "Rib/Custom", "Rib/Standard"}};
    zt::ScriptedMessageBoxes boxes_;
    korvane::CKorvaneDoc doc_;
    std::unique_ptr<korvane::CMould> form_;
};

}  // namespace mould_fixture

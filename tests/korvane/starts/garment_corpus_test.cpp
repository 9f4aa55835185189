// Garment pieces generated from a fixed seed, as a technician would type them into the
// shaping form: fronts, backs and sleeves 20-400 needles wide, every neck mode the form
// offers, every step letter of the outline table, every rib type and head-yarn style, one
// and two systems, symmetric or not. Each is executed, placed, expanded, saved and
// compiled for "ZT" or "tarvel1.0" on every machine kind its systems allow. Every piece
// the form accepts must expand and compile, and its outline must follow its table: the
// width at the top is the start width less the needles its steps remove (a bind-off
// once), and a symmetric piece is symmetric.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "korvane/compile/run_compile.h"
#include "korvane/document/project_file.h"
#include "korvane/shaping/mould.h"
#include "tests/korvane/compile/recording_host.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/korvane/starts/piece_layout.h"
#include "tests/support/garment_pipeline.h"

namespace garment_corpus_test {

namespace id = korvane::mould_id;
using korvane::tagSHAPEROW;
using mould_fixture::Step;

// Neck-mode items of the form: "空", "裁剪", "拉网", "普通开领", "提花(领/袖)", "嵌花(领/袖)".
constexpr int kNeckItems = 6;
constexpr int kRibItems = 8;   // "空", …, "1x1", "2x1", "2x2", "3x2", "1x1T", "4P"
constexpr int kTailItems = 5;  // "NO", "STD", "XYQ", "QDB", "ZTT"
// The outline letters besides the plain, narrowing and shoulder steps every piece has.
constexpr char kExtraLetters[] = {'F', '+', 'P', 'L', 'D', 'B', 'K', 'J', 'N', 'W'};

// A small generator of our own, so that a seed gives the same pieces everywhere.
class Seeded {
public:
    explicit Seeded(uint32_t seed) : state_(seed) {}
    int Below(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
    }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }

private:
    uint32_t state_;
};

// One generated piece: what the form is given.
struct PieceForm {
    int index = 0;
    int width = 0;
    int systems = 1;
    bool symmetric = true;
    bool back = false;
    int neckItem = 0;
    int baseWidth = 0;
    int neckTurns = 0;
    int ribItem = 0;
    int ribTurns = 0;
    int tailItem = 0;
    char extra = '0';
    std::vector<tagSHAPEROW> outline[2];
    std::vector<tagSHAPEROW> vneck[2];
    int controller = 0;
    // [InitData] YARN1_PAIR and YARN2_PAIR: the right shoulder's carriers of a two-system
    // neck when both are set.
    int pairs[2] = {0, 0};
    std::optional<std::array<int, 2>> overhangs;  // typed over what the form works out

    bool HasNeck() const { return neckItem != 0 && baseWidth > 0; }
    bool Has(char op) const {
        for (const auto& side : outline)
            for (const tagSHAPEROW& step : side)
                if (step.op == static_cast<uint8_t>(op)) return true;
        return false;
    }
    std::string Describe() const {
        std::ostringstream text;
        text << "piece " << index << ": width " << width << ", " << systems << " system(s), "
             << (symmetric ? "symmetric" : "asymmetric") << (back ? ", back" : ", front") << ", neck item " << neckItem
             << " base " << baseWidth << " at " << neckTurns << ", rib " << ribItem << " × " << ribTurns << ", tail "
             << tailItem << ", controller " << controller;
        if (pairs[0] != 0 || pairs[1] != 0) text << ", pairs " << pairs[0] << " and " << pairs[1];
        if (overhangs) text << ", overhangs " << (*overhangs)[0] << " and " << (*overhangs)[1];
        for (int side = 0; side < 2; ++side) {
            text << (side == 0 ? "; outline L" : "; R");
            for (const tagSHAPEROW& s : outline[side])
                text << " " << s.op << " " << s.turns << "/" << korvane::GetRowNeedles(&s) << "x" << int{s.repeat};
        }
        for (int side = 0; side < 2 && HasNeck(); ++side) {
            text << (side == 0 ? "; neck L" : "; R");
            for (const tagSHAPEROW& s : vneck[side])
                text << " " << s.op << " " << s.turns << "/" << korvane::GetRowNeedles(&s) << "x" << int{s.repeat};
        }
        return text.str();
    }
};

tagSHAPEROW Coloured(tagSHAPEROW step) {
    step.colour = 1;
    return step;
}

// A narrowing moving `stitches` stitches ("收针目数").
tagSHAPEROW Narrowing(char op, float turns, int needles, int repeat, int stitches) {
    tagSHAPEROW step = Step(op, turns, needles, repeat);
    step.narrowing = static_cast<uint8_t>(stitches);
    return step;
}

// One outline edge: a plain start, then the piece's extra letter, narrowing steps, a
// plain middle and a sloped shoulder; `budget` needles at most leave the edge.
std::vector<tagSHAPEROW> MakeEdge(Seeded& random, char extra, int budget) {
    std::vector<tagSHAPEROW> steps;
    int left = budget;
    const auto take = [&](int wanted) {
        const int n = std::clamp(wanted, 0, left);
        left -= n;
        return n;
    };
    if (extra == 'W') steps.push_back(Step('W', 1, random.Between(1, 3)));
    if (extra == 'N') steps.push_back(Step('N', 1, random.Between(1, 2), random.Between(1, 3)));
    steps.push_back(Coloured(Step('0', static_cast<float>(random.Between(8, 50)))));
    switch (extra) {
    case '+': steps.push_back(Step('+', 2, random.Between(1, 2), random.Between(1, 6))); break;
    case 'P': if (const int n = take(random.Between(2, 6)); n > 0) steps.push_back(Step('P', 1, n)); break;
    case 'F':
        if (const int n = take(random.Between(2, 4)); n > 0) steps.push_back(Narrowing('F', 1, n, 1, random.Between(2, 3)));
        break;
    case 'D': steps.push_back(Step('D', 0)); break;
    case 'B': steps.push_back(Step('B', 1)); break;
    case 'J': steps.push_back(Step('J', 1)); break;
    case 'K':
        steps.push_back(Step('K', 1));
        steps.push_back(Step('0', static_cast<float>(random.Between(2, 6))));
        steps.push_back(Step('T', 1));
        break;
    default: break;
    }
    const int narrowings = random.Between(0, 2);
    for (int i = 0; i < narrowings; ++i) {
        const int needles = random.Between(1, 2), repeat = random.Between(1, 5);
        if (needles * repeat > left) break;
        take(needles * repeat);
        steps.push_back(Narrowing('-', static_cast<float>(random.Between(1, 2)), needles, repeat, random.Between(2, 3)));
    }
    steps.push_back(Step('0', static_cast<float>(random.Between(4, 30))));
    if (random.Chance(60)) {
        const int needles = random.Between(1, 4), repeat = random.Between(2, 6);
        if (needles * repeat <= left) {
            take(needles * repeat);
            steps.push_back(Step('G', 1, needles, repeat));
        }
    }
    if (extra == 'L') {
        if (const int n = take(random.Between(2, 4)); n > 0) {
            steps.push_back(Step('L', 0.5f, n));
            steps.push_back(Step('0', 1));
        }
    }
    return steps;
}

PieceForm MakePiece(Seeded& random, int index) {
    PieceForm p;
    p.index = index;
    p.width = random.Between(20, 400);
    p.systems = random.Chance(30) ? 2 : 1;
    p.symmetric = random.Chance(70);
    p.back = random.Chance(25);
    p.neckItem = random.Below(kNeckItems);
    p.ribItem = random.Below(kRibItems);
    p.ribTurns = random.Between(1, 12);
    p.tailItem = random.Below(kTailItems);
    p.extra = random.Chance(40) ? '0' : kExtraLetters[random.Below(static_cast<int>(sizeof kExtraLetters))];
    p.controller = random.Chance(50) ? zt_test::kControllerZt : zt_test::kControllerTarvel10;
    // A quarter of the width per side may go, so that the neck keeps its shoulders.
    const int budget = p.width / 4;
    p.outline[0] = MakeEdge(random, p.extra, budget);
    p.outline[1] = p.symmetric ? p.outline[0] : MakeEdge(random, p.extra, budget);
    if (p.neckItem != 0) {
        int rows = 0;
        for (const tagSHAPEROW& s : p.outline[0]) rows += static_cast<int>(s.turns) * std::max<int>(s.repeat, 1);
        p.neckTurns = std::max(1, rows * random.Between(55, 85) / 100);
        const int topRoom = p.width / 2 - 2;
        p.baseWidth = std::max(1, std::min(topRoom / 2, random.Between(1, std::max(1, p.width / 5))));
        for (int side = 0; side < 2; ++side) {
            if (side == 1 && p.symmetric) {
                p.vneck[1] = p.vneck[0];
                break;
            }
            std::vector<tagSHAPEROW>& neck = p.vneck[side];
            int room = std::max(0, (p.width / 2 - p.baseWidth) / 3);
            const int steps = random.Between(1, 3);
            for (int i = 0; i < steps && room > 0; ++i) {
                const int needles = random.Between(1, std::min(3, room));
                const int repeat = std::max(1, std::min(random.Between(1, 5), room / needles));
                room -= needles * repeat;
                neck.push_back(Narrowing('-', 1, needles, repeat, random.Between(2, 3)));
            }
            neck.push_back(Step('0', static_cast<float>(random.Between(1, 4))));
        }
    }
    return p;
}

// A sleeve: a cuff, an arm widening on both edges, and a cap cast off at the armhole,
// narrowed and sloped at its top; no neck.
PieceForm MakeSleeve(Seeded& random, int index) {
    PieceForm p;
    p.index = index;
    p.width = random.Between(40, 140);
    p.systems = random.Chance(30) ? 2 : 1;
    p.ribItem = random.Between(1, kRibItems - 1);
    p.ribTurns = random.Between(4, 12);
    p.tailItem = random.Below(kTailItems);
    p.controller = random.Chance(50) ? zt_test::kControllerZt : zt_test::kControllerTarvel10;
    std::vector<tagSHAPEROW> edge{
        Coloured(Step('0', static_cast<float>(random.Between(4, 12)))),
        Step('+', static_cast<float>(random.Between(2, 4)), 1, random.Between(4, 12)),
        Step('0', static_cast<float>(random.Between(4, 12))),
        Step('P', 1, random.Between(2, 5)),
        Narrowing('-', 1, 1, random.Between(3, 8), 2),
        Step('0', static_cast<float>(random.Between(2, 6))),
        Step('G', 1, 2, random.Between(2, 4)),
    };
    p.outline[0] = p.outline[1] = std::move(edge);
    return p;
}

void Fill(korvane::CMould& form, const PieceForm& p) {
    form.SetText(id::kStartWidth, std::to_string(p.width));
    form.CheckRadio(id::kOneSystem, id::kTwoSystems, p.systems == 2 ? id::kTwoSystems : id::kOneSystem);
    form.CheckRadio(id::kFrontPiece, id::kBackPiece, p.back ? id::kBackPiece : id::kFrontPiece);
    if (!p.symmetric) {
        form.CheckRadio(id::kSymmetric, id::kAsymmetric, id::kAsymmetric);
        form.OnAsymmetric();
    } else if (form.IsChecked(id::kAsymmetric)) {
        // A form used for an asymmetric piece before.
        form.CheckRadio(id::kSymmetric, id::kAsymmetric, id::kSymmetric);
        form.OnSymmetric();
    }
    for (int side = 0; side < 2; ++side) {
        korvane::ShapeTable& outline = form.Table(korvane::kOutlineKind, side);
        korvane::ShapeTable& vneck = form.Table(korvane::kVNeckKind, side);
        outline = {};
        vneck = {};
        for (size_t i = 0; i < p.outline[side].size(); ++i) outline[i] = p.outline[side][i];
        for (size_t i = 0; i < p.vneck[side].size(); ++i) vneck[i] = p.vneck[side][i];
    }
    form.SetSelection(id::kRibType, p.ribItem);
    form.SetText(id::kRibTurns, std::to_string(p.ribTurns));
    form.SetSelection(id::kTailStyle, p.tailItem);
    form.SetSelection(id::kNeckMode, p.neckItem);
    // A form used for another piece before keeps its neck's fields, whose position
    // stretches the body even without a neck mode.
    form.SetText(id::kBaseWidth, std::to_string(p.baseWidth));
    form.SetText(id::kNeckPosition, std::to_string(p.neckTurns));
    form.UpdateFigures();
    if (p.overhangs) {
        form.SetText(id::kLeftOverhang, std::to_string((*p.overhangs)[0]));
        form.SetText(id::kRightOverhang, std::to_string((*p.overhangs)[1]));
    }
}

// What the steps of one edge do to the width of the body's edge rows: widenings and
// narrowings needles × repeat, a bind-off its needles once. A shoulder ('G') that ends
// the table is knitted above the edge rows, as the shoulder's bind-off; on two systems
// so are the shoulder steps right below the final bind-off ('L'), which knits them.
int NetChange(const std::vector<tagSHAPEROW>& edge, int systems) {
    size_t end = edge.size();
    while (end > 0 && edge[end - 1].op == '0') --end;
    size_t shoulder = end;
    while (shoulder > 0 && edge[shoulder - 1].op == 'G') --shoulder;
    const auto bindOff = std::find_if(edge.begin(), edge.end(), [](const tagSHAPEROW& s) { return s.op == 'L'; });
    size_t finalShoulder = static_cast<size_t>(bindOff - edge.begin());
    if (systems == 2 && bindOff != edge.end())
        while (finalShoulder > 0 && edge[finalShoulder - 1].op == 'G') --finalShoulder;
    int change = 0;
    for (size_t i = 0; i < shoulder; ++i) {
        if (i >= finalShoulder && edge[i].op == 'G') continue;
        const tagSHAPEROW& s = edge[i];
        const int needles = korvane::GetRowNeedles(&s);
        switch (s.op) {
        case '+': change += needles * s.repeat; break;
        case '-': case 'F': case 'G': change -= needles * s.repeat; break;
        case 'P': case 'L': change -= needles; break;
        default: break;
        }
    }
    return change;
}

// How far an edge has moved inwards in each body row.
std::vector<int> Inwards(const korvane::PieceGeometry::PointList& edge, int direction) {
    std::vector<int> moved;
    for (const zt::POINT& point : edge) moved.push_back((point.x - edge.front().x) * direction);
    return moved;
}

struct Outcome {
    bool accepted = false;
    std::string refusal;              // why "执行" or Enter refused a piece it cannot knit
    std::vector<std::string> faults;  // what went wrong, one line each
};

// The jacquard and intarsia necks knit the shoulders with the carriers their colour codes
// name; on the plain body of a new design there are none, and Enter says so.
bool RefusedForPlainShoulders(const PieceForm& p, const std::string& refusal) {
    const std::string neck = p.neckItem == 4 ? "提花(领/袖)" : p.neckItem == 5 ? "嵌花(领/袖)" : "";
    return !neck.empty() && refusal.rfind(neck + "的领部须用带纱嘴的颜色编织: 第", 0) == 0;
}

Outcome TakeThrough(const PieceForm& p) {
    Outcome outcome;
    // Room for the widest and tallest pieces the generator makes.
    zt_test::GarmentPipeline pipeline(p.width + 140, 700);
    pipeline.SetMachine(p.controller, zt_test::MachineKindsFor(p.systems).front());
    pipeline.SetSetting("InitData", "YARN1_PAIR", std::to_string(p.pairs[0]));
    pipeline.SetSetting("InitData", "YARN2_PAIR", std::to_string(p.pairs[1]));
    korvane::CMould& form = pipeline.Form();
    Fill(form, p);
    if (!pipeline.Execute()) {
        if (const std::vector<std::string> shown = pipeline.Messages(); !shown.empty()) outcome.refusal = shown.back();
        return outcome;
    }
    outcome.accepted = true;

    // The outline follows the table.
    const korvane::PieceGeometry& made = pipeline.Doc().Pieces()[p.back ? 1 : 0].made->geometry;
    const auto& left = made.leftEdge;
    const auto& right = made.rightEdge;
    if (left.empty() || left.size() != right.size()) {
        outcome.faults.push_back("outline: edges of " + std::to_string(left.size()) + " and " +
                                 std::to_string(right.size()) + " rows");
    } else {
        const int top = right.back().x - left.back().x + 1;
        const int expected = p.width + NetChange(p.outline[0], p.systems) + NetChange(p.outline[1], p.systems);
        if (top != expected)
            outcome.faults.push_back("outline: top width " + std::to_string(top) + ", table " + std::to_string(expected));
        // The two edges of a row may move a row apart.
        if (p.symmetric) {
            const std::vector<int> l = Inwards(left, 1), r = Inwards(right, -1);
            for (size_t row = 0; row < l.size(); ++row) {
                const bool same = l[row] == r[row] || (row + 1 < r.size() && l[row] == r[row + 1]) ||
                                  (row > 0 && l[row] == r[row - 1]);
                if (same) continue;
                outcome.faults.push_back("outline: not symmetric in body row " + std::to_string(row) + " of " +
                                         std::to_string(l.size()) + ": in by " + std::to_string(l[row]) + " and " +
                                         std::to_string(r[row]));
                break;
            }
        }
    }

    if (!pipeline.Place({2, 1})) {
        outcome.faults.push_back("place: does not fit");
        return outcome;
    }
    if (const korvane::ExpandOutcome expanded = pipeline.Expand(); !expanded) {
        outcome.refusal = expanded.refusal;
        if (!RefusedForPlainShoulders(p, expanded.refusal)) outcome.faults.push_back("expand: " + expanded.refusal);
        return outcome;
    }
    for (const int kind : zt_test::MachineKindsFor(p.systems)) {
        const zt_test::PieceCompile result = pipeline.Compile(p.controller, kind);
        if (!result.Passed())
            outcome.faults.push_back("compile kind " + std::to_string(kind) + ": " + result.Describe());
    }
    return outcome;
}

// `count` pieces made from the seed, each taken the whole way; how many the form accepts.
int TakeThroughAll(uint32_t seed, int count, PieceForm (*make)(Seeded&, int)) {
    Seeded random(seed);
    int accepted = 0;
    for (int i = 0; i < count; ++i) {
        const PieceForm piece = make(random, i);
        const Outcome outcome = TakeThrough(piece);
        accepted += outcome.accepted ? 1 : 0;
        for (const std::string& line : outcome.faults) ADD_FAILURE() << piece.Describe() << "\n  " << line;
    }
    return accepted;
}

TEST(GarmentCorpus, EveryPieceTheFormAcceptsExpandsAndCompiles) {
    EXPECT_GT(TakeThroughAll(20261217, 250, MakePiece), 200);
}

TEST(GarmentCorpus, EverySleeveTheFormAcceptsExpandsAndCompiles) {
    EXPECT_EQ(TakeThroughAll(20261220, 40, MakeSleeve), 40);
}

// A garment laid out on one design: two pieces generated as above, in the front's and the
// back's places (a canvas holds one of each), a sleeve in either place or in both (two
// sleeves side by side), side by side in a seeded order with 3-40 empty columns between
// them, on seeded rows, placed in either order and expanded by one Enter. Each piece knits
// as it does alone on the same design (what piece_layout.h compares: its non-empty rows in
// order, cells and strip entries but the end marker), and the design compiles for the
// first piece's controller on every machine kind the pieces' systems allow. Layouts with a
// piece the form or Enter refuses alone are left out (the tests above cover those).
struct Layout {
    std::vector<PieceForm> pieces;  // left to right
    std::vector<zt::POINT> origins;
    int width = 0;
};

Layout MakeLayout(Seeded& random, int index) {
    Layout layout;
    const bool frontLeft = random.Chance(50);
    // A sleeve in the front's place, in the back's, in both or in neither.
    const int sleeves = random.Below(4);
    int column = random.Between(2, 30);
    for (int i = 0; i < 2; ++i) {
        const bool back = (i == 0) != frontLeft;
        const bool sleeve = (sleeves & (back ? 1 : 2)) != 0;
        PieceForm p = sleeve ? MakeSleeve(random, index * 2 + i) : MakePiece(random, index * 2 + i);
        p.width = std::min(p.width, 260);
        p.back = back;
        layout.origins.push_back({column, random.Between(1, 12)});
        // The widest a piece of this start width gets: its tail's overhangs and widenings.
        column += p.width + 80 + random.Between(3, 40);
        layout.pieces.push_back(std::move(p));
    }
    layout.pieces[1].controller = layout.pieces[0].controller;
    layout.width = column + 20;
    return layout;
}

// The piece executed and placed on the pipeline's design; false when the form or the
// placing refuses it.
bool PlaceFormed(zt_test::GarmentPipeline& pipeline, const PieceForm& p, zt::POINT origin) {
    Fill(pipeline.Form(), p);
    return pipeline.Execute() && pipeline.Place(origin);
}

// Each piece of the layout expanded alone on a design of its own; fewer pieces when the
// form or Enter refuses one.
std::vector<piece_layout::AlonePiece> AlonePieces(const Layout& layout) {
    std::vector<piece_layout::AlonePiece> alone;
    for (size_t k = 0; k < layout.pieces.size(); ++k) {
        const PieceForm& p = layout.pieces[k];
        zt_test::GarmentPipeline pipeline(layout.width, 700);
        pipeline.SetMachine(p.controller, zt_test::MachineKindsFor(p.systems).front());
        if (!PlaceFormed(pipeline, p, layout.origins[k]) || !pipeline.Expand()) break;
        alone.push_back(piece_layout::Alone(pipeline.Doc()));
    }
    return alone;
}

// The layout's pieces placed in either order and expanded by one Enter: each knits as
// `alone`, and the design compiles on every machine kind the pieces' systems allow.
void ExpectLaidOutAsAlone(const Layout& layout, const std::vector<piece_layout::AlonePiece>& alone) {
    int systems = 1;
    for (const PieceForm& p : layout.pieces) systems = std::max(systems, p.systems);
    for (const bool leftFirst : {true, false}) {
        std::string describe = leftFirst ? "placed left to right" : "placed right to left";
        for (size_t k = 0; k < layout.pieces.size(); ++k)
            describe += "\n  at column " + std::to_string(layout.origins[k].x) + ", row " +
                        std::to_string(layout.origins[k].y) + ": " + layout.pieces[k].Describe();
        zt_test::GarmentPipeline pipeline(layout.width, 700);
        const int controller = layout.pieces[0].controller;
        pipeline.SetMachine(controller, zt_test::MachineKindsFor(systems).front());
        bool placed = true;
        for (size_t n = 0; n < layout.pieces.size(); ++n) {
            const size_t k = leftFirst ? n : layout.pieces.size() - 1 - n;
            placed = placed && PlaceFormed(pipeline, layout.pieces[k], layout.origins[k]);
        }
        if (!placed) {
            ADD_FAILURE() << describe << "\n  a piece placed alone is not placed beside the other";
            continue;
        }
        const korvane::ExpandOutcome expanded = pipeline.Expand();
        if (!expanded) {
            ADD_FAILURE() << describe << "\n  expand: " << expanded.refusal;
            continue;
        }
        std::vector<int> widths;
        for (const piece_layout::AlonePiece& piece : alone) widths.push_back(piece.width);
        const std::vector<std::pair<int, int>> columns = piece_layout::LaidColumns(pipeline.Doc(), widths);
        if (const std::vector<int> stray = piece_layout::StrayColumns(pipeline.Doc(), columns); !stray.empty())
            ADD_FAILURE() << describe << "\n  cells in " << stray.size() << " columns outside the pieces', from "
                          << stray.front();
        for (size_t k = 0; k < alone.size(); ++k) {
            const std::string difference =
                piece_layout::Difference(piece_layout::RowsOf(pipeline.Doc(), columns[k]), alone[k].rows);
            if (!difference.empty()) ADD_FAILURE() << describe << "\n  piece " << k << ": " << difference;
        }
        for (const int kind : zt_test::MachineKindsFor(systems)) {
            const zt_test::PieceCompile result = pipeline.Compile(controller, kind);
            if (!result.Passed()) ADD_FAILURE() << describe << "\n  compile kind " << kind << ": " << result.Describe();
        }
    }
}

TEST(GarmentCorpus, FrontsAndBacksSideBySideKnitEachAsAloneAndCompile) {
    Seeded random(20261219);
    int laid = 0;
    for (int i = 0; i < 40 && laid < 24; ++i) {
        const Layout layout = MakeLayout(random, i);
        const std::vector<piece_layout::AlonePiece> alone = AlonePieces(layout);
        if (alone.size() != layout.pieces.size()) continue;
        ++laid;
        ExpectLaidOutAsAlone(layout, alone);
    }
    EXPECT_GE(laid, 16);
}

// Layouts of other seeds of the generator, each the `index`th of its seed:
// - two pieces knitting with carrier 5 share an odd number of rows, after which the rows
//   of one piece alone take it across once more than the other's rows find it: the last
//   row runs with the carriage right ("结束行机头运行在右边"), carrier 5 away;
// - two V necks at the same rows of the design, which one row would knit as four runs of
//   carriers ("V领纱嘴设置错误");
// - a two-system piece whose carrier columns stand apart from its body;
// - an economiser loop whose row before it is shared, with rows of the other piece
//   beside the loop's: before it, they began it on a pass of the wrong direction
//   ("节约1错误行");
// - a back that leaves carrier 5 away alone, beside a front knitting with it a row
//   higher: row by row, the front's last row ran with the carriage right; the front
//   knits first, then the back;
// - two two-system pieces whose plain rows name carriers 1 and 8, taken in turn: rows
//   of one went between two turns of the other and left it the other carrier
//   ("节约1错误行", carriers 1 and 8 away); they knit one after the other;
// - a front whose flat bind-off block reaches past the canvas's left edge: beside the
//   back, both were moved right and the block kept the cell it lost alone.
TEST(GarmentCorpus, LayoutsOfOtherSeedsKnitEachAsAloneAndCompile) {
    struct Case {
        uint32_t seed;
        int index;
    };
    for (const Case c : {Case{20261211, 19}, Case{20261211, 29}, Case{20261214, 36}, Case{20261212, 9},
                         Case{20261205, 1}, Case{20261223, 1}, Case{20261240, 30}, Case{20261231, 2}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + ", layout " + std::to_string(c.index));
        Seeded random(c.seed);
        Layout layout;
        for (int i = 0; i <= c.index; ++i) layout = MakeLayout(random, i);
        const std::vector<piece_layout::AlonePiece> alone = AlonePieces(layout);
        ASSERT_EQ(alone.size(), layout.pieces.size());
        ExpectLaidOutAsAlone(layout, alone);
    }
}

// A front placed at column 2 whose left flat bind-off block (three needles) reaches a
// column past the canvas's left edge: Enter moves the design right to give it room, and
// the front keeps the block whole, 108 columns wide as beside a back (107 when the
// block's outer cell was lost at the edge).
TEST(GarmentCorpus, AFlatBindOffAtTheCanvasEdgeLosesNoCell) {
    Seeded random(20261231);
    Layout layout;
    for (int i = 0; i <= 2; ++i) layout = MakeLayout(random, i);
    ASSERT_EQ(layout.origins[0].x, 2);
    zt_test::GarmentPipeline pipeline(layout.width, 700);
    pipeline.SetMachine(layout.pieces[0].controller, 2);
    ASSERT_TRUE(PlaceFormed(pipeline, layout.pieces[0], layout.origins[0]));
    ASSERT_TRUE(pipeline.Expand());
    EXPECT_EQ(piece_layout::Alone(pipeline.Doc()).width, 108);
}

// The same front where the design cannot move right (a cell of the colour plane in the
// canvas's last column): Enter refuses it as beyond the canvas, and the design stays as
// it was, rather than knit the block without its outer cell.
TEST(GarmentCorpus, AFlatBindOffPastTheCanvasEdgeWithoutRoomIsRefused) {
    Seeded random(20261231);
    Layout layout;
    for (int i = 0; i <= 2; ++i) layout = MakeLayout(random, i);
    zt_test::GarmentPipeline pipeline(layout.width, 700);
    pipeline.SetMachine(layout.pieces[0].controller, 2);
    ASSERT_TRUE(PlaceFormed(pipeline, layout.pieces[0], layout.origins[0]));
    korvane::CKorvaneDoc& doc = pipeline.Doc();
    doc.GetPlane(1)[static_cast<size_t>(doc.GetWidth() - 1)] = 3;
    const auto design = [&] {
        std::vector<uint8_t> all;
        for (int plane = 0; plane < korvane::kPlaneCount; ++plane)
            all.insert(all.end(), doc.GetPlane(plane),
                       doc.GetPlane(plane) + static_cast<size_t>(doc.GetRowStride()) * doc.GetHeight());
        all.insert(all.end(), doc.GetOptData(), doc.GetOptData() + static_cast<size_t>(korvane::kStripStride) * doc.GetHeight());
        return all;
    };
    const std::vector<uint8_t> before = design();
    EXPECT_EQ(pipeline.Expand().refusal, "超出画布范围");
    EXPECT_TRUE(design() == before);
}

// A generated piece with a jacquard (form item 4) or an intarsia neck (item 5), executed
// and placed on a "ZT" kind-2 machine; false when the form or the placing refuses it.
bool PlaceNeckPiece(zt_test::GarmentPipeline& pipeline, PieceForm& p, int neckItem) {
    p.neckItem = neckItem;
    p.controller = zt_test::kControllerZt;
    pipeline.SetMachine(p.controller, 2);
    Fill(pipeline.Form(), p);
    return pipeline.Execute() && pipeline.Place({2, 1});
}

// The carriers a coloured neck leaves away from their start sides (an intarsia neck at
// the design's top, a jacquard neck anywhere). The jacquard neck's marker row (a base
// wider than 2) is knitted by the left shoulder's carrier 3 alone, coming from the left:
// the neck opening's block takes it across the neck and over to the right part of that
// row, which is empty, as the right shoulder starts a row higher. It crosses once more
// than it knits rows, and ends on the right. Every other carrier, the closing rows'
// Gauze1 and pair included, comes home.
std::vector<std::string> HomeWarning(const PieceForm& p) {
    if (p.neckItem == 4 && p.baseWidth > 2) return {"纱嘴没有回到原位: 3"};
    return {};
}

// Colours the placed piece's shoulders as a technician knits them (see ColourShoulders):
// the jacquard neck's both in carrier 3, paired to 7, with Gauze1 (5) paired to 9; the
// intarsia neck's left in 3 and right in 4. Then expands it and compiles it on kinds 2
// and 3, each expected to pass, and, when `home`, to end with its carriers at home but
// for those HomeWarning names. The pair carrier 7 first knits where the shoulders part,
// and must start on the side where carrier 3 then stands: where the compile says it does
// not ("第N行V领纱嘴方向不一致"), the technician starts it on the other side ("纱嘴起始位置").
void ExpectColouredNeckCompiles(zt_test::GarmentPipeline& pipeline, const PieceForm& p, bool home) {
    const int piece = p.back ? 1 : 0;
    korvane::CKorvaneDoc& doc = pipeline.Doc();
    if (p.neckItem == 4) {
        doc.GauzePairTable()[3 - 1] = 7;
        doc.GauzePairTable()[5 - 1] = 9;
        pipeline.ColourShoulders(piece, 3, 3);
    } else {
        pipeline.ColourShoulders(piece, 3, 4);
    }
    const korvane::ExpandOutcome expanded = pipeline.Expand();
    if (!expanded) {
        ADD_FAILURE() << p.Describe() << "\n  expand: " << expanded.refusal;
        return;
    }
    if (p.neckItem == 4) {
        const std::vector<std::string> lines = pipeline.Compile(p.controller, 2).statusLines;
        if (std::any_of(lines.begin(), lines.end(),
                        [](const std::string& line) { return line.find("V领纱嘴方向不一致") != std::string::npos; }))
            doc.GauzeStartSides()[7 - 1] ^= 1;
    }
    for (const int kind : {2, 3}) {
        const zt_test::PieceCompile result = pipeline.Compile(p.controller, kind);
        EXPECT_TRUE(result.Passed()) << p.Describe() << "\n  compile kind " << kind << ": " << result.Describe();
        if (!home) continue;
        std::vector<std::string> away;
        // The carriers, without the row that left each there.
        for (const std::string& line : result.statusLines)
            if (line.rfind("纱嘴没有回到原位", 0) == 0) away.push_back(line.substr(0, line.find(": 第")));
        EXPECT_EQ(away, HomeWarning(p)) << p.Describe() << "\n  kind " << kind;
    }
}

// Generated pieces with a jacquard or an intarsia neck, their shoulders coloured as a
// technician knits them. Each expands and compiles for "ZT" on the machines whose compile
// opens the neck (kinds 2 and 3); the pieces have a tail section (those without one
// follow). The jacquard necks' carriers come home as at the design's top; an intarsia
// neck's right carrier ends on the right under a tail section.
TEST(GarmentCorpus, JacquardAndIntarsiaNecksOnColouredShouldersExpandAndCompile) {
    Seeded random(20261218);
    int taken = 0;
    for (int i = 0; i < 400 && taken < 16; ++i) {
        PieceForm p = MakePiece(random, i);
        if (!p.HasNeck() || p.tailItem == 0) continue;
        zt_test::GarmentPipeline pipeline(p.width + 140, 700);
        if (!PlaceNeckPiece(pipeline, p, taken % 2 == 0 ? 4 : 5)) continue;
        ++taken;
        ExpectColouredNeckCompiles(pipeline, p, p.neckItem == 4);
    }
    EXPECT_EQ(taken, 16);
}

// Generated necks on pieces without a tail section, their shoulders coloured as above,
// eight with a flat bind-off ('P') on an edge or eight without: the neck's top is the
// design's top, and each compiles on kinds 2 and 3 with its carriers back at their start
// sides (but for those HomeWarning names) and the carriage on the left.
void NecksWithoutATailSection(int neckItem, bool flatBindOff) {
    Seeded random(20261218);
    int taken = 0;
    for (int i = 0; i < 2000 && taken < 8; ++i) {
        PieceForm p = MakePiece(random, i);
        if (!p.HasNeck() || p.tailItem != 0 || p.Has('P') != flatBindOff) continue;
        zt_test::GarmentPipeline pipeline(p.width + 140, 700);
        if (!PlaceNeckPiece(pipeline, p, neckItem)) continue;
        ++taken;
        ExpectColouredNeckCompiles(pipeline, p, true);
    }
    EXPECT_EQ(taken, 8);
}

TEST(GarmentCorpus, IntarsiaNecksWithoutATailSectionEndAtHome) {
    NecksWithoutATailSection(5, false);
}

// A flat bind-off that falls into the coloured shoulder rows stands in a row the compile
// knits with both shoulders' carriers: each run is cast off by the carrier of its own
// shoulder (piece 34: six needles on the left shoulder, source row 112).
TEST(GarmentCorpus, IntarsiaNecksWithAFlatBindOffWithoutATailSectionEndAtHome) {
    NecksWithoutATailSection(5, true);
}

// The same on the jacquard neck's shoulders, both in carrier 3, with and without a flat
// bind-off: each shoulder's closing rows are knitted by Gauze1 on the left and its pair
// on the right, two rows each, which bring them home; Gauze1, starting on the left,
// closes last and leaves the carriage on the left.
TEST(GarmentCorpus, JacquardNecksWithoutATailSectionEndAtHome) {
    for (const bool flatBindOff : {false, true}) {
        SCOPED_TRACE(flatBindOff ? "with a flat bind-off" : "without a flat bind-off");
        NecksWithoutATailSection(4, flatBindOff);
    }
}

// The minimal forms of the faults found by the generated pieces, each taken the whole way.
PieceForm Minimal(int width, std::vector<tagSHAPEROW> outline, int systems = 1) {
    PieceForm p;
    p.width = width;
    p.systems = systems;
    p.ribItem = 3;  // "2x1"
    p.ribTurns = 4;
    p.tailItem = 1;  // "STD"
    outline.front() = Coloured(outline.front());
    p.outline[0] = p.outline[1] = std::move(outline);
    return p;
}

PieceForm WithoutRib(PieceForm p) {
    p.ribItem = 0;  // "空"
    return p;
}

// The right edge with a table of its own.
PieceForm WithRightEdge(PieceForm p, std::vector<tagSHAPEROW> right) {
    p.symmetric = false;
    right.front() = Coloured(right.front());
    p.outline[1] = std::move(right);
    return p;
}

// A neck of the form's neck-mode item (3 "普通开领").
PieceForm WithNeck(PieceForm p, int base, int turns, std::vector<tagSHAPEROW> vneck, int item = 3) {
    p.neckItem = item;
    p.baseWidth = base;
    p.neckTurns = turns;
    p.vneck[0] = p.vneck[1] = std::move(vneck);
    return p;
}

TEST(GarmentCorpus, TheMinimalFormsExpandAndCompile) {
    const std::vector<tagSHAPEROW> vneck{Narrowing('-', 1, 1, 10, 2), Step('0', 2)};
    // A neck 20 needles wide at the top: each shoulder's 20 needles all go to its slope.
    // Ten needles of narrowing, short of the hollow length of 16.
    const std::vector<tagSHAPEROW> hollowNeck{Narrowing('-', 1, 1, 5, 2), Step('0', 3)};
    const std::vector<tagSHAPEROW> shoulderNeck{Narrowing('-', 1, 2, 2, 2), Step('0', 2)};
    // The same with the right edge a turn longer below its shoulder: the two shoulders
    // run out of needles on other rows, each waiting its own rows for its closing rows.
    PieceForm rightLater = WithNeck(Minimal(60, {Step('0', 20), Step('G', 1, 2, 10)}), 12, 15, shoulderNeck);
    rightLater.symmetric = false;
    rightLater.outline[1].front() = Coloured(Step('0', 21));
    PieceForm rightLaterTwoSystems = rightLater;
    rightLaterTwoSystems.systems = 2;
    struct Case {
        const char* name;
        PieceForm piece;
        const char* refusedBy = nullptr;  // what "执行" says of a piece it refuses
    };
    std::vector<Case> cases = {
        {"P after a plain step", Minimal(20, {Step('0', 10), Step('P', 0.5f, 3), Step('0', 10)})},
        {"V neck of base 2", WithNeck(Minimal(60, {Step('0', 60)}), 2, 30, vneck)},
        {"neck taller than the outline", WithNeck(Minimal(60, {Step('0', 60)}), 4, 55, vneck)},
        {"odd body rows", Minimal(24, {Step('0', 10), Narrowing('-', 1.5f, 1, 2, 2), Step('0', 10)})},
        {"L on the shoulders of a neck piece",
         WithNeck(Minimal(60, {Step('0', 56), Step('L', 0.5f, 4), Step('0', 2)}), 4, 30, vneck)},
        {"two systems, round neck and P",
         WithNeck(Minimal(60, {Step('0', 30), Step('P', 0.5f, 3), Step('0', 30)}, 2), 12, 40,
                  {Narrowing('-', 0.5f, 2, 2, 2), Narrowing('-', 1, 1, 3, 2), Step('0', 2)})},
        {"two systems, P alone", Minimal(60, {Step('0', 30), Step('P', 0.5f, 3), Step('0', 30)}, 2)},
        {"jacquard neck on a plain body", WithNeck(Minimal(60, {Step('0', 60)}), 6, 30, vneck, 4)},
        {"intarsia neck on a plain body", WithNeck(Minimal(60, {Step('0', 60)}), 6, 30, vneck, 5)},
        {"inner adds of different needles on the two edges",
         WithRightEdge(Minimal(40, {Step('N', 1, 2, 2), Step('0', 20)}, 2), {Step('N', 1, 1, 3), Step('0', 20)})},
        {"inner adds from the start without rib", WithoutRib(Minimal(40, {Step('N', 1, 2), Step('0', 20)})),
         "罗纹为空时外形右边不能以内加开始"},
        {"neck piece with sloped shoulders",
         WithNeck(Minimal(60, {Step('0', 30), Step('G', 1, 2, 5)}), 10, 20, {Narrowing('-', 1, 1, 5, 2), Step('0', 2)})},
        {"shoulders running out at the neck edge",
         WithNeck(Minimal(60, {Step('0', 20), Step('G', 1, 2, 10)}), 12, 15, shoulderNeck)},
        {"two systems, shoulders running out at the neck edge",
         WithNeck(Minimal(60, {Step('0', 20), Step('G', 1, 2, 10)}, 2), 12, 15, shoulderNeck)},
        {"shoulders running out at the neck edge, the right a turn higher", rightLater},
        {"two systems, shoulders running out at the neck edge, the right a turn higher", rightLaterTwoSystems},
        {"two systems, shoulder steps right below the final bind-off",
         Minimal(60, {Step('0', 20), Step('G', 1, 2, 5), Step('L', 0.5f, 2), Step('0', 1)}, 2)},
        {"final bind-offs on both edges, the right one below the neck",
         WithRightEdge(WithNeck(Minimal(60, {Step('0', 60), Step('L', 0.5f, 4), Step('0', 1)}), 4, 40, vneck),
                       {Step('0', 30), Step('L', 0.5f, 2), Step('0', 15)})},
        {"final bind-offs on both edges, the right one in the turn the neck opens",
         WithRightEdge(WithNeck(Minimal(60, {Step('0', 60), Step('L', 0.5f, 4), Step('0', 1)}), 4, 40, vneck),
                       {Step('0', 40), Step('L', 0.5f, 2), Step('0', 1)})},
        {"V neck of base 0 narrowing less than its hollow, ending at the top",
         WithNeck(Minimal(60, {Step('0', 60)}), 0, 52, hollowNeck)},
        {"V neck of base 1 narrowing less than its hollow, ending a turn below the top",
         WithNeck(Minimal(60, {Step('0', 60)}), 1, 51, hollowNeck)},
        {"V neck of base 2 narrowing less than its hollow, ending at the top",
         WithNeck(Minimal(60, {Step('0', 60)}), 2, 52, hollowNeck)},
        {"flat bind-offs, the right above the neck row and the left below",
         WithRightEdge(WithNeck(Minimal(60, {Step('0', 20), Step('P', 0.5f, 3), Step('0', 40)}), 12, 30, vneck),
                       {Step('0', 40), Step('P', 0.5f, 3), Step('0', 20)})},
        {"flat bind-offs, the left above the neck row and the right below",
         WithRightEdge(WithNeck(Minimal(60, {Step('0', 40), Step('P', 0.5f, 3), Step('0', 20)}), 12, 30, vneck),
                       {Step('0', 20), Step('P', 0.5f, 3), Step('0', 40)})},
        {"ZTT on one system", Minimal(60, {Step('0', 60)})},
    };
    cases.back().piece.tailItem = 4;  // "ZTT"
    for (int controller : {zt_test::kControllerZt, zt_test::kControllerTarvel10}) {
        for (Case& c : cases) {
            c.piece.controller = controller;
            const Outcome outcome = TakeThrough(c.piece);
            EXPECT_EQ(outcome.accepted, c.refusedBy == nullptr) << c.name;
            if (c.refusedBy != nullptr) {
                EXPECT_EQ(outcome.refusal, c.refusedBy) << c.name;
            }
            if (c.piece.neckItem == 4 || c.piece.neckItem == 5) {
                EXPECT_TRUE(RefusedForPlainShoulders(c.piece, outcome.refusal)) << c.name << ": " << outcome.refusal;
            }
            for (const std::string& line : outcome.faults)
                ADD_FAILURE() << c.name << ", controller " << controller << ": " << line;
        }
    }
}


// The turns of an edge's table.
int TableTurns(const std::vector<tagSHAPEROW>& steps) {
    int turns = 0;
    for (const tagSHAPEROW& s : steps) turns += static_cast<int>(s.turns) * std::max<int>(s.repeat, 1);
    return turns;
}

// Narrow V necks (base 0-2: the neck's first narrowings knitted in alternating shoulder
// blocks) with every head yarn, the neck's table ending at the outline's top or a turn
// below it. A neck that narrows less than the hollow length is knitted in blocks all the
// way up; the blocks used to run on into the head-yarn rows ("节约1错误行").
TEST(GarmentCorpus, NarrowVNecksWithEveryHeadYarnExpandAndCompile) {
    Seeded random(20261220);
    int taken = 0, accepted = 0;
    for (int i = 0; i < 400 && taken < 20; ++i) {
        PieceForm p = MakePiece(random, i);
        if (!p.HasNeck()) continue;
        p.neckItem = 3;  // "普通开领"
        p.baseWidth = taken % 3;
        p.tailItem = taken % kTailItems;
        p.neckTurns = TableTurns(p.outline[0]) - TableTurns(p.vneck[0]) - (taken / kTailItems) % 2;
        if (p.neckTurns < 1) continue;
        ++taken;
        const Outcome outcome = TakeThrough(p);
        accepted += outcome.accepted ? 1 : 0;
        for (const std::string& line : outcome.faults) ADD_FAILURE() << p.Describe() << "\n  " << line;
    }
    EXPECT_EQ(taken, 20);
    EXPECT_GE(accepted, 16);
}

// An edge of plain turns with a flat bind-off of `needles` after `at` of them.
std::vector<tagSHAPEROW> FlatBindOffEdge(int turns, int at, int needles) {
    return {Coloured(Step('0', static_cast<float>(at))), Step('P', 1, needles),
            Step('0', static_cast<float>(turns - at))};
}

// Asymmetric pieces with a neck (every other one a narrow V of base 0-2) and a flat
// bind-off on each edge, each below or above the neck row as the seed says. A bind-off
// above the neck row is knitted in the rows of its own shoulder; its block's rows had no
// carrier there ("第N行的纱嘴设置有误").
TEST(GarmentCorpus, FlatBindOffsEitherSideOfTheNeckRowExpandAndCompile) {
    Seeded random(20261221);
    int taken = 0, accepted = 0, straddling = 0;
    for (int i = 0; i < 400 && taken < 16; ++i) {
        PieceForm p = MakePiece(random, i);
        if (!p.HasNeck()) continue;
        p.neckItem = 3;
        if (taken % 2 == 1) p.baseWidth = taken / 2 % 3;  // a narrow V knitted in shoulder blocks
        p.symmetric = false;
        const int turns = random.Between(30, 70);
        p.neckTurns = turns * random.Between(45, 65) / 100;
        bool above[2];
        for (int side = 0; side < 2; ++side) {
            above[side] = random.Chance(50);
            const int at = above[side] ? random.Between(p.neckTurns + 1, turns - 3) : random.Between(4, p.neckTurns - 2);
            p.outline[side] = FlatBindOffEdge(turns, at, random.Between(2, 6));
        }
        ++taken;
        straddling += above[0] != above[1] ? 1 : 0;
        const Outcome outcome = TakeThrough(p);
        accepted += outcome.accepted ? 1 : 0;
        for (const std::string& line : outcome.faults) ADD_FAILURE() << p.Describe() << "\n  " << line;
    }
    EXPECT_EQ(taken, 16);
    EXPECT_GE(straddling, 6);
    EXPECT_GE(accepted, 14);
}

// Necks on two systems with both pair carriers set: the left shoulder alternates between
// Gauze1 and Gauze2, the right between the pairs (narrow V necks of base 0-2 first in
// shoulder blocks, wider bases in split rows from the neck row). The split rows start
// with the left shoulder two rows ahead of the lifted right one, so Gauze1 (Gauze2) has
// made one pass more than the pair knitting beside it: on a plain body, where Gauze1 (5)
// and Gauze2 (6) start on the left, the pairs 13 and 14 start on the right.
const std::vector<tagSHAPEROW> kHollowNeck{Narrowing('-', 1, 1, 5, 2), Step('0', 3)};
const std::vector<tagSHAPEROW> kDeepNeck{Narrowing('-', 1, 1, 10, 2), Step('0', 2)};

PieceForm PairedNeck(const std::vector<tagSHAPEROW>& neck, int base, int turnsBelowTop, int tail) {
    PieceForm p = WithNeck(Minimal(60, {Step('0', 60)}, 2), base, 60 - TableTurns(neck) - turnsBelowTop, neck);
    p.tailItem = tail;
    p.pairs[0] = 13;
    p.pairs[1] = 14;
    return p;
}

void ExpectCompiles(const PieceForm& p) {
    const Outcome outcome = TakeThrough(p);
    EXPECT_TRUE(outcome.accepted) << p.Describe() << ": " << outcome.refusal;
    for (const std::string& line : outcome.faults) ADD_FAILURE() << p.Describe() << "\n  " << line;
}

// Each neck ends at the outline's top or up to two turns below it, under every head yarn
// but "NO" (below).
TEST(GarmentCorpus, NecksOnBothPairCarriersOnAPlainBodyExpandAndCompile) {
    for (const auto& neck : {kHollowNeck, kDeepNeck})
        for (int base = 0; base <= 3; ++base)
            for (int below = 0; below <= 2; ++below)
                for (int tail = 1; tail < kTailItems; ++tail) ExpectCompiles(PairedNeck(neck, base, below, tail));
}

// On a plain body the pairs 3 and 4 reach the neck on the left while Gauze1 and Gauze2
// stand on the right: right below the first split row each crosses the right shoulder
// alone, without knitting (code 16, the carrier in column 59), YARN1_PAIR first.
TEST(GarmentCorpus, PairsOnTheOtherSideCrossBeforeTheirFirstSplitRow) {
    PieceForm p = PairedNeck(kDeepNeck, 12, 0, 1);
    p.pairs[0] = 3;
    p.pairs[1] = 4;
    zt_test::GarmentPipeline pipeline(p.width + 140, 700);
    pipeline.SetMachine(p.controller, 2);
    pipeline.SetSetting("InitData", "YARN1_PAIR", "3");
    pipeline.SetSetting("InitData", "YARN2_PAIR", "4");
    Fill(pipeline.Form(), p);
    ASSERT_TRUE(pipeline.Execute());
    ASSERT_TRUE(pipeline.Place({2, 1}));
    ASSERT_TRUE(pipeline.Expand());
    korvane::CKorvaneDoc& doc = pipeline.Doc();
    const auto strip = [&](int row, int column) {
        return doc.GetOptData()[static_cast<size_t>(row) * korvane::kStripStride + static_cast<size_t>(column)];
    };
    int split = 0;
    while (split < doc.GetHeight() && strip(split, 54) != 91) ++split;
    ASSERT_GE(split, 2);
    for (const int carrier : {3, 4}) {
        const int row = split - 5 + carrier;
        EXPECT_EQ(strip(row, 54), 0) << row;
        EXPECT_EQ(strip(row, 59), carrier) << row;
        EXPECT_EQ(strip(row, 60), 0) << row;
        const uint8_t* cells = doc.GetPlane(0) + static_cast<size_t>(row) * static_cast<size_t>(doc.GetRowStride());
        int crossing = 0, other = 0;
        for (int column = 0; column < doc.GetWidth(); ++column) (cells[column] == 16 ? crossing : other) += cells[column] != 0;
        EXPECT_GT(crossing, 0) << row;
        EXPECT_EQ(other, 0) << row;
    }
    EXPECT_TRUE(pipeline.Compile(p.controller, 2).Passed());
}

// Without a head yarn the neck's top is the design's last row, which the pairs knit and
// which left the carriage on the right ("结束行机头运行在右边"): a pair crosses back
// without knitting.
TEST(GarmentCorpus, NecksOnBothPairCarriersWithoutAHeadYarnCompile) {
    for (const auto& neck : {kHollowNeck, kDeepNeck})
        for (int base = 0; base <= 3; ++base)
            for (int below = 0; below <= 2; ++below) ExpectCompiles(PairedNeck(neck, base, below, 0));
}

// Neckless pieces without a head yarn: the outline's top is the design's last row. On
// two systems the rows of the final bind-off ('L' after 'G' steps) left the carriage on
// the right ("结束行机头运行在右边"), and so did those chosen when the form kept a neck
// position with the neck mode "空": a carrier crosses back without knitting.
TEST(GarmentCorpus, NecklessPiecesWithoutAHeadYarnEndWithTheCarriageHome) {
    const std::vector<tagSHAPEROW> finalBindOff{Step('0', 20), Step('G', 1, 2, 5), Step('L', 0.5f, 2), Step('0', 1)};
    for (const int systems : {1, 2}) {
        for (const int neckTurns : {0, 12}) {
            PieceForm p = Minimal(60, finalBindOff, systems);
            p.tailItem = 0;  // "NO"
            p.neckTurns = neckTurns;
            for (const int controller : {zt_test::kControllerZt, zt_test::kControllerTarvel10}) {
                p.controller = controller;
                ExpectCompiles(p);
            }
        }
    }
    // Seeded two-system pieces of every outline letter, every other one with the neck
    // position its form had before.
    Seeded random(20261223);
    for (int i = 0; i < 16; ++i) {
        PieceForm p = MakePiece(random, i);
        p.systems = 2;
        p.tailItem = 0;
        p.neckItem = 0;
        p.baseWidth = 0;
        if (i % 2 == 0) p.neckTurns = 0;
        ExpectCompiles(p);
    }
}

// A two-system neckless piece whose form kept a neck position ends its body with Gauze2
// (6) and its final bind-off with Gauze1 (5), both from the left and both left on the
// right. Each crosses home in a row of its own, 5 first, over the last row's needles
// without knitting (code 16, the carrier alone in column 59); the rows below are those
// the piece knits. Gauze2 stayed on the right ("纱嘴没有回到原位: 6").
TEST(GarmentCorpus, EveryCarrierLeftOnTheRightCrossesHomeAtTheEnd) {
    const std::vector<tagSHAPEROW> finalBindOff{Step('0', 20), Step('G', 1, 2, 5), Step('L', 0.5f, 2), Step('0', 1)};
    PieceForm p = Minimal(60, finalBindOff, 2);
    p.tailItem = 0;  // "NO"
    p.neckTurns = 12;
    p.controller = zt_test::kControllerZt;
    zt_test::GarmentPipeline pipeline(p.width + 140, 700);
    pipeline.SetMachine(p.controller, 2);
    Fill(pipeline.Form(), p);
    ASSERT_TRUE(pipeline.Execute());
    ASSERT_TRUE(pipeline.Place({2, 1}));
    ASSERT_TRUE(pipeline.Expand());
    const korvane::CKorvaneDoc& doc = pipeline.Doc();
    const auto strip = [&](int row, int column) {
        return doc.GetOptData()[static_cast<size_t>(row) * korvane::kStripStride + static_cast<size_t>(column)];
    };
    const auto codes = [&](int row) {
        const uint8_t* cells = doc.GetPlane(0) + static_cast<size_t>(row) * doc.GetRowStride();
        return std::vector<uint8_t>(cells, cells + doc.GetWidth());
    };
    int end = 0;
    while (end < doc.GetHeight() && strip(end, 95) == 0) ++end;
    ASSERT_GE(end, 2);
    EXPECT_EQ(strip(end, 95), 16);
    const std::vector<uint8_t> knitted = codes(end - 2);
    for (const int carrier : {5, 6}) {
        const int row = end - 6 + carrier;
        EXPECT_EQ(strip(row, 54), 0) << row;
        EXPECT_EQ(strip(row, 59), carrier) << row;
        EXPECT_EQ(strip(row, 60), 0) << row;
        std::vector<uint8_t> crossing = knitted;
        for (uint8_t& code : crossing) code = code != 0 ? 16 : 0;
        EXPECT_EQ(codes(row), crossing) << row;
    }
    EXPECT_EQ(strip(end - 2, 59), 5);
    for (const int kind : {2, 3}) {
        const zt_test::PieceCompile result = pipeline.Compile(p.controller, kind);
        EXPECT_TRUE(result.Passed()) << result.Describe();
        for (const std::string& line : result.statusLines) EXPECT_NE(line.rfind("纱嘴没有回到原位", 0), 0u) << line;
    }
}

// Seeded pieces with a head yarn and both pairs set, once starting on the left (3 and 4)
// and once on the right (13 and 14): each either compiles or is refused by Enter with a
// message that names the pair. The side a pair must start on depends on the body below
// the neck: on a plain body the right (3 and 4 stopped the compile with "第N行V领纱嘴方向
// 不一致" at the first split row), on piece 6 (inner adds 'N' at the start of both edges)
// the left (13 and 14 stopped there); a pair on the other side now crosses first.
TEST(GarmentCorpus, PairsOnEitherSideCompileOrAreRefusedByEnter) {
    Seeded random(20261222);
    int taken = 0;
    for (int i = 0; i < 400 && taken < 8; ++i) {
        PieceForm p = MakePiece(random, i);
        if (!p.HasNeck() || p.tailItem == 0) continue;
        p.systems = 2;
        p.neckItem = 3;
        if (taken % 2 == 0) p.baseWidth = taken / 2 % 3;
        ++taken;
        for (const int first : {3, 13}) {
            p.pairs[0] = first;
            p.pairs[1] = first + 1;
            const Outcome outcome = TakeThrough(p);
            const bool refusedByEnter = outcome.faults.size() == 1 && outcome.faults[0].rfind("expand: ", 0) == 0 &&
                                        outcome.refusal.find("配对纱嘴") != std::string::npos;
            if (refusedByEnter) continue;
            EXPECT_TRUE(outcome.accepted) << p.Describe() << ": " << outcome.refusal;
            for (const std::string& line : outcome.faults) ADD_FAILURE() << p.Describe() << "\n  " << line;
        }
    }
    EXPECT_EQ(taken, 8);
}

// A symmetric two-system piece whose edges narrow, then slope their shoulders into a
// half-turn final bind-off (which knits the shoulder's last steps): both edges step in
// alike, a row apart at most. The left edge took its first shoulder step two rows early
// and then no other before the bind-off ("in by 8 and 4" in body row 80 of 90, the right
// edge stepping on to 12), where the block of the bind-off ends on the third row of four.
TEST(GarmentCorpus, ShouldersIntoAHalfTurnFinalBindOffAfterANarrowingAreSymmetric) {
    PieceForm p = Minimal(100, {Step('0', 24), Narrowing('-', 1, 2, 2, 2), Step('0', 16), Step('G', 1, 4, 3),
                                Step('L', 0.5f, 4), Step('0', 1)},
                          2);
    ExpectCompiles(p);
}

// The piece expanded for "ZT" and compiled, without a new Enter, for "ZT" and then for
// "tarvel1.0" on every machine kind of its systems: each compile passes, but that
// "tarvel1.0", which knits no rows of two carriers in one pass, may refuse such rows of
// the tail section when the compile names the head yarn.
std::vector<std::string> ExpandedForZtCompiledForBoth(PieceForm p) {
    p.controller = zt_test::kControllerZt;
    zt_test::GarmentPipeline pipeline(p.width + 140, 700);
    pipeline.SetMachine(p.controller, zt_test::MachineKindsFor(p.systems).front());
    Fill(pipeline.Form(), p);
    if (!pipeline.Execute() || !pipeline.Place({2, 1})) return {};
    if (const korvane::ExpandOutcome expanded = pipeline.Expand(); !expanded) return {"expand: " + expanded.refusal};
    const std::string named = "您的机型不支持机头纱ZTT的双纱嘴模式: 第";
    std::vector<std::string> faults;
    for (const int controller : {zt_test::kControllerZt, zt_test::kControllerTarvel10}) {
        for (const int kind : zt_test::MachineKindsFor(p.systems)) {
            const zt_test::PieceCompile result = pipeline.Compile(controller, kind);
            const bool refusedByName = controller != zt_test::kControllerZt && !result.compiled &&
                                       result.redLines.size() == 1 && result.redLines[0].rfind(named, 0) == 0;
            if (!result.Passed() && !refusedByName)
                faults.push_back("compile on controller " + std::to_string(controller) + ", kind " +
                                 std::to_string(kind) + ": " + result.Describe());
        }
    }
    return faults;
}

// A neckless two-system piece whose "ZTT" tail overhangs 13 needles or more on the left
// and 6 or more on the right knits its waste yarn in rows split between the two overhangs.
PieceForm WideZttPiece() {
    PieceForm p = Minimal(60, {Step('0', 60)}, 2);
    p.tailItem = 4;  // "ZTT"
    p.overhangs = {15, 15};
    return p;
}

// `p` executed, placed and expanded by `pipeline` for "ZT" on kind 2.
void ExpandForZt(zt_test::GarmentPipeline& pipeline, const PieceForm& p) {
    pipeline.SetMachine(zt_test::kControllerZt, 2);
    Fill(pipeline.Form(), p);
    ASSERT_TRUE(pipeline.Execute());
    ASSERT_TRUE(pipeline.Place({2, 1}));
    ASSERT_TRUE(pipeline.Expand());
}

TEST(GarmentCorpus, TwoSystemZttTailWithWideOverhangsNamesTheHeadYarnWhereRefused) {
    PieceForm p = WideZttPiece();
    zt_test::GarmentPipeline pipeline(p.width + 140, 700);
    ASSERT_NO_FATAL_FAILURE(ExpandForZt(pipeline, p));
    EXPECT_TRUE(pipeline.Compile(zt_test::kControllerZt, 2).Passed());
    const zt_test::PieceCompile refused = pipeline.Compile(zt_test::kControllerTarvel10, 2);
    EXPECT_FALSE(refused.compiled);
    // The tail's first split row, its row 4.
    EXPECT_EQ(refused.redLines, std::vector<std::string>{"您的机型不支持机头纱ZTT的双纱嘴模式: 第146行"});
    // Expanded for "tarvel1.0", the tail knits each overhang in a pass of its own.
    p.controller = zt_test::kControllerTarvel10;
    const Outcome outcome = TakeThrough(p);
    EXPECT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.faults, std::vector<std::string>{});
}

// The red lines of the project saved at `base` (without extension), opened again and
// compiled for "tarvel1.0", which the compile refuses.
std::vector<std::string> CompiledForTarvelOnceReopened(const std::string& base) {
    korvane::CKorvaneDoc reopened;
    if (!korvane::OnOpenDocument(reopened, base + ".sch")) return {"not opened"};
    reopened.SetMachineFlags((reopened.GetMachineFlags() & ~(0xFu << korvane::kControllerShift)) |
                             static_cast<uint32_t>(zt_test::kControllerTarvel10) << korvane::kControllerShift);
    korvane::RecordingHost host;
    EXPECT_FALSE(korvane::RunCompile(
        reopened, host, "piece", [](const std::string&, std::string&) { return false; }, true));
    return host.RedTexts();
}

// The project keeps no record of the pieces: opened again, the design's tail rows still
// tell that the split rows are the head yarn's, and "tarvel1.0" names it, not a neck.
TEST(GarmentCorpus, AReopenedDesignNamesTheHeadYarnOfItsSplitTailRows) {
    const PieceForm p = WideZttPiece();
    zt_test::GarmentPipeline pipeline(p.width + 140, 700);
    ASSERT_NO_FATAL_FAILURE(ExpandForZt(pipeline, p));
    const zt_test::PieceCompile saved = pipeline.Compile(zt_test::kControllerZt, 2);
    ASSERT_TRUE(saved.Passed());

    EXPECT_EQ(CompiledForTarvelOnceReopened(saved.base),
              std::vector<std::string>{"您的机型不支持机头纱ZTT的双纱嘴模式: 第146行"});
}

// A one-system front whose neck knits both shoulders in one pass (split rows of two
// carriers in its neck) with a back stacked on it whose "ZTT" tail overhangs wide (split
// rows of two carriers in its tail). Refused on "tarvel1.0", the design names both, as
// expanded and as opened again.
TEST(GarmentCorpus, AReopenedDesignNamesTheNeckAndTheHeadYarnOfItsSplitRows) {
    PieceForm back = WideZttPiece();
    back.back = true;
    const PieceForm front = WithNeck(Minimal(60, {Step('0', 60)}), 10, 40, {Narrowing('-', 1, 1, 5, 2), Step('0', 3)});
    zt_test::GarmentPipeline pipeline(400, 700);
    pipeline.SetMachine(zt_test::kControllerZt, 2);
    ASSERT_TRUE(PlaceFormed(pipeline, front, {2, 1})) << ::testing::PrintToString(pipeline.Messages());
    ASSERT_TRUE(PlaceFormed(pipeline, back, {2, 200})) << ::testing::PrintToString(pipeline.Messages());
    ASSERT_TRUE(pipeline.Expand());
    const zt_test::PieceCompile saved = pipeline.Compile(zt_test::kControllerZt, 2);
    ASSERT_TRUE(saved.Passed()) << saved.Describe();
    const zt_test::PieceCompile fresh = pipeline.Compile(zt_test::kControllerTarvel10, 2);
    ASSERT_EQ(fresh.redLines.size(), 1u) << fresh.Describe();
    EXPECT_EQ(fresh.redLines[0].rfind("您的机型不支持开领或机头纱ZTT的双纱嘴模式: 第", 0), 0u) << fresh.redLines[0];

    EXPECT_EQ(CompiledForTarvelOnceReopened(saved.base), fresh.redLines);
}

// Two-system pieces with the head yarn "ZTT" and overhangs typed across the range, so
// that the ZTT tail layouts of a neckless piece come up, the two-block one of wide
// overhangs with its split waste-yarn rows among them. Each expands and compiles on every
// machine kind of two systems for the controller it was expanded for, and one expanded
// for "ZT" compiles for "tarvel1.0" too or is refused with the head yarn named. `wanted`
// says which overhangs (left, right) a piece is given.
void TwoSystemZttPieces(uint32_t seed, bool (*wanted)(int, int)) {
    Seeded random(seed);
    int taken = 0;
    for (int i = 0; i < 400 && taken < 24; ++i) {
        PieceForm piece = MakePiece(random, i);
        const int left = random.Between(-8, 30), right = random.Between(-8, 30);
        if (!wanted(left, right)) continue;
        ++taken;
        piece.systems = 2;
        piece.tailItem = 4;  // "ZTT"
        // Neckless as typed into a fresh form: no neck position left to stretch the body.
        piece.neckItem = 0;
        piece.baseWidth = 0;
        piece.neckTurns = 0;
        piece.overhangs = {left, right};
        for (const int controller : {zt_test::kControllerZt, zt_test::kControllerTarvel10}) {
            piece.controller = controller;
            const Outcome outcome = TakeThrough(piece);
            for (const std::string& line : outcome.faults) ADD_FAILURE() << piece.Describe() << "\n  " << line;
        }
        for (const std::string& line : ExpandedForZtCompiledForBoth(piece))
            ADD_FAILURE() << piece.Describe() << "\n  expanded for ZT, " << line;
    }
    EXPECT_EQ(taken, 24);
}

// The tail read from the 30-row ZTT template: a left overhang of 6-12 with a right one
// of 13 or more.
bool TemplateTail(int left, int right) { return left > 5 && left <= 12 && right > 12; }

TEST(GarmentCorpus, TwoSystemZttPiecesWithOverhangsCompile) {
    TwoSystemZttPieces(20261220, [](int left, int right) { return left >= 0 && right >= 0 && !TemplateTail(left, right); });
}

// The tail of the 30-row template and the tails of a negative overhang: among them a
// left part of 5 needles or more beside a right staircase (mode 18) and a narrow left
// part beside a wide right start block (mode 28).
TEST(GarmentCorpus, TwoSystemZttPiecesWithATemplateTailOrANegativeOverhangCompile) {
    TwoSystemZttPieces(20261221, [](int left, int right) { return left < 0 || right < 0 || TemplateTail(left, right); });
}

// One-system neckless "ZTT" pieces with a left overhang of `leftFrom` to `leftTo` beside a
// right one of 13 or more, so that the tail's right start block stands beside a negative
// left part: one row a pass, each waste-yarn carrier knits an even number of rows, the
// economiser loop starts on a pass to the right and the tail ends with the carriage home.
void OneSystemTailsBesideAWideRightBlock(uint32_t seed, int leftFrom, int leftTo) {
    Seeded random(seed);
    int accepted = 0;
    for (int i = 0; i < 8; ++i) {
        PieceForm piece = MakePiece(random, i);
        piece.systems = 1;
        piece.tailItem = 4;  // "ZTT"
        piece.neckItem = 0;
        piece.baseWidth = 0;
        piece.neckTurns = 0;
        piece.overhangs = {random.Between(leftFrom, leftTo), random.Between(13, 30)};
        for (const int controller : {zt_test::kControllerZt, zt_test::kControllerTarvel10}) {
            piece.controller = controller;
            const Outcome outcome = TakeThrough(piece);
            accepted += outcome.accepted ? 1 : 0;
            for (const std::string& line : outcome.faults) ADD_FAILURE() << piece.Describe() << "\n  " << line;
        }
    }
    EXPECT_EQ(accepted, 16);
}

// A narrow left part (-1 to -4) beside the block.
TEST(GarmentCorpus, OneSystemTailsOfANarrowLeftPartBesideAWideRightBlockCompile) {
    OneSystemTailsBesideAWideRightBlock(20261222, -4, -1);
}

// A left part of 5 needles or more beside the block.
TEST(GarmentCorpus, OneSystemTailsOfAWideLeftPartBesideAWideRightBlockCompile) {
    OneSystemTailsBesideAWideRightBlock(20261223, -10, -5);
}

}  // namespace garment_corpus_test

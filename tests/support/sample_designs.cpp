#include "tests/support/sample_designs.h"

#include <algorithm>
#include <memory>
#include <random>

#include "korvane/compile/run_compile.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "korvane/document/user_macros.h"
#include "platform/win/program_folder.h"
#include "tests/korvane/compile/recording_host.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {

namespace {

using korvane::CKorvaneDoc;

// Standard codes.
constexpr uint8_t kFront = 1;
constexpr uint8_t kBack = 2;
constexpr uint8_t kKnitThenTranBack = 20;  // knit front, then transfer to the back
constexpr uint8_t kRackThenTran = 88;      // knit front, rack, transfer
constexpr uint8_t kTranBack = 100;         // transfer to the back only
constexpr uint8_t kMacroColour = 130;      // colour 10 of a user macro
constexpr int kMacroIndex = 2;             // strip value 3

constexpr uint8_t kPlainCarrier = 1;
constexpr uint8_t kFrontCarrierColour = 160;  // + the carrier: front knitting with it
constexpr int kLeadRows = 2;  // plain rows before and after the body
constexpr int kInlayRoom = 6;  // canvas rows per design row of an inlay design
constexpr int kPartTflwRoom = 12;  // and of a partial-jacquard design
constexpr int kMacroRoom = 3;      // and of a macro-colour design, its module included
constexpr int kComplexRoom = 2;    // and of a complex-row design
constexpr int kAirBulgeRoom = 3;   // and of an air-layer bulge design

class Painter {
public:
    Painter(CKorvaneDoc& doc, uint32_t seed) : doc_(doc), rng_(seed) {}

    // A whole number in [lo, hi]. The engine's output is the same everywhere, which the
    // standard's distributions are not: the designs must not change with the library.
    int Pick(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<uint32_t>(hi - lo + 1)); }

    uint8_t* Cells(int plane, int row) {
        return doc_.GetPlane(plane) + static_cast<size_t>(row) * doc_.GetRowStride();
    }
    void Fill(int plane, int row, int from, int to, uint8_t value) {
        std::fill(Cells(plane, row) + from, Cells(plane, row) + to + 1, value);
    }
    uint8_t* Strip(int row) { return doc_.GetOptData() + static_cast<size_t>(row) * korvane::kStripStride; }

    // Front knitting over the row with the plain carrier, density 1.
    void PlainRow(int row) {
        const int w = doc_.GetWidth();
        Fill(0, row, 0, w - 1, kFront);
        Fill(2, row, 0, w - 1, 1);
        Strip(row)[ZT_OPT::kGauze1] = kPlainCarrier;
    }

    // Cut points that split [0, width) into `count` areas of at least `least` needles.
    std::vector<int> Cuts(int width, int count, int least) {
        std::vector<int> cuts{0};
        for (int k = 1; k < count; ++k) {
            const int room = width - least * (count - k) - cuts.back() - least;
            cuts.push_back(cuts.back() + least + Pick(0, std::max(0, room / (count - k))));
        }
        cuts.push_back(width);
        return cuts;
    }

private:
    CKorvaneDoc& doc_;
    std::mt19937 rng_;
};

// Every fourth row transfers or racks across the whole bed: one long transfer section.
void WholeBedBody(Painter& p, int first, int last, int width) {
    const uint8_t codes[] = {kKnitThenTranBack, kTranBack, kRackThenTran};
    for (int r = first; r <= last; ++r) {
        if ((r - first) % 4 == 1) p.Fill(0, r, 0, width - 1, codes[p.Pick(0, 2)]);
    }
}

void RibBody(Painter& p, int first, int last, int width) {
    for (int r = first; r <= last; ++r) {
        p.PlainRow(r);
        uint8_t* codes = p.Cells(0, r);
        switch (p.Pick(0, 5)) {
            case 0:  // 1x1 rib
                for (int n = 0; n < width; ++n) codes[n] = n % 2 == 0 ? kFront : kBack;
                break;
            case 1: {  // wider rib
                const int step = p.Pick(2, 4);
                for (int n = 0; n < width; ++n) codes[n] = (n / step) % 2 == 0 ? kFront : kBack;
                break;
            }
            case 2:
                std::fill_n(codes, width, kBack);
                break;
            case 3:
            case 4: {  // a run of transfers, some with racking
                const uint8_t code = p.Pick(0, 2) == 0 ? kRackThenTran
                                     : p.Pick(0, 1) == 0 ? kKnitThenTranBack
                                                         : kTranBack;
                const int from = p.Pick(1, width / 2);
                const int to = std::min(width - 2, from + p.Pick(1, width / 3));
                std::fill(codes + from, codes + to + 1, code);
                break;
            }
            default:  // front knitting
                break;
        }
    }
}

// Colour 1 on carrier 3 and colour 2 on carrier 4, in yarn group 1.
void TwoColourYarns(CKorvaneDoc& doc) {
    uint8_t* table = doc.YarnTable().data();
    const uint8_t records[2][3] = {{1, 3, 0}, {2, 4, 0}};
    std::copy_n(&records[0][0], 6, table);
}

void JacquardRow(Painter& p, int row) {
    uint8_t* s = p.Strip(row);
    s[ZT_OPT::kKnitType] = 21;
    s[ZT_OPT::kStyle] = 2;
    s[ZT_OPT::kYarnGroup] = 1;
    s[ZT_OPT::kGauze1] = 0;
}

void JacquardBody(Painter& p, int first, int last, int width) {
    const int block = p.Pick(2, 8);
    for (int r = first; r <= last; ++r) {
        p.PlainRow(r);
        JacquardRow(p, r);
        const int shift = p.Pick(0, block);
        uint8_t* colours = p.Cells(1, r);
        for (int n = 0; n < width; ++n) colours[n] = static_cast<uint8_t>((n + shift) / block % 2 + 1);
    }
}

void SplitJacquardBody(Painter& p, int first, int last, int width) {
    const std::vector<int> cuts = p.Cuts(width, 3, width / 5);
    const int block = p.Pick(2, 6);
    for (int r = first; r <= last; ++r) {
        p.PlainRow(r);
        JacquardRow(p, r);
        p.Fill(1, r, cuts[0], cuts[1] - 1, 5);
        p.Fill(1, r, cuts[2], cuts[3] - 1, 6);
        p.Fill(2, r, cuts[1], cuts[2] - 1, 2);
        uint8_t* colours = p.Cells(1, r);
        for (int n = cuts[1]; n < cuts[2]; ++n) colours[n] = static_cast<uint8_t>(n / block % 2 + 1);
    }
}

// Areas on carriers 3 upwards; rows of style 2 (the carrier line names the carriers) or,
// with mixedStyles, styles 2 and 1 (front knitting in carrier colours) in turn.
void IntarsiaBody(Painter& p, int first, int last, int width, int areas, bool mixedStyles = false) {
    const std::vector<int> cuts = p.Cuts(width, areas, 4);
    for (int r = first; r <= last; ++r) {
        p.PlainRow(r);
        uint8_t* s = p.Strip(r);
        const bool colours = mixedStyles && (r - first) % 2 == 1;
        s[ZT_OPT::kKnitType] = 81;
        s[ZT_OPT::kStyle] = colours ? 1 : 2;
        s[ZT_OPT::kGauze1] = 0;
        for (int a = 0; a < areas; ++a) {
            const auto carrier = static_cast<uint8_t>(3 + a);
            if (colours) {
                p.Fill(0, r, cuts[a], cuts[a + 1] - 1,
                       static_cast<uint8_t>(kFrontCarrierColour + carrier));
            } else {
                p.Fill(1, r, cuts[a], cuts[a + 1] - 1, carrier);
            }
        }
    }
}

// Left side on carrier 3, right side on carrier 4, an opening of `opening` needles
// between them that moves out by a needle each row.
void VNeckBody(Painter& p, int first, int last, int width, uint8_t style, int opening) {
    int from = width / 2 - opening / 2;
    int to = from + opening - 1;
    for (int r = first; r <= last; ++r) {
        p.PlainRow(r);
        uint8_t* s = p.Strip(r);
        s[ZT_OPT::kKnitType] = 91;
        s[ZT_OPT::kStyle] = style;
        s[ZT_OPT::kGauze1] = 0;
        p.Fill(0, r, from, to, 0);
        p.Fill(2, r, from, to, 0);
        p.Fill(1, r, 0, from - 1, 3);
        p.Fill(1, r, to + 1, width - 1, 4);
        if (from > 2 && to < width - 3) {
            --from;
            ++to;
        }
    }
}

// The two colours of each side of a V-neck opening with jacquard sides, in yarn group 1:
// colours 1 and 2 on carriers 3 and 5 on the left (records 0 and 1), on 4 and 6 on the
// right (records 16 and 17).
void VNeckYarns(CKorvaneDoc& doc) {
    uint8_t* table = doc.YarnTable().data();
    const uint8_t records[][4] = {{0, 1, 3, 0}, {1, 2, 5, 0}, {16, 1, 4, 0}, {17, 2, 6, 0}};
    for (const auto& r : records) std::copy_n(r + 1, 3, table + 3 * r[0]);
}

// The rows of a wide opening as jacquard sides of two colours with a backing on every
// needle.
void JacquardVNeckBody(Painter& p, int first, int last, int width) {
    VNeckBody(p, first, last, width, 2, 24);
    for (int r = first; r <= last; ++r) {
        uint8_t* s = p.Strip(r);
        s[ZT_OPT::kKnitType] = 21;
        s[ZT_OPT::kYarnGroup] = 1;
        s[ZT_OPT::kTflwFace] = 10;
    }
}

// A global run in carriers 3 and 4, then an automatic run in carriers 3 to 5, each
// carrier in blocks of its front colour, with the backing of type 1. The runs expand
// into one row per carrier: the design ends after the lead-out, and the canvas above
// stays empty for the rows they gain.
constexpr int kNormalJacquardRows = 4;

void NormalJacquardBody(Painter& p, int first, int last, int width) {
    constexpr uint8_t kFrontCarrierColour = 160;  // + the carrier
    const int middle = (first + last + 1) / 2;
    const int block = p.Pick(2, 6);
    for (int r = first; r <= last; ++r) {
        p.PlainRow(r);
        uint8_t* s = p.Strip(r);
        const bool global = r < middle;
        s[ZT_OPT::kKnitType] = global ? 59 : 60;
        s[ZT_OPT::kStyle] = 1;
        s[ZT_OPT::kGauze1] = 0;
        const int carriers = global ? 2 : 3;
        const int shift = p.Pick(0, block);
        uint8_t* codes = p.Cells(0, r);
        for (int n = 0; n < width; ++n) {
            codes[n] = static_cast<uint8_t>(kFrontCarrierColour + 3 + (n + shift) / block % carriers);
        }
    }
}

void YarnKnotBody(Painter& p, int first, int last) {
    for (int r = first; r <= last; ++r) p.PlainRow(r);
    p.Strip(p.Pick(first, last))[ZT_OPT::kKnotGauze] = kPlainCarrier;
}

void UnionBody(Painter& p, int first, int last, int width) {
    korvane::tagUSERMACROLIB& lib = korvane::GetUserMacroLib();
    // An odd number of lines keeps the carrier's side: the first line stands for the row.
    const int lines = 2 * p.Pick(1, 2) + 1;
    for (int line = 0; line < lines; ++line) lib.Pattern(kMacroIndex, kMacroColour - 120, line) = kFront;
    for (int r = first; r <= last; ++r) {
        p.PlainRow(r);
        if ((r - first) % 3 != 1) continue;
        const int from = p.Pick(0, width / 2);
        p.Fill(0, r, from, std::min(width - 1, from + p.Pick(1, width / 2)), kMacroColour);
        p.Strip(r)[ZT_OPT::kMacro] = kMacroIndex + 1;
    }
}

void RepeatBody(Painter& p, int first, int last) {
    for (int r = first; r <= last; ++r) p.PlainRow(r);
    // A loop starts on a pass to the right: an even row, the lead-in being even.
    const int start = first + 2 * p.Pick(0, (last - 1 - first) / 2);
    const uint8_t count = static_cast<uint8_t>(p.Pick(2, 6));
    p.Strip(start)[ZT_OPT::kEconomy1] = count;
    p.Strip(start + 1)[ZT_OPT::kEconomy1] = count;
}

// An inlay area of knit type 40, one or two plain rows, then one of type 50: carriers
// 3 upwards side by side in their front colours, each over at least four needles.
void InlayBody(Painter& p, int first, int last, int width) {
    const int carriers = p.Pick(2, std::min(4, width / 4));
    const std::vector<int> cuts = p.Cuts(width, carriers, 4);
    const int split = (first + last) / 2;
    const int plain = p.Pick(1, 2);
    for (int r = first; r <= last; ++r) {
        if (r >= split && r < split + plain) continue;
        uint8_t* s = p.Strip(r);
        s[ZT_OPT::kKnitType] = r < split ? ZtKnit::kAutoInlay : ZtKnit::kHangInlay;
        s[ZT_OPT::kGauze1] = 0;
        for (int a = 0; a < carriers; ++a) {
            p.Fill(0, r, cuts[a], cuts[a + 1] - 1, static_cast<uint8_t>(kFrontCarrierColour + 3 + a));
        }
    }
}

// Runs of two rows of knit type 70 from the first row on, four plain rows between them
// so that each run has a plain row two rows before it also when the run before carries
// over into a row: carrier 3 up to a cut, carrier 4 after it, each run with a backing
// type of its own.
void PartialJacquardBody(Painter& p, int first, int last, int width) {
    constexpr uint8_t kBackings[] = {0, 1, 2, 3, 11, 13};
    const int cut = p.Pick(width / 4, 3 * width / 4);
    for (int r = first; r + 1 <= last; r += 6) {
        const uint8_t back = kBackings[p.Pick(0, 5)];
        for (int k = r; k <= r + 1; ++k) {
            uint8_t* s = p.Strip(k);
            s[ZT_OPT::kKnitType] = 70;
            s[ZT_OPT::kStyle] = back;
            s[ZT_OPT::kGauze1] = 0;
            p.Fill(0, k, 0, cut - 1, kFrontCarrierColour + 3);
            p.Fill(0, k, cut, width - 1, kFrontCarrierColour + 4);
        }
    }
}

// A run of macro colour 130 on every fourth body row, and above the design (from the
// second row after its last) the module that defines it: the colour row over four
// columns, two empty rows, variant 1 (back, then front knitting) and variant 2 (front and
// back alternating), two empty rows and the colour-count row, all rows marked.
void MacroColoursBody(Painter& p, int first, int last, int width, int rows) {
    for (int r = first; r <= last; ++r) {
        if ((r - first) % 4 != 1) continue;
        const int from = p.Pick(0, width / 2);
        p.Fill(0, r, from, std::min(width - 1, from + p.Pick(2, width / 3)), kMacroColour);
    }
    const int top = rows + 1;
    p.Fill(0, top, 0, 3, kMacroColour);
    const uint8_t variants[] = {1, 1, 2};
    for (int k = 0; k < 3; ++k) {
        const int r = top + 3 + k;
        for (int n = 0; n < 4; ++n) p.Cells(0, r)[n] = k == 0 || (k == 2 && n % 2 == 1) ? kBack : kFront;
        p.Strip(r)[ZT_OPT::kSmallPicCount] = variants[k];
        p.Strip(r)[ZT_OPT::kGauze1] = kPlainCarrier;
    }
    const int count = top + 8;
    p.Fill(0, count, 0, 0, 1);
    for (int r = top; r <= count; ++r) p.Strip(r)[ZT_OPT::kSmallPicMark] = 1;
}

// Runs of two complex rows every fourth row from the first row on, cut into two plain
// sections by an empty needle: carrier 3 on the left, carrier 4 on the right. A run
// becomes four passes, so the design still ends on the left.
void ComplexRowsBody(Painter& p, int first, int last, int width) {
    const int cut = p.Pick(width / 4, 3 * width / 4);
    for (int r = first; r + 1 <= last; r += 4) {
        for (int k = r; k <= r + 1; ++k) {
            uint8_t* s = p.Strip(k);
            s[ZT_OPT::kKnitType] = 77;
            s[ZT_OPT::kGauze1] = 0;
            p.Fill(0, k, 0, cut - 1, kFrontCarrierColour + 3);
            p.Fill(0, k, cut, cut, 0);
            p.Fill(0, k, cut + 1, width - 1, kFrontCarrierColour + 4);
            p.Fill(1, k, 0, width - 1, 1);
            p.Fill(1, k, cut, cut, 0);
        }
    }
}

// Rows of knit type 71 in pairs that share their areas: two areas of at least a third
// of the row each, then five areas (one at most a fifth of the row, narrower than the
// program's carrier safety length on a row of 60 needles), and so on.
void Intarsia3Body(Painter& p, int first, int last, int width) {
    std::vector<int> cuts;
    for (int r = first; r <= last; ++r) {
        const bool pairStart = (r - first) % 2 == 0;
        if (pairStart) {
            const bool narrow = (r - first) % 4 == 2;
            cuts = narrow ? p.Cuts(width, 5, 4) : p.Cuts(width, 2, width / 3);
        }
        uint8_t* s = p.Strip(r);
        s[ZT_OPT::kKnitType] = ZtKnit::kFastIntasia;
        s[ZT_OPT::kGauze1] = 0;
        for (size_t a = 0; a + 1 < cuts.size(); ++a) {
            p.Fill(1, r, cuts[a], cuts[a + 1] - 1, static_cast<uint8_t>(3 + a));
        }
    }
}

// A bulge row every fourth row from the first row on: carrier 3's front colour over the
// whole row, knitted in one to three passes; every second one with a back pass of
// carrier 4.
void AirBulgeBody(Painter& p, int first, int last, int width) {
    for (int r = first; r <= last; r += 4) {
        uint8_t* s = p.Strip(r);
        s[ZT_OPT::kKnitType] = 76;
        s[ZT_OPT::kStyle] = static_cast<uint8_t>(p.Pick(1, 3));
        s[ZT_OPT::kYarnGroup] = (r - first) % 8 == 4 ? 4 : 0;
        s[ZT_OPT::kGauze1] = 0;
        p.Fill(0, r, 0, width - 1, kFrontCarrierColour + 3);
    }
}

}  // namespace

namespace sample_designs {

// The program's user-macro library as it was, put back when the compile is done.
struct SavedMacros {
    SavedMacros() : copy(std::make_unique<korvane::tagUSERMACROLIB>(korvane::GetUserMacroLib())) {}
    ~SavedMacros() { korvane::GetUserMacroLib() = *copy; }
    std::unique_ptr<korvane::tagUSERMACROLIB> copy;
};

}  // namespace sample_designs

void BuildSample(CKorvaneDoc& doc, const SampleDesign& d) {
    // The expanded rows of the inlay, the partial jacquard, the macro colours, the
    // complex rows and the bulge take the canvas above the design.
    const int room = d.kind == SampleKind::Inlay             ? kInlayRoom
                     : d.kind == SampleKind::PartialJacquard ? kPartTflwRoom
                     : d.kind == SampleKind::MacroColours    ? kMacroRoom
                     : d.kind == SampleKind::ComplexRows     ? kComplexRoom
                     : d.kind == SampleKind::AirBulge        ? kAirBulgeRoom
                                                             : 1;
    doc.CreateCanvas(d.width, room * d.rows);
    uint32_t flags = static_cast<uint32_t>(d.controller) << korvane::kControllerShift;
    flags |= d.camLock ? (2u << korvane::kMachineKindShift) | korvane::kOptSingleLock3
                       : static_cast<uint32_t>(d.machineKind) << korvane::kMachineKindShift;
    doc.SetMachineFlags(flags);

    Painter p(doc, d.seed);
    const int first = kLeadRows;
    const int last = d.rows - kLeadRows - 1;
    for (int r = 0; r < d.rows; ++r) p.PlainRow(r);
    switch (d.kind) {
        case SampleKind::Plain: break;
        case SampleKind::Rib: RibBody(p, first, last, d.width); break;
        case SampleKind::Jacquard:
            TwoColourYarns(doc);
            JacquardBody(p, first, last, d.width);
            break;
        case SampleKind::OpenJacquard:
            TwoColourYarns(doc);
            JacquardBody(p, first, last, d.width);
            for (int r = first; r <= last; ++r) p.Fill(2, r, 0, d.width - 1, 0);
            break;
        case SampleKind::SplitJacquard:
            TwoColourYarns(doc);
            SplitJacquardBody(p, first, last, d.width);
            break;
        case SampleKind::Intarsia:
            IntarsiaBody(p, first, last, d.width, p.Pick(2, std::min(5, d.width / 8)));
            break;
        case SampleKind::VNeck: VNeckBody(p, first, last, d.width, 1, 6); break;
        case SampleKind::WideVNeck: VNeckBody(p, first, last, d.width, 2, 24); break;
        case SampleKind::YarnKnot: YarnKnotBody(p, first, last); break;
        case SampleKind::Union: UnionBody(p, first, last, d.width); break;
        case SampleKind::Repeat: RepeatBody(p, first, last); break;
        case SampleKind::WholeBed: WholeBedBody(p, first, last, d.width); break;
        case SampleKind::IntarsiaAndVNeck: {
            const int vNeck = (first + last + 1) / 2;
            IntarsiaBody(p, first, vNeck - 1, d.width, 3, true);
            VNeckBody(p, vNeck, last, d.width, 1, 6);
            break;
        }
        case SampleKind::NormalJacquard: {
            const int end = first + kNormalJacquardRows + kLeadRows;
            NormalJacquardBody(p, first, end - kLeadRows - 1, d.width);
            for (int r = end; r < d.rows; ++r) {
                for (int plane = 0; plane < 3; ++plane) p.Fill(plane, r, 0, d.width - 1, 0);
                std::fill(p.Strip(r), p.Strip(r) + korvane::kStripStride, uint8_t{0});
            }
            p.Strip(end - 1)[ZT_OPT::kEndMark] = ZT_OPT::kEndPiece;
            return;
        }
        case SampleKind::Inlay: InlayBody(p, first, last, d.width); break;
        case SampleKind::PartialJacquard: PartialJacquardBody(p, first, last, d.width); break;
        case SampleKind::MacroColours: MacroColoursBody(p, first, last, d.width, d.rows); break;
        case SampleKind::ComplexRows: ComplexRowsBody(p, first, last, d.width); break;
        case SampleKind::AirBulge: AirBulgeBody(p, first, last, d.width); break;
        case SampleKind::JacquardVNeck:
            VNeckYarns(doc);
            JacquardVNeckBody(p, first, last, d.width);
            break;
        case SampleKind::Intarsia3: Intarsia3Body(p, first, last, d.width); break;
    }
    p.Strip(d.rows - 1)[ZT_OPT::kEndMark] = ZT_OPT::kEndPiece;
}

struct SampleRun::Held {
    SampleProgram program;
    sample_designs::SavedMacros macros;
    korvane::CKorvaneDoc doc;
};

SampleRun::SampleRun(const SampleDesign& design, const std::string& folder)
    : held_(std::make_unique<Held>()) {
    BuildSample(held_->doc, design);
    held_->doc.SetSavePath(folder + "/piece.sch");
}

SampleRun::~SampleRun() = default;

bool SampleRun::Save() {
    korvane::CKorvaneDoc& doc = held_->doc;
    return korvane::WriteSchFile(doc, zt::StripExtension(doc.GetSavePath())) == 1;
}

void SampleRun::Paint(int row, int needle, uint8_t colour) {
    korvane::CKorvaneDoc& doc = held_->doc;
    const korvane::DocRect cell{needle, row, 1, 1};
    korvane::DocEdit edit(doc, korvane::kUndoFlagPlane0, cell);
    doc.GetPlane(0)[static_cast<size_t>(row) * doc.GetRowStride() + needle] = colour;
    edit.Commit(cell);
}

SampleCompile SampleRun::Compile() {
    korvane::RecordingHost host;
    SampleCompile out;
    out.compiled = korvane::RunCompile(
        held_->doc, host, "piece", [](const std::string&, std::string&) { return false; }, true);
    for (const auto& m : host.output.sent) {
        if (m.msg == ZT_MSG_DAT_LINES) out.datLines = static_cast<int>(m.lParam);
        if (m.msg == ZT_MSG_CON_LINES) out.conLines = static_cast<int>(m.lParam);
        if (m.msg == ZT_MSG_STATUS) out.statuses.push_back(static_cast<int32_t>(m.wParam));
    }
    out.failures = host.RedTexts();
    return out;
}

SampleCompile CompileSample(const SampleDesign& design, const std::string& folder) {
    return SampleRun(design, folder).Compile();
}

}  // namespace zt_test

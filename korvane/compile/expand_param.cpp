#include "korvane/compile/expand_param.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace {

// Commands of an expansion segment: 1 sequential reading, 2 continuation piece.
constexpr int16_t kReadInOrder = 1;
constexpr int16_t kContinuation = 2;
// Needles between the two pieces, and the room the fit test keeps for it.
constexpr int kPieceGap = 26;
constexpr int kFitGap = 15;

void SetSegment(tagEXPANDPARAM& param, int k, int16_t command, int bedStart, int w) {
    param.nCommand[k] = command;
    param.nBedStart[k] = static_cast<int16_t>(bedStart);
    param.nBedEnd[k] = static_cast<int16_t>(bedStart + w - 1);
    param.nFlwStart[k] = 1;
    param.nFlwEnd[k] = static_cast<int16_t>(w);
}

}  // namespace

void FillExpandParam(CKorvaneDoc& doc, int N, int w) {
    tagNEXTPIECE& next = doc.NextPiece();
    tagEXPANDPARAM& param = doc.ExpandParam();
    const auto* flags = std::begin(next.bEnable);
    const auto* flagsEnd = std::end(next.bEnable);

    if (std::all_of(flags, flagsEnd, [](uint8_t f) { return f == 0; })) {
        SetSegment(param, 0, kReadInOrder, (N - w) / 2 + 1, w);
        return;
    }

    const int pieces = 1 + static_cast<int>(std::count(flags, flagsEnd, uint8_t{1}));
    if (w * pieces + kFitGap * (pieces - 1) > N || pieces > 2) return;
    const auto* first = std::find(flags, flagsEnd, uint8_t{1});
    if (first == flagsEnd) return;
    const int d = static_cast<int>(first - flags);

    // The pieces stand at fixed places right of the middle; the width test alone would
    // let a first piece a little narrower than half the bed start before needle 1 (the
    // second piece then still ends within the bed).
    const int v = N / 2 + 11;
    if (v - w - kPieceGap < 1) return;
    next.nStart[d] = static_cast<uint16_t>(v);
    next.nEnd[d] = static_cast<uint16_t>(v + w - 1);
    SetSegment(param, 1, kContinuation, v, w);
    SetSegment(param, 0, kReadInOrder, v - w - kPieceGap, w);
}

}  // namespace korvane

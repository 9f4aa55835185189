// The QDB tail: front knitting over the top width (open every other needle over the neck
// window), then four rows of the front bed's cast-off.
#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/tail_frame.h"
#include "ulmo/model/stitch_codes.h"

namespace korvane {

namespace {

constexpr int kQdbCastOffRows = 4;

}  // namespace

void WriteTailQdb(const PieceBuilder& form, const TailFrame& frame) {
    const int castOffFrom = frame.n - kQdbCastOffRows;
    const bool neck = form.GetNeckRow() >= 1;
    for (int t = 0; t < castOffFrom; ++t) {
        for (int x = frame.TL; x <= frame.TR; ++x) {
            const bool window = neck && x >= frame.NL1 && x <= frame.NL2;
            if (!window)
                frame.Put(x, t, ZtStitch::kFrontKnitNoLink);
            else
                frame.Put(x, t, (t + x) % 2 != 0 ? ZtStitch::kFrontKnitNoLink : 0);
        }
    }
    for (int t = castOffFrom; t < frame.n; ++t) {
        for (int x = frame.TL; x <= frame.TR; ++x) frame.Put(x, t, ZtStitch::kFrontDrop);
    }

    WriteCentreMarks(form, frame);
    WriteSizeMarks(form, frame, frame.x0 + frame.TL, frame.tailBase + 1, frame.tailBase + 2);
}

}  // namespace korvane

// The QDB tail: front knitting over the top width (open every other needle over the neck
// window), then four rows of the front bed's cast-off.
#include <algorithm>

#include "korvane/shaping/mould.h"
#include "korvane/shaping/tail_frame.h"

namespace korvane {

namespace {

constexpr uint8_t kQdbFront = 8;     // "前编织(无连接)"
constexpr uint8_t kQdbCastOff = 15;  // "前床落布"
constexpr int kQdbCastOffRows = 4;

}  // namespace

void WriteTailQdb(const CMould& form, const TailFrame& frame) {
    const int castOffFrom = std::max(frame.n - kQdbCastOffRows, 0);
    const bool neck = form.GetNeckRow() >= 1;
    for (int t = 0; t < castOffFrom; ++t) {
        for (int x = frame.TL; x <= frame.TR; ++x) {
            const bool window = neck && x >= frame.NL1 && x <= frame.NL2;
            if (!window)
                frame.Put(x, t, kQdbFront);
            else
                frame.Put(x, t, (t + x) % 2 != 0 ? kQdbFront : 0);
        }
    }
    for (int t = castOffFrom; t < frame.n; ++t) {
        for (int x = frame.TL; x <= frame.TR; ++x) frame.Put(x, t, kQdbCastOff);
    }

    WriteCentreMarks(form, frame);
    WriteSizeMarks(form, frame, frame.x0 + frame.TL, frame.tailBase + 1, frame.tailBase + 2);
}

}  // namespace korvane

// The tail dispatcher: one writer per tail mode, refined by systems, rib kind and the
// earlier or later sinker setting (NEW_SINK).
#include "korvane/shaping/tail_section.h"

#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/piece_result.h"

namespace korvane {

namespace {

// The writer of a ZTT mode from 4 to 16.
TailWriter ZttTailWriter(const PieceBuilder& form, const TailWriters& writers, int mode, bool twoSystems,
                         bool newSink) {
    // Tested first, so without the new sinker setting every mode that gets here shares one writer,
    // whatever its systems or rib.
    if (!newSink) return writers.zttOldSink;
    if ((mode == 7 || mode == 9) && form.IsFsyn34Unset() != 0) return writers.zttTwoCarrier;
    const bool stairMode = mode == 10 || mode == 11 || mode == 13 || mode == 14 || mode == 15;
    // These modes need both two systems and a custom rib to leave the general writer.
    if (stairMode && twoSystems && form.IsCustomRib()) return writers.zttStairRib;
    if (mode == 4) return writers.zttNeck;
    return writers.ztt;
}

}  // namespace

const TailWriters& DefaultTailWriters() {
    // Built once, on the first call; later calls return the same table, so callers may keep the
    // reference.
    static const TailWriters writers = [] {
        TailWriters w;
        w.std = &WriteTailStd;
        w.xyq = &WriteTailXyq;
        w.qdb = &WriteTailQdb;
        w.ztt = &WriteTailZtt;
        w.zttNeck = &WriteTailZttNeck;
        w.zttTwoCarrier = &WriteTailZttTwoCarrier;
        w.zttStairRib = &WriteTailZttStairRib;
        w.zttNarrowRib = &WriteTailZttNarrowRib;
        w.zttOldSink = &WriteTailZttOldSink;
        // The order is the lookup: entry i serves mode 17 + i, so a writer moved or left out
        // shifts the modes after it.
        w.negative = {&WriteTailMode17, &WriteTailMode18, &WriteTailMode19, &WriteTailMode20, &WriteTailMode21,
                      &WriteTailMode22, &WriteTailMode23, &WriteTailMode24, &WriteTailMode25, &WriteTailMode26,
                      &WriteTailMode27, &WriteTailMode28, &WriteTailMode29, &WriteTailMode30};
        w.mode20Custom = &WriteTailMode20Custom;
        return w;
    }();
    return writers;
}

void WriteTailSection(const PieceResult& made, uint8_t* plane, int32_t width, int32_t height, zt::POINT origin,
                      const TailWriters& writers) {
    const PieceBuilder form(made.spec, made.settings);
    const bool twoSystems = form.GetSystemNum() == 2;
    const int mode = form.GetTailMode();
    const bool newSink = made.settings.newSink;
    if (mode == 0) return;  // "NO": the rows above the body keep what they hold

    const TailFrame frame = MakeTailFrame(form, made.records, made.figures.ribHeight, plane, width, height,
                                          origin.x - 1, origin.y - 1);
    // Handled apart because this writer also takes a table, chosen by the number of systems.
    if (mode == 2) {
        if (writers.xyq != nullptr)
            writers.xyq(form, frame, twoSystems ? XyqTableTwoSystems() : XyqTableOneSystem());
        return;
    }
    // Stays null for a mode that no branch below covers, such as 31.
    TailWriter writer = nullptr;
    if (mode == 1) {
        writer = writers.std;
    } else if (mode == 3) {
        writer = writers.qdb;
    } else if (mode == 6 && twoSystems && form.IsCustomRib()) {
        // This case must come before the range 4 to 16, which also holds mode 6; it therefore
        // applies under either sinker setting.
        writer = writers.zttNarrowRib;
    } else if (mode >= 17 && mode <= 30) {
        // Mode 17 reads entry 0 and mode 30 entry 13; mode 20 reads entry 3 unless two systems and
        // a custom rib coincide.
        writer = mode == 20 && twoSystems && form.IsCustomRib() ? writers.mode20Custom
                                                                : writers.negative[static_cast<size_t>(mode - 17)];
    } else if (mode >= 4 && mode <= 16) {
        writer = ZttTailWriter(form, writers, mode, twoSystems, newSink);
    }
    // With a null entry in the table or an uncovered mode, no writer runs and the call ends
    // quietly.
    if (writer != nullptr) writer(form, frame);
}

}  // namespace korvane

#pragma once
// The tail section of a placed piece: the dispatcher that picks one tail writer by the
// form's tail mode, system count, rib kind and the NEW_SINK setting.

#include <array>
#include <cstdint>

#include "korvane/shaping/tail_frame.h"
#include "platform/win/types.h"

namespace korvane {

class PieceBuilder;
struct PieceResult;

using XyqWriter = void (*)(const PieceBuilder& form, const TailFrame& frame, const XyqTable& table);

// The writers the dispatcher chooses among; a null entry writes nothing.
struct TailWriters {
    TailWriter std = nullptr;
    XyqWriter xyq = nullptr;
    TailWriter qdb = nullptr;
    TailWriter ztt = nullptr;
    TailWriter zttNeck = nullptr;
    TailWriter zttTwoCarrier = nullptr;
    TailWriter zttStairRib = nullptr;
    TailWriter zttNarrowRib = nullptr;
    TailWriter zttOldSink = nullptr;
    std::array<TailWriter, 14> negative{};  // tail modes 17 to 30
    TailWriter mode20Custom = nullptr;      // mode 20 with two systems and a custom rib
};

// The writers of this program.
const TailWriters& DefaultTailWriters();

// The XYQ row patterns of a one-system and a two-system piece.
const XyqTable& XyqTableOneSystem();
const XyqTable& XyqTableTwoSystems();

// Writes the tail section of the made piece placed with its lowest-left cell at the
// 1-based `origin` into `plane` (width × height codes, rows padded to 4 bytes). At most
// one writer runs; cells outside the plane are skipped.
void WriteTailSection(const PieceResult& made, uint8_t* plane, int32_t width, int32_t height, zt::POINT origin,
                      const TailWriters& writers = DefaultTailWriters());

}  // namespace korvane

#pragma once
// The frame every tail writer works in: the head-yarn rows written straight into the
// placed piece's plane above its body. A writer knows piece columns x (plane column
// x0 + x) and tail rows t (plane row tailBase + t); every write outside the plane is
// skipped, nothing else is checked.

#include <cstdint>

namespace korvane {

class PieceBuilder;
struct ShapePiece;

struct TailFrame {
    uint8_t* plane = nullptr;  // width × height codes, rows of `stride` bytes, row 0 lowest
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;  // width rounded up to a multiple of 4
    int32_t x0 = 0;      // plane column of the piece's column 0
    int32_t y0 = 0;      // plane row of the piece's lowest row
    int32_t n = 0;       // tail rows of the piece's tail mode
    int32_t tailBase = 0;  // plane row of tail row 0: y0 + rib rows + body rows
    int32_t systems = 1;   // 1 or 2
    bool customRib = false;
    int32_t L = 0;  // overhang of the head yarn over the body's top edge, left and right
    int32_t R = 0;
    int32_t topWidth = 0;  // needles on the body's top row
    int32_t BL = 0;        // piece columns of the body's top-left and top-right needle
    int32_t BR = 0;
    int32_t TL = 0;  // piece columns of the first points of the tail's edge lists
    int32_t TR = 0;
    int32_t centre = 0;    // centre column of the start width
    bool hasNeck = false;  // the piece has a neck row; NL1 and NL2 are defined only then
    int32_t NL1 = 0;       // first and last column of the neck window
    int32_t NL2 = 0;
    const ShapePiece* records = nullptr;  // the piece's records as it was executed

    // Plane writes and reads; a cell outside the plane is skipped, and reads as 0.
    void PutCell(int32_t col, int32_t row, uint8_t code) const;
    uint8_t CellAt(int32_t col, int32_t row) const;
    // The same in piece column x and tail row t.
    void Put(int32_t x, int32_t t, uint8_t code) const { PutCell(x0 + x, tailBase + t, code); }
    uint8_t At(int32_t x, int32_t t) const { return CellAt(x0 + x, tailBase + t); }
};

// The frame of the piece of `form`, of records `records` and rib height `ribHeight`,
// placed with its lowest-left cell at plane column x0 and row y0.
TailFrame MakeTailFrame(const PieceBuilder& form, const ShapePiece& records, int ribHeight, uint8_t* plane,
                        int32_t width, int32_t height, int32_t x0, int32_t y0);

// The centre marks of the tail: one mark, or two `GetCentreMarkSpacing` needles apart, on
// tail row 1, doubled on row 2 for a tuck mark.
void WriteCentreMarks(const PieceBuilder& form, const TailFrame& frame);
// The size marks centred after plane column `baseColumn` on plane row `row`; a tuck mark
// gets a second mark on `row2`.
void WriteSizeMarks(const PieceBuilder& form, const TailFrame& frame, int32_t baseColumn, int32_t row, int32_t row2);

// Every tail writer: the making of the piece and its frame.
using TailWriter = void (*)(const PieceBuilder& form, const TailFrame& frame);

// STD, XYQ and QDB. The XYQ writer reads its row-pattern table, 22 columns by 20 rows,
// as table[t][c].
using XyqTable = uint8_t[20][22];
void WriteTailStd(const PieceBuilder& form, const TailFrame& frame);
void WriteTailXyq(const PieceBuilder& form, const TailFrame& frame, const XyqTable& table);
void WriteTailQdb(const PieceBuilder& form, const TailFrame& frame);

// The ZTT head yarn.
void WriteTailZtt(const PieceBuilder& form, const TailFrame& frame);
void WriteTailZttNeck(const PieceBuilder& form, const TailFrame& frame);
void WriteTailZttTwoCarrier(const PieceBuilder& form, const TailFrame& frame);
void WriteTailZttStairRib(const PieceBuilder& form, const TailFrame& frame);
void WriteTailZttNarrowRib(const PieceBuilder& form, const TailFrame& frame);
void WriteTailZttOldSink(const PieceBuilder& form, const TailFrame& frame);

// Head yarn narrower than the body (negative overhangs), one writer per tail mode; mode
// 20 has a second one for two systems with a custom rib.
void WriteTailMode17(const PieceBuilder& form, const TailFrame& frame);
void WriteTailMode18(const PieceBuilder& form, const TailFrame& frame);
void WriteTailMode19(const PieceBuilder& form, const TailFrame& frame);
void WriteTailMode20(const PieceBuilder& form, const TailFrame& frame);
void WriteTailMode20Custom(const PieceBuilder& form, const TailFrame& frame);
void WriteTailMode21(const PieceBuilder& form, const TailFrame& frame);
void WriteTailMode22(const PieceBuilder& form, const TailFrame& frame);
void WriteTailMode23(const PieceBuilder& form, const TailFrame& frame);
void WriteTailMode24(const PieceBuilder& form, const TailFrame& frame);
void WriteTailMode25(const PieceBuilder& form, const TailFrame& frame);
void WriteTailMode26(const PieceBuilder& form, const TailFrame& frame);
void WriteTailMode27(const PieceBuilder& form, const TailFrame& frame);
void WriteTailMode28(const PieceBuilder& form, const TailFrame& frame);
void WriteTailMode29(const PieceBuilder& form, const TailFrame& frame);
void WriteTailMode30(const PieceBuilder& form, const TailFrame& frame);

}  // namespace korvane

/*
 * Puts a design's pieces down, moves them and lifts them, each change held in one DocEdit that is
 * committed at the end. Placing with cells first copies layer 0 and the strip as the piece's
 * ground; a move lays that ground back and writes the piece over it at the new origin, so the
 * earlier writing goes. A hash taken after each writing with cells shows whether those cells
 * changed since, and a move is refused if they did.
 */
#include "korvane/shaping/piece_placing.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace {

size_t Slot(int piece) { return piece != 0 ? 1 : 0; }

size_t StripSize(const CKorvaneDoc& doc) { return static_cast<size_t>(doc.GetHeight()) * kStripStride; }

PieceGround GroundOf(const CKorvaneDoc& doc) {
    const uint8_t* plane = doc.GetPlane(0);
    const uint8_t* strip = doc.GetOptData();
    return {std::vector<uint8_t>(plane, plane + doc.GetPlaneSize()), std::vector<uint8_t>(strip, strip + StripSize(doc))};
}

// FNV-1a over layer 0 and the strip.
uint64_t CellsHash(const CKorvaneDoc& doc) {
    uint64_t hash = 14695981039346656037ULL;
    const auto add = [&hash](const uint8_t* bytes, size_t n) {
        for (size_t i = 0; i < n; ++i) hash = (hash ^ bytes[i]) * 1099511628211ULL;
    };
    add(doc.GetPlane(0), doc.GetPlaneSize());
    add(doc.GetOptData(), StripSize(doc));
    return hash;
}

bool GroundFits(const CKorvaneDoc& doc, const PieceGround& ground) {
    return ground.plane0.size() == doc.GetPlaneSize() && ground.strip.size() == StripSize(doc);
}

// Writes the piece at `origin` as one step; with cells, over `ground`.
void WriteAt(CKorvaneDoc& doc, PieceShaping& shaping, int piece, zt::POINT origin,
             std::shared_ptr<const PieceGround> ground) {
    const bool cells = ground != nullptr;
    // The flags name what is changed below: the pieces in both cases, layer 0 and the strip only
    // when cells are written.
    DocEdit edit(doc, static_cast<uint8_t>(kUndoFlagPieces | (cells ? kUndoFlagPlane0 | kUndoFlagStrip : 0)));
    if (cells) {
        // The ground goes back before the piece is written, or a move would leave the old cells
        // behind. The copies have no bounds of their own: the ground must have the canvas's sizes,
        // as a fresh copy has and GroundFits checks for a move.
        std::copy(ground->plane0.begin(), ground->plane0.end(), doc.GetPlane(0));
        std::copy(ground->strip.begin(), ground->strip.end(), doc.GetOptData());
        shaping.WritePiece(piece, origin,
                           {doc.GetPlane(0), {doc.GetOptData(), StripSize(doc)}, doc.GetWidth(), doc.GetHeight()});
    }
    ShapedPiece& shaped = doc.Pieces()[Slot(piece)];
    shaped.origin = origin;
    shaped.mask = std::make_shared<const std::vector<uint8_t>>(shaping.Mask(piece, origin));
    // Hashed after WritePiece, so it covers ground and piece together. The 0 of a piece without
    // cells is not compared, since CanMovePiece skips the hash when there is no ground.
    shaped.written = cells ? CellsHash(doc) : 0;
    shaped.ground = std::move(ground);
    edit.Commit();
}

}  // namespace

void PlacePiece(CKorvaneDoc& doc, PieceShaping& shaping, int piece, zt::POINT origin, bool cells) {
    if (doc.Pieces()[Slot(piece)].outline == nullptr || !doc.HasCanvas()) return;
    // The ground is whatever lies there now, the other piece's cells included. Once the back is
    // written over a front placed with cells, the front's hash no longer matches and the front
    // cannot move.
    WriteAt(doc, shaping, piece, origin, cells ? std::make_shared<const PieceGround>(GroundOf(doc)) : nullptr);
}

bool CanMovePiece(const CKorvaneDoc& doc, int piece) {
    const ShapedPiece& shaped = doc.Pieces()[Slot(piece)];
    return shaped.Placed() && (shaped.ground == nullptr || CellsHash(doc) == shaped.written);
}

bool MovePiece(CKorvaneDoc& doc, PieceShaping& shaping, int piece, zt::POINT to, bool cells) {
    if (!CanMovePiece(doc, piece)) return false;
    std::shared_ptr<const PieceGround> ground = doc.Pieces()[Slot(piece)].ground;
    // A piece placed without cells has no ground to write on, so a move with cells is refused
    // before anything is touched.
    if (cells && (ground == nullptr || !GroundFits(doc, *ground))) return false;
    WriteAt(doc, shaping, piece, to, cells ? std::move(ground) : nullptr);
    return true;
}

void CancelShapeRegion(CKorvaneDoc& doc) {
    ShapedPieces& pieces = doc.Pieces();
    // Leaves before a DocEdit is made when there is nothing to lift.
    if (!AnyPlaced(pieces)) return;
    DocEdit edit(doc, kUndoFlagPieces);
    for (ShapedPiece& piece : pieces) piece.Lift();
    edit.Commit();
}

}  // namespace korvane

#pragma once

#include <cstdint>

#include "ulmo/model/gauze_info.h"
#include "ulmo/quor/library_settings.h"

namespace korvane {

class CKorvaneDoc;

// Results of the carrier-direction preview. Nothing is shown to the user; the
// callers decide what a failure means to them.
inline constexpr int kGauzePreviewDone = 0;
inline constexpr int kGauzePreviewNoMainFrame = -1;
inline constexpr int kGauzePreviewNoRows = -3;
inline constexpr int kGauzePreviewEmptyPattern = -4;      // plane 0 empty in rows 1..n
inline constexpr int kGauzePreviewCtrlFault = -5;         // CCheck::CheckCtrl214
inline constexpr int kGauzePreviewYintaFault = -6;        // CCheck::CheckYinta negative
inline constexpr int kGauzePreviewYintaRow = -7;          // CCheck::CheckYinta positive
inline constexpr int kGauzePreviewYarnGroupFault = -8;    // CCheck::CheckYarnGroup
inline constexpr int kGauzePreviewSystem2Carrier = -9;    // kind-1 machine, row with byte 60
inline constexpr int kGauzePreviewNormalYarnFault = -10;  // CCheck::CheckNormalYarn
inline constexpr int kGauzePreviewNotPlanned = -11;       // the planner answered 0

// Plans the direction of every yarn carrier in rows 1..n without compiling; only while
// the program's main window is up (hasMainFrame, which the window layer hands down).
// A subset of the pattern checks, then a short-lived CQUOR whose planner writes each row's
// direction into byte 65 of its compile row and, when `plans` is given (n records,
// the caller's), one carrier plan per row. planes are the three planes the compile
// rows describe, `width` their width; rowLength is the compile-row length (132).
// settings are the library's for the preview's session (MakeLibrarySettings): the
// carrier pairs and the shoe-knitting switch plan with them, never with an earlier
// compile's. Always works with the RDF-off action-step table, whose five fixed records
// it writes first, and leaves that table and the RDF switch off in the library.
// CheckNormalYarn clears the carrier bytes of rows that knit nothing.
int MakeGauzeInfo(const CKorvaneDoc& doc, const LibrarySettings& settings, bool hasMainFrame,
                  uint8_t** planes, int width, uint8_t* rows, int rowLength, int n,
                  tagGAUZEINFO* plans = nullptr);

}  // namespace korvane

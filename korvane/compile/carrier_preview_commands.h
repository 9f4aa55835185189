#pragma once

#include <cstdint>

// The design commands that plan the carrier directions with the compile's preview
// (MakeGauzeInfo over fresh compile rows) and write what it found into the design.
// hasMainFrame goes to the preview: the window layer tells whether the program's main
// window is up, and without it the planning fails.
namespace korvane {

class CKorvaneDoc;

// Command 36010 "纱嘴方向(&D)": shows in column 65 of the function strip which way each
// carrier row runs. The column is cleared in every row; then, when the carrier planning
// succeeds, rows 1..E (E the end row) take its directions, and on any failure the column
// stays 0. Without an end row "结束点未设" is shown. The column is only shown, not
// designed: no undo step and no modified mark, but the listeners are told that the
// strip changed.
void OnGauzeDrt(CKorvaneDoc& doc, bool hasMainFrame);

// Automatic carrier bring-in and take-out on the given planes (width × height, as the
// document's) and compile rows (132 bytes a row, height rows): finds the end row, plans
// the carrier directions (which writes the rows' directions) and writes the marks
// (WriteTakeGauzeMarks) with the zt.ini distances and the document's start sides.
// Nothing happens without an end row or a stitch, or when the planning fails. Records
// no undo step and does not mark the document modified: the caller does what its
// command needs.
void AutoTakeGauze(const CKorvaneDoc& doc, bool hasMainFrame, uint8_t** planes, int32_t width,
                   int32_t height, uint8_t* rows);

// Command 36031 "纱嘴自动带入带出(&A)": AutoTakeGauze over fresh compile rows, as one edit
// of plane 0 (an undo step and the modified mark, so that the marks are not lost
// without a save prompt). Nothing happens without a canvas.
void OnAutoTakeGauze(CKorvaneDoc& doc, bool hasMainFrame);

// Command 32909 "修边2": builds the compile rows, plans the carrier directions and trims
// the ranges (TrimEdgeRanges) as one edit of plane 0. False, nothing changed, without an
// end row or a range, or when the planning fails.
bool OnTrimEdges2(CKorvaneDoc& doc, bool hasMainFrame);

}  // namespace korvane

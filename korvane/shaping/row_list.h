#pragma once
// The row list of a normalised table: the steps as they are knitted, a split narrowing
// ('F') as its separate '-' steps and every economiser group written out as often as it
// is knitted.

#include "korvane/shaping/shape_tables.h"

namespace korvane {

// Builds list anew from steps 0..count-1 of table (count cut to 0..50); returns its length.
int BuildRowList(ShapeRowList& list, const ShapeTable& table, int count = kShapeTableSteps);

}  // namespace korvane

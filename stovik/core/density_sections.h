#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "libs/density/active_dumu.h"
#include "libs/machine_records/control_records.h"
#include "stovik/core/needle_rows_view.h"

// What the dynamic density dialog lists: the control lines that carry a density
// section and, for one of them, the needle ranges of each cam system with their
// density value.
namespace stovik {

class CStovikDoc;

// What the dialog reads of the document; it owns none of it.
struct DensityInputs {
    bool hasData = false;                // the project has a .dst
    std::span<const uint8_t> data;       // its data part
    CActiveDumu::SectionTable sections;  // per section: control line (1-based), entries
    std::span<const tagCNTLINE> lines;   // the main control lines
    NeedleRowsView rows;                 // the needle rows
};

DensityInputs DensityInputsOf(const CStovikDoc& doc);

// One line of the detail list.
struct DensityRange {
    unsigned number = 0;  // 1-based position in the list
    unsigned system = 0;  // cam system 1-3
    unsigned start = 0;
    unsigned end = 0;
    unsigned density = 0;
    bool operator==(const DensityRange&) const = default;
};

// The control-line number of every section, in order; empty without a .dst.
std::vector<uint16_t> DensitySectionLines(const DensityInputs& in);

// The ranges of section `index` (0-based), slot by slot; the second slot of a cam
// system is listed only when its first slot has no entries. Each slot's ranges end at
// the first (even line) or last (odd line) occupied needle of the machine row its
// half-block names, or at the position found for the slot before. A section whose line
// is 0 or past the lines, or a machine row past the needle rows, names no machine row.
// Empty for an index outside the sections.
std::vector<DensityRange> ListDensitySection(const DensityInputs& in, int index);

}  // namespace stovik

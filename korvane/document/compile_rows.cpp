/*
 * Derives the compiler's row records from the function strip. Each strip row becomes one record
 * through MakeOptRow; the public functions differ in where the records go: into the document, into
 * a new vector or into the caller's span. GetGauzeUsed builds its own set, so asking for the
 * carriers does not disturb the document's rows.
 */
#include "korvane/document/compile_rows.h"

#include <algorithm>
#include <array>

#include "korvane/document/companion_strip.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/strip_carriers.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsValidGauze;

namespace korvane {
namespace {

// The strip columns that reach the compiler unchanged.
constexpr std::array<uint8_t, 61> kCopiedColumns = {
    1,  2,  3,  4,  5,  9,  12, 13, 15, 18, 19, 21, 22, 24,  25,  26,  28,  29,  30,  31,  32,
    35, 36, 37, 39, 40, 43, 44, 45, 47, 48, 51, 54, 55, 56,  57,  63,  64,  65,  70,  71,  72,
    73, 75, 76, 77, 88, 89, 91, 95, 98, 101, 104, 105, 106, 108, 112, 115, 116, 128, 129};

// Writes only the copied and carrier columns, so opt must arrive zeroed for the rest to be 0.
void MakeOptRow(const uint8_t* strip, uint8_t* opt, bool gauzeLock) {
    for (const uint8_t column : kCopiedColumns) opt[column] = strip[column];
    for (const int column : kCarrierColumns) opt[column] = CarrierFromStrip(strip[column]);

    // Without carrier lock a row knitted by system 2 alone is compiled as system 1.
    if (gauzeLock || IsValidGauze(opt[ZT_OPT::kGauze1]) || !IsValidGauze(opt[ZT_OPT::kGauze2])) {
        return;
    }
    // A shown carrier 13 on system 2, already converted to 11, moves to system 1 and leaves 0
    // behind.
    opt[ZT_OPT::kGauze1] = opt[ZT_OPT::kGauze2];
    opt[ZT_OPT::kGauze2] = 0;
    // The wide carrier follows only if system 1 has no valid one of its own; otherwise both stay
    // in place.
    if (!IsValidGauze(opt[ZT_OPT::kWideGauze1])) {
        opt[ZT_OPT::kWideGauze1] = opt[ZT_OPT::kWideGauze2];
        opt[ZT_OPT::kWideGauze2] = 0;
    }
}

}  // namespace

size_t CompileRowsSize(const CKorvaneDoc& doc) {
    return doc.GetOptData() == nullptr ? 0 : static_cast<size_t>(doc.GetHeight()) * ZT_OPT::kSize;
}

std::vector<uint8_t>& MakeOptRows(CKorvaneDoc& doc) {
    doc.CompileRows() = BuildCompileRows(doc);
    return doc.CompileRows();
}

std::vector<uint8_t> BuildCompileRows(const CKorvaneDoc& doc) {
    std::vector<uint8_t> rows(CompileRowsSize(doc), 0);
    BuildCompileRows(doc, rows);
    return rows;
}

void BuildCompileRows(const CKorvaneDoc& doc, std::span<uint8_t> rows) {
    const uint8_t* strip = doc.GetOptData();
    if (strip == nullptr) return;
    const bool gauzeLock =
        doc.GetMachineKind() == 2 && (doc.GetMachineFlags() & kOptGauzeLock) != 0;
    // The smallest of canvas height, strip rows and room in the target bounds the loop, so neither
    // buffer is overrun. Records past it keep their zeros.
    const size_t stripRows = std::min({static_cast<size_t>(doc.GetHeight()), doc.GetOptSize() / kStripStride,
                                       rows.size() / ZT_OPT::kSize});
    for (size_t r = 0; r < stripRows; ++r) {
        MakeOptRow(strip + r * kStripStride, rows.data() + r * ZT_OPT::kSize, gauzeLock);
    }
}

uint16_t GetGauzeUsed(const CKorvaneDoc& doc) {
    const std::vector<uint8_t> rows = BuildCompileRows(doc);
    if (rows.empty()) return 0;
    // The end row is looked up in the compile rows, so these must be built first; rows above it do
    // not count towards the carriers.
    const int endRow = CCPL::GetHeight(rows.data(), ZT_OPT::kSize, doc.GetHeight());
    if (endRow < 1) return 0;
    const uint8_t* planes[3] = {doc.GetPlane(0), doc.GetPlane(1), doc.GetPlane(2)};
    return static_cast<uint16_t>(CCPL::GetGauzeUsed(planes, doc.GetWidth(), endRow, rows.data(),
                                                    ZT_OPT::kSize, doc.YarnTable().data()));
}

}  // namespace korvane

#pragma once
// Test helpers for the project file tests: a small design with every part filled, and
// the whole state of a document as bytes, to compare before and after a read.

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"

namespace korvane_test {

using Bytes = std::vector<uint8_t>;

// Values the function strip's carrier columns can hold (carriers shown as 1-8 and
// 11-18, and values outside the carrier range).
inline constexpr uint8_t kCarrierValues[] = {0, 1, 8, 11, 12, 16, 17, 18, 19, 200};

// A width × height design of the given controller type. Planes hold distinct bytes,
// padding included; the strip holds bytes in every used column (carrier columns from
// kCarrierValues) and its section markers; every table holds something.
inline korvane::CKorvaneDoc MakeDesign(int controllerType, int32_t width = 7,
                                       int32_t height = 5) {
    korvane::CKorvaneDoc doc;
    doc.CreateCanvas(width, height, 0);
    doc.SetMachineFlags((static_cast<uint32_t>(controllerType) << 28) | (2u << 24) |
                        (1u << 22) | (1u << 17) | (1u << 8));
    for (int p = 0; p < 3; ++p) {
        uint8_t* plane = doc.GetPlane(p);
        for (size_t i = 0; i < doc.GetPlaneSize(); ++i) {
            plane[i] = static_cast<uint8_t>(i * (p + 3) + 17 * p + 1);
        }
    }
    uint8_t* strip = doc.GetOptData();
    for (int32_t r = 0; r < height; ++r) {
        uint8_t* row = strip + static_cast<size_t>(r) * korvane::kStripStride;
        for (int c = 0; c < korvane::kStripWidth; ++c) row[c] = static_cast<uint8_t>(c + 3 * r + 1);
        int k = r;
        for (const int c : {59, 60, 61, 62, 67, 68, 69}) {
            row[c] = kCarrierValues[k++ % std::size(kCarrierValues)];
        }
        row[0] = 201;  // a section marker
        row[118] = 227;
    }
    doc.SetNote("备注 note");
    for (int c = 0; c < 16; ++c) {
        doc.GauzeStartSides()[c] = static_cast<uint8_t>(c % 2);
        doc.GauzePairTable()[c] = static_cast<uint8_t>(16 - c);
        doc.GauzeLockTable()[c] = static_cast<uint8_t>(c % 3);
    }
    doc.SetBackJqdSize(3, 2);
    doc.BackJqd() = {1, 0, 0, 1, 1, 0};
    doc.MultiKnit().bPieces = 2;
    doc.MultiKnit().bSpacing = 4;
    doc.MultiKnit().bGauze[3] = 0x13;
    return doc;
}

// Everything the project files hold, and the save path, as one byte string.
inline Bytes DocState(const korvane::CKorvaneDoc& doc) {
    Bytes b;
    auto add = [&b](const void* p, size_t n) {
        const auto* q = static_cast<const uint8_t*>(p);
        b.insert(b.end(), q, q + n);
    };
    const int32_t size[2] = {doc.GetWidth(), doc.GetHeight()};
    add(size, sizeof size);
    for (int p = 0; p < 3; ++p) {
        if (doc.GetPlane(p)) add(doc.GetPlane(p), doc.GetPlaneSize());
    }
    if (doc.GetOptData()) add(doc.GetOptData(), doc.GetOptSize());
    const uint32_t flags = doc.GetMachineFlags();
    add(&flags, sizeof flags);
    add(doc.GetNoteBytes().data(), doc.GetNoteBytes().size());
    add(doc.GetSavePath().data(), doc.GetSavePath().size());
    add(doc.GauzeStartSides().data(), 16);
    add(doc.GauzePairTable().data(), 16);
    add(doc.GauzeLockTable().data(), 16);
    b.push_back(doc.GetBackJqdWidth());
    b.push_back(doc.GetBackJqdHeight());
    add(doc.GetBackJqd().data(), doc.GetBackJqd().size());
    add(&doc.MultiKnit(), sizeof(korvane::tagMultiKnit));
    add(doc.YarnTable().data(), doc.YarnTable().size());
    add(&doc.DumuParam(), sizeof(korvane::tagDUMUPARAM));
    return b;
}

}  // namespace korvane_test

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace korvane {

class CKorvaneDoc;

// Carrier separation (command 32922): the carriers of the function strip's normal
// carrier columns are given wide carriers. Values are the strip's own (carriers 9-16
// stand there as 11-18).

// Every value 1-16 standing in column 59 or 60 (the system-1 and system-2 carriers) of
// any strip row, ascending, each once.
std::vector<uint8_t> ListSplitCarriers(const CKorvaneDoc& doc);

// The wide carrier typed for a listed carrier: the text's leading integer (0 when it
// has none). Empty when that integer lies outside 0-16: it is refused as typed, not
// cut to its low byte (300 would otherwise pass as 44).
std::optional<uint8_t> ReadWideCarrier(std::string_view text);

// For each listed carrier carriers[i] with wide carrier wide[i]: every strip row whose
// column 59 holds it gets column 67 = wide[i], every row whose column 60 holds it gets
// column 68 = wide[i] (0 clears them). One undo step of the strip, also when nothing
// differs, and the document marked modified. False, nothing changed, without a canvas,
// when the two lists differ in length, a listed carrier is not 1-16 or a wide carrier
// is above 16.
bool SplitGauze(CKorvaneDoc& doc, std::span<const uint8_t> carriers, std::span<const uint8_t> wide);

}  // namespace korvane

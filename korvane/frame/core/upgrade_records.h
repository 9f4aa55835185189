#pragma once
// The upgrade record: the notes of what each upgrade brought, in the file Rcd of the
// program folder. Each record is a 4-byte little-endian length L and L bytes of GBK
// text ending at a zero byte within them; the next record follows at 4 + L.

#include <optional>
#include <string>
#include <vector>

namespace korvane {

// The notes as UTF-8 lines, sorted as the list shows them: by their GBK bytes with
// ASCII letters folded to one case, notes of equal key in file order. A length whose
// first byte reads negative as a signed byte (128 or more), or a record that runs past
// the end of the file, ends the list; a text without a zero byte is all of its L bytes;
// a text that is not GBK is left out. nullopt when the file is missing or cannot be
// read whole. The file is found case-insensitively.
std::optional<std::vector<std::string>> ReadUpgradeRecords(const std::string& path);

}  // namespace korvane

/*
 * Reads one list entry per key and puts the entries back by the same index, so both directions
 * depend on the order of kDumuSectKeys.
 */
#include "korvane/document/dumu_sect_settings.h"

#include "korvane/settings/page_values.h"

namespace korvane {

DumuSectChoices LoadDumuSectChoices(const zt::Settings& ini) {
    DumuSectChoices choices{};
    for (size_t i = 0; i < kDumuSectKeys.size(); ++i) choices[i] = ini.Index(kDumuSectKeys[i]);
    return choices;
}

void SaveDumuSectChoices(const DumuSectChoices& choices, zt::Settings& ini) {
    for (size_t i = 0; i < kDumuSectKeys.size(); ++i) PutChoice(ini, kDumuSectKeys[i], choices[i]);
}

}  // namespace korvane

#include "ulmo/smart/tflw_rebuild.h"

void SetTflwEntryRow(tagINSROWS&, const SmartDesign&, int) {}
void GetTflwBedMarks(uint8_t*, const InsRowList&, int) {}
int RebuildTflwRun(tagINSROWS&, const SmartDesign&, int, int, std::vector<InsRowList>&) { return 0; }

#include "ulmo/smart/tflw_color_rows.h"

void OrderTflwRowGauze(const std::vector<tagSUOGU>&, std::vector<tagSUOGU>&, const std::vector<tagSUOGU>&, int) {}
void OrderTflwPartGauze(const std::vector<tagSUOGU>&, std::vector<tagSUOGU>&, const std::vector<tagSUOGU>&, int) {}
void MapTflwMaskToPair(uint16_t*, const uint8_t*, int, int) {}
int MakeTflwColorRows(SmartContext&, const uint8_t*, int, int&, int&, int, std::vector<tagSUOGU>&, int, const uint8_t*) { return 0; }
int MakeTflwTwoPartRows(SmartContext&, const uint8_t*, int, int&, int, int, int&, int, std::vector<tagSUOGU>&,
                        std::vector<tagSUOGU>&, uint8_t, int) { return 0; }
void AddTflwTuckSafe(uint8_t*, int, int, int, int) {}
void MakeTflwLaikaLine(uint8_t*, const uint8_t*, int, int, int) {}

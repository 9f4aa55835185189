#include "ulmo/smart/inlay_code.h"

uint8_t GetBedTranCode(uint8_t code) { return 0; }

uint16_t GetSectEdgeTranMask(const std::vector<tagSUOGU>& sections, const uint8_t* marks, int width,
                             uint8_t passDrt) {
    return 0xFFFF;
}

int CanInlayDotTuck(const uint8_t* row, int left, int right, const tagSUOGU& section) { return 1; }

// The group passes of intarsia mode 3.
#include "ulmo/backend2/ccompile2.h"

int CCompile2::ProcessYintaDat3_ODD1(uint8_t*, int, int, uint8_t**, std::vector<tagSUOGU>,
                                     std::vector<tagSUOGU>, std::vector<tagSUOGU>, uint8_t*,
                                     uint8_t*, int16_t, int16_t, uint8_t*, uint8_t) {
    return 1;
}
int CCompile2::ProcessYintaDat3_EVEN1(uint8_t*, int, int, uint8_t**, std::vector<tagSUOGU>,
                                      std::vector<tagSUOGU>, std::vector<tagSUOGU>, uint8_t*,
                                      uint8_t*, int16_t, int16_t, uint8_t*, uint8_t) {
    return 1;
}
#define STUB(name)                                                                          \
    int CCompile2::name(uint8_t*, int, int, uint8_t**, std::vector<tagSUOGU>,               \
                        std::vector<tagSUOGU>, uint8_t*, uint8_t*, int16_t, int16_t, uint8_t*, \
                        uint8_t) {                                                          \
        return 1;                                                                           \
    }
STUB(ProcessYintaDat3_NUM1)
STUB(ProcessYintaDat3_NUM2)
STUB(ProcessYintaDat3_NUM3)
STUB(ProcessYintaDat3_NUM4)
STUB(ProcessYintaCon3_ODD1)
STUB(ProcessYintaCon3_EVEN1)
STUB(ProcessYintaCon3_NUM1)
STUB(ProcessYintaCon3_NUM2)
STUB(ProcessYintaCon3_NUM3)
STUB(ProcessYintaCon3_NUM4)

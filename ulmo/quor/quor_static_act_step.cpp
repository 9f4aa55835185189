#include <cstring>

#include "ulmo/quor/quor.h"

namespace {

// Racking letters to the left are stored negated (two's complement).
constexpr uint8_t Neg(char letter) { return static_cast<uint8_t>(256 - letter); }

// Shoe knitting gives codes 188-192 other actions: rack both beds right / left by one,
// transfer to the back racked right / left by one, and a plain transfer to the back.
constexpr uint8_t kShoeFirstCode = 188;
constexpr uint8_t kShoeActStep[5][5] = {
    {0, 0, 'a', 'A', 0},
    {0, 0, Neg('A'), Neg('a'), 0},
    {0, 0, 'a', 0, 0},
    {0, 0, Neg('a'), 0, 0},
    {0, 0, 18, 0, 0},
};

}  // namespace

void CQUOR::SetActStepInfo(const uint8_t (*table)[5], uint8_t rdf) {
    if (table == nullptr) return;
    std::memcpy(CCPL::m_bActStep, table, sizeof(CCPL::m_bActStep));
    CCPL::m_bRDF = rdf;
    if (CCPL::m_bShoe != 0)
        std::memcpy(CCPL::m_bActStep[kShoeFirstCode], kShoeActStep, sizeof(kShoeActStep));
}

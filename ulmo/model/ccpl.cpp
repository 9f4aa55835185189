/*
 * Gives the two static tables of CCPL their storage, zeroed.
 */
#include "ulmo/model/ccpl.h"

uint8_t CCPL::m_bActStep[256][5] = {};
uint8_t CCPL::m_nGauzePair[16] = {};

/*
 * Fills three command tables and picks one by machine type. An entry maps a side class and an
 * action class to a command byte. The Init methods append, so they have to run before a lookup
 * through GetCmdTable, and a second run adds copies that a first-match search does not reach.
 */
#include "ulmo/engine/ccompile.h"

// Entries are (command, side class, action class); a lookup takes the first match.

void CCompile::InitCmd() {
    // Action classes 8, 9 and 10 have entries in this table alone. Side 2 with class 3 gives
    // command 6 here and 1 in the other two.
    m_vCmd.insert(m_vCmd.end(), {{0, 0, 0},
                                 {1, 2, 0},
                                 {4, 0, 3},
                                 {6, 2, 3},
                                 {7, 1, 3},
                                 {8, 1, 0},
                                 {10, 0, 4},
                                 {11, 0, 6},
                                 {12, 1, 6},
                                 {13, 1, 4},
                                 {16, 5, 0},
                                 {25, 0, 8},
                                 {22, 0, 9},
                                 {24, 1, 9},
                                 {20, 0, 10},
                                 {21, 1, 10}});
}

// Has no entry for side 0 with class 6, which the other two tables map to 11.
void CCompile::InitVarnCmd() {
    m_vVarnCmd.insert(m_vVarnCmd.end(), {{0, 0, 0},
                                         {0, 0, 3},
                                         {8, 1, 0},
                                         {7, 1, 3},
                                         {13, 1, 4},
                                         {1, 2, 0},
                                         {1, 5, 0},
                                         {1, 2, 3},
                                         {10, 0, 4},
                                         {12, 1, 6}});
}

void CCompile::InitPellCmd() {
    // Side 1 with class 3 gives 8 here, the same as with class 0, where the other tables give 7.
    m_vPellCmd.insert(m_vPellCmd.end(), {{0, 0, 0},
                                         {0, 0, 3},
                                         {8, 1, 0},
                                         {8, 1, 3},
                                         {13, 1, 4},
                                         {1, 2, 0},
                                         {1, 5, 0},
                                         {1, 2, 3},
                                         {11, 0, 6},
                                         {10, 0, 4},
                                         {12, 1, 6}});
}

const std::vector<tagCOMMAND>& CCompile::GetCmdTable() const {
    switch (m_nMacType) {
        case 1:
        case 4:
            return m_vPellCmd;
        case 2:
        case 3:
            return m_vVarnCmd;
        // Types other than 1 to 4 land here, 0 and 5 included.
        default:
            return m_vCmd;
    }
}

#include "ulmo/engine/ccompile.h"

int CCompile::GetSuoguRockNum(const std::vector<SuoguPair>& pairs, int needle) {
    for (const SuoguPair& pair : pairs) {
        const tagSUOGU& left = pair.first;
        const tagSUOGU& right = pair.second;
        if (needle >= left.nStart && needle <= left.nEnd) return right.nEnd - left.nEnd;
        if (needle >= right.nStart && needle <= right.nEnd) {
            return left.nStart - right.nStart;
        }
    }
    return 0;
}

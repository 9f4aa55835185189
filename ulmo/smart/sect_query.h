#pragma once

#include <vector>

#include "ulmo/model/suogu.h"

// Queries on section lists; a section covers the needles start..end inclusive.

// 1 when some needle from..to lies inside two or more sections; else 0.
int HasOverlapSect(const std::vector<tagSUOGU>& sections, int from, int to);

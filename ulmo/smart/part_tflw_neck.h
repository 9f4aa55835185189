#pragma once

#include <cstdint>

#include "ulmo/smart/dropped_neck.h"
#include "ulmo/smart/part_tflw_pass_turn.h"

// The neck opening inside a partial-jacquard pass. At needle n of the along pass of the
// neck carrier (m_nNeckYarn) that reaches the neck marker it pushes the neck rows:
// with neck mode 3 twelve rows knitting the neck and eight dropping it, with the other
// modes a staircase narrowing it needle by needle; carriers parked within the safety
// distance beside the neck move out before and back after. Returns the next needle of
// the walk (the needle beyond the neck when the staircase took the neck needles).
int PartTflwNeckHook(TflwRowWork& w, TflwTurn& t, int n);

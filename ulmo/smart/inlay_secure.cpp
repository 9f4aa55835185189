#include "ulmo/smart/inlay_secure.h"

tagINSROW InlayMoveRow(int width, int k, int n, uint8_t side) { return NewInsRow(width); }

size_t PushInlayMove(InlayRun& run, int k, int n, uint8_t side) { return 0; }

void InlayApproachRun(InlayRun& run, const std::vector<tagSUOGU>& sections, int t, int p, int target,
                      bool entering, bool startSide) {}

void InlayExitRun(InlayRun& run, int first, int last, int target, bool leaving, bool highStart,
                  bool noTurn) {}

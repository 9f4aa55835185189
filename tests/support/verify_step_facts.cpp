// Linked into the test programs that compile designs: every answer the plain walk
// takes from its kept step counts is checked against a fresh count of the row.
#include "ulmo/engine/step_facts.h"

namespace {
const bool kVerifying = (CStepFacts::s_verify = true);
}  // namespace

#pragma once
// What the two rulers share: the pattern view they follow and select in, and what a
// press on either does before it selects.

#include "korvane/document/korvane_doc.h"
#include "platform/ui/mfc/zt_view.h"

namespace korvane {

class CKorvaneView;

// The pattern view of the ruler's document; null without a document or pattern view.
CKorvaneView* RulerPatternView(const zt::ui::ZtView& ruler);

// A press on a ruler: the document's tool becomes 0 and the function-strip view drops
// a pending tool action (the pattern view drops its own when it selects).
void OnRulerPress(const zt::ui::ZtView& ruler, CKorvaneDoc& doc);

}  // namespace korvane

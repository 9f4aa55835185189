#include "korvane/shaping/piece_state.h"

#include "korvane/document/korvane_doc.h"
#include "korvane/document/param_commands.h"

namespace korvane {

CMould& DesignShaping::Form(CKorvaneDoc& doc, bool decMiss) {
    if (!m_form) {
        m_form = std::make_unique<CMould>(doc, decMiss);
        // The carrier-fill tables beside the shaping file only stand in for tables the
        // design does not have: those it holds may have been filled since it was read.
        m_form->ReadArtFile(GetMouldArtPath(doc), doc.GauzeFill() ? nullptr : &doc.GauzeFill());
    }
    return *m_form;
}

}  // namespace korvane

#include "korvane/shaping/piece_state.h"

#include "korvane/document/korvane_doc.h"
#include "korvane/document/param_commands.h"

namespace korvane {

CMould& DesignShaping::Form(CKorvaneDoc& doc, bool decMiss) {
    if (!m_form) {
        m_form = std::make_unique<CMould>(doc, decMiss);
        m_form->ReadArtFile(GetMouldArtPath(doc), &doc.GauzeFill());
    }
    return *m_form;
}

}  // namespace korvane

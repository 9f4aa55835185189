#include "korvane/shaping/piece_state.h"

#include "korvane/document/param_commands.h"

namespace korvane {

CMould& DesignShaping::Form(const CKorvaneDoc& doc, bool decMiss) {
    if (!m_form) {
        m_form = std::make_unique<CMould>(doc, decMiss);
        m_form->ReadArtFile(GetMouldArtPath(doc));
    }
    return *m_form;
}

}  // namespace korvane

#pragma once
// The shaping a design keeps besides its document: the shaping form, made the first time
// it is asked for. The pieces it made live in the document (CKorvaneDoc::Pieces).

#include <memory>

#include "korvane/shaping/mould.h"

namespace korvane {

class DesignShaping {
public:
    // The design's form. The first call makes it and loads the design's shaping file
    // (GetMouldArtPath), and its carrier fill (.yms) into a design that holds no fill
    // tables; decMiss is the start-up DECMISS flag.
    CMould& Form(CKorvaneDoc& doc, bool decMiss);
    // Null until Form was first called.
    CMould* ExistingForm() const { return m_form.get(); }

private:
    std::unique_ptr<CMould> m_form;
};

}  // namespace korvane

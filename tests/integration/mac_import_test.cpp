// A design compiled through the compile driver comes back through the machine-program
// import: the knitted rows as the import's codes, their carrier in the strip, and one
// undo step back to the design as it was.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/mac_import.h"
#include "platform/win/message_box.h"
#include "tests/integration/compiled_project.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace integration_mac_import_test {

using namespace korvane;

struct Contents {
    std::vector<uint8_t> plane0, plane1, strip;
    explicit Contents(const CKorvaneDoc& doc)
        : plane0(doc.GetPlane(0), doc.GetPlane(0) + doc.GetPlaneSize()),
          plane1(doc.GetPlane(1), doc.GetPlane(1) + doc.GetPlaneSize()),
          strip(doc.GetOptData(), doc.GetOptData() + doc.GetOptSize()) {}
};

constexpr int kKnittedRows = 4;           // the compiled design's rows of front knitting
constexpr uint8_t kImportedFrontKnit = 8;  // the import's code of front knitting with a carrier

TEST(MacImportRoundTrip, CompiledProgramsComeBackAsTheirKnittedRows) {
    for (const int controller : {0, 2}) {
        SCOPED_TRACE(controller);
        CompiledProject project;
        CompileProject(project, controller, false);
        ASSERT_TRUE(project.compiled);

        zt::ScriptedMessageBoxes boxes;
        CKorvaneDoc doc;
        doc.CreateCanvas(project.width, 60, 3);
        for (int r = 0; r < doc.GetHeight(); ++r) doc.GetOptData()[r * kStripStride + ZT_OPT::kGauze1] = 5;
        doc.GetPlane(1)[2] = 9;
        const Contents before(doc);
        ASSERT_TRUE(ImportMacFile(doc, project.base + (controller == 0 ? ".con" : ".CNT")));
        EXPECT_TRUE(boxes.shown.empty());
        ASSERT_EQ(doc.GetWidth(), project.width);
        ASSERT_EQ(doc.GetHeight(), 60);

        for (int r = 0; r < doc.GetHeight(); ++r) {
            SCOPED_TRACE(r);
            const bool knitted = r < kKnittedRows;
            const uint8_t* row = doc.GetPlane(0) + r * doc.GetRowStride();
            const uint8_t* opt = doc.GetOptData() + r * kStripStride;
            EXPECT_EQ(std::vector<uint8_t>(row, row + doc.GetWidth()),
                      std::vector<uint8_t>(doc.GetWidth(), knitted ? kImportedFrontKnit : 0));
            EXPECT_EQ(opt[ZT_OPT::kGauze1], knitted ? 1 : 0);
            // The density plane held 1 on the knitted needles.
            EXPECT_EQ(opt[ZT_OPT::kKnitDumu], knitted ? 1 : 0);
            EXPECT_EQ(opt[ZT_OPT::kEndMark], r == kKnittedRows - 1 ? 1 : 0);
        }
        EXPECT_EQ(Contents(doc).plane1, before.plane1);
        EXPECT_TRUE(doc.IsModified());

        ASSERT_EQ(doc.UndoRing().GetSlotFlags(doc.UndoRing().GetCurIndex()), kUndoFlagPlane0 | kUndoFlagStrip);
        ASSERT_TRUE(OnUndo(doc));
        EXPECT_EQ(Contents(doc).plane0, before.plane0);
        EXPECT_EQ(Contents(doc).strip, before.strip);
        EXPECT_FALSE(doc.UndoRing().CanUndo());
    }
}

}  // namespace integration_mac_import_test
}  // namespace zt_test

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "korvane/document/companion_bmp.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "korvane/document/project_file_format.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/korvane/document/project_test_designs.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

// Damaged project files: every truncation and a few hundred bit flips of a small
// project and of its plane-0 picture. Each open must end cleanly: either it succeeds,
// or it says why and leaves the open document exactly as it was.
namespace project_file_fuzz_test {

using korvane::CKorvaneDoc;
using korvane_test::Bytes;
using korvane_test::DocState;
using korvane_test::MakeDesign;

class DamagedProject : public ::testing::Test {
protected:
    void SetUp() override {
        CKorvaneDoc saved = MakeDesign(0, 5, 3);
        ASSERT_EQ(korvane::WriteSchFile(saved, base), 1);
        sch = zt_test::ReadAll(base + ".sch").value();
        bmp = zt_test::ReadAll(base + ".bmp").value();
        before = DocState(open);
    }
    void TearDown() override {
        zt::WriteFileAtomic(base + ".sch", sch);
        zt::WriteFileAtomic(base + ".bmp", bmp);
    }

    // Opens the project with file replaced by bytes. A failed open must have shown a
    // message and changed nothing.
    bool OpenWith(const std::string& file, const Bytes& bytes, const std::string& what) {
        EXPECT_TRUE(zt_test::WriteBinaryFile(file, bytes)) << what;
        zt::ScriptedMessageBoxes boxes;
        const bool ok = korvane::OnOpenDocument(open, base + ".sch");
        if (!ok) {
            EXPECT_FALSE(boxes.shown.empty()) << what;
            EXPECT_EQ(DocState(open), before) << what;
        }
        if (ok) open = MakeDesign(3, 4, 6);  // back to the document the next open must keep
        messages = boxes.shown.size();
        return ok;
    }

    zt_test::ScopedProgramFolder dir;
    std::string base = dir / "p";
    Bytes sch;
    Bytes bmp;
    CKorvaneDoc open = MakeDesign(3, 4, 6);
    Bytes before;
    size_t messages = 0;
};

// Deterministic positions and bits.
struct Lcg {
    uint32_t state;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

TEST_F(DamagedProject, EveryTruncationOfTheProjectFile) {
    for (size_t n = 0; n < sch.size(); ++n) {
        const std::string what = "sch cut to " + std::to_string(n);
        const bool ok = OpenWith(base + ".sch", Bytes(sch.begin(), sch.begin() + n), what);
        // Without its whole header nothing opens; with it the design opens from its
        // pictures and the lost tables are reported.
        EXPECT_EQ(ok, n >= korvane::kSchHeaderSize) << what;
        EXPECT_EQ(messages, 1u) << what;
    }
}

TEST_F(DamagedProject, EveryTruncationOfThePlanePicture) {
    for (size_t n = 0; n < bmp.size(); ++n) {
        const std::string what = "bmp cut to " + std::to_string(n);
        EXPECT_FALSE(OpenWith(base + ".bmp", Bytes(bmp.begin(), bmp.begin() + n), what)) << what;
    }
}

TEST_F(DamagedProject, BitFlipsInTheProjectFile) {
    Lcg lcg{12345};
    for (int i = 0; i < 300; ++i) {
        Bytes damaged = sch;
        const size_t at = lcg.Next() % damaged.size();
        damaged[at] ^= static_cast<uint8_t>(1u << (lcg.Next() % 8));
        OpenWith(base + ".sch", damaged, "sch flip at " + std::to_string(at));
    }
}

TEST_F(DamagedProject, BitFlipsInThePlanePictureHeader) {
    // Flips in the headers (the palette and pixels are not checked by anything).
    Lcg lcg{777};
    int refused = 0;
    for (int i = 0; i < 300; ++i) {
        Bytes damaged = bmp;
        const size_t at = lcg.Next() % 54;
        damaged[at] ^= static_cast<uint8_t>(1u << (lcg.Next() % 8));
        if (!OpenWith(base + ".bmp", damaged, "bmp flip at " + std::to_string(at))) ++refused;
    }
    EXPECT_GT(refused, 0);
}

TEST(DamagedBmp, RandomBytesNeverReadOutsideTheFile) {
    Lcg lcg{99};
    for (int i = 0; i < 500; ++i) {
        Bytes file(lcg.Next() % 1200);
        for (uint8_t& b : file) b = static_cast<uint8_t>(lcg.Next());
        if (file.size() >= 2) {
            file[0] = 'B';
            file[1] = 'M';
        }
        if (file.size() >= 30) {
            // Small sizes and real pixel depths, so the checks past the header are reached.
            file[18] = static_cast<uint8_t>(lcg.Next() % 40);
            file[19] = file[20] = file[21] = 0;
            file[22] = static_cast<uint8_t>(lcg.Next() % 40);
            file[23] = file[24] = file[25] = 0;
            file[28] = static_cast<uint8_t>(8 * (1 + lcg.Next() % 4));
            file[29] = 0;
        }
        korvane::BmpCodes picture;
        if (korvane::DecodeBmpCodes(file, picture)) {
            EXPECT_EQ(picture.codes.size(),
                      static_cast<size_t>((picture.width + 3) & ~3) * picture.height);
        }
    }
}

}  // namespace project_file_fuzz_test

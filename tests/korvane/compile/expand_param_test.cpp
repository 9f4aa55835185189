// The compile places the piece on the bed: centred alone, or beside one continuation
// piece around the bed's middle.

#include "korvane/compile/expand_param.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace expand_param_test {

// Checks FillExpandParam, which turns the bed size, the piece width and the document's
// continuation flags into needle ranges in two blocks of the document. Each test builds a document
// with MakeDoc, runs the fill and compares the outcome with fixed numbers or with a second
// document built the same way and left alone. ExpectSegment looks at one segment of the expand
// block, while BytesOf turns a whole block into bytes, so that a change anywhere in it shows.
template <typename T>
std::vector<uint8_t> BytesOf(const T& block) {
    std::vector<uint8_t> b(sizeof(T));
    std::memcpy(b.data(), &block, sizeof(T));
    return b;
}

// The member order is that of the braced expectations: {2, 271, 470, 1, 200} is command 2, bed 271
// to 470, flw 1 to 200.
struct Segment {
    int16_t command, bedStart, bedEnd, flwStart, flwEnd;
};
Segment SegmentOf(const CKorvaneDoc& doc, int k) {
    const tagEXPANDPARAM& p = doc.ExpandParam();
    return {p.nCommand[k], p.nBedStart[k], p.nBedEnd[k], p.nFlwStart[k], p.nFlwEnd[k]};
}
void ExpectSegment(const CKorvaneDoc& doc, int k, Segment want, const char* what) {
    const Segment got = SegmentOf(doc, k);
    EXPECT_EQ(got.command, want.command) << what;
    EXPECT_EQ(got.bedStart, want.bedStart) << what;
    EXPECT_EQ(got.bedEnd, want.bedEnd) << what;
    EXPECT_EQ(got.flwStart, want.flwStart) << what;
    EXPECT_EQ(got.flwEnd, want.flwEnd) << what;
}

// A document whose blocks hold recognisable values everywhere but the enable flags.
CKorvaneDoc MakeDoc(std::initializer_list<uint8_t> enable) {
    CKorvaneDoc doc;
    tagEXPANDPARAM& p = doc.ExpandParam();
    for (int k = 0; k < 12; ++k) {
        // Each segment gets its own values, such as 903 and -4 for k = 3, so a segment overwritten
        // with another's values cannot pass for a kept one.
        p.nCommand[k] = static_cast<int16_t>(900 + k);
        const auto v = static_cast<int16_t>(-1 - k);
        p.nBedStart[k] = p.nBedEnd[k] = p.nFlwStart[k] = p.nFlwEnd[k] = v;
    }
    tagNEXTPIECE& next = doc.NextPiece();
    for (int i = 0; i < 7; ++i) {
        next.nStart[i] = static_cast<uint16_t>(1000 + i);
        next.nEnd[i] = static_cast<uint16_t>(2000 + i);
        next.bEnable[i] = 0;
    }
    int i = 0;
    // Flags fill the entries from index 0 and the rest stay 0, so {0, 0, 1} enables entry 2 alone.
    // A list may hold at most seven.
    for (uint8_t flag : enable) next.bEnable[i++] = flag;
    return doc;
}

TEST(ExpandParam, WithoutContinuationPiecesThePieceIsCentred) {
    struct Case {
        int N, w;
        int16_t start, end;
    };
    const Case cases[] = {
        {520, 200, 161, 360},
        {521, 200, 161, 360},
        {199, 200, 1, 200},  // (-1) / 2 is 0: division toward zero
        {100, 103, 0, 102},  // (-3) / 2 is -1
    };
    for (const Case& c : cases) {
        CKorvaneDoc doc = MakeDoc({});
        const CKorvaneDoc before = MakeDoc({});
        FillExpandParam(doc, c.N, c.w);
        // The start is (N - w) / 2 + 1 and the end is start + w - 1: 521 and 200 give 321 / 2 =
        // 160, hence 161 to 360, the same as for 520.
        ExpectSegment(doc, 0, {1, c.start, c.end, 1, static_cast<int16_t>(c.w)}, "segment 1");
        for (int k = 1; k < 12; ++k) ExpectSegment(doc, k, SegmentOf(before, k), "others kept");
        EXPECT_EQ(BytesOf(doc.NextPiece()), BytesOf(before.NextPiece()));
    }
}

TEST(ExpandParam, OneContinuationPieceLiesBesideThePiece) {
    CKorvaneDoc doc = MakeDoc({0, 0, 1});
    const CKorvaneDoc before = MakeDoc({0, 0, 1});
    FillExpandParam(doc, 520, 200);

    // The middle of 520 is 260. The first piece ends 16 needles before it, at 244, and starts at
    // 244 - 200 + 1 = 45; the second starts 11 after it, at 271.
    ExpectSegment(doc, 0, {1, 45, 244, 1, 200}, "first piece");
    ExpectSegment(doc, 1, {2, 271, 470, 1, 200}, "second piece");
    for (int k = 2; k < 12; ++k) ExpectSegment(doc, k, SegmentOf(before, k), "others kept");

    const tagNEXTPIECE& next = doc.NextPiece();
    // The range also goes back into the entry whose flag was set, index 2 here, although the piece
    // is segment 1 of the expand block.
    EXPECT_EQ(next.nStart[2], 271);
    EXPECT_EQ(next.nEnd[2], 470);
    for (int i : {0, 1, 3, 4, 5, 6}) {
        EXPECT_EQ(next.nStart[i], 1000 + i);
        EXPECT_EQ(next.nEnd[i], 2000 + i);
    }
}

TEST(ExpandParam, OnlyTheFlagOneMarksAPiece) {
    // Flag 2 does not count as a piece, but the block is no longer all zero.
    CKorvaneDoc doc = MakeDoc({2, 1});
    FillExpandParam(doc, 520, 200);
    EXPECT_EQ(doc.NextPiece().nStart[1], 271);
    EXPECT_EQ(doc.NextPiece().nStart[0], 1000);
    ExpectSegment(doc, 1, {2, 271, 470, 1, 200}, "second piece");
}

TEST(ExpandParam, NothingChangesWhenThePiecesDoNotFit) {
    struct Case {
        std::initializer_list<uint8_t> enable;
        int N, w;
        bool changes;
    };
    const Case cases[] = {
        {{1}, 520, 260, false},  // 260 * 2 + 15 > 520
        {{1}, 520, 244, true},   // first piece 1-244, second 271-514
        {{1}, 520, 245, false},  // passes the width test, but would start at needle 0
        {{1}, 515, 250, false},  // likewise, from needle -8
        {{1, 1}, 2000, 100, false},  // three pieces
        {{2}, 520, 200, false},       // no flag of 1
        {{0, 0, 0, 0, 0, 0, 3}, 520, 200, false},
    };
    for (const Case& c : cases) {
        CKorvaneDoc doc = MakeDoc(c.enable);
        const CKorvaneDoc before = MakeDoc(c.enable);
        FillExpandParam(doc, c.N, c.w);
        // Both blocks count, so a refused layout must leave the segments and the next-piece ranges
        // alike untouched.
        const bool changed = BytesOf(doc.ExpandParam()) != BytesOf(before.ExpandParam()) ||
                             BytesOf(doc.NextPiece()) != BytesOf(before.NextPiece());
        EXPECT_EQ(changed, c.changes) << "N " << c.N << " w " << c.w;
    }
}

}  // namespace expand_param_test
}  // namespace korvane

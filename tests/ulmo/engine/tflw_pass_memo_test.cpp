// The notes the needle walk leaves of its jacquard colour passes for the control walk.

#include <gtest/gtest.h>

#include <vector>

#include "ulmo/engine/tflw_pass_memo.h"

namespace zt_test {
namespace tflw_pass_memo_test {

using Key = CTflwPassMemo::Key;

bool operator==(const tagCODEINFO& a, const tagCODEINFO& b) {
    return a.nNeedle == b.nNeedle && a.bCode == b.bCode && a.bCam == b.bCam;
}

// Notes a pass whose needles gave records acts and the cam codes after the first
// `kept` of cam.
void NotePass(CTflwPassMemo& memo, const Key& key, std::initializer_list<tagACTINFO> acts,
              const CCam& cam, int kept, bool elastic, bool backed, bool extra = false) {
    std::vector<tagACTINFO>& records = memo.Records();
    records.assign(acts);
    memo.Note(key, cam, kept, elastic, backed, extra);
}

TEST(TflwPassMemo, PassesComeBackInOrderWithTheirRecordsAndNewCamCodes) {
    CTflwPassMemo memo;
    CCam cam;
    cam.AddCodeInfo({3, 9, 4});  // a code of the row from before the pass
    cam.AddCodeInfo({7, 12, 5});
    cam.AddCodeInfo({8, 13, 6});
    const Key first{4, 1, 0, 2, 10, 1};
    const Key second{4, 17, 1, 2, 12, 3};
    NotePass(memo, first, {{1, 1}, {4, 5}}, cam, 1, false, true);
    NotePass(memo, second, {{5, 2}}, cam, 3, true, false, true);

    const CTflwPassMemo::Pass* a = memo.Take(first);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(std::vector<tagACTINFO>(memo.Acts(*a).begin(), memo.Acts(*a).end()),
              (std::vector<tagACTINFO>{{1, 1}, {4, 5}}));
    const std::vector<tagCODEINFO> cams(memo.Cams(*a).begin(), memo.Cams(*a).end());
    ASSERT_EQ(cams.size(), 2u);
    EXPECT_TRUE(cams[0] == (tagCODEINFO{7, 12, 5}));
    EXPECT_TRUE(cams[1] == (tagCODEINFO{8, 13, 6}));
    EXPECT_FALSE(a->elastic);
    EXPECT_TRUE(a->backed);
    EXPECT_FALSE(a->extra);

    const CTflwPassMemo::Pass* b = memo.Take(second);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(memo.Acts(*b).size(), 1u);
    EXPECT_TRUE(memo.Cams(*b).empty());
    EXPECT_TRUE(b->elastic);
    EXPECT_FALSE(b->backed);
    EXPECT_TRUE(b->extra);
    EXPECT_EQ(memo.Take(second), nullptr);  // each note is taken once
}

TEST(TflwPassMemo, APassUnlikeTheNextNoteIsLaidAnew) {
    CTflwPassMemo memo;
    CCam cam;
    const Key key{2, 1, 0, 0, 6, 0};
    NotePass(memo, key, {{1, 1}}, cam, 0, false, false);

    // Any part of the key that differs: the walks went apart.
    for (Key other : {Key{3, 1, 0, 0, 6, 0}, Key{2, 2, 0, 0, 6, 0}, Key{2, 1, 1, 0, 6, 0},
                      Key{2, 1, 0, 1, 6, 0}, Key{2, 1, 0, 0, 7, 0}, Key{2, 1, 0, 0, 6, 1}}) {
        EXPECT_EQ(memo.Take(other), nullptr);
    }
    EXPECT_NE(memo.Take(key), nullptr);

    NotePass(memo, key, {{1, 1}}, cam, 0, false, false);
    memo.Clear();  // a new needle walk
    EXPECT_EQ(memo.Take(key), nullptr);
}

}  // namespace tflw_pass_memo_test
}  // namespace zt_test

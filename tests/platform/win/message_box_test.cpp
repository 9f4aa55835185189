/*
 * Exercises the three ways a message box gets its answer: from the default button worked out of
 * the type bits, from an installed handler, or from a script of queued answers. With no handler
 * set, the caption and text go to stderr and the default button is the answer. The handler is
 * shared state, so a test that sets one by hand must put the previous one back, while scripted
 * boxes do so when they go out of scope.
 */
#include "platform/win/message_box.h"

#include <gtest/gtest.h>

namespace message_box_test {

TEST(MessageBox, DefaultButtonFollowsTypeAndDefaultFlag) {
    struct Case {
        uint32_t type;
        int button;
    };
    // A default flag that points past the last button falls back to the first: MB_YESNO has two
    // buttons, so MB_DEFBUTTON3 gives IDYES, while MB_YESNOCANCEL has a third and gives IDCANCEL.
    // Icon bits must not affect the result.
    const Case cases[] = {
        {zt::MB_OK, zt::IDOK},
        {zt::MB_OK | zt::MB_DEFBUTTON2, zt::IDOK},
        {zt::MB_OKCANCEL | zt::MB_ICONQUESTION, zt::IDOK},
        {zt::MB_OKCANCEL | zt::MB_DEFBUTTON2, zt::IDCANCEL},
        {zt::MB_YESNO | zt::MB_ICONWARNING, zt::IDYES},
        {zt::MB_YESNO | zt::MB_DEFBUTTON2, zt::IDNO},
        {zt::MB_YESNO | zt::MB_DEFBUTTON3, zt::IDYES},
        {zt::MB_YESNOCANCEL, zt::IDYES},
        {zt::MB_YESNOCANCEL | zt::MB_DEFBUTTON2, zt::IDNO},
        {zt::MB_YESNOCANCEL | zt::MB_DEFBUTTON3 | zt::MB_ICONINFORMATION, zt::IDCANCEL},
        {zt::MB_RETRYCANCEL | zt::MB_ICONERROR, zt::IDRETRY},
        {zt::MB_RETRYCANCEL | zt::MB_DEFBUTTON2, zt::IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(zt::DefaultButton(c.type), c.button);
    }
}

TEST(MessageBox, WithoutHandlerWritesToStderr) {
    // Setting a handler returns the one it replaces, which is what makes the restore below
    // possible.
    const zt::MessageBoxHandler previous = zt::SetMessageBoxHandler(nullptr);
    testing::internal::CaptureStderr();
    const int answer = zt::MessageBox("编译通过", "信息", zt::MB_YESNO | zt::MB_DEFBUTTON2);
    const std::string err = testing::internal::GetCapturedStderr();
    zt::SetMessageBoxHandler(previous);
    EXPECT_EQ(answer, zt::IDNO);
    EXPECT_EQ(err, "信息: 编译通过\n");
}

TEST(MessageBox, ScriptRecordsAndAnswersInOrder) {
    zt::ScriptedMessageBoxes boxes;
    // Answers are used up first in, first out, one for each box.
    boxes.Answer(zt::IDNO);
    boxes.Answer(zt::IDCANCEL);
    EXPECT_EQ(zt::MessageBox("save?", "Draw1", zt::MB_YESNOCANCEL), zt::IDNO);
    EXPECT_EQ(zt::MessageBox("again?", "Draw1", zt::MB_YESNOCANCEL), zt::IDCANCEL);
    // Script exhausted: the default button.
    EXPECT_EQ(zt::MessageBox("retry?", "", zt::MB_RETRYCANCEL | zt::MB_DEFBUTTON2), zt::IDCANCEL);
    // The box answered by default is recorded too, hence three. The indexing below relies on this
    // count.
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].text, "save?");
    EXPECT_EQ(boxes.shown[0].caption, "Draw1");
    EXPECT_EQ(boxes.shown[0].type, zt::MB_YESNOCANCEL);
    EXPECT_EQ(boxes.shown[2].text, "retry?");
    EXPECT_EQ(boxes.shown[2].type, zt::MB_RETRYCANCEL | zt::MB_DEFBUTTON2);
}

TEST(MessageBox, ScriptsNestAndRestoreThePreviousHandler) {
    int calls = 0;
    const zt::MessageBoxHandler previous =
        zt::SetMessageBoxHandler([&](std::string_view, std::string_view, uint32_t) {
            // Captures a local by reference, so this handler must be gone before the test returns.
            ++calls;
            return zt::IDRETRY;
        });
    {
        zt::ScriptedMessageBoxes outer;
        {
            zt::ScriptedMessageBoxes inner;
            inner.Answer(zt::IDYES);
            EXPECT_EQ(zt::MessageBox("a", "c", zt::MB_YESNO), zt::IDYES);
            EXPECT_EQ(outer.shown.size(), 0u);
        }
        zt::MessageBox("b", "c", zt::MB_OK);
        ASSERT_EQ(outer.shown.size(), 1u);
        EXPECT_EQ(outer.shown[0].text, "b");
    }
    // An OK box has no Retry button, so IDRETRY can only come from the handler above. One call in
    // total shows that neither script passed its boxes on.
    EXPECT_EQ(zt::MessageBox("c", "c", zt::MB_OK), zt::IDRETRY);
    EXPECT_EQ(calls, 1);
    zt::SetMessageBoxHandler(previous);
}

}  // namespace message_box_test

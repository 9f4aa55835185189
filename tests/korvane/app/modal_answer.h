#pragma once
// Answering the modal dialog a command shows from inside its ShowModal.

#include <functional>

#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/when_modal.h"

namespace korvane_test {

// Runs `script` on the modal dialog of type Dialog once it is up, then presses `button`.
template <typename Dialog>
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(Dialog&)> script, int button = zt::IDOK)
        : watch_([this, script, button](Dialog& dialog) {
              script(dialog);
              answered = true;
              number_test::Press(&dialog, button);
          }) {}
    bool answered = false;

private:
    zt_test::WhenModal<Dialog> watch_;
};

}  // namespace korvane_test

/*
 * Stands in for the compile's window and keeps what the compile reports, so that a test can read
 * it back afterwards. Mode changes, hiding and the close button share one ordered list, while text
 * lines go with their colours into another, so the order between the two lists is not kept. The
 * two public flags are answers the test sets before the run.
 */
#pragma once
// Test helper: a compile host that records its lines, modes and the compiler's
// messages.

#include <string>
#include <utility>
#include <vector>

#include "korvane/compile/compile_host.h"
#include "platform/win/messages.h"

namespace korvane {

class RecordingHost : public CCompileHost {
public:
    void ShowMode(int mode) override { events.push_back("mode " + std::to_string(mode)); }
    void Hide() override { events.push_back("hide"); }
    // Counted apart, so comparisons of the event list do not depend on the number of progress
    // steps.
    void StepProgress() override { ++progressSteps; }
    void ShowCloseButton() override { events.push_back("close button"); }
    void AddLine(const std::string& text, InfoColour colour) override {
        lines.emplace_back(text, colour);
    }
    void SetWarnCount(int count) override { warnCount = count; }
    bool CloseAfterSuccess() const override { return closeAfterSuccess; }
    bool ShoeKnitting() const override { return shoeKnitting; }
    zt::MessageTarget* OutputWindow() override { return &output; }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& l : lines) texts.push_back(l.first);
        return texts;
    }
    std::vector<std::string> RedTexts() const {
        std::vector<std::string> texts;
        for (const auto& l : lines) {
            if (l.second == InfoColour::Red) texts.push_back(l.first);
        }
        return texts;
    }

    std::vector<std::pair<std::string, InfoColour>> lines;
    std::vector<std::string> events;
    // -1 means that no count was set, which differs from a count of 0.
    int warnCount = -1;
    bool closeAfterSuccess = false;
    bool shoeKnitting = false;
    int progressSteps = 0;
    zt::MessageRecorder output;
};

}  // namespace korvane

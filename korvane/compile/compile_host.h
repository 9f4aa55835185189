#pragma once

#include <string>

#include "platform/win/messages.h"

namespace korvane {

// Colours of the information window's lines.
enum class InfoColour { Normal = 0, Red = 1, Blue = 2 };

// The compile host dialog as the compile driver sees it: its modes, its buttons and its
// information window. The window layer implements it with the dialog; tests record.
class CCompileHost {
public:
    virtual ~CCompileHost() = default;

    // Modes of the host: 1 the option sheet ("解译"), 2 small-figure expansion
    // ("展开小图"), 3 the information window ("信息视窗", reset to its first line).
    virtual void ShowMode(int mode) = 0;
    virtual void Hide() = 0;
    // One step of the small-figure expansion's progress bar (mode 2).
    virtual void StepProgress() = 0;
    // Shows the button "关闭(&O)".
    virtual void ShowCloseButton() = 0;
    // A line of the information window.
    virtual void AddLine(const std::string& text, InfoColour colour) = 0;
    // The warning total of the information window.
    virtual void SetWarnCount(int count) = 0;
    // The option "解译成功后自动关闭对话框" of the machine-type page.
    virtual bool CloseAfterSuccess() const = 0;
    // The program's shoe-knitting switch, which the machine-type page may just have
    // changed.
    virtual bool ShoeKnitting() const = 0;
    // The information window as the compiler's output window: it receives the status
    // messages WM_USER+103, +109 and +110.
    virtual zt::MessageTarget* OutputWindow() = 0;
};

}  // namespace korvane

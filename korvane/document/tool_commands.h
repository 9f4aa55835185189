#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The design's tool and mode commands (32763-32821): which tool a command makes current,
// the replace-colour, mask and copy-codes modes, and what is passed on to the views;
// with the enabling and ticks of 32720-32821.
namespace korvane {

class CKorvaneDoc;

inline constexpr int kFirstToolCommand = 32763;
inline constexpr int kLastToolCommand = 32821;
inline constexpr int kFirstToolUpdate = 32720;

// The tool command `command` selects; nullopt for another command.
std::optional<uint8_t> ToolOfCommand(int command);

// Whether the command hub takes `command`: 32763-32821 but compile (32780) and the DAT
// import (32806), which have handlers of their own.
bool IsToolHubCommand(int command);

// The drawing tools: the points, lines, rectangles, ellipses and diamonds (3-10), the
// polyline (33) and the curve (34).
bool IsDrawingTool(uint8_t tool);

// What the hub asks of the design's views; it exists only while both the pattern view
// and the function-strip view do.
class ToolCommandViews {
public:
    virtual ~ToolCommandViews() = default;

    // The pattern view's current plane (0-2).
    virtual int PatternLayer() const = 0;
    virtual bool PatternBoxValid() const = 0;
    virtual bool StripBoxValid() const = 0;
    virtual bool ShiftDown() const = 0;

    // A command for the pattern view (32775, 32777, 32797) or the strip view (32778,
    // 32779, 32811, 32812), handled there alone.
    virtual void SendToPatternView(int command) = 0;
    virtual void SendToStripView(int command) = 0;
    // 32816-32819 in the pattern view; the layer tab follows its current plane.
    virtual void SwitchLayer(int command) = 0;
    // 32809 or 32810 on the pattern view's box, or on the strip view's.
    virtual void FlipPatternBlock(int command) = 0;
    virtual void FlipStripBlock(int command) = 0;
    // 32781 inside the pattern view's box, 32782 outside it, 32783 the whole layer.
    virtual void EraseLayer(int command) = 0;
    // The row copy, polyline and curve tools: the pattern view ends a shape in
    // progress, so that the next press starts a new one; the curve also forgets its
    // three points.
    virtual void EndShape() = 0;
    virtual void ResetCurvePoints() = 0;
    // The magic wand was chosen, also again: the pattern view starts a new, empty region.
    virtual void ResetWand() = 0;
    // The mask mode's colour-selection panel: shown (tool 0 current, the old tool the
    // previous one) or hidden.
    virtual void ShowColorSelection(bool show) = 0;
    // The replace-colour dialog for the pattern view in replace mode, listing the codes
    // whose byte is 1.
    virtual void ShowReplaceColorDlg(const std::array<uint8_t, 256>& present) = 0;
    // Hides the replace-colour dialog when it exists.
    virtual void HideReplaceColorDlg() = 0;
    virtual void RedrawAllViews() = 0;
    // The tool changed: the views drop what a pending action holds.
    virtual void ForgetPendingActions() = 0;
    // The text tool was left: the pattern view's text box goes without writing.
    virtual void DestroyTextEdit() = 0;
};

// One hub command (IsToolHubCommand).
void OnToolCommand(CKorvaneDoc& doc, ToolCommandViews& views, int command);

// The views' state the enabling and ticks depend on.
struct ToolViewState {
    bool patternBoxValid = false;
    bool stripBoxValid = false;
    bool pasteBlock = false;  // the paste buffer holds a block
    bool carrierOverlay = false;
    int currentLayer = 0;
};

struct ToolCommandUpdate {
    bool enable = true;
    std::optional<bool> check;  // unset: the item is no switch
};

// The state of `command` in 32720-32821; nullopt for a command the hub leaves to others.
std::optional<ToolCommandUpdate> OnUpdateToolCommand(const CKorvaneDoc& doc,
                                                     const ToolViewState& views, int command);

}  // namespace korvane

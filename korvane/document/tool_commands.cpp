/*
 * Translates command numbers into document state and calls on the views. OnToolCommand first
 * applies the command, either by making its tool current or through a switch, and then runs
 * closing steps that compare the tool before and after, settle the replace-colour mode and dismiss
 * the dialog and text box. Those steps read the document again, so their order matters.
 * OnUpdateToolCommand works out what is enabled or ticked from the same tool table and mode bits,
 * and changes nothing.
 */
#include "korvane/document/tool_commands.h"

#include <algorithm>

#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace {

struct ToolCommandEntry {
    int command;
    uint8_t tool;
};

// Tools 15, 25-27 are set by no command.
constexpr ToolCommandEntry kToolCommands[] = {
    {32798, 0},  {32776, 1},  {32785, 2},  {32786, 3},  {32787, 4},  {32788, 5},  {32789, 6},
    {32790, 7},  {32791, 8},  {32792, 9},  {32793, 10}, {32794, 11}, {32795, 12}, {32796, 13},
    {32799, 14}, {32800, 16}, {32801, 17}, {32802, 18}, {32803, 19}, {32804, 20}, {32805, 21},
    {32808, 22}, {32813, 23}, {32820, 24}, {32772, 28}, {32773, 29}, {32774, 30}, {32821, 31},
    {32770, 32}, {32769, 33}, {32768, 34}, {32764, 35}, {32767, 36}, {32763, 37}, {32722, 38},
};

// These repeat tool numbers of the table above, so an entry and its constant must change together.
constexpr uint8_t kPasteTool = 1;
constexpr uint8_t kTextTool = 14;
constexpr uint8_t kRowCopyTool = 31;
constexpr uint8_t kWandTool = 32;
constexpr uint8_t kPolylineTool = 33;
constexpr uint8_t kCurveTool = 34;
constexpr uint8_t kReplaceDialogTool = 37;
constexpr uint8_t kFormatBrushTool = 38;

enum : int {
    kUndo = 32720,
    kRedo = 32721,
    kFormatBrush = 32722,
    kAutoShapeSigns = 32762,
    kReplaceColor = 32771,
    kCopy = 32775,
    kPaste = 32776,
    kCut = 32777,
    kCompile = 32780,
    kEraseInside = 32781,
    kEraseOutside = 32782,
    kEraseAll = 32783,
    kShowStitch = 32784,
    kSetFont = 32797,
    kImportDat = 32806,
    kMaskColor = 32807,
    kFlipLeftRight = 32809,
    kFlipUpDown = 32810,
    kStripCopy = 32811,
    kStripCut = 32812,
    kCopyOtherCodes = 32814,
    kCopyChosenCodes = 32815,
    kCarrierOverlay = 32816,
    kFirstLayer = 32817,
    kLastLayer = 32819,
};


// 1 for every code found in the cells of `layer`.
std::array<uint8_t, 256> CodesInLayer(const CKorvaneDoc& doc, int layer) {
    std::array<uint8_t, 256> present{};
    const uint8_t* plane = doc.GetPlane(layer);
    if (plane == nullptr) return present;
    const auto width = static_cast<size_t>(doc.GetWidth());
    const auto stride = static_cast<size_t>(doc.GetRowStride());
    for (size_t row = 0; row < static_cast<size_t>(doc.GetHeight()); ++row) {
        const uint8_t* cells = plane + row * stride;
        // Cells are read up to the width, not the stride, so padding bytes add no codes.
        for (size_t column = 0; column < width; ++column) present[cells[column]] = 1;
    }
    return present;
}

// 32814 and 32815 set their copy-codes mode, or 0 when it is already set.
void ToggleCopyMode(CKorvaneDoc& doc, uint8_t mode) {
    doc.SetCopyMode(doc.GetCopyMode() == mode ? 0 : mode);
}

}  // namespace

std::optional<uint8_t> ToolOfCommand(int command) {
    const auto* it =
        std::find_if(std::begin(kToolCommands), std::end(kToolCommands),
                     [&](const ToolCommandEntry& entry) { return entry.command == command; });
    if (it == std::end(kToolCommands)) return std::nullopt;
    return it->tool;
}

bool IsDrawingTool(uint8_t tool) { return (tool >= 3 && tool <= 10) || tool == 33 || tool == 34; }

// The tool table also holds 32722, which lies below this range, so having a tool does not by
// itself make a command a hub command.
bool IsToolHubCommand(int command) {
    return command >= kFirstToolCommand && command <= kLastToolCommand && command != kCompile &&
           command != kImportDat;
}

void OnToolCommand(CKorvaneDoc& doc, ToolCommandViews& views, int command) {
    const uint8_t oldTool = doc.GetCurTool();
    if (const std::optional<uint8_t> tool = ToolOfCommand(command)) {
        doc.SetCurTool(*tool);
        // Runs also when the tool was already current, since the old tool is not compared here.
        if (*tool == kRowCopyTool || *tool == kPolylineTool || *tool == kCurveTool) views.EndShape();
        if (*tool == kCurveTool) views.ResetCurvePoints();
    } else {
        switch (command) {
            case kReplaceColor:
                // The XOR flips this mode and the AND clears the other, so the two are not left on
                // together: from mask mode, the command gives replace mode alone.
                doc.SetModeBits((doc.GetModeBits() ^ kModeReplaceColor) & ~kModeMaskColor);
                if ((doc.GetModeBits() & kModeReplaceColor) != 0)
                    views.ShowReplaceColorDlg(CodesInLayer(doc, views.PatternLayer()));
                else
                    views.HideReplaceColorDlg();
                break;
            case kMaskColor:
                doc.SetModeBits((doc.GetModeBits() ^ kModeMaskColor) & ~kModeReplaceColor);
                views.ShowColorSelection((doc.GetModeBits() & kModeMaskColor) != 0);
                break;
            case kCopy:
            case kCut:
            case kSetFont: views.SendToPatternView(command); break;
            case kStripCopy:
            case kStripCut: views.SendToStripView(command); break;
            case kShowStitch:
                doc.SetShowStitch(doc.GetShowStitch() != 0 ? 0 : 1);
                views.RedrawAllViews();
                break;
            case kEraseInside:
            case kEraseOutside:
            case kEraseAll: views.EraseLayer(command); break;
            // A single valid box is flipped whatever Shift says; with none, nothing happens.
            case kFlipLeftRight:
            case kFlipUpDown:
                // With boxes in both views Shift chooses the strip's.
                if (views.StripBoxValid() && (!views.PatternBoxValid() || views.ShiftDown()))
                    views.FlipStripBlock(command);
                else if (views.PatternBoxValid())
                    views.FlipPatternBlock(command);
                break;
            case kCopyOtherCodes: ToggleCopyMode(doc, 2); break;
            case kCopyChosenCodes: ToggleCopyMode(doc, 1); break;
            default:
                // Commands without a case do nothing here but still pass through the closing steps
                // below.
                if (command == kCarrierOverlay || (command >= kFirstLayer && command <= kLastLayer))
                    views.SwitchLayer(command);
                // The strip view has no handler for its undo and redo (32778, 32779).
                break;
        }
    }

    // The tool is read afresh because a call on the views can change it too, as ShowColorSelection
    // does when it makes tool 0 current.
    if (doc.GetCurTool() != oldTool) views.ForgetPendingActions();
    // The drawing tools keep the replace-colour mode.
    if (!IsDrawingTool(doc.GetCurTool())) {
        // Replace colour has just flipped its own mode, so it keeps the bit and falls back to tool
        // 0; another command ends the mode. With tool 2 current and the mode off, 32771 gives tool
        // 0 with the mode on, and 32784 afterwards turns it off.
        if (command == kReplaceColor)
            doc.SetCurTool(0);
        else
            doc.SetModeBits(doc.GetModeBits() & ~kModeReplaceColor);
    }
    // Must follow the step above, which may have cleared the bit tested here. Tool 37 keeps the
    // dialog even with the mode off.
    if (doc.GetCurTool() != kReplaceDialogTool && (doc.GetModeBits() & kModeReplaceColor) == 0)
        views.HideReplaceColorDlg();
    // Also covers the switch to tool 0 made above: 32771 with the text tool current removes the
    // text box.
    if (oldTool == kTextTool && doc.GetCurTool() != kTextTool) views.DestroyTextEdit();
    // Tests the command, not a change of tool, so choosing the wand again resets it. A command
    // without a tool yields nullopt, which equals no number.
    if (ToolOfCommand(command) == kWandTool) views.ResetWand();
}

std::optional<ToolCommandUpdate> OnUpdateToolCommand(const CKorvaneDoc& doc,
                                                     const ToolViewState& views, int command) {
    const uint8_t tool = doc.GetCurTool();
    ToolCommandUpdate update;
    switch (command) {
        case kUndo: update.enable = doc.UndoRing().CanUndo(); return update;
        case kRedo: update.enable = doc.UndoRing().CanRedo(); return update;
        // Format brush and paste are tools too, but they need a condition for enabling, so they
        // are answered before the general tool lookup below.
        case kFormatBrush:
            update.enable = views.patternBoxValid;
            update.check = tool == kFormatBrushTool;
            return update;
        case kAutoShapeSigns:
        case kCopy:
        case kCut:
        case kEraseInside:
        case kEraseOutside: update.enable = views.patternBoxValid; return update;
        case kFlipLeftRight:
        case kFlipUpDown:
            update.enable = views.patternBoxValid || views.stripBoxValid;
            return update;
        case kStripCopy:
        case kStripCut: update.enable = views.stripBoxValid; return update;
        case kPaste:
            update.enable = views.pasteBlock;
            update.check = tool == kPasteTool;
            return update;
        case kReplaceColor:
            update.check = (doc.GetModeBits() & kModeReplaceColor) != 0;
            return update;
        case kMaskColor: update.check = (doc.GetModeBits() & kModeMaskColor) != 0; return update;
        case kShowStitch: update.check = doc.GetShowStitch() != 0; return update;
        case kCopyOtherCodes: update.check = doc.GetCopyMode() == 2; return update;
        case kCopyChosenCodes: update.check = doc.GetCopyMode() == 1; return update;
        case kCarrierOverlay: update.check = views.carrierOverlay; return update;
        default: break;
    }
    if (command >= kFirstLayer && command <= kLastLayer) {
        update.check = views.currentLayer == command - kFirstLayer;
        return update;
    }
    if (const std::optional<uint8_t> commandTool = ToolOfCommand(command)) {
        // The tick is set to true or false, not left unset, so unselected tools show as switches
        // that are off.
        update.check = *commandTool == tool;
        return update;
    }
    // Hub commands with no condition, such as 32783 and 32797, stay enabled and carry no tick.
    if (IsToolHubCommand(command)) return update;
    return std::nullopt;
}

}  // namespace korvane

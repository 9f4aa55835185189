// The pattern view's context menu (menu 146) and the commands it holds that the view
// carries out itself; the document's items go on along the command route.

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "korvane/dialogs/file_dlg.h"
#include "korvane/dialogs/insert_del_set_dlg.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/cell_blocks.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/undo_ring.h"
#include "korvane/edit/bmp_picture.h"
#include "korvane/edit/draw_tool.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/core/file_preview.h"
#include "korvane/frame/main_frame.h"
#include "korvane/res/string_catalogue.h"
#include "korvane/res/ui/menus.h"
#include "korvane/settings/zt_settings.h"
#include "korvane/view/core/context_menu.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "libs/disk/show_udisk.h"
#include "platform/ui/picture_file.h"
#include "platform/win/message_box.h"
#include "platform/win/open_failed.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

// Carries the right button from the click to the finished command. BindMenuCommands builds the
// menu and ties its ids to handlers, and it has to run before OnContextMenu or the two setters,
// which use what it creates. OnContextMenu notes the cell under the pointer, lets
// PrepareContextMenu work out the item states, then shows the menu. The handlers start later, when
// the pointer has moved on, so they read that noted cell together with the current layer and the
// selection box. Handlers that change cells do so inside a DocEdit, while the bitmap command
// leaves its result in the block buffer.
constexpr int kIdPickColor = 32899;
constexpr int kIdInsertBitmap = 32830;
constexpr int kIdColorSelect = 36030;
constexpr int kIdCodeProperties = 32898;
constexpr int kIdInsertDelSet = 36026;
constexpr uint8_t kInsertBitmapTool = 40;

// Every command id of the menu table, pop-ups included.
void CollectIds(std::span<const zt::ui::MenuItemDef> items, std::vector<int>& ids) {
    // A pop-up adds its children's ids but not its own, and separators add nothing, so the list
    // holds just the items that can be enabled or disabled.
    for (const zt::ui::MenuItemDef& item : items) {
        if (item.kind == zt::ui::MenuItemDef::Kind::kPopup) {
            CollectIds(item.items, ids);
        } else if (item.kind != zt::ui::MenuItemDef::Kind::kSeparator) {
            ids.push_back(item.id);
        }
    }
}

// wxImage holds red, green, blue; the picture conversion reads blue, green, red.
std::vector<uint8_t> BgrPixels(const wxImage& image) {
    // Both buffers are packed, three bytes to a pixel and no padding between rows. Pixel 2
    // therefore sits at bytes 6 to 8 in both, with bytes 6 and 8 swapped.
    const size_t count = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight());
    const unsigned char* rgb = image.GetData();
    std::vector<uint8_t> bgr(count * 3);
    for (size_t i = 0; i < count; ++i) {
        bgr[3 * i] = rgb[3 * i + 2];
        bgr[3 * i + 1] = rgb[3 * i + 1];
        bgr[3 * i + 2] = rgb[3 * i];
    }
    return bgr;
}

CColorToolBar* ColorBar() {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? frame->GetColorToolBar() : nullptr;
}

}  // namespace

struct CKorvaneView::MenuParts {
    std::unique_ptr<wxMenu> menu;
    // Empty unless SetMenuTracker sets it; OnContextMenu then calls it in place of PopupMenu.
    MenuTracker track;
    DriveLister listDrives = [](std::string* names, int max) { return disk::ShowUdisk(names, max); };
    // The state PrepareContextMenu decided, answered to the menu's update requests
    // while it is shown: the items keep what the view gave them, as nobody else
    // decides them.
    ContextMenuState state;
    // True just while the menu is up. It tells the update handlers whether the stored state
    // applies.
    bool tracking = false;
};

// The struct's definition is in this file, so the delete stands here, where the type is complete
// and its members are destroyed properly.
void CKorvaneView::DeleteMenuParts(MenuParts* parts) { delete parts; }

void CKorvaneView::BindMenuCommands() {
    menuParts_.reset(new MenuParts);
    menuParts_->menu.reset(zt::ui::BuildMenu(PatternContextMenu146()));

    // Wraps a member function without parameters as a menu handler; the event itself is dropped
    // because these commands need nothing from it.
    const auto bind = [this](int id, void (CKorvaneView::*handler)()) {
        Bind(wxEVT_MENU, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    bind(kIdPickColor, &CKorvaneView::OnPickColor);
    bind(kIdSetCenterLine, &CKorvaneView::OnSetCenterLine);
    bind(kIdInsertBitmap, &CKorvaneView::OnInsertBitmap);
    bind(kIdTile, &CKorvaneView::OnTile);
    bind(kIdColorSelect, &CKorvaneView::OnColorSelect);
    bind(kIdLockCenterLine, &CKorvaneView::OnLockCenterLine);
    bind(kIdCodeProperties, &CKorvaneView::OnCodeProperties);
    bind(kIdInsertDelSet, &CKorvaneView::OnInsertDelSet);
    // One handler serves the whole id range and passes the id on, from which OnCopyToLayer works
    // out the target layer.
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) { OnCopyToLayer(event.GetId()); }, kIdCopyToLayer0,
         kIdCopyToLayer2);

    std::vector<int> ids;
    CollectIds(PatternContextMenu146(), ids);
    // The drive items are created anew for each showing and are not taken from the table, so their
    // ids are added by hand. Without this their enabled state would not be answered while the menu
    // is up.
    for (int i = 0; i < kMaxDrives; ++i) ids.push_back(DriveItemId(i));
    ids.push_back(kIdCustomFolder);
    for (int id : ids) {
        Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& event) {
                // While the menu is not showing, the request is skipped so that another handler
                // can answer for the same id.
                if (!menuParts_->tracking) {
                    event.Skip();
                    return;
                }
                const MenuItemState state = menuParts_->state.StateOf(event.GetId());
                event.Enable(state.enabled);
                if (event.GetId() == kIdLockCenterLine) event.Check(state.checked);
            },
            id);
    }
}

void CKorvaneView::SetMenuTracker(MenuTracker tracker) { menuParts_->track = std::move(tracker); }

void CKorvaneView::SetDriveLister(DriveLister lister) { menuParts_->listDrives = std::move(lister); }

// --- The menu

void CKorvaneView::OnContextMenu(const wxPoint& screen) {
    CMainFrame* frame = GetMainFrame();
    const bool panning = frame != nullptr && (frame->GetDisplayFlags() & kRightDragPans) != 0;
    // When right-dragging pans the view, a button release that ends a pan must not open the menu
    // as well.
    if (RightDragPanned(panning, state_.rightPressPoint, state_.panPoint)) return;
    // During a tool action the right click cancels that action and opens no menu; a further click
    // is needed for that.
    if (!state_.idle) {
        CancelToolAction();
        return;
    }
    state_.stamping = false;
    state_.anchorOffset = {0, 0};
    const wxPoint client = ScreenToClient(screen);
    // This has to be stored before the menu opens: pick, properties, centre line, insert and tile
    // all take their cell from here.
    state_.previousCell = PixelToCell(client.x, client.y);
    PrepareContextMenu();

    wxMenu& menu = *menuParts_->menu;
    // Set after PrepareContextMenu has filled the state and cleared once the menu has closed, as
    // PopupMenu returns only then.
    menuParts_->tracking = true;
    if (menuParts_->track) {
        menuParts_->track(menu, client);
    } else {
        PopupMenu(&menu, client);
    }
    menuParts_->tracking = false;
}

// Gathers the view's situation into plain input, has GetContextMenuState decide, then applies the
// answer to the menu and rebuilds the drive list.
void CKorvaneView::PrepareContextMenu() {
    CMainFrame* frame = GetMainFrame();
    const uint32_t viewFlags = frame != nullptr ? frame->ViewFlags() : 0;
    ContextMenuInput in;
    in.boxValid = selectBox_->IsValid();
    in.pieceOutlined = PieceOutlined();
    in.currentLayer = state_.currentLayer;
    in.centreLineShown = (viewFlags & kViewCenterLine) != 0;
    in.mirrorDrawing = (viewFlags & kViewMirrorDraw) != 0;
    in.centreLocked = (viewFlags & kViewCenterLocked) != 0;
    std::array<std::string, kMaxDrives> names;
    // The lister may have been set to an empty function, which counts as no drives. Its result is
    // clamped before use: -1 gives no names, and a count above kMaxDrives stops at the end of the
    // array.
    const int found = menuParts_->listDrives ? menuParts_->listDrives(names.data(), kMaxDrives) : 0;
    in.drives.assign(names.begin(), names.begin() + std::clamp(found, 0, kMaxDrives));
    menuParts_->state = GetContextMenuState(in);

    wxMenu& menu = *menuParts_->menu;
    for (const MenuItemState& item : menuParts_->state.items) {
        menu.Enable(item.id, item.enabled);
        if (item.id == kIdLockCenterLine) menu.Check(item.id, item.checked);
    }
    // The drive items are made by the menu builder (their ids do not fit wx's 15 bits)
    // and moved into "上机".
    std::vector<zt::ui::MenuItemDef> drives;
    for (const DriveItem& drive : menuParts_->state.drives) drives.push_back(zt::ui::MenuCommand(drive.id, drive.text));
    const std::unique_ptr<wxMenu> built(zt::ui::BuildMenu(drives));
    // The pop-up is found by position, so moving it in the menu table means changing
    // kMachinePopupPosition too. Last time's items are destroyed first; Remove then releases each
    // new item from the built menu and Append hands it to this one, so no item has two owners.
    wxMenu* machine = menu.FindItemByPosition(kMachinePopupPosition)->GetSubMenu();
    while (machine->GetMenuItemCount() > 0) machine->Destroy(machine->FindItemByPosition(0));
    while (built->GetMenuItemCount() > 0) machine->Append(built->Remove(built->FindItemByPosition(0)));
    // Enabling goes by id within this pop-up, so it has to follow the move.
    for (const DriveItem& drive : menuParts_->state.drives) machine->Enable(drive.id, drive.enabled);
}

// --- The view's commands

void CKorvaneView::OnPickColor() {
    const uint8_t* plane = doc_.GetPlane(state_.currentLayer);
    CColorToolBar* bar = ColorBar();
    const zt::POINT cell = state_.previousCell;
    // A click beside the design gives a cell outside 1..width or 1..height; the test keeps the
    // index below within the plane.
    if (plane == nullptr || bar == nullptr || cell.x < 1 || cell.x > doc_.GetWidth() || cell.y < 1 ||
        cell.y > doc_.GetHeight())
        return;
    // Cells count from 1 and the plane from 0, with rows a stride apart. Cell (3, 2) at a stride
    // of 100 reads index 1 * 100 + 3 - 1 = 102.
    bar->SetCurCode(plane[static_cast<size_t>(cell.y - 1) * doc_.GetRowStride() + cell.x - 1]);
}

void CKorvaneView::OnCodeProperties() {
    const uint8_t* plane = doc_.GetPlane(state_.currentLayer);
    const zt::POINT cell = state_.previousCell;
    if (plane == nullptr || cell.x < 1 || cell.x > doc_.GetWidth() || cell.y < 1 || cell.y > doc_.GetHeight())
        return;
    const uint8_t code = plane[static_cast<size_t>(cell.y - 1) * doc_.GetRowStride() + cell.x - 1];
    CMainFrame* frame = GetMainFrame();
    // The same code can go by another name in shoe knitting, so the flag is passed to the name
    // lookup. Without a main frame it counts as off.
    const bool shoe = frame != nullptr && (frame->ViewFlags() & kViewShoeKnit) != 0;
    zt::MessageBox(std::to_string(code) + ":" + std::string(GetCodeName(code, shoe)), LoadString(IDS_STRING40016),
                   zt::MB_OK | zt::MB_ICONINFORMATION);
}

void CKorvaneView::OnSetCenterLine() {
    state_.centreColumn = static_cast<float>(state_.previousCell.x);
    // The lock is what makes the chosen column last: PrepareFrame recalculates the column at a
    // paint while the line is shown and unlocked.
    if (CMainFrame* frame = GetMainFrame()) frame->ViewFlags() |= kViewCenterLocked;
    Repaint();
}

void CKorvaneView::OnLockCenterLine() {
    // Toggles the lock. Once it is off, the next paint with the line shown calculates the column
    // again.
    if (CMainFrame* frame = GetMainFrame()) frame->ViewFlags() ^= kViewCenterLocked;
    Repaint();
}

void CKorvaneView::OnInsertBitmap() {
    doc_.SetCurTool(kInsertBitmapTool);
    FileDlgSettings& settings = TheFileDlgSettings();
    // The insert panel with the output size, for this dialog only.
    const int16_t openMode = settings.insertMode;
    settings.insertMode = 1;
    CFileDlg dialog(true, "bmp", "", "bmp(*.bmp)|*.bmp|*.*(*.*)|*.*|", this);
    const int answer = dialog.DoModal();
    // Restored before the answer is looked at, so a cancelled dialog leaves the mode as it was
    // too.
    settings.insertMode = openMode;
    if (answer != wxID_OK) return;

    TheSettings().SetInt(setting::kBmpDeswidth, settings.outputWidth);
    TheSettings().SetInt(setting::kBmpDesheight, settings.outputHeight);
    // The picture is inserted whether or not the size could be kept for the next start.
    TheSettings().Save();

    // Falls back to the path as the dialog gave it when no match is found, so the load below
    // reports the failure.
    const std::string path = zt::FindPathNoCase(dialog.GetBmpPathName()).value_or(dialog.GetBmpPathName());
    wxImage picture;
    if (!zt::ui::LoadPictureFile(path, kPictureLargestFile, picture)) {
        // A file larger than any picture a design can take is named, not read.
        const std::string text = errno == EFBIG ? zt::OpenFailedText(path) : std::string(LoadString(IDS_STRING40683));
        zt::MessageBox(text, LoadString(IDS_STRING40004), zt::MB_OK | zt::MB_ICONERROR);
        return;
    }
    const std::vector<uint8_t> bgr = BgrPixels(picture);
    RgbPicture bits;
    bits.width = picture.GetWidth();
    bits.height = picture.GetHeight();
    bits.bytesPerPixel = 3;
    // BgrPixels packs its rows, so a picture 10 pixels wide has a stride of 30 bytes.
    bits.stride = bits.width * 3;
    bits.bits = bgr;
    std::optional<CodeBlock> block =
        drawTool_->DrawBitmap(state_.previousCell.x, state_.previousCell.y, bits, 0, doc_.GetWidth(), doc_.GetHeight(),
                              doc_.GetPlane(state_.currentLayer), CDrawTool::kBitmapPicture, settings.colourChoice);
    // Without a block the previous block buffer stays untouched.
    if (!block) return;
    // The width that came out replaces the one asked for.
    settings.outputWidth = static_cast<int16_t>(block->width);
    blockBuffer_ = std::move(block->codes);
    blockBufferSize_ = {block->width, block->height};
    Repaint();
}

void CKorvaneView::OnTile() {
    uint8_t* plane = doc_.GetPlane(state_.currentLayer);
    if (!selectBox_->IsValid() || plane == nullptr) return;
    // The undo flag names just the plane about to change: the first plane's flag shifted by the
    // layer number. The edit is opened before the cells are written and committed after.
    DocEdit edit(doc_, static_cast<uint8_t>(kUndoFlagPlane0 << state_.currentLayer));
    // Shift is read when the command runs, not when the menu was opened. It selects the variant
    // that also takes the clicked cell.
    if (wxGetKeyState(WXK_SHIFT)) {
        cell_blocks::TileRegion(selectBox_->GetCells(), doc_.GetWidth(), doc_.GetHeight(), plane,
                                state_.previousCell.x, state_.previousCell.y);
    } else {
        cell_blocks::TileGrid(selectBox_->GetCells(), doc_.GetWidth(), doc_.GetHeight(), plane);
    }
    edit.Commit();
}

void CKorvaneView::OnColorSelect() {
    ShowColorStackDlg();
    // The current tool has to be remembered before it is set to 0, or it would be lost.
    doc_.SetPrevTool(doc_.GetCurTool());
    doc_.SetCurTool(0);
}

void CKorvaneView::OnInsertDelSet() {
    CInsertDelSetDlg dialog(this);
    dialog.ShowModal();
}

void CKorvaneView::OnCopyToLayer(int command) {
    // The layer is the distance from the first id, so the three ids must stay consecutive. Copying
    // a layer onto itself is turned away below.
    const int target = command - kIdCopyToLayer0;
    if (target < 0 || target > 2 || target == state_.currentLayer || !selectBox_->IsValid()) return;
    const uint8_t* source = doc_.GetPlane(state_.currentLayer);
    if (source == nullptr) return;
    // The flag is the target's, since the source plane is only read. Copying from layer 0 to layer
    // 2 shifts it by two.
    DocEdit edit(doc_, static_cast<uint8_t>(kUndoFlagPlane0 << target));
    const zt::POINT a = selectBox_->GetStartPoint(), b = selectBox_->GetEndPoint();
    CopyBoxCells(source, doc_.GetPlane(target), doc_.GetWidth(), doc_.GetHeight(), a.x, a.y, b.x, b.y);
    edit.Commit();
}

// Fills the run with the colour bar's current code between the box's columns and returns the
// number of rows, or 0 when something it needs is absent or there is no run.
int CKorvaneView::FillVNeckRun() {
    COptView* strip = StripView();
    uint8_t* plane = doc_.GetPlane(state_.currentLayer);
    CColorToolBar* bar = ColorBar();
    if (strip == nullptr || plane == nullptr || bar == nullptr || !selectBox_->IsValid()) return 0;
    const zt::POINT first = selectBox_->GetStartPoint();
    const int x2 = selectBox_->GetEndPoint().x;
    // The run's start comes back as the index of its lowest row (0 when it reaches row 1).
    uint16_t start = 0;
    const int count = strip->GetVNeckRun(start, static_cast<uint16_t>(first.y));
    if (count <= 0) return 0;
    // Opened after the count is known, so an empty run makes no edit.
    DocEdit edit(doc_, static_cast<uint8_t>(kUndoFlagPlane0 << state_.currentLayer));
    // Adding 1 turns the index into a row number: start 4 with count 3 fills rows 5, 6 and 7.
    FillRowSpans(plane, doc_.GetWidth(), doc_.GetHeight(), start + 1, count, first.x, x2, bar->GetCurCode());
    edit.Commit();
    return count;
}

void CKorvaneView::ResetCurvePoints() {
    // Cells count from 1, so (-1, -1) cannot be mistaken for a real one.
    for (zt::POINT& point : state_.curvePoints) point = {-1, -1};
}

}  // namespace korvane

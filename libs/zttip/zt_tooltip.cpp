/*
 * Runs the tip as a shaped pop-up window. Mouse moves, presses and timer ticks go to m_arming,
 * which holds the current tool; DisplayTip measures and places that tool's tip, ShowTipAt shapes
 * and shows the pop-up, and OnPaint draws it. The measured sizes, the turned direction and the
 * regions are stored on the way to the screen and read again by OnDraw, so they must belong to the
 * tip being shown. RegisterWindowClass has to come before Create if messages are to be received.
 */
#include "libs/zttip/zt_tooltip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "libs/zttip/core/tip_regions.h"
#include "platform/ui/colour.h"
#include "platform/win/gbk.h"

using namespace zttip;

namespace {

using zt::ui::ToColorRef;

// The id is the window's address. RemoveAllTools turns it back into a pointer, so ids of destroyed
// windows must not stay in the tool list.
TipWindowId IdOf(const wxWindow* window) { return reinterpret_cast<TipWindowId>(window); }

wxRegion ToRegion(const TipRegion& rects) {
    wxRegion region;
    // Union absorbs overlaps, so the anchor's rows may repeat rows of the body.
    for (const TipRect& r : rects) region.Union(wxRect(r.left, r.top, r.Width(), r.Height()));
    return region;
}

// The pixels of `region` less than (width, height) from its outside.
wxRegion FrameOf(const wxRegion& region, int width, int height) {
    // A pixel is inner if the region also holds the pixels at the given distance on its four
    // sides. For a row covering 0 to 9 and width 1, the shifted copies leave 1 to 8, so 0 and 9
    // become the frame.
    wxRegion inner(region);
    const wxPoint shifts[] = {{width, 0}, {-width, 0}, {0, height}, {0, -height}};
    for (const wxPoint& s : shifts) {
        wxRegion moved(region);
        moved.Offset(s);
        inner.Intersect(moved);
    }
    wxRegion frame(region);
    frame.Subtract(inner);
    return frame;
}

void FillRegion(wxDC& dc, const wxRegion& region, zt::COLORREF colour) {
    // Leaves its pen and brush selected in the context. The transparent pen keeps each rectangle
    // from getting an outline.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(zt::ui::ToWxColour(colour)));
    for (wxRegionIterator it(region); it; ++it) dc.DrawRectangle(it.GetRect());
}

// The deepest shown child of `window` under a screen point; disabled children only
// with `disabled`. Later children lie above earlier ones.
wxWindow* DeepestAt(wxWindow* window, const wxPoint& screen, bool disabled) {
    const wxWindowList& children = window->GetChildren();
    for (auto* node = children.GetLast(); node; node = node->GetPrevious()) {
        wxWindow* child = node->GetData();
        // A child skipped here takes its whole subtree with it, and the point then counts as the
        // parent's. Top-level children are left out because WindowAt goes through the top-level
        // windows itself.
        if (child->IsTopLevel() || !child->IsShown() || (!disabled && !child->IsThisEnabled()))
            continue;
        if (child->GetScreenRect().Contains(screen)) return DeepestAt(child, screen, disabled);
    }
    return window;
}

TipResourceLoader NoResources() {
    return [](uint32_t, bool) { return wxBitmap(); };
}

}  // namespace

CZTTooltip::CZTTooltip() { m_hooks.loadResource = NoResources(); }

CZTTooltip::~CZTTooltip() {
    // The handlers are unbound while this object is whole. Closing the mailbox comes before the
    // pop-up goes, as its callback uses this object. Destroy may delete the pop-up later, so its
    // handlers have to be unbound first or they would be called on a dead object.
    RemoveAllTools();
    m_mailbox.Close();
    if (wxPopupWindow* tip = m_tip.get()) {
        tip->Unbind(wxEVT_PAINT, &CZTTooltip::OnPaint, this);
        tip->Unbind(wxEVT_DESTROY, &CZTTooltip::OnTipDestroyed, this);
        tip->Hide();
        tip->Destroy();
    }
}

bool CZTTooltip::RegisterWindowClass(std::string_view name) {
    // A second call keeps the name already listened on and still succeeds.
    if (m_mailbox.IsListening()) return true;
    return m_mailbox.Listen(name);
}

bool CZTTooltip::Create(wxWindow* owner, bool balloon) {
    if (m_tip) return false;
    m_owner = owner;
    auto* tip = new wxPopupWindow();
    // The shaped style is needed for SetShape in ShowTipAt. If creation fails, no native window
    // exists and the object can be deleted directly.
    if (!tip->Create(owner, wxBORDER_NONE | wxFRAME_SHAPED)) {
        delete tip;
        return false;
    }
    // Painted whole, off screen: no background erase of its own.
    tip->SetBackgroundStyle(wxBG_STYLE_PAINT);
    tip->SetSize(0, 0, 0, 0);
    tip->Bind(wxEVT_PAINT, &CZTTooltip::OnPaint, this);
    tip->Bind(wxEVT_DESTROY, &CZTTooltip::OnTipDestroyed, this);
    m_tip = tip;

    const TipInfoColours info = ReadableInfoColours(ToColorRef(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT)),
                                                    ToColorRef(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK)));
    const zt::COLORREF shadow = ToColorRef(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    // Replaces the whole colour table, and the next two calls the font and the sizes, so custom
    // values have to be set after Create.
    m_tools.Colours() = DefaultTipColours(info.text, info.back, shadow);
    SetFont(GetSystemTipFont());
    SetSizePreset(balloon);

    if (m_mailbox.IsListening()) {
        m_mailbox.Start([this](const zt::COPYDATASTRUCT& message) -> zt::LRESULT {
            // The hook is looked up for each message, so one set after Create takes effect as
            // well.
            if (m_hooks.copyData) {
                const auto* bytes = static_cast<const uint8_t*>(message.lpData);
                // A null pointer gives an empty span whatever length the message states.
                m_hooks.copyData(message.dwData,
                                 std::span<const uint8_t>(bytes, bytes ? message.cbData : 0));
            }
            return 0;
        });
    }
    return true;
}

void CZTTooltip::SetHooks(TipHooks hooks) {
    // The whole set is replaced: a hook left empty in the new set is gone, except the loader,
    // which falls back to one that finds nothing.
    m_hooks = std::move(hooks);
    if (!m_hooks.loadResource) m_hooks.loadResource = NoResources();
}

void CZTTooltip::AddTool(wxWindow* window, std::string_view text, uint32_t icon,
                         const TipRect* rect, uint32_t id) {
    if (!window) return;
    const TipWindowId handle = IdOf(window);
    const auto& tools = m_tools.Tools();
    // A window with several tools gets one handler only, which matches the single Unbind per
    // window in RemoveAllTools.
    const bool known = std::any_of(tools.begin(), tools.end(),
                                   [&](const tagToolInfo& t) { return t.window == handle; });
    if (!known) window->Bind(wxEVT_DESTROY, &CZTTooltip::OnToolDestroyed, this);
    m_tools.AddTool({.window = handle,
                     .id = id,
                     .rect = rect ? *rect : TipRect{},
                     .icon = icon,
                     .text = std::string(text)});
}

bool CZTTooltip::AddImage(std::string_view name, uint32_t id, uint8_t kind,
                          zt::COLORREF transparent) {
    return m_tools.AddImage(name, id, kind, transparent);
}

void CZTTooltip::RemoveAllTools() {
    std::vector<TipWindowId> windows;
    for (const tagToolInfo& t : m_tools.Tools()) {
        // Lists each window once, however many tools it has, because its handler was bound once.
        if (std::find(windows.begin(), windows.end(), t.window) == windows.end())
            windows.push_back(t.window);
    }
    // Every listed window is alive: a window's tools leave when it is destroyed.
    for (TipWindowId w : windows) {
        reinterpret_cast<wxWindow*>(w)->Unbind(wxEVT_DESTROY, &CZTTooltip::OnToolDestroyed, this);
    }
    m_tools.RemoveAllTools();
    // The indexes held by m_arming refer to the list just cleared.
    m_arming.ForgetTools();
}

void CZTTooltip::SetColor(int index, zt::COLORREF colour) {
    if (index >= 0) m_tools.SetColor(static_cast<size_t>(index), colour);
}

void CZTTooltip::SetCompanionLook() {
    // Entries 18 to 20 are the three backgrounds. As a COLORREF, 0xDFFFFF is red 255, green 255
    // and blue 223. The effect and flags set below are defaults, so tools with their own values
    // keep them.
    SetColor(18, 0xDFFFFF);
    SetColor(19, 0xACC0C0);
    SetColor(20, 0x708080);
    SetBkEffect(13, 10);
    SetTipFlags(1);
}

void CZTTooltip::OnToolDestroyed(wxWindowDestroyEvent& event) {
    event.Skip();
    // The event also comes up from the tool window's children.
    if (event.GetWindow() && m_tools.RemoveWindow(IdOf(event.GetWindow())) > 0)
        m_arming.ForgetTools();
}

void CZTTooltip::OnTipDestroyed(wxWindowDestroyEvent& event) {
    // Stops both timers, so that none fires for a tip whose window is gone.
    event.Skip();
    ZtTimers::KillTimer(kTipShowTimer);
    ZtTimers::KillTimer(kTipHideTimer);
}

void CZTTooltip::RelayEvent(const wxEvent& event) {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_KEY_DOWN || type == wxEVT_CHAR_HOOK || type == wxEVT_LEFT_DOWN ||
        type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DOWN || type == wxEVT_RIGHT_DCLICK ||
        type == wxEVT_MIDDLE_DOWN || type == wxEVT_MIDDLE_DCLICK) {
        // A key or button press counts as a press wherever it happened; its position is not passed
        // on.
        m_arming.OnPressed();
        return;
    }
    if (type != wxEVT_MOTION) return;
    const auto& mouse = static_cast<const wxMouseEvent&>(event);
    // A mouse position is relative to the window that received it. It is converted to screen
    // coordinates so that moves over different windows can be compared; events from other objects
    // use the pointer's present position.
    const auto* window = dynamic_cast<const wxWindow*>(event.GetEventObject());
    const wxPoint screen =
        window ? window->ClientToScreen(mouse.GetPosition()) : wxGetMousePosition();
    m_arming.OnMouseMove({screen.x, screen.y});
}

int CZTTooltip::GetToolText(int index, tagToolInfo& record) {
    const TipPoint cursor = CursorPos();
    const bool disabled = (m_tools.Defaults().style & kTipStyleDisabledChildren) != 0;
    // Only the client point is taken from the hit, not the window; `index` names the tool.
    return m_arming.GetToolText(index, WindowAt(cursor, disabled).client, record) ? 1 : 0;
}

void CZTTooltip::OnTimer(uint32_t id) { m_arming.OnTimer(id); }

TipHit CZTTooltip::WindowAt(TipPoint screen, bool includeDisabled) {
    const wxPoint p(screen.x, screen.y);
    // The tip lies above the other windows and is tested first. The region includes the shadow but
    // not the cut corners or the space beside the anchor, so a point there falls through to the
    // window below.
    if (IsTipVisible() && m_windowRegion.Contains(m_tip->ScreenToClient(p)) == wxInRegion) {
        return {IdOf(m_tip.get()), {p.x - m_tip->GetPosition().x, p.y - m_tip->GetPosition().y}};
    }
    // While one of the program's windows is active, the pointer is over that one or over
    // something in front of it (its drop-down list): no window behind it is hit.
    const wxWindow* active = nullptr;
    for (wxWindow* top : wxTopLevelWindows) {
        auto* window = dynamic_cast<wxTopLevelWindow*>(top);
        if (window != nullptr && window->IsShown() && window->IsActive()) active = window;
    }
    for (wxWindow* top : wxTopLevelWindows) {
        if (top == m_tip.get() || !top->IsShown() || !top->GetScreenRect().Contains(p)) continue;
        // With an active window known, a pointer outside it ends in the empty result, even if
        // another window of the program is there.
        if (active != nullptr && top != active) continue;
        wxWindow* hit = DeepestAt(top, p, includeDisabled);
        const wxPoint client = hit->ScreenToClient(p);
        return {IdOf(hit), {client.x, client.y}};
    }
    return {};
}

TipPoint CZTTooltip::CursorPos() {
    const wxPoint p = wxGetMousePosition();
    return {p.x, p.y};
}

bool CZTTooltip::HasActiveWindow() {
    // The hook's answer is final when it is set; the search below is the fallback.
    if (m_hooks.hasActiveWindow) return m_hooks.hasActiveWindow();
    if (wxGetActiveWindow()) return true;
    for (wxWindow* top : wxTopLevelWindows) {
        if (auto* tlw = dynamic_cast<wxTopLevelWindow*>(top); tlw && tlw->IsActive()) return true;
    }
    return false;
}

bool CZTTooltip::IsTipVisible() { return m_tip && m_tip->IsShown(); }

bool CZTTooltip::IsCursorOverTip() {
    return IsTipVisible() &&
           m_windowRegion.Contains(m_tip->ScreenToClient(wxGetMousePosition())) == wxInRegion;
}

std::string CZTTooltip::ResolveText(const tagToolInfo& tool, TipPoint client) {
    // With the hook set, its answer counts even when it is empty; the tool's own text is not used
    // then.
    return m_hooks.tipText ? m_hooks.tipText(tool, client) : tool.text;
}

bool CZTTooltip::MayArm(const tagToolInfo& tool) {
    // Without a policy, every tool may arm.
    return !m_hooks.relayPolicy || m_hooks.relayPolicy(tool);
}

void CZTTooltip::HideWindow() {
    if (m_tip) m_tip->Hide();
}

TipMarkupContext CZTTooltip::MarkupContext() const {
    return {m_font, m_tools.Colours(), m_tools.Images()};
}

TipSize CZTTooltip::MeasureText(std::string_view text) {
    wxSize size = m_tip ? m_tip->GetClientSize() : wxSize();
    // Create leaves the pop-up at size 0 by 0, and a memory context needs a valid bitmap, hence at
    // least one pixel each way.
    size.IncTo(wxSize(1, 1));
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    WxTipCanvas canvas(dc, m_hooks.loadResource);
    // Uses the same DrawMarkup as OnDraw, with the flag set to true for measuring, so layout and
    // measurement stay in step.
    return m_markup.DrawMarkup(canvas, {0, 0, size.x, size.y}, text, true, MarkupContext());
}

bool CZTTooltip::DisplayTip(TipPoint cursor) {
    if (!m_tip) return false;
    const tagToolInfo& current = m_arming.Current();
    // Cleared first, so that a tool without text or icon does not inherit the sizes of the
    // previous tip. The two functions below store what they measure for OnDraw while returning it
    // to PrepareTipSize.
    m_textSize = {};
    m_iconSize = {};
    const TipMeasurer measure{
        [this](std::string_view text) { return m_textSize = MeasureText(text); },
        [this](uint32_t icon) {
            wxBitmap bitmap(1, 1);
            wxMemoryDC dc(bitmap);
            WxTipCanvas canvas(dc, m_hooks.loadResource);
            return m_iconSize = canvas.PictureSize({.icon = true, .id = icon});
        }};
    const std::optional<TipSize> size = PrepareTipSize(m_tools, current, measure);
    // Nothing to show: the pop-up is left as it was.
    if (!size) return false;
    const wxSize screen = wxGetDisplaySize();
    const TipPlacement placement = PlaceTip(cursor, *size, current.direction, {screen.x, screen.y},
                                            current.style, m_tools.Sizes());
    ShowTipAt(placement, cursor);
    return true;
}

void CZTTooltip::ShowTipAt(const TipPlacement& placement, TipPoint cursor) {
    const TipRect& r = placement.rect;
    // The direction after turning is kept, not the tool's own, because OnDraw needs the side on
    // which the anchor really is.
    m_direction = placement.direction;
    const TipShape shape =
        MakeTipShape({r.Width(), r.Height()}, {cursor.x - r.left, cursor.y - r.top}, m_direction,
                     m_arming.Current().style, m_tools.Sizes());
    m_tipRegion = ToRegion(TipBodyRegion(shape));
    m_shadowRegion = ToRegion(TipShadowRegion(shape));
    m_windowRegion = m_tipRegion;
    m_windowRegion.Union(m_shadowRegion);

    // The shape covers one pixel more than the computed size, as MakeTipShape extends the body by
    // one. A tip 200 wide covers 201 columns in a window 202 wide.
    m_tip->SetSize(r.left, r.top, r.Width() + 2, r.Height() + 2);
    // Shaped before it is shown, so that the bare rectangle does not appear.
    m_tip->SetShape(m_windowRegion);
    m_tip->Show();
    m_tip->Refresh(false);
}

void CZTTooltip::OnPaint(wxPaintEvent&) {
    wxPopupWindow* tip = m_tip.get();
    // A pending tool becomes the shown one. A repaint of the tip on screen draws it
    // again: the pop-up keeps no pixels of its own.
    if (!m_arming.OnTipPainted() && !(m_arming.ShownTool() >= 0 && tip->IsShown())) {
        // A paint handler has to create a paint context even if it draws nothing; otherwise the
        // window stays marked for repainting on some platforms.
        wxPaintDC dc(tip);
        return;
    }
    wxBufferedPaintDC dc(tip);
    const wxSize size = tip->GetClientSize();
    // Matches the area the shape covers: a client width of 202 gives 201.
    OnDraw(dc, {0, 0, size.x - 1, size.y - 1});
}

void CZTTooltip::OnDraw(wxDC& dc, TipRect rect) {
    const tagToolInfo& tool = m_arming.Current();
    const TipSizeTable& sizes = m_tools.Sizes();
    const TipColorTable& colours = m_tools.Colours();
    WxTipCanvas canvas(dc, m_hooks.loadResource);
    canvas.SetBkOpaque(false);

    // The screen under a pop-up cannot be read back to darken it: the shadow is solid.
    if (tool.style & kTipStyleShadow) {
        // Painted before the clip is set, over the whole shadow region; the body then covers the
        // part beneath it. Cutting the offsets off `rect` leaves the body and anchor area.
        FillRegion(dc, m_shadowRegion, colours[kTipColourShadow]);
        rect.right -= sizes[kTipShadowX];
        rect.bottom -= sizes[kTipShadowY];
    }
    // The background is filled by rectangle, so this clip is what keeps the cut corners and the
    // space beside the anchor free of it.
    dc.SetDeviceClippingRegion(m_tipRegion);
    // The anchor's point can reach past the body's rectangle into the shadow's rows;
    // it takes the first background colour there.
    FillRegion(dc, m_tipRegion, colours[kTipColourBack1]);
    FillBackground(canvas, rect, static_cast<int>(tool.effect), colours[kTipColourBack1],
                   colours[kTipColourBack2], colours[kTipColourBack3]);
    // Drawn after the background, which would otherwise paint over the border.
    FillRegion(dc, FrameOf(m_tipRegion, sizes[kTipFrameWidth], sizes[kTipFrameHeight]),
               colours[kTipColourBorder]);

    rect.left += sizes[kTipMarginX];
    rect.right -= sizes[kTipMarginX];
    rect.top += sizes[kTipMarginY];
    rect.bottom -= sizes[kTipMarginY];
    // The anchor's strip is taken off on its side. With the balloon sizes and a tip 100 high,
    // `rect` ends at 97 after the shadow; the content then runs from 28 to 85 when opening down,
    // else from 12 to 69.
    if (m_direction == 2 || m_direction == 3) {
        rect.top += sizes[kTipAnchorHeight];
    } else {
        rect.bottom -= sizes[kTipAnchorHeight];
    }

    if (tool.icon != 0) {
        int32_t y = rect.top;
        if (tool.style & kTipStyleIconCentred) {
            // An icon 32 high in a space of 57 starts 12 below the top. For icons the centred flag
            // wins over the bottom one.
            y += (rect.Height() - m_iconSize.cy) / 2;
        } else if (tool.style & kTipStyleIconBottom) {
            y = rect.bottom - m_iconSize.cy;
        }
        canvas.DrawPicture(
            {.icon = true, .id = tool.icon, .cx = m_iconSize.cx, .cy = m_iconSize.cy}, rect.left,
            y);
        // The text begins one margin after the icon: with margin 12 and an icon 32 wide, at 56.
        rect.left += m_iconSize.cx + sizes[kTipMarginX];
    }

    // For text the bottom flag wins over the centred one, the reverse of the icon's order. With
    // neither flag the text starts at the top.
    if (tool.style & kTipStyleTextBottom) {
        rect.top = rect.bottom - m_textSize.cy;
    } else if (tool.style & kTipStyleTextCentred) {
        rect.top += (rect.Height() - m_textSize.cy) / 2;
    }
    canvas.SetTextColor(0);
    m_markup.DrawMarkup(canvas, rect, tool.text, false, MarkupContext());
    dc.DestroyClippingRegion();
}

zt::LOGFONT CZTTooltip::GetSystemTipFont() {
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    zt::LOGFONT lf;
    int pixels = font.GetPixelSize().y;
    // Falls back to the point size at 96 dots per inch: 9 points give 12 pixels.
    if (pixels <= 0)
        pixels = static_cast<int>(std::lround(font.GetFractionalPointSize() * 96.0 / 72.0));
    // A negative height in a LOGFONT asks for the character height, without the internal leading.
    lf.lfHeight = -pixels;
    lf.lfWeight = 400;
    // The name is stored in GBK and copied only if it converts and leaves a byte for the
    // terminator; otherwise the face name keeps its initial value.
    if (const auto face = zt::Utf8ToGbk(font.GetFaceName().utf8_string());
        face && face->size() < sizeof lf.lfFaceName) {
        std::memcpy(lf.lfFaceName, face->data(), face->size());
    }
    return lf;
}

// The machine panel's drawn texts: each looks as the static text it stands for (from its
// left or centred, in the theme's colour or its own), is found and read by its control
// id, shows a changed text, leaves the panel's background when hidden, and shows only
// what fits in its rectangle.

#include <gtest/gtest.h>

#include <algorithm>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "platform/ui/panel_text.h"
#include "stovik/ui/panel_texts.h"
#include "tests/support/gui_harness.h"

namespace panel_texts_test {

using stovik::PanelTexts;

// A panel holding and painting its texts, as the machine panel does, in its font.
struct TextPanel : wxPanel {
    explicit TextPanel(wxWindow* parent) : wxPanel(parent) {
        SetFont(wxFont(9, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            texts.Paint(dc, GetUpdateRegion());
        });
    }
    PanelTexts texts{this};
};

const wxSize kTextSize(90, 16);

struct Host {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "host");
    TextPanel* panel = new TextPanel(frame);

    // Gone from the screen before the next test shows its frame in the same place.
    ~Host() {
        frame->Destroy();
        zt_test::PumpUntil([this] { return !wxTheApp->IsScheduledForDestruction(frame); });
    }
    // Shows the frame and waits until the panel fills it and is painted all over (a
    // screen not painted yet is black; no text is).
    bool Show() {
        return zt_test::ShowAt(frame, wxRect(100, 100, 400, 200)) &&
               zt_test::PumpUntil([&] {
                   if (panel->GetSize() != frame->GetClientSize()) return false;
                   const wxImage image = Pixels(wxRect(panel->GetSize()));
                   if (!image.IsOk()) return false;
                   const unsigned char* p = image.GetData();
                   for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, p += 3)
                       if (p[0] == 0 && p[1] == 0 && p[2] == 0) return false;
                   return true;
               });
    }
    // The panel's pixels in `rect` as the screen shows them.
    wxImage Pixels(const wxRect& rect) const {
        const wxPoint at = zt_test::ScreenPoint(panel, rect.GetPosition());
        return zt_test::ScreenImage().GetSubImage(wxRect(at, rect.GetSize()));
    }
    bool Same(const wxRect& a, const wxRect& b) const {
        const wxImage x = Pixels(a), y = Pixels(b);
        return x.IsOk() && y.IsOk() && std::equal(x.GetData(), x.GetData() + 3 * a.width * a.height, y.GetData());
    }
    // Waits until the pixels of `a` and `b` are alike.
    bool SameWithin(const wxRect& a, const wxRect& b) const {
        return zt_test::PumpUntil([&] { return Same(a, b); });
    }
    // Whether `rect` shows some text: a dark pixel.
    bool Inked(const wxRect& rect) const {
        const wxImage image = Pixels(rect);
        if (!image.IsOk()) return false;
        const unsigned char* p = image.GetData();
        for (int i = 0; i < rect.width * rect.height; ++i, p += 3)
            if (p[0] + p[1] + p[2] < 3 * 128) return true;
        return false;
    }
    // Waits until `rect` shows some text, or none.
    bool InkedWithin(const wxRect& rect, bool inked = true) const {
        return zt_test::PumpUntil([&] { return Inked(rect) == inked; });
    }
};

TEST(PanelTextsTest, ATextIsFoundAndReadByItsIdOnly) {
    Host host;
    PanelTexts& texts = host.panel->texts;
    const size_t row = texts.Add(1130, "第1行", wxRect(wxPoint(0, 0), kTextSize));
    texts.Add(wxID_ANY, "花板行", wxRect(wxPoint(0, 20), kTextSize));
    EXPECT_EQ(texts.Find(1130), row);
    EXPECT_FALSE(texts.Find(wxID_ANY).has_value());
    EXPECT_EQ(texts.Text(row), "第1行");
    texts.SetText(row, "第2/3行");
    EXPECT_EQ(texts.Text(row), "第2/3行");
}

TEST(PanelTextsTest, ATextLooksAsTheStaticTextItStandsFor) {
    // Each case beside a static text of the panel's making: from the left in the theme's
    // colour, centred, and in a colour of its own.
    // A text wider than itself shows the first line it wraps to.
    struct Case {
        const char* name;
        const char* text;
        long style;
        bool centred;
        wxColour colour;
    };
    const Case cases[] = {
        {"left", "度目补正 12", 0, false, wxNullColour},
        {"centred", "度目补正 12", wxALIGN_CENTRE_HORIZONTAL, true, wxNullColour},
        {"coloured", "度目补正 12", 0, false, wxColour(0, 127, 127)},
        {"wrapped", "估计单片时间：缺少速度文件 front.spd", 0, false, wxNullColour},
        {"wrapped centred", "估计单片时间：缺少速度文件 front.spd", wxALIGN_CENTRE_HORIZONTAL, true, wxNullColour},
        {"wrapped at a space", "缺少 速度文件 front.spd", 0, false, wxNullColour},
        {"a word wider than itself", "sweater_front_left_panel.spd", 0, false, wxNullColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host host;
        const wxRect window(wxPoint(10, 10), kTextSize), drawn(wxPoint(10, 60), kTextSize);
        auto* text = new zt::ui::ZtPanelText(host.panel, wxID_ANY, wxString::FromUTF8(c.text),
                                             window.GetPosition(), window.GetSize(), c.style | wxST_NO_AUTORESIZE);
        const size_t index = host.panel->texts.Add(wxID_ANY, c.text, drawn, c.centred);
        if (c.colour.IsOk()) {
            text->SetForegroundColour(c.colour);
            host.panel->texts.SetColour(index, c.colour);
        }
        ASSERT_TRUE(host.Show());
        ASSERT_TRUE(host.InkedWithin(window));
        ASSERT_TRUE(host.InkedWithin(drawn));
        EXPECT_TRUE(host.SameWithin(window, drawn));
    }
}

TEST(PanelTextsTest, AChangedTextIsShownAndAHiddenOneLeavesTheBackground) {
    Host host;
    const wxRect first(wxPoint(10, 10), kTextSize), second(wxPoint(10, 60), kTextSize);
    PanelTexts& texts = host.panel->texts;
    const size_t a = texts.Add(wxID_ANY, "第一口", first);
    texts.Add(wxID_ANY, "第二口", second);
    ASSERT_TRUE(host.Show());
    ASSERT_TRUE(host.InkedWithin(first));
    ASSERT_TRUE(host.InkedWithin(second));
    ASSERT_FALSE(host.Same(first, second));

    texts.SetText(a, "第二口");
    EXPECT_TRUE(host.SameWithin(first, second));
    texts.Show(a, false);
    EXPECT_TRUE(host.InkedWithin(first, false));
    texts.Show(a, true);
    EXPECT_TRUE(host.SameWithin(first, second));
}

// A text is laid out once for its font: a centred one moves to its new place when the
// panel takes another font, as the static text does.
TEST(PanelTextsTest, ACentredTextIsLaidOutAgainInANewFont) {
    Host host;
    const wxRect window(wxPoint(10, 10), wxSize(150, 20)), drawn(wxPoint(10, 60), wxSize(150, 20));
    auto* text = new zt::ui::ZtPanelText(host.panel, wxID_ANY, wxString::FromUTF8("度目补正 12"), window.GetPosition(),
                                         window.GetSize(), wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    host.panel->texts.Add(wxID_ANY, "度目补正 12", drawn, true);
    ASSERT_TRUE(host.Show());
    ASSERT_TRUE(host.InkedWithin(drawn));
    ASSERT_TRUE(host.SameWithin(window, drawn));

    const wxImage before = host.Pixels(window);
    const wxFont larger(13, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    host.panel->SetFont(larger);
    text->SetFont(larger);
    text->Refresh();
    host.panel->Refresh();
    // Once both show the new font.
    const auto changed = [&](const wxRect& rect) {
        const wxImage now = host.Pixels(rect);
        return now.IsOk() && !std::equal(now.GetData(), now.GetData() + 3 * rect.width * rect.height, before.GetData());
    };
    ASSERT_TRUE(zt_test::PumpUntil([&] { return changed(window) && changed(drawn); }));
    EXPECT_TRUE(host.SameWithin(window, drawn));
}

TEST(PanelTextsTest, OnlyWhatFitsInItsRectangleIsShown) {
    Host host;
    const wxRect narrow(wxPoint(10, 10), wxSize(30, 16));
    host.panel->texts.Add(wxID_ANY, "估计单片时间：缺少速度文件", narrow);
    ASSERT_TRUE(host.Show());
    const wxRect beyond(wxPoint(40, 10), kTextSize);
    ASSERT_TRUE(host.InkedWithin(narrow));
    EXPECT_FALSE(host.Inked(beyond));
}

}  // namespace panel_texts_test

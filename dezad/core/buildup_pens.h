#pragma once

#include <array>
#include <cstdint>
#include <string>

// The 21 pens of the build-up picture: five for stitch actions, then one per carrier.
// One table serves the whole program, so that the information panel, the carrier
// dialog and the view always agree on a carrier's colour.
namespace dezad {

inline constexpr int kPenCount = 21;
inline constexpr int kPenWidth = 2;

// Pens of the stitch actions.
inline constexpr int kPenThick = 0;      // secondary action 6
inline constexpr int kPenTuck = 1;       // secondary actions 3 and 7
inline constexpr int kPenTransfer = 2;   // main action 2
inline constexpr int kPenDrop = 3;       // main action 1 in a pass without carrier
inline constexpr int kPenKnitArrow = 4;  // main action 4; carriers without a pen of their own

// Carrier c (1-16) draws with pen 4 + c. Carrier 0 and the carriers above 16 that
// 182-byte lines can carry have no pen of their own and draw with pen 4.
int CarrierPen(int carrier);

// The number the picture, the panel and the dialog show for a carrier: 9-16 are shown
// as 11-18, every other carrier (0, 1-8, above 16) as its own number.
int ShownCarrierNumber(int carrier);
std::string CarrierLabel(int carrier);

// Pen colours as pixels (0x00RRGGBB, draw::Xrgb).
class BuildupPens {
public:
    // The start-up colours; carriers 9-16 repeat the colours of carriers 1-8.
    BuildupPens();

    uint32_t Colour(int pen) const;
    // A pen outside 0-20 is left alone.
    void SetColour(int pen, uint32_t colour);
    uint32_t CarrierColour(int carrier) const { return Colour(CarrierPen(carrier)); }

private:
    std::array<uint32_t, kPenCount> m_colours;
};

// The program's one table; the colour choices of the information panel and of the
// carrier dialog both change it.
BuildupPens& ProgramPens();

}  // namespace dezad

/*
 * Checks how a CON line is folded into a CNT line under the simulation's and the viewer's options.
 * The tests fill a zeroed source record, convert it with both option sets and compare the results
 * as values or byte by byte. Racking flags are also tested on their own, with a third rule set for
 * build-up.
 */
#include "libs/machine_records/con_to_cnt.h"

#include <gtest/gtest.h>

#include <cstring>

namespace con_to_cnt_test {

// Tests set only the fields they need; the zeros left in the colour lists act as padding.
tagCONLINE ZeroCon() {
    tagCONLINE line;
    std::memset(&line, 0, sizeof line);
    return line;
}

// The pointer is valid only as long as the line it was taken from, so the result of a conversion
// must be stored first.
const uint8_t* Bytes(const tagCNTLINE& line) { return reinterpret_cast<const uint8_t*>(&line); }

// A front list padded with 0 after 1 and 3, as the compiler writes it.
TEST(ConToCnt, ColourListsStopAtThePaddingOrCountIt) {
    tagCONLINE line = ZeroCon();
    line.bFrontColor0[0] = 1;
    line.bFrontColor0[1] = 3;
    line.bFrontColor0[3] = 5;  // after the padding
    line.bFrontColor0[4] = 20; // no colour value
    // Colour value v sets bit v. The list is 1, 3, 0, 5, 20: stopping at the 0 gives bits 1 and 3,
    // or 0x000A. Counting the 0 and reading on adds bits 0 and 5, or 0x002B, and 20 sets nothing.
    // The unary + makes a temporary, as EXPECT_EQ binds references and a packed field may be
    // unaligned.
    EXPECT_EQ(+ConToCntLine(line, kSimulationConToCnt).bed[0].wColor1, 0x000A);
    EXPECT_EQ(+ConToCntLine(line, kViewerConToCnt).bed[0].wColor1, 0x002B);
}

TEST(ConToCnt, RackingRules) {
    struct Case {
        uint8_t side, byte163, simulation, viewer, buildUp;
    };
    // Simulation and viewer disagree only for side 0x00, where 0xB4 and 0xA4 swap their results.
    // Side 0x41 gives 0 under all three rules.
    const Case cases[] = {
        {0x80, 0xD3, 0xE0, 0xE0, 0xE0}, {0x80, 0xC3, 0xD0, 0xD0, 0xE0},
        {0x80, 0x03, 0xC0, 0xC0, 0xC0}, {0x80, 0x13, 0xC0, 0xC0, 0xE0},
        {0x40, 0xD0, 0xA0, 0xA0, 0xA0}, {0x40, 0xC0, 0x90, 0x90, 0xA0},
        {0x40, 0xF1, 0x81, 0x81, 0xA1}, {0x00, 0xB4, 0x08, 0x00, 0x08},
        {0x00, 0xA4, 0x00, 0x08, 0x00}, {0x41, 0xD0, 0x00, 0x00, 0x00},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConRackingFlags(c.side, c.byte163, kSimulationConToCnt.racking), c.simulation)
            << int(c.side) << " " << int(c.byte163);
        EXPECT_EQ(ConRackingFlags(c.side, c.byte163, kViewerConToCnt.racking), c.viewer)
            << int(c.side) << " " << int(c.byte163);
        EXPECT_EQ(ConRackingFlags(c.side, c.byte163, kBuildUpConRacking), c.buildUp)
            << int(c.side) << " " << int(c.byte163);
    }
    EXPECT_EQ(ConRackingAmount(0xD3), 0x03);
    EXPECT_EQ(ConRackingAmount(0xE3), 0x43);
}

// Every field both folds carry, then the bytes only one of them carries.
TEST(ConToCnt, FieldsByOption) {
    // Most fields get a value of their own, so a swapped pair shows up as two wrong bytes.
    tagCONLINE s = ZeroCon();
    s.wFrontLine = 0x0102;
    s.bFrontCmd = 8;
    s.wBackLine = 0x0304;
    s.bBackCmd = 13;
    s.bBackColor2[0] = 2;
    s.bBackColor3[0] = 4;
    s.bGauze[0] = 1;
    s.bGauze[1] = 8;
    s.bGauze[2] = 9;
    s.bDumu = 21;
    s.bSpeed = 22;
    s.bLabu = 23;
    s.bFulabu = 24;
    s.bKaihe = 25;
    s.bSpread = 26;
    s.bStopPos = 27;
    s.bRetLen = 28;
    s.bEnd = 1;
    s.bDumuAdjust = 29;
    s.bSink = 30;
    s.wLoopFirst = 0x0A0B;
    s.wLoopLast = 0x0C0D;
    s.wLoopCount = 3;
    s.bClamp = 31;
    s.bRelease = 32;
    s.bScissors = 33;
    s.bQidi = 34;
    s.bQdLali = 35;
    s.bConMark = 36;
    s.bGauzeGroup = 37;

    // Words are stored low byte first, so 0x0102 becomes 0x02, 0x01. Each command appears twice
    // per bed, and the back bed starts 10 bytes after the front. Back colours 2 and 4 give 1 << 2
    // = 0x04 and 1 << 4 = 0x10.
    uint8_t common[kCntLineSize] = {};
    common[0] = 0x02, common[1] = 0x01, common[2] = common[6] = 8;
    common[10] = 0x04, common[11] = 0x03, common[12] = common[16] = 13;
    common[13] = 0x04, common[17] = 0x10;
    // Gauze 1 sets bit 0 and gauze 8 sets bit 7, together 0x81; 9 adds nothing.
    common[81] = 0x81;
    // Bytes 92 to 97 take the six values 21 to 26 in order.
    for (int at = 92; at <= 97; ++at) common[at] = static_cast<uint8_t>(at - 71);
    common[107] = 27, common[108] = 28, common[116] = 1, common[119] = 29, common[120] = 30;
    common[122] = 0x0B, common[123] = 0x0A, common[124] = 0x0D, common[125] = 0x0C;
    common[126] = 3;

    // Copied after the common bytes are complete. Whatever is set in just one array must stay 0 in
    // the other conversion.
    uint8_t simulation[kCntLineSize];
    std::memcpy(simulation, common, sizeof simulation);
    simulation[105] = 31, simulation[106] = 32, simulation[110] = 33, simulation[111] = 34;
    simulation[112] = 35, simulation[115] = 36;
    uint8_t viewer[kCntLineSize];
    std::memcpy(viewer, common, sizeof viewer);
    viewer[121] = 37;
    // The viewer counts the padding of the colour lists as value 0.
    for (int at : {3, 7, 13, 17}) viewer[at] |= 0x01;

    const tagCNTLINE gotSimulation = ConToCntLine(s, kSimulationConToCnt);
    const tagCNTLINE gotViewer = ConToCntLine(s, kViewerConToCnt);
    // Comparing the whole record also catches writes to bytes that should have stayed 0.
    for (int k = 0; k < kCntLineSize; ++k) {
        EXPECT_EQ(Bytes(gotSimulation)[k], simulation[k]) << "simulation byte " << k;
        EXPECT_EQ(Bytes(gotViewer)[k], viewer[k]) << "viewer byte " << k;
    }
}

}  // namespace con_to_cnt_test

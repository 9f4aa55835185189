#pragma once
// PieceSpec: what the simple-shaping form says about one garment piece, as plain values.
// The form parses its controls once into these values; everything that builds the piece
// reads them (and the settings taken with them), never the form.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "korvane/document/module_file.h"
#include "korvane/shaping/shape_tables.h"

namespace korvane {

struct PieceSpec {
    // The five tables as the form holds them (not normalised).
    ShapeTable marks{};
    std::array<ShapeTable, 2> outline{};  // left, right
    std::array<ShapeTable, 2> vneck{};    // left, right
    uint8_t unit = 2;                     // rows per turn of the tables (1-6)

    // The form's modes: [InitData] MUSHU and AUTONECK as the form read them, and the
    // start-up DECMISS flag.
    bool selvedgeCountMode = false;
    bool autoNeckMode = false;
    bool decMiss = false;

    // The piece parameters, parsed from the form's fields.
    int piece = 0;  // 0 front ("前片"), 1 back ("后片")
    int16_t systems = 2;  // "1口" or "2口"
    int16_t startWidth = 0;
    int16_t baseWidth = 0;
    int16_t offset = 0;
    int16_t topWidth = 0;
    int16_t tailMaxWidth = 0;
    std::array<int16_t, 2> overhang{};  // "左超出", "右超出"
    int16_t leftShoulder = 0;           // as typed; negative values kept
    int16_t rightShoulder = 0;
    int16_t idleRows = 0;
    int16_t ribRowsTyped = 0;  // "转数" in rows, before the inner add's odd correction
    uint8_t lycraRows = 0;
    uint8_t knitType = 0;
    bool splitRows = false;
    bool symmetric = true;
    bool baseRight = false;
    bool centreNeedle = false;
    int16_t markKind = 0;  // "棉纱记号" selection
    int16_t centreMarkSpacing = 0;
    int16_t sizeMarkCount = 0;
    // The rib: 0x40 + standard type, or 0x80 + custom entry; its name as listed.
    uint8_t ribKind = 0x40;
    std::string ribName;
    // "开领模式" selection (-1 none) and "开领位置" in turns as typed.
    int neckModeSelection = -1;
    float neckTurns = 0.0F;
    // The head-yarn style's name ("STD", "XYQ", "QDB", "ZTT", ...; empty for none).
    std::string tailName;
    // The rib's start: "起针设定" and "落布" selections, "起底板".
    int startSetting = 0;
    int castOff = 0;
    bool startBoard = false;
    // The design's carrier start sides (1 = right), as the neck and inner-add rules read them.
    std::array<uint8_t, 16> gauzeStartSides{};

    // The rib radio "自定义" and the head-yarn style's selection (0 none).
    bool customRib = false;
    int tailStyleSelection = 0;
    // The chosen custom rib as read from its file for "执行" (ReadCustomRibSource); nullopt
    // when it could not be read, or no custom rib is chosen.
    std::optional<ModuleFile> customRibSource;
};

}  // namespace korvane

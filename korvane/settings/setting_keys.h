/*
 * Pairs a section name with a key name for each setting, as compile-time constants that the table
 * and the pages share. The settings table joins a constant to its default, range and stored form,
 * and the Put functions take the same constant to read and write the value. The section is part of
 * the identity, since names such as Speed, Dumu and STYLE occur in several sections. The strings
 * are the names in the ini, so changing one addresses a different entry, while renaming a constant
 * leaves stored values alone.
 */
#pragma once
// The names of the design program's settings in zt.ini: one constant per key, grouped by
// section. What each holds, its default and range are declared in settings_table.cpp.

#include "platform/win/settings.h"

namespace korvane::setting {

// [MachineType]
inline constexpr zt::SettingKey kMachineTypeMachineType{"MachineType", "MachineType"};
// A bit mask, not a switch: 5 (binary 101) sets bits 0 and 2 and so closes two systems, while bit
// 1 has no such meaning.
inline constexpr zt::SettingKey kMachineTypeSingleLock{"MachineType", "SingleLock"};
inline constexpr zt::SettingKey kMachineTypeRdf{"MachineType", "RDF"};
inline constexpr zt::SettingKey kMachineTypeMLen{"MachineType", "MLEN"};
// The gauge, not a count of stitches; 12 is taken when the key is missing.
inline constexpr zt::SettingKey kMachineTypeStitchNum{"MachineType", "StitchNum"};
inline constexpr zt::SettingKey kMachineTypeGauzeLock{"MachineType", "GauzeLock"};
// The spelling OPTMIZE is part of the key; a different spelling here would look up another entry.
inline constexpr zt::SettingKey kMachineTypeOptmize{"MachineType", "OPTMIZE"};
inline constexpr zt::SettingKey kMachineTypeHidewnd{"MachineType", "HIDEWND"};
inline constexpr zt::SettingKey kMachineTypeKangt{"MachineType", "KANGT"};

// [Compile]
inline constexpr zt::SettingKey kCompileTovarn{"Compile", "Tovarn"};
inline constexpr zt::SettingKey kCompileMaxRange{"Compile", "MaxRange"};
inline constexpr zt::SettingKey kCompileTuckInterval{"Compile", "TuckInterval"};
inline constexpr zt::SettingKey kCompileFlwLen{"Compile", "FlwLen"};
// A list of 33 entries stored as the index, 0 to 32. The Speed keys of [Save] and [WriteToUdisk]
// are switches.
inline constexpr zt::SettingKey kCompileSpeed{"Compile", "Speed"};
inline constexpr zt::SettingKey kCompileKnitplus{"Compile", "KNITPLUS"};
// A list of 32 stored as index + 1, so the entry at index 30 is written as 31 and 0 is no entry's
// value.
inline constexpr zt::SettingKey kCompileTflwtuck{"Compile", "TFLWTUCK"};
// The upper limit of 255 comes from the design file's single byte; 256 would not fit there.
inline constexpr zt::SettingKey kCompileHllwLen{"Compile", "HllwLen"};
inline constexpr zt::SettingKey kCompileZTMode{"Compile", "ZTMode"};
inline constexpr zt::SettingKey kCompileYarnknotmode{"Compile", "YARNKNOTMODE"};
inline constexpr zt::SettingKey kCompileTuckmode{"Compile", "TUCKMODE"};
// Stored from 0, while TUCKMODE just above is stored from 1: the first entry is 0 here and 1
// there.
inline constexpr zt::SettingKey kCompileLaikaTuckMode{"Compile", "LAIKA_TUCK_MODE"};
inline constexpr zt::SettingKey kCompileMacDrop{"Compile", "MAC_DROP"};
// The ini name starts with a digit, which a C++ identifier cannot do; the prefix makes the
// constant's name legal. The same goes for 1X1_TUCK.
inline constexpr zt::SettingKey kCompile4p2Tran{"Compile", "4P2_TRAN"};
inline constexpr zt::SettingKey kCompileTranMode{"Compile", "TRAN_MODE"};
// The three entries store 0, 1 and 2, so the first two compile necks in mode 3 and the third in
// mode 9.
inline constexpr zt::SettingKey kCompileNeckMode{"Compile", "NECK_MODE"};
inline constexpr zt::SettingKey kCompileYarnknotdumu{"Compile", "YARNKNOTDUMU"};
inline constexpr zt::SettingKey kCompileTflwyarndelay{"Compile", "TFLWYARNDELAY"};
inline constexpr zt::SettingKey kCompileTflwspreadtuckcolor{"Compile", "TFLWSPREADTUCKCOLOR"};
inline constexpr zt::SettingKey kCompile1x1Tuck{"Compile", "1X1_TUCK"};
// A switch, unlike YARNKNOTDUMU, which is a list of 32 stored as 1 to 32.
inline constexpr zt::SettingKey kCompileYarndumu{"Compile", "YARNDUMU"};
// Two entries stored as 1 and 2, so this is no switch: read as "not 0", both would count as on.
inline constexpr zt::SettingKey kCompileLaikaLine{"Compile", "LAIKA_LINE"};
inline constexpr zt::SettingKey kCompileNewJac{"Compile", "NEW_JAC"};
inline constexpr zt::SettingKey kCompileDotTuck{"Compile", "DOT_TUCK"};
inline constexpr zt::SettingKey kCompileShoeKnit{"Compile", "SHOE_KNIT"};
inline constexpr zt::SettingKey kCompileDropForTran{"Compile", "DROP_FOR_TRAN"};
inline constexpr zt::SettingKey kCompileAutoAddNeedle{"Compile", "AUTO_ADD_NEEDLE"};

// [AutoFill]
inline constexpr zt::SettingKey kAutoFillAutoFill{"AutoFill", "AutoFill"};
// A number from 0 to 255, beside the section's own on/off key.
inline constexpr zt::SettingKey kAutoFillDumuBuzheng{"AutoFill", "DumuBuzheng"};

// [GridColor]
inline constexpr zt::SettingKey kGridColorInGrid{"GridColor", "InGrid"};
// Red is in the lowest byte: pure red is 0x000000FF, or 255, and pure blue is 0x00FF0000. The
// default 0 is black.
inline constexpr zt::SettingKey kGridColorOutGrid{"GridColor", "OutGrid"};

// [NewDocument]
inline constexpr zt::SettingKey kNewDocumentAuto{"NewDocument", "Auto"};
inline constexpr zt::SettingKey kNewDocumentRows{"NewDocument", "Rows"};
// The declared limit is 2048 columns, against 32767 rows.
inline constexpr zt::SettingKey kNewDocumentCols{"NewDocument", "Cols"};
inline constexpr zt::SettingKey kNewDocumentColor{"NewDocument", "Color"};

// [Save]
inline constexpr zt::SettingKey kSaveSpeed{"Save", "Speed"};
inline constexpr zt::SettingKey kSaveStp{"Save", "Stp"};
inline constexpr zt::SettingKey kSaveYrn{"Save", "Yrn"};
// The limit of 1440 minutes is one day, 24 x 60.
inline constexpr zt::SettingKey kSaveAutoTime{"Save", "AutoTime"};

// [StitchSgn]
inline constexpr zt::SettingKey kStitchSgnLeftBian{"StitchSgn", "LeftBian"};
inline constexpr zt::SettingKey kStitchSgnRghtBian{"StitchSgn", "RghtBian"};
// The seven left keys default to the consecutive values 71 to 77.
inline constexpr zt::SettingKey kStitchSgnShapeLeft1{"StitchSgn", "ShapeLeft1"};
inline constexpr zt::SettingKey kStitchSgnShapeLeft2{"StitchSgn", "ShapeLeft2"};
inline constexpr zt::SettingKey kStitchSgnShapeLeft3{"StitchSgn", "ShapeLeft3"};
inline constexpr zt::SettingKey kStitchSgnShapeLeft4{"StitchSgn", "ShapeLeft4"};
inline constexpr zt::SettingKey kStitchSgnShapeLeft5{"StitchSgn", "ShapeLeft5"};
inline constexpr zt::SettingKey kStitchSgnShapeLeft6{"StitchSgn", "ShapeLeft6"};
inline constexpr zt::SettingKey kStitchSgnShapeLeft7{"StitchSgn", "ShapeLeft7"};
// The right-hand defaults are not one run: 101 to 104 are followed by 65 to 67. The fifth is 65,
// not 105, so a value cannot be worked out from the first key plus an offset.
inline constexpr zt::SettingKey kStitchSgnShapeRght1{"StitchSgn", "ShapeRght1"};
inline constexpr zt::SettingKey kStitchSgnShapeRght2{"StitchSgn", "ShapeRght2"};
inline constexpr zt::SettingKey kStitchSgnShapeRght3{"StitchSgn", "ShapeRght3"};
inline constexpr zt::SettingKey kStitchSgnShapeRght4{"StitchSgn", "ShapeRght4"};
inline constexpr zt::SettingKey kStitchSgnShapeRght5{"StitchSgn", "ShapeRght5"};
inline constexpr zt::SettingKey kStitchSgnShapeRght6{"StitchSgn", "ShapeRght6"};
inline constexpr zt::SettingKey kStitchSgnShapeRght7{"StitchSgn", "ShapeRght7"};
// These defaults equal those of ShapeRght1 to ShapeRght7, and the VcllrRght ones equal those of
// ShapeLeft, so the sides are swapped between the two groups.
inline constexpr zt::SettingKey kStitchSgnVcllrLeft1{"StitchSgn", "VcllrLeft1"};
inline constexpr zt::SettingKey kStitchSgnVcllrLeft2{"StitchSgn", "VcllrLeft2"};
inline constexpr zt::SettingKey kStitchSgnVcllrLeft3{"StitchSgn", "VcllrLeft3"};
inline constexpr zt::SettingKey kStitchSgnVcllrLeft4{"StitchSgn", "VcllrLeft4"};
inline constexpr zt::SettingKey kStitchSgnVcllrLeft5{"StitchSgn", "VcllrLeft5"};
inline constexpr zt::SettingKey kStitchSgnVcllrLeft6{"StitchSgn", "VcllrLeft6"};
inline constexpr zt::SettingKey kStitchSgnVcllrLeft7{"StitchSgn", "VcllrLeft7"};
inline constexpr zt::SettingKey kStitchSgnVcllrRght1{"StitchSgn", "VcllrRght1"};
inline constexpr zt::SettingKey kStitchSgnVcllrRght2{"StitchSgn", "VcllrRght2"};
inline constexpr zt::SettingKey kStitchSgnVcllrRght3{"StitchSgn", "VcllrRght3"};
inline constexpr zt::SettingKey kStitchSgnVcllrRght4{"StitchSgn", "VcllrRght4"};
inline constexpr zt::SettingKey kStitchSgnVcllrRght5{"StitchSgn", "VcllrRght5"};
inline constexpr zt::SettingKey kStitchSgnVcllrRght6{"StitchSgn", "VcllrRght6"};
inline constexpr zt::SettingKey kStitchSgnVcllrRght7{"StitchSgn", "VcllrRght7"};
// A choice between two entries, stored as 0 or 1, not a colour number like the other keys of this
// section.
inline constexpr zt::SettingKey kStitchSgnGjColor{"StitchSgn", "GJ_COLOR"};

// [InitData]
inline constexpr zt::SettingKey kInitDataFsyn1{"InitData", "FSYN1"};
inline constexpr zt::SettingKey kInitDataFsyn2{"InitData", "FSYN2"};
inline constexpr zt::SettingKey kInitDataGauze1{"InitData", "Gauze1"};
// This list starts with an entry "0", which Gauze1 lacks, and is stored as the index. Both keys
// still hold the carrier number: carrier 3 is index 2 in Gauze1 and index 3 here, and is stored as
// 3 in both.
inline constexpr zt::SettingKey kInitDataGauze2{"InitData", "Gauze2"};
inline constexpr zt::SettingKey kInitDataSecondYarn{"InitData", "SecondYarn"};
inline constexpr zt::SettingKey kInitDataDumu1{"InitData", "Dumu1"};
inline constexpr zt::SettingKey kInitDataDumu2{"InitData", "Dumu2"};
// A plain number without a declared range, while Dumu1 is a list stored as 1 to 32, though both
// default to 8.
inline constexpr zt::SettingKey kInitDataSpeed1{"InitData", "Speed1"};
inline constexpr zt::SettingKey kInitDataSpeed2{"InitData", "Speed2"};
inline constexpr zt::SettingKey kInitDataRibsyn{"InitData", "RIBSYN"};
inline constexpr zt::SettingKey kInitDataExyn{"InitData", "EXYN"};
inline constexpr zt::SettingKey kInitDataRollers{"InitData", "Rollers"};
inline constexpr zt::SettingKey kInitDataDrawout{"InitData", "Drawout"};
inline constexpr zt::SettingKey kInitDataDrawoutLine{"InitData", "DrawoutLine"};
inline constexpr zt::SettingKey kInitDataDblmiss{"InitData", "DBLMISS"};
// Of the 33 entries, index 0 means off, so sections 1 to 32 are stored under their own numbers.
inline constexpr zt::SettingKey kInitDataKnitSpeed{"InitData", "KnitSpeed"};
inline constexpr zt::SettingKey kInitDataStartSpeed{"InitData", "StartSpeed"};
inline constexpr zt::SettingKey kInitDataRibwarn{"InitData", "RIBWARN"};

// [InitData], the carriers of the shaping generators
inline constexpr zt::SettingKey kInitDataFsyn3{"InitData", "FSYN3"};
// FSYN3 and FSYN4 have an entry 0 that switches the function off; the lists of FSYN1 and FSYN2
// begin at carrier 1.
inline constexpr zt::SettingKey kInitDataFsyn4{"InitData", "FSYN4"};
inline constexpr zt::SettingKey kInitDataYarn1Pair{"InitData", "YARN1_PAIR"};
inline constexpr zt::SettingKey kInitDataYarn2Pair{"InitData", "YARN2_PAIR"};
// Has no entry 0, unlike the other carriers of this group, so its list offers 1 to 16 only. The
// ini name is spelled RIBLYCARYARN, which differs from the constant's name and must stay as the
// ini has it.
inline constexpr zt::SettingKey kInitDataRibLycraYarn{"InitData", "RIBLYCARYARN"};
inline constexpr zt::SettingKey kInitDataPpYarn{"InitData", "PP_YARN"};

// [PType]
inline constexpr zt::SettingKey kPTypePType{"PType", "PType"};
inline constexpr zt::SettingKey kPTypeDumu{"PType", "Dumu"};
inline constexpr zt::SettingKey kPTypeDumu2{"PType", "Dumu2"};
inline constexpr zt::SettingKey kPTypeRule{"PType", "Rule"};

// [LType]
inline constexpr zt::SettingKey kLTypeLDumu{"LType", "LDumu"};

// [VType]
inline constexpr zt::SettingKey kVTypeVDumu{"VType", "VDumu"};

// [TFLW]
inline constexpr zt::SettingKey kTflwDumu{"TFLW", "DUMU"};

// [Density]
inline constexpr zt::SettingKey kDensityWysp{"Density", "WYSP"};
// The keys of this group are lists of 32 stored as index + 1, so the stored number is the density
// section itself: index 0 is section 1.
inline constexpr zt::SettingKey kDensityFssp{"Density", "FSSP"};
inline constexpr zt::SettingKey kDensityCaix{"Density", "CAIX"};
inline constexpr zt::SettingKey kDensityZsqd{"Density", "ZSQD"};
inline constexpr zt::SettingKey kDensityQdkz{"Density", "QDKZ"};
inline constexpr zt::SettingKey kDensityLwbz{"Density", "LWBZ"};
inline constexpr zt::SettingKey kDensityGdh{"Density", "GDH"};

// [TAIL]
inline constexpr zt::SettingKey kTailTail{"TAIL", "TAIL"};

// [AutoTakeGauze]
inline constexpr zt::SettingKey kAutoTakeGauzeAutoTakeGauze{"AutoTakeGauze", "AutoTakeGauze"};
inline constexpr zt::SettingKey kAutoTakeGauzeOutnum1{"AutoTakeGauze", "Outnum1"};
inline constexpr zt::SettingKey kAutoTakeGauzeOutnum2{"AutoTakeGauze", "Outnum2"};
inline constexpr zt::SettingKey kAutoTakeGauzeOutnum3{"AutoTakeGauze", "Outnum3"};

// [FileDialog]
inline constexpr zt::SettingKey kFileDialogFolder{"FileDialog", "Folder"};

// [CanvasSize]
inline constexpr zt::SettingKey kCanvasSizeIndex{"CanvasSize", "Index"};
inline constexpr zt::SettingKey kCanvasSizeRow{"CanvasSize", "Row"};
inline constexpr zt::SettingKey kCanvasSizeCol{"CanvasSize", "Col"};

// [ClearEdge]
inline constexpr zt::SettingKey kClearEdgeRange{"ClearEdge", "Range"};
inline constexpr zt::SettingKey kClearEdgeYrange{"ClearEdge", "Yrange"};
inline constexpr zt::SettingKey kClearEdgeDesColor{"ClearEdge", "DesColor"};
inline constexpr zt::SettingKey kClearEdgeAct1{"ClearEdge", "Act1"};
inline constexpr zt::SettingKey kClearEdgeAct2{"ClearEdge", "Act2"};
inline constexpr zt::SettingKey kClearEdgeAct4{"ClearEdge", "Act4"};
inline constexpr zt::SettingKey kClearEdgeAct5{"ClearEdge", "Act5"};
inline constexpr zt::SettingKey kClearEdgeAct17{"ClearEdge", "Act17"};
inline constexpr zt::SettingKey kClearEdgeAct0{"ClearEdge", "Act0"};
// Declared as a number with default 187, where the other Act keys default to 1. PutSwitch does not
// suit it: off and then on again would store 0 and then 1, not 187.
inline constexpr zt::SettingKey kClearEdgeAct187{"ClearEdge", "Act187"};

// [Tip]
inline constexpr zt::SettingKey kTipShow{"Tip", "Show"};

// [Module]
inline constexpr zt::SettingKey kModuleWriteOpt{"Module", "WriteOpt"};

// [BMP]
inline constexpr zt::SettingKey kBmpDeswidth{"BMP", "DESWIDTH"};
// Both picture sizes have a declared minimum of 1, while the ZOOM sizes may be 0.
inline constexpr zt::SettingKey kBmpDesheight{"BMP", "DESHEIGHT"};

// [InsertDelSet]
inline constexpr zt::SettingKey kInsertDelSetInsertRowNum{"InsertDelSet", "InsertRowNum"};
// The counts and intervals of this section share the range 0 to 65535, that of an unsigned 16-bit
// number, and default to 1.
inline constexpr zt::SettingKey kInsertDelSetDelRowNum{"InsertDelSet", "DelRowNum"};
inline constexpr zt::SettingKey kInsertDelSetInsertColNum{"InsertDelSet", "InsertColNum"};
inline constexpr zt::SettingKey kInsertDelSetDelColNum{"InsertDelSet", "DelColNum"};
inline constexpr zt::SettingKey kInsertDelSetInsertRowInter{"InsertDelSet", "InsertRowInter"};
inline constexpr zt::SettingKey kInsertDelSetDelRowInter{"InsertDelSet", "DelRowInter"};
inline constexpr zt::SettingKey kInsertDelSetInsertColInter{"InsertDelSet", "InsertColInter"};
inline constexpr zt::SettingKey kInsertDelSetDelColInter{"InsertDelSet", "DelColInter"};
// A switch that is on when the key is missing, as is DelColAll; the insert keys have no
// counterpart.
inline constexpr zt::SettingKey kInsertDelSetDelRowAll{"InsertDelSet", "DelRowAll"};
inline constexpr zt::SettingKey kInsertDelSetDelColAll{"InsertDelSet", "DelColAll"};

// [WriteToUdisk]
inline constexpr zt::SettingKey kWriteToUdiskSpeed{"WriteToUdisk", "Speed"};
inline constexpr zt::SettingKey kWriteToUdiskDumu{"WriteToUdisk", "Dumu"};
inline constexpr zt::SettingKey kWriteToUdiskYarnStop{"WriteToUdisk", "YarnStop"};

// [LINESET]
inline constexpr zt::SettingKey kLinesetStyle{"LINESET", "STYLE"};
inline constexpr zt::SettingKey kLinesetNum{"LINESET", "NUM"};
inline constexpr zt::SettingKey kLinesetInter{"LINESET", "INTER"};

// [POINTSET]
inline constexpr zt::SettingKey kPointsetWidth{"POINTSET", "WIDTH"};
inline constexpr zt::SettingKey kPointsetHeight{"POINTSET", "HEIGHT"};

// [RHOMBUSSET]
inline constexpr zt::SettingKey kRhombussetBase{"RHOMBUSSET", "BASE"};
inline constexpr zt::SettingKey kRhombussetPriority{"RHOMBUSSET", "PRIORITY"};
// A switch despite its name; the measures themselves are in WIDTH and HEIGHT.
inline constexpr zt::SettingKey kRhombussetSize{"RHOMBUSSET", "SIZE"};
inline constexpr zt::SettingKey kRhombussetWidth{"RHOMBUSSET", "WIDTH"};
inline constexpr zt::SettingKey kRhombussetHeight{"RHOMBUSSET", "HEIGHT"};
inline constexpr zt::SettingKey kRhombussetDeltax{"RHOMBUSSET", "DELTAX"};
inline constexpr zt::SettingKey kRhombussetDeltay{"RHOMBUSSET", "DELTAY"};

// [ROTATE]
inline constexpr zt::SettingKey kRotateClear{"ROTATE", "CLEAR"};
// The sense is the reverse of what the name suggests: 1 means the angle is set by hand.
inline constexpr zt::SettingKey kRotateAutomatism{"ROTATE", "AUTOMATISM"};
// The declared range is 0 to 65535, so a value read from here may exceed a full turn.
inline constexpr zt::SettingKey kRotateAngle{"ROTATE", "ANGLE"};
inline constexpr zt::SettingKey kRotateDirection{"ROTATE", "DIRECTION"};

// [ZOOM]
inline constexpr zt::SettingKey kZoomWidth{"ZOOM", "WIDTH"};
inline constexpr zt::SettingKey kZoomHeight{"ZOOM", "HEIGHT"};

// [FILLSET]
inline constexpr zt::SettingKey kFillsetStyle{"FILLSET", "STYLE"};
// The range is that of a signed 16-bit number, so negative codes are valid; held in an unsigned
// 16-bit variable, -1 would turn into 65535.
inline constexpr zt::SettingKey kFillsetCode{"FILLSET", "CODE"};

// [FILLPICSET]
inline constexpr zt::SettingKey kFillpicsetStyle{"FILLPICSET", "STYLE"};
// Stored as the index, so the default 1 is the second of the four entries, not the first.
inline constexpr zt::SettingKey kFillpicsetStandard{"FILLPICSET", "STANDARD"};

// [CURVESET]
inline constexpr zt::SettingKey kCurvesetModel{"CURVESET", "MODEL"};

// The process and density-section pages' own keys
// [InitData]
inline constexpr zt::SettingKey kInitDataMushu{"InitData", "MUSHU"};
inline constexpr zt::SettingKey kInitDataAutoNeck{"InitData", "AUTONECK"};
inline constexpr zt::SettingKey kInitDataDecMiss{"InitData", "DECMISS"};
inline constexpr zt::SettingKey kInitDataNeckSprt{"InitData", "NECK_SPRT"};
// Index + 1 makes the stored value equal to the racking shown: the entry "7" is at index 6 and is
// stored as 7.
inline constexpr zt::SettingKey kInitDataMaxRock{"InitData", "MAX_ROCK"};
inline constexpr zt::SettingKey kInitDataFsStart{"InitData", "FS_START"};
// On when the key is missing, whereas MUSHU, AUTONECK, DECMISS and NECK_SPRT are off.
inline constexpr zt::SettingKey kInitDataNewSink{"InitData", "NEW_SINK"};
// [Density]
inline constexpr zt::SettingKey kDensitySlowTran{"Density", "SLOW_TRAN"};
inline constexpr zt::SettingKey kDensityHighRoll{"Density", "HIGH_ROLL"};
// Like the other two density keys here, a list of 32 stored as 1 to 32; LALI below has 33 entries
// and is stored from 0.
inline constexpr zt::SettingKey kDensityTailDumu{"Density", "TAIL_DUMU"};
// [VType]
inline constexpr zt::SettingKey kVTypeLali{"VType", "LALI"};

}  // namespace korvane::setting

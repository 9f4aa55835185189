#pragma once
// The parameter templates a new design starts from (LoadTemplates), rewritten when a
// parameter dialog's OK stores its block: the block goes over the start of the file,
// whatever follows it in the file stays.

namespace korvane {

class CKorvaneDoc;

// The document's stitch densities into template.stp, its speeds into template.spd, its
// expansion table into template.spr (which no new design reads back), its yarn head value
// and parking area (580 bytes) into template.yrn. A failure is told under "信息"
// ("写度目数据失败", "写速度数据失败", "写展开数据失败", "写纱嘴停放点和回转距数据失败").
bool SaveDumuTemplate(const CKorvaneDoc& doc);
bool SaveSpeedTemplate(const CKorvaneDoc& doc);
bool SaveExpandTemplate(const CKorvaneDoc& doc);
bool SaveYarnStopTemplate(const CKorvaneDoc& doc);

}  // namespace korvane

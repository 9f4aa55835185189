#pragma once
// The control ids that the simulation's and the viewer's machine-panel templates share.

namespace simpanel {

enum PanelId : int {
    kIdStepUp = 1000,
    kIdStepDown = 1001,
    kIdRowLabel = 1130,
    kIdScroll = 1156,
    kIdSizeLabel = 1195,
    kIdFirstDensityLabel = 1196,  // 1196-1203
    kIdTimeLabel = 1206,
};

}  // namespace simpanel

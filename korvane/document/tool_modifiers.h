#pragma once

namespace korvane {

// The keys held at a tool event, as the draw tool's modifier query reports them.
struct ToolModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

}  // namespace korvane

#pragma once

// The keys held while a tool acts, sampled by the caller when the event runs.
namespace korvane {

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

}  // namespace korvane

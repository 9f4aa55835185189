#pragma once
// The rulers' font: Times New Roman, 12 pixels high, normal weight, Swiss family.

#include <wx/font.h>

namespace korvane {

wxFont RulerFont();

}  // namespace korvane

#include "korvane/view/core/grid_pens.h"

#include <cstdlib>
#include <string>

#include "platform/win/profile.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

draw::Pen ReadPen(const char* key, const std::string& iniPath) {
    const std::string text = zt::GetPrivateProfileString("GridColor", key, "0", iniPath);
    // Like the 64-bit decimal conversion of the C library: leading blanks and a sign,
    // digits up to the first other character, 0 without any.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    const auto colorRef = static_cast<uint32_t>(static_cast<unsigned long long>(value));
    return draw::Pen{draw::XrgbFromColorRef(colorRef)};
}

}  // namespace

GridPens LoadGridColors() {
    const std::string iniPath = zt::ProgramPath("zt.ini");
    return {ReadPen("InGrid", iniPath), ReadPen("OutGrid", iniPath)};
}

}  // namespace korvane

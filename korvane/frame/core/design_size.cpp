#include "korvane/frame/core/design_size.h"

#include "platform/win/profile.h"

namespace korvane {

namespace {

// The size edits take only values above 0; a file edited by hand may hold others.
int ReadSide(const char* key, int def, const std::string& iniPath) {
    const int value = zt::GetPrivateProfileInt("BMP", key, def, iniPath);
    return value > 0 ? value : def;
}

}  // namespace

DesignSize LoadDesignSize(const std::string& iniPath) {
    DesignSize size;
    size.width = ReadSide("DESWIDTH", size.width, iniPath);
    size.height = ReadSide("DESHEIGHT", size.height, iniPath);
    size.shoeKnit = (zt::GetPrivateProfileInt("Compile", "SHOE_KNIT", 0, iniPath) & 1) != 0;
    return size;
}

}  // namespace korvane

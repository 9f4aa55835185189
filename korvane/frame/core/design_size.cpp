#include "korvane/frame/core/design_size.h"

#include "korvane/settings/zt_settings.h"

namespace korvane {

namespace {

// The size edits take only values above 0; a file edited by hand may hold others.
int ReadSide(const zt::Settings& settings, const zt::SettingKey& key, int def) {
    const int value = settings.Int(key);
    return value > 0 ? value : def;
}

}  // namespace

DesignSize LoadDesignSize(const zt::Settings& settings) {
    DesignSize size;
    size.width = ReadSide(settings, setting::kBmpDeswidth, size.width);
    size.height = ReadSide(settings, setting::kBmpDesheight, size.height);
    size.shoeKnit = (settings.Int(setting::kCompileShoeKnit) & 1) != 0;
    return size;
}

}  // namespace korvane

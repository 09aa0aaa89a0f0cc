// Colours as the settings hold them: 0x00BBGGRR, blue in the high byte.
#pragma once

#include <QColor>

#include <cstdint>

namespace platform {

/// The colours the windows use by name, 0x00BBGGRR.
namespace palette {
inline constexpr int32_t kBlack = 0x000000;
inline constexpr int32_t kWhite = 0xFFFFFF;       // bright white of the 16-colour palette
inline constexpr int32_t kLightRed = 0x0000FF;    // light red of the 16-colour palette
inline constexpr int32_t kBlue = 0xFF0000;        // pure blue
inline constexpr int32_t kDarkGrey = 0x808080;
inline constexpr int32_t kLightGrey = 0xC0C0C0;
inline constexpr int32_t kPaleGrey = 0xE0E0E0;
inline constexpr int32_t kPink = 0xC0C0FF;        // the main window's own back
inline constexpr int32_t kPaleYellow = 0x80FFFF;  // a tip's back
}  // namespace palette

/// 0x00BBGGRR to a QColor (the top byte is ignored).
inline QColor from_bgr(int32_t bgr) {
    const auto v = static_cast<uint32_t>(bgr);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

/// A QColor to 0x00BBGGRR.
inline int32_t to_bgr(const QColor& c) {
    return static_cast<int32_t>((static_cast<uint32_t>(c.blue()) << 16) |
                                (static_cast<uint32_t>(c.green()) << 8) |
                                static_cast<uint32_t>(c.red()));
}

}  // namespace platform

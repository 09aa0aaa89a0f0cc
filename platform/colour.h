// Colours as the settings hold them: 0x00BBGGRR, blue in the high byte.
#pragma once

#include <QColor>

#include <cstdint>

namespace platform {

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

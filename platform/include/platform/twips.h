// Twips (1440 to the inch) to the toolkit's device-independent pixels. Every
// window keeps its geometry in twips and converts here, and only here.
#pragma once

#include <QRect>
#include <cmath>

namespace platform {

/// Twips per pixel at 96 logical DPI.
inline constexpr double kDefaultTwipsPerPixel = 15.0;

/// A length or coordinate in twips to pixels, rounded to the nearest pixel.
inline int twips_to_px(double twips, double twips_per_pixel = kDefaultTwipsPerPixel) {
    return static_cast<int>(std::lround(twips / twips_per_pixel));
}

/// Pixels to twips.
inline double px_to_twips(double px, double twips_per_pixel = kDefaultTwipsPerPixel) {
    return px * twips_per_pixel;
}

/// A rectangle given in twips (left, top, width, height) to pixels; the
/// right and bottom edges are rounded, so adjacent boxes never gap.
inline QRect twips_rect(double left, double top, double width, double height,
                        double twips_per_pixel = kDefaultTwipsPerPixel) {
    const int l = twips_to_px(left, twips_per_pixel);
    const int t = twips_to_px(top, twips_per_pixel);
    const int r = twips_to_px(left + width, twips_per_pixel);
    const int b = twips_to_px(top + height, twips_per_pixel);
    return QRect(l, t, r - l, b - t);
}

}  // namespace platform

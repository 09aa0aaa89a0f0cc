// Pictures at the screen's pixel density: a picture file may come with a
// twice-as-large twin ("name@2x.png") for screens that draw two device pixels
// to each of Qt's pixels, and the program's icon comes at every size the
// desktop asks for (its renders and its SVG).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace platform {

/// The file to load for `path` on a screen of `device_pixel_ratio`: its
/// "@Nx" twin for the largest N from the ratio (rounded up) down to 2 that
/// exists, else `path` itself. The factor found goes to `factor`.
QString picture_for_ratio(const QString& path, double device_pixel_ratio, int* factor = nullptr);

/// The picture of `path` for a screen of `device_pixel_ratio`: its twin
/// where there is one, marked with its factor, so that it is drawn at the
/// size of the plain picture but with all its pixels.
QPixmap load_picture(const QString& path, double device_pixel_ratio);

/// The program's icon: the renders of 16 to 256 pixels and, for larger sizes,
/// the scalable SVG (where Qt's SVG image plugin is installed), from the
/// resources under ":/icons", each read only when a size first needs it; the
/// window's picture ":/assets/icon.png" when those are missing.
QIcon program_icon();

/// The largest side, in Qt's pixels, at which desktops draw a window's icon
/// (task bars, window lists, the notification area).
constexpr int kWindowIconSide = 64;

/// The program's icon for its windows and its tray icon on a screen of
/// `device_pixel_ratio`: the same pictures, but naming as available only the
/// renders up to kWindowIconSide at that ratio. A window system copies every
/// available size whole (X11 hands all of them to the window manager in
/// _NET_WM_ICON), and the larger renders would only be held and sent for
/// nothing; any size is still drawn when asked for.
QIcon window_icon(double device_pixel_ratio);

}  // namespace platform

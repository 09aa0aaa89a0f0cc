// The main window's layout as data: every place and size in twips, and the
// colours of its fixed parts. main_window.cpp builds the controls from these
// tables, each in front of those made before it: the background, the title,
// the date, the clock and the location, the table with its rows, the
// message, the tip and the toolbar.
#pragma once

#include <array>
#include <cstdint>

#include "platform/colour.h"

namespace forms::layout {

/// A box in twips.
struct Box {
    double left, top, width, height;
};

/// The client area.
inline constexpr double kClientWidth = 4545;
inline constexpr double kClientHeight = 3390;

// ---- Colours of the fixed parts --------------------------------------------------

inline constexpr int32_t kBack = platform::palette::kPink;
inline constexpr int32_t kBar = platform::palette::kBlue;
inline constexpr int32_t kTipBack = platform::palette::kPaleYellow;
inline constexpr int32_t kFrameLight = platform::palette::kLightGrey;
inline constexpr int32_t kFrameDark = platform::palette::kDarkGrey;
/// The running alert's row blinks between these two.
inline constexpr int32_t kBlinkOff = platform::palette::kLightRed;
inline constexpr int32_t kBlinkOn = platform::palette::kWhite;

// ---- Texts -------------------------------------------------------------------------

/// The title in Arabic script; part of its box lies above the client area.
inline constexpr Box kTitle = {1485, -135, 1800, 615};

/// A text with its shadow (ShadowLabel): its box, and the shadow's size where
/// it keeps one of its own; an auto-sized text takes its caption's size from
/// the box's corner.
struct ShadowText {
    const char* name;
    Box text;
    bool auto_size;
    bool centred;
    const char* caption;
    double shadow_width = -1, shadow_height = -1;  // -1: the text's own
};
inline constexpr ShadowText kDate = {"dateLabel", {75, 30, 1095, 210}, false, false, "00/00/0000"};
/// The clock sizes to its text; its shadow keeps a box of its own.
inline constexpr ShadowText kClock = {"clockLabel", {3480, 30, 765, 225}, true, false, "12:00:00AM", 975, 210};
inline constexpr ShadowText kLocation = {"locationLabel", {255, 465, 3840, 495}, false, true, "Bagi"};

/// The table of the six prayers: its frame's outer edges.
inline constexpr Box kTable = {900, 975, 2685, 1950};

/// The six prayer rows: the key their labels are named by ("subuhName",
/// "subuhTime"), the tops of the name and of the time.
struct Row {
    const char* key;
    double name_top;
    double time_top;
};
inline constexpr std::array<Row, 6> kRows = {{
    {"subuh", 1050, 1035},
    {"syuruk", 1365, 1350},
    {"zohor", 1665, 1680},
    {"asar", 1980, 2010},
    {"maghrib", 2310, 2325},
    {"isyak", 2625, 2640},
}};
inline constexpr double kNameLeft = 1215;
inline constexpr double kTimeLeft = 2640;
/// The bar behind the running alert's row, its top this far above the row's name.
inline constexpr double kBarLeft = 960, kBarWidth = 2550, kBarHeight = 285, kBarAboveName = 20;

/// The scrolling message, its right end at the first button.
inline constexpr double kMessageTop = 3090;
inline constexpr double kMessageHeight = 195;
/// The button that stops the call to prayer while it plays, over the message
/// line left of the toolbar, as tall as the toolbar's buttons.
inline constexpr double kStopLeft = 480, kStopTop = 3030, kStopWidth = 1800, kStopHeight = 285;

// ---- Today at a glance, beside the table ---------------------------------------------

/// The current prayer's two cells are framed in this colour.
inline constexpr int32_t kCurrentMark = 0x00FFFF;  // yellow
/// The glance's texts are smaller than the window's others.
inline constexpr double kGlancePoints = 7;
/// Imsak, left of the table beside SUBUH (in Ramadan, or every day when chosen).
inline constexpr ShadowText kImsak = {"imsakLabel", {45, 1035, 840, 480}, false, true, ""};
/// The next prayer and the time left to it, left of the table below Imsak.
inline constexpr ShadowText kCountdown = {"countdownLabel", {45, 1650, 840, 1230}, false, true, ""};
/// The weekday, the date and the Hijri date, right of the table.
inline constexpr ShadowText kDateLine = {"dateLineLabel", {3615, 1035, 900, 1845}, false, true, ""};

// ---- Frame ---------------------------------------------------------------------

/// A line one pixel wide from (x1, y1) to (x2, y2).
struct LineSpec {
    double x1, y1, x2, y2;
    int32_t colour;
};
/// The outer frame, raised: light top and left, dark bottom and right.
inline constexpr std::array<LineSpec, 4> kOuterFrame = {{
    {900, 975, 900, 2925, kFrameLight},
    {915, 975, 3585, 975, kFrameLight},
    {3570, 990, 3570, 2925, kFrameDark},
    {915, 2910, 3570, 2910, kFrameDark},
}};
/// Twelve sunken cells in two columns of six: dark left and top, light bottom
/// and right (the right edge a line inside the column's right end).
struct Column {
    double left, right, right_edge;
};
inline constexpr std::array<Column, 2> kColumns = {{{960, 2220, 2205}, {2265, 3525, 3510}}};
inline constexpr double kCellTop = 1020, kCellPitch = 315, kCellHeight = 270;

// ---- Toolbar -----------------------------------------------------------------------

inline constexpr std::array<double, 4> kButtonLefts = {2655, 3105, 3555, 4005};
inline constexpr double kButtonTop = 3030, kButtonWidth = 435, kButtonHeight = 285;
/// The tip and the icon's picture box start below the client area, out of sight.
inline constexpr double kTipLeft = 2340, kTipTop = 3825;
inline constexpr Box kIconBox = {240, 3825, 510, 510};

}  // namespace forms::layout

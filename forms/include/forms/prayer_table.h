// The main window's table of today's six prayers: a row per prayer, its name
// and its time, in a raised frame of twelve sunken cells that the table
// paints itself, with the bar behind the row whose alert is running.
#pragma once

#include <QString>

#include <array>
#include <optional>

#include "forms/controls.h"
#include "hisab/times.h"

namespace forms {

/// One prayer's row: its name and its time, each a text with its shadow.
struct PrayerRow {
    ShadowLabel* name = nullptr;
    ShadowLabel* time = nullptr;
};

class PrayerTable final : public TwipsWidget {
    Q_OBJECT
public:
    /// The table at its place in the window, the rows' labels made in
    /// reading order (each row's name, then its time), named by the row's
    /// key ("subuhName", "subuhTime").
    PrayerTable(QWidget* parent, double twips_per_pixel);

    static constexpr int kRowCount = 6;
    const PrayerRow& row(int i) const { return rows_[static_cast<size_t>(i)]; }
    const std::array<PrayerRow, kRowCount>& rows() const { return rows_; }

    /// The bar behind row `i` (none: hidden); it lies behind the frame's lines
    /// and the texts.
    void show_bar(std::optional<int> i);
    std::optional<int> bar_row() const { return bar_row_; }
    /// The bar's box in twips of the window's client area, for row `i`.
    static QRectF bar_box(int i);

    /// Frames the cells of row `i`, the prayer whose time it is (none: no
    /// row); the alert's bar and blink lie over it.
    void mark_current(std::optional<int> i);
    std::optional<int> current_row() const { return current_row_; }
    /// The box the mark of row `i` takes, in twips of the window's client area.
    static QRectF mark_box(int i);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::array<PrayerRow, kRowCount> rows_{};
    std::optional<int> bar_row_;
    std::optional<int> current_row_;
};

}  // namespace forms

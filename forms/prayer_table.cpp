/*
 * Draws the prayer table: framed cells, an optional bar behind one row and an optional mark round
 * another, with a name and a time label per row as child widgets. show_bar and mark_current only
 * store a row and ask for a repaint; paintEvent reads both rows back. Positions are twips in the
 * window's coordinates, so painting shifts them to the widget's own.
 */
#include "forms/prayer_table.h"

#include <QPainter>

#include "forms/main_window_layout.h"
#include "platform/colour.h"
#include "platform/twips.h"

namespace forms {

using namespace layout;

PrayerTable::PrayerTable(QWidget* parent, double twips_per_pixel)
    : TwipsWidget(parent, QStringLiteral("prayerTable"), twips_per_pixel) {
    // Placed before its rows: they take their pixels from the table's place.
    move_twips(kTable.left, kTable.top, kTable.width, kTable.height);
    // rows_ and kRows share an index, so kRows needs an entry for every element of rows_.
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Row& r = kRows[i];
        const QString key = QString::fromLatin1(r.key);
        for (ShadowLabel** l : {&rows_[i].name, &rows_[i].time}) {
            // The loop walks the addresses of the two label slots; comparing addresses tells which
            // one is being made.
            const bool name = l == &rows_[i].name;
            *l = new ShadowLabel(this, key + (name ? QStringLiteral("Name") : QStringLiteral("Time")), tpp_);
            (*l)->move_twips(name ? kNameLeft : kTimeLeft, name ? r.name_top : r.time_top);
            (*l)->set_auto_size(true);
        }
        rows_[i].time->set_caption(QStringLiteral("0:00"));
    }
}

// `i` is not checked here: paintEvent passes bar_row_, which show_bar keeps in range.
QRectF PrayerTable::bar_box(int i) {
    return {kBarLeft, kRows[static_cast<size_t>(i)].name_top - kBarAboveName, kBarWidth, kBarHeight};
}

void PrayerTable::show_bar(std::optional<int> i) {
    // A row out of range counts as none, so -1 takes the bar away. This comes before the
    // comparison, so -1 with no bar showing causes no repaint.
    if (i && (*i < 0 || *i >= kRowCount)) i.reset();
    if (i == bar_row_) return;
    bar_row_ = i;
    update();
}

void PrayerTable::mark_current(std::optional<int> i) {
    if (i && (*i < 0 || *i >= kRowCount)) i.reset();
    if (i == current_row_) return;
    current_row_ = i;
    update();
}

// Spans both columns and the gap between them, with 15 twips added on each side, hence 30 on the
// width and height.
QRectF PrayerTable::mark_box(int i) {
    // The two cells and the line around them.
    const double top = kCellTop + kCellPitch * i;
    return {kColumns[0].left - 15, top - 15, kColumns[1].right - kColumns[0].left + 30, kCellHeight + 30};
}

void PrayerTable::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Everything in the window's pixels, moved to the table's own.
    p.translate(-platform::twips_rect(left_, top_, width_, height_, tpp_).topLeft());
    // The bar is filled first so that the frame and cell lines lie over it.
    if (bar_row_) {
        const QRectF b = bar_box(*bar_row_);
        p.fillRect(platform::twips_rect(b.left(), b.top(), b.width(), b.height(), tpp_), platform::from_bgr(kBar));
    }
    auto line = [&](double x1, double y1, double x2, double y2, int32_t colour) {
        p.fillRect(line_rect(x1, y1, x2, y2, tpp_), platform::from_bgr(colour));
    };
    for (const LineSpec& l : kOuterFrame) line(l.x1, l.y1, l.x2, l.y2, l.colour);
    for (const Column& col : kColumns) {
        for (int r = 0; r < kRowCount; ++r) {
            const double top = kCellTop + kCellPitch * r;
            const double bottom = top + kCellHeight;
            // Dark on the left and top, light on the bottom and right, makes the cell look sunken.
            line(col.left, bottom, col.left, top, kFrameDark);
            line(col.left, top, col.right, top, kFrameDark);
            line(col.left, bottom, col.right, bottom, kFrameLight);
            line(col.right_edge, bottom, col.right_edge, top, kFrameLight);
        }
    }
    // The current prayer's cells framed over their own lines, two pixels wide.
    if (current_row_) {
        const double top = kCellTop + kCellPitch * *current_row_;
        const double bottom = top + kCellHeight;
        const QColor mark = platform::from_bgr(kCurrentMark);
        for (const Column& col : kColumns) {
            // A QRect of width w ends at left + w - 1, so one more pixel is added to the right and
            // below to reach the lines there.
            const QRect outer = platform::twips_rect(col.left, top, col.right - col.left, bottom - top, tpp_)
                                    .adjusted(0, 0, 1, 1);
            for (int k = 0; k < 2; ++k) {
                // Each pass moves in by one pixel: a 40 by 20 outer box gives rings of 40 by 20
                // and 38 by 18.
                const QRect r = outer.adjusted(k, k, -k, -k);
                p.fillRect(QRect(r.left(), r.top(), r.width(), 1), mark);
                p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), mark);
                p.fillRect(QRect(r.left(), r.top(), 1, r.height()), mark);
                p.fillRect(QRect(r.right(), r.top(), 1, r.height()), mark);
            }
        }
    }
}

}  // namespace forms

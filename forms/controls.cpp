#include "forms/controls.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "forms/accessibility.h"
#include "platform/colour.h"
#include "platform/pictures.h"
#include "platform/twips.h"

namespace forms {

using platform::from_bgr;

// ---- TwipsWidget ---------------------------------------------------------------

TwipsWidget::TwipsWidget(QWidget* parent, const QString& name, double twips_per_pixel)
    : QWidget(parent), tpp_(twips_per_pixel > 0 ? twips_per_pixel : platform::kDefaultTwipsPerPixel) {
    setObjectName(name);
    setMouseTracking(true);
}

void TwipsWidget::move_twips(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    apply_geometry();
}

void TwipsWidget::set_left(double left) { move_twips(left, top_); }
void TwipsWidget::set_top(double top) { move_twips(left_, top); }
void TwipsWidget::set_width_twips(double width) { move_twips(left_, top_, width); }
void TwipsWidget::set_height_twips(double height) { move_twips(left_, top_, -1, height); }

void TwipsWidget::apply_geometry() {
    setGeometry(platform::twips_rect(left_, top_, width_, height_, tpp_));
}

void TwipsWidget::mousePressEvent(QMouseEvent* e) {
    pressed_ = true;
    emit mouse_down(e->button(), e->position().x() * tpp_, e->position().y() * tpp_);
    e->accept();
}

void TwipsWidget::mouseMoveEvent(QMouseEvent* e) {
    emit mouse_move(e->position().x() * tpp_, e->position().y() * tpp_);
    e->accept();
}

void TwipsWidget::mouseReleaseEvent(QMouseEvent* e) {
    const bool was_pressed = pressed_;
    pressed_ = false;
    e->accept();
    if (was_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

// ---- Label -------------------------------------------------------------------------

Label::Label(QWidget* parent, const QString& name, double twips_per_pixel)
    : TwipsWidget(parent, name, twips_per_pixel) {}

void Label::set_caption(const QString& caption) {
    // Painted again only when the text differs; the size is taken afresh
    // either way (it may have been set since), which moves nothing when it holds.
    const bool changed = caption != caption_;
    if (changed) caption_ = caption;
    if (auto_size_) fit_to_caption();
    if (!changed) return;
    update();
    // A screen reader reads the caption as the label's name.
    if (QAccessible::isActive() && accessibleName().isEmpty()) {
        QAccessibleEvent e(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
}

void Label::set_fore_colour(int32_t bgr) {
    if (bgr == fore_) return;
    fore_ = bgr;
    update();
}

void Label::set_back_colour(int32_t bgr) {
    back_ = bgr;
    update();
}

void Label::set_border(bool on) {
    border_ = on;
    if (auto_size_) fit_to_caption();
    update();
}

void Label::set_label_font(const QFont& font) {
    setFont(font);
    if (auto_size_) fit_to_caption();
    update();
}

void Label::set_auto_size(bool on) {
    auto_size_ = on;
    if (on) fit_to_caption();
}

void Label::set_centred(bool on) {
    centred_ = on;
    update();
}

double Label::caption_width_twips() const {
    const QFontMetricsF fm(font());
    return std::ceil(fm.horizontalAdvance(caption_)) * tpp_;
}

double Label::caption_height_twips() const {
    const QFontMetricsF fm(font());
    return std::ceil(fm.height()) * tpp_;
}

void Label::fit_to_caption() {
    // The border adds a pixel on each side.
    const double extra = border_ ? 2 * tpp_ : 0;
    move_twips(left_, top_, caption_width_twips() + extra, caption_height_twips() + extra);
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (back_ >= 0) p.fillRect(r, from_bgr(back_));
    if (border_) {
        p.setPen(QColor(Qt::black));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    p.setPen(from_bgr(fore_));
    p.setFont(font());
    int flags = centred_ ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= Qt::AlignTop;
    if (!auto_size_) flags |= Qt::TextWordWrap;
    // What falls outside the box is cut off by the widget's own clip.
    p.drawText(r, flags, caption_);
}

// ---- Picture -----------------------------------------------------------------------

Picture::Picture(QWidget* parent, const QString& name, double twips_per_pixel)
    : TwipsWidget(parent, name, twips_per_pixel) {}

void Picture::set_picture(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    scaled_ = QPixmap();
    picture_name_.clear();
    alpha_ = pixmap_.hasAlphaChannel();
    note_opaque();
    update();
}

void Picture::set_picture(const QString& resource) {
    if (resource == picture_name_ && has_picture()) return;
    picture_name_ = resource;
    scaled_ = QPixmap();
    pixmap_ = QPixmap();
    alpha_ = source().hasAlphaChannel();
    note_opaque();
    update();
}

bool Picture::has_picture() const { return !pixmap_.isNull() || !scaled_.isNull(); }

const QPixmap& Picture::source() {
    // A picture's twice-as-large twin on a screen of high pixel density.
    if (pixmap_.isNull() && !picture_name_.isEmpty())
        pixmap_ = platform::load_picture(picture_name_, devicePixelRatioF());
    return pixmap_;
}

void Picture::set_stretch(bool on) {
    stretch_ = on;
    note_opaque();
    update();
}

void Picture::note_opaque() {
    // A picture without transparency stretched over the whole box covers
    // what lies behind it: Qt then leaves that unpainted on each repaint
    // (the message moving over the background repaints ten times a second).
    setAttribute(Qt::WA_OpaquePaintEvent, stretch_ && has_picture() && !alpha_);
}

const QPixmap& Picture::stretched() {
    // Scaled once per size: the message moving over the background repaints
    // a strip of it ten times a second.
    const QSize want = size() * devicePixelRatioF();
    if (scaled_.size() != want) {
        scaled_ = source().scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(devicePixelRatioF());
        // Only the copy drawn is kept: a picture given by name is read again
        // for another size or pixel ratio (the decoded picture is about as
        // large as the window's copy, a quarter of a megabyte for the main
        // window's background).
        if (!picture_name_.isEmpty()) pixmap_ = QPixmap();
    }
    return scaled_;
}

void Picture::set_border(bool on) {
    border_ = on;
    update();
}

void Picture::set_back_colour(int32_t bgr) {
    back_ = bgr;
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (back_ >= 0) p.fillRect(r, from_bgr(back_));
    if (has_picture()) {
        if (stretch_)
            p.drawPixmap(0, 0, stretched());
        else
            p.drawPixmap(0, 0, source());
    }
    if (border_) {
        p.setPen(QColor(Qt::black));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

// ---- Line ----------------------------------------------------------------------

QRect line_rect(double x1, double y1, double x2, double y2, double tpp) {
    // One pixel wide, covering both end points.
    const double l = std::min(x1, x2), t = std::min(y1, y2);
    const double w = std::max(std::abs(x2 - x1), 1.0), h = std::max(std::abs(y2 - y1), 1.0);
    QRect r = platform::twips_rect(l, t, w, h, tpp);
    if (r.width() < 1 || x1 == x2) r.setWidth(1);
    if (r.height() < 1 || y1 == y2) r.setHeight(1);
    return r;
}

Line::Line(QWidget* parent, const QString& name, double twips_per_pixel, double x1, double y1,
           double x2, double y2, int32_t bgr)
    : TwipsWidget(parent, name, twips_per_pixel), x1_(x1), y1_(y1), x2_(x2), y2_(y2), colour_(bgr) {
    left_ = std::min(x1, x2);
    top_ = std::min(y1, y2);
    width_ = std::max(std::abs(x2 - x1), 1.0);
    height_ = std::max(std::abs(y2 - y1), 1.0);
    setGeometry(line_rect(x1, y1, x2, y2, tpp_));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    set_decorative(this);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), from_bgr(colour_));
}

// ---- ShadowLabel -------------------------------------------------------------------

ShadowLabel::ShadowLabel(QWidget* parent, const QString& name, double twips_per_pixel)
    : QLabel(parent), tpp_(twips_per_pixel > 0 ? twips_per_pixel : platform::kDefaultTwipsPerPixel) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
}

void ShadowLabel::move_twips(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    apply_geometry();
}

void ShadowLabel::set_shadow_size(double width, double height) {
    shadow_size_ = QSizeF(width, height);
    apply_geometry();
}

void ShadowLabel::set_shadow_offset(double dx, double dy) {
    shadow_dx_ = dx;
    shadow_dy_ = dy;
    apply_geometry();
}

void ShadowLabel::set_shadow_back_colour(int32_t bgr) {
    if (bgr == shadow_back_) return;
    shadow_back_ = bgr;
    update();
}

void ShadowLabel::apply_geometry() {
    // Both boxes as the window's client area places them, then in the
    // pixels of the widget that holds the label.
    const QRect text = platform::twips_rect(left_, top_, width_, height_, tpp_);
    const QRect shadow =
        platform::twips_rect(shadow_left(), shadow_top(), shadow_width_twips(), shadow_height_twips(), tpp_);
    const QRect all = text.united(shadow);
    const QRect text_box = text.translated(-all.topLeft());
    const QRect shadow_box = shadow.translated(-all.topLeft());
    if (text_box != text_box_ || shadow_box != shadow_box_) {
        text_box_ = text_box;
        shadow_box_ = shadow_box;
        update();
    }
    QWidget* holder = parentWidget();
    const QPoint origin = holder && !holder->isWindow() ? holder->mapTo(holder->window(), QPoint()) : QPoint();
    setGeometry(all.translated(-origin));
}

void ShadowLabel::set_caption(const QString& caption) {
    // The size is taken afresh either way (it may have been set since),
    // which moves nothing when it holds. QLabel tells a screen reader of a
    // new text.
    if (caption != text()) setText(caption);
    if (auto_size_) fit_to_caption();
}

void ShadowLabel::set_fore_colour(int32_t bgr) {
    if (bgr == fore_) return;
    fore_ = bgr;
    update();
}

void ShadowLabel::set_shadow_colour(int32_t bgr) {
    if (bgr == shadow_) return;
    shadow_ = bgr;
    update();
}

void ShadowLabel::set_label_font(const QFont& font) {
    setFont(font);
    if (auto_size_) fit_to_caption();
    update();
}

void ShadowLabel::set_auto_size(bool on) {
    auto_size_ = on;
    setWordWrap(!on);
    if (on) fit_to_caption();
}

void ShadowLabel::set_centred(bool on) {
    centred_ = on;
    setAlignment((on ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    update();
}

double ShadowLabel::caption_width_twips() const {
    return std::ceil(QFontMetricsF(font()).horizontalAdvance(text())) * tpp_;
}

double ShadowLabel::caption_height_twips() const { return std::ceil(QFontMetricsF(font()).height()) * tpp_; }

void ShadowLabel::fit_to_caption() { move_twips(left_, top_, caption_width_twips(), caption_height_twips()); }

void ShadowLabel::draw_caption(QPainter& p, const QRect& box, bool wrap) {
    int flags = (centred_ ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    if (wrap) flags |= Qt::TextWordWrap;
    p.drawText(box, flags, text());
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    if (shadow_back_ >= 0) p.fillRect(shadow_box_, from_bgr(shadow_back_));
    // The shadow first, so that the text lies in front of it.
    const std::array<std::pair<const QRect*, int32_t>, 2> parts = {{{&shadow_box_, shadow_}, {&text_box_, fore_}}};
    for (const auto& [box, colour] : parts) {
        p.save();
        p.setClipRect(*box);
        p.setPen(from_bgr(colour));
        // A shadow of a size of its own breaks as a fixed box does.
        const bool wrap = !auto_size_ || (box == &shadow_box_ && shadow_size_);
        draw_caption(p, *box, wrap);
        p.restore();
    }
}

void ShadowLabel::mousePressEvent(QMouseEvent* e) { e->accept(); }
void ShadowLabel::mouseMoveEvent(QMouseEvent* e) { e->accept(); }
void ShadowLabel::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

}  // namespace forms

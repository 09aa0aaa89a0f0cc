#include "forms/controls.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <cmath>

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

// ---- Shape and Line ------------------------------------------------------------

Shape::Shape(QWidget* parent, const QString& name, double twips_per_pixel, int32_t bgr)
    : TwipsWidget(parent, name, twips_per_pixel), fill_(bgr) {
    set_decorative(this);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), from_bgr(fill_));
}

Line::Line(QWidget* parent, const QString& name, double twips_per_pixel, double x1, double y1,
           double x2, double y2, int32_t bgr)
    : TwipsWidget(parent, name, twips_per_pixel), x1_(x1), y1_(y1), x2_(x2), y2_(y2), colour_(bgr) {
    // One pixel wide, covering both end points.
    const double l = std::min(x1, x2), t = std::min(y1, y2);
    const double w = std::max(std::abs(x2 - x1), 1.0), h = std::max(std::abs(y2 - y1), 1.0);
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    QRect r = platform::twips_rect(l, t, w, h, tpp_);
    if (r.width() < 1) r.setWidth(1);
    if (r.height() < 1) r.setHeight(1);
    if (x1 == x2) r.setWidth(1);
    if (y1 == y2) r.setHeight(1);
    setGeometry(r);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    set_decorative(this);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), from_bgr(colour_));
}

}  // namespace forms

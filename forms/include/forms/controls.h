// The small controls the windows are built from. Each keeps its place and
// size in twips, as numbers; its pixel geometry follows from them through
// platform::twips_rect and nothing else, so rounding never feeds back.
#pragma once

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace forms {

/// A child widget placed in twips. Every control carries its control name as
/// its objectName, so tests find it with findChild.
class TwipsWidget : public QWidget {
    Q_OBJECT
public:
    TwipsWidget(QWidget* parent, const QString& name, double twips_per_pixel);

    double left() const { return left_; }
    double top() const { return top_; }
    double width_twips() const { return width_; }
    double height_twips() const { return height_; }

    /// Moves and sizes in one step; a negative width or height keeps the old one.
    void move_twips(double left, double top, double width = -1, double height = -1);
    void set_left(double left);
    void set_top(double top);
    void set_width_twips(double width);
    void set_height_twips(double height);
    double twips_per_pixel() const { return tpp_; }

signals:
    /// Mouse events as the windows handle them; positions in twips of this control.
    void mouse_down(Qt::MouseButton button, double x, double y);
    void mouse_move(double x, double y);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void apply_geometry();

    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    double tpp_;
    bool pressed_ = false;
};

/// A label: transparent unless made opaque, left-aligned or centred, either
/// auto-sized to its caption (one line) or fixed with its text breaking at
/// blanks; it shows only the part of its text that lies inside its box.
class Label : public TwipsWidget {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, double twips_per_pixel);

    /// Sets the caption; an auto-sized label then takes the caption's size
    /// (a width set afterwards holds until the caption changes again).
    void set_caption(const QString& caption);
    const QString& caption() const { return caption_; }

    void set_fore_colour(int32_t bgr);
    int32_t fore_colour() const { return fore_; }
    /// An opaque back in this colour; -1 for transparent (the default).
    void set_back_colour(int32_t bgr);
    int32_t back_colour() const { return back_; }
    /// A single-line border around the label.
    void set_border(bool on);

    void set_label_font(const QFont& font);
    void set_auto_size(bool on);
    bool auto_size() const { return auto_size_; }
    void set_centred(bool on);
    bool centred() const { return centred_; }

    /// Width and height that the caption takes in the label's font, in twips.
    double caption_width_twips() const;
    double caption_height_twips() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void fit_to_caption();

    QString caption_;
    int32_t fore_ = 0;
    int32_t back_ = -1;
    bool border_ = false;
    bool auto_size_ = false;
    bool centred_ = false;
};

/// An image control: its picture stretched over its own box (or drawn at its
/// own size when not stretched).
class Picture : public TwipsWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& name, double twips_per_pixel);
    void set_picture(const QPixmap& pixmap);
    /// Whether a picture is set and could be read.
    bool has_picture() const;
    /// A name for the picture shown, for tests and diagnostics (e.g. ":/assets/latar2.jpg").
    void set_picture(const QString& resource);
    const QString& picture_name() const { return picture_name_; }
    void set_stretch(bool on);
    void set_border(bool on);
    /// An opaque back in this colour (picture boxes, swatches); -1 for none.
    void set_back_colour(int32_t bgr);
    int32_t back_colour() const { return back_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    /// The picture scaled to the control's size, made again when the size changes.
    const QPixmap& stretched();
    /// The picture as given or read, read again by its name when only the
    /// scaled copy was kept.
    const QPixmap& source();
    /// Marks the control opaque when its picture covers all of it.
    void note_opaque();

    QPixmap pixmap_;
    QPixmap scaled_;
    QString picture_name_;
    bool alpha_ = false;
    bool stretch_ = true;
    bool border_ = false;
    int32_t back_ = -1;
};

/// A picture that acts as a button (the toolbar's, a colour swatch): clicked
/// by the mouse like any control here, or pressed by a screen reader.
class PictureButton : public Picture {
    Q_OBJECT
public:
    using Picture::Picture;
    /// The press a screen reader asks for: the same as a click.
    void press() { emit clicked(); }
};

/// A plain container (a frame, a lane for moving text) whose decorative
/// children a screen reader passes over.
class Panel : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
};

/// The pixels of a line one pixel wide from (x1, y1) to (x2, y2) in twips;
/// only level and upright lines are needed.
QRect line_rect(double x1, double y1, double x2, double y2, double twips_per_pixel);

/// A line one pixel wide between two points given in twips; only level and
/// upright lines are needed.
class Line : public TwipsWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const QString& name, double twips_per_pixel,
         double x1, double y1, double x2, double y2, int32_t bgr);
    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    int32_t line_colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    double x1_, y1_, x2_, y2_;
    int32_t colour_;
};

/// A text with its shadow: the same text in the shadow colour, kOffset twips
/// right of and below it (or as set), both painted by this one label, so that a screen
/// reader reads the text once (Qt's own label interface: its text is its
/// name). Its place and size are those of the text, in twips of the window's
/// client area, whatever widget holds it; the label's own pixels cover the
/// text's box and the shadow's. Each part is cut off at its own box. Either
/// auto-sized to its caption (one line) or fixed, the text then breaking at
/// blanks; left-aligned or centred; always transparent.
class ShadowLabel : public QLabel {
    Q_OBJECT
public:
    /// The shadow lies this far right of and below the text.
    static constexpr double kOffset = 20;

    ShadowLabel(QWidget* parent, const QString& name, double twips_per_pixel);

    /// Moves and sizes the text's box; a negative width or height keeps the old one.
    void move_twips(double left, double top, double width = -1, double height = -1);
    double left() const { return left_; }
    double top() const { return top_; }
    double width_twips() const { return width_; }
    double height_twips() const { return height_; }
    double twips_per_pixel() const { return tpp_; }

    /// The shadow's box: kOffset right of and below the text's (or `dx`, `dy`
    /// from it), as large as the text's unless given a fixed size of its own.
    void set_shadow_size(double width, double height);
    void set_shadow_offset(double dx, double dy);
    double shadow_left() const { return left_ + shadow_dx_; }
    double shadow_top() const { return top_ + shadow_dy_; }
    double shadow_width_twips() const { return shadow_size_ ? shadow_size_->width() : width_; }
    double shadow_height_twips() const { return shadow_size_ ? shadow_size_->height() : height_; }

    /// Sets the caption; an auto-sized label then takes the caption's size.
    void set_caption(const QString& caption);
    QString caption() const { return text(); }

    void set_fore_colour(int32_t bgr);
    int32_t fore_colour() const { return fore_; }
    void set_shadow_colour(int32_t bgr);
    int32_t shadow_colour() const { return shadow_; }
    /// An opaque back behind the shadow's box in this colour; -1 (the
    /// default) for none.
    void set_shadow_back_colour(int32_t bgr);
    int32_t shadow_back_colour() const { return shadow_back_; }

    void set_label_font(const QFont& font);
    void set_auto_size(bool on);
    bool auto_size() const { return auto_size_; }
    void set_centred(bool on);
    bool centred() const { return centred_; }

    /// Width and height that the caption takes in the label's font, in twips.
    double caption_width_twips() const;
    double caption_height_twips() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    /// Draws the caption into `box` (the text's or the shadow's, in the
    /// label's pixels) with the painter's pen; `wrap`: a box of fixed size,
    /// where the text breaks at blanks.
    virtual void draw_caption(QPainter& p, const QRect& box, bool wrap);
    /// The label takes the mouse over it: what lies behind gets nothing.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void fit_to_caption();
    void apply_geometry();

    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    double tpp_;
    std::optional<QSizeF> shadow_size_;
    double shadow_dx_ = kOffset, shadow_dy_ = kOffset;
    int32_t shadow_back_ = -1;
    // The two boxes in the label's own pixels.
    QRect text_box_, shadow_box_;
    int32_t fore_ = 0;
    int32_t shadow_ = 0;
    bool auto_size_ = false;
    bool centred_ = false;
};

}  // namespace forms

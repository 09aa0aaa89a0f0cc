// The main window's controls, their places, the shadows and the colour groups.
#include "forms/form1.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "forms/accessibility.h"
#include "forms/alert_notice.h"
#include "forms/controls.h"
#include "forms/form1_layout.h"
#include "forms/form1_text.h"
#include "forms/program.h"
#include "forms/settings_load.h"
#include "forms/start_at_login.h"
#include "platform/colour.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/twips.h"

namespace forms {

namespace {

using namespace layout;

QFont font_of(const char* family, double points, bool bold) {
    return platform::window_font(QString::fromLatin1(family), points, bold);
}

QString array_name(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index);
}

/// The title in Arabic script. With the face "Arabim" it is the caption's
/// eight bytes drawn as that face maps them, at the top of its box like any
/// other text. Without it the Arabic text is drawn in another face: such a
/// face puts its letters lower in the line than "Arabim" and would lose their
/// tops above the client area, so the letters are centred in the part of the
/// box that lies inside the client area instead.
class TitleLabel final : public Label {
public:
    using Label::Label;
    void set_centre_in_view(bool on) {
        centre_in_view_ = on;
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!centre_in_view_) {
            Label::paintEvent(e);
            return;
        }
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(platform::from_bgr(fore_colour()));
        p.setFont(font());
        const QFontMetricsF fm(font());
        const QRectF ink = fm.tightBoundingRect(caption());
        // The part of the box below the client area's top edge, in the
        // box's own pixels; the same for both twins, so the shadow keeps
        // its offset.
        const double view_top = -kTitle.top / twips_per_pixel();
        const double view_height = height() - view_top;
        const double x = (width() - ink.width()) / 2 - ink.left();
        const double baseline = view_top + (view_height - ink.height()) / 2 - ink.top();
        p.drawText(QPointF(x, baseline), caption());
    }

private:
    bool centre_in_view_ = false;
};

}  // namespace

QByteArray Form1::title_bytes() {
    static const QByteArray bytes("\x20\xD1\xDD\x75\x20\x4F\xB3\xCB", 8);
    return bytes;
}

QString Form1::title_arabic() {
    return QString::fromUtf8("\xD9\x88\xD9\x82\xD8\xAA \xD8\xA7\xD9\x84\xD8\xB5\xD9\x84\xD8\xA7\xD8\xA9");
}

Form1::Form1(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      program_(program),
      tpp_x_(program.shell().twips_per_pixel_x()),
      tpp_y_(program.shell().twips_per_pixel_y()) {
    if (tpp_x_ <= 0) tpp_x_ = platform::kDefaultTwipsPerPixel;
    if (tpp_y_ <= 0) tpp_y_ = platform::kDefaultTwipsPerPixel;
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(platform::twips_rect(0, 0, kClientWidth, kClientHeight, tpp_x_).size());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::from_bgr(kBack));
    setPalette(pal);
    setAutoFillBackground(true);

    // Created back to front: each control lies in front of those made before it.
    build_background();
    build_texts();
    build_frame();
    build_toolbar();
    build_menu_and_timers();
    build_stop_controls();
    retranslate();
    describe_for_screen_readers();

    program_.state().engine.set_display(this);
}

Form1::~Form1() {
    program_.notice().set_playing_handler({});
    program_.state().engine.set_display(nullptr);
}

void Form1::build_background() {
    image1_ = new Picture(this, QStringLiteral("Image1"), tpp_x_);
    image1_->set_stretch(true);
    image1_->move_twips(0, 0, kClientWidth, kClientHeight);
    connect(image1_, &TwipsWidget::mouse_down, this,
            [this](Qt::MouseButton b, double, double) { image1_mouse_down(b); });
    connect(image1_, &TwipsWidget::mouse_move, this, [this](double, double) { image1_mouse_move(); });

    // The bar takes no mouse events: what lies under it gets them.
    shape1_ = new Shape(this, QStringLiteral("Shape1"), tpp_x_, kBar);
    shape1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape1_->move_twips(kBarLeft, kRows[0].name_top - kBarAboveName, kBarWidth, kBarHeight);
    shape1_->hide();
}

void Form1::build_texts() {
    const QFont arial = font_of("Arial", 9, true);

    // A pair of twins: the shadow [0] first, so that the coloured text [1]
    // lies in front of it. The shadows take their places from adjust_shadow.
    auto make = [this](const QString& name, const QFont& f, bool auto_size) {
        auto* l = new Label(this, name, tpp_x_);
        l->set_label_font(f);
        l->set_auto_size(auto_size);
        return l;
    };

    // The title in Arabic script.
    for (int k = 0; k < 2; ++k) {
        auto* l = new TitleLabel(this, array_name("Label4", k), tpp_x_);
        l->set_auto_size(false);
        l->move_twips(kTitle.left, kTitle.top, kTitle.width, kTitle.height);
        label4_[static_cast<size_t>(k)] = l;
    }
    choose_title_font();

    // The date, the clock and the location title, as twins.
    const std::array<std::array<Label*, 2>*, 3> twins = {&label2_, &label3_, &label1_};
    for (size_t t = 0; t < kTwins.size(); ++t) {
        const Twins& spec = kTwins[t];
        std::array<Label*, 2>& pair = *twins[t];
        for (size_t k = 0; k < 2; ++k) {
            const Box& b = k == 0 ? spec.shadow : spec.text;
            pair[k] = make(array_name(spec.name, static_cast<int>(k)), arial, false);
            pair[k]->move_twips(b.left, b.top, b.width, b.height);
            pair[k]->set_centred(spec.centred);
        }
        pair[1]->set_auto_size(spec.text_auto_size);
        for (Label* l : pair) l->set_caption(QString::fromLatin1(spec.caption));
    }

    // The six rows: names and times, each text sized to its caption (the
    // names come with the window's words, retranslate).
    for (size_t i = 0; i < kRows.size(); ++i) {
        const Row& r = kRows[i];
        const int n = static_cast<int>(i);
        lwaktu_[i] = make(array_name("lwaktu", n), arial, true);
        lwaktu1_[i] = make(array_name("lwaktu1", n), arial, true);
        waktu_[i] = make(array_name("waktu", n), arial, true);
        waktu1_[i] = make(array_name("waktu1", n), arial, true);
        lwaktu1_[i]->move_twips(kNameLeft, r.name_top);
        waktu1_[i]->move_twips(kTimeLeft, r.time_top);
        for (Label* l : {waktu_[i], waktu1_[i]}) l->set_caption(QStringLiteral("0:00"));
    }

    // The scrolling message; its place and width are set at load.
    label9_ = make(QStringLiteral("Label9"), font_of("MS Sans Serif", 8.25, true), false);
    label9_->move_twips(kButtonLefts[0] - kMarqueeStep, kMessageTop, kMarqueeStep, kMessageHeight);
    label9_->set_auto_size(true);
    label9_->set_caption(QStringLiteral("Label9"));
    connect(label9_, &TwipsWidget::mouse_move, this, [this](double, double) { label9_mouse_move(); });
}

void Form1::choose_title_font() {
    if (platform::arabim_installed()) {
        const QFont f = font_of("Arabim", 24, true);
        const QString caption = QString::fromLatin1(title_bytes());
        for (Label* l : label4_) {
            l->set_label_font(f);
            l->set_caption(caption);
        }
        return;
    }

    // Without Arabim the bytes would read as Latin letters: draw the title's
    // Arabic text in a face that writes Arabic.
    const QString family = platform::arabic_title_font();
    // The largest size up to 18 points whose letters fit the visible part of
    // the box with a little room on every side.
    const double box_w = platform::twips_to_px(kTitle.width, tpp_x_);
    const double view_h = platform::twips_to_px(kTitle.height + kTitle.top, tpp_x_);
    const QString text = title_arabic();
    QFont f(family);
    f.setBold(true);
    for (double pt = 18; pt >= 6; pt -= 0.5) {
        f.setPointSizeF(pt);
        const QRectF ink = QFontMetricsF(f).tightBoundingRect(text);
        if (ink.width() <= box_w - 8 && ink.height() <= view_h - 4) break;
    }
    for (Label* l : label4_) {
        l->set_label_font(f);
        l->set_caption(text);
        static_cast<TitleLabel*>(l)->set_centre_in_view(true);
    }
}

void Form1::build_frame() {
    auto line = [this](int n, double x1, double y1, double x2, double y2, int32_t colour) {
        line_[static_cast<size_t>(n)] =
            new Line(this, QStringLiteral("Line%1").arg(n), tpp_x_, x1, y1, x2, y2, colour);
    };

    for (const LineSpec& l : kOuterFrame) line(l.n, l.x1, l.y1, l.x2, l.y2, l.colour);
    for (size_t c = 0; c < kColumns.size(); ++c) {
        const Column& col = kColumns[c];
        for (size_t r = 0; r < 6; ++r) {
            const double top = kCellTop + kCellPitch * static_cast<double>(r);
            const double bottom = top + kCellHeight;
            const std::array<int, 4>& n = kCellLines[c][r];
            line(n[0], col.left, bottom, col.left, top, kFrameDark);
            line(n[1], col.left, top, col.right, top, kFrameDark);
            line(n[2], col.left, bottom, col.right, bottom, kFrameLight);
            line(n[3], col.right_edge, bottom, col.right_edge, top, kFrameLight);
        }
    }
}

void Form1::build_toolbar() {
    // The tip, out of sight below the client area until a button is hovered.
    tip_ = new Label(this, QStringLiteral("Tip"), tpp_x_);
    tip_->set_back_colour(kTipBack);
    tip_->set_border(true);
    tip_->set_fore_colour(platform::to_bgr(QApplication::palette().color(QPalette::WindowText)));
    // Until it first shows, the tip is sized in the window's own Arial: the desktop's
    // own face, which the tip is drawn in (Form1::hover), is then read only
    // when a button is hovered, not at every start.
    tip_->set_label_font(font_of("Arial", 9, true));
    tip_->move_twips(kTipLeft, kTipTop);
    tip_->set_auto_size(true);
    tip_->set_caption(QStringLiteral("Tip"));
    connect(tip_, &TwipsWidget::mouse_move, this, [this](double, double) { tip_mouse_move(); });

    for (int i = 0; i < 4; ++i) {
        auto* b = new PictureButton(this, array_name("button", i), tpp_x_);
        b->set_stretch(true);
        b->move_twips(kButtonLefts[static_cast<size_t>(i)], kButtonTop, kButtonWidth, kButtonHeight);
        b->set_picture(QStringLiteral(":/assets/button%1.png").arg(i));
        connect(b, &TwipsWidget::mouse_move, this, [this, i](double, double) { button_mouse_move(i); });
        connect(b, &TwipsWidget::mouse_down, this,
                [this, i](Qt::MouseButton m, double, double) { button_mouse_down(i, m); });
        connect(b, &TwipsWidget::clicked, this, [this, i] { button_click(i); });
        button_[static_cast<size_t>(i)] = b;
    }

    // The icon's picture box, below the client area, never seen.
    picture1_ = new Picture(this, array_name("Picture1", 0), tpp_x_);
    picture1_->set_stretch(false);
    picture1_->move_twips(kIconBox.left, kIconBox.top, kIconBox.width, kIconBox.height);
    picture1_->set_picture(QStringLiteral(":/assets/icon.png"));
}

void Form1::build_menu_and_timers() {
    // The captions come with the window's words (retranslate).
    mnusub_ = new QMenu(this);
    mnusub_->setObjectName(QStringLiteral("mnusub"));
    tutup_ = mnusub_->addAction(QString());
    tutup_->setObjectName(QStringLiteral("tutup"));
    mula_ = mnusub_->addAction(QString());
    mula_->setObjectName(QStringLiteral("mula"));
    mula_->setCheckable(true);
    keluar_ = mnusub_->addAction(QString());
    keluar_->setObjectName(QStringLiteral("Keluar"));
    connect(tutup_, &QAction::triggered, this, [this] { tutup_click(); });
    connect(keluar_, &QAction::triggered, this, [this] { keluar_click(); });
    // The item shows what tetapan.ini records, whatever became of the click.
    connect(mula_, &QAction::triggered, this, [this](bool on) {
        choose_start_at_login(program_.state(), on);
        mula_->setChecked(start_at_login_chosen(program_.state()));
    });

    // Timer1 is aimed afresh at every tick at the next second of the clock.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setTimerType(Qt::PreciseTimer);
    timer1_->setSingleShot(true);
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &Form1::on_timer1_timeout);

    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(100);
    connect(timer2_, &QTimer::timeout, this, &Form1::timer2_tick);
}

void Form1::build_stop_controls() {
    // Last in the menu, after the items it has always had.
    hentikan_ = mnusub_->addAction(AlertNotice::stop_caption());
    hentikan_->setObjectName(QStringLiteral("hentikan"));
    connect(hentikan_, &QAction::triggered, this, [this] { program_.notice().stop(); });

    // Over the message line, left of the toolbar: the announcement scrolls
    // there, and the call to prayer lasts only moments.
    stop_button_ = new QPushButton(AlertNotice::stop_caption(), this);
    stop_button_->setObjectName(QStringLiteral("hentikan_azan"));
    stop_button_->setAccessibleName(AlertNotice::stop_caption());
    stop_button_->setGeometry(platform::twips_rect(kStopLeft, kStopTop, kStopWidth, kStopHeight, tpp_x_));
    connect(stop_button_, &QPushButton::clicked, this, [this] { program_.notice().stop(); });

    program_.notice().set_playing_handler([this](bool playing) { show_stop_controls(playing); });
    show_stop_controls(program_.notice().azan_playing());
}

void Form1::show_stop_controls(bool playing) {
    hentikan_->setVisible(playing);
    hentikan_->setEnabled(playing);
    stop_button_->setVisible(playing);
    if (playing) stop_button_->raise();
}

// ---- What a screen reader reads --------------------------------------------

void Form1::describe_for_screen_readers() {
    // The texts read as their captions; the toolbar's pictures as buttons by
    // what they do. Shadows, the frame, the bar, the background, the tip
    // (the buttons have names) and the icon's hidden picture only decorate.
    static const std::array<const char*, 4> button_names = {
        QT_TR_NOOP("Tetapan"), QT_TR_NOOP("Bantuan"), QT_TR_NOOP("Sembunyi"), QT_TR_NOOP("Keluar")};
    for (size_t i = 0; i < button_.size(); ++i) button_[i]->setAccessibleName(tr(button_names[i]));
    label4_[1]->setAccessibleName(tr("Waktu Solat"));
    label2_[1]->setAccessibleDescription(tr("Tarikh"));
    label3_[1]->setAccessibleDescription(tr("Masa"));
    label1_[1]->setAccessibleDescription(tr("Lokasi"));
    label9_->setAccessibleDescription(tr("Mesej"));

    for (QWidget* w : {static_cast<QWidget*>(image1_), static_cast<QWidget*>(tip_),
                       static_cast<QWidget*>(picture1_)})
        set_decorative(w);
    for (const auto* pair : {&label1_, &label2_, &label3_, &label4_}) set_decorative((*pair)[0]);
    for (size_t i = 0; i < 6; ++i) {
        set_decorative(lwaktu_[i]);
        set_decorative(waktu_[i]);
    }
}

// ---- Shadows, colours, background and captions ----------------------------

void Form1::adjust_shadow() {
    auto follow = [](Label* shadow, const Label* twin) {
        shadow->move_twips(twin->left() + kShadowOffset, twin->top() + kShadowOffset);
    };
    follow(label1_[0], label1_[1]);
    follow(label2_[0], label2_[1]);
    follow(label3_[0], label3_[1]);
    follow(label4_[0], label4_[1]);
    for (size_t i = 0; i < 6; ++i) {
        follow(waktu_[i], waktu1_[i]);
        follow(lwaktu_[i], lwaktu1_[i]);
    }
}

void Form1::apply_colours() {
    // The five colour groups of the settings, by their members.
    const settings::Settings& s = program_.state().store.settings();
    std::vector<std::pair<int32_t, std::vector<Label*>>> groups = {
        {s.tarikh_masa, {label2_[1], label3_[1], label4_[1]}},
        {s.tajuk, {label1_[1]}},
        {s.label, {}},
        {s.mesej, {label9_}},
        {s.bayang, {label1_[0], label2_[0], label3_[0], label4_[0]}},
    };
    for (size_t i = 0; i < 6; ++i) {
        groups[2].second.insert(groups[2].second.end(), {lwaktu1_[i], waktu1_[i]});
        groups[4].second.insert(groups[4].second.end(), {lwaktu_[i], waktu_[i]});
    }
    for (const auto& [colour, members] : groups)
        for (Label* l : members) l->set_fore_colour(colour);
}

void Form1::set_background() {
    // The reader keeps the index in 1..3; anything else shows the nearest picture.
    const int n = std::clamp<int>(program_.state().store.settings().latar_belakang, 1, 3);
    image1_->set_picture(QStringLiteral(":/assets/latar%1.jpg").arg(n));
}

void Form1::apply_settings() {
    apply_colours();
    label9_->set_caption(QString::fromStdString(program_.state().store.settings().teks));
    set_background();
}

void Form1::set_location_title() {
    const AppState& st = program_.state();
    const std::optional<std::string> jakim = method_title(st.store.settings(), st.engine.method());
    const QString title = jakim ? QString::fromStdString(*jakim)
                                : text::location_title(QString::fromStdString(st.store.settings().bandar));
    for (Label* l : label1_) l->set_caption(title);
}

void Form1::set_message_caption(const QString& text) {
    // A notice running gives way to the message just set.
    after_notice_.reset();
    label9_->set_caption(text);
}

bool Form1::is_hidden() const { return tutup_->text() == open_caption_; }

void Form1::retranslate() {
    setWindowTitle(tr("Waktu Solat"));
    for (size_t i = 0; i < kRows.size(); ++i) {
        const QString name = text::row_name(static_cast<hisab::Prayer>(i));
        for (Label* l : {lwaktu_[i], lwaktu1_[i]}) l->set_caption(name);
    }
    mnusub_->setTitle(tr("&File"));
    // (At construction the caption is not set yet: shown.)
    set_menu_caption(!open_caption_.isEmpty() && is_hidden());
    mula_->setText(QCoreApplication::translate("forms::Form1", kStartAtLoginCaption));
    keluar_->setText(tr("&Keluar"));
    hentikan_->setText(AlertNotice::stop_caption());
    stop_button_->setText(AlertNotice::stop_caption());
    stop_button_->setAccessibleName(AlertNotice::stop_caption());
    // Once loaded: the title, a tip on show, the icon's tip, and the
    // announcement of an alert in progress.
    if (!loaded_) return;
    set_location_title();
    if (!tip_->isHidden() && prev_ >= 0) show_tip(prev_);
    if (tray_road_) add_icon(tray_tip_text(*tray_road_));
    if (const std::optional<RunningAlert>& running = planner_.running(); running && !after_notice_) {
        const QString name = text::prayer_name(running->prayer);
        program_.state().alert_name = name.toStdString();
        label9_->set_caption(text::announcement(name, QString::fromStdString(program_.state().store.settings().bandar)));
    }
}

void Form1::show_waktu(int i, const std::string& caption) {
    if (i < 0 || i >= 6) return;
    const QString c = QString::fromStdString(caption);
    waktu_[static_cast<size_t>(i)]->set_caption(c);
    waktu1_[static_cast<size_t>(i)]->set_caption(c);
}

}  // namespace forms

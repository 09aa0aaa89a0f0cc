#include "forms/msg.h"

#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "forms/accessibility.h"
#include "forms/controls.h"
#include "forms/main_window.h"
#include "forms/main_window_text.h"
#include "forms/program.h"
#include "platform/colour.h"
#include "platform/fonts.h"
#include "platform/twips.h"

namespace forms {

namespace {

constexpr int32_t kBlue = 0xFF0000;   // 0x00BBGGRR: pure blue
constexpr int32_t kBlack = 0x000000;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr double kKeluarSize = 315;   // the close button is square
constexpr double kStep = 150;         // twips a scroll tick
constexpr double kShadowOffset = 10;  // the black shadow: 10 right of and 10 above the white text

QFont banner_font() { return platform::window_font(QStringLiteral("Arial"), 12, true); }

}  // namespace

Msg::Msg(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      program_(program),
      tpp_(program.shell().twips_per_pixel_x()) {
    setObjectName(QStringLiteral("msg"));
    setWindowTitle(QString());
    // The banner comes up over whatever the user is doing; it must not take
    // the keyboard away from it.
    setAttribute(Qt::WA_ShowWithoutActivating);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::from_bgr(kBlue));
    setPalette(pal);
    setAutoFillBackground(true);

    // Created back to front: the text with its shadow, the close button over it. The texts run in a lane of their own that ends
    // at the button's left edge: they pass under the button and never show
    // on its right. The lane shows the window's blue through.
    lane_ = new Panel(this);
    lane_->setObjectName(QStringLiteral("textLane"));
    lane_->setAttribute(Qt::WA_TransparentForMouseEvents);
    text_ = new ShadowLabel(lane_, QStringLiteral("announcement"), tpp_);
    text_->set_label_font(banner_font());
    text_->set_auto_size(true);
    text_->set_shadow_offset(kShadowOffset, -kShadowOffset);
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);
    text_->set_fore_colour(kWhite);
    text_->set_shadow_colour(kBlack);
    text_->set_shadow_back_colour(kBlue);

    close_button_ = new QToolButton(this);
    close_button_->setObjectName(QStringLiteral("closeButton"));
    close_button_->setAutoRaise(false);  // a raised 3-D button, not a flat tool button
    close_button_->setFocusPolicy(Qt::NoFocus);
    close_button_->setIcon(QIcon(QStringLiteral(":/assets/keluar.png")));
    const QRect kr = platform::twips_rect(0, 0, kKeluarSize, kKeluarSize, tpp_);
    close_button_->resize(kr.size());
    // The 32 x 32 picture scaled into the button, inside its bevel.
    const int inner = std::max(1, std::min(kr.width(), kr.height()) - 4);
    close_button_->setIconSize(QSize(inner, inner));
    close_button_->raise();
    connect(close_button_, &QToolButton::clicked, this, &QWidget::close);

    scroll_timer_ = new QTimer(this);
    scroll_timer_->setInterval(250);
    connect(scroll_timer_, &QTimer::timeout, this, &Msg::scroll_step);
    beep_timer_ = new QTimer(this);
    beep_timer_->setInterval(1000);
    connect(beep_timer_, &QTimer::timeout, this, &Msg::beep_tick);
    describe_for_screen_readers();
}

void Msg::describe_for_screen_readers() {
    // Without a title bar the banner has no title to be read by; the white
    // text reads as the announcement, once.
    setAccessibleName(tr("Masuk waktu solat"));
    close_button_->setAccessibleName(tr("Tutup"));
}

void Msg::load() {
    platform::Shell& shell = program_.shell();

    // 1. Above every window that is not itself topmost; never in the task bar.
    shell.make_topmost(this);
    shell.set_task_list_visible(this, false);

    // 2. The start time the five minutes count from.
    const platform::DateTime now = shell.clock().now();
    start_minit = now.minute;
    start_jam = now.hour;

    // 3.-5. Left edge, height from the text's font (one line of "Arial" 12
    // bold, whatever the text), and the screen's whole width. Without a
    // frame the outer size is the client size.
    const QSizeF screen = shell.screen_size_twips();
    left_ = 0;
    height_ = 1.3 * text_->height_twips();
    width_ = screen.width();

    // 6. The announcement, the same in both labels.
    retranslate();

    // 7. On the bottom edge of the screen.
    top_ = screen.height() - height_;
    setGeometry(platform::twips_rect(left_, top_, width_, height_, tpp_));

    // 8.-9. Both texts start beyond the right edge.
    place_text();

    // 10. Half a button's width between the button and the right edge.
    close_left_ = width_ - 1.5 * kKeluarSize;
    close_button_->setGeometry(platform::twips_rect(close_left_, 0, kKeluarSize, kKeluarSize, tpp_));
    lane_->setGeometry(0, 0, close_button_->x(), height());

    scroll_timer_->start();
    beep_timer_->start();
    show();
}

void Msg::retranslate() {
    const AppState& state = program_.state();
    // The alert's prayer in the language as it now stands.
    QString name = QString::fromStdString(state.alert_name);
    if (const MainWindow* f = program_.main_window(); f && f->alert()) name = text::prayer_name(f->alert()->prayer);
    const QString text = tr("Sekarang masuk waktu %1 bagi %2 dan kawasan yang sewaktu dengannya...")
                             .arg(name, text::town_word(QString::fromStdString(state.store.settings().bandar)));
    text_->set_caption(text);
}

void Msg::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange && text_) retranslate();
    QWidget::changeEvent(e);
}

void Msg::place_text() {
    // The shadow's left edge at the right edge, its top at the top.
    text_->move_twips(width_ - kShadowOffset, kShadowOffset);
}

void Msg::scroll_step() {
    text_->move_twips(text_->left() - kStep, text_->top());
    // Only once the whole black shadow has left on the left does the text
    // come in again from the right, however long it is.
    if (text_->shadow_left() < -text_->shadow_width_twips()) place_text();
}

void Msg::beep_tick() {
    platform::Shell& shell = program_.shell();
    shell.beep();
    const platform::DateTime now = shell.clock().now();
    if (now.minute - start_minit > 4 || now.hour != start_jam) close();
}

void Msg::closeEvent(QCloseEvent* e) {
    // The timers end with the banner, even before it is deleted.
    scroll_timer_->stop();
    beep_timer_->stop();
    QWidget::closeEvent(e);
}

}  // namespace forms

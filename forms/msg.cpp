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
#include "forms/form1.h"
#include "forms/form1_text.h"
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
constexpr double kShadowOffset = 10;  // the black copy: 10 right of and 10 above the white text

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

    // Created back to front: the black copy, the white text over it, the
    // close button over both. The texts run in a lane of their own that ends
    // at the button's left edge: they pass under the button and never show
    // on its right. The lane shows the window's blue through.
    lane_ = new Panel(this);
    lane_->setObjectName(QStringLiteral("textLane"));
    lane_->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i < 2; ++i) {
        auto* l = new Label(lane_, QStringLiteral("Label1(%1)").arg(i), tpp_);
        l->set_label_font(banner_font());
        l->set_auto_size(true);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        label1_[static_cast<size_t>(i)] = l;
    }
    label1_[0]->set_fore_colour(kBlack);
    label1_[0]->set_back_colour(kBlue);
    label1_[1]->set_fore_colour(kWhite);

    keluar_ = new QToolButton(this);
    keluar_->setObjectName(QStringLiteral("keluar"));
    keluar_->setAutoRaise(false);  // a raised 3-D button, not a flat tool button
    keluar_->setFocusPolicy(Qt::NoFocus);
    keluar_->setIcon(QIcon(QStringLiteral(":/assets/keluar.png")));
    const QRect kr = platform::twips_rect(0, 0, kKeluarSize, kKeluarSize, tpp_);
    keluar_->resize(kr.size());
    // The 32 x 32 picture scaled into the button, inside its bevel.
    const int inner = std::max(1, std::min(kr.width(), kr.height()) - 4);
    keluar_->setIconSize(QSize(inner, inner));
    keluar_->raise();
    connect(keluar_, &QToolButton::clicked, this, &QWidget::close);

    timer1_ = new QTimer(this);
    timer1_->setInterval(250);
    connect(timer1_, &QTimer::timeout, this, &Msg::timer1_tick);
    timer2_ = new QTimer(this);
    timer2_->setInterval(1000);
    connect(timer2_, &QTimer::timeout, this, &Msg::timer2_tick);
    describe_for_screen_readers();
}

void Msg::describe_for_screen_readers() {
    // Without a title bar the banner has no title to be read by; the white
    // text reads as the announcement, its black copy only decorates.
    setAccessibleName(tr("Masuk waktu solat"));
    set_decorative(label1_[0]);
    keluar_->setAccessibleName(tr("Tutup"));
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
    height_ = 1.3 * label1_[0]->height_twips();
    width_ = screen.width();

    // 6. The announcement, the same in both labels.
    retranslate();

    // 7. On the bottom edge of the screen.
    top_ = screen.height() - height_;
    setGeometry(platform::twips_rect(left_, top_, width_, height_, tpp_));

    // 8.-9. Both texts start beyond the right edge.
    place_texts();

    // 10. Half a button's width between the button and the right edge.
    keluar_left_ = width_ - 1.5 * kKeluarSize;
    keluar_->setGeometry(platform::twips_rect(keluar_left_, 0, kKeluarSize, kKeluarSize, tpp_));
    lane_->setGeometry(0, 0, keluar_->x(), height());

    timer1_->start();
    timer2_->start();
    show();
}

void Msg::retranslate() {
    const AppState& state = program_.state();
    // The alert's prayer in the language as it now stands.
    QString name = QString::fromStdString(state.alert_name);
    if (const Form1* f = program_.form1(); f && f->alert()) name = text::prayer_name(f->alert()->prayer);
    const QString text = tr("Sekarang masuk waktu %1 bagi %2 dan kawasan yang sewaktu dengannya...")
                             .arg(name, text::town_word(QString::fromStdString(state.store.settings().bandar)));
    label1_[0]->set_caption(text);
    label1_[1]->set_caption(text);
}

void Msg::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange && label1_[0]) retranslate();
    QWidget::changeEvent(e);
}

void Msg::place_texts() {
    label1_[0]->move_twips(width_, 0);
    label1_[1]->move_twips(width_ - kShadowOffset, kShadowOffset);
}

void Msg::timer1_tick() {
    Label* black = label1_[0];
    Label* white = label1_[1];
    black->set_left(black->left() - kStep);
    white->set_left(white->left() - kStep);
    // Only once the whole black copy has left on the left does the text come
    // in again from the right, however long it is.
    if (black->left() < -black->width_twips()) place_texts();
}

void Msg::timer2_tick() {
    platform::Shell& shell = program_.shell();
    shell.beep();
    const platform::DateTime now = shell.clock().now();
    if (now.minute - start_minit > 4 || now.hour != start_jam) close();
}

void Msg::closeEvent(QCloseEvent* e) {
    // The timers end with the banner, even before it is deleted.
    timer1_->stop();
    timer2_->stop();
    QWidget::closeEvent(e);
}

}  // namespace forms

#include "forms/intro.h"

#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <qdrawutil.h>

#include "forms/accessibility.h"
#include "forms/controls.h"
#include "forms/program.h"
#include "platform/fonts.h"
#include "platform/twips.h"

namespace forms {

namespace {

QFont font_of(const QString& family, double points) { return platform::window_font(family, points, false); }

// Fixed in its box, the text must break onto no more than three lines of
// "Arial" 9 point: the address is kept short for that (a translation too).
const char* const kCredits = QT_TRANSLATE_NOOP("forms::Intro",
    "Program waktu sembahyang ini dibuat oleh Pasukan Waktu Solat. "
    "Sebarang komen atau cadangan sila email kepada solat@example.my");

}  // namespace

Intro::Intro(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      program_(program),
      tpp_(program.shell().twips_per_pixel_x()) {
    setObjectName(QStringLiteral("intro"));
    setWindowTitle(QString());

    frame_ = new Panel(this);
    frame_->setObjectName(QStringLiteral("frame"));
    frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);  // an etched box, no caption
    frame_->setFont(font_of(QStringLiteral("MS Sans Serif"), 8.25));
    frame_->setGeometry(platform::twips_rect(60, 60, 4770, 1725, tpp_));

    picture_ = new Picture(frame_, QStringLiteral("picture"), tpp_);
    picture_->set_stretch(true);
    picture_->set_picture(QStringLiteral(":/assets/intro.png"));
    picture_->move_twips(150, 375, 480, 480);

    credits_ = new Label(frame_, QStringLiteral("creditsLabel"), tpp_);
    credits_->set_label_font(font_of(QStringLiteral("Arial"), 9));
    credits_->set_auto_size(false);  // fixed: the text breaks at blanks
    credits_->move_twips(720, 360, 3930, 720);

    ok_button_ = new QPushButton(frame_);  // "&Ok": Alt+O presses it
    ok_button_->setObjectName(QStringLiteral("okButton"));
    // Enter presses it too while it has the focus (it is no dialog's button).
    ok_button_->setAutoDefault(true);
    ok_button_->setFont(font_of(QStringLiteral("Arial"), 9));
    ok_button_->setGeometry(platform::twips_rect(1845, 1185, 915, 360, tpp_));
    connect(ok_button_, &QPushButton::clicked, this, &Intro::close_intro);

    close_timer_ = new QTimer(this);
    close_timer_->setSingleShot(true);
    close_timer_->setInterval(10000);
    connect(close_timer_, &QTimer::timeout, this, &Intro::close_intro);

    resize(platform::twips_rect(0, 0, kWidth, kHeight, tpp_).size());
    retranslate();
}

void Intro::retranslate() {
    credits_->set_caption(tr(kCredits));
    ok_button_->setText(tr("&Ok"));
    describe_for_screen_readers();
}

void Intro::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(e);
}

void Intro::describe_for_screen_readers() {
    // Without a title bar the window has no title to be read by.
    setAccessibleName(tr("Tentang Waktu Solat"));
    set_decorative(picture_);
}

void Intro::load() {
    platform::Shell& shell = program_.shell();
    shell.set_task_list_visible(this, false);

    const QSizeF screen = shell.screen_size_twips();
    top_ = screen.height() / 2 - kHeight / 2;
    left_ = screen.width() / 2 - kWidth / 2;
    setGeometry(platform::twips_rect(left_, top_, kWidth, kHeight, tpp_));

    close_timer_->start();
    show();
    raise();
    activateWindow();
}

void Intro::close_intro() { close(); }

void Intro::paintEvent(QPaintEvent*) {
    // A raised dialog edge round the client area: without a title bar the
    // window still looks like a fixed dialog box.
    QPainter p(this);
    qDrawWinPanel(&p, rect(), palette(), false);
}

void Intro::closeEvent(QCloseEvent* e) {
    // However it closes (its timer, "&Ok", or the desktop), the credits
    // window hands over to the main window, which a loaded one ignores.
    close_timer_->stop();
    QWidget::closeEvent(e);
    program_.load_main_window();
}

}  // namespace forms

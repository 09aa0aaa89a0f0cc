// The main window's controls, their places, the shadows and the colour groups.
#include "forms/main_window.h"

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
#include "forms/main_window_layout.h"
#include "forms/main_window_text.h"
#include "forms/prayer_table.h"
#include "forms/program.h"
#include "forms/settings_load.h"
#include "forms/start_at_login.h"
#include "forms/today_model.h"
#include "forms/today_text.h"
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

}  // namespace

/// The title in Arabic script. With the face "Arabim" it is the caption's
/// eight bytes drawn as that face maps them, at the top of its box like any
/// other text. Without it the Arabic text is drawn in another face: such a
/// face puts its letters lower in the line than "Arabim" and would lose their
/// tops above the client area, so the letters are centred in the part of the
/// box that lies inside the client area instead.
class TitleLabel final : public ShadowLabel {
public:
    using ShadowLabel::ShadowLabel;
    void set_centre_in_view(bool on) {
        centre_in_view_ = on;
        update();
    }

protected:
    void draw_caption(QPainter& p, const QRect& box, bool wrap) override {
        if (!centre_in_view_) {
            ShadowLabel::draw_caption(p, box, wrap);
            return;
        }
        p.setRenderHint(QPainter::TextAntialiasing);
        const QFontMetricsF fm(font());
        const QRectF ink = fm.tightBoundingRect(caption());
        // The part of the box below the client area's top edge; the same
        // for the text and its shadow, so the shadow keeps its offset.
        const double view_top = -kTitle.top / twips_per_pixel();
        const double view_height = box.height() - view_top;
        const double x = box.left() + (box.width() - ink.width()) / 2 - ink.left();
        const double baseline = box.top() + view_top + (view_height - ink.height()) / 2 - ink.top();
        p.drawText(QPointF(x, baseline), caption());
    }

private:
    bool centre_in_view_ = false;
};

namespace {
}  // namespace

QByteArray MainWindow::title_bytes() {
    static const QByteArray bytes("\x20\xD1\xDD\x75\x20\x4F\xB3\xCB", 8);
    return bytes;
}

QString MainWindow::title_arabic() {
    return QString::fromUtf8("\xD9\x88\xD9\x82\xD8\xAA \xD8\xA7\xD9\x84\xD8\xB5\xD9\x84\xD8\xA7\xD8\xA9");
}

MainWindow::MainWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      program_(program),
      tpp_x_(program.shell().twips_per_pixel_x()),
      tpp_y_(program.shell().twips_per_pixel_y()) {
    if (tpp_x_ <= 0) tpp_x_ = platform::kDefaultTwipsPerPixel;
    if (tpp_y_ <= 0) tpp_y_ = platform::kDefaultTwipsPerPixel;
    setObjectName(QStringLiteral("mainWindow"));
    setFixedSize(platform::twips_rect(0, 0, kClientWidth, kClientHeight, tpp_x_).size());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::from_bgr(kBack));
    setPalette(pal);
    setAutoFillBackground(true);

    // Created back to front: each control lies in front of those made before it.
    build_background();
    build_texts();
    build_toolbar();
    build_menu_and_timers();
    build_stop_controls();
    retranslate();
    describe_for_screen_readers();

    program_.state().engine.set_display(this);
}

MainWindow::~MainWindow() {
    program_.notice().set_playing_handler({});
    program_.state().engine.set_display(nullptr);
}

void MainWindow::build_background() {
    background_ = new Picture(this, QStringLiteral("background"), tpp_x_);
    background_->set_stretch(true);
    background_->move_twips(0, 0, kClientWidth, kClientHeight);
    connect(background_, &TwipsWidget::mouse_down, this,
            [this](Qt::MouseButton b, double, double) { background_mouse_down(b); });
    connect(background_, &TwipsWidget::mouse_move, this, [this](double, double) { background_mouse_move(); });
}

void MainWindow::build_texts() {
    const QFont arial = font_of("Arial", 9, true);

    // The title in Arabic script.
    title_ = new TitleLabel(this, QStringLiteral("titleLabel"), tpp_x_);
    title_->set_auto_size(false);
    title_->move_twips(kTitle.left, kTitle.top, kTitle.width, kTitle.height);
    choose_title_font();

    // The date, the clock and the location title.
    auto make = [this, &arial](const ShadowText& spec) {
        auto* l = new ShadowLabel(this, QString::fromLatin1(spec.name), tpp_x_);
        l->set_label_font(arial);
        l->move_twips(spec.text.left, spec.text.top, spec.text.width, spec.text.height);
        if (spec.shadow_width >= 0) l->set_shadow_size(spec.shadow_width, spec.shadow_height);
        l->set_centred(spec.centred);
        l->set_auto_size(spec.auto_size);
        l->set_caption(QString::fromLatin1(spec.caption));
        return l;
    };
    date_ = make(kDate);
    clock_ = make(kClock);
    location_ = make(kLocation);

    // The six rows in their frame: names and times, each text sized to its
    // caption (the names come with the window's words, retranslate). The
    // table passes the mouse on as the background would take it.
    table_ = new PrayerTable(this, tpp_x_);
    for (const PrayerRow& r : table_->rows())
        for (ShadowLabel* l : {r.name, r.time}) l->set_label_font(arial);
    connect(table_, &TwipsWidget::mouse_down, this,
            [this](Qt::MouseButton b, double, double) { background_mouse_down(b); });
    connect(table_, &TwipsWidget::mouse_move, this, [this](double, double) { background_mouse_move(); });

    // Today at a glance, beside the table, in a smaller face; shown once the
    // model of today has something to say.
    const QFont small = font_of("Arial", kGlancePoints, true);
    for (auto [label, spec] : {std::pair{&imsak_, &kImsak}, std::pair{&countdown_, &kCountdown},
                               std::pair{&date_line_, &kDateLine}}) {
        *label = make(*spec);
        (*label)->set_label_font(small);
        (*label)->hide();
    }
    connect(&program_.state().today, &TodayModel::changed, this, &MainWindow::show_today);

    // The scrolling message; its place and width are set at load.
    marquee_ = new Label(this, QStringLiteral("marquee"), tpp_x_);
    marquee_->set_label_font(font_of("MS Sans Serif", 8.25, true));
    marquee_->move_twips(kButtonLefts[0] - kMarqueeStep, kMessageTop, kMarqueeStep, kMessageHeight);
    marquee_->set_auto_size(true);
    marquee_->set_caption(QStringLiteral("marquee"));
    connect(marquee_, &TwipsWidget::mouse_move, this, [this](double, double) { marquee_mouse_move(); });
}

void MainWindow::choose_title_font() {
    if (platform::arabim_installed()) {
        title_->set_label_font(font_of("Arabim", 24, true));
        title_->set_caption(QString::fromLatin1(title_bytes()));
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
    title_->set_label_font(f);
    title_->set_caption(text);
    title_->set_centre_in_view(true);
}

void MainWindow::build_toolbar() {
    // The tip, out of sight below the client area until a button is hovered.
    tip_ = new Label(this, QStringLiteral("tip"), tpp_x_);
    tip_->set_back_colour(kTipBack);
    tip_->set_border(true);
    tip_->set_fore_colour(platform::to_bgr(QApplication::palette().color(QPalette::WindowText)));
    // Until it first shows, the tip is sized in the window's own Arial: the desktop's
    // own face, which the tip is drawn in (MainWindow::hover), is then read only
    // when a button is hovered, not at every start.
    tip_->set_label_font(font_of("Arial", 9, true));
    tip_->move_twips(kTipLeft, kTipTop);
    tip_->set_auto_size(true);
    tip_->set_caption(QStringLiteral("tip"));
    connect(tip_, &TwipsWidget::mouse_move, this, [this](double, double) { tip_mouse_move(); });

    static const std::array<const char*, 4> names = {"settingsButton", "helpButton", "hideButton", "exitButton"};
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const auto which = static_cast<ToolbarButton>(i);
        auto* b = new PictureButton(this, QString::fromLatin1(names[i]), tpp_x_);
        b->set_stretch(true);
        b->move_twips(kButtonLefts[i], kButtonTop, kButtonWidth, kButtonHeight);
        b->set_picture(QStringLiteral(":/assets/button%1.png").arg(i));
        connect(b, &TwipsWidget::mouse_move, this, [this, which](double, double) { button_mouse_move(which); });
        connect(b, &TwipsWidget::mouse_down, this,
                [this, which](Qt::MouseButton m, double, double) { button_mouse_down(which, m); });
        connect(b, &TwipsWidget::clicked, this, [this, which] { button_click(which); });
        buttons_[i] = b;
    }

    // The icon's picture box, below the client area, never seen.
    icon_picture_ = new Picture(this, QStringLiteral("iconPicture"), tpp_x_);
    icon_picture_->set_stretch(false);
    icon_picture_->move_twips(kIconBox.left, kIconBox.top, kIconBox.width, kIconBox.height);
    icon_picture_->set_picture(QStringLiteral(":/assets/icon.png"));
}

void MainWindow::build_menu_and_timers() {
    // The captions come with the window's words (retranslate).
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("windowMenu"));
    hide_action_ = menu_->addAction(QString());
    hide_action_->setObjectName(QStringLiteral("hideAction"));
    start_at_login_action_ = menu_->addAction(QString());
    start_at_login_action_->setObjectName(QStringLiteral("startAtLoginAction"));
    start_at_login_action_->setCheckable(true);
    exit_action_ = menu_->addAction(QString());
    exit_action_->setObjectName(QStringLiteral("exitAction"));
    connect(hide_action_, &QAction::triggered, this, [this] { hide_action_click(); });
    connect(exit_action_, &QAction::triggered, this, [this] { exit_click(); });
    // The item shows what tetapan.ini records, whatever became of the click.
    connect(start_at_login_action_, &QAction::triggered, this, [this](bool on) {
        choose_start_at_login(program_.state(), on);
        start_at_login_action_->setChecked(start_at_login_chosen(program_.state()));
    });

    // The tick timer is aimed afresh at every tick at the next second of the clock.
    tick_timer_ = new QTimer(this);
    tick_timer_->setObjectName(QStringLiteral("tickTimer"));
    tick_timer_->setTimerType(Qt::PreciseTimer);
    tick_timer_->setSingleShot(true);
    tick_timer_->setInterval(1000);
    connect(tick_timer_, &QTimer::timeout, this, &MainWindow::on_tick_timer);

    marquee_timer_ = new QTimer(this);
    marquee_timer_->setObjectName(QStringLiteral("marqueeTimer"));
    marquee_timer_->setInterval(100);
    connect(marquee_timer_, &QTimer::timeout, this, &MainWindow::marquee_step);
}

void MainWindow::build_stop_controls() {
    // Last in the menu, after the items it has always had.
    stop_azan_action_ = menu_->addAction(AlertNotice::stop_caption());
    stop_azan_action_->setObjectName(QStringLiteral("stopAzanAction"));
    connect(stop_azan_action_, &QAction::triggered, this, [this] { program_.notice().stop(); });

    // Over the message line, left of the toolbar: the announcement scrolls
    // there, and the call to prayer lasts only moments.
    stop_azan_button_ = new QPushButton(AlertNotice::stop_caption(), this);
    stop_azan_button_->setObjectName(QStringLiteral("stopAzanButton"));
    stop_azan_button_->setAccessibleName(AlertNotice::stop_caption());
    stop_azan_button_->setGeometry(platform::twips_rect(kStopLeft, kStopTop, kStopWidth, kStopHeight, tpp_x_));
    connect(stop_azan_button_, &QPushButton::clicked, this, [this] { program_.notice().stop(); });

    program_.notice().set_playing_handler([this](bool playing) { show_stop_controls(playing); });
    show_stop_controls(program_.notice().azan_playing());
}

void MainWindow::show_stop_controls(bool playing) {
    stop_azan_action_->setVisible(playing);
    stop_azan_action_->setEnabled(playing);
    stop_azan_button_->setVisible(playing);
    if (playing) stop_azan_button_->raise();
}

// ---- What a screen reader reads --------------------------------------------

void MainWindow::describe_for_screen_readers() {
    // The texts read as their captions; the toolbar's pictures as buttons by
    // what they do. The background, the tip (the buttons have names) and the
    // icon's hidden picture only decorate.
    static const std::array<const char*, 4> button_names = {
        QT_TR_NOOP("Tetapan"), QT_TR_NOOP("Bantuan"), QT_TR_NOOP("Sembunyi"), QT_TR_NOOP("Keluar")};
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setAccessibleName(tr(button_names[i]));
    title_->setAccessibleName(tr("Waktu Solat"));
    date_->setAccessibleDescription(tr("Tarikh"));
    clock_->setAccessibleDescription(tr("Masa"));
    location_->setAccessibleDescription(tr("Lokasi"));
    table_->setAccessibleName(tr("Jadual waktu solat"));
    marquee_->setAccessibleDescription(tr("Mesej"));

    for (QWidget* w : {static_cast<QWidget*>(background_), static_cast<QWidget*>(tip_),
                       static_cast<QWidget*>(icon_picture_)})
        set_decorative(w);
}

// ---- Colours, background and captions ---------------------------------------

void MainWindow::apply_colours() {
    // The five colour groups of the settings, by their members; every text
    // with a shadow takes the shadow colour for it.
    const settings::Settings& s = program_.state().store.settings();
    for (ShadowLabel* l : {static_cast<ShadowLabel*>(title_), date_, clock_}) l->set_fore_colour(s.tarikh_masa);
    location_->set_fore_colour(s.tajuk);
    for (const PrayerRow& r : table_->rows())
        for (ShadowLabel* l : {r.name, r.time}) l->set_fore_colour(s.label);
    // The glance: the prayers' lines as the rows, the date line as the title.
    imsak_->set_fore_colour(s.label);
    countdown_->set_fore_colour(s.label);
    date_line_->set_fore_colour(s.tajuk);
    marquee_->set_fore_colour(s.mesej);
    for (ShadowLabel* l : shadowed_texts()) l->set_shadow_colour(s.bayang);
}

std::vector<ShadowLabel*> MainWindow::shadowed_texts() const {
    std::vector<ShadowLabel*> all = {title_, date_, clock_, location_};
    for (const PrayerRow& r : table_->rows()) all.insert(all.end(), {r.name, r.time});
    all.insert(all.end(), {imsak_, countdown_, date_line_});
    return all;
}

void MainWindow::set_background() {
    // The reader keeps the index in 1..3; anything else shows the nearest picture.
    const int n = std::clamp<int>(program_.state().store.settings().latar_belakang, 1, 3);
    background_->set_picture(QStringLiteral(":/assets/latar%1.jpg").arg(n));
}

void MainWindow::apply_settings() {
    apply_colours();
    marquee_->set_caption(QString::fromStdString(program_.state().store.settings().teks));
    set_background();
}

void MainWindow::set_location_title() {
    const AppState& st = program_.state();
    const std::optional<std::string> jakim = method_title(st.store.settings(), st.engine.method());
    location_->set_caption(jakim ? QString::fromStdString(*jakim)
                                 : text::location_title(QString::fromStdString(st.store.settings().bandar)));
}

void MainWindow::set_message_caption(const QString& text) {
    // A notice running gives way to the message just set.
    after_notice_.reset();
    marquee_->set_caption(text);
}

void MainWindow::retranslate() {
    setWindowTitle(tr("Waktu Solat"));
    for (size_t i = 0; i < kRows.size(); ++i)
        table_->row(static_cast<int>(i)).name->set_caption(text::row_name(static_cast<hisab::Prayer>(i)));
    menu_->setTitle(tr("&File"));
    set_visibility(visibility_);
    start_at_login_action_->setText(QCoreApplication::translate("forms::MainWindow", kStartAtLoginCaption));
    exit_action_->setText(tr("&Keluar"));
    stop_azan_action_->setText(AlertNotice::stop_caption());
    stop_azan_button_->setText(AlertNotice::stop_caption());
    stop_azan_button_->setAccessibleName(AlertNotice::stop_caption());
    // Once loaded: the title, a tip on show, the icon's tip, and the
    // announcement of an alert in progress.
    if (!loaded_) return;
    set_location_title();
    show_today();
    if (!tip_->isHidden() && lit_) show_tip(*lit_);
    if (tray_road_) add_icon(tray_tip_text(*tray_road_));
    if (const std::optional<RunningAlert>& running = planner_.running(); running && !after_notice_) {
        const QString name = text::prayer_name(running->prayer);
        program_.state().alert_name = name.toStdString();
        marquee_->set_caption(text::announcement(name, QString::fromStdString(program_.state().store.settings().bandar)));
    }
}

QString MainWindow::row_time(int i) const {
    const AppState& st = program_.state();
    return today_text::time(st.engine.minutes[static_cast<size_t>(i)], st.store.prefs().format_masa);
}

void MainWindow::show_waktu(int i, const std::string&) {
    // The engine's caption is the 12-hour one; the row follows the chosen format.
    if (i < 0 || i >= PrayerTable::kRowCount) return;
    table_->row(i).time->set_caption(row_time(i));
}

void MainWindow::show_today() {
    const AppState& st = program_.state();
    if (st.engine.today())
        for (int i = 0; i < PrayerTable::kRowCount; ++i) table_->row(i).time->set_caption(row_time(i));
    const std::optional<TodayFacts>& f = st.today.facts();
    for (ShadowLabel* l : {imsak_, countdown_, date_line_}) l->setVisible(f.has_value());
    table_->mark_current(f ? std::optional<int>(static_cast<int>(f->now_next.current)) : std::nullopt);
    // A screen reader hears which row is the prayer of now.
    for (int i = 0; i < PrayerTable::kRowCount; ++i) {
        const QString now = table_->current_row() == i ? tr("Waktu sekarang") : QString();
        for (ShadowLabel* l : {table_->row(i).name, table_->row(i).time})
            if (l->accessibleDescription() != now) l->setAccessibleDescription(now);
    }
    if (!f) return;

    countdown_->set_caption(today_text::countdown(f->now_next));
    // The date line breaks after the weekday and between the two calendars
    // to fit beside the table; it reads as one line.
    QString civil = today_text::civil_date(f->date, f->weekday);
    if (const qsizetype comma = civil.indexOf(QLatin1String(", ")); comma > 0) civil[comma + 1] = QLatin1Char('\n');
    date_line_->set_caption(f->hijri ? civil + QLatin1Char('\n') + today_text::hijri_date(*f->hijri) : civil);
    const QString line = today_text::date_line(*f);
    if (date_line_->accessibleName() != line) date_line_->setAccessibleName(line);
    imsak_->set_caption(tr("Imsak %1").arg(today_text::time(f->imsak, st.store.prefs().format_masa)));
    imsak_->setVisible(imsak_shown(f->hijri, st.store.prefs().imsak_setiap_hari));
}

}  // namespace forms

#include "forms/config.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QEvent>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <qdrawutil.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "forms/accessibility.h"
#include "forms/alerts_dialog.h"
#include "forms/controls.h"
#include "forms/program.h"
#include "gazetteer/gazetteer.h"
#include "gazetteer/zones.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "settings/config_file.h"

namespace forms {
namespace {

// The client area inside the thin frame, in twips.
constexpr double kClientWidth = 4680;
constexpr double kClientHeight = 6255;
// The frame drawn around the client area, in pixels (the window has no
// title bar and no border of the desktop's own).
constexpr int kFramePx = 2;

constexpr int kMessageLength = 45;
constexpr int16_t kPictureCount = 3;

// The languages the dialog offers, in its list's order; each named in its
// own language, whichever the dialog speaks.
struct LanguageEntry {
    settings::Bahasa bahasa;
    const char* name;
};
constexpr LanguageEntry kLanguages[] = {{settings::Bahasa::ms, "Bahasa Melayu"}, {settings::Bahasa::en, "English"}};

/// A combo box as the gazetteer's fill procedures see it. A fill leaves no
/// entry selected and the edit field empty.
class ComboList final : public gazetteer::NameList {
public:
    explicit ComboList(QComboBox* combo) : combo_(combo) {}
    void clear() override {
        combo_->clear();
        combo_->clearEditText();
    }
    void add_item(const std::string& name) override {
        combo_->addItem(QString::fromStdString(name));
        // A combo box selects its first entry by itself when it gets one.
        if (combo_->currentIndex() != -1) combo_->setCurrentIndex(-1);
    }

private:
    QComboBox* combo_;
};

/// True when the settings file can hold `text` on its line: every character
/// has a Windows-1252 byte, and there is no carriage return or line feed
/// (either would end the line early).
bool storable(const QString& text) {
    for (const QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) return false;
    }
    return settings::utf8_to_cp1252(text.toStdString()).has_value();
}

QFont label_font(bool bold) { return platform::window_font(QStringLiteral("Arial"), 9, bold); }

void place(QWidget* w, double left, double top, double width, double height, double tpp) {
    w->setGeometry(platform::twips_rect(left, top, width, height, tpp));
}

}  // namespace

Config::Config(Program& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), program_(program) {
    platform::Shell& shell = program_.shell();
    tpp_ = shell.twips_per_pixel_x() > 0 ? shell.twips_per_pixel_x() : platform::kDefaultTwipsPerPixel;
    setObjectName(QStringLiteral("config"));
    setModal(true);
    build();
    retranslate();
    shell.set_task_list_visible(this, false);
    form_load();
}

Config::~Config() = default;

double Config::width_twips() const { return kClientWidth + 2 * kFramePx * tpp_; }

double Config::height_twips() const {
    const double tpp_y = program_.shell().twips_per_pixel_y();
    return kClientHeight + 2 * kFramePx * (tpp_y > 0 ? tpp_y : tpp_);
}

void Config::build() {
    const double t = tpp_;
    const QRect client = platform::twips_rect(0, 0, kClientWidth, kClientHeight, t);
    setFixedSize(client.width() + 2 * kFramePx, client.height() + 2 * kFramePx);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(client.translated(kFramePx, kFramePx));

    frame1_ = new Panel(client_);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFrameStyle(QFrame::Box | QFrame::Sunken);  // an etched box, no caption
    place(frame1_, 120, 0, 4455, 6165, t);
    QWidget* f = frame1_;

    // Every caption is kept with its control and worded by retranslate.
    auto label = [&](const char* name, double l, double tp, double w, double h, const char* caption,
                     bool bold) {
        auto* lab = new Label(f, QString::fromLatin1(name), t);
        lab->set_label_font(label_font(bold));
        lab->move_twips(l, tp, w, h);
        captions_.push_back({lab, caption});
        return lab;
    };

    // 1. Background picture: the preview, a small sunken box over it and the
    // two arrows.
    label("Label1", 120, 180, 1635, 255, QT_TR_NOOP("1. Latar Belakang"), true);
    image1_ = new Picture(f, QStringLiteral("Image1"), t);
    image1_->move_twips(240, 480, 1695, 1215);
    image1_->set_stretch(true);
    image1_->set_border(true);
    new Line(f, QStringLiteral("Line3"), t, 675, 975, 1635, 975, 0x808080);
    new Line(f, QStringLiteral("Line6"), t, 675, 975, 675, 1350, 0x808080);
    new Line(f, QStringLiteral("Line4"), t, 675, 1335, 1635, 1335, 0xE0E0E0);
    new Line(f, QStringLiteral("Line5"), t, 1635, 1320, 1635, 975, 0xE0E0E0);

    auto arrow = [&](const char* name, const char* resource, double l) {
        auto* b = new QPushButton(f);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setIcon(QIcon(QString::fromLatin1(resource)));
        place(b, l, 1740, 300, 300, t);
        b->setIconSize(b->size() - QSize(6, 6));
        return b;
    };
    previous_ = arrow("Previous", ":/assets/prev.png", 1320);
    next1_ = arrow("Next1", ":/assets/next.png", 1620);
    connect(previous_, &QPushButton::clicked, this, [this] { previous_click(); });
    connect(next1_, &QPushButton::clicked, this, [this] { next1_click(); });

    // 2. Text colours: a swatch beside each group's name.
    label("Label3", 2460, 150, 1335, 255, QT_TR_NOOP("2. Warna teks"), true);
    struct SwatchRow {
        const char* label_name;
        const char* caption;
        double label_width;
        int swatch;  // N of PictureN
        int32_t design_colour;
    };
    const SwatchRow rows[] = {
        {"Label7", QT_TR_NOOP("Tajuk"), 675, 4, 0xFFFF80},
        {"Label4", QT_TR_NOOP("Tarikh/Masa"), 1095, 1, 0},
        {"Label5", QT_TR_NOOP("Label"), 555, 2, 0xFFFFFF},
        {"Label6", QT_TR_NOOP("Mesej"), 555, 3, 0x00FFFF},
        {"Bayang", QT_TR_NOOP("Bayang"), 675, 5, 0},
    };
    double top = 390;
    for (const SwatchRow& r : rows) {
        label(r.label_name, 2640, top, r.label_width, 255, r.caption, false);
        auto* sw = new PictureButton(f, QStringLiteral("Picture%1").arg(r.swatch), t);
        sw->move_twips(3960, top, 315, 255);
        sw->set_border(true);
        sw->set_back_colour(r.design_colour);
        sw->setCursor(Qt::PointingHandCursor);
        const int which = r.swatch;
        connect(sw, &TwipsWidget::clicked, this, [this, which] { swatch_click(which); });
        swatches_[static_cast<size_t>(r.swatch - 1)] = sw;
        top += 300;
    }

    // 3. Reminder mode.
    label("Label2", 120, 2100, 1995, 315, QT_TR_NOOP("3.  Peringatan Solat"), true);
    const char* option_captions[] = {QT_TR_NOOP("Azan"), QT_TR_NOOP("Alarm"), QT_TR_NOOP("Tiada")};
    const double option_left[] = {300, 1200, 2100};
    const double option_width[] = {735, 795, 795};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(f);
        captions_.push_back({o, option_captions[i]});
        o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        o->setFont(label_font(false));
        place(o, option_left[i], 2400, option_width[i], 255, t);
        connect(o, &QRadioButton::clicked, this, [this, i] { option_click(i); });
        options_[static_cast<size_t>(i)] = o;
    }

    // Beside the options: each prayer's own alert.
    alerts_button_ = new QPushButton(f);
    alerts_button_->setObjectName(QStringLiteral("setiap_waktu"));
    alerts_button_->setFont(label_font(false));
    alerts_button_->setAutoDefault(false);
    place(alerts_button_, 2940, 2410, 1440, 330, t);
    connect(alerts_button_, &QPushButton::clicked, this, [this] { alerts_click(); });

    // 4. The scrolling message.
    label("Label8", 120, 2640, 795, 255, QT_TR_NOOP("4. Mesej"), true);
    msg_ = new QLineEdit(f);
    msg_->setObjectName(QStringLiteral("msg"));
    msg_->setMaxLength(kMessageLength);
    place(msg_, 240, 2880, 4080, 375, t);

    // 5., 6. State and town: lists with an edit field the user may type in.
    // Only a pick from a list counts (activated); typed text selects nothing,
    // so the box neither completes nor looks the text up in its list.
    auto combo = [&](const char* name, double tp) {
        auto* c = new QComboBox(f);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        c->setMaxVisibleItems(8);
        // The box would otherwise select an entry whose text matches what was
        // typed when editing ends, and report it as picked.
        QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
        place(c, 1245, tp, 2025, 315, t);
        return c;
    };
    label("Label9", 105, 3345, 945, 285, QT_TR_NOOP("5. Negeri"), true);
    list_negeri_ = combo("list_negeri", 3300);
    label("Label12", 120, 3720, 855, 285, QT_TR_NOOP("6. Bandar"), true);
    list_bandar_ = combo("list_bandar", 3675);
    // The drop-down lists are wide enough for the longest name of the
    // gazetteer, so that no name is cut short.
    const QFontMetrics fm = list_bandar_->view()->fontMetrics();
    auto advance = [&fm](std::string_view name) {
        return fm.horizontalAdvance(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    };
    int widest = 0;
    for (int n = 0; n < gazetteer::kStateCount; ++n) {
        widest = std::max(widest, advance(gazetteer::negeri_names()[static_cast<size_t>(n)]));
        for (int r = 0; r <= gazetteer::bandar_count(n); ++r)
            widest = std::max(widest, advance(gazetteer::list_name(gazetteer::bandar_row(n, r))));
    }
    for (QComboBox* c : {list_negeri_, list_bandar_})
        c->view()->setMinimumWidth(std::max(c->width(), widest + 32));
    connect(list_negeri_, &QComboBox::activated, this, [this](int) { negeri_click(); });
    connect(list_bandar_, &QComboBox::activated, this, [this](int) { bandar_click(); });

    // 7., 8. Coordinates.
    auto box = [&](const char* name, double l, double tp, double w, double h) {
        auto* e = new QLineEdit(f);
        e->setObjectName(QString::fromLatin1(name));
        place(e, l, tp, w, h, t);
        return e;
    };
    label("Label10", 120, 4155, 1005, 270, QT_TR_NOOP("7. Latitude"), true);
    latd_ = box("latd", 1245, 4110, 420, 330);
    latm_ = box("latm", 1740, 4125, 330, 330);
    label("Label14", 2145, 4185, 210, 285, QT_TR_NOOP("N"), true);
    label("Label11", 120, 4560, 1320, 300, QT_TR_NOOP("8. Longlitude"), true);
    longd_ = box("longd", 1245, 4515, 420, 330);
    longm_ = box("longm", 1755, 4515, 315, 345);
    label("Label13", 2145, 4560, 270, 270, QT_TR_NOOP("E"), true);

    // 9. The method and its zone, beside the coordinates.
    auto list = [&](const char* name, double tp) {
        auto* c = new QComboBox(f);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(false);
        c->setMaxVisibleItems(12);
        place(c, 2490, tp, 1890, 330, t);
        return c;
    };
    // The entries' texts come with retranslate.
    kaedah_ = list("kaedah", 4110);
    for (int i = 0; i < 2; ++i) kaedah_->addItem(QString());
    zon_ = list("zon", 4515);
    // First the town's own zone, then every zone to pick by hand.
    zon_->addItem(QString(), QString());
    int widest_zone = 0;
    const QFontMetrics zfm = zon_->view()->fontMetrics();
    for (const gazetteer::Zone& z : gazetteer::zones()) {
        const QString item = QString::fromUtf8(z.code.data(), static_cast<qsizetype>(z.code.size())) +
                             QString::fromUtf8(" \u2014 ") +
                             QString::fromUtf8(z.kawasan.data(), static_cast<qsizetype>(z.kawasan.size()));
        zon_->addItem(item, QString::fromUtf8(z.code.data(), static_cast<qsizetype>(z.code.size())));
        widest_zone = std::max(widest_zone, zfm.horizontalAdvance(item));
    }
    // Wide enough for the areas, within reason.
    zon_->view()->setMinimumWidth(std::clamp(widest_zone + 32, zon_->width(), 640));
    kaedah_->view()->setMinimumWidth(kaedah_->width() + 32);
    connect(kaedah_, &QComboBox::activated, this, [this](int) { kaedah_click(); });
    connect(zon_, &QComboBox::activated, this, [this](int) { zon_click(); });

    // The language, under the text colours: its label above the list, each
    // language in the list under its own name.
    bahasa_label_ = new QLabel(f);
    bahasa_label_->setObjectName(QStringLiteral("bahasa_label"));
    bahasa_label_->setFont(label_font(false));
    place(bahasa_label_, 2490, 1860, 1890, 210, t);
    bahasa_ = new QComboBox(f);
    bahasa_->setObjectName(QStringLiteral("bahasa"));
    bahasa_->setEditable(false);
    bahasa_->setFont(label_font(false));
    for (const LanguageEntry& l : kLanguages)
        bahasa_->addItem(QString::fromUtf8(l.name), static_cast<int>(l.bahasa));
    place(bahasa_, 2490, 2070, 1890, 330, t);
    bahasa_->view()->setMinimumWidth(bahasa_->view()->sizeHintForColumn(0) + 32);
    bahasa_label_->setBuddy(bahasa_);

    // An etched rule above the two buttons.
    new Line(f, QStringLiteral("Line1"), t, 30, 4935, 4440, 4935, 0x808080);
    new Line(f, QStringLiteral("Line2"), t, 30, 4950, 4440, 4950, 0xFFFFFF);

    auto button = [&](const char* name, const char* caption, double l) {
        auto* b = new QPushButton(f);
        captions_.push_back({b, caption});
        b->setObjectName(QString::fromLatin1(name));
        // No default button: Enter in a box does not close the dialog.
        b->setAutoDefault(false);
        place(b, l, 5010, 1035, 435, t);
        return b;
    };
    terima_ = button("terima", QT_TR_NOOP("&Terima"), 810);
    batal_ = button("Batal", QT_TR_NOOP("&Batal"), 2190);
    connect(terima_, &QPushButton::clicked, this, [this] { terima_click(); });
    connect(batal_, &QPushButton::clicked, this, [this] { batal_click(); });

    // Below the buttons: whether the chosen zone's official table of this
    // year is stored, its fetch, and the yearly fetch the user may choose.
    rasmi_ = new QLabel(f);
    rasmi_->setObjectName(QStringLiteral("rasmi"));
    rasmi_->setFont(label_font(false));
    place(rasmi_, 240, 5565, 2655, 255, t);
    muat_turun_ = new QPushButton(f);
    muat_turun_->setObjectName(QStringLiteral("muat_turun"));
    muat_turun_->setAutoDefault(false);
    place(muat_turun_, 3015, 5505, 1305, 360, t);
    connect(muat_turun_, &QPushButton::clicked, this, [this] { muat_turun_click(); });
    kemas_kini_ = new QCheckBox(f);
    kemas_kini_->setObjectName(QStringLiteral("kemas_kini"));
    kemas_kini_->setFont(label_font(false));
    place(kemas_kini_, 240, 5880, 4080, 255, t);
    describe_for_screen_readers();
}

std::string Config::chosen_zone() const {
    if (zon_->currentIndex() > 0) return zon_->currentData().toString().toStdString();
    // "Ikut bandar": the zone of the town in the lists, if it has one.
    const std::optional<std::string_view> z =
        gazetteer::town_zone(list_negeri_->currentText().toStdString(), list_bandar_->currentText().toStdString());
    return z ? std::string(*z) : std::string();
}

void Config::show_official_state() {
    const int year = program_.shell().clock().now().year;
    const std::string zone = chosen_zone();
    const bool stored = !zone.empty() && program_.state().official.has_year(zone, year);
    rasmi_->setText(stored ? tr("Jadual rasmi %1: ada").arg(year) : tr("Jadual rasmi %1: dikira").arg(year));
    rasmi_->setAccessibleName(rasmi_->text());
    muat_turun_->setEnabled(!zone.empty() && !fetching_);
}

void Config::muat_turun_click() {
    const std::string zone = chosen_zone();
    if (zone.empty() || fetching_) return;
    fetching_ = true;
    muat_turun_->setEnabled(false);
    rasmi_->setText(tr("Memuat turun jadual rasmi..."));
    const QPointer<Config> self(this);
    program_.fetch_official(zone, program_.shell().clock().now().year, [self](const rasmi::FetchOutcome& got) {
        if (!self) return;  // the dialog closed meanwhile
        self->fetching_ = false;
        self->show_official_state();
        QString text;
        if (got.kind == rasmi::FetchOutcome::Kind::stored) {
            text = tr("Jadual rasmi zon %1 disimpan: %2 hari.")
                       .arg(QString::fromStdString(got.table.zone))
                       .arg(got.table.days.size());
            if (!got.table.misprints.empty())
                text += QLatin1Char(' ') + tr("%1 hari yang salah cetak dikira.").arg(got.table.misprints.size());
        } else {
            text = tr("Jadual rasmi tidak dapat dimuat turun: %1").arg(QString::fromStdString(got.error));
        }
        self->program_.shell().message_box(self, tr("Waktu Solat"), text);
    });
}

void Config::retranslate() {
    setWindowTitle(tr("Waktu Solat"));
    for (const Caption& c : captions_) {
        if (auto* l = qobject_cast<Label*>(c.widget)) l->set_caption(tr(c.source));
        else if (auto* q = qobject_cast<QLabel*>(c.widget)) q->setText(tr(c.source));
        else if (auto* b = qobject_cast<QAbstractButton*>(c.widget)) b->setText(tr(c.source));
    }
    alerts_button_->setText(tr("Setiap waktu..."));
    alerts_button_->setAccessibleName(tr("Peringatan setiap waktu"));
    alerts_button_->setToolTip(tr("Peringatan setiap waktu"));
    kaedah_->setItemText(0, tr("Asal (kiraan jam ini)"));
    kaedah_->setItemText(1, tr("JAKIM (zon rasmi)"));
    kaedah_->setToolTip(tr("Kaedah pengiraan waktu"));
    kaedah_->setAccessibleName(tr("Kaedah pengiraan waktu"));
    zon_->setItemText(0, tr("Ikut bandar"));
    zon_->setToolTip(tr("Zon waktu solat JAKIM"));
    zon_->setAccessibleName(tr("Zon waktu solat JAKIM"));
    bahasa_label_->setText(tr("Ba&hasa"));
    bahasa_->setToolTip(tr("Bahasa paparan"));
    bahasa_->setAccessibleName(tr("Bahasa"));
    muat_turun_->setText(tr("Muat turun"));
    muat_turun_->setAccessibleName(tr("Muat turun jadual rasmi zon ini daripada e-solat"));
    muat_turun_->setToolTip(muat_turun_->accessibleName());
    kemas_kini_->setText(tr("Kemas kini jadual rasmi"));
    kemas_kini_->setAccessibleName(tr("Muat turun jadual rasmi tahun depan pada bulan Disember"));
    kemas_kini_->setToolTip(kemas_kini_->accessibleName());
    if (!fetching_) show_official_state();
    describe_for_screen_readers();
}

void Config::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(e);
}

void Config::describe_for_screen_readers() {
    // The section titles beside the boxes are painted texts, no buddies of
    // theirs: every box, list and picture button is named here.
    setAccessibleName(tr("Tetapan"));
    previous_->setAccessibleName(tr("Latar belakang sebelumnya"));
    next1_->setAccessibleName(tr("Latar belakang seterusnya"));
    swatches_[0]->setAccessibleName(tr("Warna tarikh dan masa"));
    swatches_[1]->setAccessibleName(tr("Warna label"));
    swatches_[2]->setAccessibleName(tr("Warna mesej"));
    swatches_[3]->setAccessibleName(tr("Warna tajuk"));
    swatches_[4]->setAccessibleName(tr("Warna bayang"));
    msg_->setAccessibleName(tr("Mesej"));
    // On Linux Qt reads a list by the entry it shows and takes what it is
    // from a label beside it, which a painted title is not: the description
    // and the edit field say it.
    for (auto [combo, what] : {std::pair{list_negeri_, tr("Negeri")}, std::pair{list_bandar_, tr("Bandar")}}) {
        combo->setAccessibleName(what);
        combo->setAccessibleDescription(what);
        combo->lineEdit()->setAccessibleName(what);
    }
    // A list, once dropped down, says whose it is.
    for (QComboBox* c : {list_negeri_, list_bandar_, kaedah_, zon_}) c->view()->setAccessibleName(c->accessibleName());
    latd_->setAccessibleName(tr("Latitud (darjah)"));
    latm_->setAccessibleName(tr("Latitud (minit)"));
    longd_->setAccessibleName(tr("Longitud (darjah)"));
    longm_->setAccessibleName(tr("Longitud (minit)"));
}

void Config::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // No button is the default, so Enter in a box closes nothing; on a
        // button it presses that button, as the desktop's dialogs do.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Config::paintEvent(QPaintEvent*) {
    QPainter p(this);
    qDrawWinPanel(&p, rect(), palette(), false);
}

void Config::form_load() {
    AppState& st = program_.state();
    const settings::Settings& s = st.cur_settings;
    chooser_colour_ = 0;

    // 1. The swatches take the colours in force.
    swatches_[3]->set_back_colour(s.tajuk);
    swatches_[0]->set_back_colour(s.tarikh_masa);
    swatches_[1]->set_back_colour(s.label);
    swatches_[2]->set_back_colour(s.mesej);
    swatches_[4]->set_back_colour(s.bayang);

    // 2. The message, at most 45 characters of it.
    msg_->setText(QString::fromStdString(s.teks).left(kMessageLength));
    msg_->setCursorPosition(0);  // show the message from its start

    // 3. Centred on the screen.
    const QSizeF screen = program_.shell().screen_size_twips();
    const double left = screen.width() / 2 - width_twips() / 2;
    const double top = screen.height() / 2 - height_twips() / 2;
    const double tpp_y = program_.shell().twips_per_pixel_y();
    move(platform::twips_to_px(left, tpp_), platform::twips_to_px(top, tpp_y > 0 ? tpp_y : tpp_));

    // 4. The option of the reminder mode; none for a mode without one.
    for (int i = 0; i < 3; ++i) {
        QRadioButton* o = options_[static_cast<size_t>(i)];
        o->setAutoExclusive(false);
        o->setChecked(i == static_cast<int>(s.peringatan));
        o->setAutoExclusive(true);
    }

    // 5.
    imgidx = s.latar_belakang;
    flg_reminder = s.peringatan;

    // 6. The coordinates in force, as their texts.
    latd_->setText(QString::fromStdString(s.latd));
    latm_->setText(QString::fromStdString(s.latm));
    longd_->setText(QString::fromStdString(s.longd));
    longm_->setText(QString::fromStdString(s.longm));

    // 7.
    show_preview();

    // 8. The state list, and the town list when the state is known.
    ComboList negeri_list(list_negeri_);
    ComboList bandar_list(list_bandar_);
    negeri_list.clear();
    bandar_list.clear();
    bandar_negeri_ = -1;
    gazetteer::Fill_Negeri(s.negeri, s.bandar, negeri_list, bandar_list, st.selection);

    // 9. The current state, picked: its towns fill the town list.
    const int sn = st.selection.select_negeri;
    if (sn >= 0 && sn < list_negeri_->count()) {
        list_negeri_->setCurrentIndex(sn);
        negeri_click();
    }

    // 10. The current town, picked when the list has it: its coordinate texts
    // replace those of step 6.
    const int sb = st.selection.select_bandar;
    if (sb >= 0 && sb < list_bandar_->count()) {
        list_bandar_->setCurrentIndex(sb);
        bandar_click();
    }

    // 11. The method and its zone: the one picked with the current town,
    // else the town's own.
    const settings::Preferences& p = st.prefs;
    alerts_ = p.alerts;
    kaedah_->setCurrentIndex(p.kaedah == settings::Kaedah::jakim ? 1 : 0);
    const bool own_zone = !p.zon.empty() && gazetteer::same_town(s.negeri, s.bandar, p.zon_negeri, p.zon_bandar);
    zon_->setCurrentIndex(own_zone ? std::max(0, zon_->findData(QString::fromStdString(p.zon))) : 0);
    zone_negeri_ = QString::fromStdString(s.negeri);
    zone_bandar_ = QString::fromStdString(s.bandar);
    kaedah_click();
    kemas_kini_->setChecked(p.kemas_kini_rasmi);
    show_official_state();

    // 12. The language.
    bahasa_->setCurrentIndex(std::max(0, bahasa_->findData(static_cast<int>(p.bahasa))));
}

void Config::keep_zone_for_its_town(bool state_only) {
    // A state picked empties the town list: only a town picked from it can
    // tell whether the town is still the zone's.
    const std::string bandar = state_only ? zone_bandar_.toStdString() : list_bandar_->currentText().toStdString();
    if (zon_->currentIndex() > 0 && !gazetteer::same_town(list_negeri_->currentText().toStdString(), bandar,
                                                          zone_negeri_.toStdString(), zone_bandar_.toStdString()))
        zon_->setCurrentIndex(0);
    show_official_state();
}

void Config::kaedah_click() { zon_->setEnabled(kaedah_->currentIndex() == 1); }

void Config::zon_click() {
    zone_negeri_ = list_negeri_->currentText();
    zone_bandar_ = list_bandar_->currentText();
    show_official_state();
}

void Config::show_preview() {
    image1_->set_picture(QStringLiteral(":/assets/latar%1.jpg").arg(imgidx));
    image1_->setAccessibleName(tr("Latar belakang %1").arg(imgidx));
}

void Config::previous_click() {
    if (imgidx > 1) --imgidx;
    show_preview();
}

void Config::next1_click() {
    if (imgidx < kPictureCount) ++imgidx;
    show_preview();
}

void Config::swatch_click(int which) {
    if (which < 1 || which > 5) return;
    // A cancelled chooser leaves the swatch as it was.
    if (const std::optional<int32_t> colour = program_.shell().choose_colour(this, chooser_colour_)) {
        chooser_colour_ = *colour;
        swatches_[static_cast<size_t>(which - 1)]->set_back_colour(*colour);
    }
}

void Config::option_click(int i) { flg_reminder = static_cast<settings::Peringatan>(i); }

void Config::negeri_click() {
    const int num = list_negeri_->currentIndex();
    if (num < 0 || num >= gazetteer::kStateCount) return;
    AppState& st = program_.state();
    ComboList bandar_list(list_bandar_);
    gazetteer::Fill_Bandar(num, st.cur_settings.bandar, bandar_list, st.selection);
    bandar_negeri_ = num;
    list_negeri_->lineEdit()->setCursorPosition(0);  // a long name from its start
    keep_zone_for_its_town(true);
}

void Config::bandar_click() {
    const int row = list_bandar_->currentIndex();
    if (bandar_negeri_ < 0 || row < 0 || row > gazetteer::bandar_count(bandar_negeri_)) return;
    list_bandar_->lineEdit()->setCursorPosition(0);
    const gazetteer::CoordTexts c = gazetteer::split_row(bandar_negeri_, row);
    latd_->setText(QString::fromStdString(c.latd));
    latm_->setText(QString::fromStdString(c.latm));
    longd_->setText(QString::fromStdString(c.longd));
    longm_->setText(QString::fromStdString(c.longm));
    keep_zone_for_its_town(false);
}

std::optional<QString> Config::refusal(bool location_changed, QWidget** culprit) const {
    // Nothing may compute from a coordinate the engine cannot take, so the
    // four boxes are checked at every OK, changed or not.
    using settings::CoordPart;
    struct Box {
        QLineEdit* edit;
        const char* name;
        CoordPart part;
    };
    const Box boxes[] = {{latd_, QT_TR_NOOP("Latitud (darjah)"), CoordPart::latd},
                         {latm_, QT_TR_NOOP("Latitud (minit)"), CoordPart::latm},
                         {longd_, QT_TR_NOOP("Longitud (darjah)"), CoordPart::longd},
                         {longm_, QT_TR_NOOP("Longitud (minit)"), CoordPart::longm}};
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        const Box& b = boxes[i];
        const std::optional<int> v = settings::coord_value(b.edit->text().toStdString(), b.part);
        if (!v) {
            *culprit = b.edit;
            return tr("%1 mesti nombor bulat dari 0 hingga %2.").arg(tr(b.name)).arg(settings::coord_max(b.part));
        }
        numbers[i] = *v;
    }
    // Each part in its range: only the minutes of 90 or 180 degrees are left.
    if (const auto part = settings::coord_fault(numbers[0], numbers[1], numbers[2], numbers[3])) {
        const Box& b = boxes[static_cast<std::size_t>(*part)];
        *culprit = b.edit;
        return tr("%1 mesti 0 apabila darjahnya %2.").arg(tr(b.name)).arg(numbers[static_cast<std::size_t>(*part) - 1]);
    }
    const char* const unstorable = QT_TR_NOOP("%1 mengandungi aksara yang tidak dapat disimpan dalam fail tetapan.");
    if (!storable(msg_->text())) {
        *culprit = msg_;
        return tr(unstorable).arg(tr("Mesej", "the message box, in a refusal"));
    }
    // The names are taken only with a changed location; only then must the
    // file be able to hold them (a comma would split the "Lokasi" line).
    if (location_changed) {
        struct Name {
            QComboBox* combo;
            const char* name;
        };
        for (const Name& n : {Name{list_negeri_, QT_TR_NOOP("Nama negeri")}, Name{list_bandar_, QT_TR_NOOP("Nama bandar")}}) {
            const QString text = n.combo->currentText();
            if (text.contains(QLatin1Char(','))) {
                *culprit = n.combo;
                return tr("%1 tidak boleh mengandungi koma.").arg(tr(n.name));
            }
            if (!storable(text)) {
                *culprit = n.combo;
                return tr(unstorable).arg(tr(n.name));
            }
        }
    }
    return std::nullopt;
}

void Config::terima_click() {
    const settings::Settings& cur = program_.state().cur_settings;

    const std::string box_latd = latd_->text().toStdString();
    const std::string box_latm = latm_->text().toStdString();
    const std::string box_longd = longd_->text().toStdString();
    const std::string box_longm = longm_->text().toStdString();
    // Character for character: " 3" is not "3".
    const bool changed = box_latd != cur.latd || box_latm != cur.latm || box_longd != cur.longd ||
                         box_longm != cur.longm;

    QWidget* culprit = nullptr;
    if (const std::optional<QString> why = refusal(changed, &culprit)) {
        program_.shell().message_box(this, tr("Waktu Solat"), *why);
        if (culprit) {
            culprit->setFocus();
            if (auto* e = qobject_cast<QLineEdit*>(culprit)) e->selectAll();
            if (auto* c = qobject_cast<QComboBox*>(culprit)) c->lineEdit()->selectAll();
        }
        return;
    }

    // The dialog's own copy of the record takes what the controls hold; the
    // program applies it and saves it.
    settings::Settings next = cur;
    next.latar_belakang = imgidx;
    next.peringatan = flg_reminder;
    next.tajuk = swatches_[3]->back_colour();
    next.tarikh_masa = swatches_[0]->back_colour();
    next.label = swatches_[1]->back_colour();
    next.mesej = swatches_[2]->back_colour();
    next.bayang = swatches_[4]->back_colour();
    next.teks = msg_->text().toStdString();
    // A changed location: the texts and names as they stand in the boxes.
    if (changed) {
        next.latd = box_latd;
        next.latm = box_latm;
        next.longd = box_longd;
        next.longm = box_longm;
        next.bandar = list_bandar_->currentText().toStdString();
        next.negeri = list_negeri_->currentText().toStdString();
    }
    // The method and the zone go to tetapan.ini; a zone that follows the
    // town is kept as none, so that it goes on following it, and a zone
    // picked by hand goes with the town it was picked with, when that is the
    // town now stored (a name typed over it is another town).
    settings::Preferences next_prefs = program_.state().prefs;
    next_prefs.kaedah = kaedah_->currentIndex() == 1 ? settings::Kaedah::jakim : settings::Kaedah::asal;
    const bool zone_picked = zon_->currentIndex() > 0 && gazetteer::same_town(next.negeri, next.bandar,
                                                                              zone_negeri_.toStdString(),
                                                                              zone_bandar_.toStdString());
    next_prefs.zon = zone_picked ? zon_->currentData().toString().toStdString() : "";
    next_prefs.zon_negeri = zone_picked ? next.negeri : "";
    next_prefs.zon_bandar = zone_picked ? next.bandar : "";
    next_prefs.alerts = alerts_;
    next_prefs.kemas_kini_rasmi = kemas_kini_->isChecked();
    next_prefs.bahasa = static_cast<settings::Bahasa>(bahasa_->currentData().toInt());
    program_.apply_settings(next, next_prefs, this);
    accept();
}

void Config::batal_click() { reject(); }

void Config::alerts_click() {
    AlertsDialog dialog(program_, alerts_, flg_reminder, this);
    if (alerts_runner) alerts_runner(dialog);
    else dialog.exec();
    if (dialog.result() == QDialog::Accepted) alerts_ = dialog.alerts();
}

}  // namespace forms

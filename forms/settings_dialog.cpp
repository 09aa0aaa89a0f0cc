#include "forms/settings_dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "forms/alerts_dialog.h"
#include "forms/program.h"
#include "gazetteer/gazetteer.h"
#include "gazetteer/zones.h"
#include "hisab/qibla.h"
#include "platform/colour.h"
#include "platform/twips.h"
#include "settings/config_file.h"

namespace forms {
namespace {

constexpr int kMessageLength = 45;
constexpr int16_t kPictureCount = 3;
// The preview of the background picture, and the sunken box drawn over it
// where the main window's table lies.
constexpr QSize kPreviewSize(113, 81);
constexpr QRect kTableBox(29, 33, 64, 25);
constexpr QSize kSwatchSize(21, 17);

// The languages the dialog offers, in its list's order; each named in its
// own language, whichever the dialog speaks.
struct LanguageEntry {
    settings::Bahasa bahasa;
    const char* name;
};
constexpr LanguageEntry kLanguages[] = {{settings::Bahasa::ms, "Bahasa Melayu"}, {settings::Bahasa::en, "English"}};

// The time formats, in the list's order.
struct FormatEntry {
    settings::FormatMasa format;
    const char* caption;
};
constexpr FormatEntry kFormats[] = {
    {settings::FormatMasa::jam12, QT_TRANSLATE_NOOP("forms::SettingsDialog", "12 jam")},
    {settings::FormatMasa::jam24, QT_TRANSLATE_NOOP("forms::SettingsDialog", "24 jam")},
};

// The methods, in the list's order, with the line that says what each means.
struct MethodEntry {
    settings::Kaedah kaedah;
    const char* caption;
    const char* meaning;
};
constexpr MethodEntry kMethods[] = {
    {settings::Kaedah::asal, QT_TRANSLATE_NOOP("forms::SettingsDialog", "Asal (kiraan jam ini)"),
     QT_TRANSLATE_NOOP("forms::SettingsDialog",
                       "Kiraan jam ini sendiri: Subuh kira-kira 10 minit lebih awal daripada waktu rasmi.")},
    {settings::Kaedah::jakim, QT_TRANSLATE_NOOP("forms::SettingsDialog", "JAKIM (zon rasmi)"),
     QT_TRANSLATE_NOOP("forms::SettingsDialog", "Waktu rasmi JAKIM bagi zon, seperti jadual e-solat.")},
};
int method_entry(settings::Kaedah k) {
    for (int i = 0; i < static_cast<int>(std::size(kMethods)); ++i)
        if (kMethods[i].kaedah == k) return i;
    return 0;
}

// The swatches, in the dialog's order: each with its caption and the name a
// screen reader says.
struct SwatchEntry {
    SettingsDialog::Swatch swatch;
    const char* key;
    const char* caption;
    const char* spoken;
};
constexpr SwatchEntry kSwatches[] = {
    {SettingsDialog::Swatch::tajuk, "tajuk", QT_TRANSLATE_NOOP("forms::SettingsDialog", "Tajuk"),
     QT_TRANSLATE_NOOP("forms::SettingsDialog", "Warna tajuk")},
    {SettingsDialog::Swatch::tarikh_masa, "tarikh_masa", QT_TRANSLATE_NOOP("forms::SettingsDialog", "Tarikh/Masa"),
     QT_TRANSLATE_NOOP("forms::SettingsDialog", "Warna tarikh dan masa")},
    {SettingsDialog::Swatch::label, "label", QT_TRANSLATE_NOOP("forms::SettingsDialog", "Label"),
     QT_TRANSLATE_NOOP("forms::SettingsDialog", "Warna label")},
    {SettingsDialog::Swatch::mesej, "mesej", QT_TRANSLATE_NOOP("forms::SettingsDialog", "Mesej"),
     QT_TRANSLATE_NOOP("forms::SettingsDialog", "Warna mesej")},
    {SettingsDialog::Swatch::bayang, "bayang", QT_TRANSLATE_NOOP("forms::SettingsDialog", "Bayang"),
     QT_TRANSLATE_NOOP("forms::SettingsDialog", "Warna bayang")},
};

// The reminder modes' options, by the mode's number.
struct ReminderEntry {
    const char* key;
    const char* caption;
};
constexpr ReminderEntry kReminders[] = {
    {"azan", QT_TRANSLATE_NOOP("forms::SettingsDialog", "Azan")},
    {"alarm", QT_TRANSLATE_NOOP("forms::SettingsDialog", "Alarm")},
    {"tiada", QT_TRANSLATE_NOOP("forms::SettingsDialog", "Tiada")},
};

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

QString from_view(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

ColourSwatch::ColourSwatch(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ColourSwatch::set_colour(int32_t bgr) {
    colour_ = bgr;
    update();
}

QSize ColourSwatch::sizeHint() const { return kSwatchSize; }

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::from_bgr(colour_));
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        QStyleOptionFocusRect o;
        o.initFrom(this);
        o.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
    }
}

SettingsDialog::SettingsDialog(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("settings"));
    setModal(true);
    build();
    retranslate();
    program_.shell().set_task_list_visible(this, false);
    form_load();
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::build() {
    // Every fixed text is kept with its widget and worded by retranslate.
    auto caption = [this](QWidget* w, const char* source) {
        captions_.push_back({w, source});
        return w;
    };
    // A label for `buddy`, named after it.
    auto label_for = [&](QWidget* buddy, const char* source, QWidget* parent) {
        auto* l = new QLabel(parent);
        l->setObjectName(buddy->objectName() + QStringLiteral("_label"));
        l->setBuddy(buddy);
        caption(l, source);
        return l;
    };
    auto group = [&](const char* name, const char* title) {
        auto* g = new QGroupBox(this);
        g->setObjectName(QString::fromLatin1(name));
        caption(g, title);
        return g;
    };

    // 1. Background picture: the preview and the two arrows.
    QGroupBox* latar = group("latar_belakang_group", QT_TR_NOOP("1. Latar Belakang"));
    auto* latar_box = new QVBoxLayout(latar);
    preview_ = new QLabel(latar);
    preview_->setObjectName(QStringLiteral("latar_belakang"));
    preview_->setFrameStyle(QFrame::Box | QFrame::Plain);
    preview_->setFixedSize(kPreviewSize + QSize(2 * preview_->frameWidth(), 2 * preview_->frameWidth()));
    latar_box->addWidget(preview_, 0, Qt::AlignHCenter);
    auto arrow = [&](const char* name, const char* resource) {
        auto* b = new QPushButton(latar);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setIcon(QIcon(QString::fromLatin1(resource)));
        return b;
    };
    previous_ = arrow("latar_sebelumnya", ":/assets/prev.png");
    next_ = arrow("latar_seterusnya", ":/assets/next.png");
    auto* arrows = new QHBoxLayout;
    arrows->addStretch();
    arrows->addWidget(previous_);
    arrows->addWidget(next_);
    latar_box->addLayout(arrows);
    latar_box->addStretch();
    connect(previous_, &QPushButton::clicked, this, [this] { previous_background(); });
    connect(next_, &QPushButton::clicked, this, [this] { next_background(); });

    // 2. Text colours: a swatch beside each group's name.
    QGroupBox* warna = group("warna_group", QT_TR_NOOP("2. Warna teks"));
    auto* warna_form = new QFormLayout(warna);
    for (const SwatchEntry& e : kSwatches) {
        auto* sw = new ColourSwatch(warna);
        sw->setObjectName(QStringLiteral("warna_") + QString::fromLatin1(e.key));
        const Swatch which = e.swatch;
        connect(sw, &QPushButton::clicked, this, [this, which] { choose_colour(which); });
        swatches_[static_cast<std::size_t>(e.swatch)] = sw;
        warna_form->addRow(label_for(sw, e.caption, warna), sw);
    }

    // 3. Reminder mode, and each prayer's own alert beside it.
    QGroupBox* reminder = group("peringatan_group", QT_TR_NOOP("3.  Peringatan Solat"));
    auto* reminder_line = new QHBoxLayout(reminder);
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(reminder);
        caption(o, kReminders[i].caption);
        o->setObjectName(QStringLiteral("peringatan_") + QString::fromLatin1(kReminders[i].key));
        connect(o, &QRadioButton::clicked, this, [this, i] { choose_reminder(i); });
        reminders_[static_cast<size_t>(i)] = o;
        reminder_line->addWidget(o);
    }
    reminder_line->addStretch();
    alerts_button_ = new QPushButton(reminder);
    alerts_button_->setObjectName(QStringLiteral("setiap_waktu"));
    alerts_button_->setAutoDefault(false);
    reminder_line->addWidget(alerts_button_);
    connect(alerts_button_, &QPushButton::clicked, this, [this] { show_alerts(); });

    // 4. - 8. The message and the place: the numbered fields.
    QGroupBox* lokasi = group("lokasi_group", QT_TR_NOOP("Mesej dan lokasi"));
    auto* form = new QFormLayout(lokasi);
    msg_ = new QLineEdit(lokasi);
    msg_->setObjectName(QStringLiteral("msg"));
    msg_->setMaxLength(kMessageLength);
    msg_->setMinimumWidth(QFontMetrics(msg_->font()).averageCharWidth() * kMessageLength);
    form->addRow(label_for(msg_, QT_TR_NOOP("4. Mesej"), lokasi), msg_);

    // State and town: lists with an edit field the user may type in. Only a
    // pick from a list counts (activated); typed text selects nothing, so the
    // box neither completes nor looks the text up in its list.
    auto place_list = [&](const char* name) {
        auto* c = new QComboBox(lokasi);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        c->setMaxVisibleItems(8);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(22);
        // The box would otherwise select an entry whose text matches what was
        // typed when editing ends, and report it as picked.
        QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
        return c;
    };
    negeri_ = place_list("negeri");
    form->addRow(label_for(negeri_, QT_TR_NOOP("5. Negeri"), lokasi), negeri_);
    bandar_ = place_list("bandar");
    form->addRow(label_for(bandar_, QT_TR_NOOP("6. Bandar"), lokasi), bandar_);
    // The drop-down lists are wide enough for the longest name of the
    // gazetteer, so that no name is cut short.
    const QFontMetrics fm = bandar_->view()->fontMetrics();
    int widest = 0;
    for (int n = 0; n < gazetteer::kStateCount; ++n) {
        widest = std::max(widest, fm.horizontalAdvance(from_view(gazetteer::negeri_names()[static_cast<size_t>(n)])));
        for (int r = 0; r <= gazetteer::bandar_count(n); ++r)
            widest = std::max(widest, fm.horizontalAdvance(from_view(gazetteer::list_name(gazetteer::bandar_row(n, r)))));
    }
    for (QComboBox* c : {negeri_, bandar_}) c->view()->setMinimumWidth(widest + 32);
    connect(negeri_, &QComboBox::activated, this, [this](int) { negeri_picked(); });
    connect(bandar_, &QComboBox::activated, this, [this](int) { bandar_picked(); });

    // The coordinates: degrees, minutes and the hemisphere; the minutes' box
    // is named by the minute sign beside it.
    auto coordinate = [&](const char* degrees, const char* minutes, const char* title, const char* side,
                          QLineEdit** d, QLineEdit** m) {
        auto* line = new QHBoxLayout;
        *d = new QLineEdit(lokasi);
        (*d)->setObjectName(QString::fromLatin1(degrees));
        *m = new QLineEdit(lokasi);
        (*m)->setObjectName(QString::fromLatin1(minutes));
        const int digits = QFontMetrics((*d)->font()).horizontalAdvance(QStringLiteral("0000")) + 12;
        for (QLineEdit* e : {*d, *m}) e->setFixedWidth(digits);
        line->addWidget(*d);
        auto* degree_sign = new QLabel(QStringLiteral("\u00B0"), lokasi);
        line->addWidget(degree_sign);
        line->addWidget(*m);
        auto* minute_sign = new QLabel(QStringLiteral("\u2032"), lokasi);
        minute_sign->setObjectName(QString::fromLatin1(minutes) + QStringLiteral("_label"));
        minute_sign->setBuddy(*m);
        line->addWidget(minute_sign);
        auto* hemisphere = new QLabel(lokasi);
        hemisphere->setObjectName(QString::fromLatin1(degrees) + QStringLiteral("_arah"));
        caption(hemisphere, side);
        line->addWidget(hemisphere);
        line->addStretch();
        form->addRow(label_for(*d, title, lokasi), line);
        connect(*d, &QLineEdit::textChanged, this, [this] { show_qibla(); });
        connect(*m, &QLineEdit::textChanged, this, [this] { show_qibla(); });
    };
    coordinate("latd", "latm", QT_TR_NOOP("7. Latitud"), QT_TR_NOOP("U"), &latd_, &latm_);
    coordinate("longd", "longm", QT_TR_NOOP("8. Longitud"), QT_TR_NOOP("T"), &longd_, &longm_);
    kiblat_ = new QLabel(lokasi);
    kiblat_->setObjectName(QStringLiteral("kiblat"));
    kiblat_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(QString(), kiblat_);

    // The method and its zone, and the official table of the zone: whether
    // this year's is stored, its fetch, and the yearly fetch the user may
    // choose.
    QGroupBox* waktu = group("kaedah_group", QT_TR_NOOP("Kaedah pengiraan"));
    auto* waktu_form = new QFormLayout(waktu);
    kaedah_ = new QComboBox(waktu);
    kaedah_->setObjectName(QStringLiteral("kaedah"));
    kaedah_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The entries' texts come with retranslate.
    for (const MethodEntry& m : kMethods) kaedah_->addItem(QString(), static_cast<int>(m.kaedah));
    waktu_form->addRow(label_for(kaedah_, QT_TR_NOOP("&Kaedah"), waktu), kaedah_);
    kaedah_meaning_ = new QLabel(waktu);
    kaedah_meaning_->setObjectName(QStringLiteral("kaedah_maksud"));
    kaedah_meaning_->setWordWrap(true);
    // Room for two lines, so that the dialog keeps its size whichever is shown.
    kaedah_meaning_->setMinimumHeight(2 * kaedah_meaning_->fontMetrics().lineSpacing());
    waktu_form->addRow(QString(), kaedah_meaning_);
    zon_ = new QComboBox(waktu);
    zon_->setObjectName(QStringLiteral("zon"));
    zon_->setMaxVisibleItems(12);
    zon_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    zon_->setMinimumContentsLength(30);
    // First the town's own zone, then every zone to pick by hand.
    zon_->addItem(QString(), QString());
    int widest_zone = 0;
    const QFontMetrics zfm = zon_->view()->fontMetrics();
    for (const gazetteer::Zone& z : gazetteer::zones()) {
        const QString item = from_view(z.code) + QStringLiteral(" \u2014 ") + from_view(z.kawasan);
        zon_->addItem(item, from_view(z.code));
        widest_zone = std::max(widest_zone, zfm.horizontalAdvance(item));
    }
    // The drop-down list wide enough for the areas, within reason.
    zon_->view()->setMinimumWidth(std::min(widest_zone + 32, 720));
    waktu_form->addRow(label_for(zon_, QT_TR_NOOP("&Zon"), waktu), zon_);
    connect(kaedah_, &QComboBox::activated, this, [this](int) { kaedah_picked(); });
    connect(zon_, &QComboBox::activated, this, [this](int) { zon_picked(); });
    rasmi_ = new QLabel(waktu);
    rasmi_->setObjectName(QStringLiteral("rasmi"));
    muat_turun_ = new QPushButton(waktu);
    muat_turun_->setObjectName(QStringLiteral("muat_turun"));
    muat_turun_->setAutoDefault(false);
    connect(muat_turun_, &QPushButton::clicked, this, [this] { muat_turun(); });
    auto* official = new QHBoxLayout;
    official->addWidget(rasmi_, 1);
    official->addWidget(muat_turun_);
    waktu_form->addRow(official);
    kemas_kini_ = new QCheckBox(waktu);
    kemas_kini_->setObjectName(QStringLiteral("kemas_kini"));
    waktu_form->addRow(kemas_kini_);

    // The language and the look of the main window.
    QGroupBox* paparan = group("paparan_group", QT_TR_NOOP("Paparan"));
    auto* paparan_form = new QFormLayout(paparan);
    bahasa_ = new QComboBox(paparan);
    bahasa_->setObjectName(QStringLiteral("bahasa"));
    bahasa_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const LanguageEntry& l : kLanguages) bahasa_->addItem(QString::fromUtf8(l.name), static_cast<int>(l.bahasa));
    paparan_form->addRow(label_for(bahasa_, QT_TR_NOOP("Ba&hasa"), paparan), bahasa_);
    format_masa_ = new QComboBox(paparan);
    format_masa_->setObjectName(QStringLiteral("format_masa"));
    format_masa_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const FormatEntry& f : kFormats) format_masa_->addItem(QString(), static_cast<int>(f.format));
    paparan_form->addRow(label_for(format_masa_, QT_TR_NOOP("&Format masa"), paparan), format_masa_);
    koreksi_hijri_ = new QSpinBox(paparan);
    koreksi_hijri_->setObjectName(QStringLiteral("koreksi_hijri"));
    koreksi_hijri_->setRange(-settings::kMaxKoreksiHijri, settings::kMaxKoreksiHijri);
    paparan_form->addRow(label_for(koreksi_hijri_, QT_TR_NOOP("&Pelarasan tarikh Hijri"), paparan), koreksi_hijri_);
    imsak_ = new QCheckBox(paparan);
    imsak_->setObjectName(QStringLiteral("imsak_setiap_hari"));
    caption(imsak_, QT_TR_NOOP("&Imsak setiap hari"));
    paparan_form->addRow(imsak_);

    // OK and cancel; no default button: Enter in a box does not close the
    // dialog.
    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* text) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        caption(b, text);
        buttons->addWidget(b);
        return b;
    };
    buttons->addStretch();
    terima_ = button("terima", QT_TR_NOOP("&Terima"));
    batal_ = button("batal", QT_TR_NOOP("&Batal"));
    connect(terima_, &QPushButton::clicked, this, [this] { terima(); });
    connect(batal_, &QPushButton::clicked, this, [this] { batal(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(latar, 0, 0);
    grid->addWidget(warna, 0, 1);
    grid->addWidget(reminder, 1, 0, 1, 2);
    grid->addWidget(lokasi, 2, 0, 1, 2);
    grid->addWidget(waktu, 3, 0);
    grid->addWidget(paparan, 3, 1);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

std::string SettingsDialog::chosen_zone() const {
    if (zon_->currentIndex() > 0) return zon_->currentData().toString().toStdString();
    // "Ikut bandar": the zone of the town in the lists, if it has one.
    const std::optional<std::string_view> z =
        gazetteer::town_zone(negeri_->currentText().toStdString(), bandar_->currentText().toStdString());
    return z ? std::string(*z) : std::string();
}

void SettingsDialog::show_official_state() {
    const int year = program_.shell().clock().now().year;
    const std::string zone = chosen_zone();
    const bool stored = !zone.empty() && program_.state().official.has_year(zone, year);
    rasmi_->setText(stored ? tr("Jadual rasmi %1: ada").arg(year) : tr("Jadual rasmi %1: dikira").arg(year));
    rasmi_->setAccessibleName(rasmi_->text());
    muat_turun_->setEnabled(!zone.empty() && !fetching_);
    show_qibla();
}

void SettingsDialog::show_qibla() {
    // No bearing from a coordinate OK would refuse.
    using settings::CoordPart;
    const std::pair<QLineEdit*, CoordPart> boxes[] = {
        {latd_, CoordPart::latd}, {latm_, CoordPart::latm}, {longd_, CoordPart::longd}, {longm_, CoordPart::longm}};
    std::array<int, 4> n{};
    bool usable = true;
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        const std::optional<int> v = settings::coord_value(boxes[i].first->text().toStdString(), boxes[i].second);
        usable = usable && v.has_value();
        n[i] = v.value_or(0);
    }
    usable = usable && !settings::coord_fault(n[0], n[1], n[2], n[3]);
    std::optional<double> deg;
    if (const std::optional<hisab::Place> place = usable ? hisab::Place::from_dm(n[0], n[1], n[2], n[3]) : std::nullopt) {
        // The official method's qibla is its zone's, as its tables print it.
        const std::string zone = kaedah_->currentIndex() == method_entry(settings::Kaedah::jakim) ? chosen_zone() : "";
        const platform::DateTime now = program_.shell().clock().now();
        if (!zone.empty()) deg = hisab::qibla_deg(*place, {hisab::Kaedah::jakim, zone}, {now.year, now.month, now.day});
        if (!deg) deg = hisab::qibla_deg(*place);
    }
    kiblat_->setText(deg ? tr("Kiblat %1").arg(QString::fromStdString(hisab::qibla_text(*deg))) : tr("Kiblat \u2014"));
    kiblat_->setAccessibleName(deg ? kiblat_->text() : tr("Kiblat tidak dapat dikira"));
}

void SettingsDialog::show_method_meaning() {
    const int i = std::clamp(kaedah_->currentIndex(), 0, static_cast<int>(std::size(kMethods)) - 1);
    kaedah_meaning_->setText(tr(kMethods[i].meaning));
    kaedah_->setAccessibleDescription(kaedah_meaning_->text());
}

void SettingsDialog::muat_turun() {
    const std::string zone = chosen_zone();
    if (zone.empty() || fetching_) return;
    fetching_ = true;
    muat_turun_->setEnabled(false);
    rasmi_->setText(tr("Memuat turun jadual rasmi..."));
    const QPointer<SettingsDialog> self(this);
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

void SettingsDialog::retranslate() {
    setWindowTitle(tr("Tetapan"));
    setAccessibleName(tr("Tetapan"));
    for (const Caption& c : captions_) {
        if (auto* q = qobject_cast<QLabel*>(c.widget)) q->setText(tr(c.source));
        else if (auto* b = qobject_cast<QAbstractButton*>(c.widget)) b->setText(tr(c.source));
        else if (auto* g = qobject_cast<QGroupBox*>(c.widget)) g->setTitle(tr(c.source));
    }
    alerts_button_->setText(tr("Setiap waktu..."));
    alerts_button_->setAccessibleName(tr("Peringatan setiap waktu"));
    alerts_button_->setToolTip(tr("Peringatan setiap waktu"));
    for (int i = 0; i < static_cast<int>(std::size(kMethods)); ++i) kaedah_->setItemText(i, tr(kMethods[i].caption));
    kaedah_->setToolTip(tr("Kaedah pengiraan waktu"));
    kaedah_->setAccessibleName(tr("Kaedah pengiraan waktu"));
    show_method_meaning();
    zon_->setItemText(0, tr("Ikut bandar"));
    zon_->setToolTip(tr("Zon waktu solat JAKIM"));
    zon_->setAccessibleName(tr("Zon waktu solat JAKIM"));
    zon_->setAccessibleDescription(tr("Zon"));
    bahasa_->setToolTip(tr("Bahasa paparan"));
    bahasa_->setAccessibleName(tr("Bahasa"));
    bahasa_->setAccessibleDescription(tr("Bahasa paparan"));
    for (int i = 0; i < static_cast<int>(std::size(kFormats)); ++i)
        format_masa_->setItemText(i, tr(kFormats[i].caption));
    format_masa_->setAccessibleName(tr("Format masa"));
    format_masa_->setAccessibleDescription(tr("Format masa jam dan jadual"));
    koreksi_hijri_->setSuffix(tr(" hari"));
    koreksi_hijri_->setAccessibleName(tr("Pelarasan tarikh Hijri, hari"));
    koreksi_hijri_->setToolTip(tr("Hari yang ditambah kepada tarikh Hijri yang dikira, bagi pengumuman tempatan yang berbeza"));
    imsak_->setToolTip(tr("Tunjukkan Imsak setiap hari, bukan hanya pada bulan Ramadan"));
    imsak_->setAccessibleName(tr("Imsak setiap hari"));
    imsak_->setAccessibleDescription(imsak_->toolTip());
    muat_turun_->setText(tr("Muat turun"));
    muat_turun_->setAccessibleName(tr("Muat turun jadual rasmi zon ini daripada e-solat"));
    muat_turun_->setToolTip(muat_turun_->accessibleName());
    kemas_kini_->setText(tr("Kemas kini jadual rasmi"));
    kemas_kini_->setAccessibleName(tr("Muat turun jadual rasmi tahun depan pada bulan Disember"));
    kemas_kini_->setToolTip(kemas_kini_->accessibleName());
    if (!fetching_) show_official_state();

    // Names for a screen reader, where the label beside an input is not all
    // it needs to say.
    previous_->setAccessibleName(tr("Latar belakang sebelumnya"));
    previous_->setToolTip(previous_->accessibleName());
    next_->setAccessibleName(tr("Latar belakang seterusnya"));
    next_->setToolTip(next_->accessibleName());
    for (const SwatchEntry& e : kSwatches) {
        ColourSwatch* sw = swatch(e.swatch);
        sw->setAccessibleName(tr(e.spoken));
        sw->setToolTip(sw->accessibleName());
    }
    msg_->setAccessibleName(tr("Mesej"));
    // On Linux Qt reads a list by the entry it shows: the description and the
    // edit field say what it is.
    for (auto [combo, what] : {std::pair{negeri_, tr("Negeri")}, std::pair{bandar_, tr("Bandar")}}) {
        combo->setAccessibleName(what);
        combo->setAccessibleDescription(what);
        combo->lineEdit()->setAccessibleName(what);
    }
    // A list, once dropped down, says whose it is.
    for (QComboBox* c : {negeri_, bandar_, kaedah_, zon_, bahasa_, format_masa_})
        c->view()->setAccessibleName(c->accessibleName());
    latd_->setAccessibleName(tr("Latitud (darjah)"));
    latm_->setAccessibleName(tr("Latitud (minit)"));
    longd_->setAccessibleName(tr("Longitud (darjah)"));
    longm_->setAccessibleName(tr("Longitud (minit)"));
}

void SettingsDialog::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(e);
}

void SettingsDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // No button is the default, so Enter in a box closes nothing; on a
        // button it presses that button, as the desktop's dialogs do.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

int32_t SettingsDialog::colour(Swatch which) const { return swatch(which)->colour(); }

void SettingsDialog::form_load() {
    AppState& st = program_.state();
    const settings::Settings& s = st.store.settings();
    chooser_colour_ = 0;

    // The swatches take the colours in force.
    swatch(Swatch::tajuk)->set_colour(s.tajuk);
    swatch(Swatch::tarikh_masa)->set_colour(s.tarikh_masa);
    swatch(Swatch::label)->set_colour(s.label);
    swatch(Swatch::mesej)->set_colour(s.mesej);
    swatch(Swatch::bayang)->set_colour(s.bayang);

    // The message, at most 45 characters of it.
    msg_->setText(QString::fromStdString(s.teks).left(kMessageLength));
    msg_->setCursorPosition(0);  // show the message from its start

    // The option of the reminder mode; none for a mode without one.
    for (int i = 0; i < 3; ++i) {
        QRadioButton* o = reminders_[static_cast<size_t>(i)];
        o->setAutoExclusive(false);
        o->setChecked(i == static_cast<int>(s.peringatan));
        o->setAutoExclusive(true);
    }
    latar_belakang = s.latar_belakang;
    peringatan = s.peringatan;

    // The coordinates in force, as their texts.
    using settings::CoordPart;
    latd_->setText(QString::fromStdString(settings::coord_shown(s, CoordPart::latd)));
    latm_->setText(QString::fromStdString(settings::coord_shown(s, CoordPart::latm)));
    longd_->setText(QString::fromStdString(settings::coord_shown(s, CoordPart::longd)));
    longm_->setText(QString::fromStdString(settings::coord_shown(s, CoordPart::longm)));
    show_preview();

    // The state list, and the town list when the state is known.
    ComboList negeri_list(negeri_);
    ComboList bandar_list(bandar_);
    negeri_list.clear();
    bandar_list.clear();
    bandar_negeri_ = -1;
    gazetteer::Fill_Negeri(s.negeri, s.bandar, negeri_list, bandar_list, st.selection);

    // The current state, picked: its towns fill the town list.
    const int sn = st.selection.select_negeri;
    if (sn >= 0 && sn < negeri_->count()) {
        negeri_->setCurrentIndex(sn);
        negeri_picked();
    }

    // The current town, picked when the list has it: its coordinate texts
    // replace those of the record.
    const int sb = st.selection.select_bandar;
    if (sb >= 0 && sb < bandar_->count()) {
        bandar_->setCurrentIndex(sb);
        bandar_picked();
    }

    // The method and its zone: the one picked with the current town, else
    // the town's own.
    const settings::Preferences& p = st.store.prefs();
    alerts_ = p.alerts;
    kaedah_->setCurrentIndex(method_entry(p.kaedah));
    const bool own_zone = !p.zon.empty() && gazetteer::same_town(s.negeri, s.bandar, p.zon_negeri, p.zon_bandar);
    zon_->setCurrentIndex(own_zone ? std::max(0, zon_->findData(QString::fromStdString(p.zon))) : 0);
    zone_negeri_ = QString::fromStdString(s.negeri);
    zone_bandar_ = QString::fromStdString(s.bandar);
    kaedah_picked();
    kemas_kini_->setChecked(p.kemas_kini_rasmi);

    // The language and the look of the main window.
    bahasa_->setCurrentIndex(std::max(0, bahasa_->findData(static_cast<int>(p.bahasa))));
    format_masa_->setCurrentIndex(std::max(0, format_masa_->findData(static_cast<int>(p.format_masa))));
    koreksi_hijri_->setValue(p.koreksi_hijri);
    imsak_->setChecked(p.imsak_setiap_hari);

    // Centred on the screen.
    adjustSize();
    const QSizeF screen = program_.shell().screen_size_twips();
    const double tpp_x = program_.shell().twips_per_pixel_x();
    const double tpp_y = program_.shell().twips_per_pixel_y();
    const int screen_w = platform::twips_to_px(screen.width(), tpp_x > 0 ? tpp_x : platform::kDefaultTwipsPerPixel);
    const int screen_h = platform::twips_to_px(screen.height(), tpp_y > 0 ? tpp_y : platform::kDefaultTwipsPerPixel);
    move((screen_w - width()) / 2, (screen_h - height()) / 2);
}

void SettingsDialog::keep_zone_for_its_town(bool state_only) {
    // A state picked empties the town list: only a town picked from it can
    // tell whether the town is still the zone's.
    const std::string bandar = state_only ? zone_bandar_.toStdString() : bandar_->currentText().toStdString();
    if (zon_->currentIndex() > 0 && !gazetteer::same_town(negeri_->currentText().toStdString(), bandar,
                                                          zone_negeri_.toStdString(), zone_bandar_.toStdString()))
        zon_->setCurrentIndex(0);
    show_official_state();
}

void SettingsDialog::kaedah_picked() {
    zon_->setEnabled(kaedah_->currentIndex() == method_entry(settings::Kaedah::jakim));
    show_method_meaning();
    show_official_state();
}

void SettingsDialog::zon_picked() {
    zone_negeri_ = negeri_->currentText();
    zone_bandar_ = bandar_->currentText();
    show_official_state();
}

void SettingsDialog::show_preview() {
    // The picture as the main window's background, with the sunken box of
    // the window's table over it.
    QPixmap shown(kPreviewSize);
    shown.fill(Qt::white);
    QPainter p(&shown);
    p.drawPixmap(shown.rect(), QPixmap(QStringLiteral(":/assets/latar%1.jpg").arg(latar_belakang)));
    p.setPen(platform::from_bgr(platform::palette::kDarkGrey));
    p.drawLine(kTableBox.topLeft(), kTableBox.topRight());
    p.drawLine(kTableBox.topLeft(), kTableBox.bottomLeft());
    p.setPen(platform::from_bgr(platform::palette::kPaleGrey));
    p.drawLine(kTableBox.bottomLeft(), kTableBox.bottomRight());
    p.drawLine(kTableBox.topRight(), kTableBox.bottomRight());
    p.end();
    preview_->setPixmap(shown);
    preview_->setAccessibleName(tr("Latar belakang %1").arg(latar_belakang));
}

void SettingsDialog::previous_background() {
    if (latar_belakang > 1) --latar_belakang;
    show_preview();
}

void SettingsDialog::next_background() {
    if (latar_belakang < kPictureCount) ++latar_belakang;
    show_preview();
}

void SettingsDialog::choose_colour(Swatch which) {
    // A cancelled chooser leaves the swatch as it was.
    if (const std::optional<int32_t> colour = program_.shell().choose_colour(this, chooser_colour_)) {
        chooser_colour_ = *colour;
        swatch(which)->set_colour(*colour);
    }
}

void SettingsDialog::choose_reminder(int i) { peringatan = static_cast<settings::Peringatan>(i); }

void SettingsDialog::negeri_picked() {
    const int num = negeri_->currentIndex();
    if (num < 0 || num >= gazetteer::kStateCount) return;
    AppState& st = program_.state();
    ComboList bandar_list(bandar_);
    gazetteer::Fill_Bandar(num, st.store.settings().bandar, bandar_list, st.selection);
    bandar_negeri_ = num;
    negeri_->lineEdit()->setCursorPosition(0);  // a long name from its start
    keep_zone_for_its_town(true);
}

void SettingsDialog::bandar_picked() {
    const int row = bandar_->currentIndex();
    if (bandar_negeri_ < 0 || row < 0 || row > gazetteer::bandar_count(bandar_negeri_)) return;
    bandar_->lineEdit()->setCursorPosition(0);
    const gazetteer::CoordTexts c = gazetteer::split_row(bandar_negeri_, row);
    latd_->setText(QString::fromStdString(c.latd));
    latm_->setText(QString::fromStdString(c.latm));
    longd_->setText(QString::fromStdString(c.longd));
    longm_->setText(QString::fromStdString(c.longm));
    keep_zone_for_its_town(false);
}

std::optional<QString> SettingsDialog::refusal(bool location_changed, QWidget** culprit,
                                              settings::CoordNumbers* coords) const {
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
    *coords = numbers;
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
        for (const Name& n : {Name{negeri_, QT_TR_NOOP("Nama negeri")}, Name{bandar_, QT_TR_NOOP("Nama bandar")}}) {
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

void SettingsDialog::terima() {
    const settings::Settings& cur = program_.state().store.settings();

    using settings::CoordPart;
    std::array<std::string, 4> boxes = {latd_->text().toStdString(), latm_->text().toStdString(),
                                        longd_->text().toStdString(), longm_->text().toStdString()};
    // Character for character, against the texts shown: " 3" is not "3".
    const bool changed = boxes[0] != settings::coord_shown(cur, CoordPart::latd) ||
                         boxes[1] != settings::coord_shown(cur, CoordPart::latm) ||
                         boxes[2] != settings::coord_shown(cur, CoordPart::longd) ||
                         boxes[3] != settings::coord_shown(cur, CoordPart::longm);

    QWidget* culprit = nullptr;
    settings::CoordNumbers coords{};
    if (const std::optional<QString> why = refusal(changed, &culprit, &coords)) {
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
    next.latar_belakang = latar_belakang;
    next.peringatan = peringatan;
    next.tajuk = colour(Swatch::tajuk);
    next.tarikh_masa = colour(Swatch::tarikh_masa);
    next.label = colour(Swatch::label);
    next.mesej = colour(Swatch::mesej);
    next.bayang = colour(Swatch::bayang);
    next.teks = msg_->text().toStdString();
    // A changed location: the numbers checked, the texts they were typed
    // as, and the names as they stand in the boxes.
    if (changed) {
        settings::set_coords(next, coords, std::move(boxes));
        next.bandar = bandar_->currentText().toStdString();
        next.negeri = negeri_->currentText().toStdString();
    }
    // The method and the zone go to tetapan.ini; a zone that follows the
    // town is kept as none, so that it goes on following it, and a zone
    // picked by hand goes with the town it was picked with, when that is the
    // town now stored (a name typed over it is another town).
    settings::Preferences next_prefs = program_.state().store.prefs();
    next_prefs.kaedah = kMethods[std::max(0, kaedah_->currentIndex())].kaedah;
    const bool zone_picked = zon_->currentIndex() > 0 && gazetteer::same_town(next.negeri, next.bandar,
                                                                              zone_negeri_.toStdString(),
                                                                              zone_bandar_.toStdString());
    next_prefs.zon = zone_picked ? zon_->currentData().toString().toStdString() : "";
    next_prefs.zon_negeri = zone_picked ? next.negeri : "";
    next_prefs.zon_bandar = zone_picked ? next.bandar : "";
    next_prefs.alerts = alerts_;
    next_prefs.kemas_kini_rasmi = kemas_kini_->isChecked();
    next_prefs.bahasa = static_cast<settings::Bahasa>(bahasa_->currentData().toInt());
    next_prefs.format_masa = static_cast<settings::FormatMasa>(format_masa_->currentData().toInt());
    next_prefs.koreksi_hijri = koreksi_hijri_->value();
    next_prefs.imsak_setiap_hari = imsak_->isChecked();
    program_.apply_settings(next, next_prefs, this);
    accept();
}

void SettingsDialog::batal() { reject(); }

void SettingsDialog::show_alerts() {
    AlertsDialog dialog(program_, alerts_, peringatan, this);
    if (alerts_runner) alerts_runner(dialog);
    else dialog.exec();
    if (dialog.result() == QDialog::Accepted) alerts_ = dialog.alerts();
}

}  // namespace forms

#include "forms/alerts_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "forms/alert_sound.h"
#include "forms/main_window_text.h"
#include "forms/program.h"

namespace forms {
namespace {

using settings::SoundKind;

// The list's entries, in its order.
struct SoundEntry {
    SoundKind kind;
    const char* caption;
};
constexpr SoundEntry kSoundEntries[] = {
    {SoundKind::azan, QT_TRANSLATE_NOOP("forms::AlertsDialog", "Azan")},
    {SoundKind::azan_subuh, QT_TRANSLATE_NOOP("forms::AlertsDialog", "Azan Subuh")},
    {SoundKind::beep, QT_TRANSLATE_NOOP("forms::AlertsDialog", "Bip")},
    {SoundKind::tiada, QT_TRANSLATE_NOOP("forms::AlertsDialog", "Tiada")},
    {SoundKind::file, QT_TRANSLATE_NOOP("forms::AlertsDialog", "Fail sendiri...")},
};

int entry_of(SoundKind kind) {
    for (int i = 0; i < static_cast<int>(std::size(kSoundEntries)); ++i)
        if (kSoundEntries[i].kind == kind) return i;
    return 0;
}

QString key_of(int slot) {
    return text::prayer_name(settings::kAlertPrayers[static_cast<std::size_t>(slot)]).toLower();
}

}  // namespace

AlertsDialog::AlertsDialog(Program& program, const settings::AlertSettings& alerts, settings::Peringatan mode, QWidget* parent)
    : QDialog(parent), program_(program), initial_(alerts), mode_(mode) {
    setObjectName(QStringLiteral("alerts"));
    setWindowTitle(tr("Peringatan setiap waktu"));
    setModal(true);
    build();
    fill();
    AlertSounds& sounds = program_.sounds();
    sounds.on_preview_ended = [this] { preview_ended(); };
    sounds.on_preview_error = [this](const QString& path) {
        status_->setText(tr("Fail %1 tidak dapat dimainkan.").arg(path));
    };
}

AlertsDialog::~AlertsDialog() {
    AlertSounds& sounds = program_.sounds();
    sounds.on_preview_ended = nullptr;
    sounds.on_preview_error = nullptr;
    sounds.stop_preview();
    // The volume heard here was only for listening.
    program_.shell().set_sound_volume(program_.state().store.prefs().alerts.kelantangan);
}

void AlertsDialog::build() {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    top->addLayout(grid);
    for (int slot = 0; slot < settings::kAlertPrayerCount; ++slot) {
        Row& r = rows_[static_cast<std::size_t>(slot)];
        const QString name = text::prayer_name(settings::kAlertPrayers[static_cast<std::size_t>(slot)]);
        const QString key = key_of(slot);
        auto* box = new QGroupBox(name, this);
        box->setObjectName(QStringLiteral("waktu_") + key);
        auto* form = new QFormLayout(box);

        r.sound = new QComboBox(box);
        r.sound->setObjectName(QStringLiteral("bunyi_") + key);
        for (const SoundEntry& e : kSoundEntries) r.sound->addItem(tr(e.caption));
        r.sound->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        r.sound->setAccessibleName(tr("Bunyi waktu %1").arg(name));
        r.choose = new QPushButton(tr("Pilih fail..."), box);
        r.choose->setObjectName(QStringLiteral("pilih_") + key);
        r.choose->setAccessibleName(tr("Pilih fail bunyi waktu %1").arg(name));
        r.choose->setAutoDefault(false);
        r.listen = new QPushButton(tr("Dengar"), box);
        r.listen->setObjectName(QStringLiteral("dengar_") + key);
        r.listen->setAccessibleName(tr("Dengar bunyi waktu %1").arg(name));
        r.listen->setAutoDefault(false);
        auto* line = new QHBoxLayout;
        line->addWidget(r.sound, 1);
        line->addWidget(r.choose);
        line->addWidget(r.listen);
        auto* sound_label = new QLabel(tr("Bunyi:"), box);
        sound_label->setBuddy(r.sound);
        form->addRow(sound_label, line);

        r.file = new QLabel(box);
        r.file->setObjectName(QStringLiteral("fail_") + key);
        r.file->setTextInteractionFlags(Qt::TextSelectableByMouse);
        r.file->setAccessibleName(tr("Fail bunyi waktu %1").arg(name));
        auto* file_label = new QLabel(tr("Fail:"), box);
        file_label->setBuddy(r.file);
        form->addRow(file_label, r.file);

        r.awal = new QSpinBox(box);
        r.awal->setObjectName(QStringLiteral("awal_") + key);
        r.awal->setRange(0, settings::kMaxAwal);
        r.awal->setSuffix(tr(" minit sebelum"));
        r.awal->setSpecialValueText(tr("Tiada"));
        r.awal->setAccessibleName(tr("Peringatan awal waktu %1, minit").arg(name));
        auto* awal_label = new QLabel(tr("Peringatan awal:"), box);
        awal_label->setBuddy(r.awal);
        form->addRow(awal_label, r.awal);

        grid->addWidget(box, slot / 2, slot % 2);
        connect(r.sound, &QComboBox::activated, this, [this, slot](int) { sound_picked(slot); });
        connect(r.choose, &QPushButton::clicked, this, [this, slot] { choose_file(slot); });
        connect(r.listen, &QPushButton::clicked, this, [this, slot] { listen(slot); });
    }

    // One volume for every sound, beside the fifth prayer.
    auto* volume_box = new QGroupBox(tr("Kelantangan"), this);
    volume_box->setObjectName(QStringLiteral("kelantangan"));
    auto* volume_form = new QFormLayout(volume_box);
    volume_slider_ = new QSlider(Qt::Horizontal, volume_box);
    volume_slider_->setObjectName(QStringLiteral("kelantangan_slider"));
    volume_slider_->setRange(0, settings::kMaxKelantangan);
    volume_slider_->setAccessibleName(tr("Kelantangan semua bunyi"));
    volume_box_ = new QSpinBox(volume_box);
    volume_box_->setObjectName(QStringLiteral("kelantangan_nilai"));
    volume_box_->setRange(0, settings::kMaxKelantangan);
    volume_box_->setSuffix(QStringLiteral(" %"));
    volume_box_->setAccessibleName(tr("Kelantangan semua bunyi, peratus"));
    connect(volume_slider_, &QSlider::valueChanged, volume_box_, &QSpinBox::setValue);
    connect(volume_box_, &QSpinBox::valueChanged, volume_slider_, &QSlider::setValue);
    connect(volume_box_, &QSpinBox::valueChanged, this, [this](int v) {
        // Heard at once while a sound plays.
        if (playing_ >= 0) program_.shell().set_sound_volume(v);
    });
    auto* slider_label = new QLabel(tr("Semua bunyi:"), volume_box);
    slider_label->setBuddy(volume_slider_);
    volume_form->addRow(slider_label, volume_slider_);
    auto* percent_label = new QLabel(tr("Peratus:"), volume_box);
    percent_label->setBuddy(volume_box_);
    volume_form->addRow(percent_label, volume_box_);
    grid->addWidget(volume_box, 2, 1);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    status_->setAccessibleName(tr("Keadaan"));
    top->addWidget(status_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Terima"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("terima"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Batal"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("batal"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttons);
}

void AlertsDialog::fill() {
    for (int slot = 0; slot < settings::kAlertPrayerCount; ++slot) {
        Row& r = rows_[static_cast<std::size_t>(slot)];
        const settings::AlertSound s = settings::alert_sound(initial_, slot, mode_);
        r.path = s.kind == SoundKind::file ? QString::fromStdString(s.path) : QString();
        r.previous = entry_of(s.kind);
        r.sound->setCurrentIndex(r.previous);
        r.awal->setValue(initial_.prayers[static_cast<std::size_t>(slot)].awal);
        show_row(slot);
    }
    volume_box_->setValue(initial_.kelantangan);
}

void AlertsDialog::show_row(int slot) {
    Row& r = rows_[static_cast<std::size_t>(slot)];
    const SoundKind kind = kSoundEntries[std::max(0, r.sound->currentIndex())].kind;
    const bool own = kind == SoundKind::file;
    r.file->setText(own ? QFileInfo(r.path).fileName() : QString());
    r.file->setToolTip(own ? r.path : QString());
    r.listen->setEnabled(kind != SoundKind::tiada);
}

settings::AlertSound AlertsDialog::sound(int slot) const {
    const Row& r = rows_[static_cast<std::size_t>(slot)];
    const SoundKind kind = kSoundEntries[std::max(0, r.sound->currentIndex())].kind;
    return {kind, kind == SoundKind::file ? r.path.toStdString() : std::string()};
}

int AlertsDialog::volume() const { return volume_box_->value(); }

settings::AlertSettings AlertsDialog::alerts() const {
    settings::AlertSettings out = initial_;
    for (int slot = 0; slot < settings::kAlertPrayerCount; ++slot) {
        settings::PrayerAlert& a = out.prayers[static_cast<std::size_t>(slot)];
        const settings::AlertSound s = sound(slot);
        if (a.sound || s != settings::mode_sound(mode_)) a.sound = s;
        a.awal = rows_[static_cast<std::size_t>(slot)].awal->value();
    }
    out.kelantangan = volume();
    return out;
}

void AlertsDialog::sound_picked(int slot) {
    Row& r = rows_[static_cast<std::size_t>(slot)];
    if (r.sound->currentIndex() == entry_of(SoundKind::file) && r.path.isEmpty()) {
        choose_file(slot);
        if (r.path.isEmpty()) r.sound->setCurrentIndex(r.previous);
    }
    r.previous = r.sound->currentIndex();
    if (playing_ == slot) program_.sounds().stop_preview();
    show_row(slot);
}

void AlertsDialog::choose_file(int slot) {
    Row& r = rows_[static_cast<std::size_t>(slot)];
    const std::optional<QString> chosen = program_.shell().choose_sound_file(this, r.path);
    if (!chosen) return;
    if (playing_ == slot) program_.sounds().stop_preview();
    r.path = *chosen;
    r.previous = entry_of(SoundKind::file);
    r.sound->setCurrentIndex(r.previous);
    status_->clear();
    show_row(slot);
}

void AlertsDialog::listen(int slot) {
    AlertSounds& sounds = program_.sounds();
    const bool was_playing = playing_ == slot;
    if (playing_ >= 0) sounds.stop_preview();
    if (was_playing) return;
    status_->clear();
    program_.shell().set_sound_volume(volume());
    if (!sounds.preview(sound(slot))) return;
    playing_ = slot;
    rows_[static_cast<std::size_t>(slot)].listen->setText(tr("Henti"));
}

void AlertsDialog::preview_ended() {
    if (playing_ < 0) return;
    rows_[static_cast<std::size_t>(playing_)].listen->setText(tr("Dengar"));
    playing_ = -1;
}

}  // namespace forms

// The settings dialog: background picture, text colours, reminder mode,
// scrolling message, location (with the qibla there), the method with its
// zone, and the language and look of the main window. Laid out with Qt's
// layouts, every input beside a label of its own. The controls are filled
// from the program's settings; OK hands a new record of them back to the
// program, which applies and saves it. Nothing changes before OK.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/config_file.h"
#include "settings/preferences.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace forms {

class AlertsDialog;
class Program;

/// A button that shows a colour (0x00BBGGRR) and nothing else.
class ColourSwatch : public QPushButton {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent);
    int32_t colour() const { return colour_; }
    void set_colour(int32_t bgr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int32_t colour_ = 0;
};

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    /// The colour groups of the main window, in the dialog's order.
    enum class Swatch { tajuk, tarikh_masa, label, mesej, bayang };
    static constexpr int kSwatchCount = 5;

    /// Builds the dialog and fills it from the settings record and the
    /// gazetteer. `parent` is the main window (null in some tests).
    SettingsDialog(Program& program, QWidget* parent);
    ~SettingsDialog() override;

    /// Fills every control afresh from the settings record and the gazetteer
    /// and centres the dialog on the screen. The constructor runs it.
    void form_load();

    // Event handlers, public so that tests can call them directly.
    void previous_background();
    void next_background();
    /// The colour chooser for one swatch; a cancelled chooser leaves it.
    void choose_colour(Swatch which);
    /// Reminder mode `i` chosen: 0 "Azan", 1 "Alarm", 2 "Tiada".
    void choose_reminder(int i);
    /// A state picked in the state list (its current entry).
    void negeri_picked();
    /// A town picked in the town list (its current entry).
    void bandar_picked();
    /// A method picked in the method list (its current entry).
    void kaedah_picked();
    /// A zone picked in the zone list (its current entry): it stays while the
    /// town it was picked with does; "Ikut bandar" (the first entry) follows
    /// the town.
    void zon_picked();
    /// OK: hands the settings the controls hold to the program (which applies
    /// and saves them) and closes; refuses (and stays open) when a value
    /// cannot be used or stored.
    void terima();
    /// Cancel: closes and changes nothing.
    void batal();
    /// "Setiap waktu...": the alert of each prayer (AlertsDialog), run
    /// modally; what its OK hands back is kept until this dialog's OK.
    void show_alerts();
    /// Tests only: when set, runs in place of the alerts dialog's own wait
    /// (accept or reject it there).
    std::function<void(AlertsDialog&)> alerts_runner;
    /// The alerts as this dialog holds them.
    const settings::AlertSettings& alerts() const { return alerts_; }
    /// "Muat turun": fetches the chosen zone's official table of this year
    /// and tells how it went; the dialog may close meanwhile.
    void muat_turun();

    /// Number of the background picture in the preview, 1..3.
    int16_t latar_belakang = 2;
    /// Reminder mode chosen: 0 "Azan", 1 "Alarm", 2 "Tiada" (or a mode read
    /// from the file that no option stands for).
    settings::Peringatan peringatan = settings::Alarm;
    /// The colour a swatch shows.
    int32_t colour(Swatch which) const;

protected:
    void changeEvent(QEvent* e) override;
    /// Enter presses the button that has the focus, and nothing else.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build();
    /// Every caption, tip and entry text in the program's language.
    void retranslate();
    void show_preview();
    /// Back to "Ikut bandar" when the town in the lists (with `state_only`,
    /// its state) is no longer the one the zone shown was picked with.
    void keep_zone_for_its_town(bool state_only);
    /// The zone the list shows, or the town's own (empty: none).
    std::string chosen_zone() const;
    /// "Jadual rasmi 2026: ada" / "dikira" for the chosen zone.
    void show_official_state();
    /// "Kiblat 292° 32′" for the coordinates in the boxes, or the zone's
    /// first reference point; no bearing for a coordinate that cannot be used.
    void show_qibla();
    /// The line under the method list: what the chosen method means.
    void show_method_meaning();
    /// The first reason why OK cannot go on, or nothing; with nothing,
    /// `coords` takes the four boxes' numbers.
    std::optional<QString> refusal(bool location_changed, QWidget** culprit, settings::CoordNumbers* coords) const;
    ColourSwatch* swatch(Swatch which) const { return swatches_[static_cast<std::size_t>(which)]; }

    Program& program_;

    QLabel* preview_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    std::array<ColourSwatch*, kSwatchCount> swatches_{};
    std::array<QRadioButton*, 3> reminders_{};
    QLineEdit* msg_ = nullptr;
    QComboBox* negeri_ = nullptr;
    QComboBox* bandar_ = nullptr;
    QLineEdit* latd_ = nullptr;
    QLineEdit* latm_ = nullptr;
    QLineEdit* longd_ = nullptr;
    QLineEdit* longm_ = nullptr;
    QLabel* kiblat_ = nullptr;
    QComboBox* kaedah_ = nullptr;
    QLabel* kaedah_meaning_ = nullptr;
    QComboBox* zon_ = nullptr;
    QPushButton* alerts_button_ = nullptr;
    QPushButton* terima_ = nullptr;
    QPushButton* batal_ = nullptr;
    QComboBox* bahasa_ = nullptr;
    QComboBox* format_masa_ = nullptr;
    QSpinBox* koreksi_hijri_ = nullptr;
    QCheckBox* imsak_ = nullptr;
    /// The widgets whose text is a fixed one, with its source text.
    struct Caption {
        QWidget* widget;
        const char* source;
    };
    std::vector<Caption> captions_;
    QLabel* rasmi_ = nullptr;
    QPushButton* muat_turun_ = nullptr;
    QCheckBox* kemas_kini_ = nullptr;
    bool fetching_ = false;

    /// Each prayer's alert, from the settings at load, then from the alerts dialog's OK.
    settings::AlertSettings alerts_;
    /// The town (state, town) the zone shown was picked with, or read with
    /// from tetapan.ini.
    QString zone_negeri_;
    QString zone_bandar_;
    /// The state whose towns the town list holds (-1 before the first fill).
    int bandar_negeri_ = -1;
    /// The colour the chooser opens at: black at each opening, then the
    /// colour last chosen in it.
    int32_t chooser_colour_ = 0;
};

}  // namespace forms

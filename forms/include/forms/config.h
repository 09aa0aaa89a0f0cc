// The settings dialog: background picture, text colours, reminder mode,
// scrolling message, location, and the method with its zone. The controls
// are filled from the program's settings; OK hands a new record of them back
// to the program, which applies and saves it. Nothing changes before OK.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>
#include <string>

#include "settings/config_file.h"
#include "settings/preferences.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace forms {

class AlertsDialog;
class Program;
class Label;
class Picture;

class Config : public QDialog {
    Q_OBJECT
public:
    /// Builds the dialog and fills it from the settings record and the
    /// gazetteer. `parent` is the main window (null in some tests).
    Config(Program& program, QWidget* parent);
    ~Config() override;

    /// Fills every control afresh from the settings record and the gazetteer
    /// and centres the dialog on the screen. The constructor runs it.
    void form_load();

    // Event handlers, public so that tests can call them directly.
    void previous_click();
    void next1_click();
    /// A click on swatch PictureN, `which` being N (1..5).
    void swatch_click(int which);
    void option_click(int i);
    /// A state picked in `list_negeri` (its current entry).
    void negeri_click();
    /// A town picked in `list_bandar` (its current entry).
    void bandar_click();
    /// A method picked in `kaedah` (its current entry).
    void kaedah_click();
    /// A zone picked in `zon` (its current entry): it stays while the town
    /// it was picked with does; "Ikut bandar" (the first entry) follows the
    /// town.
    void zon_click();
    /// OK: hands the settings the controls hold to the program (which applies
    /// and saves them) and closes; refuses (and stays open) when a value
    /// cannot be used or stored.
    void terima_click();
    /// Cancel: closes and changes nothing.
    void batal_click();
    /// "Setiap waktu...": the alert of each prayer (AlertsDialog), run
    /// modally; what its OK hands back is kept until this dialog's OK.
    void alerts_click();
    /// Tests only: when set, runs in place of the alerts dialog's own wait
    /// (accept or reject it there).
    std::function<void(AlertsDialog&)> alerts_runner;
    /// The alerts as this dialog holds them.
    const settings::AlertSettings& alerts() const { return alerts_; }
    /// "Muat turun": fetches the chosen zone's official table of this year
    /// and tells how it went; the dialog may close meanwhile.
    void muat_turun_click();

    /// Number of the background picture in the preview, 1..3.
    int16_t imgidx = 2;
    /// Reminder mode chosen: 0 "Azan", 1 "Alarm", 2 "Tiada" (or a mode read
    /// from the file that no option stands for).
    settings::Peringatan flg_reminder = settings::Alarm;

    /// Dialog size in twips, the thin frame around the client area included.
    double width_twips() const;
    double height_twips() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    /// Enter presses the button that has the focus, and nothing else.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build();
    /// Every caption, tip and entry text in the program's language.
    void retranslate();
    /// Names and roles for a screen reader.
    void describe_for_screen_readers();
    void show_preview();
    /// Back to "Ikut bandar" when the town in the lists (with `state_only`,
    /// its state) is no longer the one the zone shown was picked with.
    void keep_zone_for_its_town(bool state_only);
    /// The zone the list shows (empty: none).
    std::string chosen_zone() const;
    /// "Jadual rasmi 2026: ada" / "dikira" for the chosen zone.
    void show_official_state();
    /// The first reason why OK cannot go on, or nothing.
    std::optional<QString> refusal(bool location_changed, QWidget** culprit) const;

    Program& program_;
    double tpp_ = 15;

    QWidget* client_ = nullptr;
    QFrame* frame1_ = nullptr;
    Picture* image1_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next1_ = nullptr;
    std::array<Picture*, 5> swatches_{};  // Picture1..Picture5
    std::array<QRadioButton*, 3> options_{};
    QLineEdit* msg_ = nullptr;
    QComboBox* list_negeri_ = nullptr;
    QComboBox* list_bandar_ = nullptr;
    QLineEdit* latd_ = nullptr;
    QLineEdit* latm_ = nullptr;
    QLineEdit* longd_ = nullptr;
    QLineEdit* longm_ = nullptr;
    QComboBox* kaedah_ = nullptr;
    QComboBox* zon_ = nullptr;
    QPushButton* alerts_button_ = nullptr;
    QPushButton* terima_ = nullptr;
    QPushButton* batal_ = nullptr;
    QLabel* bahasa_label_ = nullptr;
    QComboBox* bahasa_ = nullptr;
    /// The controls whose caption is a fixed text, with its source text.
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
    /// The state whose towns `list_bandar` holds (-1 before the first fill).
    int bandar_negeri_ = -1;
    /// The colour the chooser opens at: black at each opening, then the
    /// colour last chosen in it.
    int32_t chooser_colour_ = 0;
};

}  // namespace forms

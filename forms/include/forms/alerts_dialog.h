// The alert of each prayer, opened from the settings dialog: per prayer its
// sound (a built-in call to prayer, the beep, none, or the user's own file),
// a "Dengar" that plays it, and a reminder some minutes before; one volume
// for every sound. Laid out with Qt's layouts. OK hands the settings back to
// the settings dialog, which keeps them until its own OK; nothing is saved
// here.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

#include "settings/preferences.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

namespace forms {

class Program;

class AlertsDialog : public QDialog {
    Q_OBJECT
public:
    /// Filled from `alerts`; `mode` is the reminder mode the settings dialog
    /// holds, which gives the prayers without a sound of their own theirs.
    AlertsDialog(Program& program, const settings::AlertSettings& alerts, settings::Peringatan mode, QWidget* parent);
    /// Stops a sound it plays and gives the program its volume back.
    ~AlertsDialog() override;

    /// The settings the controls hold. A prayer that had no sound of its own
    /// and still has the mode's keeps none, so that it goes on following
    /// the mode.
    settings::AlertSettings alerts() const;

    /// The sound row `slot`'s controls hold.
    settings::AlertSound sound(int slot) const;

    // Event handlers, public so that tests can call them directly.
    /// A sound picked in row `slot`'s list; "Fail sendiri..." without a file
    /// opens the file chooser, and goes back to the sound before on cancel.
    void sound_picked(int slot);
    /// "Pilih fail...": the file chooser; a file chosen becomes the sound.
    void choose_file(int slot);
    /// "Dengar": plays row `slot`'s sound at the volume shown; while it plays
    /// the button reads "Henti" and stops it.
    void listen(int slot);

private:
    struct Row {
        QComboBox* sound = nullptr;
        QPushButton* choose = nullptr;
        QPushButton* listen = nullptr;
        QLabel* file = nullptr;
        QSpinBox* awal = nullptr;
        /// The user's file of the row (kept while another sound is picked).
        QString path;
        /// The list's entry before the last pick.
        int previous = 0;
    };
    void build();
    void fill();
    void show_row(int slot);
    void preview_ended();
    int volume() const;

    Program& program_;
    const settings::AlertSettings initial_;
    const settings::Peringatan mode_;
    std::array<Row, settings::kAlertPrayerCount> rows_{};
    QSlider* volume_slider_ = nullptr;
    QSpinBox* volume_box_ = nullptr;
    QLabel* status_ = nullptr;
    /// The row whose sound plays, -1 for none.
    int playing_ = -1;
};

}  // namespace forms

// The settings in force, both files' records as one, and the signal that
// tells the windows, the tray and the alerts that they changed.
#pragma once

#include <QObject>

#include "settings/stored.h"

namespace forms {

/// Owns the program's settings record (vorel.ini's and tetapan.ini's) for
/// the whole run. New settings come in through set(), which tells every
/// follower at once; the files are read and written elsewhere.
class SettingsStore : public QObject {
    Q_OBJECT
public:
    explicit SettingsStore(QObject* parent = nullptr) : QObject(parent) {}

    const settings::Record& record() const { return record_; }
    const settings::Settings& settings() const { return record_.settings; }
    const settings::Preferences& prefs() const { return record_.prefs; }

    /// `next` is in force: `changed` is emitted, whether or not it differs.
    void set(settings::Record next);
    /// The record for changes nobody is told of: the start-up's reading
    /// before the windows follow, and the engine's coordinates, which are
    /// the numbers the record already holds.
    settings::Record& edit() { return record_; }

signals:
    /// The settings set() took are in force.
    void changed();

private:
    settings::Record record_;
};

}  // namespace forms

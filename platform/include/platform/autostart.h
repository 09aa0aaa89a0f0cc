// Starting the program when the user logs in: an entry in the desktop's
// autostart folder (freedesktop Desktop Application Autostart), which starts
// it hidden in the notification area.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/desktop_id.h"

namespace platform {

// The autostart entry carries the program's desktop entry id (kDesktopId).
/// The option that starts the program straight into the notification area.
inline constexpr const char* kHiddenOption = "--tersembunyi";

/// "$XDG_CONFIG_HOME/autostart/io.github.waktusolat.WaktuSolat.desktop"
/// (~/.config when XDG_CONFIG_HOME is not set).
QString autostart_entry_path();

/// The Exec line's command for the program at `program_path`: its bare name
/// when `found_on_path` (what the search path gives for that name) is the
/// same file, so that an installed program keeps working after an upgrade;
/// else the full path, quoted where the desktop-entry rules want it. The
/// hidden option follows.
QString autostart_exec(const QString& program_path, const QString& found_on_path);

/// The whole entry for `exec` (UTF-8, LF line ends).
QByteArray autostart_entry(const QString& exec);

/// Writes the entry to `path` (creating its folder), or removes it (a
/// missing entry is already removed). False when that failed.
bool set_autostart_entry(const QString& path, bool on, const QByteArray& entry);

}  // namespace platform

// The program's own settings beyond the nine lines of vorel.ini: which way
// the times are computed, and how the program lives on the desktop. They are
// kept in a second file, "tetapan.ini", beside vorel.ini in the same folder,
// so that vorel.ini stays exactly the file it always was.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "hisab/times.h"
#include "settings/files.h"
#include "settings/settings.h"

namespace settings {

inline constexpr const char* kPreferencesFileName = "tetapan.ini";

/// How the prayer times are computed: the engine's own list of methods.
using Kaedah = hisab::Kaedah;

/// "asal" / "jakim", the engine's words for its methods, as the file holds them.
using hisab::kaedah_text;
/// The method named by `text` as the file holds it: the engine's words in
/// any case, blanks around them allowed; nothing for any other text.
std::optional<Kaedah> kaedah_from_text(std::string_view text);

/// A zone code as the program keeps it: five characters, three letters and
/// two digits, in upper case ("PRK02"); nothing when `text` is not of that
/// shape (blanks around it allowed, lower case accepted). Whether such a zone
/// exists is for the zone list to say.
std::optional<std::string> zone_code(std::string_view text);

// ---- The alert of each prayer --------------------------------------------------

/// What sounds at a prayer's minute.
enum class SoundKind {
    /// The built-in call to prayer ("Azan.wav"): what mode "Azan" plays.
    azan,
    /// The built-in call to prayer for Subuh ("AzanSubuh.wav").
    azan_subuh,
    /// The alarm, as mode "Alarm" gives it: a beep every second of the alert
    /// while the window is shown, the banner (which beeps every second) while
    /// it is hidden.
    beep,
    /// No sound: the row blinks and the notification shows, as mode "Tiada".
    tiada,
    /// The user's own sound file, played like the call to prayer.
    file,
};

struct AlertSound {
    SoundKind kind = SoundKind::azan;
    /// For `file`: the file's absolute path (UTF-8); empty for the others.
    std::string path;

    friend bool operator==(const AlertSound&, const AlertSound&) = default;
};

/// The built-in files of the two calls to prayer.
inline constexpr const char* kAzanFile = "Azan.wav";
inline constexpr const char* kAzanSubuhFile = "AzanSubuh.wav";

/// Minutes a reminder may come before its prayer; 0 is no reminder.
inline constexpr int kMaxAwal = 60;
/// The loudness of every sound, in percent.
inline constexpr int kMaxKelantangan = 100;

/// The prayers that have an alert, in the order of the day; the alerts'
/// settings are kept in this order.
inline constexpr std::array<hisab::Prayer, 5> kAlertPrayers = {hisab::SUBUH, hisab::ZOHOR, hisab::ASAR,
                                                               hisab::MAGHRIB, hisab::ISYAK};
inline constexpr int kAlertPrayerCount = static_cast<int>(kAlertPrayers.size());
/// Where `p` stands in kAlertPrayers; nothing for SYURUK.
std::optional<int> alert_slot(hisab::Prayer p);

struct PrayerAlert {
    /// Its own sound; nothing: the reminder mode of vorel.ini decides.
    std::optional<AlertSound> sound;
    /// A reminder this many minutes before the prayer (0..kMaxAwal; 0: none).
    int awal = 0;

    friend bool operator==(const PrayerAlert&, const PrayerAlert&) = default;
};

struct AlertSettings {
    /// By kAlertPrayers' order.
    std::array<PrayerAlert, kAlertPrayerCount> prayers{};
    /// 0..kMaxKelantangan.
    int kelantangan = kMaxKelantangan;

    friend bool operator==(const AlertSettings&, const AlertSettings&) = default;
};

/// The sound vorel.ini's reminder mode (`Settings::peringatan`) gives every
/// prayer without one of its own: "Alarm" the beep, "Tiada" none, and "Azan"
/// (or a number that is no mode, which has always played it) the call to prayer.
AlertSound mode_sound(Peringatan peringatan);
/// The sound of prayer `slot`'s alert: its own, else the mode's.
AlertSound alert_sound(const AlertSettings& a, int slot, Peringatan peringatan);

/// A sound as tetapan.ini names it: "azan", "azan-subuh", "beep", "tiada"
/// (any case, blanks around them allowed), or an absolute path. Nothing for
/// any other text (a relative path included).
std::optional<AlertSound> sound_from_text(std::string_view text);
/// The sound's word, or its path.
std::string sound_text(const AlertSound& s);

// ---- The language --------------------------------------------------------------

/// The language of the windows and of the timetable tool's text table; Malay
/// is the program's own, the texts as written in the code.
enum class Bahasa { ms, en };
/// The languages by their words, as the file and the timetable tool's
/// --bahasa name them.
struct BahasaWord {
    Bahasa bahasa;
    std::string_view word;
};
inline constexpr std::array<BahasaWord, 2> kBahasaWords = {{{Bahasa::ms, "ms"}, {Bahasa::en, "en"}}};

/// "ms" / "en".
constexpr std::string_view bahasa_text(Bahasa b) {
    for (const BahasaWord& w : kBahasaWords)
        if (w.bahasa == b) return w.word;
    return kBahasaWords[0].word;
}
/// The language named by `text` (any case, blanks around it allowed);
/// nothing for any other text.
inline std::optional<Bahasa> bahasa_from_text(std::string_view text) {
    const std::string_view t = trim_blanks(text);
    for (const BahasaWord& w : kBahasaWords) {
        if (t.size() != w.word.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < t.size(); ++i)
            same = same && (t[i] | 0x20) == w.word[i];
        if (same) return w.bahasa;
    }
    return std::nullopt;
}

// ---- What the window shows ------------------------------------------------------

/// How the clock and the table write a time: 12 hours (the program's own,
/// without AM/PM) or 24 hours.
enum class FormatMasa { jam12, jam24 };
/// "12" / "24", as the file holds them.
constexpr std::string_view format_masa_text(FormatMasa f) { return f == FormatMasa::jam24 ? "24" : "12"; }
/// The format named by `text` ("12" or "24", blanks around it allowed);
/// nothing for any other text.
inline std::optional<FormatMasa> format_masa_from_text(std::string_view text) {
    const std::string_view t = trim_blanks(text);
    if (t == "12") return FormatMasa::jam12;
    if (t == "24") return FormatMasa::jam24;
    return std::nullopt;
}

/// Days the Hijri date may be moved from the computed one, either way, for
/// a user whose local announcement differs.
inline constexpr int kMaxKoreksiHijri = 2;

// ---- The record -------------------------------------------------------------

struct Preferences {
    Kaedah kaedah = Kaedah::asal;
    /// The zone chosen for the official method; empty: the zone of the
    /// chosen town.
    std::string zon;
    /// Start the program, hidden in the notification area, when the user logs in.
    bool mula_log_masuk = false;
    /// Section [peringatan]: each prayer's sound and reminder, the volume.
    AlertSettings alerts{};
    /// The town `zon` was chosen with, its state and name as vorel.ini holds
    /// them: the zone stands for that town only (`gazetteer::zone_for_town`).
    std::string zon_negeri = {};
    std::string zon_bandar = {};
    /// Fetch next year's official table of the zone from e-solat, near the
    /// year's end: the only way the program goes online by itself.
    bool kemas_kini_rasmi = false;
    /// Section [paparan]: the language of the windows.
    Bahasa bahasa = Bahasa::ms;
    /// The clock's and the table's time format.
    FormatMasa format_masa = FormatMasa::jam12;
    /// Days added to the computed Hijri date, -kMaxKoreksiHijri..kMaxKoreksiHijri.
    int koreksi_hijri = 0;
    /// Show Imsak every day, not only in Ramadan.
    bool imsak_setiap_hari = false;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

/// What reading the file found.
struct PreferencesRead {
    Preferences prefs;
    /// False when the file exists but could not be read, or held values that
    /// were not understood (those fall back to their defaults; the rest is
    /// kept). A missing file is not a problem: every value is its default.
    bool ok = true;
    /// A zone was read with no town beside it (a file written before a zone
    /// went with its town): it stands for the town vorel.ini holds, which
    /// the reader of both files fills in.
    bool zone_without_town = false;
};

/// Reads the file at `path`.
PreferencesRead read_preferences(const std::string& path);

/// Writes `p` to `path` whole: through a new file that replaces the old one
/// only once it is complete. On any failure the old file stays as it was.
/// `fault`: the test seam of replace_file.
SaveResult save_preferences(const std::string& path, const Preferences& p, const SaveFault& fault = {});

}  // namespace settings

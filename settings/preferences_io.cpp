// Reading and writing tetapan.ini (QSettings, INI format).
#include "settings/preferences.h"
#include "settings/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace settings {
namespace {

// Keys as QSettings names them: group "waktu".
constexpr const char* kKeyKaedah = "waktu/kaedah";
constexpr const char* kKeyZon = "waktu/zon";
constexpr const char* kKeyZonNegeri = "waktu/zon_negeri";
constexpr const char* kKeyZonBandar = "waktu/zon_bandar";
constexpr const char* kKeyMulaLogMasuk = "desktop/mula_log_masuk";
constexpr const char* kGroupPaparan = "paparan";
constexpr const char* kKeyBahasa = "paparan/bahasa";
constexpr const char* kKeyFormatMasa = "paparan/format_masa";
constexpr const char* kKeyKoreksiHijri = "paparan/koreksi_hijri";
constexpr const char* kKeyImsakSetiapHari = "paparan/imsak_setiap_hari";
// Group "peringatan": the volume, and per prayer its sound and its reminder.
constexpr const char* kGroupPeringatan = "peringatan";
constexpr const char* kKeyKelantangan = "kelantangan";
// By kAlertPrayers' order: the sound's key; the reminder's is "awal_" + it.
constexpr std::array<const char*, kAlertPrayerCount> kPrayerKeys = {"subuh", "zohor", "asar", "maghrib", "isyak"};

// The sound words of the file, by kind (a file is named by its path).
struct SoundWord {
    SoundKind kind;
    const char* word;
};
constexpr SoundWord kSoundWords[] = {
    {SoundKind::azan, "azan"},
    {SoundKind::azan_subuh, "azan-subuh"},
    {SoundKind::beep, "beep"},
    {SoundKind::tiada, "tiada"},
};
constexpr const char* kKeyKemasKiniRasmi = "waktu/kemas_kini_rasmi";

// "true"/"1" and "false"/"0"; nothing for anything else.
std::optional<bool> flag(const QString& text) {
    const QString v = text.trimmed().toLower();
    if (v == QLatin1String("true") || v == QLatin1String("1")) return true;
    if (v == QLatin1String("false") || v == QLatin1String("0")) return false;
    return std::nullopt;
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A whole number from `min` to `max` as the file writes it: decimal digits,
// a minus sign before them when negative, blanks around them allowed.
std::optional<int> small_number(std::string_view text, int max, int min = 0) {
    const std::string_view t = trim_blanks(text);
    if (t.empty() || t.size() > 4) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (error != std::errc{} || end != t.data() + t.size() || value < min || value > max) return std::nullopt;
    return value;
}

// A value in the form QSettings reads back exactly: in double quotes, with
// the backslash, the quote and the control characters escaped. Everything
// else (UTF-8 included) stands as it is; the quotes keep commas, semicolons
// and blanks at either end inside the value.
std::string ini_quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 0xf];
            // A hex escape goes on while hex digits follow: end it here.
            out += "\"\"";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The text of a value as QSettings gives it; a value it split into a list
// at its commas (an unquoted text with a comma) is none.
std::optional<std::string> value_text(const QSettings& file, const QString& key) {
    const QVariant v = file.value(key);
    if (v.typeId() == QMetaType::QStringList) return std::nullopt;
    return v.toString().toStdString();
}

// A free text (a town's name) as read: one that QSettings split at its
// unquoted commas is joined again.
std::string text_value(const QSettings& file, const char* key) {
    const QString k = QLatin1String(key);
    return value_text(file, k).value_or(file.value(k).toStringList().join(QLatin1Char(',')).toStdString());
}

}  // namespace

std::optional<int> alert_slot(hisab::Prayer p) {
    for (int i = 0; i < kAlertPrayerCount; ++i)
        if (kAlertPrayers[static_cast<std::size_t>(i)] == p) return i;
    return std::nullopt;
}

AlertSound mode_sound(Peringatan peringatan) {
    switch (peringatan) {
        case Alarm: return {SoundKind::beep, {}};
        case Tiada: return {SoundKind::tiada, {}};
        default: return {SoundKind::azan, {}};
    }
}

AlertSound alert_sound(const AlertSettings& a, int slot, Peringatan peringatan) {
    if (slot < 0 || slot >= kAlertPrayerCount) return mode_sound(peringatan);
    const std::optional<AlertSound>& own = a.prayers[static_cast<std::size_t>(slot)].sound;
    return own ? *own : mode_sound(peringatan);
}

std::optional<AlertSound> sound_from_text(std::string_view text) {
    const std::string word = lower(trim_blanks(text));
    for (const SoundWord& w : kSoundWords)
        if (word == w.word) return AlertSound{w.kind, {}};
    const QString path = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return std::nullopt;
    return AlertSound{SoundKind::file, std::string(text)};
}

std::string sound_text(const AlertSound& s) {
    if (s.kind == SoundKind::file) return s.path;
    for (const SoundWord& w : kSoundWords)
        if (w.kind == s.kind) return w.word;
    return {};
}

std::optional<Kaedah> kaedah_from_text(std::string_view text) { return hisab::kaedah_from_text(trim_blanks(text)); }

std::optional<std::string> zone_code(std::string_view text) {
    const std::string t = upper(trim_blanks(text));
    if (t.size() != 5) return std::nullopt;
    for (std::size_t i = 0; i < 5; ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (i < 3 ? (c < 'A' || c > 'Z') : (c < '0' || c > '9')) return std::nullopt;
    }
    return t;
}

PreferencesRead read_preferences(const std::string& path) {
    PreferencesRead out;
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (!info.exists()) return out;
    // Only a regular file that can be read; anything else keeps the defaults.
    if (!info.isFile() || !info.isReadable()) {
        out.ok = false;
        return out;
    }
    QSettings file(name, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) out.ok = false;

    if (file.contains(kKeyKaedah)) {
        const std::optional<Kaedah> k = kaedah_from_text(file.value(kKeyKaedah).toString().toStdString());
        if (k) out.prefs.kaedah = *k;
        else out.ok = false;
    }
    if (file.contains(kKeyZon)) {
        const std::string text = file.value(kKeyZon).toString().toStdString();
        if (trim_blanks(text).empty()) {
            out.prefs.zon.clear();
        } else if (const std::optional<std::string> z = zone_code(text)) {
            out.prefs.zon = *z;
        } else {
            out.ok = false;
        }
    }
    out.prefs.zon_negeri = text_value(file, kKeyZonNegeri);
    out.prefs.zon_bandar = text_value(file, kKeyZonBandar);
    out.zone_without_town = !out.prefs.zon.empty() && !file.contains(kKeyZonNegeri) && !file.contains(kKeyZonBandar);
    for (const auto& [key, value] : {std::pair{kKeyMulaLogMasuk, &out.prefs.mula_log_masuk},
                                     std::pair{kKeyKemasKiniRasmi, &out.prefs.kemas_kini_rasmi}}) {
        if (!file.contains(key)) continue;
        if (const std::optional<bool> v = flag(file.value(key).toString())) *value = *v;
        else out.ok = false;
    }
    if (file.contains(kKeyBahasa)) {
        const std::optional<std::string> text = value_text(file, kKeyBahasa);
        const std::optional<Bahasa> b = text ? bahasa_from_text(*text) : std::nullopt;
        if (b) out.prefs.bahasa = *b;
        else out.ok = false;
    }
    if (file.contains(kKeyFormatMasa)) {
        const std::optional<std::string> text = value_text(file, kKeyFormatMasa);
        const std::optional<FormatMasa> f = text ? format_masa_from_text(*text) : std::nullopt;
        if (f) out.prefs.format_masa = *f;
        else out.ok = false;
    }
    if (file.contains(kKeyKoreksiHijri)) {
        const std::optional<std::string> text = value_text(file, kKeyKoreksiHijri);
        const std::optional<int> v = text ? small_number(*text, kMaxKoreksiHijri, -kMaxKoreksiHijri) : std::nullopt;
        if (v) out.prefs.koreksi_hijri = *v;
        else out.ok = false;
    }
    if (file.contains(kKeyImsakSetiapHari)) {
        if (const std::optional<bool> v = flag(file.value(kKeyImsakSetiapHari).toString())) out.prefs.imsak_setiap_hari = *v;
        else out.ok = false;
    }

    // The alerts: each value that is not understood is left out (its
    // default stands) and said; the others are taken.
    AlertSettings& alerts = out.prefs.alerts;
    file.beginGroup(QLatin1String(kGroupPeringatan));
    if (file.contains(QLatin1String(kKeyKelantangan))) {
        const std::optional<std::string> text = value_text(file, QLatin1String(kKeyKelantangan));
        const std::optional<int> v = text ? small_number(*text, kMaxKelantangan) : std::nullopt;
        if (v) alerts.kelantangan = *v;
        else out.ok = false;
    }
    for (int i = 0; i < kAlertPrayerCount; ++i) {
        PrayerAlert& alert = alerts.prayers[static_cast<std::size_t>(i)];
        const QString key = QLatin1String(kPrayerKeys[static_cast<std::size_t>(i)]);
        if (file.contains(key)) {
            const std::optional<std::string> text = value_text(file, key);
            // An empty value is no entry: the reminder mode decides.
            if (text && text->empty()) {
            } else if (const std::optional<AlertSound> s = text ? sound_from_text(*text) : std::nullopt) {
                alert.sound = *s;
            } else {
                out.ok = false;
            }
        }
        const QString awal_key = QStringLiteral("awal_") + key;
        if (file.contains(awal_key)) {
            const std::optional<std::string> text = value_text(file, awal_key);
            const std::optional<int> v = text ? small_number(*text, kMaxAwal) : std::nullopt;
            if (v) alert.awal = *v;
            else out.ok = false;
        }
    }
    file.endGroup();
    return out;
}

SaveResult save_preferences(const std::string& path, const Preferences& p, const SaveFault& fault) {
    // The file holds exactly what the program knows, in the INI form that
    // QSettings reads; written through the same whole-file replacement as
    // vorel.ini (QSettings' own sync does not see a write that fails while
    // it flushes). Every value is a word, a zone code, a number or empty,
    // but for the paths of the user's own sounds and the zone's town, which
    // are quoted.
    std::string text = "[desktop]\n";
    text.append("mula_log_masuk=").append(p.mula_log_masuk ? "true" : "false").append("\n");
    text.append("\n[waktu]\n");
    text.append("kaedah=").append(kaedah_text(p.kaedah)).append("\n");
    const std::optional<std::string> zon = zone_code(p.zon);
    text.append("zon=").append(zon.value_or("")).append("\n");
    // The town only with the zone it goes with.
    text.append("zon_negeri=").append(zon ? ini_quoted(p.zon_negeri) : "").append("\n");
    text.append("zon_bandar=").append(zon ? ini_quoted(p.zon_bandar) : "").append("\n");
    text.append("kemas_kini_rasmi=").append(p.kemas_kini_rasmi ? "true" : "false").append("\n");
    // A prayer without a sound of its own has no sound line: the reminder
    // mode goes on deciding for it.
    const AlertSettings& a = p.alerts;
    text.append("\n[").append(kGroupPeringatan).append("]\n");
    text.append(kKeyKelantangan).append("=").append(std::to_string(std::clamp(a.kelantangan, 0, kMaxKelantangan))).append("\n");
    for (int i = 0; i < kAlertPrayerCount; ++i) {
        const PrayerAlert& alert = a.prayers[static_cast<std::size_t>(i)];
        const std::string key = kPrayerKeys[static_cast<std::size_t>(i)];
        if (alert.sound) {
            const std::string value = sound_text(*alert.sound);
            text.append(key).append("=").append(alert.sound->kind == SoundKind::file ? ini_quoted(value) : value).append("\n");
        }
        text.append("awal_").append(key).append("=").append(std::to_string(std::clamp(alert.awal, 0, kMaxAwal))).append("\n");
    }
    text.append("\n[").append(kGroupPaparan).append("]\n");
    text.append("bahasa=").append(bahasa_text(p.bahasa)).append("\n");
    text.append("format_masa=").append(format_masa_text(p.format_masa)).append("\n");
    text.append("koreksi_hijri=")
        .append(std::to_string(std::clamp(p.koreksi_hijri, -kMaxKoreksiHijri, kMaxKoreksiHijri)))
        .append("\n");
    text.append("imsak_setiap_hari=").append(p.imsak_setiap_hari ? "true" : "false").append("\n");
    return replace_file(path, text, fault);
}

}  // namespace settings

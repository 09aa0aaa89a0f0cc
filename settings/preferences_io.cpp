// Reading and writing tetapan.ini (QSettings, INI format).
#include "settings/preferences.h"
#include "settings/settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QString>

#include <cctype>
#include <utility>

namespace settings {
namespace {

// Keys as QSettings names them: group "waktu".
constexpr const char* kKeyKaedah = "waktu/kaedah";
constexpr const char* kKeyZon = "waktu/zon";
constexpr const char* kKeyMulaLogMasuk = "desktop/mula_log_masuk";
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

}  // namespace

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
    for (const auto& [key, value] : {std::pair{kKeyMulaLogMasuk, &out.prefs.mula_log_masuk},
                                     std::pair{kKeyKemasKiniRasmi, &out.prefs.kemas_kini_rasmi}}) {
        if (!file.contains(key)) continue;
        if (const std::optional<bool> v = flag(file.value(key).toString())) *value = *v;
        else out.ok = false;
    }
    return out;
}

SaveResult save_preferences(const std::string& path, const Preferences& p, const SaveFault& fault) {
    // The file holds exactly what the program knows, in the INI form that
    // QSettings reads; written through the same whole-file replacement as
    // vorel.ini (QSettings' own sync does not see a write that fails while
    // it flushes). Every value is a word, a zone code or empty: nothing to
    // quote.
    std::string text = "[desktop]\n";
    text.append("mula_log_masuk=").append(p.mula_log_masuk ? "true" : "false").append("\n");
    text.append("\n[waktu]\n");
    text.append("kaedah=").append(kaedah_text(p.kaedah)).append("\n");
    text.append("zon=").append(zone_code(p.zon).value_or("")).append("\n");
    text.append("kemas_kini_rasmi=").append(p.kemas_kini_rasmi ? "true" : "false").append("\n");
    return replace_file(path, text, fault);
}

}  // namespace settings

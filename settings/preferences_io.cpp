// Reading and writing tetapan.ini (QSettings, INI format).
#include "settings/preferences.h"
#include "settings/settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cctype>

namespace settings {
namespace {

// Keys as QSettings names them: group "waktu".
constexpr const char* kKeyKaedah = "waktu/kaedah";
constexpr const char* kKeyZon = "waktu/zon";
constexpr const char* kKeyZonNegeri = "waktu/zon_negeri";
constexpr const char* kKeyZonBandar = "waktu/zon_bandar";
constexpr const char* kKeyMulaLogMasuk = "desktop/mula_log_masuk";

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// A text value as QSettings reads it back whole: in double quotes (so that
// commas, semicolons and blanks at its ends stay), with backslash, quote and
// the control characters QSettings knows escaped; UTF-8 as it is.
std::string quoted_value(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

// A text value as read: a value with an unquoted comma comes as a list.
std::string text_value(const QSettings& file, const char* key) {
    const QVariant v = file.value(key);
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(',')).toStdString();
    return v.toString().toStdString();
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
    out.prefs.zon_negeri = text_value(file, kKeyZonNegeri);
    out.prefs.zon_bandar = text_value(file, kKeyZonBandar);
    out.zone_without_town = !out.prefs.zon.empty() && !file.contains(kKeyZonNegeri) && !file.contains(kKeyZonBandar);
    if (file.contains(kKeyMulaLogMasuk)) {
        const QString v = file.value(kKeyMulaLogMasuk).toString().trimmed().toLower();
        if (v == QLatin1String("true") || v == QLatin1String("1")) out.prefs.mula_log_masuk = true;
        else if (v == QLatin1String("false") || v == QLatin1String("0")) out.prefs.mula_log_masuk = false;
        else out.ok = false;
    }
    return out;
}

SaveResult save_preferences(const std::string& path, const Preferences& p, const SaveFault& fault) {
    // The file holds exactly what the program knows, in the INI form that
    // QSettings reads; written through the same whole-file replacement as
    // vorel.ini (QSettings' own sync does not see a write that fails while
    // it flushes). Every value is a word, a zone code or empty, but for the
    // zone's town, which is quoted.
    std::string text = "[desktop]\n";
    text.append("mula_log_masuk=").append(p.mula_log_masuk ? "true" : "false").append("\n");
    text.append("\n[waktu]\n");
    text.append("kaedah=").append(kaedah_text(p.kaedah)).append("\n");
    const std::optional<std::string> zon = zone_code(p.zon);
    text.append("zon=").append(zon.value_or("")).append("\n");
    // The town only with the zone it goes with.
    text.append("zon_negeri=").append(zon ? quoted_value(p.zon_negeri) : "").append("\n");
    text.append("zon_bandar=").append(zon ? quoted_value(p.zon_bandar) : "").append("\n");
    return replace_file(path, text, fault);
}

}  // namespace settings

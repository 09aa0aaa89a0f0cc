#include "forms/settings_load.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "gazetteer/gazetteer.h"
#include "gazetteer/zones.h"

namespace forms {
namespace {

// The notices are worded here, in the program's language: the settings
// readers report what they met as values, never as text.
std::string words(const char* malay) { return QCoreApplication::translate("SettingsNotice", malay).toStdString(); }

// `text` (translated already) with its %1, %2 ... filled in at once.
std::string filled(const std::string& text, std::initializer_list<std::string> args) {
    QString out = QString::fromStdString(text);
    switch (args.size()) {
        case 1: out = out.arg(QString::fromStdString(*args.begin())); break;
        case 2: out = out.arg(QString::fromStdString(*args.begin()), QString::fromStdString(*(args.begin() + 1))); break;
        case 3:
            out = out.arg(QString::fromStdString(*args.begin()), QString::fromStdString(*(args.begin() + 1)),
                          QString::fromStdString(*(args.begin() + 2)));
            break;
        default: break;
    }
    return out.toStdString();
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += i + 1 == names.size() ? words(QT_TRANSLATE_NOOP("SettingsNotice", " dan ")) : ", ";
        out += names[i];
    }
    return out;
}

std::string_view trimmed(std::string_view s) { return gazetteer::trim_blanks(s); }

// True when the gazetteer lists `bandar` under a state matching `negeri`;
// blanks around either name do not count (a file may be written by hand).
bool town_listed(std::string_view negeri, std::string_view bandar) {
    for (int n = 0; n < gazetteer::kStateCount; ++n) {
        if (!gazetteer::names_match(trimmed(gazetteer::negeri_names()[static_cast<std::size_t>(n)]), trimmed(negeri)))
            continue;
        for (int r = 0; r <= gazetteer::bandar_count(n); ++r) {
            if (gazetteer::names_match(trimmed(gazetteer::list_name(gazetteer::bandar_row(n, r))), trimmed(bandar)))
                return true;
        }
    }
    return false;
}

// The system's words for the failures a settings file meets most, in the
// program's language; any others are shown as the system gives them.
struct Words {
    std::string_view system;
    std::string_view malay;
};
constexpr Words kSystemWords[] = {
    {"Permission denied", QT_TRANSLATE_NOOP("SettingsNotice", "tiada kebenaran")},
    {"No space left on device", QT_TRANSLATE_NOOP("SettingsNotice", "ruang cakera habis")},
    {"File too large", QT_TRANSLATE_NOOP("SettingsNotice", "fail terlalu besar")},
    {"Read-only file system", QT_TRANSLATE_NOOP("SettingsNotice", "sistem fail baca sahaja")},
    {"No such file or directory", QT_TRANSLATE_NOOP("SettingsNotice", "tiada fail atau folder itu")},
    {"Is a directory", QT_TRANSLATE_NOOP("SettingsNotice", "ia sebuah folder")},
    {"Not a directory", QT_TRANSLATE_NOOP("SettingsNotice", "laluannya bukan folder")},
    {"Input/output error", QT_TRANSLATE_NOOP("SettingsNotice", "ralat cakera")},
};

std::string in_malay(const std::string& detail) {
    for (const Words& w : kSystemWords)
        if (detail == w.system) return words(w.malay.data());
    return detail;
}

std::string save_failure(const std::string& path, const settings::SaveResult& r) {
    using E = settings::SaveResult::Error;
    std::string why;
    switch (r.error) {
        case E::none: return {};
        case E::unencodable:
            why = words(QT_TRANSLATE_NOOP("SettingsNotice", "ada aksara yang tidak dapat disimpan dalam fail itu"));
            break;
        case E::open: why = words(QT_TRANSLATE_NOOP("SettingsNotice", "fail baharu tidak dapat dibuat dalam folder itu")); break;
        case E::write: why = words(QT_TRANSLATE_NOOP("SettingsNotice", "fail tidak dapat ditulis sepenuhnya (cakera penuh?)")); break;
        case E::commit: why = words(QT_TRANSLATE_NOOP("SettingsNotice", "fail lama tidak dapat diganti")); break;
    }
    std::string line = filled(words(QT_TRANSLATE_NOOP("SettingsNotice", "Tetapan tidak dapat disimpan: %1 — %2")), {why, path});
    if (!r.detail.empty()) line += " (" + in_malay(r.detail) + ")";
    return line + ".";
}

}  // namespace

std::optional<std::string> config_notice(const std::string& path, const settings::ConfigReport& report,
                                         const std::string& start_place) {
    using Access = settings::ConfigReport::Access;
    std::string what;
    switch (report.access) {
        case Access::missing: break;
        case Access::not_a_file: what = words(QT_TRANSLATE_NOOP("SettingsNotice", "bukan fail biasa")); break;
        case Access::unreadable:
            what = filled(words(QT_TRANSLATE_NOOP("SettingsNotice", "tidak dapat dibaca (%1)")), {in_malay(report.error)});
            break;
        case Access::read:
            if (report.empty) {
                what = words(QT_TRANSLATE_NOOP("SettingsNotice", "kosong"));
                break;
            }
            std::vector<std::string> parts;
            if (!report.error.empty())
                parts.push_back(filled(words(QT_TRANSLATE_NOOP("SettingsNotice", "tidak dapat dibaca hingga habis (%1)")),
                                       {in_malay(report.error)}));
            if (report.last_line_open)
                parts.push_back(words(QT_TRANSLATE_NOOP("SettingsNotice", "baris terakhirnya terputus (fail mungkin terpotong)")));
            if (report.unknown_lines > 0)
                parts.push_back(QCoreApplication::translate("SettingsNotice", "%n baris tidak dikenali", nullptr,
                                                            report.unknown_lines)
                                    .toStdString());
            if (!report.bad_values.empty())
                parts.push_back(filled(words(QT_TRANSLATE_NOOP("SettingsNotice", "nilai %1 tidak sah")), {joined(report.bad_values)}));
            if (!report.missing_keys.empty())
                parts.push_back(filled(words(QT_TRANSLATE_NOOP("SettingsNotice", "tiada %1")), {joined(report.missing_keys)}));
            if (!parts.empty()) what = filled(words(QT_TRANSLATE_NOOP("SettingsNotice", "rosak: %1")), {joined(parts)});
            break;
    }
    if (what.empty()) return std::nullopt;
    std::string notice = filled(
        words(QT_TRANSLATE_NOOP("SettingsNotice", "Fail tetapan %1 %2. Nilai lalai digunakan bagi yang tidak dapat dibaca")),
        {path, what});
    const auto listed = [](const std::vector<std::string>& keys) {
        for (const std::string& k : keys)
            if (k == "Lokasi") return true;
        return false;
    };
    const bool place_taken = report.access == Access::read && !listed(report.bad_values) &&
                             !listed(report.missing_keys);
    if (!place_taken) notice += filled(words(QT_TRANSLATE_NOOP("SettingsNotice", "; lokasi lalai digunakan: %1")), {start_place});
    return notice + words(QT_TRANSLATE_NOOP("SettingsNotice", ". Fail itu tidak diubah selagi tetapan tidak disimpan."));
}

LoadedSettings load_settings(const std::string& config_path, const std::string& prefs_path,
                             const settings::Settings& start) {
    const settings::Stored stored = settings::read_stored(config_path, prefs_path, start);
    LoadedSettings out;
    out.settings = stored.settings;
    out.prefs = stored.prefs;
    const settings::ConfigReport& report = stored.config;
    // Whatever stands in tetapan.ini's place (a folder too) counts as there:
    // only a user who never had one is new to it.
    const bool prefs_there = QFileInfo::exists(QString::fromStdString(prefs_path)) ||
                             QFileInfo(QString::fromStdString(prefs_path)).isSymLink();
    const bool config_there = report.access != settings::ConfigReport::Access::missing;
    out.new_user = !config_there && !prefs_there;
    out.official_hint = config_there && !prefs_there;
    // Most of Malaysia prays by JAKIM's times: a new user starts with them,
    // in the zone of the start-up town (the zone follows the town).
    if (out.new_user) out.prefs.kaedah = settings::Kaedah::jakim;
    const bool fallback = stored.place_fallback;

    std::vector<std::string> notices;
    if (auto n = config_notice(config_path, report, start.bandar + ", " + start.negeri)) notices.push_back(*n);
    if (fallback && report.ok())
        notices.push_back(
            words(QT_TRANSLATE_NOOP("SettingsNotice", "Lokasi dalam fail tetapan tidak dapat digunakan; lokasi lalai digunakan.")));
    // A name typed in the dialog is kept with its own coordinates; the user
    // should still know it is not one of the list's towns.
    const bool location_from_file = !fallback && report.access == settings::ConfigReport::Access::read &&
                                    !(out.settings.negeri == start.negeri && out.settings.bandar == start.bandar);
    if (location_from_file && !town_listed(out.settings.negeri, out.settings.bandar)) {
        notices.push_back(filled(words(QT_TRANSLATE_NOOP("SettingsNotice", "Bandar \"%1\" (%2) tiada dalam senarai bandar; "
                                                                           "koordinat dalam fail tetapan digunakan.")),
                                 {out.settings.bandar, out.settings.negeri}));
    }

    if (!stored.prefs_ok) {
        notices.push_back(filled(words(QT_TRANSLATE_NOOP("SettingsNotice", "Fail tetapan %1 tidak dapat dibaca sepenuhnya; "
                                                                           "nilai lalai digunakan bagi yang tidak sah.")),
                                 {prefs_path}));
    }
    if (!stored.unknown_zone.empty()) {
        notices.push_back(filled(words(QT_TRANSLATE_NOOP("SettingsNotice",
                                                         "Zon %1 dalam %2 tiada dalam senarai zon JAKIM; zon bandar digunakan.")),
                                 {stored.unknown_zone, prefs_path}));
    }
    if (!notices.empty()) {
        std::string all;
        for (const std::string& n : notices) all += (all.empty() ? "" : "\n\n") + n;
        out.notice = all;
    }
    return out;
}

hisab::Method usable_method(const hisab::Method& m, const settings::Settings& s, const hisab::Date& date) {
    if (m.kaedah != hisab::Kaedah::jakim || m.zone.empty()) return m;
    const std::optional<settings::CoordNumbers> n = settings::coord_numbers(s);
    const std::optional<hisab::Place> place = n ? hisab::Place::from_dm((*n)[0], (*n)[1], (*n)[2], (*n)[3]) : std::nullopt;
    if (place && hisab::day_times(*place, date, m)) return m;
    return {hisab::Kaedah::jakim, {}};
}

std::optional<std::string> method_title(const settings::Settings& s, const hisab::Method& m) {
    if (m.kaedah != hisab::Kaedah::jakim) return std::nullopt;
    std::string place(trimmed(s.bandar));
    const std::string_view negeri = trimmed(s.negeri);
    if (!negeri.empty()) place += (place.empty() ? "" : ", ") + std::string(negeri);
    std::string title = filled(words(QT_TRANSLATE_NOOP("SettingsNotice", "Bagi %1 · JAKIM")), {place});
    if (!m.zone.empty()) title += " " + m.zone;
    return title;
}

std::optional<std::string> save_failure_message(const std::string& config_path,
                                                const settings::SaveResult& config,
                                                const std::string& prefs_path,
                                                const settings::SaveResult& prefs) {
    std::string out;
    for (const std::string& line : {save_failure(config_path, config), save_failure(prefs_path, prefs)}) {
        if (line.empty()) continue;
        if (!out.empty()) out += "\n";
        out += line;
    }
    if (out.empty()) return std::nullopt;
    return out + "\n" +
           words(QT_TRANSLATE_NOOP("SettingsNotice", "Tetapan baru tetap digunakan sehingga program ditutup; fail lama tidak berubah."));
}

}  // namespace forms

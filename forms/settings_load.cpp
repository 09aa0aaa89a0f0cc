#include "forms/settings_load.h"

#include <string_view>
#include <vector>

#include "gazetteer/gazetteer.h"
#include "gazetteer/zones.h"

namespace forms {
namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += i + 1 == names.size() ? " dan " : ", ";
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

// The system's words for the failures a settings file meets most, in Malay;
// any others are shown as the system gives them.
struct Words {
    std::string_view system;
    std::string_view malay;
};
constexpr Words kSystemWords[] = {
    {"Permission denied", "tiada kebenaran"},
    {"No space left on device", "ruang cakera habis"},
    {"File too large", "fail terlalu besar"},
    {"Read-only file system", "sistem fail baca sahaja"},
    {"No such file or directory", "tiada fail atau folder itu"},
    {"Is a directory", "ia sebuah folder"},
    {"Not a directory", "laluannya bukan folder"},
    {"Input/output error", "ralat cakera"},
};

std::string in_malay(const std::string& detail) {
    for (const Words& w : kSystemWords)
        if (detail == w.system) return std::string(w.malay);
    return detail;
}

std::string save_failure(const std::string& path, const settings::SaveResult& r) {
    using E = settings::SaveResult::Error;
    std::string why;
    switch (r.error) {
        case E::none: return {};
        case E::unencodable: why = "ada aksara yang tidak dapat disimpan dalam fail itu"; break;
        case E::open: why = "fail baharu tidak dapat dibuat dalam folder itu"; break;
        case E::write: why = "fail tidak dapat ditulis sepenuhnya (cakera penuh?)"; break;
        case E::commit: why = "fail lama tidak dapat diganti"; break;
    }
    std::string line = "Tetapan tidak dapat disimpan: " + why + " — " + path;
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
        case Access::not_a_file: what = "bukan fail biasa"; break;
        case Access::unreadable: what = "tidak dapat dibaca (" + in_malay(report.error) + ")"; break;
        case Access::read:
            if (report.empty) {
                what = "kosong";
                break;
            }
            std::vector<std::string> parts;
            if (!report.error.empty())
                parts.push_back("tidak dapat dibaca hingga habis (" + in_malay(report.error) + ")");
            if (report.last_line_open) parts.push_back("baris terakhirnya terputus (fail mungkin terpotong)");
            if (report.unknown_lines > 0)
                parts.push_back(std::to_string(report.unknown_lines) + " baris tidak dikenali");
            if (!report.bad_values.empty()) parts.push_back("nilai " + joined(report.bad_values) + " tidak sah");
            if (!report.missing_keys.empty()) parts.push_back("tiada " + joined(report.missing_keys));
            if (!parts.empty()) what = "rosak: " + joined(parts);
            break;
    }
    if (what.empty()) return std::nullopt;
    std::string notice = "Fail tetapan " + path + " " + what + ". Nilai lalai digunakan bagi yang tidak dapat dibaca";
    const auto listed = [](const std::vector<std::string>& keys) {
        for (const std::string& k : keys)
            if (k == "Lokasi") return true;
        return false;
    };
    const bool place_taken = report.access == Access::read && !listed(report.bad_values) &&
                             !listed(report.missing_keys);
    if (!place_taken) notice += "; lokasi lalai digunakan: " + start_place;
    return notice + ". Fail itu tidak diubah selagi tetapan tidak disimpan.";
}

LoadedSettings load_settings(const std::string& config_path, const std::string& prefs_path,
                             const settings::Settings& start) {
    const settings::Stored stored = settings::read_stored(config_path, prefs_path, start);
    LoadedSettings out;
    out.settings = stored.settings;
    out.prefs = stored.prefs;
    const settings::ConfigReport& report = stored.config;
    const bool fallback = stored.place_fallback;

    std::vector<std::string> notices;
    if (auto n = config_notice(config_path, report, start.bandar + ", " + start.negeri)) notices.push_back(*n);
    if (fallback && report.ok()) notices.push_back("Lokasi dalam fail tetapan tidak dapat digunakan; lokasi lalai digunakan.");
    // A name typed in the dialog is kept with its own coordinates; the user
    // should still know it is not one of the list's towns.
    const bool location_from_file = !fallback && report.access == settings::ConfigReport::Access::read &&
                                    !(out.settings.negeri == start.negeri && out.settings.bandar == start.bandar);
    if (location_from_file && !town_listed(out.settings.negeri, out.settings.bandar)) {
        notices.push_back("Bandar \"" + out.settings.bandar + "\" (" + out.settings.negeri +
                          ") tiada dalam senarai bandar; koordinat dalam fail tetapan digunakan.");
    }

    if (!stored.prefs_ok) {
        notices.push_back("Fail tetapan " + prefs_path +
                          " tidak dapat dibaca sepenuhnya; nilai lalai digunakan bagi yang tidak sah.");
    }
    if (!stored.unknown_zone.empty()) {
        notices.push_back("Zon " + stored.unknown_zone + " dalam " + prefs_path +
                          " tiada dalam senarai zon JAKIM; zon bandar digunakan.");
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
    std::string title = "Bagi " + place + " \u00B7 JAKIM";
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
    return out + "\nTetapan baru tetap digunakan sehingga program ditutup; fail lama tidak berubah.";
}

}  // namespace forms

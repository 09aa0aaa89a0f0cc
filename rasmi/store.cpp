#include "rasmi/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "gazetteer/lookup.h"
#include "gazetteer/zones.h"
#include "hisab/calendar.h"
#include "hisab/hijri.h"

namespace rasmi {
namespace {

// A message in the user's language: its text is marked for the translator
// (context "rasmi"), its %1, %2 ... are filled with `args`.
std::string said(const char* malay, const std::vector<std::string>& args = {}) {
    return gazetteer::filled(QCoreApplication::translate("rasmi", malay).toStdString(), args);
}

constexpr const char* kHeader = "tarikh\thijri\timsak\tsubuh\tsyuruk\tzohor\tasar\tmaghrib\tisyak";
constexpr std::size_t kColumns = 9;

std::string two(int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); }

std::string date_text(const hisab::Date& d) { return std::to_string(d.year) + "-" + two(d.month) + "-" + two(d.day); }

bool digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int number(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

std::optional<hisab::Date> parse_date(std::string_view s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-' || !digits(s.substr(0, 4)) || !digits(s.substr(5, 2)) ||
        !digits(s.substr(8, 2)))
        return std::nullopt;
    const hisab::Date d{number(s.substr(0, 4)), number(s.substr(5, 2)), number(s.substr(8, 2))};
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > hisab::days_in_month(d.year, d.month))
        return std::nullopt;
    return d;
}

std::optional<hisab::ClockMinute> parse_minute(std::string_view s) {
    if (s.size() != 5 || s[2] != ':' || !digits(s.substr(0, 2)) || !digits(s.substr(3, 2))) return std::nullopt;
    const hisab::ClockMinute m{number(s.substr(0, 2)), number(s.substr(3, 2))};
    if (m.hour > 23 || m.minute > 59) return std::nullopt;
    return m;
}

std::vector<std::string_view> split(std::string_view line, char sep) {
    std::vector<std::string_view> out;
    for (;;) {
        const std::size_t at = line.find(sep);
        out.push_back(line.substr(0, at));
        if (at == std::string_view::npos) return out;
        line.remove_prefix(at + 1);
    }
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

std::string default_dir() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) return {};
    return QDir(base).filePath(QStringLiteral("waktu-solat/jakim")).toStdString();
}

std::optional<std::string> known_zone(std::string_view code) {
    if (code.size() != 5) return std::nullopt;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (i < 3 ? (c < 'A' || c > 'Z') : (c < '0' || c > '9')) return std::nullopt;
    }
    const std::optional<gazetteer::Zone> z = gazetteer::find_zone(code);
    if (!z) return std::nullopt;
    return std::string(z->code);
}

std::optional<std::string> year_file_name(std::string_view zone, int year) {
    const std::optional<std::string> z = known_zone(zone);
    if (!z || year < 1000 || year > 9999) return std::nullopt;
    return *z + "-" + std::to_string(year) + ".tsv";
}

std::string minute_text(hisab::ClockMinute m) { return two(m.hour) + ":" + two(m.minute); }

std::string year_file_text(std::string_view zone, int year, const YearTable& days) {
    std::string out = "# Jadual waktu solat rasmi JAKIM (e-solat): zon " + std::string(zone) + ", tahun " +
                      std::to_string(year) + ".\n";
    out += "# Hari yang tiada di sini dikira. Waktu JJ:MM (UTC+8); hijri seperti diterbitkan.\n";
    out += kHeader;
    out += '\n';
    for (const auto& [date, d] : days) {
        out += date_text(date) + "\t" + d.hijri + "\t" + minute_text(d.imsak);
        for (const hisab::ClockMinute& m : d.minute) out += "\t" + minute_text(m);
        out += '\n';
    }
    return out;
}

YearTable parse_year_file(std::string_view text, int year) {
    YearTable days;
    for (std::string_view line : split(text, '\n')) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#' || line == kHeader) continue;
        const std::vector<std::string_view> f = split(line, '\t');
        if (f.size() != kColumns) continue;
        const std::optional<hisab::Date> date = parse_date(f[0]);
        if (!date || date->year != year || !hisab::hijri::hijri_from_text(f[1])) continue;
        OfficialDay d{*date, std::string(f[1]), {}, {}};
        bool good = true;
        std::array<hisab::ClockMinute, 7> all{};
        for (std::size_t i = 0; i < all.size() && good; ++i) {
            const std::optional<hisab::ClockMinute> m = parse_minute(f[2 + i]);
            if (m) all[i] = *m;
            good = m.has_value();
        }
        if (!good) continue;
        d.imsak = all[0];
        std::copy(all.begin() + 1, all.end(), d.minute.begin());
        days.insert_or_assign(*date, std::move(d));
    }
    return days;
}

Store::Store(std::string dir) : dir_(std::move(dir)) {}

std::string Store::year_path(std::string_view zone, int year) const {
    const std::optional<std::string> name = year_file_name(zone, year);
    if (!name || dir_.empty()) return {};
    return QDir(q(dir_)).filePath(q(*name)).toStdString();
}

const YearTable& Store::year_table(std::string_view zone, int year) const {
    static const YearTable kNone;
    const std::string path = year_path(zone, year);
    if (path.empty()) return kNone;
    Cached& c = cache_[path];
    // The file's time to the nanosecond and its size: a file replaced by
    // another process (or by an earlier merge) is read again.
    std::error_code ec;
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    const bool is_file = std::filesystem::is_regular_file(file, ec);
    const long long stamp =
        is_file ? static_cast<long long>(std::filesystem::last_write_time(file, ec).time_since_epoch().count()) : 0;
    const long long size = is_file ? static_cast<long long>(std::filesystem::file_size(file, ec)) : -1;
    if (stamp == c.stamp && size == c.size) return c.days;
    c = Cached{stamp, size, {}};
    QFile f(q(path));
    if (is_file && f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        c.days = parse_year_file(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), year);
    }
    return c.days;
}

std::optional<OfficialDay> Store::day(std::string_view zone, const hisab::Date& date) const {
    const YearTable& days = year_table(zone, date.year);
    const auto it = days.find(date);
    if (it == days.end()) return std::nullopt;
    return it->second;
}

std::string Store::merge(std::string_view zone, int year, const std::vector<OfficialDay>& days,
                         const std::vector<hisab::Date>& drop) const {
    const std::string path = year_path(zone, year);
    if (path.empty()) return said(QT_TRANSLATE_NOOP("rasmi", "folder jadual rasmi tidak diketahui"));
    YearTable next = year_table(zone, year);
    const YearTable before = next;
    for (const hisab::Date& d : drop) next.erase(d);
    for (const OfficialDay& d : days) {
        if (d.date.year == year) next.insert_or_assign(d.date, d);
    }
    if (next == before && QFileInfo::exists(q(path))) return {};
    if (!QDir().mkpath(q(dir_))) return said(QT_TRANSLATE_NOOP("rasmi", "folder %1 tidak dapat dibuat"), {dir_});
    QSaveFile f(q(path));
    if (!f.open(QIODevice::WriteOnly)) return said(QT_TRANSLATE_NOOP("rasmi", "fail %1 tidak dapat dibuka untuk ditulis"), {path});
    const std::string text = year_file_text(*known_zone(zone), year, next);
    if (f.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) || !f.commit())
        return said(QT_TRANSLATE_NOOP("rasmi", "fail %1 tidak dapat ditulis"), {path});
    // Read afresh next time, whatever the file's time says.
    cache_.erase(path);
    return {};
}

hisab::DayTimes day_times_of(const OfficialDay& d) {
    hisab::DayTimes t;
    t.minute = d.minute;
    for (std::size_t i = 0; i < t.minute.size(); ++i) t.hours[i] = t.minute[i].hour + t.minute[i].minute / 60.0;
    return t;
}

std::optional<OfficialDay> official_day(const Store* store, const hisab::Date& date, const hisab::Method& method) {
    if (!store || method.kaedah != hisab::Kaedah::jakim || method.zone.empty()) return std::nullopt;
    return store->day(method.zone, date);
}

std::optional<hisab::DayTimes> day_times(const Store* store, const hisab::Place& place, const hisab::Date& date,
                                         const hisab::Method& method) {
    if (const std::optional<OfficialDay> d = official_day(store, date, method)) return day_times_of(*d);
    return hisab::day_times(place, date, method);
}

}  // namespace rasmi

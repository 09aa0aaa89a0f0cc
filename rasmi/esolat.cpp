#include "rasmi/esolat.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>

#include "gazetteer/lookup.h"
#include "hisab/calendar.h"
#include "hisab/hijri.h"

namespace rasmi {
namespace {

// A message in the user's language: its text is marked for the translator
// (context "rasmi"), its %1, %2 ... are filled with `args`.
std::string said(const char* malay, const std::vector<std::string>& args = {}) {
    return gazetteer::filled(QCoreApplication::translate("rasmi", malay).toStdString(), args);
}

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The answer's keys of Imsak and the six prayers, and their Malay names.
struct TimeKey {
    const char* key;
    const char* name;
};
constexpr std::array<TimeKey, 7> kTimes = {{{"imsak", "Imsak"},
                                            {"fajr", "Subuh"},
                                            {"syuruk", "Syuruk"},
                                            {"dhuhr", "Zohor"},
                                            {"asr", "Asar"},
                                            {"maghrib", "Maghrib"},
                                            {"isha", "Isyak"}}};

std::string two(int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); }
std::string date_text(const hisab::Date& d) { return std::to_string(d.year) + "-" + two(d.month) + "-" + two(d.day); }

bool digits(const QString& s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "01-Mar-2023".
std::optional<hisab::Date> parse_date(const QString& s) {
    if (s.size() != 11 || s[2] != u'-' || s[6] != u'-' || !digits(s.mid(0, 2)) || !digits(s.mid(7, 4)))
        return std::nullopt;
    const QString mon = s.mid(3, 3);
    const auto it = std::find_if(kMonths.begin(), kMonths.end(),
                                 [&](const char* m) { return mon.compare(QLatin1String(m), Qt::CaseInsensitive) == 0; });
    if (it == kMonths.end()) return std::nullopt;
    const hisab::Date d{s.mid(7, 4).toInt(), static_cast<int>(it - kMonths.begin()) + 1, s.mid(0, 2).toInt()};
    // A published table is of this era: a year such as 0023 is a misprint,
    // and the store names its files by four-digit years.
    if (d.year < 1900 || d.year > 2200) return std::nullopt;
    if (d.day < 1 || d.day > hisab::days_in_month(d.year, d.month)) return std::nullopt;
    return d;
}

// "HH:MM:SS" (or "HH:MM"), on the 24-hour clock.
std::optional<hisab::ClockMinute> parse_time(const QJsonValue& v) {
    if (!v.isString()) return std::nullopt;
    const QString s = v.toString();
    if ((s.size() != 8 && s.size() != 5) || s[2] != u':' || !digits(s.mid(0, 2)) || !digits(s.mid(3, 2)))
        return std::nullopt;
    if (s.size() == 8 && (s[5] != u':' || !digits(s.mid(6, 2)) || s.mid(6, 2).toInt() > 59)) return std::nullopt;
    const hisab::ClockMinute m{s.mid(0, 2).toInt(), s.mid(3, 2).toInt()};
    if (m.hour > 23 || m.minute > 59) return std::nullopt;
    return m;
}

int minutes_of(hisab::ClockMinute m) { return m.hour * 60 + m.minute; }

// Why a day read from the answer is plainly misprinted; empty when it is not.
std::string misprint(const std::array<hisab::ClockMinute, 7>& t, const std::string& zone, const hisab::Date& date) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (minutes_of(t[i]) == 0) return std::string(kTimes[i].name) + " 00:00";
    }
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (minutes_of(t[i]) <= minutes_of(t[i - 1]))
            return said(QT_TRANSLATE_NOOP("rasmi", "%1 %2 tidak selepas %3 %4"), {kTimes[i].name, minute_text(t[i]), kTimes[i - 1].name, minute_text(t[i - 1])});
    }
    const std::optional<hisab::DayTimes> computed = hisab::day_times({}, date, {hisab::Kaedah::jakim, zone});
    if (!computed) return {};
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Imsak is ten minutes before Subuh.
        const int expected = i == 0 ? minutes_of(computed->minute[0]) - 10 : minutes_of(computed->minute[i - 1]);
        if (std::abs(minutes_of(t[i]) - expected) > kMostMinutesOff) {
            const hisab::ClockMinute e{expected / 60, expected % 60};
            return said(QT_TRANSLATE_NOOP("rasmi", "%1 %2 jauh daripada kiraan %3"), {kTimes[i].name, minute_text(t[i]), minute_text(e)});
        }
    }
    return {};
}

Table refuse(std::string why) {
    Table t;
    t.error = std::move(why);
    return t;
}

// A value of the answer as a message quotes it: at most 40 characters, and
// no control character (a line break would split the one line).
std::string text_of(const QJsonValue& v) {
    if (!v.isString()) return "(tiada)";
    QString s = v.toString().left(40);
    for (QChar& c : s)
        if (c.category() == QChar::Other_Control) c = u'?';
    return "\"" + s.toStdString() + "\"";
}

}  // namespace

Table read_esolat(const QByteArray& json, const Expected& expected) {
    QJsonParseError parse_error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parse_error);
    if (parse_error.error != QJsonParseError::NoError)
        return refuse(said(QT_TRANSLATE_NOOP("rasmi", "bukan JSON yang sah (rosak pada bait %1)"), {std::to_string(parse_error.offset)}));
    if (!doc.isObject()) return refuse(said(QT_TRANSLATE_NOOP("rasmi", "bukan jawapan e-solat (bukan objek JSON)")));
    const QJsonObject root = doc.object();

    const QString status = root.value(QLatin1String("status")).toString();
    if (!status.startsWith(QLatin1String("OK"))) return refuse(said(QT_TRANSLATE_NOOP("rasmi", "status jawapan bukan OK: %1"), {text_of(root.value(QLatin1String("status")))}));

    const QJsonValue zone_value = root.value(QLatin1String("zone"));
    const std::optional<std::string> zone =
        zone_value.isString() ? known_zone(zone_value.toString().toStdString()) : std::nullopt;
    if (!zone) return refuse(said(QT_TRANSLATE_NOOP("rasmi", "zon tidak dikenali: %1"), {text_of(zone_value)}));
    if (expected.zone && *expected.zone != *zone)
        return refuse(said(QT_TRANSLATE_NOOP("rasmi", "jawapan bagi zon %1, bukan zon %2 yang diminta"), {*zone, *expected.zone}));

    const QJsonValue days_value = root.value(QLatin1String("prayerTime"));
    if (!days_value.isArray() || days_value.toArray().isEmpty()) return refuse(said(QT_TRANSLATE_NOOP("rasmi", "tiada hari dalam prayerTime")));
    const QJsonArray days = days_value.toArray();

    // The period the answer states: a month or a year holds only its own days.
    const QString period = root.value(QLatin1String("periodType")).toString();
    std::optional<hisab::Date> first_date;

    Table out;
    out.zone = *zone;
    std::set<hisab::Date> seen;
    for (const QJsonValue& v : days) {
        const QJsonObject day = v.toObject();
        const QJsonValue date_value = day.value(QLatin1String("date"));
        const std::optional<hisab::Date> date = parse_date(date_value.toString());
        if (!v.isObject() || !date) return refuse(said(QT_TRANSLATE_NOOP("rasmi", "tarikh hari tidak sah: %1"), {text_of(date_value)}));
        if (!seen.insert(*date).second) return refuse(said(QT_TRANSLATE_NOOP("rasmi", "hari %1 tercatat lebih daripada sekali"), {date_text(*date)}));
        if (!first_date) first_date = *date;
        const bool same_year = date->year == first_date->year;
        if ((period == QLatin1String("month") && (!same_year || date->month != first_date->month)) ||
            (period == QLatin1String("year") && !same_year))
            return refuse(said(QT_TRANSLATE_NOOP("rasmi", "hari %1 di luar tempoh jawapan (%2 %3)"), {date_text(*date), period.toStdString(), date_text(*first_date).substr(0, period == QLatin1String("month") ? 7 : 4)}));
        if (expected.span && (*date < expected.span->first || expected.span->second < *date))
            return refuse(said(QT_TRANSLATE_NOOP("rasmi", "hari %1 di luar tempoh yang diminta (%2 hingga %3)"), {date_text(*date), date_text(expected.span->first), date_text(expected.span->second)}));

        std::array<hisab::ClockMinute, 7> t{};
        std::string why;
        for (std::size_t i = 0; i < kTimes.size() && why.empty(); ++i) {
            const QJsonValue tv = day.value(QLatin1String(kTimes[i].key));
            if (const std::optional<hisab::ClockMinute> m = parse_time(tv)) t[i] = *m;
            else why = said(QT_TRANSLATE_NOOP("rasmi", "%1 tidak sah: %2"), {kTimes[i].name, text_of(tv)});
        }
        const QString hijri = day.value(QLatin1String("hijri")).toString();
        if (why.empty() && !hisab::hijri::hijri_from_text(hijri.toStdString())) why = said(QT_TRANSLATE_NOOP("rasmi", "tarikh hijri tidak sah: %1"), {text_of(day.value(QLatin1String("hijri")))});
        if (why.empty()) why = misprint(t, *zone, *date);
        if (!why.empty()) {
            out.misprints.push_back({*date, why});
            continue;
        }
        OfficialDay d{*date, hijri.toStdString(), t[0], {}};
        std::copy(t.begin() + 1, t.end(), d.minute.begin());
        out.days.push_back(std::move(d));
    }
    std::sort(out.days.begin(), out.days.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
    std::sort(out.misprints.begin(), out.misprints.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
    return out;
}

StoreResult store_table(const Store& store, const Table& table) {
    std::map<int, std::pair<std::vector<OfficialDay>, std::vector<hisab::Date>>> by_year;
    for (const OfficialDay& d : table.days) by_year[d.date.year].first.push_back(d);
    for (const Misprint& m : table.misprints) by_year[m.date.year].second.push_back(m.date);
    StoreResult r;
    for (const auto& [year, part] : by_year) {
        r.error = store.merge(table.zone, year, part.first, part.second);
        if (!r.error.empty()) return r;
        r.years.push_back(year);
    }
    return r;
}

}  // namespace rasmi

#include "jadual/table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "gazetteer/gazetteer.h"
#include "hisab/qibla.h"
#include "i18n/calendar_words.h"
#include "i18n/prayer_names.h"
#include "jadual/words.h"

namespace jadual {
namespace {

// The text table's words are the user's language; the other formats are
// for programs and keep theirs in every language.
// Each prayer's name as shown (table heading, calendar event), and in lower
// case as a key (header rows, JSON, event identifiers).
std::string_view prayer_shown(std::size_t i) { return hisab::prayer_name(static_cast<hisab::Prayer>(i)); }
std::string prayer_key(std::size_t i) {
    std::string key(prayer_shown(i));
    // The cast to unsigned char is needed because tolower is undefined for negative char values
    // other than EOF.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// What a table shows for a prayer the sun never reaches that day.
constexpr const char* kNoTime = "-";
constexpr const char* kNoTimeNote =
    QT_TRANSLATE_NOOP("jadual", "Nota: \"-\" bermaksud matahari tidak sampai ke sudut waktu itu pada hari itu.");

constexpr const char* kTimeZone = "Asia/Kuala_Lumpur";
constexpr const char* kUidDomain = "waktusolat.github.io";

std::string bulan_name(int month) { return i18n::month_name(month).toStdString(); }

std::string period_text(Period period, Date start) {
    switch (period) {
        case Period::Month:
            return bulan_name(start.month) + " " + std::to_string(start.year);
        case Period::Year:
            return words(QT_TRANSLATE_NOOP("jadual", "Tahun %1"), {std::to_string(start.year)});
        case Period::Today:
        case Period::Day:
            break;
    }
    return std::to_string(start.day) + " " + bulan_name(start.month) + " " + std::to_string(start.year);
}

// With `translated` the words of a table to read, else those of the formats
// that are the same in every language (the calendar's place).
std::string coord_text(const Coord& c, bool translated) {
    static constexpr const char* kDeg = "\u00B0";  // °
    static constexpr const char* kMin = "\u2032";  // ′
    // North and east, by their letters.
    return std::to_string(c.latd) + kDeg + std::to_string(c.latm) + kMin + " " + words(translated, QT_TRANSLATE_NOOP("jadual", "U")) +
           ", " + std::to_string(c.longd) + kDeg + std::to_string(c.longm) + kMin + " " +
           words(translated, QT_TRANSLATE_NOOP("jadual", "T"));
}

// "Kuala Lumpur, W. Persekutuan": the names that are known, or nothing.
std::string place_names(const Location& where) {
    std::string place(gazetteer::trim_blanks(where.bandar));
    const std::string_view negeri = gazetteer::trim_blanks(where.negeri);
    if (!negeri.empty()) place += (place.empty() ? "" : ", ") + std::string(negeri);
    return place;
}

// "Kuala Lumpur, W. Persekutuan (3°9′ U, 101°42′ T)" or the coordinates alone.
std::string place_text(const Location& where, bool translated) {
    const std::string names = place_names(where);
    const std::string coord = coord_text(where.coord, translated);
    return names.empty() ? coord : names + " (" + coord + ")";
}

std::string zone_text(const gazetteer::Zone& z, bool translated) {
    return words(translated, QT_TRANSLATE_NOOP("jadual", "zon %1 (%2)"), {z.code, z.kawasan});
}

// The place of the subject in words: what the heading and the calendar name.
std::string subject_text(const Subject& s, bool translated) {
    std::string text;
    if (s.place) text = s.zone ? place_names(*s.place) : place_text(*s.place, translated);
    if (s.zone) text += (text.empty() ? "" : ", ") + zone_text(*s.zone, translated);
    return text;
}

std::string two(int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); }

std::string cell(const std::optional<hisab::ClockMinute>& m) { return m ? hisab::waktu_str(*m) : kNoTime; }

// The Hijri date in words for a reader ("1 Ramadan 1444"), or in JAKIM's
// form for a program ("1444-09-01").
std::string hijri_words(const DayRow& row) { return row.hijri ? hisab::hijri::hijri_words(*row.hijri) : kNoTime; }
std::string hijri_form(const DayRow& row) { return row.hijri ? hisab::hijri::hijri_text(*row.hijri) : kNoTime; }

bool any_unreached(const std::vector<DayRow>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const DayRow& r) {
        return std::any_of(r.minute.begin(), r.minute.end(), [](const auto& m) { return !m.has_value(); });
    });
}

using Cells = std::vector<std::string>;

// One row of the aligned table: each column padded to its width, two blanks
// between columns, nothing after the last.
void append_aligned(std::string& out, const Cells& cells, const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        line += cells[i];
        if (i + 1 < cells.size()) line.append(widths[i] - cells[i].size() + 2, ' ');
    }
    out += line;
    out += '\n';
}

// The date and the six times, the columns every format shares.
Cells time_cells(const DayRow& row) {
    Cells cells{date_text(row.date)};
    for (const auto& m : row.minute) cells.push_back(cell(m));
    return cells;
}

// The text table's row: the date, the Hijri date, Imsak, the six times.
Cells teks_cells(const DayRow& row) {
    Cells cells = time_cells(row);
    cells.insert(cells.begin() + 1, {hijri_words(row), cell(row.imsak)});
    return cells;
}

std::optional<std::string> qibla_line(const Subject& subject, Date date) {
    const auto q = subject_qibla(subject, date);
    if (!q) return std::nullopt;
    return words(QT_TRANSLATE_NOOP("jadual", "Kiblat %1"), {hisab::qibla_text(*q)});
}

std::string write_teks(const Subject& subject, Period period, const std::vector<DayRow>& rows) {
    Cells header{words(QT_TRANSLATE_NOOP("jadual", "Tarikh")), words(QT_TRANSLATE_NOOP("jadual", "Hijri")),
                 words(QT_TRANSLATE_NOOP("jadual", "Imsak"))};
    for (std::size_t i = 0; i < hisab::kPrayerCount; ++i)
        header.push_back(i18n::prayer_name(static_cast<hisab::Prayer>(i)).toStdString());
    std::vector<std::size_t> widths;
    for (const std::string& h : header) widths.push_back(h.size());
    std::vector<Cells> cells;
    for (const DayRow& row : rows) {
        cells.push_back(teks_cells(row));
        for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = std::max(widths[i], cells.back()[i].size());
    }
    std::string out = heading(subject) + "\n" + period_text(period, rows.front().date) + "\n";
    if (const auto q = qibla_line(subject, rows.front().date)) out += *q + "\n";
    out += "\n";
    append_aligned(out, header, widths);
    for (const auto& c : cells) append_aligned(out, c, widths);
    if (any_unreached(rows)) out += "\n" + words(kNoTimeNote) + "\n";
    return out;
}

// Header and rows with `sep` between fields and `eol` after each line; with
// `extra`, the Hijri date and Imsak follow the six times (the tab-separated
// table keeps its seven columns).
std::string write_separated(const std::vector<DayRow>& rows, char sep, const char* eol, bool quote, bool extra) {
    Cells header{"tarikh"};
    for (std::size_t i = 0; i < hisab::kPrayerCount; ++i) header.push_back(prayer_key(i));
    if (extra) header.insert(header.end(), {"hijri", "imsak"});
    auto append = [&](std::string& out, const Cells& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) out += sep;
            out += quote ? csv_field(cells[i]) : cells[i];
        }
        out += eol;
    };
    std::string out;
    append(out, header);
    for (const DayRow& row : rows) {
        Cells cells = time_cells(row);
        if (extra) cells.insert(cells.end(), {hijri_form(row), cell(row.imsak)});
        append(out, cells);
    }
    return out;
}

// The length is passed because a string_view need not end in a null byte.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QJsonObject json_object(std::initializer_list<std::pair<const char*, QJsonValue>> fields) {
    QJsonObject o;
    for (const auto& [key, value] : fields) o.insert(QLatin1String(key), value);
    return o;
}

std::string write_json(const Subject& subject, const std::vector<DayRow>& rows) {
    QJsonValue lokasi(QJsonValue::Null), zon(QJsonValue::Null);
    if (subject.place) {
        const Coord& c = subject.place->coord;
        lokasi = json_object({{"negeri", q(gazetteer::trim_blanks(subject.place->negeri))},
                              {"bandar", q(gazetteer::trim_blanks(subject.place->bandar))},
                              {"latd", c.latd},
                              {"latm", c.latm},
                              {"longd", c.longd},
                              {"longm", c.longm}});
    }
    if (subject.zone) {
        zon = json_object({{"kod", q(subject.zone->code)},
                           {"negeri", q(subject.zone->negeri)},
                           {"kawasan", q(subject.zone->kawasan)}});
    }
    auto minute_value = [](const std::optional<hisab::ClockMinute>& m) {
        return m ? QJsonValue(q(hisab::waktu_str(*m))) : QJsonValue();
    };
    QJsonArray days;
    for (const DayRow& row : rows) {
        QJsonObject day = json_object({{"tarikh", q(date_text(row.date))}});
        for (std::size_t i = 0; i < row.minute.size(); ++i)
            day.insert(QString::fromStdString(prayer_key(i)), minute_value(row.minute[i]));
        day.insert(QLatin1String("hijri"), row.hijri ? QJsonValue(q(hisab::hijri::hijri_text(*row.hijri))) : QJsonValue());
        day.insert(QLatin1String("imsak"), minute_value(row.imsak));
        days.append(day);
    }
    // Degrees from true north, to two decimals.
    const auto qibla = subject_qibla(subject, rows.front().date);
    const QJsonObject doc = json_object(
        {{"kaedah", QString::fromUtf8(hisab::kaedah_text(subject.method.kaedah))},
         {"lokasi", lokasi},
         {"zon", zon},
         {"kiblat", qibla ? QJsonValue(std::round(*qibla * 100.0) / 100.0) : QJsonValue()},
         {"hari", days}});
    return QJsonDocument(doc).toJson(QJsonDocument::Indented).toStdString();
}

// The later dash goes first so that the earlier index still holds: 2024-03-09 becomes 2024-0309,
// then 20240309.
std::string compact_date(Date d) { return date_text(d).erase(7, 1).erase(4, 1); }

// Lower-case letters and digits, runs of anything else as one '-'.
std::string slug(std::string_view s) {
    std::string out;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        // The 0x80 test keeps the bytes of UTF-8 sequences out whatever the locale says, so an
        // accented letter counts as a separator.
        if (std::isalnum(b) && b < 0x80) {
            out.push_back(static_cast<char>(std::tolower(b)));
        } else if (!out.empty() && out.back() != '-') {
            // No dash is added at the start or after another dash, so "W. Persekutuan" gives
            // "w-persekutuan".
            out.push_back('-');
        }
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

// What tells one subject's events from another's in their identifiers: the
// zone, else the method and the town or the coordinates.
std::string uid_subject(const Subject& s) {
    // A subject without a method zone must have a place, because it is dereferenced below.
    if (!s.method.zone.empty()) return slug(s.method.zone);
    std::string id = s.method.kaedah == hisab::Kaedah::jakim ? "jakim-" : "";
    const Coord& c = s.place->coord;
    const std::string names = slug(place_names(*s.place));
    // The prefix keeps the two methods apart for the same town. Without names, 3°9′ and 101°42′
    // give "3-9n-101-42e".
    return id + (names.empty() ? std::to_string(c.latd) + "-" + std::to_string(c.latm) + "n-" +
                                     std::to_string(c.longd) + "-" + std::to_string(c.longm) + "e"
                               : names);
}

std::string write_ics(const Subject& subject, const std::vector<DayRow>& rows) {
    const std::string place = subject_text(subject, false) +
                              (subject.method.kaedah == hisab::Kaedah::jakim ? ", kaedah JAKIM" : "");
    const std::string stamp = compact_date(rows.front().date) + "T000000Z";
    const std::string uid_tail = uid_subject(subject) + "@" + kUidDomain;
    std::string out;
    for (const char* l : {"BEGIN:VCALENDAR", "VERSION:2.0"}) out += ics_line(l);
    out += ics_line(std::string("PRODID:-//Waktu Solat//jadual ") + JADUAL_VERSION + "//MS");
    out += ics_line("CALSCALE:GREGORIAN");
    out += ics_line("METHOD:PUBLISH");
    out += ics_line("X-WR-CALNAME:" + ics_text("Waktu solat " + place));
    out += ics_line(std::string("X-WR-TIMEZONE:") + kTimeZone);
    // Malaysia keeps UTC+8 all year, without daylight saving.
    for (const char* l : {"BEGIN:VTIMEZONE", "TZID:Asia/Kuala_Lumpur", "BEGIN:STANDARD", "DTSTART:19700101T000000",
                          "TZOFFSETFROM:+0800", "TZOFFSETTO:+0800", "TZNAME:MYT", "END:STANDARD", "END:VTIMEZONE"})
        out += ics_line(l);
    for (const DayRow& row : rows) {
        // The times are on the clock of UTC+8. Far from it (a place outside
        // Malaysia), a day's later prayers can pass midnight and show an
        // earlier hour: such an event belongs to the next day. Hour 24 is
        // midnight at the end of the day, the next day's 00:MM, too.
        Date day = row.date;
        int last = -1;  // minute of the day of the event before
        for (std::size_t i = 0; i < row.minute.size(); ++i) {
            if (!row.minute[i]) continue;
            const hisab::ClockMinute m = *row.minute[i];
            int at = m.hour * 60 + m.minute;
            if (at < last) day = next_day(day);
            last = at;
            const Date on = at >= 24 * 60 ? next_day(day) : day;
            at %= 24 * 60;
            const std::string start = compact_date(on) + "T" + two(at / 60) + two(at % 60) + "00";
            out += ics_line("BEGIN:VEVENT");
            out += ics_line("UID:" + compact_date(row.date) + "-" + prayer_key(i) + "-" + uid_tail);
            out += ics_line("DTSTAMP:" + stamp);
            out += ics_line(std::string("DTSTART;TZID=") + kTimeZone + ":" + start);
            out += ics_line("SUMMARY:" + std::string(prayer_shown(i)));
            // The day's Hijri date on each event; Imsak on Subuh's.
            std::string about = row.hijri ? hisab::hijri::hijri_words(*row.hijri) : "";
            if (i == hisab::SUBUH && row.imsak) about += (about.empty() ? "" : "\n") + ("Imsak " + cell(row.imsak));
            if (!about.empty()) out += ics_line("DESCRIPTION:" + ics_text(about));
            out += ics_line("LOCATION:" + ics_text(place));
            out += ics_line("TRANSP:TRANSPARENT");
            out += ics_line("END:VEVENT");
        }
    }
    out += ics_line("END:VCALENDAR");
    return out;
}

}  // namespace

// Both ends are inclusive. Month and Year ignore the day in start: any date in February 2024 gives
// 1 to 29 February.
std::pair<Date, Date> period_days(Period period, Date start) {
    switch (period) {
        case Period::Month:
            return {Date{start.year, start.month, 1},
                    Date{start.year, start.month, days_in_month(start.year, start.month)}};
        case Period::Year:
            return {Date{start.year, 1, 1}, Date{start.year, 12, 31}};
        case Period::Today:
        case Period::Day:
            break;
    }
    return {start, start};
}

void complete_row(const Subject& subject, DayRow& row) {
    if (!row.hijri) row.hijri = hisab::hijri::hijri_date(row.date, subject.hijri_correction);
    if (!row.imsak && row.minute[hisab::SUBUH]) row.imsak = hisab::imsak(*row.minute[hisab::SUBUH]);
}

std::optional<DayRow> computed_row(const Subject& subject, const hisab::Place& place, Date date) {
    // Each day on its own, as the program itself shows it on that date.
    const auto times = hisab::day_times(place, date, subject.method);
    if (!times) return std::nullopt;
    DayRow row{date, {}, {}, {}};
    for (std::size_t i = 0; i < row.minute.size(); ++i) {
        if (times->reached[i]) row.minute[i] = times->minute[i];
    }
    complete_row(subject, row);
    return row;
}

namespace {

// The engine's point of the subject: its place, or none for a zone alone.
std::optional<hisab::Place> subject_place(const Subject& subject) {
    if (!subject.place) return hisab::Place{};
    const Coord& c = subject.place->coord;
    return hisab::Place::from_dm(c.latd, c.latm, c.longd, c.longm);
}

}  // namespace

std::optional<std::vector<DayRow>> compute_rows(const Subject& subject, Period period, Date start,
                                                const DaySource& published) {
    const auto place = subject_place(subject);
    if (!place) return std::nullopt;
    const auto [first, last] = period_days(period, start);
    std::vector<DayRow> rows;
    for (Date d = first; d <= last; d = next_day(d)) {
        std::optional<DayRow> row = published ? published(subject, d) : std::nullopt;
        if (row) {
            complete_row(subject, *row);
        } else {
            row = computed_row(subject, *place, d);
            if (!row) return std::nullopt;
        }
        rows.push_back(*row);
    }
    return rows;
}

std::optional<double> subject_qibla(const Subject& subject, Date date) {
    const auto place = subject_place(subject);
    if (!place) return std::nullopt;
    return hisab::qibla_deg(*place, subject.method, date);
}

std::string heading(const Subject& subject) {
    std::string text = words(QT_TRANSLATE_NOOP("jadual", "Waktu solat bagi %1"), {subject_text(subject, true)});
    if (subject.method.kaedah == hisab::Kaedah::jakim) text += words(QT_TRANSLATE_NOOP("jadual", ", kaedah JAKIM"));
    return text;
}

// Quotes a field only when it holds a comma, a quote or a line break. Inner quotes are doubled, so
// a"b becomes "a""b".
std::string csv_field(std::string_view s) {
    if (s.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(s);
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// Ends the line with CRLF and folds it at 75 octets, each continuation starting with a blank. 160
// ASCII octets come out as 75, then a blank and 74, then a blank and 11.
std::string ics_line(std::string_view line) {
    constexpr std::size_t kMax = 75;
    std::string out;
    std::size_t room = kMax;  // octets left on this physical line
    while (line.size() > room) {
        // The loop condition makes line[cut] a valid index. Backing up over continuation bytes
        // keeps a UTF-8 character whole: with a two-byte character at 74 and 75, cut drops to 74
        // and the character moves to the next line. Stopping at 1 ensures that each pass removes
        // something.
        std::size_t cut = room;
        while (cut > 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        room = kMax - 1;  // the leading blank counts
    }
    out.append(line);
    return out + "\r\n";
}

// Escapes a value before it goes into ics_line: "Kuala Lumpur, W. Persekutuan" gets a backslash
// before its comma. A raw line break would end the property early, so LF becomes a backslash and
// n; CR is dropped, which turns CRLF into one such escape.
std::string ics_text(std::string_view s) {
    std::string out;
    for (const char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case ';': out += "\\;"; break;
            case ',': out += "\\,"; break;
            case '\n': out += "\\n"; break;
            case '\r': break;
            default: out += c;
        }
    }
    return out;
}

std::optional<std::string> write_table(const Subject& subject, Period period, Date start, Format format,
                                       const DaySource& published) {
    const auto rows = compute_rows(subject, period, start, published);
    if (!rows || rows->empty()) return std::nullopt;
    switch (format) {
        case Format::Tsv: return write_separated(*rows, '\t', "\n", false, false);
        case Format::Csv: return write_separated(*rows, ',', "\r\n", true, true);
        case Format::Json: return write_json(subject, *rows);
        case Format::Ics: return write_ics(subject, *rows);
        case Format::Teks: break;
    }
    return write_teks(subject, period, *rows);
}

DaySource official_source(const rasmi::Store& store) {
    return [&store](const Subject& subject, Date date) -> std::optional<DayRow> {
        const std::optional<rasmi::OfficialDay> d = rasmi::official_day(&store, date, subject.method);
        if (!d) return std::nullopt;
        DayRow row{date, {}, {}, d->imsak};
        for (std::size_t i = 0; i < row.minute.size(); ++i) row.minute[i] = d->minute[i];
        // "YYYY-MM-DD", as the store keeps it; a date it cannot hold is computed.
        row.hijri = hisab::hijri::hijri_from_text(d->hijri);
        return row;
    };
}

}  // namespace jadual

#include "jadual/run.h"

#include <QFile>

#include "gazetteer/gazetteer.h"
#include "gazetteer/lookup.h"
#include "jadual/table.h"
#include "gazetteer/zones.h"
#include "jadual/words.h"
#include "rasmi/esolat.h"

namespace jadual {

std::optional<Location> location_from_settings(const settings::Settings& s) {
    const std::optional<settings::CoordNumbers> n = settings::coord_numbers(s);
    if (!n) return std::nullopt;
    return Location{std::string(gazetteer::trim_blanks(s.negeri)), std::string(gazetteer::trim_blanks(s.bandar)),
                    Coord{(*n)[0], (*n)[1], (*n)[2], (*n)[3]}};
}

std::string version_text() { return std::string("jadual ") + JADUAL_VERSION; }

namespace {

std::string zone_lines() {
    std::string out;
    for (const gazetteer::Zone& z : gazetteer::zones())
        out += std::string(z.code) + "\t" + std::string(z.negeri) + "\t" + std::string(z.kawasan) + "\n";
    return out;
}

// Every town of the list, in list order: its name, its state and its zone.
std::string town_lines() {
    std::string out;
    for (const gazetteer::Town& t : gazetteer::towns()) {
        const std::string_view negeri = gazetteer::negeri_names()[static_cast<std::size_t>(t.negeri)];
        const std::string_view bandar = gazetteer::trim_blanks(gazetteer::list_name(t.row));
        out += std::string(bandar) + "\t" + std::string(negeri) + "\t" +
               std::string(gazetteer::town_zone(negeri, bandar).value_or("")) + "\n";
    }
    return out;
}

// The method at a place: the JAKIM method takes the zone picked for the
// town, else the zone of a listed town, and a place outside every zone as
// it is (the clock's rule).
Subject subject_at(const Location& where, hisab::Kaedah kaedah, const gazetteer::PickedZone& picked = {}) {
    Subject s{where, hisab::Method{kaedah, {}}, std::nullopt};
    if (kaedah == hisab::Kaedah::jakim) {
        if (const auto code = gazetteer::zone_for_town(where.negeri, where.bandar, picked)) {
            s.zone = gazetteer::find_zone(*code);
            if (s.zone) s.method.zone = std::string(s.zone->code);
        }
    }
    return s;
}

// Where the table went, and the days left out of it, one line each.
void report_stored(const rasmi::Store& store, const rasmi::Table& table, std::string& out, std::string& err) {
    for (const rasmi::Misprint& m : table.misprints)
        err += "jadual: " +
               words(QT_TRANSLATE_NOOP("jadual", "amaran: hari %1 zon %2 tidak disimpan (%3); hari itu dikira"),
                     {date_text(m.date), table.zone, m.why}) +
               "\n";
    if (table.days.empty()) return;
    std::vector<int> years;
    for (const rasmi::OfficialDay& d : table.days)
        if (years.empty() || years.back() != d.date.year) years.push_back(d.date.year);
    std::string paths;
    for (std::size_t i = 0; i < years.size(); ++i) paths += (i ? ", " : "") + store.year_path(table.zone, years[i]);
    out += words(QT_TRANSLATE_NOOP("jadual", "Jadual rasmi zon %1 disimpan: %2 hari, %3 hingga %4 (%5)"),
                 {table.zone, std::to_string(table.days.size()), date_text(table.days.front().date),
                  date_text(table.days.back().date), paths}) +
           "\n";
}

// The official tables are kept in the user's data folder: without one
// (no desktop names it) there is nowhere to keep them, which `err` is told.
bool store_has_folder(const rasmi::Store& store, std::string& err) {
    if (!store.dir().empty()) return true;
    err += "jadual: " +
           words(QT_TRANSLATE_NOOP("jadual", "folder data pengguna tidak diketahui; jadual rasmi tidak dapat disimpan")) +
           "\n";
    return false;
}

int import_table(const std::string& file, const Environment& env, std::string& out, std::string& err) {
    const rasmi::Store store(env.official_dir);
    if (!store_has_folder(store, err)) return kExitFailure;
    QFile f(QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly)) {
        err += "jadual: " + words(QT_TRANSLATE_NOOP("jadual", "fail %1 tidak dapat dibaca"), {gazetteer::quoted(file)}) + "\n";
        return kExitUsage;
    }
    const QByteArray bytes = f.read(rasmi::kMostAnswerBytes + 1);
    if (bytes.size() > rasmi::kMostAnswerBytes) {
        err += "jadual: " + words(QT_TRANSLATE_NOOP("jadual", "jadual %1 ditolak: fail terlalu besar"), {gazetteer::quoted(file)}) +
               "\n";
        return kExitUsage;
    }
    const rasmi::Table table = rasmi::read_esolat(bytes);
    if (!table.ok()) {
        err += "jadual: " +
               words(QT_TRANSLATE_NOOP("jadual", "jadual %1 ditolak: %2"), {gazetteer::quoted(file), table.error}) + "\n";
        return kExitUsage;
    }
    const rasmi::StoreResult stored = rasmi::store_table(store, table);
    if (!stored.error.empty()) {
        err += "jadual: " + stored.error + "\n";
        return kExitFailure;
    }
    report_stored(store, table, out, err);
    return kExitOk;
}

int fetch_table(const Options& o, const Environment& env, std::string& out, std::string& err) {
    const rasmi::Store store(env.official_dir);
    if (!store_has_folder(store, err)) return kExitFailure;
    std::string zone;
    if (o.zon) {
        zone = *o.zon;
    } else {
        const SettingsFile file = env.read_settings ? env.read_settings() : SettingsFile{};
        const auto code = gazetteer::town_zone(file.settings.negeri, file.settings.bandar);
        if (!code) {
            err += "jadual: " + words(QT_TRANSLATE_NOOP("jadual", "bandar dalam fail tetapan tiada zon JAKIM; gunakan --zon")) +
                   "\n";
            return kExitUsage;
        }
        zone = std::string(*code);
    }
    const int year = o.period == Period::Year ? o.date.year : env.today.year;
    std::string why;
    const auto request = rasmi::esolat_request(zone, year, env.today.year, rasmi::esolat_base(), &why);
    if (!request) {
        err += "jadual: " + why + "\n";
        return kExitUsage;
    }
    if (!env.fetch) {
        err += "jadual: " + words(QT_TRANSLATE_NOOP("jadual", "rangkaian tidak tersedia")) + "\n";
        return kExitFailure;
    }
    const rasmi::FetchOutcome got = rasmi::take_answer(store, *request, env.fetch(*request));
    switch (got.kind) {
        case rasmi::FetchOutcome::Kind::stored:
            report_stored(store, got.table, out, err);
            return kExitOk;
        case rasmi::FetchOutcome::Kind::refused:
            err += "jadual: " + got.error + "\n";
            return kExitUsage;
        case rasmi::FetchOutcome::Kind::network:
        case rasmi::FetchOutcome::Kind::store_failed:
            break;
    }
    err += "jadual: " + got.error + "\n";
    return kExitFailure;
}

}  // namespace

int run(const std::vector<std::string>& args, const Environment& env, std::string& out, std::string& err) {
    out.clear();
    auto fail = [&err](const std::string& message) {
        err += "jadual: " + message + "\n";
        return kExitUsage;
    };

    // The language first: every word after it is in that language.
    const BahasaArg asked = bahasa_arg(args);
    if (!asked.error.empty()) return fail(asked.error);
    const settings::Bahasa bahasa = asked.bahasa    ? *asked.bahasa
                                    : env.read_language ? env.read_language()
                                                        : settings::Bahasa::ms;
    if (env.use_language) env.use_language(bahasa);

    const ParseResult parsed = parse_args(args);
    if (!parsed.ok()) return fail(parsed.error);
    const Options& o = parsed.options;
    if (o.help) {
        out = help_text();
        return kExitOk;
    }
    if (o.version) {
        out = version_text() + "\n";
        return kExitOk;
    }
    if (o.senarai_zon) {
        out = zone_lines();
        return kExitOk;
    }
    if (o.senarai_bandar) {
        out = town_lines();
        return kExitOk;
    }
    if (o.import_file) return import_table(*o.import_file, env, out, err);
    if (o.muat_turun) return fetch_table(o, env, out, err);

    Date start = o.date;
    if (o.period == Period::Today) {
        start = env.today;
        if (start.year < kMinYear || start.year > kMaxYear)
            return fail(words(QT_TRANSLATE_NOOP("jadual", "tarikh hari ini %1 di luar julat tahun %2 hingga %3; gunakan --tarikh"),
                              {date_text(start), std::to_string(kMinYear), std::to_string(kMaxYear)}));
    }

    Subject subject;
    std::string warning;
    if (o.zon) {
        subject.method = hisab::Method{hisab::Kaedah::jakim, *o.zon};
        subject.zone = gazetteer::find_zone(*o.zon);
    } else if (o.bandar) {
        const gazetteer::LookupResult found = gazetteer::lookup_bandar(o.negeri, *o.bandar);
        if (!found.location) {
            // The gazetteer's line in the tool's language.
            if (!found.why.text) return fail(found.error);
            return fail(gazetteer::filled(QCoreApplication::translate("gazetteer", found.why.text).toStdString(),
                                          found.why.args));
        }
        subject = subject_at(*found.location, o.kaedah);
    } else if (o.koordinat) {
        subject = Subject{Location{"", "", *o.koordinat}, hisab::Method{o.kaedah, {}}, std::nullopt};
    } else {
        // The place, the method and the zone of the clock's settings, each
        // unless given here.
        Location where = gazetteer::default_location();
        if (env.read_settings) {
            const SettingsFile file = env.read_settings();
            const auto from_file = location_from_settings(file.settings);
            if (from_file) where = *from_file;
            if (!from_file || file.location_refused)
                warning = "jadual: " +
                          words(QT_TRANSLATE_NOOP("jadual", "koordinat lokasi dalam %1 tidak sah; Kuala Lumpur digunakan"),
                                {file.path}) +
                          "\n";
            if (!file.prefs_ok && !o.kaedah_given)
                warning += "jadual: " +
                           words(QT_TRANSLATE_NOOP("jadual", "fail tetapan %1 tidak dapat dibaca sepenuhnya; nilai lalai "
                                                             "digunakan bagi yang tidak sah"),
                                 {file.prefs_path}) +
                           "\n";
            const settings::Preferences& p = file.prefs;
            subject = subject_at(where, o.kaedah_given ? o.kaedah : p.kaedah, {p.zon, p.zon_negeri, p.zon_bandar});
        } else {
            subject = subject_at(where, o.kaedah);
        }
    }

    const rasmi::Store official(env.official_dir);
    const auto table = write_table(subject, o.period, start, o.format,
                                   env.official_dir.empty() ? DaySource{} : official_source(official));
    if (!table) {
        err += "jadual: " + words(QT_TRANSLATE_NOOP("jadual", "waktu tidak dapat dikira bagi lokasi dan tarikh itu")) + "\n";
        return kExitFailure;
    }
    err += warning;
    out = *table;
    return kExitOk;
}

}  // namespace jadual

#include "jadual/run.h"

#include "jadual/table.h"

namespace jadual {

std::optional<Location> location_from_settings(const settings::Settings& s) {
    const auto latd = settings::coord_value(s.latd), latm = settings::coord_value(s.latm);
    const auto longd = settings::coord_value(s.longd), longm = settings::coord_value(s.longm);
    if (!latd || !latm || !longd || !longm) return std::nullopt;
    return Location{std::string(trim_blanks(s.negeri)), std::string(trim_blanks(s.bandar)),
                    Coord{*latd, *latm, *longd, *longm}};
}

int run(const std::vector<std::string>& args, const Environment& env, std::string& out, std::string& err) {
    out.clear();
    auto fail = [&err](const std::string& message) {
        err += "jadual: " + message + "\n";
        return kExitUsage;
    };

    const ParseResult parsed = parse_args(args);
    if (!parsed.ok()) return fail(parsed.error);
    const Options& o = parsed.options;
    if (o.help) {
        out = help_text();
        return kExitOk;
    }

    Date start = o.date;
    if (o.period == Period::Today) {
        start = env.today;
        if (start.year < kMinYear || start.year > kMaxYear)
            return fail("tarikh hari ini " + date_text(start) + " di luar julat tahun " +
                        std::to_string(kMinYear) + " hingga " + std::to_string(kMaxYear) + "; gunakan --tarikh");
    }

    Location where;
    std::string warning;
    if (o.bandar) {
        const LookupResult found = lookup_bandar(o.negeri, *o.bandar);
        if (!found.location) return fail(found.error);
        where = *found.location;
    } else if (o.koordinat) {
        where = Location{"", "", *o.koordinat};
    } else if (env.read_settings) {
        const SettingsFile file = env.read_settings();
        if (const auto from_file = location_from_settings(file.settings)) {
            where = *from_file;
        } else {
            where = kuala_lumpur();
            warning = "jadual: koordinat lokasi dalam " + file.path + " tidak sah; Kuala Lumpur digunakan\n";
        }
    } else {
        where = kuala_lumpur();
    }

    const auto table = write_table(where, o.period, start, o.format);
    if (!table) {
        err += "jadual: waktu tidak dapat dikira bagi lokasi dan tarikh itu\n";
        return kExitFailure;
    }
    err += warning;
    out = *table;
    return kExitOk;
}

}  // namespace jadual

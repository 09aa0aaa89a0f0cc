#include "jadual/options.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>

#include "gazetteer/gazetteer.h"
#include "settings/settings.h"

namespace jadual {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool all_digits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), is_digit); }

// Decimal digits to a number, held at 9999 so that long inputs cannot overflow;
// every caller's range lies far below that.
int digits_value(std::string_view s) {
    int v = 0;
    for (char c : s) v = std::min(v * 10 + (c - '0'), 9999);
    return v;
}

// The user's text inside an error line: quoted, and with control characters
// shown as '?' so that the message stays one line whatever was typed.
std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        out.push_back(b < 0x20 || b == 0x7f ? '?' : c);
    }
    out.push_back('"');
    return out;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

std::string year_range_text() {
    return std::to_string(kMinYear) + " hingga " + std::to_string(kMaxYear);
}

bool year_in_range(int y) { return y >= kMinYear && y <= kMaxYear; }

// "YYYY-MM-DD" / "YYYY-MM" / "YYYY" with fixed widths; error text or empty.
std::string parse_tarikh(std::string_view v, Date& out) {
    const std::string bad = "tarikh tidak sah: " + quoted(v) + " (gunakan YYYY-MM-DD)";
    if (v.size() != 10 || v[4] != '-' || v[7] != '-' || !all_digits(v.substr(0, 4)) ||
        !all_digits(v.substr(5, 2)) || !all_digits(v.substr(8, 2)))
        return bad;
    const Date d{digits_value(v.substr(0, 4)), digits_value(v.substr(5, 2)), digits_value(v.substr(8, 2))};
    if (!year_in_range(d.year)) return "tahun di luar julat " + year_range_text() + ": " + quoted(v);
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > days_in_month(d.year, d.month)) return bad;
    out = d;
    return {};
}

std::string parse_bulan(std::string_view v, Date& out) {
    const std::string bad = "bulan tidak sah: " + quoted(v) + " (gunakan YYYY-MM)";
    if (v.size() != 7 || v[4] != '-' || !all_digits(v.substr(0, 4)) || !all_digits(v.substr(5, 2)))
        return bad;
    const Date d{digits_value(v.substr(0, 4)), digits_value(v.substr(5, 2)), 1};
    if (!year_in_range(d.year)) return "tahun di luar julat " + year_range_text() + ": " + quoted(v);
    if (d.month < 1 || d.month > 12) return bad;
    out = d;
    return {};
}

std::string parse_tahun(std::string_view v, Date& out) {
    if (v.size() != 4 || !all_digits(v)) return "tahun tidak sah: " + quoted(v) + " (gunakan YYYY)";
    const int y = digits_value(v);
    if (!year_in_range(y)) return "tahun di luar julat " + year_range_text() + ": " + quoted(v);
    out = Date{y, 1, 1};
    return {};
}

// "LATD:LATM,LONGD:LONGM", digits only.
std::string parse_koordinat(std::string_view v, Coord& out) {
    const std::size_t comma = v.find(',');
    const std::string bad =
        "koordinat tidak sah: " + quoted(v) + " (gunakan LATD:LATM,LONGD:LONGM, contohnya 3:9,101:42)";
    if (comma == std::string_view::npos) return bad;
    std::array<int, 4> parts{};
    const std::array<std::string_view, 2> halves = {v.substr(0, comma), v.substr(comma + 1)};
    for (std::size_t h = 0; h < halves.size(); ++h) {
        const std::size_t colon = halves[h].find(':');
        if (colon == std::string_view::npos) return bad;
        const std::string_view d = halves[h].substr(0, colon);
        const std::string_view m = halves[h].substr(colon + 1);
        if (!all_digits(d) || !all_digits(m)) return bad;
        parts[2 * h] = digits_value(d);
        parts[2 * h + 1] = digits_value(m);
    }
    for (int p : parts) {
        if (p > 255) return "koordinat di luar julat 0 hingga 255: " + quoted(v);
    }
    out = Coord{parts[0], parts[1], parts[2], parts[3]};
    return {};
}

enum class Opt { Negeri, Bandar, Koordinat, Tarikh, Bulan, Tahun, Format };

struct OptName {
    std::string_view name;
    Opt opt;
};

constexpr std::array<OptName, 7> kOptions = {{
    {"--negeri", Opt::Negeri},
    {"--bandar", Opt::Bandar},
    {"--koordinat", Opt::Koordinat},
    {"--tarikh", Opt::Tarikh},
    {"--bulan", Opt::Bulan},
    {"--tahun", Opt::Tahun},
    {"--format", Opt::Format},
}};

std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

std::string_view town_name(const Town& t) { return trim_blanks(gazetteer::list_name(t.row)); }

}  // namespace

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && is_leap_year(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

Date next_day(Date d) {
    if (d.day < days_in_month(d.year, d.month)) return {d.year, d.month, d.day + 1};
    if (d.month < 12) return {d.year, d.month + 1, 1};
    return {d.year + 1, 1, 1};
}

std::string date_text(Date d) {
    auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    std::string y = std::to_string(d.year);
    if (y.size() < 4) y.insert(0, 4 - y.size(), '0');
    return y + "-" + two(d.month) + "-" + two(d.day);
}

std::string_view trim_blanks(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}


ParseResult parse_args(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    if (std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "-h" || a == "--help"; })) {
        o.help = true;
        return r;
    }

    std::string location_opt;  // the first of --bandar / --koordinat seen
    std::string period_opt;    // the first of --tarikh / --bulan / --tahun seen
    std::vector<Opt> seen;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg.size() < 2 || arg[0] != '-') {
            r.error = "hujah tidak dijangka: " + quoted(arg) + " (lihat jadual --help)";
            return r;
        }
        const std::size_t eq = arg.find('=');
        const std::string_view name = arg.substr(0, eq);
        if (name == "--help") {
            r.error = "pilihan --help tidak mengambil nilai";
            return r;
        }
        const auto known = std::find_if(kOptions.begin(), kOptions.end(),
                                        [&](const OptName& k) { return k.name == name; });
        if (known == kOptions.end()) {
            r.error = "pilihan tidak dikenali: " + quoted(name) + " (lihat jadual --help)";
            return r;
        }
        const std::string opt_name(name);

        std::string value;
        if (eq != std::string_view::npos) {
            value = std::string(arg.substr(eq + 1));
        } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
            value = args[++i];
        }
        if (trim_blanks(value).empty()) {
            r.error = "pilihan " + opt_name + " memerlukan nilai";
            return r;
        }

        const Opt opt = known->opt;
        if (std::find(seen.begin(), seen.end(), opt) != seen.end()) {
            r.error = "pilihan " + opt_name + " diberi lebih daripada sekali";
            return r;
        }
        seen.push_back(opt);

        std::string err;
        switch (opt) {
            case Opt::Negeri:
                o.negeri = value;
                break;
            case Opt::Bandar:
            case Opt::Koordinat:
                if (!location_opt.empty()) {
                    r.error = location_opt + " dan " + opt_name + " tidak boleh digunakan bersama";
                    return r;
                }
                location_opt = opt_name;
                if (opt == Opt::Bandar) {
                    o.bandar = value;
                } else {
                    Coord c;
                    err = parse_koordinat(value, c);
                    o.koordinat = c;
                }
                break;
            case Opt::Tarikh:
            case Opt::Bulan:
            case Opt::Tahun:
                if (!period_opt.empty()) {
                    r.error = period_opt + " dan " + opt_name + " tidak boleh digunakan bersama";
                    return r;
                }
                period_opt = opt_name;
                if (opt == Opt::Tarikh) {
                    o.period = Period::Day;
                    err = parse_tarikh(value, o.date);
                } else if (opt == Opt::Bulan) {
                    o.period = Period::Month;
                    err = parse_bulan(value, o.date);
                } else {
                    o.period = Period::Year;
                    err = parse_tahun(value, o.date);
                }
                break;
            case Opt::Format:
                if (value == "teks") {
                    o.format = Format::Teks;
                } else if (value == "tsv") {
                    o.format = Format::Tsv;
                } else {
                    err = "format tidak dikenali: " + quoted(value) + " (gunakan teks atau tsv)";
                }
                break;
        }
        if (!err.empty()) {
            r.error = err;
            return r;
        }
    }

    if (o.negeri && !o.bandar) {
        r.error = "--negeri hanya boleh digunakan bersama --bandar";
        return r;
    }
    return r;
}

std::string help_text() {
    return "Penggunaan: jadual [PILIHAN]...\n"
           "Mencetak jadual waktu solat (Subuh, Syuruk, Zohor, Asar, Maghrib, Isyak)\n"
           "bagi satu hari, sebulan atau setahun, dalam zon waktu UTC+8.\n"
           "\n"
           "Lokasi (lalai: lokasi dalam fail tetapan vorel.ini; tanpa fail itu,\n"
           "Kuala Lumpur):\n"
           "  --bandar NAMA          bandar daripada senarai bandar; huruf besar dan kecil\n"
           "                         sama sahaja, dan jarak di hujung nama diabaikan\n"
           "  --negeri NAMA          negeri bandar itu (hanya bersama --bandar), untuk\n"
           "                         memilih antara bandar senama di dua negeri\n"
           "  --koordinat LATD:LATM,LONGD:LONGM\n"
           "                         latitud utara dan longitud timur dalam darjah dan\n"
           "                         minit, setiap satu 0 hingga 255 (contohnya 3:9,101:42);\n"
           "                         tidak boleh bersama --bandar\n"
           "\n"
           "Tempoh (lalai: hari ini; pilih satu sahaja):\n"
           "  --tarikh YYYY-MM-DD    satu hari\n"
           "  --bulan YYYY-MM        sebulan\n"
           "  --tahun YYYY           setahun\n"
           "                         tahun " + year_range_text() + " sahaja\n"
           "\n"
           "Output:\n"
           "  --format teks|tsv      teks: jadual bertajuk (lalai);\n"
           "                         tsv: baris pengepala dan lajur dipisahkan tab\n"
           "  -h, --help             papar bantuan ini\n"
           "\n"
           "Setiap baris: tarikh dan enam waktu (JJ:MM) mengikut urutan solat.\n"
           "Status keluar: 0 berjaya, 2 input tidak sah, 1 hari yang tidak dapat dikira.\n";
}

Location kuala_lumpur() { return Location{"W. Persekutuan", "Kuala Lumpur", Coord{3, 9, 101, 42}}; }

std::vector<Town> gazetteer_towns() {
    std::vector<Town> towns;
    for (int s = 0; s < gazetteer::kStateCount; ++s) {
        for (int r = 0; r <= gazetteer::bandar_count(s); ++r) towns.push_back(Town{s, gazetteer::bandar_row(s, r)});
    }
    return towns;
}

std::vector<std::string> nearest_names(std::string_view name, std::span<const std::string_view> candidates,
                                       std::size_t count) {
    // Long input cannot be near any name; cap it so the distance stays cheap.
    const std::string wanted = gazetteer::upper(trim_blanks(name).substr(0, 64));
    struct Scored {
        std::size_t distance;
        std::size_t order;
        std::string_view name;
    };
    std::vector<Scored> scored;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const std::string_view c = trim_blanks(candidates[i]);
        const bool repeated = std::any_of(scored.begin(), scored.end(), [&](const Scored& s) { return s.name == c; });
        if (!repeated) scored.push_back({edit_distance(wanted, gazetteer::upper(c)), i, c});
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const Scored& a, const Scored& b) { return a.distance < b.distance; });
    std::vector<std::string> out;
    for (std::size_t i = 0; i < scored.size() && i < count; ++i) out.emplace_back(scored[i].name);
    return out;
}

LookupResult find_bandar(std::span<const Town> towns, std::span<const std::string_view> negeri_names,
                         int negeri, std::string_view name) {
    LookupResult result;
    const std::string_view wanted = trim_blanks(name);
    auto state_name = [&](int s) {
        return s >= 0 && static_cast<std::size_t>(s) < negeri_names.size() ? std::string(negeri_names[s])
                                                                          : std::string("?");
    };
    auto in_scope = [&](const Town& t) { return negeri < 0 || t.negeri == negeri; };

    std::vector<const Town*> found;       // in the chosen state (or any)
    std::vector<std::string> elsewhere;   // states that hold it outside the chosen one
    for (const Town& t : towns) {
        if (!gazetteer::names_match(town_name(t), wanted)) continue;
        if (in_scope(t)) {
            found.push_back(&t);
        } else if (std::find(elsewhere.begin(), elsewhere.end(), state_name(t.negeri)) == elsewhere.end()) {
            elsewhere.push_back(state_name(t.negeri));
        }
    }

    if (found.empty()) {
        if (negeri >= 0 && !elsewhere.empty()) {
            result.error = "bandar " + quoted(wanted) + " tiada dalam negeri " + state_name(negeri) +
                           "; bandar itu dalam negeri " + joined(elsewhere);
            return result;
        }
        std::vector<std::string_view> scope;
        for (const Town& t : towns) {
            if (in_scope(t)) scope.push_back(gazetteer::list_name(t.row));
        }
        const std::vector<std::string> near = nearest_names(wanted, scope);
        result.error = negeri >= 0 ? "bandar " + quoted(wanted) + " tiada dalam negeri " + state_name(negeri)
                                   : "bandar tidak dikenali: " + quoted(wanted);
        if (!near.empty()) result.error += "; mungkin maksud anda: " + joined(near);
        return result;
    }

    std::vector<std::string> states;
    for (const Town* t : found) {
        if (std::find(states.begin(), states.end(), state_name(t->negeri)) == states.end())
            states.push_back(state_name(t->negeri));
    }
    if (states.size() > 1) {
        result.error = "bandar " + quoted(wanted) + " ada dalam lebih daripada satu negeri (" + joined(states) +
                       "); pilih dengan --negeri";
        return result;
    }

    // The first in list order when a state lists the same name twice.
    const Town& t = *found.front();
    const gazetteer::CoordTexts c = gazetteer::split_row(t.row);
    const auto latd = settings::coord_value(c.latd), latm = settings::coord_value(c.latm);
    const auto longd = settings::coord_value(c.longd), longm = settings::coord_value(c.longm);
    if (!latd || !latm || !longd || !longm) {
        result.error = "koordinat bandar " + quoted(wanted) + " dalam senarai rosak";
        return result;
    }
    result.location = Location{state_name(t.negeri), std::string(town_name(t)), Coord{*latd, *latm, *longd, *longm}};
    return result;
}

LookupResult lookup_bandar(const std::optional<std::string>& negeri, const std::string& bandar) {
    const auto& names = gazetteer::negeri_names();
    int index = -1;
    if (negeri) {
        index = gazetteer::find_negeri(*negeri);
        if (index < 0) {
            LookupResult r;
            r.error = "negeri tidak dikenali: " + quoted(trim_blanks(*negeri)) +
                      "; mungkin maksud anda: " + joined(nearest_names(*negeri, names));
            return r;
        }
    }
    const std::vector<Town> towns = gazetteer_towns();
    return find_bandar(towns, names, index, bandar);
}

}  // namespace jadual

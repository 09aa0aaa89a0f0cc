#include "jadual/options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>

#include "gazetteer/gazetteer.h"
#include "gazetteer/zones.h"
#include "settings/settings.h"

namespace jadual {
namespace {

using gazetteer::quoted;
using gazetteer::trim_blanks;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool all_digits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), is_digit); }

// Decimal digits to a number, held at 9999 so that long inputs cannot overflow;
// every caller's range lies far below that.
int digits_value(std::string_view s) {
    int v = 0;
    for (char c : s) v = std::min(v * 10 + (c - '0'), 9999);
    return v;
}

std::string year_range_text() {
    return std::to_string(kMinYear) + " hingga " + std::to_string(kMaxYear);
}

bool year_in_range(int y) { return y >= kMinYear && y <= kMaxYear; }

enum class Opt {
    Negeri, Bandar, Koordinat, Zon, Kaedah, Tarikh, Bulan, Tahun, Format, SenaraiZon, SenaraiBandar, Import, MuatTurun,
    Version, Help
};

// Every option: its long name and whether it takes a value. The usage text
// is our own, in Malay, so the parser gets no descriptions.
struct OptSpec {
    std::string_view name;
    Opt opt;
    bool takes_value;
};

constexpr std::array<OptSpec, 15> kOptions = {{
    {"negeri", Opt::Negeri, true},
    {"bandar", Opt::Bandar, true},
    {"koordinat", Opt::Koordinat, true},
    {"zon", Opt::Zon, true},
    {"kaedah", Opt::Kaedah, true},
    {"tarikh", Opt::Tarikh, true},
    {"bulan", Opt::Bulan, true},
    {"tahun", Opt::Tahun, true},
    {"format", Opt::Format, true},
    {"senarai-zon", Opt::SenaraiZon, false},
    {"senarai-bandar", Opt::SenaraiBandar, false},
    {"import", Opt::Import, true},
    {"muat-turun", Opt::MuatTurun, false},
    {"version", Opt::Version, false},
    {"help", Opt::Help, false},
}};

struct FormatName {
    std::string_view name;
    Format format;
};
constexpr std::array<FormatName, 5> kFormats = {{
    {"teks", Format::Teks},
    {"tsv", Format::Tsv},
    {"csv", Format::Csv},
    {"json", Format::Json},
    {"ics", Format::Ics},
}};

const OptSpec* find_spec(std::string_view name) {
    const auto it = std::find_if(kOptions.begin(), kOptions.end(), [&](const OptSpec& s) { return s.name == name; });
    return it == kOptions.end() ? nullptr : &*it;
}

// "--name" for a long option written as "--name" or "--name=value"; nothing
// for anything else.
const OptSpec* long_option(std::string_view arg) {
    if (arg.size() < 3 || arg.substr(0, 2) != "--") return nullptr;
    return find_spec(arg.substr(2, arg.find('=') == std::string_view::npos ? std::string_view::npos
                                                                            : arg.find('=') - 2));
}

bool starts_with_dashes(std::string_view s) { return s.substr(0, 2) == "--"; }

// What QCommandLineParser does otherwise, checked first in argument order:
// an option written alone takes the next argument as its value only when that
// does not itself start with "--" (else the value is missing), and a lone
// "--" is an unknown option, not the end of the options.
std::string structural_error(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") return "pilihan tidak dikenali: " + quoted(arg) + " (lihat jadual --help)";
        const OptSpec* spec = long_option(arg);
        if (!spec || !spec->takes_value || arg.find('=') != std::string_view::npos) continue;
        if (i + 1 == args.size() || starts_with_dashes(args[i + 1]))
            return "pilihan --" + std::string(spec->name) + " memerlukan nilai";
        ++i;
    }
    return {};
}

// The argument the parser found unknown, as typed (up to any '='): the first
// one that starts with '-' and is not a known option, values skipped.
std::string unknown_option_text(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg.size() < 2 || arg[0] != '-') continue;
        const OptSpec* spec = long_option(arg);
        if (!spec) return std::string(arg.substr(0, arg.find('=')));
        if (spec->takes_value && arg.find('=') == std::string_view::npos) ++i;
    }
    return {};
}

std::string flag_given_a_value(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        const OptSpec* spec = long_option(a);
        if (spec && !spec->takes_value && a.find('=') != std::string::npos) return "--" + std::string(spec->name);
    }
    return "--help";
}

// The ranges of `settings::coord_fault`, for the error line and the usage text.
std::string coord_range_text() {
    return " (latitud 0:0 hingga 90:0, longitud 0:0 hingga 180:0, minit 0 hingga 59)";
}

std::string zone_hint() { return " (lihat jadual --senarai-zon)"; }

}  // namespace

std::string date_text(Date d) {
    auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    std::string y = std::to_string(d.year);
    if (y.size() < 4) y.insert(0, 4 - y.size(), '0');
    return y + "-" + two(d.month) + "-" + two(d.day);
}

std::string parse_tarikh(std::string_view v, Date& out) {
    const std::string bad = "tarikh tidak sah: " + quoted(v) + " (gunakan YYYY-MM-DD)";
    if (v.size() != 10 || v[4] != '-' || v[7] != '-' || !all_digits(v.substr(0, 4)) ||
        !all_digits(v.substr(5, 2)) || !all_digits(v.substr(8, 2)))
        return bad;
    const Date d{digits_value(v.substr(0, 4)), digits_value(v.substr(5, 2)), digits_value(v.substr(8, 2))};
    if (!year_in_range(d.year)) return "tahun di luar julat " + year_range_text() + ": " + quoted(v);
    if (!hisab::is_valid_date(d)) return bad;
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
    if (settings::coord_fault(parts[0], parts[1], parts[2], parts[3]))
        return "koordinat di luar julat: " + quoted(v) + coord_range_text();
    out = Coord{parts[0], parts[1], parts[2], parts[3]};
    return {};
}

std::string parse_zon(std::string_view v, std::string& out) {
    const auto zone = gazetteer::find_zone(v);
    if (!zone) return "zon tidak dikenali: " + quoted(trim_blanks(v)) + zone_hint();
    out = std::string(zone->code);
    return {};
}

ParseResult parse_args(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    if (std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "-h" || a == "--help"; })) {
        o.help = true;
        return r;
    }
    if (r.error = structural_error(args); !r.error.empty()) return r;

    QCommandLineParser parser;
    for (const OptSpec& s : kOptions) {
        QStringList names{QString::fromUtf8(s.name.data(), static_cast<qsizetype>(s.name.size()))};
        if (s.opt == Opt::Help) names.prepend(QStringLiteral("h"));
        // A value name is what makes the parser take a value.
        parser.addOption(s.takes_value ? QCommandLineOption(names, {}, QStringLiteral("nilai"))
                                       : QCommandLineOption(names));
    }
    QStringList given{QStringLiteral("jadual")};
    for (const std::string& a : args) given << QString::fromStdString(a);
    const bool parsed = parser.parse(given);

    if (!parser.unknownOptionNames().isEmpty()) {
        std::string text = unknown_option_text(args);
        if (text.empty()) text = "--" + parser.unknownOptionNames().front().toStdString();
        r.error = "pilihan tidak dikenali: " + quoted(text) + " (lihat jadual --help)";
        return r;
    }
    if (!parser.positionalArguments().isEmpty()) {
        r.error = "hujah tidak dijangka: " + quoted(parser.positionalArguments().front().toStdString()) +
                  " (lihat jadual --help)";
        return r;
    }
    if (!parsed) {  // the one fault left: a value given to an option that takes none
        r.error = "pilihan " + flag_given_a_value(args) + " tidak mengambil nilai";
        return r;
    }
    if (parser.isSet(QStringLiteral("help"))) {  // "-hh": short options run together are not ours
        r.error = "pilihan tidak dikenali: " + quoted(unknown_option_text(args)) + " (lihat jadual --help)";
        return r;
    }

    std::string location_opt;  // the first of --bandar / --koordinat / --zon seen
    std::string period_opt;    // the first of --tarikh / --bulan / --tahun seen
    std::optional<hisab::Kaedah> kaedah_given;
    std::vector<const OptSpec*> seen;
    for (const QString& qname : parser.optionNames()) {  // in the order given
        const OptSpec* spec = find_spec(qname.toStdString());
        if (!spec) continue;  // only "h", which is help, handled above
        const std::string opt_name = "--" + std::string(spec->name);
        if (std::find(seen.begin(), seen.end(), spec) != seen.end()) {
            r.error = "pilihan " + opt_name + " diberi lebih daripada sekali";
            return r;
        }
        seen.push_back(spec);
        std::string value;
        if (spec->takes_value) {
            value = parser.value(qname).toStdString();
            if (trim_blanks(value).empty()) {
                r.error = "pilihan " + opt_name + " memerlukan nilai";
                return r;
            }
        }

        std::string& err = r.error;
        switch (spec->opt) {
            case Opt::Negeri:
                o.negeri = value;
                break;
            case Opt::Bandar:
            case Opt::Koordinat:
            case Opt::Zon:
                if (!location_opt.empty()) {
                    err = location_opt + " dan " + opt_name + " tidak boleh digunakan bersama";
                    return r;
                }
                location_opt = opt_name;
                if (spec->opt == Opt::Bandar) {
                    o.bandar = value;
                } else if (spec->opt == Opt::Koordinat) {
                    Coord c;
                    err = parse_koordinat(value, c);
                    o.koordinat = c;
                } else {
                    std::string code;
                    err = parse_zon(value, code);
                    o.zon = code;
                }
                break;
            case Opt::Kaedah: {
                const std::optional<hisab::Kaedah> k = hisab::kaedah_from_text(value);
                if (!k) {
                    err = "kaedah tidak dikenali: " + quoted(value) + " (gunakan asal atau jakim)";
                } else {
                    o.kaedah = *k;
                    kaedah_given = k;
                }
                break;
            }
            case Opt::Tarikh:
            case Opt::Bulan:
            case Opt::Tahun:
                if (!period_opt.empty()) {
                    err = period_opt + " dan " + opt_name + " tidak boleh digunakan bersama";
                    return r;
                }
                period_opt = opt_name;
                if (spec->opt == Opt::Tarikh) {
                    o.period = Period::Day;
                    err = parse_tarikh(value, o.date);
                } else if (spec->opt == Opt::Bulan) {
                    o.period = Period::Month;
                    err = parse_bulan(value, o.date);
                } else {
                    o.period = Period::Year;
                    err = parse_tahun(value, o.date);
                }
                break;
            case Opt::Format: {
                const auto f = std::find_if(kFormats.begin(), kFormats.end(),
                                            [&](const FormatName& n) { return n.name == value; });
                if (f == kFormats.end()) {
                    err = "format tidak dikenali: " + quoted(value) + " (gunakan teks, tsv, csv, json atau ics)";
                } else {
                    o.format = f->format;
                }
                break;
            }
            case Opt::SenaraiZon:
                o.senarai_zon = true;
                break;
            case Opt::SenaraiBandar:
                o.senarai_bandar = true;
                break;
            case Opt::Import:
                o.import_file = value;
                break;
            case Opt::MuatTurun:
                o.muat_turun = true;
                break;
            case Opt::Version:
                o.version = true;
                break;
            case Opt::Help:
                break;
        }
        if (!err.empty()) return r;
    }

    // Storing a table takes only what names the table.
    if (o.import_file || o.muat_turun) {
        const std::string what = o.import_file ? "--import" : "--muat-turun";
        for (const OptSpec* spec : seen) {
            const bool allowed = o.import_file ? spec->opt == Opt::Import
                                               : spec->opt == Opt::MuatTurun || spec->opt == Opt::Zon ||
                                                     spec->opt == Opt::Tahun;
            if (!allowed) {
                r.error = what + " tidak boleh digunakan bersama --" + std::string(spec->name);
                return r;
            }
        }
    }
    if (o.negeri && !o.bandar) {
        r.error = "--negeri hanya boleh digunakan bersama --bandar";
        return r;
    }
    if (o.zon) {
        if (kaedah_given == hisab::Kaedah::asal) {
            r.error = "--zon hanya boleh digunakan dengan kaedah jakim";
            return r;
        }
        o.kaedah = hisab::Kaedah::jakim;
    }
    o.kaedah_given = kaedah_given.has_value() || o.zon.has_value();
    return r;
}

std::string help_text() {
    return "Penggunaan: jadual [PILIHAN]...\n"
           "Mencetak jadual waktu solat (Subuh, Syuruk, Zohor, Asar, Maghrib, Isyak)\n"
           "bagi satu hari, sebulan atau setahun, dalam zon waktu UTC+8.\n"
           "\n"
           "Lokasi (lalai: lokasi dalam fail tetapan vorel.ini; tanpa fail itu,\n"
           "Kuala Lumpur):\n"
           "  --bandar NAMA          bandar daripada senarai bandar (--senarai-bandar)\n"
           "                         atau nama lazimnya (contohnya Johor Bahru, KL);\n"
           "                         huruf besar dan kecil sama sahaja, dan jarak di\n"
           "                         hujung nama diabaikan\n"
           "  --negeri NAMA          negeri bandar itu (hanya bersama --bandar), untuk\n"
           "                         memilih antara bandar senama di dua negeri\n"
           "  --koordinat LATD:LATM,LONGD:LONGM\n"
           "                         latitud utara (0 hingga 90 darjah) dan longitud timur\n"
           "                         (0 hingga 180 darjah), darjah dan minit (0 hingga 59),\n"
           "                         contohnya 3:9,101:42; tidak boleh bersama --bandar\n"
           "  --zon KOD              zon waktu solat JAKIM (contohnya PRK02; huruf besar\n"
           "                         dan kecil sama sahaja); memilih kaedah jakim\n"
           "\n"
           "Kaedah:\n"
           "  --kaedah asal|jakim    asal: kiraan jam ini sendiri di lokasi itu (lalai);\n"
           "                         jakim: kaedah rasmi JAKIM, mengikut zon bandar itu\n"
           "                         (tanpa pilihan lokasi, lalainya kaedah dan zon dalam\n"
           "                         fail tetapan tetapan.ini, seperti jam)\n"
           "  --senarai-zon          senaraikan zon JAKIM dengan negeri dan kawasannya\n"
           "  --senarai-bandar       senaraikan bandar dengan negeri dan zon JAKIMnya,\n"
           "                         dipisahkan tab\n"
           "\n"
           "Jadual rasmi JAKIM (disimpan dalam folder data pengguna, waktu-solat/jakim;\n"
           "hari-harinya diberi seperti diterbitkan dengan kaedah jakim):\n"
           "  --import FAIL          simpan jawapan JSON e-solat dalam FAIL (sebulan atau\n"
           "                         setahun satu zon); jadual yang sama diimport semula\n"
           "                         menggantikan hari-hari yang dibawanya\n"
           "  --muat-turun           muat turun jadual rasmi daripada e-solat dan simpan;\n"
           "                         bersama --zon KOD (lalai: zon bandar dalam vorel.ini)\n"
           "                         dan --tahun YYYY (lalai: tahun ini) sahaja\n"
           "\n"
           "Tempoh (lalai: hari ini; pilih satu sahaja):\n"
           "  --tarikh YYYY-MM-DD    satu hari\n"
           "  --bulan YYYY-MM        sebulan\n"
           "  --tahun YYYY           setahun\n"
           "                         tahun " + year_range_text() + " sahaja\n"
           "\n"
           "Output:\n"
           "  --format teks|tsv|csv|json|ics\n"
           "                         teks: jadual bertajuk (lalai);\n"
           "                         tsv: baris pengepala dan lajur dipisahkan tab;\n"
           "                         csv: baris pengepala dan lajur dipisahkan koma;\n"
           "                         json: satu dokumen JSON; ics: kalendar iCalendar\n"
           "  --version              papar versi program\n"
           "  -h, --help             papar bantuan ini\n"
           "\n"
           "Setiap baris: tarikh dan enam waktu (JJ:MM) mengikut urutan solat; \"-\" jika\n"
           "matahari tidak sampai ke sudut waktu itu pada hari itu.\n"
           "Status keluar: 0 berjaya, 2 input tidak sah (termasuk jadual rasmi yang\n"
           "ditolak), 1 hari yang tidak dapat dikira, output yang tidak dapat ditulis\n"
           "atau rangkaian yang gagal.\n";
}

}  // namespace jadual

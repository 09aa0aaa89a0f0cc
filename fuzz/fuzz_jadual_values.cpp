// Fuzzes the value rules of the timetable tool's options: the same bytes as a
// day, a month, a year, coordinates and a zone code. A value that is taken
// reads back to itself; one that is not gives one error line and leaves the
// result as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gazetteer/gazetteer.h"
#include "jadual/options.h"
#include "gazetteer/zones.h"

namespace {

void check_error(const std::string& error) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
}

bool valid(const jadual::Date& d) {
    return d.year >= jadual::kMinYear && d.year <= jadual::kMaxYear && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= jadual::days_in_month(d.year, d.month);
}

void check_date(std::string_view v, std::string (*parse)(std::string_view, jadual::Date&), std::size_t shown,
                bool first_day) {
    const jadual::Date untouched{1, 2, 3};
    jadual::Date d = untouched;
    const std::string error = parse(v, d);
    if (!error.empty()) {
        check_error(error);
        if (d != untouched) std::abort();
        return;
    }
    if (!valid(d)) std::abort();
    if (first_day && d.day != 1) std::abort();
    // Taken only in its own fixed-width form.
    if (jadual::date_text(d).substr(0, shown) != v) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view v(reinterpret_cast<const char*>(data), size);

    check_date(v, jadual::parse_tarikh, 10, false);
    check_date(v, jadual::parse_bulan, 7, true);
    check_date(v, jadual::parse_tahun, 4, true);
    {
        jadual::Date d{1, 2, 3};
        if (jadual::parse_tahun(v, d).empty() && (d.month != 1 || std::to_string(d.year) != v)) std::abort();
    }

    jadual::Coord c{-1, -1, -1, -1};
    const std::string coord_error = jadual::parse_koordinat(v, c);
    if (coord_error.empty()) {
        if (settings::coord_fault(c.latd, c.latm, c.longd, c.longm)) std::abort();
        // The plain digits of what was read read back to the same.
        const std::string plain = std::to_string(c.latd) + ":" + std::to_string(c.latm) + "," +
                                  std::to_string(c.longd) + ":" + std::to_string(c.longm);
        jadual::Coord again;
        if (!jadual::parse_koordinat(plain, again).empty() || !(again == c)) std::abort();
    } else {
        check_error(coord_error);
        if (!(c == jadual::Coord{-1, -1, -1, -1})) std::abort();
    }

    std::string code = "?";
    const std::string zone_error = jadual::parse_zon(v, code);
    if (zone_error.empty()) {
        // A listed code, equal to the text but for case and blanks around it.
        if (!gazetteer::find_zone(code) || !gazetteer::names_match(code, gazetteer::trim_blanks(v))) std::abort();
        std::string again;
        if (!jadual::parse_zon(code, again).empty() || again != code) std::abort();
    } else {
        check_error(zone_error);
        if (code != "?") std::abort();
    }
    return 0;
}

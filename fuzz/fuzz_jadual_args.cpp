// Fuzzes the timetable tool's command line: the input is split at NUL bytes
// into arguments. Whatever comes in, parsing ends in either one error line or
// options the engine can take, and a town lookup never misbehaves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "jadual/options.h"
#include "gazetteer/zones.h"
#include "settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back().push_back(static_cast<char>(data[i]));
    }
    const jadual::ParseResult r = jadual::parse_args(args);
    if (!r.ok()) {
        // One line, always.
        if (r.error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const jadual::Options& o = r.options;
    if (o.help) return 0;
    if (o.koordinat) {
        const jadual::Coord& c = *o.koordinat;
        if (settings::coord_fault(c.latd, c.latm, c.longd, c.longm)) std::abort();
    }
    if (o.period != jadual::Period::Today) {
        const jadual::Date& d = o.date;
        if (d.year < jadual::kMinYear || d.year > jadual::kMaxYear || d.month < 1 || d.month > 12 || d.day < 1 ||
            d.day > jadual::days_in_month(d.year, d.month))
            std::abort();
    }
    // At most one place, and a zone only with the method that uses it.
    if (int(o.bandar.has_value()) + int(o.koordinat.has_value()) + int(o.zon.has_value()) > 1) std::abort();
    if (o.negeri && !o.bandar) std::abort();
    // Storing a table takes nothing but what names the table.
    if (o.import_file && (o.muat_turun || o.zon || o.bandar || o.koordinat || o.period != jadual::Period::Today ||
                          o.format != jadual::Format::Teks))
        std::abort();
    if (o.muat_turun && (o.bandar || o.koordinat || (o.period != jadual::Period::Today && o.period != jadual::Period::Year) ||
                         o.format != jadual::Format::Teks))
        std::abort();
    if (o.zon) {
        if (o.kaedah != hisab::Kaedah::jakim) std::abort();
        const auto z = gazetteer::find_zone(*o.zon);
        if (!z || z->code != *o.zon) std::abort();
    }
    if (o.bandar) {
        const gazetteer::LookupResult found = gazetteer::lookup_bandar(o.negeri, *o.bandar);
        // A place or one error line, never both and never neither.
        if (found.location.has_value() == !found.error.empty()) std::abort();
        if (found.error.find('\n') != std::string::npos) std::abort();
    }
    return 0;
}

// Fuzzes the reader of e-solat's answers, the only input that comes from the
// network: whatever comes in, a table is refused with one line or accepted
// with days that are what the store may hold (a listed zone, each date once,
// in order, times in the day's order), and the store's file of those days
// reads back as the same days.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "rasmi/esolat.h"
#include "rasmi/store.h"

namespace {

int at(hisab::ClockMinute m) { return m.hour * 60 + m.minute; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const rasmi::Table t = rasmi::read_esolat(json);
    if (!t.ok()) {
        if (t.error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    if (rasmi::known_zone(t.zone) != t.zone) std::abort();
    std::map<int, rasmi::YearTable> years;
    for (std::size_t i = 0; i < t.days.size(); ++i) {
        const rasmi::OfficialDay& d = t.days[i];
        if (i > 0 && !(t.days[i - 1].date < d.date)) std::abort();
        if (at(d.imsak) <= 0 || at(d.minute[0]) <= at(d.imsak)) std::abort();
        for (std::size_t p = 1; p < d.minute.size(); ++p)
            if (at(d.minute[p]) <= at(d.minute[p - 1])) std::abort();
        for (const rasmi::Misprint& m : t.misprints)
            if (m.date == d.date || m.why.find('\n') != std::string::npos) std::abort();
        years[d.date.year][d.date] = d;
    }
    for (const auto& [year, days] : years) {
        if (rasmi::parse_year_file(rasmi::year_file_text(t.zone, year, days), year) != days) std::abort();
    }
    return 0;
}

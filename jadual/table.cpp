#include "jadual/table.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "hisab/hisab.h"
#include "platform/clock.h"
#include "settings/settings.h"

namespace jadual {
namespace {

constexpr std::array<const char*, 12> kBulan = {"Januari", "Februari", "Mac",     "April",
                                                "Mei",     "Jun",      "Julai",   "Ogos",
                                                "September", "Oktober", "November", "Disember"};

constexpr std::array<const char*, 7> kTeksHeader = {"Tarikh", "Subuh", "Syuruk", "Zohor",
                                                    "Asar",   "Maghrib", "Isyak"};
constexpr const char* kTsvHeader = "tarikh\tsubuh\tsyuruk\tzohor\tasar\tmaghrib\tisyak\n";

const char* bulan_name(int month) { return kBulan[static_cast<std::size_t>(month - 1)]; }

std::string period_text(Period period, Date start) {
    switch (period) {
        case Period::Month:
            return std::string(bulan_name(start.month)) + " " + std::to_string(start.year);
        case Period::Year:
            return "Tahun " + std::to_string(start.year);
        case Period::Today:
        case Period::Day:
            break;
    }
    return std::to_string(start.day) + " " + bulan_name(start.month) + " " + std::to_string(start.year);
}

// One row of the aligned table: each column padded to its width, two blanks
// between columns, nothing after the last.
void append_aligned(std::string& out, const std::array<std::string, 7>& cells,
                    const std::array<std::size_t, 7>& widths) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        line += cells[i];
        if (i + 1 < cells.size()) line.append(widths[i] - cells[i].size() + 2, ' ');
    }
    out += line;
    out += '\n';
}

}  // namespace

std::optional<std::array<std::string, 6>> waktu_for_day(const Coord& coord, Date date) {
    // A fresh engine each day: nothing carries over from one day to the next,
    // so every row is what the program itself shows on that date.
    platform::FixedClock clock(platform::DateTime{date.year, date.month, date.day, 0, 0, 0, 0});
    settings::Settings scratch;
    auto engine = std::make_unique<hisab::Engine>(clock, scratch);
    if (!engine->compute_waktu(coord.latd, coord.latm, coord.longd, coord.longm)) return std::nullopt;
    std::array<std::string, 6> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = engine->waktu_str[i];
    return out;
}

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

std::string heading(const Location& where) {
    static constexpr const char* kDeg = "\u00B0";     // °
    static constexpr const char* kMin = "\u2032";     // ′
    const Coord& c = where.coord;
    const std::string coords = std::to_string(c.latd) + kDeg + std::to_string(c.latm) + kMin + " U, " +
                               std::to_string(c.longd) + kDeg + std::to_string(c.longm) + kMin + " T";
    std::string place(trim_blanks(where.bandar));
    const std::string_view negeri = trim_blanks(where.negeri);
    if (!negeri.empty()) place += (place.empty() ? "" : ", ") + std::string(negeri);
    return "Waktu solat bagi " + (place.empty() ? coords : place + " (" + coords + ")");
}

std::optional<std::string> write_table(const Location& where, Period period, Date start, Format format) {
    const auto [first, last] = period_days(period, start);
    std::vector<std::array<std::string, 7>> rows;
    for (Date d = first; d <= last; d = next_day(d)) {
        const auto waktu = waktu_for_day(where.coord, d);
        if (!waktu) return std::nullopt;
        std::array<std::string, 7> row;
        row[0] = date_text(d);
        for (std::size_t i = 0; i < waktu->size(); ++i) row[i + 1] = (*waktu)[i];
        rows.push_back(std::move(row));
    }

    std::string out;
    if (format == Format::Tsv) {
        out += kTsvHeader;
        for (const auto& row : rows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                out += row[i];
                out += i + 1 < row.size() ? '\t' : '\n';
            }
        }
        return out;
    }

    std::array<std::string, 7> header;
    std::array<std::size_t, 7> widths{};
    for (std::size_t i = 0; i < header.size(); ++i) {
        header[i] = kTeksHeader[i];
        widths[i] = header[i].size();
    }
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    out += heading(where) + "\n";
    out += period_text(period, first) + "\n\n";
    append_aligned(out, header, widths);
    for (const auto& row : rows) append_aligned(out, row, widths);
    return out;
}

}  // namespace jadual

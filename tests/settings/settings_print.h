// Shows a whole settings record when a comparison fails.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "settings/settings.h"

namespace settings {

inline void PrintTo(const Settings& s, std::ostream* os) {
    *os << "{latar_belakang=" << s.latar_belakang << " tarikh_masa=" << s.tarikh_masa
        << " tajuk=" << s.tajuk << " label=" << s.label << " mesej=" << s.mesej
        << " bayang=" << s.bayang << " peringatan=" << static_cast<int16_t>(s.peringatan) << " teks=\"" << s.teks
        << "\" lokasi=\"" << s.negeri << "|" << s.bandar << "|" << s.latd << "|" << s.latm
        << "|" << s.longd << "|" << s.longm << "\" texts=\"";
    for (const std::string& t : s.coord_texts) *os << t << "|";
    *os << "\"}";
}

/// `s` at the location a file's "Lokasi" line names: its state, town and
/// four coordinate texts, which must make a place.
inline Settings located(Settings s, std::string negeri, std::string bandar, std::array<std::string, 4> texts) {
    const std::optional<CoordNumbers> n = coord_numbers(texts[0], texts[1], texts[2], texts[3]);
    if (!n) throw std::invalid_argument("not a place: " + texts[0] + "," + texts[1] + "," + texts[2] + "," + texts[3]);
    s.negeri = std::move(negeri);
    s.bandar = std::move(bandar);
    set_coords(s, *n, std::move(texts));
    return s;
}

}  // namespace settings
